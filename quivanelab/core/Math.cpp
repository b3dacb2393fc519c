/*
 * Computes angles, wrapped indices, point movement and overlap tests with functions that keep no
 * state. Overloads forward to a few shared routines: polar moves end in `move`, the
 * width-and-height rectangle tests become corner tests, and two circles become one point-in-circle
 * test. Functions that take a non-const `Vector2D&` write their result there, while those that
 * return a `Vector2D` leave their inputs alone.
 */
#include "quivanelab/core/Math.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace qv {
namespace {

constexpr double kHalfTurnDegrees = 180;
constexpr double kMillisecondsInSecond = 1000;

/// An angle above one turn that is a whole number of turns becomes one turn, not zero. The remainder is taken
/// at once rather than by adding or taking away turns, which for a large angle never ends: a turn is below
/// the step between two such floats.
float normalizeAngle(double angle, double turn) {
    // `fmod` keeps the sign of the angle: -90 degrees leaves -90 and becomes 270, 720 leaves 0 and
    // becomes 360, and -360 stays at zero. A tiny negative angle can also come out as a full turn
    // when the sum is rounded to float.
    double rest = std::fmod(angle, turn);
    if (rest < 0 || (rest == 0 && angle > 0))
        rest += turn;
    return static_cast<float>(rest);
}

float squaredDistance(float x1, float y1, float x2, float y2) {
    return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

/// Whether P and Q are not both strictly on one side of the line through A and B.
bool straddles(const Vector2D& a, const Vector2D& b, const Vector2D& p, const Vector2D& q) {
    const Vector2D line = Math::vectorSub(b, a);
    const float sideOfP = Math::vectorCrossProduct(line, Math::vectorSub(p, a));
    const float sideOfQ = Math::vectorCrossProduct(line, Math::vectorSub(q, a));
    // The sign of a cross product tells the side of the line, and 0 means on it. The product is
    // therefore negative for opposite sides and 0 as soon as either point lies on the line.
    return sideOfP * sideOfQ <= 0;
}

} // namespace

float Math::toDegree(float radians) {
    return static_cast<float>(radians * kHalfTurnDegrees / std::numbers::pi);
}

float Math::toRadian(float degrees) {
    return static_cast<float>(degrees * std::numbers::pi / kHalfTurnDegrees);
}

float Math::normalizeDegree(float degrees) {
    return normalizeAngle(degrees, 2 * kHalfTurnDegrees);
}

float Math::normalizeRadian(float radians) {
    return normalizeAngle(radians, 2 * std::numbers::pi);
}

int Math::cycNum(int index, int step, int count) {
    if (count == 0)
        return 0;
    // Added in 64 bits, so an index and step near the ends of the int range cannot overflow.
    const int64_t sum = int64_t{index} + step;
    // C++ remainders take the sign of the dividend. Index 0, step -1, count 5 gives -1, then 5 - 1
    // = 4; a sum of -5 gives 5 + 0, which the outer remainder brings back to 0.
    return static_cast<int>(sum >= 0 ? sum % count : (count + sum % count) % count);
}

int Math::cycMod(int a, int b) {
    // Integer division drops the fraction towards zero before the one is taken off: -7 and 5 give
    // -1 - 1 = -2, while 7 and 5 give 1.
    return b == 0 ? 0 : a / b - (a < 0 ? 1 : 0);
}

int Math::roundMod(int a, int b) {
    // The sign of `a` decides which way to round: 7 and 5 give 1 + 1 = 2, -7 and 5 give -1 - 1 =
    // -2, and 10 and 5 stay at 2.
    return b == 0 ? 0 : a / b + (a % b == 0 ? 0 : getDirect(a));
}

int Math::getDirect(int value) {
    return (value > 0) - (value < 0);
}

bool Math::isIncludeEqual(int value, int low, int high) {
    return low <= value && value <= high;
}

bool Math::isInclude(int value, int low, int high) {
    return low < value && value < high;
}

float Math::getPercent(float value, float low, float high) {
    // `high` must differ from `low`, or this divides by zero. With 10 and 20, a value of 15 gives
    // 0.5 and 25 gives 1.5.
    return (value - low) / (high - low);
}

float Math::rSqrt(float x) {
    constexpr uint32_t kFirstGuessBits = 0x5F3759DF;
    // Shifting the bits roughly halves the exponent and subtracting negates it, which gives a
    // first estimate; the next line refines it with one Newton step. For x = 4 the estimate is
    // about 0.4831 and the result about 0.4992. `x` must be positive: 0 gives a large finite
    // number, not infinity.
    const auto guess = std::bit_cast<float>(kFirstGuessBits - (std::bit_cast<int32_t>(x) >> 1));
    return guess * (1.5f - x * 0.5f * guess * guess);
}

void Math::vectorAdd(Vector2D& out, float x1, float y1, float x2, float y2) {
    out = {x1 + x2, y1 + y2};
}

void Math::vectorSub(Vector2D& out, float x1, float y1, float x2, float y2) {
    out = {x1 - x2, y1 - y2};
}

Vector2D Math::vectorAdd(const Vector2D& a, const Vector2D& b) {
    return {a.x + b.x, a.y + b.y};
}

Vector2D Math::vectorSub(const Vector2D& a, const Vector2D& b) {
    return {a.x - b.x, a.y - b.y};
}

Vector2D Math::vectorAdd(const Vector2D& v, float angle, float distance) {
    Vector2D moved = v;
    movePolar(moved, angle, distance);
    return moved;
}

Vector2D Math::vectorAdd(const Vector2D& v, float distance) {
    // A zero vector has no direction of its own; `atan2(0, 0)` is 0, so it grows along the
    // positive x axis.
    return vectorAdd(v, getDegree(v), distance);
}

Vector2D Math::vectorScale(const Vector2D& v, float factor) {
    return {v.x * factor, v.y * factor};
}

float Math::vectorCrossProduct(const Vector2D& a, const Vector2D& b) {
    return a.x * b.y - a.y * b.x;
}

void Math::move(Vector2D& v, float dx, float dy) {
    v.x += dx;
    v.y += dy;
}

void Math::movePolar(Vector2D& v, float angle, float distance) {
    // Widened so that `std::cos` and `std::sin` work in double and rounding to float happens only
    // at the end.
    const double precise = angle;
    move(v, static_cast<float>(std::cos(precise) * distance),
         static_cast<float>(std::sin(precise) * distance));
}

void Math::movePolar(Vector2D& v, float angle, float speed, int milliseconds) {
    movePolar(v, angle, getDistance(speed, milliseconds));
}

bool Math::moveTo(Vector2D& v, float targetX, float targetY, float step) {
    const float dx = targetX - v.x;
    const float dy = targetY - v.y;
    // Each axis is tested by itself, so a target at (4, 4) is snapped to with a step of 5 although
    // it is about 5.66 away. The comparison is strict: a target at (5, 0) is reached by the move
    // below, which returns false, and the next call returns true. A step of 0 never returns true.
    if (std::abs(dx) < step && std::abs(dy) < step) {
        v = {targetX, targetY};
        return true;
    }
    movePolar(v, getDegree(dx, dy), step);
    return false;
}

void Math::scale(Vector2D& v, float factor) {
    scale(v, factor, factor);
}

void Math::scale(Vector2D& v, float factorX, float factorY) {
    v.x *= factorX;
    v.y *= factorY;
}

void Math::rotate(Vector2D& v, float angle) {
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    // Both components are worked out from the old `v` before the assignment; writing `v.x` first
    // would spoil the new y.
    v = {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

void Math::rotate(Vector2D& v, const Vector2D& centre, float angle) {
    Vector2D arm = vectorSub(v, centre);
    rotate(arm, angle);
    v = vectorAdd(centre, arm);
}

void Math::rotate(Vector2D& v, float centreX, float centreY, float angle) {
    rotate(v, {centreX, centreY}, angle);
}

float Math::getDistance(float speed, int milliseconds) {
    // The constant is a double, so part seconds count: 250 ms at a speed of 100 gives 25.
    return static_cast<float>(speed * (milliseconds / kMillisecondsInSecond));
}

float Math::getDistance4F(float x1, float y1, float x2, float y2) {
    return static_cast<float>(std::sqrt(double{squaredDistance(x1, y1, x2, y2)}));
}

float Math::getDistanceV(const Vector2D& v) {
    return getDistance4F(0, 0, v.x, v.y);
}

float Math::getDegree(float dx, float dy) {
    return std::atan2(dy, dx);
}

float Math::getDegree(const Vector2D& v) {
    return getDegree(v.x, v.y);
}

bool Math::intersectLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    // One test alone is not enough, since a segment can cross the line through the other beyond
    // its ends. Each segment has to straddle the other's line.
    return straddles({cx, cy}, {dx, dy}, {ax, ay}, {bx, by}) &&
           straddles({ax, ay}, {bx, by}, {cx, cy}, {dx, dy});
}

bool Math::intersectRound(float x1, float y1, float r1, float x2, float y2, float r2) {
    // Circles of radius 2 and 3 whose centres are 5 apart just touch: 25 >= 25 holds.
    return includeRoundPoint(x1, y1, r1 + r2, x2, y2);
}

bool Math::includeRoundPoint(float centreX, float centreY, float radius, float px, float py) {
    return radius * radius >= squaredDistance(centreX, centreY, px, py);
}

bool Math::intersectRect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    return !(x2 < x3 || x1 > x4 || y2 < y3 || y1 > y4);
}

bool Math::includeRectPoint(float x1, float y1, float x2, float y2, float px, float py) {
    return x1 <= px && px <= x2 && y1 <= py && py <= y2;
}

bool Math::intersectRectWH(float x, float y, float w, float h, float x2, float y2, float w2, float h2) {
    return intersectRect(x, y, x + w, y + h, x2, y2, x2 + w2, y2 + h2);
}

bool Math::includeRectPointWH(float x, float y, float w, float h, float px, float py) {
    return includeRectPoint(x, y, x + w, y + h, px, py);
}

int Math::cmpIntersectRectWH(float x, float y, float w, float h, float x2, float y2, float w2, float h2) {
    // The comparisons are those of `intersectRect`, so 0 here agrees with true there. Bits combine
    // for a diagonal: a 10 by 10 rectangle at the origin and another at (20, 20) give `kRight |
    // kBeyond`, which is 10.
    int outside = 0;
    if (x + w < x2)
        outside |= kRight;
    if (x > x2 + w2)
        outside |= kLeft;
    if (y + h < y2)
        outside |= kBeyond;
    if (y > y2 + h2)
        outside |= kBefore;
    return outside;
}

} // namespace qv
