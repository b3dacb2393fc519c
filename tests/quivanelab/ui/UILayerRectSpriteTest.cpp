/*
 * Checks that a background in sprite style draws its animation about the middle of its rectangle,
 * and that every drawing moves it on by one frame, back to the first after the last.
 */
#include "quivanelab/g2d/world/CSpriteMeta.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/ui/UILayerRect.h"
#include "tests/quivanelab/res/EditorTest.h"

namespace qv {
namespace {

using test::IsColor;

using SpriteBackground = test::EditorTest;

TEST_F(SpriteBackground, IsDrawnAboutTheMiddleAndStepsAFrameWithEachDrawing) {
    CellResource resource;
    ASSERT_TRUE(CellResource::initCellResourceXML(writeResource(), &resource, false, false));
    UILayerRect background;
    background.setSprite(resource.getSpriteMeta("blink"), 1);
    ASSERT_EQ(background.style, UILayerStyle::Sprite);

    std::string frames;
    paint([&](Graphics2D& g) {
        // Noted before the drawing, so "012" lists the frames as drawn; the third drawing then
        // turns 2 into 0.
        frames += char('0' + background.frame);
        background.render(&g, 80, 90, 40, 20);
    });
    EXPECT_THAT(at(112, 108), IsColor(kRed)) << "the animation's first frame, about (100, 100)";
    runFrame();
    runFrame();
    EXPECT_EQ(frames, "012");
    EXPECT_EQ(background.frame, 0) << "after the last of its three frames";
}

} // namespace
} // namespace qv
