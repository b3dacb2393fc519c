#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Node;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

/// What a set of touches arrives with. It holds nothing of its own; the touch hooks hand it on with the
/// touch.
class Event {};

/// One finger on the screen. The dispatcher's touches stay at their addresses for good and follow their
/// fingers, so a node may keep a pointer to the one it holds.
class Touch {
public:
    Touch() = default;
    Touch(int id, Point viewPoint) : id_(id), location_(viewPoint), previous_(viewPoint) {}

    void moveTo(Point viewPoint) {
        previous_ = location_;
        location_ = viewPoint;
    }

    /// The lowest number that was free when the finger came down, so the first finger has 0.
    int getId() const { return id_; }
    bool isFirstFinger() const { return id_ == 0; }

    /// In view coordinates: from the design area's top left, y growing downward.
    Point getLocationInView() const { return location_; }
    Point getPreviousLocationInView() const { return previous_; }

    /// In GL (world) coordinates.
    Point getLocation() const;
    Point getPreviousLocation() const;

    /// In the node's own space.
    Point getLocationIn(const Node& node) const;
    Point getPreviousLocationIn(const Node& node) const;

private:
    int id_ = 0;
    Point location_;
    Point previous_;
};

} // namespace engine
