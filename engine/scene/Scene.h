#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The root of everything that is shown; the director runs one at a time. It has the window's size and
/// scales about its centre.
class Scene : public Node {
public:
    static Scene* create();

    Scene();
};

} // namespace engine
