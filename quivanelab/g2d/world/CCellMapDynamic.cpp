#include "quivanelab/g2d/world/CCellMapDynamic.h"

#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/tex/QVTexture2D.h"

namespace qv {

namespace {

/// The camera has found its place after this many frames.
constexpr uint32_t kSettlingFrames = 10;
constexpr int kLoadPriority = 100;

/// Null unless each of the map's tiles has a texture of its own.
const TilesClips* clipsOf(const CMapMeta& meta) {
    return dynamic_cast<const TilesClips*>(meta.getTiles());
}

/// The tiles that the lowest `layers` layers show in a region, each once, ascending.
std::vector<int32_t> tilesIn(const CMapMeta& meta, CMapMeta::Region region, int layers) {
    std::vector<int32_t> tiles;
    for (int layer = 0; layer < std::min(layers, meta.getLayerCount()); ++layer) {
        for (int x = region.firstColumn; x <= region.lastColumn; ++x) {
            for (int y = region.firstRow; y <= region.lastRow; ++y)
                tiles.push_back(meta.getTile(layer, x, y));
        }
    }
    std::ranges::sort(tiles);
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    return tiles;
}

} // namespace

CCellMapDynamic::CCellMapDynamic(CMapMeta* meta, float width, float height) : CCellMap(meta, width, height) {
    const TilesClips* clips = clipsOf(*meta);
    if (!clips)
        return;
    groundTiles_ = tilesIn(*meta, {0, 0, meta->getWidthBlock() - 1, meta->getHeighBlock() - 1}, 1);
    for (const int32_t tile : groundTiles_) {
        if (QVTexture2D* texture = clips->getTile(tile))
            texture->setAnsyncPriority(kLoadPriority);
    }
}

QVTexture2D* CCellMapDynamic::getTile(int layer, int x, int y) const {
    const CMapMeta& meta = *getMeta();
    const TilesClips* clips = clipsOf(meta);
    const bool inside = layer >= 0 && layer < meta.getLayerCount() && x >= 0 && x < meta.getWidthBlock() &&
                        y >= 0 && y < meta.getHeighBlock();
    return clips && inside ? clips->getTile(meta.getTile(layer, x, y)) : nullptr;
}

std::vector<int32_t> CCellMapDynamic::tilesAround(uint32_t margin) const {
    const CMapMeta& meta = *getMeta();
    const Rectangle2D& camera = getCamera();
    const float marginX = float(meta.getCellW()) * float(margin);
    const float marginY = float(meta.getCellH()) * float(margin);
    const auto region = meta.cellRegion(camera.x - marginX, camera.y - marginY, camera.width + 2 * marginX,
                                        camera.height + 2 * marginY);
    return tilesIn(meta, region, meta.getLayerCount());
}

// Residency is decided by tile, not by cell: every cell that shows a tile shares its one texture, so a
// texture that one far cell shows is still kept while any cell near the camera shows it. Going cell by cell,
// the far cell would release the texture that the near ones had just loaded, and they would draw empty in
// every frame. The tiles near the camera are those of every layer, so that a tile that the upper layers share
// with the ground comes back with it. Only the ground layer's textures are released.
void CCellMapDynamic::updateInBounds(uint32_t margin) {
    const TilesClips* clips = clipsOf(*getMeta());
    if (!clips)
        return;
    for (const int32_t tile : groundTiles_) {
        if (QVTexture2D* texture = clips->getTile(tile))
            texture->beginRender();
    }
    for (const int32_t tile : tilesAround(margin)) {
        QVTexture2D* texture = clips->getTile(tile);
        if (texture && !texture->isAsyncLoading() && !texture->beginRender())
            texture->reload();
    }
}

void CCellMapDynamic::updateOutBounds(uint32_t margin) {
    const TilesClips* clips = clipsOf(*getMeta());
    if (!clips)
        return;
    const std::vector<int32_t> nearby = tilesAround(margin);
    for (const int32_t tile : groundTiles_) {
        QVTexture2D* texture = clips->getTile(tile);
        if (texture && !texture->isAsyncLoading() && texture->getGLName() != 0 &&
            !std::ranges::binary_search(nearby, tile))
            texture->unload();
    }
}

void CCellMapDynamic::render(Graphics2D& g) {
    if (!getMeta()->getTiles())
        return;
    drawnCells_ = renderCells(g, {getCamera().x, getCamera().y});
}

void CCellMapDynamic::draw() {
    if (framesDrawn_ > kSettlingFrames && manageTextures_) {
        updateInBounds(inMargin_);
        updateOutBounds(outMargin_);
    }
    Graphics2D g;
    render(g);
    ++framesDrawn_;
}

} // namespace qv
