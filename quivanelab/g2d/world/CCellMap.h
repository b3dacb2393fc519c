#pragma once

// Nodes that show a tile map through a camera, which is a rectangle in map pixels.

#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/g2d/Shapes.h"
#include "quivanelab/g2d/world/CMapMeta.h"

#include <memory>

namespace qv {

class BufferedGraphis2D;
class IImage;

class CCellMap : public QVNode {
public:
    CMapMeta* getMeta() const { return meta_; }
    const Rectangle2D& getCamera() const { return camera_; }

    /// Each side is cut to the map's.
    void setCameraSize(float width, float height);
    /// Places the camera's top left corner, keeping the camera inside the map.
    virtual void locateCamera(float x, float y);
    virtual void moveCamera(float dx, float dy);

protected:
    /// `meta` is not null.
    CCellMap(CMapMeta* meta, float width, float height);

    /// Draws them with the map pixel `origin` at the renderer's origin, and returns their number.
    int renderCells(Graphics2D& g, engine::Point origin);
    /// The cells under the camera, from its position rounded up to whole pixels.
    int renderCellsRounded(Graphics2D& g);

private:
    engine::Ref<CMapMeta> meta_;
    Rectangle2D camera_;
};

/// Draws the visible cells every frame, on whole pixels.
class CCellMapDirect : public CCellMap {
public:
    CCellMapDirect(CMapMeta* meta, float width, float height) : CCellMap(meta, width, height) {}

    /// Draws the cells under the camera, unblended, from the renderer's origin on.
    virtual void render(Graphics2D& g);
    void draw() override;
};

/// Draws the visible cells through the renderer of a camera-sized picture at every update. The node itself
/// shows only the camera's outline.
class CCellMapBuffer : public CCellMap {
public:
    CCellMapBuffer(CMapMeta* meta, float width, float height);
    ~CCellMapBuffer() override;

    void update(float seconds) override;
    virtual void render(Graphics2D& g);
    void draw() override;

private:
    std::unique_ptr<IImage> image_;
    std::unique_ptr<BufferedGraphis2D> buffer_;
};

} // namespace qv
