/*
 * Draws small scenes on a 64 x 64 surface and checks the pixels and, where batching matters, the
 * number of draw calls. Sprites supply textured quads, while nodes from showPainter() call the gl
 * primitives during the frame, so a blend or scissor that they set takes effect in drawing order.
 * The batch's statistics are read after runFrame(), when the frame has been drawn. Node points
 * count y from the bottom, whereas colorAt() points and Image rows count it from the top.
 */
#include "engine/gl/QuadBatch.h"

#include "engine/gl/GLState.h"
#include "engine/gl/MatrixStack.h"
#include "engine/gl/Primitives.h"
#include "tests/engine/DrawingTest.h"

#include <cctype>

namespace engine {
namespace {

using namespace test;
using Batching = DrawingTest;

constexpr Color4 opaque(uint32_t rgb) {
    return Color4::from(Color3::fromRgb(rgb));
}

TEST_F(Batching, OnlyAChangeOfTextureOrBlendSplitsADrawCall) {
    host.writeAsset("other.png", filled(0xFFFFFFFF).encodePng());
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 10; ++i) {
        // All ten overlap in the middle, so none may be moved past another to save a call.
        sprites.push_back(showInMiddle(Sprite::create("quarters.png")));
        sprites.back()->setRotation(float(i));
        sprites.back()->setOpacity(uint8_t(255 - i));
    }
    runFrame();
    EXPECT_EQ(quadBatch().statistics().drawCalls, 1u);

