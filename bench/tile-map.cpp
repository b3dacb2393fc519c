// A scrolling view of a two-layer map of 200 x 200 cells, over just its visible tiles drawn by SDL's GLES2
// renderer. Neither blends.

#include "bench/Bench.h"
#include "bench/SdlCanvas.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "hosts/desktop/DesktopHost.h"
#include "quivanelab/g2d/world/CCellMapDynamic.h"
#include "quivanelab/res/DirTiles.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kLayers = 2;
constexpr int kMapSide = 200;
constexpr int kCell = 32;
constexpr int kAtlasSide = 8;
constexpr int kTiles = kAtlasSide * kAtlasSide;
constexpr engine::PixelSize kScreen{800, 480};
constexpr int kFramesPerRound = 20;
constexpr double kLimit = 1.3;

// Tiles are counted row by row: tile 10 is in column 2 of row 1, at (64, 32).
SDL_Rect clipOf(int tile) {
    return {tile % kAtlasSide * kCell, tile / kAtlasSide * kCell, kCell, kCell};
}

// Both renderers take their tiles from here, so they draw the same picture. Layer 1, column 2, row
// 3 gives 14 + 39 + 29 = 82, which wraps to tile 18.
int tileAt(int layer, int column, int row) {
    return (column * 7 + row * 13 + layer * 29) % kTiles;
}

// Frame 19 is at (1133, 1057), so the view reaches at most (1933, 1537), well inside the map's
// 6,400 pixels a side. drawLayer relies on that, as it does not check the map's bounds.
SDL_Point cameraAt(int frame) {
    return {1000 + frame * 7, 1000 + frame * 3};
}

engine::Image atlas() {
    engine::Image image;
    image.initWithSize(kAtlasSide * kCell, kAtlasSide * kCell);
    for (int tile = 0; tile < kTiles; ++tile) {
        const SDL_Rect clip = clipOf(tile);
        // The product's low byte is zero, so the OR just sets the alpha to opaque: tile 1 becomes
        // 0x03070BFF. Up to tile 63 the product fits in 32 bits.
        image.setPixels(uint32_t(tile) * 0x03070B00 | 0xFF, clip.x, clip.y, clip.w, clip.h);
    }
    return image;
}

qv::ImagesSet atlasSet() {
    qv::ImagesSet set(0, "atlas");
    set.ext = "png";
    // Makes room for the clips before the loop writes to them by index.
    set.resizeClips(kTiles);
    for (int tile = 0; tile < kTiles; ++tile) {
        set.x[tile] = clipOf(tile).x;
        set.y[tile] = clipOf(tile).y;
        set.w[tile] = set.h[tile] = kCell;
    }
    return set;
}

engine::Ref<qv::CMapMeta> makeMap(qv::ITiles& tiles) {
    auto map = engine::makeRef<qv::CMapMeta>(&tiles, kCell, kCell, kLayers, kMapSide, kMapSide);
    for (int layer = 0; layer < kLayers; ++layer) {
        for (int column = 0; column < kMapSide; ++column) {
            for (int row = 0; row < kMapSide; ++row)
                map->fillMapCell(layer, column, row, tileAt(layer, column, row), qv::kTransNone, 0);
        }
    }
    return map;
}

class EngineFrames {
public:
    EngineFrames() {
        engine::Director::instance().setGLDefaults();
        // Loads from the folder that main has filled, so the atlas must be saved before this
        // object is made.
        tiles_.init();
        map_ = engine::create<qv::CCellMapDynamic>(makeMap(tiles_), kScreen.width, kScreen.height);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(map_);
        engine::Director::instance().replaceScene(scene);
    }

    ~EngineFrames() {
        SDL_GL_MakeCurrent(window_, context_);
        // Lets go of the scene before the members are destroyed, since the map in it was built on
        // a pointer to tiles_.
        engine::Director::instance().reset();
    }

    // Takes a texture size above zero as the sign that the atlas was loaded.
    bool isReady() const { return tiles_.getMemSize() > 0; }

    void operator()() const {
        SDL_GL_MakeCurrent(window_, context_);
        for (int frame = 0; frame < kFramesPerRound; ++frame) {
            map_->locateCamera(float(cameraAt(frame).x), float(cameraAt(frame).y));
            engine::Director::instance().runFrame(1.0f / 30);
            glFinish();
        }
    }

private:
    SDL_Window* window_ = SDL_GL_GetCurrentWindow();
    SDL_GLContext context_ = SDL_GL_GetCurrentContext();
    qv::DirTilesGroup tiles_{atlasSet(), "res://map", "atlas", false};
    qv::CCellMapDynamic* map_;
};

void drawLayer(const bench::SdlCanvas& canvas, int layer, SDL_Point camera) {
    // Division rounds down, so a column that is partly off the left edge is drawn too. At frame 0
    // columns 31 to 56 and rows 31 to 46 are visible, the first at x = 992 - 1000 = -8: 26 * 16 =
    // 416 tiles a layer.
    for (int column = camera.x / kCell; column * kCell < camera.x + kScreen.width; ++column) {
        for (int row = camera.y / kCell; row * kCell < camera.y + kScreen.height; ++row) {
            const SDL_Rect clip = clipOf(tileAt(layer, column, row));
            canvas.copy(&clip, {column * kCell - camera.x, row * kCell - camera.y, kCell, kCell});
        }
    }
}

void drawVisibleTiles(const bench::SdlCanvas& canvas) {
    for (int frame = 0; frame < kFramesPerRound; ++frame) {
        canvas.beginFrame();
        // Layer 1 goes last and covers layer 0 fully, yet both are drawn, so that the baseline
        // fills as many pixels as two layers need.
        for (int layer = 0; layer < kLayers; ++layer)
            drawLayer(canvas, layer, cameraAt(frame));
        canvas.endFrame();
    }
}

} // namespace

int main() {
    const test::TempFolder folder;
    desktop::DesktopHost host(
        {.assets = folder.path(), .home = folder.path(), .size = kScreen, .headless = true});
    // The folder has to exist before the atlas can be saved into it.
    std::filesystem::create_directory(folder.path() / "map");
    if (!host.openSurface() || !atlas().saveToPng(folder.path() / "map/atlas.png"))
        return 1;
    const EngineFrames ours;
    const bench::SdlCanvas canvas(kScreen, atlas(), SDL_BLENDMODE_NONE);
    if (!ours.isReady() || !canvas.isReady())
        return 1;
    return bench::report("tile-map", bench::ratio(ours, [&] { drawVisibleTiles(canvas); }), kLimit);
}
