#include "quivanelab/uiedit/controls/traits/TouchReports.h"

#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace ui::reports {
namespace {

using qv_uiedit::UEComponent;

UEEditDecode* decoderOf(const UEComponent& control) {
    return dynamic_cast<UEEditDecode*>(control.getMyEdit());
}

} // namespace

void touchBegan(UEComponent& control, const qv::TouchEvent* event) {
    if (UEEditDecode* decoder = decoderOf(control))
        decoder->onTouchBeganFromUEComp(&control, event);
}

void touchMoved(UEComponent& control, const qv::TouchEvent* event) {
    if (UEEditDecode* decoder = decoderOf(control))
        decoder->onTouchMovedFromUEComp(&control, event);
}

void touchEnded(UEComponent& control) {
    const engine::Ref<UEComponent> alive = &control;
    const UEEditDecode* decoder = decoderOf(control);
    // Held so that no screen which a listener opens in its place can take over its id.
    const engine::Ref<UESurfaceNode> surface = decoder ? decoder->getSurfaceWithId(control.getId()) : nullptr;
    tellListeners(control);
    // A listener that took the screen down may be gone, and with it the targets of the event.
    if (surface && surface->retainCount() > 1)
        fireTouchEvent(control);
}

void tellListeners(UEComponent& control) {
    if (UEEditDecode* decoder = decoderOf(control))
        decoder->onTouchFromUEComp(&control);
}

void fireTouchEvent(UEComponent& control) {
    const UEEditDecode* decoder = decoderOf(control);
    const UESurfaceNode* surface = decoder ? decoder->getSurfaceWithId(control.getId()) : nullptr;
    if (surface && surface->isTouchEnable())
        control.touchEvent(&control);
}

bool isBlocked(UEComponent& control, bool callEntry) {
    UEEditDecode* decoder = decoderOf(control);
    return decoder && decoder->checkNeedDisabled(&control, callEntry);
}

} // namespace ui::reports
