#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// A map of the plane that keeps lines straight: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Affine translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }

    constexpr bool operator==(const Affine&) const = default;

    constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;

    /// The map that applies `inner` first and then this one.
    constexpr Affine operator*(const Affine& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// A map that flattens the plane has no inverse; it gets one that sends every point far away, so that
    /// hit tests miss.
    Affine inverted() const;
};

} // namespace engine
