#include "Classes/world/map/CCellWorldLayer.h"

#include "quivanelab/core/Math.h"

#include <algorithm>

namespace quivane {

namespace {

constexpr int kDepthLayers = 7;
/// The topmost layer holds what the editor puts there, but is never shown.
constexpr int kDrawnDepthLayers = 6;
constexpr float kFirstCameraSize = 400;

} // namespace

CCellWorldLayer::CCellWorldLayer(std::optional<engine::Size> mapSize) : mapSize_(mapSize) {
    setCameraSize(kFirstCameraSize, kFirstCameraSize);
    for (int tag = 0; tag < kDepthLayers; ++tag)
        addChild(Node::create(), tag - kUnitDepth, tag);
}

void CCellWorldLayer::setCameraSize(float width, float height) {
    camera_.width = mapSize_ ? std::min(width, mapSize_->width) : width;
    camera_.height = mapSize_ ? std::min(height, mapSize_->height) : height;
}

void CCellWorldLayer::locateCamera(float x, float y) {
    camera_.x = mapSize_ ? std::clamp(x, 0.0f, mapSize_->width - camera_.width) : x;
    camera_.y = mapSize_ ? std::clamp(y, 0.0f, mapSize_->height - camera_.height) : y;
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
    const engine::Point corner = node.getPosition() + bounds.origin;
    return qv::Math::intersectRectWH(corner.x, corner.y, bounds.size.width, bounds.size.height, camera_.x,
                                     camera_.y, camera_.width, camera_.height);
}

} // namespace quivane
