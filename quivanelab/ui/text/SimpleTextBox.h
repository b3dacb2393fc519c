#pragma once

// Rich text in a fixed rectangle: wrapped to its width, clipped to it, and scrolled by dragging up and down.

#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/text/RichTextHost.h"

namespace qv {

class SimpleTextBox : public UICompoment, public RichTextHost {
public:
    static SimpleTextBox* node(uint16_t width, uint16_t height);

    SimpleTextBox(uint16_t width, uint16_t height);

    void setSize(uint16_t width, uint16_t height) override;
    virtual float getTextLayerWidth() const { return textLayer_.getWidth(); }
    virtual float getTextLayerHeigh() const { return textLayer_.getHeight(); }

    /// Sideways: this only gives where the text is drawn.
    virtual float setViewPosX(float) { return viewOffset_.x; }
    /// Scrolls as near to `y` points down as the text allows, and gives where the text is now drawn.
    virtual float setViewPosY(float y);

    /// A touch began on a glyph. Override it to follow links.
    virtual void onTextClicked(const TouchEvent*, const TextLayerClickInfo&) {}

    void onTouchBegan(const TouchEvent* event) override;
    void onTouchMoved(const TouchEvent* event) override;
    void onTouchEnded(const TouchEvent* event) override;
    void onTouchCancelled(const TouchEvent* event) override;
    void render(Graphics2D* g) override;

protected:
    /// Which ways a drag moves the text. Nothing in the box turns sideways scrolling on.
    bool horizontalScroll_ = false;
    bool verticalScroll_ = true;
    /// Where the text is drawn, relative to the box.
    Point2D viewOffset_;

private:
    Point2D viewOffsetAtTouch_;
    Point2D touchStart_;
    bool touching_ = false;
};

} // namespace qv
