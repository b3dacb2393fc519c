/*
 * Draws sprites, placed images and tile maps built from a small resource and checks their pixels,
 * frames, bounds and texture use. `SetUp` loads the resource and looks up one sprite definition
 * and one tile set; a test wraps these in nodes, shows them and runs frames. Some tests read the
 * state of a map or sprite between frames, because animation and texture release depend on elapsed
 * time or on the number of frames. The global renderer is shared, so tests that change its alpha
 * or blend put the usual value back.
 */
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/g2d/world/CCellMapDynamic.h"
#include "quivanelab/g2d/world/CCellWorldImage.h"
#include "quivanelab/g2d/world/CCellWorldSprite.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/res/DirTiles.h"
#include "quivanelab/res/ResourceSets.h"
#include "tests/quivanelab/res/EditorTest.h"

#include <thread>

namespace qv {
namespace {

using test::IsColor;

class WorldNodes : public test::EditorTest {
protected:
    // A failed assertion here keeps the test body from running, so a test can count on a loaded
    // resource. Both pointers are borrowed from it, not owned.
    void SetUp() override {
        ASSERT_TRUE(CellResource::initCellResourceXML(writeResource(), &resource, false, false));
        blink = resource.getSpriteMeta("blink");
        tiles = resource.getImages("tiles");
    }

    /// A tile set of `count` clips, each a picture of its own; its pictures wait for their upload when read
    /// on a loading thread.
    std::unique_ptr<DirTilesClips> strip(int count, bool onLoadingThread) {
        // The pictures are written before `init` reads them. The thread is joined before
        // returning, so the reading is over even though the upload to GL is still to come.
        ImagesSet set(0, "strip");
        set.ext = "png";
        set.resizeClips(count);
        set.w = set.h = std::vector(size_t(count), 32);
        for (int i = 0; i < count; ++i)
            host.writeAsset("map/strip/" + std::to_string(i) + ".png", quarters(32, 32).encodePng());
        auto clips = std::make_unique<DirTilesClips>(set, "res://map", "strip", false);
        if (onLoadingThread)
            std::thread([&] { clips->init(); }).join();
        else
            clips->init();
        return clips;
    }

