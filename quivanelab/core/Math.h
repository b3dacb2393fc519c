// 2D geometry: angles, cyclic indices, moving points, and intersection tests. Angles are radians unless a
// name says otherwise, and shapes that only touch count as intersecting.
#pragma once

#include "quivanelab/core/Vector2D.h"

namespace qv {

class Math {
public:
    /// Bits of `cmpIntersectRectWH`: where the second rectangle lies wholly outside the first.
    enum Outside : int { kLeft = 1, kRight = 2, kBefore = 4, kBeyond = 8 };

    static float toDegree(float radians);
    static float toRadian(float degrees);
    /// Into 0..360, both ends included.
    static float normalizeDegree(float degrees);
    /// Into 0..2 pi, both ends included.
    static float normalizeRadian(float radians);

    /// `index + step` wrapped into 0..count-1; 0 when `count` is 0.
    static int cycNum(int index, int step, int count);
    /// `a / b`, less one when `a` is negative; 0 when `b` is 0.
    static int cycMod(int a, int b);
    /// `a / b` rounded away from zero (for a positive `b`); 0 when `b` is 0.
    static int roundMod(int a, int b);
    /// The sign: -1, 0 or 1.
    static int getDirect(int value);
    static bool isIncludeEqual(int value, int low, int high);
    static bool isInclude(int value, int low, int high);
    /// Where `value` lies between `low` (0) and `high` (1); not clamped.
    static float getPercent(float value, float low, float high);
    /// 1 / sqrt(x) to within 0.2 %.
    static float rSqrt(float x);

    static void vectorAdd(Vector2D& out, float x1, float y1, float x2, float y2);
    static void vectorSub(Vector2D& out, float x1, float y1, float x2, float y2);
    static Vector2D vectorAdd(const Vector2D& a, const Vector2D& b);
    static Vector2D vectorSub(const Vector2D& a, const Vector2D& b);
    static Vector2D vectorAdd(const Vector2D& v, float angle, float distance);
    /// `v` lengthened by `distance`.
    static Vector2D vectorAdd(const Vector2D& v, float distance);
    static Vector2D vectorScale(const Vector2D& v, float factor);
    static float vectorCrossProduct(const Vector2D& a, const Vector2D& b);

    static void move(Vector2D& v, float dx, float dy);
    static void movePolar(Vector2D& v, float angle, float distance);
    static void movePolar(Vector2D& v, float angle, float speed, int milliseconds);
    /// One step towards the target; snaps to it and returns true once it is within a step on both axes.
    static bool moveTo(Vector2D& v, float targetX, float targetY, float step);
    static void scale(Vector2D& v, float factor);
    static void scale(Vector2D& v, float factorX, float factorY);
    static void rotate(Vector2D& v, float angle);
    static void rotate(Vector2D& v, const Vector2D& centre, float angle);
    static void rotate(Vector2D& v, float centreX, float centreY, float angle);

    /// The distance covered at `speed` units a second.
    static float getDistance(float speed, int milliseconds);
    static float getDistance4F(float x1, float y1, float x2, float y2);
    static float getDistanceV(const Vector2D& v);
    /// The direction of a vector, in radians (-pi..pi) despite the name.
    static float getDegree(float dx, float dy);
    static float getDegree(const Vector2D& v);

    /// Segments AB and CD. Segments on one line always count as intersecting.
    static bool intersectLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);
    static bool intersectRound(float x1, float y1, float r1, float x2, float y2, float r2);
    static bool includeRoundPoint(float centreX, float centreY, float radius, float px, float py);

    // Rectangles by two corners, the smaller first.
    static bool intersectRect(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
    static bool includeRectPoint(float x1, float y1, float x2, float y2, float px, float py);

    // Rectangles by origin and size.
    static bool intersectRectWH(float x, float y, float w, float h, float x2, float y2, float w2, float h2);
    static bool includeRectPointWH(float x, float y, float w, float h, float px, float py);
    /// A mask of `Outside` bits; 0 when the two overlap or touch.
    static int cmpIntersectRectWH(float x, float y, float w, float h, float x2, float y2, float w2, float h2);
};

} // namespace qv
