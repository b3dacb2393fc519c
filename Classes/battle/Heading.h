#pragma once

// What flying effects share: angles in degrees, from the x axis towards the y axis, and the test for arrival.

#include "engine/base/Geometry.h"

#include <cmath>
#include <numbers>

namespace quivane::heading {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

inline float of(engine::Point offset) {
    return std::atan2(offset.y, offset.x) * kDegreesPerRadian;
}

/// The step of length 1.
inline engine::Point step(float degrees) {
    return {std::cos(degrees / kDegreesPerRadian), std::sin(degrees / kDegreesPerRadian)};
}

/// Whether squares of that side, centred on the two points, touch or overlap.
inline bool boxesTouch(engine::Point a, engine::Point b, float side) {
    return std::abs(a.x - b.x) <= side && std::abs(a.y - b.y) <= side;
}

} // namespace quivane::heading