    CellResource resource;
    CSpriteMeta* blink = nullptr;
    ITiles* tiles = nullptr;
};

// The first form gives the bounds of a whole animation, the second those of one frame; animation 1
// has three frames, so frame 3 fails. A count of 0 means that the kind is known but has no shapes,
// and -1 that there is no such kind.
TEST_F(WorldNodes, ASpriteKnowsItsBoundsAndShapes) {
    CCD box;
    ASSERT_TRUE(blink->getVisibleBounds(1, box));
    EXPECT_EQ(box, CCD::createCDRect_2Point(0, 0, -20, 24, 16));
    ASSERT_TRUE(blink->getVisibleBounds(1, 1, box));
    EXPECT_EQ(box, CCD::createCDRect_2Point(0, 8, 0, 24, 16));
    EXPECT_FALSE(blink->getVisibleBounds(1, 3, box));

    ASSERT_TRUE(blink->getFrameCD(0, 0, CSpriteMeta::kMap, 0, box));
    EXPECT_EQ(box, CCD::createCDRect_2Point(1, 10, 20, 14, 23));
    EXPECT_EQ(blink->getFrameCDCount(0, 0, CSpriteMeta::kAttack), 0) << "its collision frame does not exist";
    EXPECT_EQ(blink->getFrameCDCount(0, 0, 4), -1);
}

// Each kind points to a collision frame of its own, holding one square with category 1, as a shape
// without categories would not be outlined. The offset of 100.5 puts the lines through pixel
// centres. The squares start at y = 120, so row 125 crosses their sides at x = 100, 120, 140 and
// 160.
TEST_F(WorldNodes, TheDebugViewOutlinesAFramesShapesByKindAndCrossesTheOrigin) {
    // One frame whose map, attack, defence and extra shapes are squares side by side, in that order.
    CCollides shapes(CSpriteMeta::kKindCount);
    SpriteSet set(0, "debug");
    set.resizeAnimations(1);
    set.resizeAnimation(0, 1);
    for (int kind = 0; kind < CSpriteMeta::kKindCount; ++kind)
        shapes.setCDRect(kind, 1, float(kind * 20), 20, 10, 10);
    shapes.setFrames({{0}, {1}, {2}, {3}});
    set.animateCdMap[0][0] = 0;
    set.animateCdAtk[0][0] = 1;
    set.animateCdDef[0][0] = 2;
    set.animateCdExt[0][0] = 3;
    const auto meta = engine::makeRef<CSpriteMeta>(CAnimates(0, tiles), std::move(shapes));
    meta->init(set);

    paint([&](Graphics2D& g) {
        g.translate(100.5f, 100.5f);
        meta->renderDebug(g, 0, 0);
        // A frame that does not exist draws nothing.
        g.translate(100, 0);
        meta->renderDebug(g, 0, 1);
    });
    EXPECT_THAT(at(106, 100), IsColor(kWhite));
    EXPECT_THAT(at(100, 94), IsColor(kWhite));
    const uint32_t colours[] = {kGreen, kRed, kBlue, kWhite};
    for (int kind = 0; kind < CSpriteMeta::kKindCount; ++kind)
        EXPECT_THAT(at(100 + kind * 20, 125), IsColor(colours[kind])) << "kind " << kind;
    EXPECT_THAT(at(206, 100), IsColor(kBlack));
    EXPECT_THAT(at(200, 125), IsColor(kBlack));
}

// The animation has three frames, so frame -1 means the last, 2. The plain steps stop at either
// end and return true there. The cyclic ones jump instead, and their argument is the frame to jump
// to: 7 becomes 7 mod 3 = 1. An unknown animation name changes nothing.
TEST_F(WorldNodes, ASpriteStepsThroughItsFrames) {
    const struct {
        int from;
        std::function<void(CCellSprite&)> step;
        int to;
    } cases[] = {
        {-1, [](auto& s) { EXPECT_TRUE(s.isEndFrame()); }, 2},
        {1, [](auto& s) { EXPECT_FALSE(s.nextFrame()); }, 2},
        {2, [](auto& s) { EXPECT_TRUE(s.nextFrame()); }, 2},
        {2, [](auto& s) { s.nextCycFrame(); }, 0},
        {2, [](auto& s) { s.nextCycFrame(7); }, 1},
        {0, [](auto& s) { EXPECT_TRUE(s.prewFrame()); }, 0},
        {0, [](auto& s) { s.prewCycFrame(); }, 2},
        {0, [](auto& s) { s.prewCycFrame(1); }, 1},
        {2, [](auto& s) { s.setCurrentAnimate("still"); }, 0},
        {2, [](auto& s) { s.setCurrentAnimate("unknown"); }, 2},
    };
    CCellSprite sprite(blink);
    for (const auto& row : cases) {
        sprite.setCurrentFrame(-1, row.from);
        row.step(sprite);
        EXPECT_EQ(sprite.getCurrentFrame(), row.to) << "case " << &row - cases;
    }
}

// Red covers 0 to 16 and green 8 to 24, so at offset 12 they overlap and the first part, red,
// wins.
TEST_F(WorldNodes, ASpriteDrawsItsFirstPartOnTopAndMultipliesTheAlphas) {
    CCellSprite* sprite = show(engine::create<CCellSprite>(blink));
    sprite->setPosition(100, 100);
    runFrame();
    EXPECT_THAT(at(112, 108), IsColor(kRed));
    EXPECT_THAT(at(120, 108), IsColor(kGreen));

    // The node's alpha replaces the renderer's, whatever that was.
    sprite->setCurrentFrame(1, 2);
    sprite->setAlpha(0.5f);
    Graphics2D::getGobal()->setAlpha(0.8f);
    runFrame();
    // The part's own 0.5 times the node's 0.5 is 0.25, or 0x40. With the renderer's 0.8 included
    // it would be 0x33.
    EXPECT_THAT(at(108, 88), IsColor(0x404040));
    EXPECT_EQ(Graphics2D::getGobal()->getAlpha(), 0.8f);
    Graphics2D::getGobal()->setAlpha(1);
}

TEST_F(WorldNodes, ASpriteDrawsWithItsOwnBlendAndGivesTheRendererItsOwnBack) {
    paint([](Graphics2D& g) {
        g.setColor(Color::fromARGB(0xFF808080));
        g.fillRect(0, 0, 200, 200);
    });
    CCellSprite* sprite = show(engine::create<CCellSprite>(blink));
    sprite->setPosition(100, 100);
    // The half transparent white, added to the grey rather than mixed with it.
    sprite->setCurrentFrame(1, 2);
    sprite->setBlend(BLEND_ADDITIVE);
    Graphics2D::getGobal()->setBlend(BLEND_PREMULTIPLIED);
    runFrame();
    // Grey 0x80 plus half of white reaches full brightness; ordinary mixing would give about 0xC0.
    EXPECT_THAT(at(108, 88), IsColor(kWhite, 4));
    EXPECT_EQ(Graphics2D::getGobal()->getBlend(), BLEND_PREMULTIPLIED);
    Graphics2D::getGobal()->setBlend(BLEND_ALPHA);
}

// Unlike a sprite node, the definition multiplies the renderer's alpha in: 0.8 x 0.5 = 0.4, or
// 0x66. Missing animations and frames must neither draw nor disturb that alpha.
TEST_F(WorldNodes, ADefinitionDrawsAFrameAtItsAlphaAndGivesTheRendererItsAlphaBack) {
    float after = 0;
    paint([&](Graphics2D& g) {
        g.translate(100, 100);
        g.setAlpha(0.8f);
        blink->render(g, 1, 2);
        // Neither exists.
        blink->render(g, blink->getAnimateCount(), 0);
        blink->render(g, 1, 3);
        after = g.getAlpha();
        g.setAlpha(1);
    });
    EXPECT_THAT(at(108, 88), IsColor(0x666666));
    EXPECT_THAT(at(108, 108), IsColor(kBlack));
    EXPECT_EQ(after, 0.8f);
}

TEST_F(WorldNodes, ASpritesDrawScaleEnlargesItsFrameAndItsChildren) {
    CCellSprite* sprite = show(engine::create<CCellSprite>(blink));
    sprite->setPosition(100, 100);
    sprite->setDrawScale(2);
    CCellSprite* child = engine::create<CCellSprite>(blink);
    child->setPosition(50, 0);
    sprite->addChild(child);
    runFrame();
    // Red 16 wide at 0 over green at 8, both doubled; the child lies at 2 x 50 and is doubled too.
    EXPECT_THAT(at(128, 124), IsColor(kRed));
    EXPECT_THAT(at(140, 124), IsColor(kGreen));
    EXPECT_THAT(at(228, 124), IsColor(kRed));
    EXPECT_THAT(at(244, 124), IsColor(kGreen));
}

// Tile 4 is 32 x 32, so the part's middle is (116, 116), and doubled it spans 84 to 148. The half
// turn swaps opposite corners, bringing white to (90, 90) and red to (142, 142).
TEST_F(WorldNodes, InComplexModeAPartTurnsAndScalesAboutItsMiddle) {
    CAnimates parts(1, tiles);
    parts.setPart(0, 100, 100, 4, kTransNone, 1, 180, 2, 2);
    parts.setFrames({{0}});
    parts.setComplexMode(true);
    paint([&](Graphics2D& g) { parts.render(g, 0); });
    EXPECT_THAT(at(90, 90), IsColor(kWhite));
    EXPECT_THAT(at(142, 142), IsColor(kRed));
}

// The middle part is opaque and stands between two at 0.5. Should either neighbour's alpha leak
// into it, its green would read 0x66 instead of 0.8 x 255 = 0xCC.
TEST_F(WorldNodes, EachPartShowsTheFramesAlphaTimesOnlyItsOwn) {
    CAnimates parts(3, tiles);
    parts.setPart(0, 100, 100, 0, kTransNone, 0.5f, 0, 1, 1);
    parts.setPart(1, 120, 100, 1, kTransNone, 1, 0, 1, 1);
    parts.setPart(2, 140, 100, 3, kTransNone, 0.5f, 0, 1, 1);
    parts.setFrames({{0, 1, 2}});
    float after = 0;
    paint([&](Graphics2D& g) {
        g.setAlpha(0.8f);
        parts.render(g, 0);
        after = g.getAlpha();
        g.setAlpha(1);
    });
    EXPECT_THAT(at(108, 108), IsColor(0x660000));
    EXPECT_THAT(at(128, 108), IsColor(0x00CC00));
    EXPECT_THAT(at(148, 108), IsColor(0x666666));
    EXPECT_EQ(after, 0.8f);
}

// With no category bits the call returns without even setting the colour, which the check on
// `colourAfterInert` shows.
TEST_F(WorldNodes, AShapeWithoutCategoriesIsNotOutlined) {
    const CCD inert = CCD::createCDLine(0, 0, 0, 40, 0);
    const CCD shown = CCD::createCDLine(1, 0, 0, 40, 0);
    Color colourAfterInert;
    paint([&](Graphics2D& g) {
        g.setColor(Color::fromARGB(0xFF0000FF));
        inert.render(g, 100, 100.5f, Color::fromARGB(0xFFFFFFFF));
        colourAfterInert = g.getColor();
        shown.render(g, 100, 150.5f, Color::fromARGB(0xFFFF0000));
    });
    EXPECT_EQ(colourAfterInert, Color::fromARGB(0xFF0000FF));
    EXPECT_THAT(at(120, 100), IsColor(kBlack));
    EXPECT_THAT(at(120, 150), IsColor(kRed));
}

TEST_F(WorldNodes, APlacedSpritePlaysTenFramesASecondWhileItIsShown) {
    WorldObjectSprite record;
    record.x = 30;
    record.y = 40;
    record.animateId = 3;
    record.frameId = 4;
    const engine::Ref<CCellWorldSprite> sprite = show(engine::create<CCellWorldSprite>(blink, record));
    EXPECT_EQ(sprite->getPosition(), engine::Point(30, 40));
    // Animation 1 of 2, frame 1 of 3.
    EXPECT_EQ(sprite->getCurrentAnimate(), 1);
    EXPECT_EQ(sprite->getCurrentFrame(), 1);
    runFor(0.16);
    EXPECT_EQ(sprite->getCurrentFrame(), 2);
    runFor(0.1);
    EXPECT_EQ(sprite->getCurrentFrame(), 0);
    sprite->removeFromParent();
    runFor(0.3);
    EXPECT_EQ(sprite->getCurrentFrame(), 0);
}

// The area is relative to the position and uses the size after the transform: a quarter turn makes
// 20 x 10 into 10 x 20, so anchor 5 puts it a full width and half a height back. Anchor 9 leaves
// it unshifted.
TEST_F(WorldNodes, APlacedImageHangsByItsAnchor) {
    tiles->setTile(0, 0, 0, 20, 10);
    const std::tuple<int, int, Rectangle2D> cases[] = {{4, kTransNone, {-10, -5, 20, 10}},
                                                       {5, kTransRotate90, {-10, -10, 10, 20}},
                                                       {9, kTransNone, {0, 0, 20, 10}}};
    for (const auto& [anchor, trans, area] : cases) {
        WorldObjectImage record;
        record.anchor = anchor;
        record.trans = trans;
        EXPECT_EQ(CCellWorldImage(tiles, record).area(), area) << anchor;
    }
}

// The global renderer's half alpha must not show, so red and white stay at full strength. Centred
// on (100, 100), the tile ends at 116.
TEST_F(WorldNodes, APlacedImageIsDrawnAboutItsAnchorByARendererOfItsOwn) {
    WorldObjectImage record;
    record.tileId = 4;
    record.anchor = int32_t(ImageAnchor::Center);
    record.x = 100;
    record.y = 100;
    show(engine::create<CCellWorldImage>(tiles, record));
    Graphics2D::getGobal()->setAlpha(0.5f);
    runFrame();
    Graphics2D::getGobal()->setAlpha(1);
    EXPECT_THAT(at(90, 90), IsColor(kRed));
    EXPECT_THAT(at(110, 110), IsColor(kWhite));
    EXPECT_THAT(at(120, 120), IsColor(kBlack));
}

// The sprite stands at the origin, where its red part would cover (4, 4) if it still drew.
TEST_F(WorldNodes, NodesThatOutliveTheirResourceDrawNothing) {
    show(engine::create<CCellSprite>(blink));
    resource.destory();
    runFrame();
    EXPECT_THAT(at(4, 4), IsColor(kBlack));
}

// The map is 4800 x 1200, so y stops at 1200 - 240 = 960, and the move then leads to (48, 24). The
// view of 10 x 10 cells is walked with one extra column and row on both layers, empty cells
// included. Cell (2, 3) begins at (96, 72), which is (48, 48) on the screen, its colours mirrored.
TEST_F(WorldNodes, TheCameraStaysInsideTheMapAndOnlyItsCellsAreDrawn) {
    const auto meta = engine::makeRef<CMapMeta>(tiles, 48, 24, 2, 100, 50);
    meta->fillMapCell(0, 2, 3, 4, kTransMirror, 0);
    meta->fillMapCell(1, 2, 3, -1, 0, 0);
    CCellMapDynamic* map = show(engine::create<CCellMapDynamic>(meta.get(), 480.f, 240.f));
    map->locateCamera(-10, 5000);
    EXPECT_EQ(map->getCamera(), Rectangle2D(0, 960, 480, 240));

    map->moveCamera(48, -936);
    runFrame();
    EXPECT_EQ(map->getAllNodesCount(), 2 * 11 * 11);
    EXPECT_THAT(quartersAt(48, 48, 48, 24),
                testing::ElementsAre(IsColor(kGreen), IsColor(kRed), IsColor(kWhite), IsColor(kBlue)));
    // A map that has lost its tile set draws nothing and keeps the count of the last frame that drew.
    meta->forgetTiles();
    runFrame();
    EXPECT_EQ(map->getAllNodesCount(), 2 * 11 * 11);

    map->setCameraSize(9000, 300);
    EXPECT_EQ(map->getCamera().width, 4800);
}

TEST_F(WorldNodes, ABlockTypeIsARectangleOnlyForTypeOneAndOnlyEightAreKept) {
    CMapMeta meta(tiles, 32, 32, 1, 2, 2);
    const std::tuple<int, int, CCD> cases[] = {{0, 1, CCD::createCDRect_2Point(3, 1, 2, 5, 6)},
                                               {1, 0, CCD::createCDLine(3, 1, 2, 5, 6)},
                                               {7, 2, CCD::createCDLine(3, 1, 2, 5, 6)}};
    for (const auto& [index, type, shape] : cases) {
        meta.defineBlockType(index, type, 3, 1, 2, 5, 6);
        EXPECT_EQ(meta.blockTypes()[size_t(index)], shape) << index;
    }
    // Indices outside 0 to 7 are dropped.
    meta.defineBlockType(8, 1, 3, 1, 2, 5, 6);
    meta.defineBlockType(-1, 1, 3, 1, 2, 5, 6);
    EXPECT_EQ(meta.blockTypes()[2], CCD());
}

// The camera is 64 x 48. Tile 4 is red where a cell begins, so green at (0, 0) and (32, 0) can
// come only from the outline. The map is larger, yet nothing shows beyond the camera at (70, 52).
TEST_F(WorldNodes, TheBufferedMapOutlinesItsCameraInGreen) {
    const auto meta = engine::makeRef<CMapMeta>(tiles, 32, 32, 1, 4, 4);
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y)
            meta->fillMapCell(0, x, y, 4, 0, 0);
    }
    show(engine::create<CCellMapBuffer>(meta.get(), 64.f, 48.f));
    runFrame();
    for (const auto& [x, y] : {std::pair{0, 0}, {32, 0}, {64, 24}, {64, 48}})
        EXPECT_THAT(at(x, y), IsColor(kGreen)) << x << "," << y;
    EXPECT_THAT(at(70, 52), IsColor(kBlack));
}

