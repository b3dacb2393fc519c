/*
 * Checks three ways of holding a tile sheet: as one picture, as a grid of pieces and as one
 * picture for each tile. The cases write small pictures to the test host, build a group without
 * loading it, then load it and look at rectangles, sizes, textures and sometimes drawn pixels.
 * Loading takes the rectangles from the image set again, so those changed beforehand are lost,
 * except where a single picture is missing.
 */
#include "quivanelab/res/DirTiles.h"

#include "quivanelab/tex/PowerOfTwo.h"
#include "tests/quivanelab/g2d/CanvasTest.h"

namespace qv {
namespace {

using DirTilesTest = test::CanvasTest;

// Builds a set whose clips are the given x, y, width and height. The info text decides the pixel
// format that the cases below expect.
ImagesSet imagesSet(const std::string& name, const std::string& info,
                    std::initializer_list<std::array<int, 4>> tiles) {
    ImagesSet set(0, name);
    set.ext = "png";
    set.imageInfo = info;
    set.resizeClips(tiles.size());
    size_t index = 0;
    for (const auto& [x, y, w, h] : tiles) {
        set.x[index] = x;
        set.y[index] = y;
        set.w[index] = w;
        set.h[index] = h;
        ++index;
    }
    return set;
}

// Zero stays 0, and a value that is already a power of two stays as it is, up to the highest bit.
TEST(PowerOfTwo, IsTheSmallestOneThatHoldsTheValue) {
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 4}, {1024, 1024}, {1025, 2048}, {1U << 31, 1U << 31}};
    for (const auto& [value, power] : cases)
        EXPECT_EQ(qvNextPOT(value), power) << value;
}

TEST_F(DirTilesTest, ASplitPictureReadsEachPieceByItsColumnAndRow) {
    ImagesSet set = imagesSet("land", "png8", {{0, 0, 32, 32}, {768, 256, 32, 32}});
    // 1,000 by 300 rounds up to 1,024 by 512, which makes four columns and two rows of 256.
    set.allWidth = 1000;
    set.allHeight = 300;
    set.totalSplit = 256;
    // Every piece but the one in the second row of the third column.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 2; ++row) {
            if (column != 2 || row != 1)
                host.writeAsset("g2d/land_" + std::to_string(column) + "_" + std::to_string(row) + ".png",
                                quarters(8, 8).encodePng());
        }
    }
    DirTilesSplitGroup tiles(set, "res://g2d", "res://g2d/land", false);
    // Construction works out the grid but reads no piece.
    EXPECT_EQ(tiles.getBlock(0, 0), nullptr);
    // Reading takes the rectangles from the set again.
    tiles.setTile(1, 5, 5, 5, 5);
    tiles.init();
    // The set's rectangle is back in place of the 5s. It starts at (768, 256), in column 3 and row
    // 1.
    EXPECT_EQ(tiles.getClipRect(1), Rectangle2D(768, 256, 32, 32));
    EXPECT_EQ(std::tuple(tiles.getImageWidth(), tiles.getImageHeight()), std::tuple(1024, 512));
    // A missing piece does not keep the others from their buffer.
    EXPECT_NE(tiles.getGLBuffer(), 0u);
    ASSERT_EQ(std::tuple(tiles.getColumns(), tiles.getRows()), std::tuple(4, 2));
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 2; ++row) {
            SCOPED_TRACE(testing::Message() << column << "_" << row);
            QVTexture2D* block = tiles.getBlock(column, row);
            EXPECT_EQ(block != nullptr, column != 2 || row != 1);
            if (block) {
                EXPECT_EQ(block->getPixelFormat(), engine::PixelFormat::RGBA4444);
            }
        }
    }

    // A picture narrower than one piece still has a column.
    set.allWidth = 100;
    const DirTilesSplitGroup narrow(set, "res://g2d", "res://g2d/land", false);
    EXPECT_EQ(std::tuple(narrow.getColumns(), narrow.getRows()), std::tuple(1, 2));
}

