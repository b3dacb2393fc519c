#pragma once

// A touch as one component sees it, and the interface through which screens hear of it.

#include "engine/base/Geometry.h"
#include "quivanelab/g2d/Shapes.h"

namespace engine {
class Touch;
}

namespace qv {

class UICompoment;

struct TouchEvent {
    /// View coordinates: the origin is the top left of the view and y grows downward.
    engine::Point screenPoint;
    engine::Point previousScreenPoint;
    /// The same two in the component's own coordinates.
    Point2D localPoint;
    Point2D previousLocalPoint;

    static TouchEvent fromTouchEvent(const UICompoment* component, const engine::Touch& touch);
};

class ITouchListener {
public:
    virtual void onTouchBegan(UICompoment* component, const TouchEvent* event) = 0;
    virtual void onTouchMoved(UICompoment* component, const TouchEvent* event) = 0;
    virtual void onTouchEnded(UICompoment* component, const TouchEvent* event) = 0;

protected:
    ~ITouchListener() = default;
};

} // namespace qv