TEST_F(WorldNodes, AMapWhosePictureIsNotReadyStillCountsTheCellsItWalks) {
    ImagesSet set(0, "ground");
    set.ext = "png";
    set.resizeClips(1);
    set.w = set.h = {32};
    host.writeAsset("map/ground.png", quarters(32, 32).encodePng());
    DirTilesGroup loaded(set, "res://map", "ground", false);
    DirTilesGroup missing(set, "res://nowhere", "ground", false);
    int counts[2] = {};
    for (DirTilesGroup* tiles : {&loaded, &missing}) {
        tiles->init();
        const auto meta = engine::makeRef<CMapMeta>(tiles, 32, 32, 1, 4, 2);
        CCellMapDynamic* map = show(engine::create<CCellMapDynamic>(meta.get(), 64.f, 32.f));
        runFrame();
        counts[tiles == &missing] = map->getAllNodesCount();
        map->removeFromParent();
    }
    // Two counts of zero would be equal as well, so the first must be positive.
    EXPECT_GT(counts[0], 0);
    EXPECT_EQ(counts[1], counts[0]);
}

/// A mark for each ground cell of the single row: '#' while its texture has GL storage.
std::string loadedGround(const CCellMapDynamic& map) {
    std::string cells;
    for (int x = 0; x < map.getMeta()->getWidthBlock(); ++x)
        cells += map.getTile(0, x, 0)->getGLName() ? '#' : '.';
    return cells;
}