    // The runs are now sprites 0 to 2, 3, 4 to 8, and 9: four calls.
    sprites[3]->initWithFile("other.png");
    sprites[9]->setBlendFunc(kBlendAdditive);
    runFrame();
    EXPECT_EQ(quadBatch().statistics().drawCalls, 4u);
}

// Red and green squares of 32 x 32 and white squares of 16 x 16 (untextured, another shader), drawn in the
// listed order, centred on node points of the 64 x 64 surface. Quads that overlap nothing of another material
// queued since share a call; what overlaps keeps its order.
struct Layering {
    const char* name;
    struct Square {
        char kind; ///< 'r', 'g' or 'w'; a capital one is drawn with the additive blend.
        Point centre;
    };
    std::vector<Square> squares;
    uint32_t drawCalls;
    /// View points and the colours that drawing in order leaves there.
    std::vector<std::pair<Point, uint32_t>> probes;
};

// In the second case the green covers 24 to 56 both ways and overlaps the first red, and the last
// red overlaps the green, so nothing can be joined: three calls. In the third, the second green
// meets only the first green, so it is drawn ahead of the red between them, and the last red joins
// that red: two calls.
const Layering kLayerings[] = {
    {"interleaved apart",
     {{'r', {16, 48}}, {'g', {48, 48}}, {'r', {16, 16}}, {'g', {48, 16}}},
     2,
     {{{8, 8}, kRed}, {{56, 8}, kGreen}, {{8, 56}, kRed}, {{56, 56}, kGreen}}},
    {"a later red over a green",
     {{'r', {16, 48}}, {'g', {40, 40}}, {'r', {48, 32}}},
     3,
     {{{8, 8}, kRed}, {{28, 28}, kGreen}, {{50, 30}, kRed}, {{60, 60}, kBlack}}},
    {"a green joins its run past a red it does not touch",
     {{'g', {16, 48}}, {'r', {48, 48}}, {'g', {16, 20}}, {'r', {40, 20}}},
     2,
     {{{8, 8}, kGreen}, {{56, 8}, kRed}, {{10, 40}, kGreen}, {{30, 44}, kRed}}},
    {"an additive green between reds",
     {{'r', {32, 32}}, {'G', {32, 32}}, {'r', {48, 48}}},
     3,
     {{{20, 40}, 0xFFFF00}, {{40, 24}, kRed}, {{56, 8}, kRed}, {{8, 8}, kBlack}}},
    {"another shader between reds",
     {{'r', {16, 48}}, {'w', {24, 40}}, {'r', {40, 40}}, {'w', {56, 8}}},
     3,
     {{{18, 18}, kWhite}, {{26, 26}, kRed}, {{56, 56}, kWhite}, {{8, 8}, kRed}}},
};

TEST_F(Batching, QuadsLayerAsDrawnInOrderWhateverCallsTheyShare) {
    // The colour constants are 0xRRGGBB, while pictures take 0xRRGGBBAA, hence the shift and the
    // full alpha.
    host.writeAsset("red.png", filled(kRed << 8 | 0xFF).encodePng());
    host.writeAsset("green.png", filled(kGreen << 8 | 0xFF).encodePng());
    for (const Layering& layering : kLayerings) {
        SCOPED_TRACE(layering.name);
        scene().removeAllChildren();
        for (const auto& [kind, centre] : layering.squares) {
            if (std::tolower(kind) == 'w') {
                // The centre is captured by value because the painter runs in later frames, when
                // this turn of the loop is over.
                showPainter([centre] { gl::fillRect({centre.x - 8, centre.y - 8, 16, 16}, opaque(kWhite)); });
                continue;
            }
            Sprite* square = show(Sprite::create(std::tolower(kind) == 'r' ? "red.png" : "green.png"));
            square->setPosition(centre);
            if (std::isupper(kind))
                square->setBlendFunc(kBlendAdditive);
        }
        runFrame();
        EXPECT_EQ(quadBatch().statistics().drawCalls, layering.drawCalls);
        for (const auto& [point, color] : layering.probes)
            EXPECT_THAT(colorAt(point), IsColor(color)) << point.x << ", " << point.y;

        const Image drawn = screenshot();
        // A new context has none of the old one's textures or buffers, yet the same layering must
        // come out of it.
        loseContext();
        EXPECT_TRUE(screenshot() == drawn);
    }
}

TEST_F(Batching, DrawsMoreQuadsThanOneCallHolds) {
    showPainter([] {
        // With this one there are 4097 quads. Any pixel that a lost quad leaves uncovered would
        // show red.
        gl::fillRect({0, 0, kSide, kSide}, opaque(kRed));
        for (int pixel = 0; pixel < kSide * kSide; ++pixel)
            gl::fillRect({pixel % kSide, pixel / kSide, 1, 1}, opaque(kGreen));
    });
    runFrame();
    Image expected;
    expected.initWithSize(kSide, kSide, Image::Alpha::None);
    expected.setPixels(0x00FF00FF, 0, 0, kSide, kSide);
    EXPECT_EQ(quadBatch().statistics().drawCalls, 2u);
    EXPECT_TRUE(gl::readPixels() == expected);
}

TEST_F(Batching, TheScissorClipsOnlyWhatIsDrawnWhileItIsOnAlsoWhenLetterboxed) {
    // Two pixels a unit, with margins of 16 pixels above and below.
    director().setDesignSize({32, 16});
    showPainter([] {
        const Rect everything{-100, -100, 200, 200};
        gl::fillRect(everything, opaque(kBlue));
        gl::setScissorEnabled(true);
        // In pixels from the bottom this is x 8 to 24 and y 16 + 4 to 16 + 12, so the red
        // rectangle's top row is 64 - 28 = 36.
        gl::setScissor({4, 2, 8, 4});
        gl::fillRect(everything, opaque(kRed));
        // This reaches beyond the design area: it begins at pixel 60 across and 56 up, and is cut
        // by the surface rather than by the margin, which leaves 4 x 8 pixels in the top right
        // corner.
        gl::setScissor({30, 20, 50, 50});
        gl::fillRect(everything, opaque(kGreen));
        // A negative width leaves nothing to draw, so no white may appear.
        gl::setScissor({8, 8, -4, 4});
        gl::fillRect(everything, opaque(kWhite));
        gl::setScissorEnabled(false);
    });
    runFrame();

    Image expected;
    expected.initWithSize(kSide, kSide, Image::Alpha::None);
    expected.setPixels(0x0000FFFF, 0, 0, kSide, kSide);
    expected.setPixels(0xFF0000FF, 8, 36, 16, 8);
    expected.setPixels(0x00FF00FF, 60, 0, 4, 8);
    EXPECT_TRUE(gl::readPixels() == expected);
    loseContext();
    EXPECT_TRUE(gl::readPixels() == expected);
}

TEST_F(Batching, AnOutlineIsOnePixelWideAndClosedUnderAnyScale) {
    showPainter([] {
        modelView().translate(0, kSide);
        modelView().scale(2, -2);
        gl::drawRect({5, 5, 10, 5}, opaque(kWhite));
    });
    runFrame();

    Image expected;
    expected.initWithSize(kSide, kSide, Image::Alpha::None);
    expected.setPixels(0x000000FF, 0, 0, kSide, kSide);
    // The scaled rectangle spans 20 x 10 pixels, and the line's own pixel makes the outer size 21
    // x 11. Blacking out the 19 x 9 inside leaves a frame one pixel wide, although the scale is 2.
    expected.setPixels(0xFFFFFFFF, 10, 9, 21, 11);
    expected.setPixels(0x000000FF, 11, 10, 19, 9);
    EXPECT_TRUE(gl::readPixels() == expected);
}

TEST_F(Batching, ATranslucentPolygonLooksTheSameInEitherAlphaBlend) {
    // The slanted side cuts off the top right corner, so view point (60, 4) stays black while (60,
    // 60) is covered.
    const Point pentagon[] = {{0, 0}, {64, 0}, {64, 32}, {32, 64}, {0, 64}};
    showPainter([&] { gl::fillPolygon(pentagon, {255, 0, 0, 128}); });
    runFrame();
    EXPECT_THAT(colorAt({2, 8}), IsColor(0x800000));
    EXPECT_THAT(colorAt({60, 60}), IsColor(0x800000));
    EXPECT_EQ(colorAt({60, 4}), kBlack);

    const auto straight = screenshot();
    // The lower z order makes this painter run before the polygon's, which then finds the
    // premultiplied blend set and must fit its colour to it.
    showPainter([] { gl::setBlend(kBlendPremultiplied); })->setZOrder(-1);
    runFrame();
    EXPECT_EQ(screenshot(), straight);
}

} // namespace
} // namespace engine
