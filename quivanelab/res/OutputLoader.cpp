/*
 * Keeps the records of one output file by name and builds drawable objects from them. A derived
 * reader supplies the path, stores records through add() and calls reject() to drop them all.
 * Tiles are made first, since sprite and map definitions take them as an argument; world sets are
 * only stored.
 */
#include "quivanelab/res/OutputLoader.h"

#include "engine/base/Log.h"
#include "quivanelab/file/SafePath.h"
#include "quivanelab/g2d/world/CMapMeta.h"
#include "quivanelab/g2d/world/CSpriteMeta.h"
#include "quivanelab/res/DirTiles.h"
#include "quivanelab/res/Lookup.h"

namespace qv {

namespace {

// The slot is found by the set's name before the pointer moves into it. An earlier set of that
// name is freed by the assignment.
template <typename Set> void store(OutputLoader::ByName<Set>& table, std::unique_ptr<Set> set) {
    auto& slot = table[set->name];
    slot = std::move(set);
}

/// The name and the extension become parts of paths, which must stay in the output file's folder.
bool hasSafeFileNames(const ImagesSet& set) {
    return staysInsideRoot("./" + set.name) && staysInsideRoot("./" + set.ext);
}

template <typename Tiles>
std::unique_ptr<ITiles> makeTiles(const ImagesSet& set, const std::string& dir, std::string name,
                                  bool asyncHint, bool defer) {
    auto tiles = std::make_unique<Tiles>(set, dir, std::move(name), asyncHint);
    if (!defer)
        tiles->init();
    return tiles;
}

// The product is taken in 64 bits because it can exceed 32. With 65535 cells, a cell size of 256
// gives 16776960, within the limit of 16777216, while 257 gives 16842495 and is refused.
bool isUsableSide(int32_t cells, int32_t cellSize) {
    return cellSize > 0 && int64_t(cells) * cellSize <= kMaxCoordinate;
}

// Needs the three matrices in the shape that MapSet::resizeMatrices() gives. Layers are counted by
// the matrix, which is empty when any count is 0, so such a map ends the loop at once.
void fillCells(CMapMeta& meta, const MapSet& set) {
    for (size_t layer = 0; layer < set.tileMatrix.size(); ++layer) {
        for (size_t y = 0; y < size_t(set.yCount); ++y) {
            for (size_t x = 0; x < size_t(set.xCount); ++x) {
                meta.fillMapCell(int(layer), int(x), int(y), set.tileMatrix[layer][y][x],
                                 set.flipMatrix[layer][y][x], set.flagMatrix[layer][y][x]);
            }
        }
    }
}

} // namespace

// "a/b/c.xml" gives "a/b". Without a "/", rfind() returns npos and substr() keeps the whole text.
std::string OutputLoader::directoryOf(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

OutputLoader::~OutputLoader() = default;

bool OutputLoader::isGridSize(int32_t columns, int32_t rows, int32_t layers) {
    constexpr int32_t kMaxSide = std::numeric_limits<uint16_t>::max();
    return std::min({columns, rows, layers}) >= 0 && std::max({columns, rows, layers}) <= kMaxSide;
}

void OutputLoader::add(std::unique_ptr<ImagesSet> set) {
    store(imagesSets_, std::move(set));
}

void OutputLoader::add(std::unique_ptr<SpriteSet> set) {
    // The group is fetched in its own statement because imagesName must be read while the pointer
    // still owns the set; within one call, the move could come first.
    auto& group = spriteSets_[set->imagesName];
    store(group, std::move(set));
}

void OutputLoader::add(std::unique_ptr<MapSet> set) {
    auto& group = mapSets_[set->imagesName];
    store(group, std::move(set));
}

void OutputLoader::add(std::unique_ptr<WorldSet> set) {
    store(worldSets_, std::move(set));
}

void OutputLoader::reject() {
    valid_ = false;
    imagesSets_.clear();
    spriteSets_.clear();
    mapSets_.clear();
    worldSets_.clear();
}

std::unique_ptr<ITiles> OutputLoader::createImagesFromSet(const ImagesSet& set, bool asyncHint,
                                                          bool deferImages) {
    if (!hasSafeFileNames(set))
        return nullptr;
    const std::string dir = getFileDir();
    const std::string name = dir + "/" + set.name;
    // isTile wins even if totalSplit is positive. For a set "hero" with the extension "png", the
    // clips get the path dir/hero.png, the two group kinds dir/hero.
    if (set.isTile)
        return makeTiles<DirTilesClips>(set, dir, name + "." + set.ext, asyncHint, deferImages);
    if (set.totalSplit > 0)
        return makeTiles<DirTilesSplitGroup>(set, dir, name, asyncHint, deferImages);
    return makeTiles<DirTilesGroup>(set, dir, name, asyncHint, deferImages);
}

engine::Ref<CSpriteMeta> OutputLoader::createSpriteFromSet(const SpriteSet& set, ITiles* tiles) const {
    CAnimates animates(int(set.partTile.size()), tiles);
    // Parts keep their positions, because set.frames refers to them by index. partTile gives the
    // count, so the other part lists must be as long, as resizeParts() makes them.
    for (size_t i = 0; i < set.partTile.size(); ++i) {
        animates.setPart(int(i), set.partX[i], set.partY[i], set.partTile[i], set.partTrans[i],
                         set.partAlpha[i], set.partRotate[i], set.partScaleX[i], set.partScaleY[i]);
    }
    animates.setComplexMode(set.complexMode);
    animates.setFrames(set.frames);

    CCollides collides(int(set.cdMask.size()));
    for (size_t i = 0; i < set.cdMask.size(); ++i)
        collides.setCDRect(int(i), set.cdMask[i], set.cdX[i], set.cdY[i], set.cdW[i], set.cdH[i]);
    collides.setFrames(set.cdFrames);

    auto meta = engine::makeRef<CSpriteMeta>(std::move(animates), std::move(collides));
    meta->init(set);
    return meta;
}

engine::Ref<CMapMeta> OutputLoader::createMapFromSet(const MapSet& set, ITiles* tiles) const {
    // Tested before the map is built from these counts. A cell size of 0 is refused even for a map
    // without cells.
    if (!isUsableSide(set.xCount, set.cellW) || !isUsableSide(set.yCount, set.cellH)) {
        engine::log("error : can not create map %s from \"%s\"", set.name.c_str(), getName().c_str());
        return nullptr;
    }
    auto meta =
        engine::makeRef<CMapMeta>(tiles, set.cellW, set.cellH, set.layerCount, set.xCount, set.yCount);
    fillCells(*meta, set);
    for (size_t i = 0; i < set.cdType.size(); ++i)
        meta->defineBlockType(int(i), set.cdType[i], set.cdMask[i], set.cdX1[i], set.cdY1[i], set.cdX2[i],
                              set.cdY2[i]);
    return meta;
}

} // namespace qv
