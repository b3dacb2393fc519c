#include "quivanelab/tex/SheetPages.h"

#include "engine/gl/QuadBatch.h"
#include "quivanelab/res/DirTiles.h"
#include "quivanelab/tex/PowerOfTwo.h"
#include "tests/quivanelab/g2d/CanvasTest.h"

namespace qv {
namespace {

using SheetPagesTest = test::CanvasTest;

constexpr uint32_t kKinds[] = {0xFF0000, 0x00FF00, 0x0000FF};
constexpr int kBodySide = 30;
/// Each body covers half of the one before it.
constexpr int kStep = kBodySide / 2;
constexpr int kBodies = 9;

/// One tile on a sheet of a page, as a tile set may draw from one.
class PagedTiles final : public TilesGroup {
public:
    /// The tile at `x`, `y` of the picture; only what reaches one pixel past it is kept.
    PagedTiles(const std::string& path, int x, int y, int width, int height) : TilesGroup(path, 1) {
        setTile(0, x, y, width, height);
        const engine::Size used{float(x + width + 1), float(y + height + 1)};
        if (SheetPages::Sheet sheet = SheetPages::place(path, engine::PixelFormat::RGBA8888, used)) {
            setImageSize(int(qvNextPOT(uint32_t(sheet.size().width))),
                         int(qvNextPOT(uint32_t(sheet.size().height))));
            setSheet(std::move(sheet));
        }
        initGLBuffer();
    }

    bool isLoaded() const override { return true; }
};

/// A set of one tile at the top left of its sheet, in a ring of one pixel: on a page in the folder "shared/",
/// on a texture of its own elsewhere.
std::unique_ptr<TilesGroup> bodySet(const std::string& folder, const std::string& name, int width = kBodySide,
                                    int height = kBodySide) {
    if (folder == "res://shared/")
        return std::make_unique<PagedTiles>(folder + name + ".png", 1, 1, width, height);
    ImagesSet set(0, name);
    set.ext = "png";
    set.count = 1;
    set.imageInfo = "png24";
    set.x = {1};
    set.y = {1};
    set.w = {width};
    set.h = {height};
    auto tiles = std::make_unique<DirTilesGroup>(set, folder, name, false);
    tiles->init();
    return tiles;
}

class Bodies {
public:
    Bodies(test::TestHost& host, const std::string& folder) {
        for (size_t kind = 0; kind < std::size(kKinds); ++kind) {
            engine::Image sheet;
            sheet.initWithSize(64, 64);
            sheet.setPixels(kKinds[kind] << 8 | 0xFF, 0, 0, 64, 64);
            const std::string name = "kind" + std::to_string(kind);
            host.writeAsset(folder + name + ".png", sheet.encodePng());
            kinds.push_back(bodySet("res://" + folder, name));
        }
    }

    /// Bodies of the kinds in turn, from left to right, each over the one before it, drawn through the
    /// renderer's quads, which join where their textures are one.
    void draw(Graphics2D& graphics) const {
        for (int body = 0; body < kBodies; ++body) {
            TilesGroup& kind = *kinds[size_t(body) % kinds.size()];
            kind.renderBegin(graphics);
            kind.render(graphics, 0, float(body * kStep), 20, kBodySide, kBodySide, kTransNone);
        }
    }

    /// The same from the sets' vertex buffers.
    void drawFromBuffers(Graphics2D& graphics) const {
        for (int body = 0; body < kBodies; ++body)
            kinds[size_t(body) % kinds.size()]->render(graphics, 0, float(body * kStep), 20, kTransNone);
    }