// The first eleven frames leave the textures as they are and the twelfth releases the far ones.
// The last column keeps its mark because it shares the first tile. The camera is 31 wide, one less
// than a cell, so that it lies within a single column.
TEST_F(WorldNodes, TheDynamicMapKeepsOnlyTheTexturesAroundTheCamera) {
    constexpr int kColumns = 8;
    // Read on a loading thread, only the cell that is drawn is uploaded before the first walk, which readies
    // every ground texture and then releases the far ones.
    const struct {
        bool onLoadingThread;
        const char* settling;
    } cases[] = {{false, "########"}, {true, "#......#"}};
    for (const auto& [onLoadingThread, settling] : cases) {
        SCOPED_TRACE(onLoadingThread ? "read on a loading thread" : "read on the GL thread");
        const auto clips = strip(kColumns, onLoadingThread);
        // The last cell shares its tile with the first.
        const auto meta = engine::makeRef<CMapMeta>(clips.get(), 32, 32, 1, kColumns, 1);
        for (int x = 0; x < kColumns; ++x)
            meta->fillMapCell(0, x, 0, x % (kColumns - 1), 0, 0);

        CCellMapDynamic* map = show(engine::create<CCellMapDynamic>(meta.get(), 31.f, 32.f));
        for (int frame = 0; frame < 11; ++frame) {
            runFrame();
            ASSERT_EQ(loadedGround(*map), settling);
        }
        runFrame();
        EXPECT_EQ(loadedGround(*map), "###....#");
        EXPECT_THAT(quartersAt(0, 0, 32, 32), AreQuarters());
        map->locateCamera(4 * 32, 0);
        runFrame();
        // Around column 4 the columns 3 to 5 are ready. Column 2, two away, keeps the texture it
        // had; column 6 is equally far but had already lost its own.
        EXPECT_EQ(loadedGround(*map), "..####..");
        // The map must leave the scene before `clips` is destroyed at the end of the round.
        map->removeFromParent();
    }
}

