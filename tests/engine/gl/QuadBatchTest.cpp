#include "engine/gl/QuadBatch.h"

#include "engine/gl/GLState.h"
#include "engine/gl/MatrixStack.h"
#include "engine/gl/Primitives.h"
#include "tests/engine/DrawingTest.h"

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
        sprites.push_back(showInMiddle(Sprite::create("quarters.png")));
        sprites.back()->setRotation(float(i));
        sprites.back()->setOpacity(uint8_t(255 - i));
    }
    runFrame();
    EXPECT_EQ(quadBatch().statistics().drawCalls, 1u);

    sprites[3]->initWithFile("other.png");
    sprites[9]->setBlendFunc(kBlendAdditive);
    runFrame();
    EXPECT_EQ(quadBatch().statistics().drawCalls, 4u);
}

TEST_F(Batching, DrawsMoreQuadsThanOneCallHolds) {
    showPainter([] {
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
        gl::setScissor({4, 2, 8, 4});
        gl::fillRect(everything, opaque(kRed));
        gl::setScissor({30, 20, 50, 50});
        gl::fillRect(everything, opaque(kGreen));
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
    expected.setPixels(0xFFFFFFFF, 10, 9, 21, 11);
    expected.setPixels(0x000000FF, 11, 10, 19, 9);
    EXPECT_TRUE(gl::readPixels() == expected);
}

TEST_F(Batching, ATranslucentPolygonLooksTheSameInEitherAlphaBlend) {
    const Point pentagon[] = {{0, 0}, {64, 0}, {64, 32}, {32, 64}, {0, 64}};
    showPainter([&] { gl::fillPolygon(pentagon, {255, 0, 0, 128}); });
    runFrame();
    EXPECT_THAT(colorAt({2, 8}), IsColor(0x800000));
    EXPECT_THAT(colorAt({60, 60}), IsColor(0x800000));
    EXPECT_EQ(colorAt({60, 4}), kBlack);

    const auto straight = screenshot();
    showPainter([] { gl::setBlend(kBlendPremultiplied); })->setZOrder(-1);
    runFrame();
    EXPECT_EQ(screenshot(), straight);
}

} // namespace
} // namespace engine
