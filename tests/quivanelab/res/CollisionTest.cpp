/*
 * Checks the touch tests between rectangles and lines, first alone and then in groups whose frames
 * choose shapes by index. Rectangles cover whole pixels, edges included, so one 11 wide runs from
 * 0 to 10. Indexes that name no shape or frame find nothing and are not errors.
 */
#include "quivanelab/res/CCollides.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

CCD line(float xa, float ya, float xb, float yb) {
    return CCD::createCDLine(1, xa, ya, xb, yb);
}

TEST(Collision, ShapesTouch) {
    const CCD square = CCD::createCDRect(1, 0, 0, 11, 11);
    // The shift moves b along x. At 10 the squares share column 10, at 11 they are apart. A line
    // touches only the rectangle's edges: moved by -5 it runs from (-3, 2) to (3, 8) and crosses
    // the left one.
    const struct {
        const char* what;
        CCD a;
        CCD b;
        int shift;
        bool touching;
    } cases[] = {
        {"rectangles sharing an edge", square, square, 10, true},
        {"rectangles apart", square, square, 11, false},
        {"no category in common", square, CCD::createCDRect(2, 0, 0, 11, 11), 0, false},
        {"a line inside a rectangle", square, line(2, 2, 8, 8), 0, false},
        {"a line through an edge", square, line(2, 2, 8, 8), -5, true},
        {"crossing lines, one running backwards", line(0, 0, 10, 10), line(30, 0, -20, 10), 0, true},
        {"segments of one line", line(0, 0, 2, 0), line(0, 0, 2, 0), 3, false},
        {"a shape of no known kind", line(0, 0, 10, 10), CCD{CCD::Type(3), 1, 0, 10, 10, 0}, 0, false},
    };
    for (const auto& [what, a, b, shift, touching] : cases) {
        EXPECT_EQ(CCD::touch(a, 0, 0, b, shift, 0, true), touching) << what;
        // The order of the two shapes must not change the answer.
        EXPECT_EQ(CCD::touch(b, shift, 0, a, 0, 0, true), touching) << what;
    }
    EXPECT_TRUE(CCD::touch(square, 0, 0, CCD::createCDRect(2, 0, 0, 11, 11), 0, 0, false))
        << "without the masks, only the shapes count";
}

TEST(Collision, GroupsTouchOnlyWithTheShapesOfTheirFrames) {
    CCollides group(2);
    group.setCDRect(0, 1, 0, 0, 10, 10);
    group.setCDRect(1, 1, 100, 0, 10, 10);
    // The group was made for two shapes, so index 2 is ignored. The width is then 100 + 10 - 1 =
    // 109.
    group.setCDRect(2, 1, 500, 0, 10, 10);
    group.setFrames({{0}, {0, 1}});
    EXPECT_EQ(group.width(), 109);

    EXPECT_FALSE(CCollides::touch(group, 0, 0, 0, group, 0, 100, 0));
    EXPECT_TRUE(CCollides::touch(group, 1, 0, 0, group, 0, 100, 0));
    // Entry 0 of frame 1 is the shape at 0, which does not reach the one at 100.
    EXPECT_FALSE(CCollides::touchSub(group, 1, 0, 0, 0, group, 0, 0, 100, 0));
    EXPECT_FALSE(CCollides::touch(group, 7, 0, 0, group, 0, 0, 0));
}

TEST(Collision, FrameEntriesThatNameNoShapeStayButFindNothing) {
    CCollides group(1);
    group.setCDRect(0, 1, 0, 0, 10, 10);
    // Neither 3 nor -1 names a shape, yet both keep their places, so shape 0 is still entry 1.
    group.setFrames({{3, 0, -1}});
    EXPECT_EQ(group.getComboFrameCount(0), 3);
    CCD shape;
    EXPECT_FALSE(group.getFrameCD(0, 0, shape));
    EXPECT_TRUE(group.getFrameCD(0, 1, shape));
    EXPECT_EQ(shape, CCD::createCDRect(1, 0, 0, 10, 10));
    EXPECT_FALSE(group.getFrameCD(0, 2, shape));
    EXPECT_TRUE(CCollides::touch(group, 0, 0, 0, group, 0, 5, 5));
}

} // namespace
} // namespace qv