TEST_F(WorldNodes, AGroundTextureThatAnUpperLayerShowsNearTheCameraComesBackAndStays) {
    constexpr int kColumns = 10;
    const auto clips = strip(kColumns, false);
    const auto meta = engine::makeRef<CMapMeta>(clips.get(), 32, 32, 2, kColumns, 1);
    for (int x = 0; x < kColumns; ++x) {
        meta->fillMapCell(0, x, 0, x, 0, 0);
        meta->fillMapCell(1, x, 0, x == kColumns - 1 ? 0 : -1, 0, 0);
    }
    CCellMapDynamic* map = show(engine::create<CCellMapDynamic>(meta.get(), 31.f, 32.f));
    for (int frame = 0; frame < 12; ++frame)
        runFrame();
    map->locateCamera(4 * 32, 0);
    runFrame();
    ASSERT_EQ(loadedGround(*map), "..####....");
    // The last cell's upper layer shows the first ground tile, whose only ground cell is far away.
    map->locateCamera(9 * 32, 0);
    runFrame();
    // The mark at column 0 comes from the shared texture, not from that cell being near.
    EXPECT_EQ(loadedGround(*map), "#.......##");
}

/// A node that paints with a renderer of its own, drawn in the order it was shown.
struct Painted : engine::Node {
    void draw() override {
        // A new renderer starts from the blend in force, so one left changed by the map would show
        // in what this node paints.
        Graphics2D g;
        painter(g);
    }

