/*
 * Holds the world's objects in depth layers found by tag, and draws those that the camera can see.
 * The layer itself is shifted by the negative of the camera's corner, so its objects keep map
 * pixels as positions. Moving and removing find a node's depth layer by the node's tag, so that
 * must not change while it is in the world.
 */
#include "Classes/world/map/CCellWorldLayer.h"

#include "Classes/world/map/CCellWorld.h"
#include "quivanelab/core/Math.h"
#include "quivanelab/g2d/world/CMapMeta.h"
#include "quivanelab/res/CellResource.h"

#include <algorithm>

namespace quivane {

namespace {

constexpr int kDepthLayers = 7;
/// The topmost layer holds what the editor puts there, but is never shown.
constexpr int kDrawnDepthLayers = 6;
constexpr float kFirstCameraSize = 400;

} // namespace

CCellWorldLayer::CCellWorldLayer(CCellWorld* world) : world_(world) {
    if (const qv::CellResource* resource = world->getCellResource()) {
        for (const auto& [index, map] : world->getWorldSet().maps) {
            if (qv::CMapMeta* definition = resource->getMapMeta(map.images, map.id))
                mapDefinition_ = definition;
        }
    }
    // This follows the search for the map, whose size caps the camera's.
    setCameraSize(kFirstCameraSize, kFirstCameraSize);
    for (int tag = 0; tag < kDepthLayers; ++tag)
        addChild(Node::create(), tag - kUnitDepth, tag);
}

void CCellWorldLayer::setCameraSize(float width, float height) {
    // A map 300 wide cuts a request for 400 to 300, which leaves locateCamera only x = 0. The
    // corner is not clamped anew here; the next locateCamera does that.
    camera_.width = mapDefinition_ ? std::min(width, float(mapDefinition_->getWidthPixel())) : width;
    camera_.height = mapDefinition_ ? std::min(height, float(mapDefinition_->getHeighPixel())) : height;
}

void CCellWorldLayer::locateCamera(float x, float y) {
    if (mapDefinition_) {
        // On a map 2000 wide with a camera of 800, x stays within 0 to 1200. The inner max keeps
        // the upper bound from falling below the lower, which std::clamp does not allow.
        x = std::clamp(x, 0.0f, std::max(0.0f, float(mapDefinition_->getWidthPixel()) - camera_.width));
        y = std::clamp(y, 0.0f, std::max(0.0f, float(mapDefinition_->getHeighPixel()) - camera_.height));
    }
    camera_.x = x;
    camera_.y = y;
    setPosition(-camera_.x, -camera_.y);
}

void CCellWorldLayer::addWorldChild(Node* node, int z, int tag) {
    if (Node* depthLayer = getChildByProp(tag))
        depthLayer->addChild(node, z, tag);
}

void CCellWorldLayer::removeWorldChild(Node* node) {
    if (Node* depthLayer = node ? getChildByProp(node->getTag()) : nullptr)
        depthLayer->removeChild(node, true);
}

void CCellWorldLayer::moveWorldChild(Node* node, engine::Point position) {
    if (!node)
        return;
    node->setPosition(position);
    if (Node* depthLayer = getChildByProp(node->getTag()))
        depthLayer->reorderChild(node, int(position.y));
}

void CCellWorldLayer::visit() {
    if (!isVisible())
        return;
    pushAndTransform();
    // The objects are visited directly and the depth layers' own visit is passed by, so a position
    // set on a depth layer would not show.
    for (int tag = 0; tag < kDrawnDepthLayers; ++tag) {
        if (const Node* depthLayer = getChildByProp(tag))
            drawChild(*depthLayer);
    }
    popTransform();
}

void CCellWorldLayer::drawChild(const Node& depthLayer) const {
    if (!depthLayer.isVisible())
        return;
    for (Node* child : depthLayer.getChildren()) {
        if (isInView(*child))
            child->visit();
    }
}

bool CCellWorldLayer::isInView(const Node& node) const {
    const auto* bounded = dynamic_cast<const QVNode*>(&node);
    if (!bounded || bounded->getRect().size.width == 0)
        return true;
    const engine::Rect& bounds = bounded->getRect();
    // In map pixels, as the camera is: a node at x 500 whose rectangle starts at -20 and is 40
    // wide spans 480 to 520.
    const engine::Point corner = node.getPosition() + bounds.origin;
    return qv::Math::intersectRectWH(corner.x, corner.y, bounds.size.width, bounds.size.height, camera_.x,
                                     camera_.y, camera_.width, camera_.height);
}

} // namespace quivane
