/*
 * Takes a touch's present and previous points in view coordinates and pairs each with the same
 * point in the component's own space.
 */
#include "quivanelab/ui/TouchEvent.h"

#include "engine/input/Touch.h"
#include "quivanelab/ui/UICompoment.h"

namespace qv {

TouchEvent TouchEvent::fromTouchEvent(const UICompoment* component, const engine::Touch& touch) {
    const engine::Point point = touch.getLocationInView();
    const engine::Point previous = touch.getPreviousLocationInView();
    return {point, previous, component->screenToLocal(point), component->screenToLocal(previous)};
}

} // namespace qv
