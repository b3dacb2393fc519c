// The framework's plain 2D value types.
#pragma once

namespace qv {

/// A point or a vector.
struct Vector2D {
    float x = 0;
    float y = 0;

    constexpr Vector2D() = default;
    constexpr Vector2D(float x, float y) : x(x), y(y) {}

    bool operator==(const Vector2D&) const = default;
};

struct Size2D {
    float width = 0;
    float height = 0;

    constexpr Size2D() = default;
    constexpr Size2D(float width, float height) : width(width), height(height) {}

    bool operator==(const Size2D&) const = default;
};

} // namespace qv
