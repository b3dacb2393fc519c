#pragma once

// The geometric values that drawing, tile, particle and UI code pass around.

#include "engine/base/Geometry.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qv {

/// The base of every shape, so that one can be held and deleted as a shape. It has no data.
struct Shape {
    constexpr Shape() = default;
    constexpr Shape(const Shape&) = default;
    constexpr Shape& operator=(const Shape&) = default;
    constexpr virtual ~Shape() = default;

    constexpr bool operator==(const Shape&) const = default;
};

struct Point2D : Shape {
    float x = 0;
    float y = 0;

    constexpr Point2D() = default;
    constexpr Point2D(engine::Number auto atX, engine::Number auto atY) : x(float(atX)), y(float(atY)) {}

    constexpr bool operator==(const Point2D&) const = default;
};

struct Line2D : Shape {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
};

/// A new one is 1 x 1, not empty.
struct Rectangle2D : Shape {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;

    constexpr Rectangle2D() = default;
    constexpr Rectangle2D(engine::Number auto left, engine::Number auto top, engine::Number auto w,
                          engine::Number auto h)
        : x(float(left)), y(float(top)), width(float(w)), height(float(h)) {}

    /// The rectangle between two corners, its size cut to whole numbers.
    static Rectangle2D createWith2Point(float x1, float y1, float x2, float y2);

    /// What both cover; of width or height 0 where they do not meet.
    static Rectangle2D intersect(const Rectangle2D& a, const Rectangle2D& b);

    /// Reads "x,y,width,height" as integers. With fewer than four parts nothing changes.
    bool fromString(std::string_view text);

    constexpr bool operator==(const Rectangle2D&) const = default;
};

/// A point of the ellipse inside `bounds`, at an angle from the positive x axis.
engine::Point pointOnEllipse(const Rectangle2D& bounds, float radians);

/// An ellipse as a triangle fan: the centre, the points of the rim, and the first of those again.
class EllipseTriangleFan : public Shape {
public:
    EllipseTriangleFan(int segments, float centreX, float centreY, float radius);
    EllipseTriangleFan(int segments, float x, float y, float width, float height);

    /// Fewer than eight segments are raised to eight.
    void initWithBounds(int segments, float x, float y, float width, float height);

    std::span<const engine::Point> getVertices() const { return vertices_; }
    const Rectangle2D& getBounds() const { return bounds_; }

private:
    std::vector<engine::Point> vertices_;
    Rectangle2D bounds_;
};

float toDegree(float radians);

} // namespace qv
