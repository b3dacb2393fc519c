#pragma once

// The definition of a tile map: layers of cells over one tile set, and a few collision shapes. The nodes
// that show it hold a reference, so it may outlive its resource; it then draws nothing.

#include "engine/base/Object.h"
#include "quivanelab/res/CCD.h"

#include <array>
#include <cstdint>
#include <vector>

namespace qv {

class ITiles;

/// One grid of cells.
class CMapLayer {
public:
    struct Cell {
        int32_t tile = 0;
        int32_t flip = 0; ///< A tile transform code.
        int32_t flag = 0;
    };

    CMapLayer(uint16_t width, uint16_t height) : height_(height), cells_(size_t(width) * height) {}
    virtual ~CMapLayer() = default;
    CMapLayer(CMapLayer&&) = default;
    CMapLayer& operator=(CMapLayer&&) = default;

    Cell& at(int x, int y) { return cells_[indexOf(x, y)]; }
    const Cell& at(int x, int y) const { return cells_[indexOf(x, y)]; }

private:
    /// Column by column, the order in which they are drawn.
    size_t indexOf(int x, int y) const { return size_t(x) * height_ + size_t(y); }

    uint16_t height_;
    std::vector<Cell> cells_;
};

class CMapMeta : public engine::Object {
public:
    static constexpr int kBlockTypeCount = 8;

    /// Added to the drawn width and height of every cell, to hide seams.
    static inline float CellExpandSize = 0;

    /// A range of cells, both ends included. It is empty when a last lies before its first.
    struct Region {
        int firstColumn = 0;
        int firstRow = 0;
        int lastColumn = -1;
        int lastRow = -1;

        bool operator==(const Region&) const = default;
    };

    /// `tiles` is borrowed, and may be null. The cell size is at least 1 by 1.
    CMapMeta(ITiles* tiles, int cellW, int cellH, int layerCount, int widthBlock, int heightBlock);

    // Cells are addressed by column `x` and row `y`, which must lie inside the grid.
    void fillMapCell(int layer, int x, int y, int32_t tile, int32_t flip, int32_t flag);
    int32_t getTile(int layer, int x, int y) const { return layers_[size_t(layer)].at(x, y).tile; }
    int32_t getFlip(int layer, int x, int y) const { return layers_[size_t(layer)].at(x, y).flip; }
    int32_t getFlag(int layer, int x, int y) const { return layers_[size_t(layer)].at(x, y).flag; }

    /// `type` 1 makes a rectangle, any other a line. An index outside the eight is ignored.
    void defineBlockType(int index, int type, int32_t mask, int x1, int y1, int x2, int y2);
    const std::array<CCD, kBlockTypeCount>& blockTypes() const { return blockTypes_; }

    ITiles* getTiles() const { return tiles_; }
    /// For the owner of the tile set, before it deletes it.
    void forgetTiles() { tiles_ = nullptr; }

    // The map's widthPixel and heightPixel, reckoned from the grid rather than kept beside it.
    int getWidthPixel() const { return widthBlock_ * cellW_; }
    int getHeighPixel() const { return heightBlock_ * cellH_; }
    int getWidthBlock() const { return widthBlock_; }
    int getHeighBlock() const { return heightBlock_; }
    int getCellW() const { return cellW_; }
    int getCellH() const { return cellH_; }
    int getLayerCount() const { return int(layers_.size()); }

    /// The cells that a rectangle of pixels covers, with those that its far edges only touch.
    void getCellRegion(float x, float y, float w, float h, int& firstColumn, int& firstRow, int& lastColumn,
                       int& lastRow) const;
    Region cellRegion(float x, float y, float w, float h) const;

    // These two go between the tile set's `renderBegin` and `renderEnd`.
    void renderCell(Graphics2D& g, int layer, int x, int y, float px, float py, float w, float h) const;
    /// Draws the cells of every layer that a rectangle of pixels covers, and returns their number.
    int renderBath(Graphics2D& g, float x, float y, float w, float h) const;

private:
    ITiles* tiles_;
    int cellW_;
    int cellH_;
    int widthBlock_;
    int heightBlock_;
    std::vector<CMapLayer> layers_;
    std::array<CCD, kBlockTypeCount> blockTypes_;
};

} // namespace qv
