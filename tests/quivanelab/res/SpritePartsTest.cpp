/*
 * Checks how placed tile parts add up to a sprite's box and how an animation's name becomes an
 * index. A one-clip tile group of 32 by 16 feeds the parts, frames then name parts by index, and
 * the box is measured from what the frames name.
 */
#include "quivanelab/g2d/world/CSpriteMeta.h"
#include "quivanelab/res/CAnimates.h"
#include "quivanelab/res/DirTiles.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(SpriteParts, APartWidensTheBoxAboutTheOriginAndAQuarterTurnSwapsItsSides) {
    ImagesSet set(0, "tiles");
    set.resizeClips(1);
    set.w = {32};
    set.h = {16};
    DirTilesGroup tiles(set, "g2d", "g2d/tiles", false);
    CAnimates parts(2, &tiles);

    CCD bounds = CCD::createCDLine(3, 9, 9, 9, 9);
    parts.getAllBounds(bounds);
    EXPECT_EQ(bounds, CCD::createCDLine(3, 0, 0, 1, 1)) << "only the corners are written";

    parts.setPart(0, -10, -20, 0, kTransNone, 1, 0, 1, 1);
    parts.setPart(1, 40, 0, 0, kTransRotate90, 1, 0, 1, 1);
    parts.setPart(2, 500, 500, 0, kTransNone, 1, 0, 1, 1);
    // Part 0 covers x -10 to 22 and y -20 to -4; part 1, turned, covers 40 to 56 and 0 to 32. Part
    // 2 at 500 is named by no frame, so the box ends at 56 and 32.
    parts.setFrames({{0, 7}, {1}});
    EXPECT_EQ(parts.getComboFrameCount(0), 2) << "an entry that names no part stays in its frame";
    parts.getAllBounds(bounds);
    EXPECT_EQ(bounds, CCD::createCDLine(3, -10, -20, 56, 32));
    EXPECT_EQ(std::pair(parts.width(), parts.height()), std::pair(66, 52));

    EXPECT_EQ(std::pair(parts.getFrameW(0, 0), parts.getFrameH(0, 0)), std::pair(32.f, 16.f));
    EXPECT_EQ(std::pair(parts.getFrameW(1, 0), parts.getFrameH(1, 0)), std::pair(16.f, 32.f));
    EXPECT_EQ(parts.getFrameBounds(0), CCD::createCDRect_2Point(0, -10, -20, 22, -4));
    EXPECT_EQ(std::pair(parts.getFrameW(0, 1), parts.getFrameH(0, 1)), std::pair(0.f, 0.f));
}

TEST(SpriteParts, AnAnimationIsFoundByTheLastOfItsName) {
    SpriteSet set;
    set.resizeAnimations(3);
    set.animateNames = {"walk", "stand", "walk"};
    CSpriteMeta meta(CAnimates(0, nullptr), CCollides(0));
    meta.init(set);
    EXPECT_EQ(meta.getAnimateIndex("walk"), 2);
    EXPECT_EQ(meta.getAnimateIndex("stand"), 1);
    EXPECT_EQ(meta.getAnimateIndex("Walk"), -1);
}

} // namespace
} // namespace qv
