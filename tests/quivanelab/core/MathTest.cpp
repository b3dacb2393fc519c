/*
 * Pins the numeric conventions of the math helpers: which ends of a range count, how negative and
 * zero divisors behave, and when shapes that merely touch intersect. Most cases sit on a boundary
 * or just past it.
 */
#include "quivanelab/core/Math.h"

#include <gtest/gtest.h>

#include <numbers>

namespace qv {
namespace {

void expectNear(const Vector2D& v, float x, float y) {
    EXPECT_NEAR(v.x, x, 1e-5);
    EXPECT_NEAR(v.y, y, 1e-5);
}

TEST(Math, WrapsAnglesAndIndices) {
    // Both 0 and 360 are valid results: 720 ends at 360, but -360 ends at 0.
    const std::pair<float, float> degrees[] = {{-30, 330}, {0, 0},    {360, 360},
                                               {720, 360}, {-360, 0}, {725, 5}};
    for (const auto& [angle, normal] : degrees)
        EXPECT_EQ(Math::normalizeDegree(angle), normal) << angle;
    // Subtracting 360 from a float this large changes nothing, so repeated subtraction would never
    // finish.
    EXPECT_LE(Math::normalizeDegree(1e30f), 360);
    EXPECT_NEAR(Math::normalizeRadian(-1), 2 * std::numbers::pi - 1, 1e-6);
    EXPECT_NEAR(Math::normalizeRadian(13), 13 - 4 * std::numbers::pi, 1e-6);

    // Start, step and count: 0 - 6 wraps to 4 among 5 indices. A count of zero gives 0.
    EXPECT_EQ(Math::cycNum(0, -6, 5), 4);
    EXPECT_EQ(Math::cycNum(3, 4, 5), 2);
    EXPECT_EQ(Math::cycNum(7, 0, 0), 0);
    // Rounds down, not towards zero: -3.5 becomes -4.
    EXPECT_EQ(Math::roundMod(-7, 2), -4);
    EXPECT_EQ(Math::roundMod(6, 2), 3);
    // One below the exact quotient of -2.
    EXPECT_EQ(Math::cycMod(-4, 2), -3);
    EXPECT_EQ(Math::cycMod(-4, 0), 0) << "no divisor";
    EXPECT_EQ(Math::roundMod(7, 0), 0) << "no divisor";
    EXPECT_NEAR(Math::rSqrt(4), 0.5, 0.001);
}

TEST(Math, MovesAndRotatesPoints) {
    Vector2D v;
    EXPECT_FALSE(Math::moveTo(v, 3, 4, 1));
    expectNear(v, 0.6f, 0.8f);
    // Lengthens the vector by 9, from 1 to 10, in its own direction.
    expectNear(Math::vectorAdd(v, 9), 6, 8);
    // From (0.6, 0.8) the target is 4 away, yet a step of 3.5 counts as arriving. The rotation
    // about (1, 1) then relies on v being at (3, 4).
    EXPECT_TRUE(Math::moveTo(v, 3, 4, 3.5f));
    Math::rotate(v, 1, 1, Math::toRadian(90));
    expectNear(v, -2, 3);
    // Along angle 0 the distance is 120 * 500 / 1000 = 60, so x goes from -2 to 58.
    Math::movePolar(v, 0, 120, 500);
    expectNear(v, 58, 3);
}

TEST(Math, TouchingShapesIntersect) {
    EXPECT_TRUE(Math::intersectLine(0, 0, 2, 2, 0, 2, 2, 0));
    // Segments on one line count as intersecting even across a gap, here from x = 2 to 3.
    EXPECT_TRUE(Math::intersectLine(0, 0, 2, 0, 3, 0, 4, 0));
    // The second segment crosses the first one's line but not the segment itself; swapping them
    // must not change the answer.
    EXPECT_FALSE(Math::intersectLine(0, 0, 2, 0, 3, -1, 3, 1));
    EXPECT_FALSE(Math::intersectLine(3, -1, 3, 1, 0, 0, 2, 0));
    // The centres are 5 apart, exactly the sum of the radii.
    EXPECT_TRUE(Math::intersectRound(0, 0, 2, 3, 4, 3));
    EXPECT_FALSE(Math::intersectRound(0, 0, 2, 3, 4, 2.9f));

    // The numbers are flags, not distances: 8 is past the far y side and 2 past the far x side,
    // making 10 for both. The two near sides share 5. Touching edges give 0.
    const std::pair<Vector2D, int> squares[] = {{{20, 20}, 10}, {{-20, -20}, 5}, {{10, -5}, 0}, {{0, 11}, 8}};
    for (const auto& [at, outside] : squares) {
        EXPECT_EQ(Math::cmpIntersectRectWH(0, 0, 10, 10, at.x, at.y, 5, 5), outside);
        EXPECT_EQ(Math::intersectRectWH(0, 0, 10, 10, at.x, at.y, 5, 5), outside == 0);
    }
    // Each side is its own test: rectangles of negative size can lie outside on both.
    EXPECT_EQ(Math::cmpIntersectRectWH(0, 0, -20, -20, 5, 5, -10, -10), 15);
}

TEST(Math, PointsOnAnEdgeAreInsideAndRangesSayWhetherTheirEndsCount) {
    struct Case {
        float px, py;
        bool inside;
    };
    // The square from (0, 0) to (10, 10), and the circle of radius 5 about (5, 5).
    for (const auto& [px, py, inside] : {Case{0, 0, true}, Case{10, 10, true}, Case{10, 5, true},
                                         Case{10.01f, 5, false}, Case{5, -0.01f, false}}) {
        // With a corner at the origin, the far corner and the size are the same numbers, so one
        // table serves both forms.
        EXPECT_EQ(Math::includeRectPoint(0, 0, 10, 10, px, py), inside) << px << "," << py;
        EXPECT_EQ(Math::includeRectPointWH(0, 0, 10, 10, px, py), inside) << px << "," << py;
    }
    EXPECT_TRUE(Math::includeRoundPoint(5, 5, 5, 10, 5));
    EXPECT_FALSE(Math::includeRoundPoint(5, 5, 5, 9, 9));
    EXPECT_TRUE(Math::intersectRect(0, 0, 10, 10, 10, 0, 20, 10)) << "a shared edge";
    EXPECT_FALSE(Math::intersectRect(0, 0, 10, 10, 10.01f, 0, 20, 10));

    EXPECT_TRUE(Math::isIncludeEqual(3, 3, 5));
    // The lower end itself does not count here, unlike in the inclusive form.
    EXPECT_FALSE(Math::isInclude(3, 3, 5));
    EXPECT_TRUE(Math::isInclude(4, 3, 5));
    // (15 - 10) / (12 - 10) = 2.5.
    EXPECT_FLOAT_EQ(Math::getPercent(15, 10, 12), 2.5f) << "not clamped";
    EXPECT_FLOAT_EQ(Math::toDegree(std::numbers::pi / 2), 90);
    EXPECT_FLOAT_EQ(Math::getDistance4F(1, 1, 4, 5), 5);
}

} // namespace
} // namespace qv
