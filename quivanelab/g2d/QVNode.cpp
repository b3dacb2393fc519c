#include "quivanelab/g2d/QVNode.h"

#include "engine/gl/MatrixStack.h"

#include <glm/mat4x4.hpp>

#include <utility>

namespace qv {

void QVBaseNode::safeRemoveFromParent(bool cleanup) {
    requestRemoval(Removal::Self, cleanup);
}

void QVBaseNode::safeRemoveAllChildren(bool cleanup) {
    requestRemoval(Removal::Children, cleanup);
}

void QVBaseNode::requestRemoval(Removal removal, bool cleanup) {
    pendingRemoval_ = removal;
    cleanupOnRemoval_ = cleanup;
    schedule(&QVBaseNode::safeRemove);
}

void QVBaseNode::safeRemove(float /*seconds*/) {
    unschedule(&QVBaseNode::safeRemove);
    const Removal removal = std::exchange(pendingRemoval_, Removal::None);
    if (removal == Removal::Children)
        removeAllChildren(cleanupOnRemoval_);
    else if (removal == Removal::Self)
        removeFromParent(cleanupOnRemoval_);
}

QVNode* QVNode::create() {
    return engine::create<QVNode>();
}

void QVNode::copyTo(engine::Node* node) {
    if (!node)
        return;
    if (auto* frameworkNode = dynamic_cast<QVNode*>(node))
        frameworkNode->rect_ = rect_;
    node->setZOrder(getZOrder());
    node->setVertexZ(getVertexZ());
    node->setRotationX(getRotationX());
    node->setRotationY(getRotationY());
    node->setYaw(getYaw());
    node->setScaleX(getScaleX());
    node->setScaleY(getScaleY());
    node->setPosition(getPosition());
    node->setSkewX(getSkewX());
    node->setSkewY(getSkewY());
    node->setVisible(isVisible());
    node->setAnchorPoint(getAnchorPoint());
    node->setContentSize(getContentSize());
    node->setTag(getTag());
    node->setUserValue(getUserValue());
    // The engine's nodes carry no camera or grid, so there is none to share with the copy.
}

void QVNode::setPosition(engine::Point position) {
    Node::setPosition(position);
}

void QVNode::setPosition(float x, float y) {
    Node::setPosition(engine::Point{x, y});
}

void QVNode::setPositionX(float x) {
    Node::setPosition(engine::Point{x, getPositionY()});
}

void QVNode::setPositionY(float y) {
    Node::setPosition(engine::Point{getPositionX(), y});
}

engine::Point QVNode::getPosition() const {
    return Node::getPosition();
}

void QVNode::getPosition(float* x, float* y) const {
    Node::getPosition(x, y);
}

float QVNode::getPositionX() const {
    return Node::getPositionX();
}

float QVNode::getPositionY() const {
    return Node::getPositionY();
}

void QVNode::visit() {
    if (!isVisible())
        return;
    pushAndTransform();
    draw();
    // The engine keeps children in z order, then order of arrival, as they are added and reordered, so
    // there is nothing to sort (sortAllChildren) before the walk.
    visitChildren();
    drawAfter();
    popTransform();
}

void QVNode::visitSelf() {
    drawWithChildren();
}

void QVNode::pushAndTransform() {
    engine::modelView().push();
    applyTransform();
    // The plane transform leaves z alone, so lifting by the vertex z after it is the same as before it.
    if (const float depth = getVertexZ(); depth != 0) {
        glm::mat4 lift{1.0f};
        lift[3][2] = depth;
        engine::modelView().multiply(lift);
    }
}

void QVNode::popTransform() {
    engine::modelView().pop();
}

void QVNodeLeaf::visit() {
    if (!isVisible())
        return;
    const engine::Point position = getPosition();
    engine::modelView().translate(position.x, position.y);
    draw();
    engine::modelView().translate(-position.x, -position.y);
}

} // namespace qv