    std::function<void(Graphics2D&)> painter;
};

// The picture is red at half alpha. Blended over white, it would leave green near 0x7F, so a value
// below 8 means the pixels were replaced. The half black drawn afterwards gives 0x80 only if
// blending is on again; otherwise it would be plain black.
TEST_F(WorldNodes, CellsReplaceThePixelsUnderThemAndLeaveBlendingAsTheyFoundIt) {
    engine::Image glass;
    glass.initWithSize(32, 32);
    glass.setPixels(0xFF000080, 0, 0, 32, 32);
    host.writeAsset("map/glass/0.png", glass.encodePng());
    ImagesSet set(0, "glass");
    set.ext = "png";
    set.resizeClips(1);
    set.w = set.h = {32};
    DirTilesClips clips(set, "res://map", "glass", false);
    clips.init();
    const auto meta = engine::makeRef<CMapMeta>(&clips, 32, 32, 1, 2, 1);
    for (int x = 0; x < 2; ++x)
        meta->fillMapCell(0, x, 0, 0, 0, 0);

    // The maps are made by functions so that each is created in its own round, between the node
    // under it and the one over it.
    const std::function<CCellMap*()> forms[] = {
        [&] { return engine::create<CCellMapDirect>(meta.get(), 64.f, 32.f); },
        [&] { return engine::create<CCellMapDynamic>(meta.get(), 64.f, 32.f); },
    };
    for (const auto& make : forms) {
        auto* under = show(engine::create<Painted>());
        under->painter = [](Graphics2D& g) {
            g.setColor(COLOR_WHITE);
            g.fillRect(0, 0, 64, 32);
        };
        CCellMap* map = show(make());
        // Drawn after the map, half black over white.
        auto* over = show(engine::create<Painted>());
        over->painter = [](Graphics2D& g) {
            g.setColor(COLOR_WHITE);
            g.fillRect(0, 40, 64, 16);
            g.setColor(Color(0, 0, 0, 0.5f));
            g.fillRect(0, 40, 64, 16);
        };
        runFrame();
        // Blended, the half transparent red would let the white show through.
        EXPECT_LT(at(16, 16) >> 8 & 0xFF, 8u);
        EXPECT_THAT(at(16, 48), IsColor(0x808080, 4));
        for (engine::Node* node : {static_cast<engine::Node*>(under), static_cast<engine::Node*>(map),
                                   static_cast<engine::Node*>(over)})
            node->removeFromParent();
    }
}