    std::vector<std::unique_ptr<TilesGroup>> kinds;
};

TEST_F(SheetPagesTest, OverlappingBodiesOfSeveralKindsDrawInOneCallWhenTheirSheetsShareAPage) {
    const struct {
        const char* folder;
        uint32_t drawCalls;
    } cases[] = {{"shared/", 1}, {"own/", kBodies}};
    for (const auto& [folder, drawCalls] : cases) {
        SCOPED_TRACE(folder);
        const Bodies bodies(host, folder);
        paint([&](Graphics2D& g) { bodies.draw(g); });
        EXPECT_EQ(engine::quadBatch().statistics().drawCalls, drawCalls);
        // Each body shows its own kind where the next one leaves it uncovered, in the order of drawing.
        for (int body = 0; body < kBodies; ++body)
            EXPECT_EQ(at(body * kStep + kStep / 2, 20 + kBodySide / 2), kKinds[body % 3]) << body;
        EXPECT_EQ(at(kBodies * kStep + kStep, 20 + kBodySide / 2), kBlack);
    }
}

TEST_F(SheetPagesTest, APageComesBackAfterALostContextOrAnUnloadAndGoesWithItsLastSheet) {
    {
        const Bodies bodies(host, "shared/");
        const Bodies again(host, "shared/");
        ASSERT_EQ(SheetPages::pageCount(), 1u);
        // One picture is placed once, however many sets show it.
        EXPECT_EQ(bodies.kinds[0]->getTextuer2D(), again.kinds[0]->getTextuer2D());
        // Only what the tiles reach of the sheet is kept.
        EXPECT_EQ(bodies.kinds[0]->getMemSize(), uint64_t{kBodySide + 2} * (kBodySide + 2) * 4);

        loseContext();
        for (const auto& kind : bodies.kinds)
            kind->unload();
        EXPECT_EQ(bodies.kinds[0]->getMemSize(), 0u);
        EXPECT_NE(bodies.kinds[0]->getTextuer2D()->getGLName(), 0u) << "the other sets still hold the page";
        for (const auto& kind : again.kinds)
            kind->unload();
        EXPECT_EQ(bodies.kinds[0]->getTextuer2D()->getGLName(), 0u);
        paint([&](Graphics2D& g) { bodies.draw(g); });
        EXPECT_EQ(at(kStep / 2, 20 + kBodySide / 2), kBlack);

        bodies.kinds[1]->reload();
        paint([&](Graphics2D& g) { bodies.draw(g); });
        for (int body = 0; body < 3; ++body)
            EXPECT_EQ(at(body * kStep + kStep / 2, 20 + kBodySide / 2), kKinds[body]) << body;
    }
    EXPECT_EQ(SheetPages::pageCount(), 0u);
}

TEST_F(SheetPagesTest, APageGrowsForASheetThatItCannotHoldAndWhatItHeldStillShows) {
    const Bodies bodies(host, "shared/");
    paint([&](Graphics2D& g) { bodies.draw(g); });
    const QVTexture2D* page = bodies.kinds[0]->getTextuer2D();
    ASSERT_NE(page, nullptr);
    const float sideBefore = page->getContentSize().width;

    // As wide as a sheet may be: wider than the first page.
    const int width = std::min(2048, engine::gl::maxTextureSize()) / 2;
    ASSERT_GT(float(width), sideBefore);
    engine::Image wide;
    wide.initWithSize(width, kBodySide + 2);
    wide.setPixels(0xFFFFFFFF, 0, 0, width, kBodySide + 2);
    host.writeAsset("shared/wide.png", wide.encodePng());
    const auto tiles = bodySet("res://shared/", "wide", width - 2);
    EXPECT_EQ(SheetPages::pageCount(), 1u);
    EXPECT_EQ(tiles->getTextuer2D(), page);
    EXPECT_GT(page->getContentSize().width, sideBefore);

    constexpr int kWideTop = 60;
    paint([&](Graphics2D& g) {
        bodies.draw(g);
        tiles->renderBegin(g);
        tiles->render(g, 0, 0, kWideTop, float(width - 2), kBodySide, kTransNone);
    });
    EXPECT_EQ(engine::quadBatch().statistics().drawCalls, 1u);
    EXPECT_EQ(at(kStep, kWideTop + kBodySide / 2), 0xFFFFFFu);
    // The sets' buffers were built again for the places on the larger page.
    paint([&](Graphics2D& g) {
        bodies.drawFromBuffers(g);
        tiles->render(g, 0, 0, kWideTop, kTransNone);
    });
    for (int body = 0; body < kBodies; ++body)
        EXPECT_EQ(at(body * kStep + kStep / 2, 20 + kBodySide / 2), kKinds[body % 3]) << body;
    EXPECT_EQ(at(kStep, kWideTop + kBodySide / 2), 0xFFFFFFu);
}

TEST_F(SheetPagesTest, APageIsNoLargerThanItsSheetsNeedAndFillsTheRoomBesideATallSheetBeforeItGrows) {
    struct Placed {
        int width;
        int height;
        uint32_t colour;
        /// The page's size once it is there.
        engine::Size page;
    };
    // Each sheet is the tile in its ring of one pixel.
    const Placed cases[] = {
        {256, 512, kRed, {512, 512}},
        {256, 256, kGreen, {512, 512}},
        {256, 256, kBlue, {512, 512}},
        // The page grows its shorter side first.
        {512, 128, kWhite, {512, 1024}},
    };
    std::vector<std::unique_ptr<TilesGroup>> sets;
    for (const Placed& sheet : cases) {
        SCOPED_TRACE(sets.size());
        engine::Image picture;
        picture.initWithSize(sheet.width, sheet.height);
        picture.setPixels(sheet.colour << 8 | 0xFF, 0, 0, sheet.width, sheet.height);
        const std::string name = "sheet" + std::to_string(sets.size());
        host.writeAsset("shared/" + name + ".png", picture.encodePng());
        sets.push_back(bodySet("res://shared/", name, sheet.width - 2, sheet.height - 2));
        const QVTexture2D* page = sets.back()->getTextuer2D();
        ASSERT_EQ(page, sets.front()->getTextuer2D());
        EXPECT_EQ(page->getContentSize(), sheet.page);
    }
    EXPECT_EQ(SheetPages::pageCount(), 1u);

    // Four tiles side by side, each in its own colour where the next leaves it uncovered, in one draw call:
    // no sheet was painted over another.
    paint([&](Graphics2D& g) {
        for (size_t i = 0; i < sets.size(); ++i) {
            sets[i]->renderBegin(g);
            sets[i]->render(g, 0, float(i * 40), 20, float(cases[i].width - 2), float(cases[i].height - 2),
                            kTransNone);
        }
    });
    EXPECT_EQ(engine::quadBatch().statistics().drawCalls, 1u);
    for (size_t i = 0; i < sets.size(); ++i)
        EXPECT_EQ(at(int(i) * 40 + 10, 30), cases[i].colour) << i;
}

TEST_F(SheetPagesTest, ASheetThatWouldCrowdAPageIsNotPlaced) {
    const int width = std::min(2048, engine::gl::maxTextureSize()) / 2 + 1;
    engine::Image wide;
    wide.initWithSize(width, 8);
    host.writeAsset("shared/wide.png", wide.encodePng());
    EXPECT_FALSE(SheetPages::place("res://shared/wide.png", engine::PixelFormat::RGBA8888));
    EXPECT_EQ(SheetPages::pageCount(), 0u);
}

} // namespace
} // namespace qv
