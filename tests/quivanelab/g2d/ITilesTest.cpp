/*
 * Exercises the three forms of tile set, which draw from one shared picture, from a grid of blocks
 * or from one picture per tile. A test fills in tile rectangles and textures by hand, calls
 * `initGLBuffer` to build the quads, and then draws tiles by index inside a painter. `renderBegin`
 * comes before the draws of a group, whose tiles share a texture. The later tests follow the GL
 * buffer through cleaning, loading threads, unloading and a lost context.
 */
#include "quivanelab/g2d/ITiles.h"

#include "engine/gl/QuadBatch.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "tests/quivanelab/g2d/CanvasTest.h"

#include <GLES2/gl2.h>

#include <set>
#include <thread>

namespace qv {
namespace {

using testing::Each;
using ITilesTest = test::CanvasTest;

// Makes a form usable without any loading: it reports itself loaded from the start, so that
// drawing goes ahead with whatever the test has put in.
template <typename Form> struct Filled : Form {
    explicit Filled(int count) : Form("set", count) {}
    bool isLoaded() const override { return true; }
};

// The using-declarations make the setters callable from the tests, here and in the two structs
// that follow.
struct Group : Filled<TilesGroup> {
    using Filled::Filled;
    using TilesGroup::setTexture;
};

struct Split : Filled<TilesSplitGroup> {
    using Filled::Filled;
    using TilesSplitGroup::setBlock;
    using TilesSplitGroup::setBlocks;
};

struct Clips : Filled<TilesClips> {
    using Filled::Filled;
    using TilesClips::setTileTexture;
};

// The tile surrounds the middle of the 100 x 60 picture, (50, 30), so its quarters show all four
// colours. Odd codes turn it a quarter and swap its cell to 16 x 32; code n + 4 is code n with its
// two columns exchanged. Plain, stretched and matrix drawing must agree. The stretched size is
// given before the turn, so 64 x 32 covers 32 x 64 for odd codes.
TEST_F(ITilesTest, TheEightTransformsTurnATileInsideItsCell) {
    const struct {
        int width, height;
        std::array<uint32_t, 4> colours;
    } expected[] = {
        {32, 16, {kRed, kGreen, kBlue, kWhite}}, {16, 32, {kBlue, kRed, kWhite, kGreen}},
        {32, 16, {kWhite, kBlue, kGreen, kRed}}, {16, 32, {kGreen, kWhite, kRed, kBlue}},
        {32, 16, {kGreen, kRed, kWhite, kBlue}}, {16, 32, {kRed, kBlue, kGreen, kWhite}},
        {32, 16, {kBlue, kWhite, kRed, kGreen}}, {16, 32, {kWhite, kGreen, kBlue, kRed}},
    };
    Group tiles(1);
    tiles.setTile(0, 34, 22, 32, 16);
    tiles.setTexture(load(quarters(100, 60)));
    tiles.initGLBuffer();
    paint([&](Graphics2D& g) {
        ASSERT_TRUE(tiles.renderBegin(g));
        for (int code = 0; code < 8; ++code) {
            tiles.render(g, 0, float(code * 50), 50, code);
            tiles.render(g, 0, float(code * 80), 100, 64, 32, code);
            g.pushTransform();
            g.translate(float(code * 50), 200);
            qvTransform(g, 32, 16, code);
            g.drawImageRegion(34, 22, 32, 16, 0, 0);
            g.popTransform();
        }
    });
    for (int code = 0; code < 8; ++code) {
        SCOPED_TRACE(code);
        const auto& [width, height, colours] = expected[code];
        EXPECT_EQ(quartersAt(code * 50, 50, width, height), colours);
        EXPECT_EQ(at(code * 50 + width - 1, 50 + height - 1), colours[3]);
        EXPECT_THAT((std::array{at(code * 50 + width, 50), at(code * 50, 50 + height)}), Each(kBlack));
        EXPECT_EQ(quartersAt(code * 80, 100, 2 * width, 2 * height), colours);
        EXPECT_EQ(quartersAt(code * 50, 200, width, height), colours);
    }
}

TEST_F(ITilesTest, AnEmptyTileOfAGroupDrawsNothingStretched) {
    Group tiles(2);
    tiles.setTile(0, 0, 0, 10, 10);
    // A map's cell without a tile: a region of no size at the red corner of the picture.
    tiles.setTile(1, 5, 5, 0, 0);
    tiles.setTexture(load(quarters(60, 60)));
    tiles.initGLBuffer();
    paint([&](Graphics2D& g) {
        ASSERT_TRUE(tiles.renderBegin(g));
        tiles.render(g, 1, 0, 0, 32, 32, kTransNone);
        tiles.render(g, 1, 50, 0, 32, 32, kTransRotate90);
        tiles.render(g, 0, 100, 0, 20, 20, kTransNone);
    });
    EXPECT_THAT(quartersAt(0, 0, 32, 32), Each(kBlack));
    EXPECT_THAT(quartersAt(50, 0, 32, 32), Each(kBlack));
    EXPECT_EQ(at(105, 5), kRed);
}

// Blocks are 64 wide, so tile 0 at x = 86 falls in column 1 at offset 22, around the middle of
// that block's picture. Tile 1 names a block without a picture, tile 2 a column outside the grid,
// tiles 3 and 4 a negative position, and -1 and 5 are no tiles. All are skipped, but only the
// negative positions raise a message box.
TEST_F(ITilesTest, ASplitGroupDrawsFromTheTilesBlockAndSkipsWhatItLacks) {
    Split tiles(5);
    tiles.setBlocks(2, 2, 64);
    tiles.setBlock(1, 0, load(quarters(64, 64)));
    tiles.setTile(0, 64 + 22, 22, 20, 20);
    tiles.setTile(1, 0, 64, 20, 20);
    tiles.setTile(2, 640, 0, 20, 20);
    tiles.setTile(3, -1, 0, 20, 20);
    tiles.setTile(4, 64, -2, 20, 20);
    tiles.initGLBuffer();
    paint([&](Graphics2D& g) {
        tiles.render(g, 0, 0, 0, kTransNone);
        for (const int index : {-1, 1, 2, 3, 4, 5})
            tiles.render(g, index, 50, 0, kTransNone);
    });
    EXPECT_THAT(quartersAt(0, 0, 20, 20), AreQuarters());
    EXPECT_THAT(quartersAt(50, 0, 20, 20), Each(kBlack));
    // The buffer is built from the last tile to the first.
    EXPECT_THAT(host.messageBoxes(), testing::ElementsAre(testing::HasSubstr("index: 4 , clipX: 64.0"),
                                                          testing::HasSubstr("index: 3 , clipX: -1.0")));
}

// The five calls are two rectangles and three tiles. A tile must first push out the batched
// rectangle before it, or the blue would end up over the tile. Building the buffer a second time
// keeps its name.
TEST_F(ITilesTest, EachTileIsAQuadOfTheSetsOneBufferDrawnInItsTurnWithOneCall) {
    Group tiles(3);
    tiles.setTile(0, 0, 0, 10, 10);
    tiles.setTile(1, 30, 0, 10, 10);
    tiles.setTile(2, 30, 30, 10, 10);
    tiles.setTexture(load(quarters(60, 60)));
    EXPECT_EQ(tiles.getGLBuffer(), 0U);
    tiles.initGLBuffer();
    const uint32_t buffer = tiles.getGLBuffer();
    ASSERT_NE(buffer, 0U);
    tiles.initGLBuffer();
    EXPECT_EQ(tiles.getGLBuffer(), buffer);

    paint([&](Graphics2D& g) {
        ASSERT_TRUE(tiles.renderBegin(g));
        // What the batch holds lies under the tile, and what comes after it over it.
        g.setColor(COLOR_BLUE);
        g.fillRect(0, 0, 100, 20);
        tiles.render(g, 2, 0, 0, kTransNone);
        tiles.render(g, 1, 20, 0, kTransNone);
        g.fillRect(25, 0, 10, 20);
        tiles.render(g, 0, 40, 0, kTransRotate90);
    });
    EXPECT_EQ(engine::quadBatch().statistics().drawCalls, 5U);
    EXPECT_THAT((std::array{at(5, 5), at(22, 5), at(28, 5), at(45, 5), at(5, 15)}),
                testing::ElementsAre(kWhite, kGreen, kBlue, kRed, kBlue));
}

// After the cleaning the set has no buffer and draws nothing, until a draw with the switch on
// builds a new one. The switch is static and shared by all sets, so it goes back to false before
// the next round, which asserts as much.
TEST_F(ITilesTest, ACleanedBufferIsBuiltAgainOnlyWhereTheSwitchSaysSo) {
    Group group(1);
    group.setTexture(load(quarters(20, 12)));
    Clips clips(1);
    clips.setTileTexture(0, load(quarters(20, 12)));
    for (ITiles* tiles : std::initializer_list<ITiles*>{&group, &clips}) {
        SCOPED_TRACE(tiles->isGroup());
        tiles->setTile(0, 0, 0, 20, 12);
        tiles->initGLBuffer();
        const uint32_t buffer = tiles->getGLBuffer();
        const auto draw = [&](Graphics2D& g) {
            tiles->renderBegin(g);
            tiles->render(g, 0, 0, 0, kTransNone);
        };

        ITiles::cleanAllGLBuffer();
        EXPECT_EQ(tiles->getGLBuffer(), 0U);
        EXPECT_FALSE(glIsBuffer(buffer));
        paint(draw);
        EXPECT_THAT(quartersAt(0, 0, 20, 12), Each(kBlack));

        ASSERT_FALSE(ITiles::s_useReloadGLBuffer);
        ITiles::s_useReloadGLBuffer = true;
        paint(draw);
        ITiles::s_useReloadGLBuffer = false;
        EXPECT_NE(tiles->getGLBuffer(), 0U);
        EXPECT_THAT(quartersAt(0, 0, 20, 12), AreQuarters());
    }
}

// The loading thread can prepare the quads but has no GL buffer to put them in, so the name stays
// 0 until a draw on the GL thread.
TEST_F(ITilesTest, QuadsBuiltOnALoadingThreadGoToGLWithTheFirstDraw) {
    Group tiles(1);
    tiles.setTile(0, 0, 0, 20, 12);
    tiles.setTexture(load(quarters(20, 12)));
    std::thread([&] { tiles.initGLBuffer(); }).join();
    EXPECT_EQ(tiles.getGLBuffer(), 0U);
    paint([&](Graphics2D& g) {
        tiles.renderBegin(g);
        tiles.render(g, 0, 0, 0, kTransNone);
    });
    EXPECT_NE(tiles.getGLBuffer(), 0U);
    EXPECT_THAT(quartersAt(0, 0, 20, 12), AreQuarters());
}

// Tile 1 has a texture object without a picture and must neither draw nor add memory: the 2048
// bytes are tile 0's 20 x 12 picture in 32 x 16 texels. While the set is unloaded, the blue
// rectangle alone shows. The position (40, 40) does not offset into a clip's own picture, whose
// four quarters all appear after the reload.
TEST_F(ITilesTest, ASetDrawsNothingWhileUnloadedAndReturnsAfterALostContext) {
    Clips tiles(2);
    tiles.setTile(0, 40, 40, 20, 12);
    tiles.setTile(1, 0, 0, 20, 12);
    tiles.setTileTexture(0, load(quarters(20, 12)));
    tiles.setTileTexture(1, std::make_unique<QVTexture2D>());
    tiles.initGLBuffer();
    paint([&](Graphics2D& g) {
        g.setColor(COLOR_BLUE);
        g.fillRect(0, 0, 20, 12);
        tiles.render(g, 0, 0, 0, kTransNone);
        tiles.render(g, 1, 0, 0, kTransNone);
    });
    EXPECT_EQ(tiles.getMemSize(), 32U * 16 * 4);

    tiles.unload();
    loseContext();
    EXPECT_EQ(tiles.getMemSize(), 0U);
    EXPECT_THAT(quartersAt(0, 0, 20, 12), Each(kBlue));

    // The new context knows none of the old buffers; the set builds its own again.
    tiles.reload();
    loseContext();
    EXPECT_THAT(quartersAt(0, 0, 20, 12), AreQuarters());
}

TEST_F(ITilesTest, ANewContextGivesEverySetABufferOfItsOwnAndTheOldNamesTakeNoneOfThem) {
    // The new context hands out the old names again: a set that took one for its old buffer would delete
    // the new buffer of another, or draw from it.
    std::vector<std::unique_ptr<Group>> sets;
    for (int set = 0; set < 4; ++set) {
        sets.push_back(std::make_unique<Group>(1));
        sets.back()->setTile(0, 0, 0, 20, 12);
        sets.back()->setTexture(load(quarters(20, 12), "set" + std::to_string(set) + ".png"));
        sets.back()->initGLBuffer();
    }
    loseContext();
    std::set<uint32_t> buffers;
    for (const auto& tiles : sets) {
        EXPECT_TRUE(glIsBuffer(tiles->getGLBuffer()));
        buffers.insert(tiles->getGLBuffer());
    }
    // The container drops duplicates, so two sets sharing a name would make it smaller than the
    // list.
    EXPECT_EQ(buffers.size(), sets.size());
    paint([&](Graphics2D& g) {
        for (size_t set = 0; set < sets.size(); ++set) {
            sets[set]->renderBegin(g);
            sets[set]->render(g, 0, float(set * 30), 0, kTransNone);
        }
    });
    for (size_t set = 0; set < sets.size(); ++set)
        EXPECT_THAT(quartersAt(int(set) * 30, 0, 20, 12), AreQuarters()) << set;
}

// At its own size the clip shows 16 x 16 of the 32 x 32 picture, just the red quarter. Given a
// target size it shows the whole picture, and a quarter turn makes 32 x 64 cover 64 x 32.
TEST_F(ITilesTest, AClipShowsItsRectangleOfItsPictureButStretchedTheWholePicture) {
    Clips tiles(1);
    tiles.setTile(0, 0, 0, 16, 16);
    tiles.setTileTexture(0, load(quarters(32, 32)));
    tiles.initGLBuffer();
    paint([&](Graphics2D& g) {
        tiles.render(g, 0, 0, 0, kTransNone);
        tiles.render(g, 0, 100, 0, 32, 32, kTransNone);
        tiles.render(g, 0, 200, 0, 32, 64, kTransRotate90);
        // The stretched draw leaves the clip's picture as the renderer's image.
        g.drawImage(300, 0);
    });
    EXPECT_THAT(quartersAt(0, 0, 16, 16), Each(kRed));
    EXPECT_EQ(at(16, 8), kBlack);
    EXPECT_THAT(quartersAt(100, 0, 32, 32), AreQuarters());
    EXPECT_THAT(quartersAt(200, 0, 64, 32), testing::ElementsAre(kBlue, kRed, kWhite, kGreen));
    EXPECT_THAT(quartersAt(300, 0, 32, 32), AreQuarters());
}

} // namespace
} // namespace qv