// The cells are red, green, red and 16 wide. Pixel 15 has its centre at 15.5, which the green cell
// still covers when it ends at 15.8 but not when it ends at 15.
TEST_F(WorldNodes, OnlyTheWorldMapScrollsByFractionsOfAPixel) {
    const auto meta = engine::makeRef<CMapMeta>(tiles, 16, 16, 1, 3, 1);
    for (int x = 0; x < 3; ++x)
        meta->fillMapCell(0, x, 0, x % 2, 0, 0);
    // At 16.2 the green cell ends at 15.8 where it moves by fractions, and at 15 where it is moved to whole
    // pixels, rounded up.
    const std::pair<std::function<CCellMap*()>, int> cases[] = {
        {[&] { return engine::create<CCellMapDynamic>(meta.get(), 16.f, 16.f); }, kGreen},
        {[&] { return engine::create<CCellMapDirect>(meta.get(), 16.f, 16.f); }, kRed},
    };
    for (const auto& [make, colour] : cases) {
        CCellMap* map = show(make());
        map->locateCamera(16.2f, 0);
        runFrame();
        EXPECT_THAT(at(14, 8), IsColor(kGreen));
        EXPECT_THAT(at(15, 8), IsColor(colour));
        map->removeFromParent();
    }
}

} // namespace
} // namespace qv
