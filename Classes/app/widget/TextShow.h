#pragma once

// The multi-line rich text that screens use for descriptions, notices and chat. Text is appended as plain
// coloured runs, as markup or as ready attributed strings, and a tap on a link is reported to a listener.

#include "engine/base/WeakListener.h"
#include "engine/text/TextSource.h"
#include "quivanelab/ui/text/AttributedString.h"
#include "quivanelab/uiedit/widget/UIComponent.h"

#include <optional>

namespace qv {
class TextLayer;
}

namespace quivane {

class TextLinkListener {
public:
    /// `worldPoint` is where the finger came down.
    virtual void textLink(const std::string& link, engine::Point worldPoint) = 0;

protected:
    ~TextLinkListener() = default;
};

class TextShow : public ui::UIComponent, public engine::TextSource {
public:
    /// A width of 0 is the screen's, and a height of 0 follows the text. The border outlines the glyphs.
    static TextShow* node(int width, int borderWidth = 0, const qv::Color& borderColor = qv::COLOR_BLACK);
    static TextShow* node(engine::Size size, int borderWidth = 0,
                          const qv::Color& borderColor = qv::COLOR_BLACK);

    TextShow();
    ~TextShow() override;
    using UIComponent::init;
    bool init(engine::Size size, int borderWidth, const qv::Color& borderColor);

    // Adding text. Colours are 0xRRGGBB, and the anchor aligns all the lines, not just the new ones.

    /// Appends a paragraph: it does not replace what is there. `attribute` is laid over the whole run.
    void setText(const std::string& text, uint32_t color, qv::TextAnchor anchor = qv::TextAnchor::Left,
                 const qv::TextAttribute* attribute = nullptr);
    /// The same without the line break.
    void addText(const std::string& text, uint32_t color, qv::TextAnchor anchor = qv::TextAnchor::Left,
                 const qv::TextAttribute* attribute = nullptr);
    /// Without `replaceLink`, the attribute's link is appended to the run's own.
    void addText(qv::AttributedString run, qv::TextAnchor anchor, const qv::TextAttribute* attribute,
                 bool replaceLink);
    /// Markup that does not parse adds nothing.
    void addText(const std::string& markup, qv::TextAnchor anchor);
    void addXMLNode(const qv::XMLNode* root, qv::TextAnchor anchor = qv::TextAnchor::Left);
    void addAttributedString(const qv::AttributedString& run, qv::TextAnchor anchor = qv::TextAnchor::Left);
    /// Keeps the content size, and goes back to the border that the view was made with.
    void clearText();

    /// The text with a line break at its end. A lone line break gets a second one.
    static std::string checkEnd(const std::string& text);
    static qv::AttributedString getAttributedString(const std::string& utf8, uint32_t color, float size,
                                                    const std::string& face);
    static std::optional<qv::AttributedString> xmlToAtext(const std::string& markup);
    template <typename... Runs> static qv::AttributedString composeAttributedString(const Runs&... runs) {
        qv::AttributedString whole;
        (whole.append(runs), ...);
        return whole;
    }

    // The look.

    /// For the plain runs that are added from now on; markup keeps its own defaults.
    void setFont(int size, const std::string& face);
    float getFontSize() const { return fontSize_; }
    const std::string& getFontFace() const { return fontFace_; }
    /// Until the next `clearText`.
    void setBorder(int width, const qv::Color& color);
    void setBG(const qv::Color& color) { backgroundColor_ = color; }
    void setUnderLine(const qv::Color& color) { underlineColor_ = color; }

    // Geometry.

    /// Where the text is drawn inside the view.
    void setDrawPosition(float x, float y) { drawPosition_ = {x, y}; }
    /// Whether every addition resizes the view to its text.
    void setResetSizeFlag(bool reset) { followsText_ = reset; }
    /// Narrows the view to its first line.
    void setLineContent();
    /// Of the first line; 0 without one.
    int getLineWidth() const;
    /// Replaced by `clearText`.
    qv::TextLayer* getLayer() const { return layer_.get(); }

    /// Turns touches on. The listener is not owned.
    void setTouch(TextLinkListener* listener);

    std::string displayedText() const override;
    /// Also the size of the rectangle that the text is drawn in.
    void setContentSize(engine::Size size) override { UIComponent::setContentSize(size); }
    void draw() override;
    bool testCacheTouch(const qv::TouchEvent& event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

private:
    void makeLayer(float width);
    void resetLayer();
    engine::Rect drawRect() const { return {drawPosition_, getContentSize()}; }

    std::unique_ptr<qv::TextLayer> layer_;
    engine::WeakListener<TextLinkListener> linkListener_; ///< Usually the owner, which may go first.
    std::string fontFace_;
    float fontSize_;
    int borderWidth_ = 0;
    qv::Color borderColor_;
    std::optional<qv::Color> backgroundColor_;
    std::optional<qv::Color> underlineColor_;
    engine::Point drawPosition_;
    engine::Point touchDownPoint_;
    bool followsText_ = false;
};

} // namespace quivane
