/*
 * Computes the shape values: rectangles from corners, overlaps or text, and ellipses as fans.
 * Every rim point comes from `pointOnEllipse`, and both fan constructors end in `initWithBounds`.
 */
#include "quivanelab/g2d/Shapes.h"

#include "quivanelab/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

Rectangle2D Rectangle2D::createWith2Point(float x1, float y1, float x2, float y2) {
    // The difference is cut, not the corners: (5, 1) and (1.5, 4) give x 1.5, y 1, width 3, height
    // 3.
    return {std::min(x1, x2), std::min(y1, y2), std::abs(std::trunc(x2 - x1)), std::abs(std::trunc(y2 - y1))};
}

Rectangle2D Rectangle2D::intersect(const Rectangle2D& a, const Rectangle2D& b) {
    const auto [corner, size] =
        engine::Rect(a.x, a.y, a.width, a.height).intersection({b.x, b.y, b.width, b.height});
    return {corner.x, corner.y, size.width, size.height};
}

bool Rectangle2D::fromString(std::string_view text) {
    const auto parts = stringSplit(text, ",");
    // Checked before the assignment, so a short text leaves the old values. Parts after the fourth
    // are ignored.
    if (parts.size() < 4)
        return false;
    *this = {stringToInt(parts[0]), stringToInt(parts[1]), stringToInt(parts[2]), stringToInt(parts[3])};
    return true;
}

engine::Point pointOnEllipse(const Rectangle2D& bounds, float radians) {
    // Angle 0 is the middle of the right edge: bounds 0, 0, 10, 4 give (10, 2).
    return {bounds.x + (1 + std::cos(radians)) * bounds.width / 2,
            bounds.y + (1 + std::sin(radians)) * bounds.height / 2};
}

EllipseTriangleFan::EllipseTriangleFan(int segments, float centreX, float centreY, float radius)
    : EllipseTriangleFan(segments, centreX - radius, centreY - radius, 2 * radius, 2 * radius) {}

EllipseTriangleFan::EllipseTriangleFan(int segments, float x, float y, float width, float height) {
    initWithBounds(segments, x, y, width, height);
}

void EllipseTriangleFan::initWithBounds(int segments, float x, float y, float width, float height) {
    constexpr int kMinSegments = 8;
    segments = std::max(segments, kMinSegments);
    const auto step = float(2 * std::numbers::pi / segments);

    bounds_ = {x, y, width, height};
    vertices_ = {{x + width / 2, y + height / 2}};
    // The modulo takes the last point back to angle 0, so it equals the first exactly and rounding
    // leaves no gap. Eight segments make ten vertices.
    for (int i = 0; i <= segments; ++i)
        vertices_.push_back(pointOnEllipse(bounds_, float(i % segments) * step));
}

float toDegree(float radians) {
    return float(radians * 180.0 / std::numbers::pi);
}

} // namespace qv
