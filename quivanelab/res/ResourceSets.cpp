/*
 * Sizes the parallel lists of the records and reads them back by checked indices. The resize
 * methods grow the lists that share an index together, which the loops over them rely on. A
 * look-up that misses gives a default value, and every set is counted in a global total from
 * construction to destruction.
 */
#include "quivanelab/res/ResourceSets.h"

#include "engine/base/Log.h"
#include "quivanelab/res/Lookup.h"

namespace qv {

std::atomic<int32_t> g_TotalSetObjectCount{0};

namespace {

constexpr int32_t kOutsideTerrain = -1;

template <typename... Lists> void resizeAll(size_t size, Lists&... lists) {
    (lists.resize(size), ...);
}

// Goes through two index lists: if animateFrames[1][0] is 4 and frames[4][2] is 7, then animation
// 1, frame 0, part 2 reads values[7]. Each index is checked, and a miss at any step gives 0.
template <typename Value>
Value partValue(const SpriteSet& set, const std::vector<Value>& values, int animation, int frame, int part) {
    const int32_t* partFrame = cellAt(set.animateFrames, animation, frame);
    const int32_t* index = partFrame ? cellAt(set.frames, *partFrame, part) : nullptr;
    const Value* value = index ? elementAt(values, *index) : nullptr;
    return value ? *value : Value{};
}

} // namespace

SetObject::SetObject(int32_t setIndex, std::string setName) : index(setIndex), name(std::move(setName)) {
    ++g_TotalSetObjectCount;
}

// Delegates so that a copy is counted too. A default copy would add nothing to the total, yet its
// destructor would still subtract.
SetObject::SetObject(const SetObject& other) : SetObject(other.index, other.name) {}

SetObject::~SetObject() {
    // The count goes down inside the log argument, so dropping this line would also break the
    // total.
    engine::log("- delete SetObject : %d", int(--g_TotalSetObjectCount));
}

void ImagesSet::resizeClips(size_t clips) {
    count = int32_t(clips);
    resizeAll(clips, x, y, w, h, data);
}

void SpriteSet::resizeParts(size_t parts) {
    resizeAll(parts, partX, partY, partZ, partTile, partTrans, partAlpha, partRotate, partScaleX, partScaleY,
              partAnchorX, partAnchorY);
}

void SpriteSet::resizeBoxes(size_t boxes) {
    resizeAll(boxes, cdMask, cdX, cdY, cdW, cdH);
}

void SpriteSet::resizeAnimations(size_t animations) {
    animateCount = int32_t(animations);
    resizeAll(animations, animateNames, animateFrames, animateCdMap, animateCdAtk, animateCdDef, animateCdExt,
              animateAlpha);
}

// Call resizeAnimations() first: the outer lists are indexed here without a check.
void SpriteSet::resizeAnimation(size_t animation, size_t frameCount) {
    resizeAll(frameCount, animateFrames[animation], animateCdMap[animation], animateCdAtk[animation],
              animateCdDef[animation], animateCdExt[animation], animateAlpha[animation]);
}

float SpriteSet::getPartX(int animation, int frame, int part) const {
    return partValue(*this, partX, animation, frame, part);
}

float SpriteSet::getPartY(int animation, int frame, int part) const {
    return partValue(*this, partY, animation, frame, part);
}

int32_t SpriteSet::getPartImageIndex(int animation, int frame, int part) const {
    return partValue(*this, partTile, animation, frame, part);
}

int8_t SpriteSet::getPartTrans(int animation, int frame, int part) const {
    return partValue(*this, partTrans, animation, frame, part);
}

void MapSet::resizeCollisionParts(size_t parts) {
    resizeAll(parts, cdType, cdMask, cdX1, cdY1, cdX2, cdY2, cdWidth, cdHeight);
}

void MapSet::resizeMatrices() {
    // A map without cells gets no empty rows either: its other counts are backed by no data.
    const bool hasCells = layerCount > 0 && yCount > 0 && xCount > 0;
    // Cleared first so that a map without cells keeps no old rows. The other two matrices then
    // copy this one, empty or all 0, and so share its shape.
    tileMatrix.clear();
    if (hasCells)
        tileMatrix.assign(size_t(layerCount),
                          std::vector(size_t(yCount), std::vector<int32_t>(size_t(xCount))));
    flipMatrix = tileMatrix;
    flagMatrix = tileMatrix;
}

// The outer list holds columns, unlike the row-first matrices of MapSet: 4 columns and 3 rows give
// 4 lists of 3.
void WorldSet::resizeTerrain() {
    terrain.clear();
    if (gridXCount > 0 && gridYCount > 0)
        terrain.assign(size_t(gridXCount), std::vector<int32_t>(size_t(gridYCount)));
}

bool WorldSet::isInsideGrid(int x, int y) const {
    return x >= 0 && y >= 0 && x < gridXCount && y < gridYCount;
}

int32_t WorldSet::getTerrainCell(int x, int y) const {
    // The counts bound the grid, whatever the shape of the terrain.
    const int32_t* cell = isInsideGrid(x, y) ? cellAt(terrain, x, y) : nullptr;
    // A cell marked by setTerrainCell() holds the same -1, so the result does not tell it from the
    // outside.
    return cell ? *cell : kOutsideTerrain;
}

// Takes no value, as -1 is all it writes. Outside the grid it does nothing.
void WorldSet::setTerrainCell(int x, int y) {
    if (int32_t* cell = isInsideGrid(x, y) ? cellAt(terrain, x, y) : nullptr)
        *cell = kOutsideTerrain;
}

} // namespace qv
