#pragma once

// The map node of the game's world. It scrolls by fractions of a pixel, and where each tile has a texture of
// its own it keeps only those around the camera in memory.

#include "quivanelab/g2d/world/CCellMap.h"

#include <vector>

namespace qv {

class QVTexture2D;

class CCellMapDynamic : public CCellMap {
public:
    CCellMapDynamic(CMapMeta* meta, float width, float height);

    /// On at first.
    void setManageTextures(bool manage) { manageTextures_ = manage; }

    /// The texture of a cell; null unless each tile has its own.
    virtual QVTexture2D* getTile(int layer, int x, int y) const;

    /// Readies every ground texture, and loads those of the cells within `margin` cells of the camera.
    virtual void updateInBounds(uint32_t margin);
    /// Releases the ground layer's textures that no cell within `margin` cells of the camera shows.
    virtual void updateOutBounds(uint32_t margin);

    virtual void render(Graphics2D& g);
    void draw() override;
    /// The cells of the last frame that had a tile set to draw from.
    int getAllNodesCount() override { return drawnCells_; }

private:
    /// The tiles that the cells within `margin` cells of the camera show.
    std::vector<int32_t> tilesAround(uint32_t margin) const;

    /// Each once, ascending.
    std::vector<int32_t> groundTiles_;
    // The node's inMargin, outMargin, manageTextures, drawnCells and framesDrawn, with the house's trailing
    // underscore. Between the two margins, in cells, a texture keeps its state, so that walking to and fro
    // loads nothing.
    uint32_t inMargin_ = 1;
    uint32_t outMargin_ = 2;
    bool manageTextures_ = true;
    int drawnCells_ = 0;
    uint32_t framesDrawn_ = 0;
};

} // namespace qv
