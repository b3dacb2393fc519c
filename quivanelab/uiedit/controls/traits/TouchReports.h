#pragma once

// How a control tells the layout decoder, and through it its screen, of a touch. A control that the decoder
// did not build, and that was not bound to it, reports nothing.

namespace qv {
struct TouchEvent;
}

namespace qv_uiedit {
class UEComponent;
}

namespace ui::reports {

void touchBegan(qv_uiedit::UEComponent& control, const qv::TouchEvent* event);
void touchMoved(qv_uiedit::UEComponent& control, const qv::TouchEvent* event);

/// The end of a touch: `tellListeners`, then `fireTouchEvent`.
void touchEnded(qv_uiedit::UEComponent& control);
void tellListeners(qv_uiedit::UEComponent& control);
/// Only while the control's screen is open and accepts touches.
void fireTouchEvent(qv_uiedit::UEComponent& control);

/// Whether the control's name is blocked. With `callEntry`, the decoder's call-back hears that it was.
bool isBlocked(qv_uiedit::UEComponent& control, bool callEntry);

} // namespace ui::reports
