/*
 * Shows a text layer through a clipped box and moves it with the finger. Touches and setViewPosY
 * write viewOffset_, while hit tests and drawing read it. It places the text relative to the box,
 * so scrolling down makes its y negative.
 */
#include "quivanelab/ui/text/SimpleTextBox.h"

#include "quivanelab/ui/UILayerRect.h"

#include <algorithm>
#include <cstdio>

namespace qv {

SimpleTextBox* SimpleTextBox::node(uint16_t width, uint16_t height) {
    return engine::create<SimpleTextBox>(width, height);
}

SimpleTextBox::SimpleTextBox(uint16_t width, uint16_t height)
    : UICompoment(width, height), RichTextHost(width) {
    UICompoment::setLayerRect(std::make_unique<UILayerRect>(UILayerStyle::Null));
    setClipBounds(true);
}

void SimpleTextBox::setSize(uint16_t width, uint16_t height) {
    UICompoment::setSize(width, height);
    textLayer_.setWidth(width);
}

float SimpleTextBox::setViewPosY(float y) {
    if (!verticalScroll_)
        return viewOffset_.y;
    // Text 300 high in a box of 100 has a limit of 200, so asking for 250 gives -200. Text shorter
    // than the box stays at 0.
    const float limit = std::max(0.0f, textLayer_.getHeight() - getHeigh());
    viewOffset_.y = -std::clamp(y, 0.0f, limit);
    return viewOffset_.y;
}

void SimpleTextBox::onTouchBegan(const TouchEvent* event) {
    touching_ = true;
    touchStart_ = event->localPoint;
    viewOffsetAtTouch_ = viewOffset_;
    TextLayerClickInfo info;
    // Subtracting the offset turns a box point into a text point: y 10 at offset -50 is 60 in the
    // text.
    if (textLayer_.click(touchStart_.x - viewOffset_.x, touchStart_.y - viewOffset_.y, info))
        onTextClicked(event, info);
}

void SimpleTextBox::onTouchMoved(const TouchEvent* event) {
    if (!touching_)
        return;
    if (horizontalScroll_)
        viewOffset_.x = viewOffsetAtTouch_.x + event->localPoint.x - touchStart_.x;
    // Measured from where the touch began, so moves don't add up: from 80 to 50 with a starting
    // offset of -20 gives -50.
    if (verticalScroll_)
        viewOffset_.y = viewOffsetAtTouch_.y + event->localPoint.y - touchStart_.y;
}

void SimpleTextBox::onTouchEnded(const TouchEvent*) {
    touching_ = false;
}

// The drag is left as it stands: a cancelled touch does not end it.
void SimpleTextBox::onTouchCancelled(const TouchEvent*) {
    std::puts("onTouchCancelled");
}

void SimpleTextBox::render(Graphics2D* g) {
    UICompoment::render(g);
    textLayer_.render(g, viewOffset_.x, viewOffset_.y, getWidth(), getHeigh(), -viewOffset_.x,
                      -viewOffset_.y);
}

} // namespace qv
