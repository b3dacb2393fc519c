#pragma once

// Where the player menu puts its frame for a touch: at the point where the finger was let go, moved left
// and up only as far as the screen asks.

#include "engine/base/Geometry.h"

#include <algorithm>

namespace test {

/// In view coordinates.
inline engine::Point menuCornerFor(engine::Point touched, engine::Size frame,
                                   engine::Size screen = {800, 480}) {
    return {std::min(touched.x, screen.width - frame.width),
            std::min(touched.y, screen.height - frame.height)};
}

} // namespace test
