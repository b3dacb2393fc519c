#pragma once

// Textured quads, and the step from an image's pixels to its texture coordinates.

#include "engine/base/Geometry.h"

#include <array>
#include <span>

namespace qv {

class QVTexture2D;

/// In triangle-strip order: (x, y), (x + w, y), (x, y + h), (x + w, y + h).
using QuadCorners = std::array<engine::Point, 4>;

/// One textured quad as a vertex buffer holds it: four vertices of x, y, s, t, in the order of `QuadCorners`.
struct _Quard_4V {
    struct Vertex {
        float x, y, s, t;
    };
    std::array<Vertex, 4> vertices;
};
static_assert(sizeof(_Quard_4V) == 64, "a tile's quad lies at 64 times its index in its set's buffer");

constexpr void qvSetVertices(QuadCorners& out, float x, float y, float w, float h) {
    out = {{{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}}};
}

/// The texture coordinates of a region that is given in pixels.
void qvSetTexcoords(QuadCorners& out, float sx, float sy, float sw, float sh, const QVTexture2D& texture);

/// Turns pixels into texture coordinates in place.
void qvSetTexcoords(std::span<engine::Point> points, const QVTexture2D& texture);

void initQuard4V(_Quard_4V& quad, float x, float y, float w, float h, float sx, float sy, float sw, float sh,
                 const QVTexture2D& texture);

} // namespace qv
