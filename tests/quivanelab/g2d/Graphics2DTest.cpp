/*
 * Checks the shape, colour and name helpers directly, then draws with `Graphics2D` inside a frame
 * and compares pixels with values worked out by hand. `paint` runs a painter in a new frame, and
 * `at` or `quartersAt` then read the result in drawing coordinates. The canvas keeps the painter
 * for later frames, so what a lambda captures by reference has to live until the last frame of its
 * test. Undrawn pixels are black, so half opacity over them reads as 0x80.
 */
#include "engine/gl/GLState.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/g2d/ShapeNode.h"
#include "tests/quivanelab/g2d/CanvasTest.h"

namespace qv {
namespace {

using test::IsColor;
using Graphics2DTest = test::CanvasTest;

// Three numbers are refused, while a fifth is ignored. Corners may come in either order, and the
// sizes between them are cut, not rounded: 10 - 2.5 = 7.5 gives 7. Rectangles that do not meet
// intersect in size 0, placed at the larger x and y.
TEST(ShapesTest, RectanglesParseSpanAndIntersect) {
    Rectangle2D rect;
    EXPECT_FALSE(rect.fromString("1,2,3"));
    EXPECT_EQ(rect, Rectangle2D(0, 0, 1, 1));
    EXPECT_TRUE(rect.fromString("1,2,3,4,5"));
    EXPECT_EQ(rect, Rectangle2D(1, 2, 3, 4));
    EXPECT_EQ(Rectangle2D::createWith2Point(10, 10, 4.6f, 2.5f), Rectangle2D(4.6f, 2.5f, 5, 7));
    EXPECT_EQ(Rectangle2D::intersect({0, 0, 10, 10}, {20, 20, 5, 5}), Rectangle2D(20, 20, 0, 0));
    EXPECT_EQ(Rectangle2D::intersect({0, 0, 10, 10}, {6, -2, 9, 5}), Rectangle2D(6, 0, 4, 3));
}

TEST(ShapesTest, ColoursSurvivePacking) {
    for (uint32_t byte = 0; byte < 256; ++byte) {
        const uint32_t argb = byte << 24 | (255 - byte) << 16 | 0x8001;
        EXPECT_EQ(Color::fromARGB(argb).toARGB(), argb);
    }
}

// The 3 gives 2^3 = 8 rim points; the centre in front and the first rim point repeated at the end
// make 10 vertices. Without the repeat the last wedge would stay open.
TEST(ShapesTest, AnEllipseFanIsClosedAndCanBeOwnedAsAShape) {
    const std::unique_ptr<Shape> shape = std::make_unique<EllipseTriangleFan>(3, 10, 20, 4);
    const auto& fan = dynamic_cast<const EllipseTriangleFan&>(*shape);
    ASSERT_EQ(fan.getVertices().size(), 10U);
    EXPECT_EQ(fan.getBounds(), Rectangle2D(6, 16, 8, 8));
    EXPECT_EQ(fan.getVertices()[0], engine::Point(10, 20));
    EXPECT_EQ(fan.getVertices()[1], engine::Point(14, 20));
    EXPECT_EQ(fan.getVertices().back(), fan.getVertices()[1]);
}

// A strip takes its corners row by row, as each vertex forms a triangle with the two before it; in
// outline order part of the rectangle would stay uncovered. The ellipse lies around the node's
// origin.
TEST(ShapesTest, ShapeNodesHoldAStripOrAFan) {
    const auto rectangle = engine::create<ShapeNode>();
    ASSERT_TRUE(rectangle->initWithRectangle(COLOR_RED, 6, 4));
    EXPECT_EQ(rectangle->getPrimitiveMode(), ShapeNode::kTriangleStrip);
    EXPECT_THAT(rectangle->getVertices(), testing::ElementsAre(engine::Point(0, 0), engine::Point(6, 0),
                                                               engine::Point(0, 4), engine::Point(6, 4)));

    const auto ellipse = engine::create<ShapeNode>();
    ASSERT_TRUE(ellipse->initWithEllipse(COLOR_RED, 4, 8));
    EXPECT_EQ(ellipse->getPrimitiveMode(), ShapeNode::kTriangleFan);
    const auto vertices = ellipse->getVertices();
    ASSERT_EQ(vertices.size(), 6U);
    EXPECT_EQ(vertices[0], engine::Point(0, 0));
    EXPECT_EQ(vertices[1], engine::Point(2, 0));
    EXPECT_NEAR(vertices[2].y, 4, 1e-5);
    EXPECT_EQ(vertices[5], vertices[1]);

    ASSERT_TRUE(ellipse->initWithEllipse(COLOR_RED, 1, 1));
    EXPECT_THAT(ellipse->getVertices(), testing::ElementsAre(engine::Point(0, 0)));
}

// A name from the other table is no error: each parser falls back to its own default, and so does
// a transform name in the wrong case.
TEST(ShapesTest, EachNameParserKnowsOnlyItsOwnNames) {
    EXPECT_EQ(stringToAnchor("R_C"), ImageAnchor::CenterRight);
    EXPECT_EQ(stringToAnchor("CENTER"), ImageAnchor::TopLeft);
    EXPECT_EQ(stringToUiAnchor("BOTTOM_HCENTER"), ImageAnchor::BottomCenter);
    EXPECT_EQ(stringToUiAnchor("L_T"), ImageAnchor::Center);
    EXPECT_EQ(stringToTrans("MR_180"), 6);
    EXPECT_EQ(stringToTrans("r_90"), 0);
}

// A filled rectangle uses the colour's alpha alone, 0.8 x 255 = 0xCC. Ovals and lines multiply it
// by the renderer's, 0.8 x 0.5 = 0.4 or 0x66. An image ignores the drawing colour and takes just
// the renderer's 0.5, so its white quarter reads 0x80.
TEST_F(Graphics2DTest, AlphaReachesImagesAndPolygonsButNotFilledRectangles) {
    const auto texture = load(quarters(20, 20));
    paint([&](Graphics2D& g) {
        g.setColor(1, 0, 0, 0.8f);
        // The return value is the alpha from before the call.
        EXPECT_EQ(g.mulAlpha(0.5f), 1);
        g.fillRect(0, 0, 20, 20);
        g.fillOval(20, 0, 20, 20);
        g.drawImage(texture.get(), 40, 0);
        g.drawLine(0, 30.5f, 20, 30.5f);
    });
    EXPECT_THAT(at(10, 10), IsColor(0xCC0000));
    EXPECT_THAT(at(30, 10), IsColor(0x660000));
    EXPECT_THAT(at(10, 30), IsColor(0x660000));
    EXPECT_EQ(at(21, 1), kBlack);
    EXPECT_THAT(at(55, 15), IsColor(0x808080));
}

TEST_F(Graphics2DTest, OutlinesArePrimitiveLinesAndOnlyARectangleIsClosed) {
    paint([](Graphics2D& g) {
        g.setColor(COLOR_GREEN);
        g.drawLine(0, 20, 40, 20);
        g.drawRect(50, 10, 20, 20);
        const engine::Point corner[] = {{100, 10}, {140, 10}, {100, 50}};
        g.drawPolygon(corner);
        // Its last point, at 348.75 degrees, is not joined to its first, at 0.
        g.drawOval(300, 100, 200, 200);
    });
    EXPECT_EQ(at(20, 20), kGreen);
    EXPECT_EQ(at(50, 20), kGreen);
    EXPECT_EQ(at(70, 20), kGreen);
    EXPECT_EQ(at(60, 20), kBlack);
    EXPECT_EQ(at(120, 10), kGreen);
    EXPECT_EQ(at(100, 40), kBlack);
    // The oval is centred at (400, 200) with radius 100. Its first stroke passes (499, 210), while
    // (499, 190) lies on the stretch left open.
    EXPECT_EQ(at(499, 210), kGreen);
    EXPECT_EQ(at(499, 190), kBlack);
}

TEST_F(Graphics2DTest, ImagesTakeTheRenderColourAndEverythingTheTransformStack) {
    engine::Image white;
    white.initWithSize(10, 10);
    white.setPixels(0xFFFFFFFF, 0, 0, 10, 10);
    const auto texture = load(white);
    paint([&](Graphics2D& g) {
        g.setColor(0, 0, 1, 0.5f);
        // Its alpha becomes the renderer's, but the colour of lines stays as it was, at half alpha.
        g.setRenderColor4F(1, 1, 0, 0.5f);
        EXPECT_EQ(g.getAlpha(), 0.5f);
        g.drawImage(texture.get(), 0, 0);
        g.drawImageScale(texture.get(), 40, 0, 2, 0.5f);
        g.fillOval(20, 0, 10, 10);
        g.setColor(COLOR_WHITE);
        g.pushTransform();
        g.translate(300, 100);
        g.rotate(90);
        g.scale(2, 1);
        g.fillRect(0, 0, 10, 5);
        g.popTransform();
        g.fillRect(0, 100, 5, 5);
    });
    EXPECT_THAT(at(5, 5), IsColor(0x808000));
    // The oval keeps the earlier blue at its own 0.5, which is 0x80; multiplied by the new render
    // alpha as well it would be 0x40.
    EXPECT_THAT(at(25, 5), IsColor(0x000080));
    EXPECT_THAT(at(58, 3), IsColor(0x808000));
    EXPECT_EQ(at(45, 6), kBlack);
    // Scaled to 20 x 5, then turned a quarter: from (295, 100) to (300, 120).
    EXPECT_EQ(at(297, 118), kWhite);
    EXPECT_EQ(at(301, 110), kBlack);
    EXPECT_EQ(at(297, 121), kBlack);
    EXPECT_EQ(at(2, 102), kWhite);
}

// Pops with nothing pushed must be harmless, and a change of blend may touch only the draws after
// it. Over blue, additive half red gives 0x8000FF; a destination factor of zero drops the blue and
// leaves 0x008000; after the pops, half red mixes with blue to 0x800080.
TEST_F(Graphics2DTest, BlendsAndColoursApplyInOrderAndAreRestored) {
    paint([](Graphics2D& g) {
        g.popBlend();
        g.popColor();
        g.setColor(COLOR_BLUE);
        g.fillRect(0, 0, 30, 10);
        g.setColor(1, 0, 0, 0.5f);
        g.pushBlend();
        g.pushColor();
        g.setBlend(BLEND_ADDITIVE);
        g.fillRect(0, 0, 10, 10);
        g.setBlend({GL_SRC_ALPHA, GL_ZERO});
        g.setColor(0, 1, 0, 0.5f);
        g.fillRect(10, 0, 10, 10);
        g.popColor();
        g.popBlend();
        g.fillRect(20, 0, 10, 10);
        // Popped, the colour is the lines' colour again.
        g.drawLine(30, 5.5f, 40, 5.5f);
    });
    EXPECT_THAT(at(5, 5), IsColor(0x8000FF));
    EXPECT_THAT(at(15, 5), IsColor(0x008000));
    EXPECT_THAT(at(25, 5), IsColor(0x800080));
    EXPECT_THAT(at(35, 5), IsColor(0x800000));
}

// The blend is shared state that a new renderer picks up, but the drawing colour is not: red set
// on `g` leaves the line of `fresh` white.
TEST_F(Graphics2DTest, ARendererStartsFromTheBlendInForceAndWithWhiteLines) {
    paint([](Graphics2D& g) {
        g.setBlend(BLEND_ADDITIVE);
        g.setColor(COLOR_RED);
        Graphics2D fresh;
        EXPECT_EQ(fresh.getBlend(), BLEND_ADDITIVE);
        fresh.drawLine(0, 10.5f, 20, 10.5f);
        fresh.setBlend(BLEND_ALPHA);
    });
    EXPECT_EQ(at(10, 10), kWhite);
}

// Each switch has to take effect between the two draws. Were the first rectangle drawn only after
// the scissor went off, (30, 30) would be white.
TEST_F(Graphics2DTest, TheRendererSwitchesClipping) {
    paint([](Graphics2D& g) {
        engine::gl::setScissor({0, 0, 20, 20});
        Graphics2D::cglEnable(GL_SCISSOR_TEST);
        g.fillRect(0, 0, 40, 40);
        Graphics2D::cglDisable(GL_SCISSOR_TEST);
        g.fillRect(100, 0, 40, 40);
    });
    EXPECT_EQ(at(10, 10), kWhite);
    EXPECT_EQ(at(30, 30), kBlack);
    EXPECT_EQ(at(130, 30), kWhite);
}

// With the flag set, copies of the region are laid side by side and the last is cut: pixel (24,
// 14) is position (4, 4) of a copy, in its red quarter. The H and V forms repeat along one axis
// and stretch along the other. A region of width 0 draws nothing.
TEST_F(Graphics2DTest, RepeatedRegionsAreCutAndOthersStretched) {
    const auto texture = load(quarters(10, 10));
    paint([&](Graphics2D& g) {
        g.beginImage(texture.get());
        g.drawRegionLoop(0, 0, 10, 10, 0, 0, 25, 15, true);
        g.drawRegionLoop(0, 0, 10, 10, 100, 0, 40, 20, false);
        g.drawRegionLoopH(0, 0, 10, 10, 200, 0, 25, 40, true);
        g.drawRegionLoopV(0, 0, 10, 10, 300, 0, 40, 25, true);
        g.drawRegionLoop(0, 0, 0, 10, 400, 0, 25, 15, true);
    });
    EXPECT_THAT(quartersAt(10, 0, 10, 10), AreQuarters());
    EXPECT_EQ(at(24, 14), kRed);
    EXPECT_EQ(at(25, 14), kBlack);
    EXPECT_THAT(quartersAt(100, 0, 40, 20), AreQuarters());
    EXPECT_THAT(quartersAt(210, 0, 10, 40), AreQuarters());
    EXPECT_EQ(at(224, 39), kBlue);
    EXPECT_THAT(quartersAt(300, 10, 40, 10), AreQuarters());
    EXPECT_EQ(at(339, 24), kGreen);
    EXPECT_EQ(at(400, 0), kBlack);
}

// The 12 x 12 region at (24, 14) surrounds the picture's middle, (30, 20), so it holds all four
// colours. In the 40 x 30 box it lands at x = 100 + (40 - 12) / 2 = 114 and y = 30 - 12 = 18.
TEST_F(Graphics2DTest, RegionsAreAnchoredAndClippedToEllipses) {
    const auto texture = load(quarters(60, 40));
    paint([&](Graphics2D& g) {
        g.drawImageRegionShape(texture.get(), EllipseTriangleFan(3, 0, 0, 60, 40));
        g.drawRegionAnchor(texture.get(), 24, 14, 12, 12, 100, 0, 40, 30, ImageAnchor::BottomCenter);
    });
    EXPECT_THAT(quartersAt(10, 5, 40, 30), AreQuarters());
    EXPECT_EQ(at(2, 2), kBlack);
    EXPECT_THAT(quartersAt(114, 18, 12, 12), AreQuarters());
    EXPECT_EQ(at(113, 18), kBlack);
}

TEST_F(Graphics2DTest, ShapeNodesFillTheirOutline) {
    auto* ellipse = show(engine::create<ShapeNode>());
    ellipse->initWithEllipse(COLOR_GREEN, 80, 40);
    ellipse->setPosition(100, 100);
    runFrame();
    EXPECT_EQ(at(65, 100), kGreen);
    EXPECT_EQ(at(65, 115), kBlack);

    auto* rectangle = show(engine::create<ShapeNode>());
    rectangle->initWithRectangle(COLOR_GREEN, 30, 20);
    rectangle->setPosition(200, 100);
    runFrame();
    EXPECT_EQ(at(201, 101), kGreen);
    EXPECT_EQ(at(228, 118), kGreen);
    EXPECT_EQ(at(231, 101), kBlack);
}

// The 100 x 60 image sits in a 128 x 64 texture, which is drawn whole so that the padding is
// checked too.
TEST_F(Graphics2DTest, AnImageOfATransparentColourIsClearThroughout) {
    const auto clear = IImage::createWithSize(100, 60, {1, 1, 1, 0});
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->getWidth(), 100);
    EXPECT_EQ(clear->getTexture2D()->getPow2W(), 128U);
    paint([&](Graphics2D& g) {
        g.setColor(COLOR_BLUE);
        g.fillRect(0, 0, 128, 64);
        // Under this blend a texel of colour but no alpha would brighten what lies below.
        g.setBlend(BLEND_PREMULTIPLIED);
        g.drawImageRegionSize(clear->getTexture2D(), 0, 0, 128, 64, 0, 0, 128, 64);
    });
    EXPECT_EQ(at(50, 30), kBlue);
    EXPECT_EQ(at(120, 62), kBlue);
}

TEST_F(Graphics2DTest, ImagesComeBackAfterALostContext) {
    const auto solid = IImage::createWithSize(100, 60, COLOR_BLUE);
    const auto text = IImage::createWithText("HH", "", 40, true, 16, COLOR_RED);
    ASSERT_TRUE(solid && text);
    EXPECT_EQ(solid->getHeight(), 60);
    EXPECT_EQ(solid->getMemSize(), 128U * 64 * 4);
    paint([&](Graphics2D& g) { g.drawImage(solid->getTexture2D(), 0, 0); });
    const engine::Image withoutText = screenshot();
    paint([&](Graphics2D& g) {
        g.drawImage(solid->getTexture2D(), 0, 0);
        g.drawImage(text->getTexture2D(), 200, 0);
    });
    const engine::Image before = screenshot();
    // Without this, the comparison after the loss would also pass if the text had never been
    // drawn.
    EXPECT_NE(before, withoutText);
    EXPECT_EQ(at(99, 59), kBlue);

    loseContext();
    EXPECT_EQ(screenshot(), before);
    EXPECT_EQ(IImage::createFromFile("res://missing.png"), nullptr);

    // A wrapped texture stays with its owner.
    EXPECT_EQ(IImage::wrap(nullptr), nullptr);
    IImage::wrap(solid->getTexture2D()).reset();
    EXPECT_EQ(solid->getWidth(), 100);
    paint([&](Graphics2D& g) { g.drawImage(solid->getTexture2D(), 0, 0); });
    EXPECT_EQ(at(99, 59), kBlue);
}

} // namespace
} // namespace qv
