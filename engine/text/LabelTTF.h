#pragma once

// A sprite whose texture the host renders from a string. It may have an outline, which is baked into the
// texture together with the text's colour, and an underline. Its size is right as soon as its text is set.

#include "engine/sprite/Sprite.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextPages.h"
#include "engine/text/TextSource.h"

#include <optional>
#include <string>
#include <utility>

namespace engine {

class LabelTTF : public Sprite, public TextSource {
public:
    /// With dimensions, the text wraps at their width and is aligned in them; a side of 0 takes the text's.
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, Size dimensions, TextAlignment alignment,
                            const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, Size dimensions, TextAlignment alignment,
                            VerticalAlignment verticalAlignment, const std::string& fontName, float fontSize);

    /// Outlined, when the width (in eighths of a pixel) is above 0. The colours are 0xRRGGBB.
    static LabelTTF* labelWithStringCBG(const std::string& text, const std::string& fontName, float fontSize,
                                        int outlineWidth, uint32_t textColor, uint32_t outlineColor);
    static LabelTTF* labelWithStringCBG(const std::string& text, Size dimensions, TextAlignment alignment,
                                        const std::string& fontName, float fontSize, int outlineWidth,
                                        uint32_t textColor, uint32_t outlineColor);

    /// These are always true: a text that cannot be rendered shows nothing.
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithString(const std::string& text, Size dimensions, TextAlignment alignment,
                        const std::string& fontName, float fontSize);

    virtual void setString(const std::string& text);
    virtual const std::string& getString() const { return shown_; }
    virtual bool initWithStringCBG(const std::string& text, Size dimensions, TextAlignment alignment,
                                   const std::string& fontName, float fontSize, int outlineWidth,
                                   uint32_t textColor, uint32_t outlineColor);
    virtual bool initWithStringCBG(const std::string& text, const std::string& fontName, float fontSize,
                                   int outlineWidth, uint32_t textColor, uint32_t outlineColor);
    /// The line is as long as the label is wide now, whatever the text becomes.
    virtual void setUnderLine(Color3 color);
    /// Both colours go to the renderer, which renders the text again unless it is empty.
    virtual void setColorCBG(uint32_t textColor, uint32_t outlineColor);
    std::string displayedText() const override { return shown_; }

    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    std::string fontFace() const override { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return alignment_; }
    void setVerticalAlignment(VerticalAlignment alignment);
    VerticalAlignment getVerticalAlignment() const { return verticalAlignment_; }

    /// Tints a plain label, and renders an outlined one again.
    void setColor(Color3 color) override;
    Color3 getColor() const override;
    /// Fades a plain label's quad; an outlined one keeps the opacity for its draw, without rendering again.
    void setOpacity(uint8_t opacity) override;
    Color3 getOutlineColor() const { return Color3::fromRgb(outlineColor_); }
    bool isOutlined() const { return outlineWidth_ > 0; }
    /// The underline's length and colour; none when the label has no underline.
    std::optional<std::pair<float, Color3>> getUnderLine() const {
        return underline_ ? std::optional(std::pair(underline_->length, underline_->color)) : std::nullopt;
    }

    /// Keeps a short text in a page of texts that other labels share, so that labels near one another draw
    /// in one call. The texture is then not the label's own: its sampling is to stay as it is.
    void shareTexture();

    void draw() override;

private:
    struct Underline {
        float length = 0;
        Color3 color;
    };

    template <typename T> void change(T& setting, const T& value);
    void updateTexture();

    std::string shown_;
    std::string fontName_;
    float fontSize_ = 0;
    Size dimensions_;
    TextAlignment alignment_ = TextAlignment::Center;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::Center;
    int outlineWidth_ = 0;
    /// 0xAARRGGBB, as they go to the renderer.
    uint32_t textColor_ = 0;
    uint32_t outlineColor_ = 0;
    std::optional<Underline> underline_;
    bool sharesTexture_ = false;
    TextPages::Slot slot_;
};

} // namespace engine
