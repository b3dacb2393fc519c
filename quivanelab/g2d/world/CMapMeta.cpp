/*
 * Stores a map as layers of equal grids and draws the part of it that a pixel rectangle covers.
 * The rectangle is first turned into a range of columns and rows clamped to the grid, and the
 * drawing loop then relies on that range, since cell access here does no bounds check of its own.
 * Without a tile set the same cells are walked but nothing is drawn.
 */
#include "quivanelab/g2d/world/CMapMeta.h"

#include "quivanelab/g2d/ITiles.h"
#include "quivanelab/res/Lookup.h"

namespace qv {

namespace {

int roundUp(float coordinate) {
    return wholePixels(std::ceil(coordinate));
}

} // namespace

CMapMeta::CMapMeta(ITiles* tiles, int cellW, int cellH, int layerCount, int widthBlock, int heightBlock)
    : tiles_(tiles), cellW_(cellW), cellH_(cellH), widthBlock_(widthBlock), heightBlock_(heightBlock) {
    for (int layer = 0; layer < layerCount; ++layer)
        layers_.emplace_back(uint16_t(widthBlock), uint16_t(heightBlock));
}

void CMapMeta::fillMapCell(int layer, int x, int y, int32_t tile, int32_t flip, int32_t flag) {
    layers_[size_t(layer)].at(x, y) = {tile, flip, flag};
}

void CMapMeta::defineBlockType(int index, int type, int32_t mask, int x1, int y1, int x2, int y2) {
    const auto create = type == int(CCD::Type::Rect) ? CCD::createCDRect_2Point : CCD::createCDLine;
    if (CCD* blockType = elementAt(blockTypes_, index))
        *blockType = create(mask, float(x1), float(y1), float(x2), float(y2));
}

void CMapMeta::getCellRegion(float x, float y, float w, float h, int& firstColumn, int& firstRow,
                             int& lastColumn, int& lastRow) const {
    // Position and size are rounded up separately before they are added. With cells 32 wide, x
    // 10.2 and w 64 give left 11 and right 75, so columns 0 to 2.
    const int left = roundUp(x);
    const int top = roundUp(y);
    firstColumn = std::max(left / cellW_, 0);
    firstRow = std::max(top / cellH_, 0);
    // The end is inclusive: x 0 and w 64 also take in column 2. A rectangle beyond the right edge
    // gets a last column before its first, so loops over it do nothing.
    lastColumn = std::min((left + roundUp(w)) / cellW_, widthBlock_ - 1);
    lastRow = std::min((top + roundUp(h)) / cellH_, heightBlock_ - 1);
}

CMapMeta::Region CMapMeta::cellRegion(float x, float y, float w, float h) const {
    Region region;
    getCellRegion(x, y, w, h, region.firstColumn, region.firstRow, region.lastColumn, region.lastRow);
    return region;
}

void CMapMeta::renderCell(Graphics2D& g, int layer, int x, int y, float px, float py, float w,
                          float h) const {
    const CMapLayer::Cell& cell = layers_[size_t(layer)].at(x, y);
    if (tiles_)
        tiles_->render(g, cell.tile, px, py, w, h, cell.flip);
}

int CMapMeta::renderBath(Graphics2D& g, float x, float y, float w, float h) const {
    const Region region = cellRegion(x, y, w, h);
    // Only the drawn size grows, not the spacing: an expansion of 0.5 makes cells 32 wide overlap
    // their right neighbours by 0.5.
    const float drawnW = float(cellW_) + CellExpandSize;
    const float drawnH = float(cellH_) + CellExpandSize;
    int drawn = 0;
    // Lower layers go first, so that higher ones are painted over them.
    for (int layer = 0; layer < getLayerCount(); ++layer) {
        for (int column = region.firstColumn; column <= region.lastColumn; ++column) {
            for (int row = region.firstRow; row <= region.lastRow; ++row) {
                renderCell(g, layer, column, row, float(column * cellW_), float(row * cellH_), drawnW,
                           drawnH);
                ++drawn;
            }
        }
    }
    return drawn;
}

} // namespace qv
