#pragma once

// The stack of the notices of obtained things. Only the newest are shown; each removes itself.

#include "engine/scene/Node.h"

namespace quivane {

class ShowItemLayer : public engine::Node {
public:
    /// Autoreleased.
    static ShowItemLayer* getNode();

    /// With `moveUp`, the notices that are there already make room. Null is ignored.
    void addShow(engine::Node* notice, bool moveUp);
};

} // namespace quivane
