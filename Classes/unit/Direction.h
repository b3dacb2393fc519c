#pragma once

// Directions and tiles of the map, whose y grows downward.

#include "engine/base/Geometry.h"

#include <cstdint>

namespace quivane {

/// The codes that the server and all units use.
namespace dir {
constexpr int16_t kUp = 0;
constexpr int16_t kLeft = 1;
constexpr int16_t kDown = 2;
constexpr int16_t kRight = 3;
constexpr int16_t kCount = 4;

constexpr bool isValid(int direction) {
    return direction >= 0 && direction < kCount;
}

constexpr bool isHorizontal(int direction) {
    return direction == kLeft || direction == kRight;
}

/// One tile that way; the code is taken in its low two bits.
constexpr engine::Point step(int direction) {
    constexpr engine::Point kSteps[kCount] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    return kSteps[direction & 3];
}
} // namespace dir

/// A figure has three animations for each thing that it does: facing down, right and up. Left is the
/// right one mirrored, which `SpriteExt1` takes as a negative number.
constexpr int facingAnimation(int group, int direction) {
    const int first = 3 * group;
    switch (direction) {
    case dir::kUp:
        return first + 2;
    case dir::kLeft:
        return -(first + 1);
    case dir::kRight:
        return first + 1;
    default:
        return first;
    }
}

/// In pixels.
constexpr int kTileSize = 32;

/// The column and row in which a position lies.
constexpr engine::Point tileAt(engine::Point position) {
    return {int(position.x / kTileSize), int(position.y / kTileSize)};
}

constexpr engine::Point tileCentre(engine::Point tile) {
    return tile * kTileSize + engine::Point{kTileSize / 2, kTileSize / 2};
}

} // namespace quivane
