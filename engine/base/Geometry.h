/*
 * Supplies the plain float values that positions and areas are computed with. Rect is built from a
 * Point and a Size and takes its edges and centre from them. Nothing here normalises or checks a
 * size, so negative extents are kept as given.
 */
#pragma once

// Points, sizes and rectangles. The constructors take any kind of number, so that tile and pixel counts
// need no casts.

#include <cmath>
#include <type_traits>

namespace engine {

template <typename T>
concept Number = std::is_arithmetic_v<T>;

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    // Each parameter deduces its own type, so an int and a float can be mixed. Whole numbers
    // beyond 2^24 may be rounded by the conversion to float.
    constexpr Point(Number auto atX, Number auto atY) : x(float(atX)), y(float(atY)) {}

    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Point other) const { return (other - *this).length(); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto w, Number auto h) : width(float(w)), height(float(h)) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    // Relative to the area's own corner; Rect::centre() adds the origin.
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point corner, Size extent) : origin(corner), size(extent) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }
    // A negative extent counts as empty too.
    constexpr bool empty() const { return size.width <= 0 || size.height <= 0; }

    /// The edges count as inside.
    constexpr bool contains(Point point) const {
        // A point on an edge shared by two rectangles is in both. With a negative extent the
        // maximum lies below the minimum, so no point is inside.
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }

    /// Rectangles that only touch intersect.
    constexpr bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
               other.minY() <= maxY();
    }

    /// What both cover; of size 0 where that is nothing.
    Rect intersection(const Rect& other) const {
        // The overlap runs from the higher of the two minimums to the lower of the two maximums:
        // 0..10 and 6..20 give 6..10.
        const Point low{std::fmax(minX(), other.minX()), std::fmax(minY(), other.minY())};
        const Point high{std::fmin(maxX(), other.maxX()), std::fmin(maxY(), other.maxY())};
        // std::fdim gives the difference or 0, never less. For 0..10 and 15..20, `low` is 15 and
        // `high` is 10, so the extent is 0 rather than -5. Each axis is treated by itself, so one
        // extent may be 0 while the other isn't; empty() covers both cases.
        return {low, {std::fdim(high.x, low.x), std::fdim(high.y, low.y)}};
    }
};

} // namespace engine
