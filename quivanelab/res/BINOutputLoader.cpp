#include "quivanelab/res/BINOutputLoader.h"

#include "quivanelab/core/Strings.h"
#include "quivanelab/core/io/IODeserialize.h"

#include <array>

namespace qv {

namespace {

using Read = LittleIODeserialize;

constexpr std::string_view kSignature = "CEFS";

// The first version that has each.
constexpr uint32_t kVersionComplexMode = 0x01000001;
constexpr uint32_t kVersionSplitImages = 0x01000002;
constexpr uint32_t kVersionFloatCoordinates = 0x02000000;

// The fewest bytes that one item of a list takes, in any version.
constexpr int kIndexBytes = 2;
constexpr int kIntBytes = 4;
constexpr int kClipBytes = 1;
constexpr int kPartBytes = 35;
constexpr int kBoxBytes = 12;
constexpr int kAnimationBytes = 6;
constexpr int kAnimationFrameBytes = 16;
constexpr int kCollisionPartBytes = 32;
constexpr int kCellBytes = 12;
constexpr int kRecordBytes = 10;

/// A count of items that the stream can still hold. Any other marks the stream and reads as 0.
size_t readCount(InputStream* in, int itemBytes) {
    const int32_t count = Read::getS32(in);
    return !in->truncated() && in->canHold(count, itemBytes) ? size_t(count) : 0;
}

template <std::same_as<int32_t>... Fields> void readInts(InputStream* in, Fields&... fields) {
    ((fields = Read::getS32(in)), ...);
}

template <std::same_as<std::string>... Fields> void readStrings(InputStream* in, Fields&... fields) {
    ((fields = Read::getString(in)), ...);
}

std::vector<std::string> readAppendText(InputStream* in) {
    return stringSplit(Read::getString(in), "\n");
}

SpriteSet::IndexLists readFrames(InputStream* in) {
    SpriteSet::IndexLists frames(readCount(in, kIntBytes));
    for (auto& frame : frames) {
        frame.resize(readCount(in, kIndexBytes));
        for (int32_t& member : frame)
            member = Read::getS16(in);
    }
    return frames;
}

void readAnimations(InputStream* in, SpriteSet& set) {
    const size_t animations = readCount(in, kAnimationBytes);
    set.resizeAnimations(animations);
    set.animateFrameData.resize(animations);
    for (size_t a = 0; a < animations; ++a) {
        set.animateNames[a] = Read::getString(in);
        const size_t frames = readCount(in, kAnimationFrameBytes);
        set.resizeAnimation(a, frames);
        for (size_t f = 0; f < frames; ++f) {
            set.animateFrames[a][f] = Read::getS16(in);
            set.animateCdMap[a][f] = Read::getS16(in);
            set.animateCdAtk[a][f] = Read::getS16(in);
            set.animateCdDef[a][f] = Read::getS16(in);
            set.animateCdExt[a][f] = Read::getS16(in);
            set.animateAlpha[a][f] = Read::getFloat(in);
            set.animateFrameData[a].push_back(Read::getString(in));
        }
    }
}

void readCells(InputStream* in, MapSet& set) {
    set.resizeMatrices();
    for (size_t layer = 0; layer < set.tileMatrix.size(); ++layer) {
        for (size_t y = 0; y < size_t(set.yCount); ++y) {
            for (size_t x = 0; x < size_t(set.xCount); ++x)
                readInts(in, set.tileMatrix[layer][y][x], set.flipMatrix[layer][y][x],
                         set.flagMatrix[layer][y][x]);
        }
    }
}

void readRecord(InputStream* in, WorldObjectSprite& sprite) {
    readStrings(in, sprite.sprName, sprite.id, sprite.images);
    readInts(in, sprite.animateId, sprite.frameId, sprite.x, sprite.y, sprite.priority);
    readStrings(in, sprite.sprData);
}

void readRecord(InputStream* in, WorldObjectMap& map) {
    readStrings(in, map.mapName, map.id, map.images);
    readInts(in, map.x, map.y, map.priority);
    readStrings(in, map.data);
}

void readRecord(InputStream* in, WorldObjectImage& image) {
    readStrings(in, image.imgName, image.id);
    readInts(in, image.tileId, image.x, image.y, image.priority, image.anchor, image.trans);
    readStrings(in, image.imgData);
}

void readRecord(InputStream* in, WorldObjectWaypoint& waypoint) {
    readInts(in, waypoint.x, waypoint.y);
    readStrings(in, waypoint.pathData);
    const size_t links = readCount(in, kIntBytes);
    in->skip(int(links) * kIntBytes);
}

void readRecord(InputStream* in, WorldObjectRegion& region) {
    readInts(in, region.x, region.y, region.width, region.height);
    readStrings(in, region.regionData);
}

void readRecord(InputStream* in, WorldObjectEvent& event) {
    event.id = int32_t(Read::getS64(in));
    readStrings(in, event.eventName, event.eventFile);
    readInts(in, event.x, event.y);
    readStrings(in, event.eventData);
}

template <typename Record> void readPlacements(InputStream* in, std::map<int32_t, Record>& table) {
    for (size_t left = readCount(in, kRecordBytes); left > 0; --left) {
        Record record;
        readInts(in, record.index);
        readRecord(in, record);
        table[record.index] = record;
    }
}

} // namespace

BINOutputLoader::BINOutputLoader(InputStream* stream, const std::string& path)
    : name_(path), fileDir_(directoryOf(path)) {
    BINOutputLoader::init(stream);
}

void BINOutputLoader::init(InputStream* in) {
    if (!readAll(in))
        reject();
}

uint32_t BINOutputLoader::getVersionValue(std::span<const uint8_t, 4> bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

bool BINOutputLoader::readAll(InputStream* in) {
    if (in->readTag(int(kSignature.size())) != kSignature)
        return false;
    std::array<uint8_t, 4> version{};
    in->read(reinterpret_cast<char*>(version.data()), int(version.size()));
    version_ = getVersionValue(version);
    in->skip(sizeof(int64_t));
    group_ = Read::getBool(in);
    tile_ = Read::getBool(in);
    imageExtension_ = Read::getString(in);

    readSection(in, &BINOutputLoader::readImagesSet);
    readSection(in, &BINOutputLoader::readSpriteSet);
    readSection(in, &BINOutputLoader::readMapSet);
    readSection(in, &BINOutputLoader::readWorldSet);
    return !in->truncated();
}

template <typename Set> void BINOutputLoader::readSection(InputStream* in, ReadSet<Set> readSet) {
    // The sections are told apart by their order, not by their tags.
    in->readTag(int(kSignature.size()));
    for (size_t left = readCount(in, kRecordBytes); left > 0 && !in->truncated(); --left) {
        auto set = std::make_unique<Set>();
        readInts(in, set->index);
        readStrings(in, set->name);
        (this->*readSet)(in, *set);
        add(std::move(set));
    }
}

void BINOutputLoader::readImagesSet(InputStream* in, ImagesSet& set) const {
    set.resizeClips(readCount(in, kClipBytes));
    for (size_t i = 0; i < size_t(set.count); ++i) {
        if (const bool present = Read::getBool(in); !present)
            continue;
        readInts(in, set.x[i], set.y[i], set.w[i], set.h[i]);
        readStrings(in, set.data[i]);
    }
    set.ext = Read::getString(in);
    set.isTile = Read::getBool(in);
    set.isGroup = !set.isTile;
    set.imageInfo = Read::getString(in);
    if (version_ >= kVersionSplitImages)
        readInts(in, set.allWidth, set.allHeight, set.totalSplit);
    set.appendData = readAppendText(in);
}

void BINOutputLoader::readSpriteSet(InputStream* in, SpriteSet& set) const {
    set.imagesName = Read::getString(in);
    if (version_ >= kVersionComplexMode)
        set.complexMode = Read::getBool(in);
    readParts(in, set);
    set.frames = readFrames(in);
    readBoxes(in, set);
    set.cdFrames = readFrames(in);
    readAnimations(in, set);
    set.appendData = readAppendText(in);
}

float BINOutputLoader::readCoordinate(InputStream* in) const {
    return version_ >= kVersionFloatCoordinates ? Read::getFloat(in) : float(Read::getS16(in));
}

void BINOutputLoader::readParts(InputStream* in, SpriteSet& set) const {
    set.resizeParts(readCount(in, kPartBytes));
    for (size_t i = 0; i < set.partTile.size(); ++i) {
        set.partX[i] = readCoordinate(in);
        set.partY[i] = readCoordinate(in);
        set.partZ[i] = readCoordinate(in);
        set.partTile[i] = Read::getS32(in);
        set.partTrans[i] = Read::getS8(in);
        set.partAlpha[i] = Read::getFloat(in);
        set.partRotate[i] = Read::getFloat(in);
        set.partScaleX[i] = Read::getFloat(in);
        set.partScaleY[i] = Read::getFloat(in);
        if (version_ >= kVersionFloatCoordinates) {
            set.partAnchorX[i] = Read::getFloat(in);
            set.partAnchorY[i] = Read::getFloat(in);
        } else {
            in->skip(2 * sizeof(float));
        }
    }
}

void BINOutputLoader::readBoxes(InputStream* in, SpriteSet& set) const {
    set.resizeBoxes(readCount(in, kBoxBytes));
    for (size_t i = 0; i < set.cdMask.size(); ++i) {
        set.cdMask[i] = Read::getS32(in);
        set.cdX[i] = readCoordinate(in);
        set.cdY[i] = readCoordinate(in);
        set.cdW[i] = readCoordinate(in);
        set.cdH[i] = readCoordinate(in);
    }
}

void BINOutputLoader::readMapSet(InputStream* in, MapSet& set) const {
    set.imagesName = Read::getString(in);
    readInts(in, set.xCount, set.yCount, set.cellW, set.cellH, set.layerCount);
    set.resizeCollisionParts(readCount(in, kCollisionPartBytes));
    for (size_t i = 0; i < set.cdType.size(); ++i) {
        readInts(in, set.cdType[i], set.cdMask[i], set.cdX1[i], set.cdY1[i], set.cdX2[i], set.cdY2[i],
                 set.cdWidth[i], set.cdHeight[i]);
    }
    if (!isGridSize(set.xCount, set.yCount, set.layerCount) ||
        !in->canHold(int64_t(set.xCount) * set.yCount * set.layerCount, kCellBytes))
        return in->markTruncated();
    readCells(in, set);
    set.appendData = readAppendText(in);
}

void BINOutputLoader::readWorldSet(InputStream* in, WorldSet& set) const {
    readInts(in, set.gridXCount, set.gridYCount, set.gridW, set.gridH, set.width, set.height);
    if (!isGridSize(set.gridXCount, set.gridYCount, 1) ||
        !in->canHold(int64_t(set.gridXCount) * set.gridYCount, kIntBytes))
        return in->markTruncated();
    set.resizeTerrain();
    for (auto& column : set.terrain) {
        for (int32_t& cell : column)
            cell = Read::getS32(in);
    }
    readPlacements(in, set.sprites);
    readPlacements(in, set.maps);
    readPlacements(in, set.images);
    readPlacements(in, set.waypoints);
    readPlacements(in, set.regions);
    readPlacements(in, set.events);
    set.data = Read::getString(in);
}

} // namespace qv
