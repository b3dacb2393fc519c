#pragma once

// A push button: a background and a text image for each state, and a caption. It is pressed from the touch
// until the finger lifts or leaves it.

#include "quivanelab/g2d/Color.h"
#include "quivanelab/uiedit/Font.h"
#include "quivanelab/uiedit/UEComponent.h"

namespace engine {
class LabelTTF;
}

namespace qv {
class UILayerImage;
}

namespace qv_uiedit {

class UEButton : public UEComponent {
public:
    UEButton();
    ~UEButton() override;

    void onRead(UIEdit& reader, const qv::XMLNode& element) override;
    /// The copy's caption is centred. It gets neither the pressed text nor the disabled background.
    void copyTo(engine::Node* node) override;
    bool checkOwnNode(const engine::Node* node) const override;

    // The queries write an anchor and its offsets through the pointers that are not null.

    virtual std::string getText() const { return text_; }
    virtual std::string getText(qv::ImageAnchor* anchor, int* x, int* y) const;
    virtual void setText(const std::string& text);
    /// Shown while the button is pressed, unless it is empty.
    virtual std::string getDownText(qv::ImageAnchor* anchor = nullptr, int* x = nullptr,
                                    int* y = nullptr) const;
    virtual void setDownText(const std::string& text);
    qv::UILayerImage* getImgTextDown(qv::ImageAnchor* anchor = nullptr, int* x = nullptr,
                                     int* y = nullptr) const;
    qv::UILayerImage* getImgTextUp(qv::ImageAnchor* anchor = nullptr, int* x = nullptr,
                                   int* y = nullptr) const;

    /// Both only move the caption; the queries go on reporting what was read.
    virtual void setTextOffet(int dx, int dy);
    virtual void setTextAnchor(qv::ImageAnchor anchor, int dx, int dy);

    /// Null until the button is read or copied into.
    virtual engine::LabelTTF* getLabel() const;
    qv::Font getFont() const { return captionStyle_.font; }
    qv::Color getTextColor() const { return captionStyle_.color; }
    qv::UILayerRect* getlayerDown() const { return pressedBackground_.get(); }

    void setTouchPressed(bool pressed);
    bool isTouchPressed() const { return pressed_; }

    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;
    void onNodeTouchForceCancel() override;
    void onStopDragDrop(qv::UICompoment* target) override;
    void render(qv::Graphics2D* g) override;
    void draw() override;
    void drawAfter() override;

protected:
    /// For the controls of a loaded screen, which alone let the text images change. Null removes one.
    void replaceImgTextDown(std::unique_ptr<qv::UILayerImage> image);
    void replaceImgTextUp(std::unique_ptr<qv::UILayerImage> image);

private:
    struct Placement {
        qv::ImageAnchor anchor = qv::ImageAnchor::TopLeft;
        int x = 0;
        int y = 0;

        void report(qv::ImageAnchor* anchorOut, int* xOut, int* yOut) const;
    };

    struct CaptionStyle {
        qv::Font font;
        qv::Color color;
        qv::Color outlineColor;
        qv::Color focusColor; ///< Nothing draws with it.
    };

    /// With dimensions of 0 the caption is as large as its text.
    void makeCaption(engine::Size dimensions, UIEdit* reader, bool smooth);
    void showCaption(const std::string& text);

    std::unique_ptr<qv::UILayerRect> pressedBackground_;
    std::unique_ptr<qv::UILayerRect> disabledBackground_;
    std::unique_ptr<qv::UILayerImage> pressedImage_;
    std::unique_ptr<qv::UILayerImage> releasedImage_;
    Placement imagePlacement_;
    std::string text_;
    std::string pressedText_;
    CaptionStyle captionStyle_;
    /// A caption without an anchor is reported at the top left but placed at the centre.
    Placement reportedPlacement_;
    qv::ImageAnchor captionAnchor_ = qv::ImageAnchor::Center;
    engine::Ref<engine::LabelTTF> caption_;
    bool smoothCaption_ = false;
    bool pressed_ = false;
};

} // namespace qv_uiedit
