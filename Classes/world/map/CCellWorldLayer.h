#pragma once

// All that stands on a map, in seven depth layers, seen through a camera. A node's tag is that of its depth
// layer, and its z order there its y, so that what is lower on the map is drawn in front.

#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/g2d/Shapes.h"

namespace qv {
class CMapMeta;
}

namespace quivane {

class CCellWorld;

class CCellWorldLayer : public qv::QVNode {
public:
    /// The tag of the depth layer of units, and of the editor's objects of priority 0.
    static constexpr int kUnitDepth = 3;

    /// The camera stays within the last map of the world's set that its resource defines, if there is one.
    explicit CCellWorldLayer(CCellWorld* world);

    // The camera is given by its top left corner.
    void setCameraSize(float width, float height);
    void locateCamera(float x, float y);
    void moveCamera(float dx, float dy) { locateCamera(camera_.x + dx, camera_.y + dy); }
    engine::Point getMapCamera() const { return {camera_.x, camera_.y}; }

    /// The depth layer with that tag, or null.
    engine::Node* getChildByProp(int tag) const { return getChildByTag(tag); }

    // These ignore a null node, and a tag that no depth layer has.
    void addWorldChild(engine::Node* node, int tag) { addWorldChild(node, -1, tag); }
    void addWorldChild(engine::Node* node, int z, int tag);
    void removeWorldChild(engine::Node* node);
    void moveWorldChild(engine::Node* node, engine::Point position);

    /// Leaves out the nodes whose bounds lie outside the camera.
    void visit() override;
    /// The layer draws nothing of its own; its depth layers draw in `visit`.
    void draw() override { QVNode::draw(); }

private:
    void drawChild(const engine::Node& depthLayer) const;
    bool isInView(const engine::Node& node) const;

    CCellWorld* world_;
    qv::CMapMeta* mapDefinition_ = nullptr; ///< May be null.
    qv::Rectangle2D camera_;
};

} // namespace quivane