TEST_F(DirTilesTest, ClipsReadAPictureForEachTileWithASizeAndSpanTheirRectangles) {
    const ImagesSet set = imagesSet("icons", "png24", {{0, 0, 40, 30}, {40, 0, 24, 60}, {0, 0, 0, 90}});
    host.writeAsset("g2d/icons/0.png", quarters(40, 30).encodePng());
    host.writeAsset("g2d/icons/2.png", quarters(8, 8).encodePng());
    DirTilesClips tiles(set, "res://g2d", "res://g2d/icons.png", false);
    tiles.setTile(0, 1, 1, 1, 1);
    // Loading puts back the width of 0, so the picture for tile 2 is not read although it exists.
    tiles.setTile(2, 0, 0, 8, 8);
    tiles.init();
    EXPECT_EQ(tiles.getClipRect(0), Rectangle2D(0, 0, 40, 30));
    // Not rounded to powers of two; the tile without a width reaches nothing.
    EXPECT_EQ(std::tuple(tiles.getImageWidth(), tiles.getImageHeight()), std::tuple(64, 60));
    ASSERT_NE(tiles.getTile(0), nullptr);
    EXPECT_NE(tiles.getTile(0)->getGLName(), 0u);
    EXPECT_EQ(tiles.getTile(0)->getPixelFormat(), engine::PixelFormat::RGBA8888);
    // A picture that is not there keeps its slot; a tile without a size reads none.
    ASSERT_NE(tiles.getTile(1), nullptr);
    EXPECT_EQ(tiles.getTile(1)->getGLName(), 0u);
    EXPECT_EQ(tiles.getTile(2), nullptr);
    EXPECT_NE(tiles.getGLBuffer(), 0u);
}

TEST_F(DirTilesTest, ADeferredGroupReadsItsPictureAtItsFirstReload) {
    host.writeAsset("g2d/sheet.png", quarters(40, 20).encodePng());
    DirTilesGroup tiles(imagesSet("sheet", "jpg quality", {{0, 0, 20, 10}}), "res://g2d", "res://g2d/sheet",
                        false);
    tiles.unload();
    EXPECT_EQ(tiles.getTextuer2D(), nullptr);
    // This holds before a texture exists, so it cannot be used to tell whether there is one.
    EXPECT_TRUE(tiles.isLoaded());
    tiles.setTile(0, 5, 5, 5, 5);
    tiles.reload();
    EXPECT_EQ(tiles.getClipRect(0), Rectangle2D(0, 0, 20, 10));
    ASSERT_NE(tiles.getTextuer2D(), nullptr);
    EXPECT_EQ(tiles.getTextuer2D()->getPixelFormat(), engine::defaultAlphaPixelFormat());
    // 40 by 20 rounds up to 64 by 32.
    EXPECT_EQ(std::tuple(tiles.getImageWidth(), tiles.getImageHeight()), std::tuple(64, 32));
    paint([&](Graphics2D& g) {
        if (tiles.renderBegin(g))
            tiles.render(g, 0, 10, 10, kTransNone);
    });
    // Two pixels into the tile drawn at (10, 10). The 20 by 10 clip is exactly the first quarter
    // of the picture.
    EXPECT_EQ(at(12, 12), kRed);
}

TEST_F(DirTilesTest, AGroupWhosePictureIsMissingKeepsItsTextureAndItsRectangles) {
    DirTilesGroup tiles(imagesSet("gone", "png24", {{0, 0, 20, 10}}), "res://g2d", "res://g2d/gone", false);
    tiles.setTile(0, 5, 5, 5, 5);
    tiles.init();
    ASSERT_NE(tiles.getTextuer2D(), nullptr);
    // The texture object exists but has no GL name, so a null check alone does not show that the
    // picture was read.
    EXPECT_EQ(tiles.getTextuer2D()->getGLName(), 0u);
    // Without a picture the set's rectangle is not taken again, and the 5s remain.
    EXPECT_EQ(tiles.getClipRect(0), Rectangle2D(5, 5, 5, 5));
    EXPECT_EQ(std::tuple(tiles.getImageWidth(), tiles.getImageHeight()), std::tuple(1, 1));
    EXPECT_EQ(tiles.getGLBuffer(), 0u);
    paint([&](Graphics2D& g) {
        if (tiles.renderBegin(g))
            tiles.render(g, 0, 10, 10, kTransNone);
    });
    EXPECT_NE(at(12, 12), kRed);
}

} // namespace
} // namespace qv
