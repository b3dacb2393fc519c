#pragma once

// The four kinds of record in an output file of the content editor, as they are read. docs/formats.md
// gives the two forms of that file.

#include "quivanelab/res/WorldObjects.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qv {

/// How many sets exist, for hunting leaks.
extern std::atomic<int32_t> g_TotalSetObjectCount;

struct SetObject {
    int32_t index = 0; ///< The set's number in the editor.
    std::string name;

    explicit SetObject(int32_t setIndex = 0, std::string setName = {});
    SetObject(const SetObject& other);
    SetObject& operator=(const SetObject&) = default;
    virtual ~SetObject();
};

/// How pictures are cut into tiles, and how their files are stored.
struct ImagesSet : SetObject {
    using SetObject::SetObject;

    std::string ext;     ///< Of the picture files, without the dot.
    bool isTile = false; ///< One file for each tile.
    bool isGroup = false;
    int32_t count = 0;
    std::vector<int32_t> x;
    std::vector<int32_t> y;
    std::vector<int32_t> w;
    std::vector<int32_t> h;
    std::vector<std::string> data;
    std::string imageInfo; ///< Its prefix names the pixel format.
    std::vector<std::string> appendData;
    int32_t totalSplit = 0; ///< The side of the square pieces that the picture is stored in; 0 if whole.
    int32_t allWidth = 0;
    int32_t allHeight = 0;

    void resizeClips(size_t clips);
};

/// An animated sprite: parts make frames, boxes make collision frames, and an animation steps through both.
struct SpriteSet : SetObject {
    using SetObject::SetObject;
    using IndexLists = std::vector<std::vector<int32_t>>;

    std::string imagesName;

    std::vector<float> partX;
    std::vector<float> partY;
    std::vector<float> partZ;
    std::vector<int32_t> partTile;
    std::vector<int8_t> partTrans;
    std::vector<float> partAlpha;
    std::vector<float> partRotate;
    std::vector<float> partScaleX;
    std::vector<float> partScaleY;
    std::vector<float> partAnchorX;
    std::vector<float> partAnchorY;
    bool complexMode = false;
    IndexLists frames;

    std::vector<int32_t> cdMask;
    std::vector<float> cdX;
    std::vector<float> cdY;
    std::vector<float> cdW;
    std::vector<float> cdH;
    IndexLists cdFrames;

    // Indexed by animation, then by frame.
    int32_t animateCount = 0;
    std::vector<std::string> animateNames;
    IndexLists animateFrames;
    IndexLists animateCdMap;
    IndexLists animateCdAtk;
    IndexLists animateCdDef;
    IndexLists animateCdExt;
    std::vector<std::vector<float>> animateAlpha;
    std::vector<std::vector<std::string>> animateFrameData;

    std::vector<std::string> appendData;

    void resizeParts(size_t parts);
    void resizeBoxes(size_t boxes);
    /// These two leave `animateFrameData` alone, which only the binary form has.
    void resizeAnimations(size_t animations);
    void resizeAnimation(size_t animation, size_t frameCount);

    /// Values of the part at position `part` of an animation's frame; 0 where there is no such part.
    float getPartX(int animation, int frame, int part) const;
    float getPartY(int animation, int frame, int part) const;
    int32_t getPartImageIndex(int animation, int frame, int part) const;
    int8_t getPartTrans(int animation, int frame, int part) const;
};

/// A tile map.
struct MapSet : SetObject {
    using SetObject::SetObject;
    using Matrix = std::vector<std::vector<std::vector<int32_t>>>; ///< [layer][row][column]

    std::string imagesName;
    int32_t xCount = 0;
    int32_t yCount = 0;
    int32_t cellW = 0;
    int32_t cellH = 0;
    int32_t layerCount = 0;

    std::vector<int32_t> cdType;
    std::vector<int32_t> cdMask;
    std::vector<int32_t> cdX1;
    std::vector<int32_t> cdY1;
    std::vector<int32_t> cdX2;
    std::vector<int32_t> cdY2;
    std::vector<int32_t> cdWidth;
    std::vector<int32_t> cdHeight;

    Matrix tileMatrix;
    Matrix flipMatrix;
    Matrix flagMatrix;
    std::vector<std::string> appendData;

    void resizeCollisionParts(size_t parts);
    /// Gives the matrices the shape that the three counts say, all 0.
    void resizeMatrices();
};

/// A scene: its terrain grid and what is placed in it, each kind by its index.
struct WorldSet : SetObject {
    using SetObject::SetObject;

    int32_t gridXCount = 0;
    int32_t gridYCount = 0;
    int32_t gridW = 0;
    int32_t gridH = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::map<int32_t, WorldObjectSprite> sprites;
    std::map<int32_t, WorldObjectMap> maps;
    std::map<int32_t, WorldObjectImage> images;
    std::map<int32_t, WorldObjectWaypoint> waypoints;
    std::map<int32_t, WorldObjectRegion> regions;
    std::map<int32_t, WorldObjectEvent> events;
    std::string data;
    std::vector<std::vector<int32_t>> terrain; ///< [column][row]

    /// Gives `terrain` the shape that the two counts say, all 0.
    void resizeTerrain();

    /// Whether a cell lies within `gridXCount` columns and `gridYCount` rows.
    bool isInsideGrid(int x, int y) const;
    /// -1 outside the grid.
    int32_t getTerrainCell(int x, int y) const;
    /// Makes a cell read like the outside of the grid.
    void setTerrainCell(int x, int y);
};

} // namespace qv
