#pragma once

// A single tile that the editor placed in a scene.

#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/g2d/Shapes.h"
#include "quivanelab/res/WorldObjects.h"

namespace qv {

class ITiles;

class CCellWorldImage : public QVNode {
public:
    /// `tiles` belongs to the scene's resource, which outlives the node. With null nothing is drawn.
    CCellWorldImage(ITiles* tiles, const WorldObjectImage& record);

    const WorldObjectImage& record() const { return image_; }
    /// What the tile covers, relative to the node's position.
    const Rectangle2D& area() const { return area_; }

    void draw() override;

private:
    WorldObjectImage image_;
    ITiles* tiles_;
    Rectangle2D area_{0, 0, 0, 0};
};

} // namespace qv
