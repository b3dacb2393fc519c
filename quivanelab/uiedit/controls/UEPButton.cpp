#include "quivanelab/uiedit/controls/UEPButton.h"

#include "quivanelab/uiedit/controls/traits/TouchReports.h"

namespace ui {

void UEPButton::onTouchBegan(const qv::TouchEvent* event) {
    if (reports::isBlocked(*this, false))
        return;
    UEButton::onTouchBegan(event);
    reports::touchBegan(*this, event);
}

void UEPButton::onTouchMoved(const qv::TouchEvent* event) {
    UEButton::onTouchMoved(event);
    reports::touchMoved(*this, event);
}

void UEPButton::onTouchEnded(const qv::TouchEvent* event) {
    // Released first, in case it was blocked only after it had been pressed.
    UEButton::onTouchEnded(event);
    if (!reports::isBlocked(*this, true))
        reports::touchEnded(*this);
}

} // namespace ui
