#pragma once

// Textured quads, and the step from an image's pixels to its texture coordinates.

#include "engine/base/Geometry.h"

#include <array>
#include <span>

namespace qv {

class QVTexture2D;

/// In triangle-strip order: (x, y), (x + w, y), (x, y + h), (x + w, y + h).
using QuadCorners = std::array<engine::Point, 4>;

struct _Quard_4V {
    QuadCorners positions;
    QuadCorners texcoords;
};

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
