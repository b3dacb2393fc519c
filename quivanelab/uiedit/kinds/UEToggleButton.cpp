/*
 * Keeps a checked flag apart from the button's pressed state: the end of a touch flips the flag,
 * and drawing turns it into the pressed look.
 */
#include "quivanelab/uiedit/kinds/UEToggleButton.h"

#include "quivanelab/uiedit/Attributes.h"

namespace qv_uiedit {

void UEToggleButton::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEButton::onRead(reader, element);
    checked_ = Attributes(element).flag("isChecked");
}

void UEToggleButton::copyTo(engine::Node* node) {
    if (auto* target = dynamic_cast<UEToggleButton*>(node))
        target->checked_ = checked_;
    UEButton::copyTo(node);
}

void UEToggleButton::onTouchMoved(const qv::TouchEvent* event) {
    UEButton::onTouchMoved(event);
}

void UEToggleButton::onTouchEnded(const qv::TouchEvent*) {
    setChecked(!checked_);
}

void UEToggleButton::render(qv::Graphics2D* g) {
    // Set again before each draw, so that it overrides whatever pressed state the touch handling
    // left behind.
    setTouchPressed(checked_);
    UEButton::render(g);
}

} // namespace qv_uiedit
