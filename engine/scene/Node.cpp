// A node's tree, its life in the scene, its drawing and its touches.

#include "engine/scene/Node.h"

#include "engine/action/ActionPlayer.h"
#include "engine/base/Reversed.h"
#include "engine/gl/MatrixStack.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <ranges>

namespace engine {

/// Calls `function` for each present child that is still a child when its turn comes. The function may
/// change the tree in any way.
template <typename Function> void Node::forEachChild(Function function) {
    // The list comes by value, so handlers can change `children_` during the walk. A child added
    // meanwhile is not visited, and one that has left is skipped by the parent check.
    for (Node* child : getChildren()) {
        if (child->parent_ == this)
            function(*child);
    }
}

Node* Node::create() {
    return engine::create<Node>();
}

Node::Node() = default;

Node::~Node() {
    Director::instance().onNodeDestroyed(this);
    // The handler is moved out first, so it runs at most once and stays intact even if the call
    // sets a new one.
    if (const auto handler = std::move(destroyHandler_))
        handler(this);
    // A child that something else holds outlives this node and must not keep a pointer to it. This
    // also makes a `forEachChild` still under way on this node skip the remaining children.
    for (Node* child : children_)
        child->parent_ = nullptr;
}

bool Node::init() {
    return true;
}

void Node::setDestorySELHandle(std::function<void(Node*)> handler) {
    destroyHandler_ = std::move(handler);
}

void Node::setVisible(bool visible) {
    visible_ = visible;
}

void Node::setChildrenVisible(bool visible) {
    forEachChild([visible](Node& child) { child.setVisible(visible); });
}

// The tree

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this)
        return;
    // Leaving the old parent may drop the last other reference to the child.
    const Ref<Node> keptAlive = child;
    if (child->parent_)
        child->parent_->removeChild(child, false);

    // These are set before the insertion, because the list takes the child's place in the drawing
    // order from the child itself.
    child->parent_ = this;
    child->zOrder_ = zOrder;
    child->tag_ = tag;
    children_.insert(child);

    if (!running_)
        return;
    child->enterScene();
    // The child's `onEnter` may have removed it again. If this node has entered but is not yet
    // shown, the second call is left to its own `onEnterTransitionDidFinish`, which reaches the
    // child with the others.
    if (child->parent_ == this && phase_ == Phase::Shown)
        child->finishEnteringScene();
}

void Node::addChild(Node* child, int zOrder) {
    if (child)
        addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child) {
    if (child)
        addChild(child, child->zOrder_, child->tag_);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this)
        return;
    const Ref<Node> keptAlive = child;
    // The child leaves the scene while it is still linked, so its exit and cleanup handlers can
    // still reach their parent.
    child->exitScene();
    if (cleanup)
        child->cleanup();
    // The child's handlers may have removed it already, or destroyed this node.
    if (child->parent_ != this)
        return;
    child->parent_ = nullptr;
    children_.erase(child);
}

void Node::removeAllChildren(bool cleanup) {
    forEachChild([this, cleanup](Node& child) { removeChild(&child, cleanup); });
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->removeChild(this, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!child || child->parent_ != this)
        return;
    // The index is taken while the list's order still agrees with the children's z orders.
    const size_t index = children_.indexOf(child);
    child->zOrder_ = zOrder;
    if (index < children_.size())
        children_.reorder(index);
}

// Without a parent the value is just stored, for a later `addChild` that gives none. An unchanged
// value must not reach `reorderChild`, which would move the node in front of its equals.
void Node::setZOrder(int zOrder) {
    if (!parent_)
        zOrder_ = zOrder;
    else if (zOrder != zOrder_)
        parent_->reorderChild(this, zOrder);
}

Node* Node::getChildByTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : *found;
}

// Searches depth first. Passing this node itself gives null, since only descendants are compared.
Node* Node::findChildRecursion(const Node* node) {
    for (Node* child : children_) {
        if (child == node)
            return this;
        if (Node* parent = child->findChildRecursion(node))
            return parent;
    }
    return nullptr;
}

// A hidden node counts as 0 along with everything below it: a visible node with two visible leaves
// and a hidden child that has five children gives 3.
int Node::getAllNodesCount() {
    if (!visible_)
        return 0;
    int count = 1;
    for (Node* child : children_)
        count += child->getAllNodesCount();
    return count;
}

// Life in the scene

void Node::enterScene() {
    // A child that a sibling's handler removed and added again has already entered through
    // `addChild` when the parent's walk reaches it.
    if (phase_ == Phase::Entered || phase_ == Phase::Shown)
        return;
    phase_ = Phase::Entered;
    onEnter();
    // An override that removed the node before calling the base has left it running.
    if (phase_ == Phase::Outside && running_)
        Node::onExit();
}

void Node::finishEnteringScene() {
    if (phase_ != Phase::Entered)
        return;
    phase_ = Phase::Shown;
    onEnterTransitionDidFinish();
}

void Node::exitScene() {
    // A handler that removes the node during its own exit ends here instead of recursing. A node
    // that is outside but still running has to go on, as its subtree must still leave.
    if (phase_ == Phase::Exiting || (phase_ == Phase::Outside && !running_))
        return;
    phase_ = Phase::Exiting;
    onExit();
    // The exit handler may have put the node into a running parent again; that newer state must
    // stand.
    if (phase_ != Phase::Exiting)
        return;
    // The subtree leaves even when an override doesn't call the base.
    if (running_)
        Node::onExit();
    phase_ = Phase::Outside;
}

void Node::onEnter() {
    // Set before the walk, so that a node added here by a child's handler enters too.
    running_ = true;
    resumeTimersAndActions();
    forEachChild([this](Node& child) {
        // A child's handler may have taken this node out of the scene; the remaining children must
        // then stay out.
        if (running_)
            child.enterScene();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChild([](Node& child) { child.finishEnteringScene(); });
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit handler does not enter.
    running_ = false;
    // When the call does not come through `exitScene`, the phase must still end as outside, or the
    // next `enterScene` would take itself for a repeat.
    if (phase_ != Phase::Exiting)
        phase_ = Phase::Outside;
    pauseTimersAndActions();
    forEachChild([](Node& child) { child.exitScene(); });
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanup(); });
}

// Drawing

void Node::visit() {
    if (!visible_)
        return;
    const MatrixScope scope;
    applyTransform();
    drawWithChildren();
}

void Node::draw() {}

void Node::applyTransform() const {
    const Affine& map = nodeToParentTransform();
    modelView().multiply(map.a, map.b, map.c, map.d, map.tx, map.ty);
}

void Node::drawWithChildren() {
    if (children_.empty())
        return draw();
    // The children are sorted, so if the first is not negative, none is.
    if (children_[0]->zOrder_ >= 0) {
        draw();
        return visitChildren();
    }

    bool drawn = false;
    forEachChild([this, &drawn](Node& child) {
        // The node draws itself once, just before the first child that is not negative. With z
        // orders -2, -1, 0 and 3 it comes third; with negative ones only, it is drawn after the
        // loop.
        if (child.zOrder_ >= 0 && !std::exchange(drawn, true))
            draw();
        // Checked again because `draw` may have removed the child.
        if (child.parent_ == this)
            child.visit();
    });
    if (!drawn)
        draw();
}

void Node::visitChildren() {
    forEachChild([](Node& child) { child.visit(); });
}

// Touches

Node* Node::onNodeTouchBegan(const Touch& touch, Event* event) {
    if (!visible_ || !(touch.isFirstFinger() || childrenMultiTouch_))
        return nullptr;
    const ChildList children = getChildren();
    // The last child is drawn in front, so it is asked first.
    for (Node* child : reversed(children)) {
        Node* taker = child->parent_ == this ? child->onNodeTouchBegan(touch, event) : nullptr;
        // A taker that refuses further fingers is passed over, and the children behind it are
        // asked.
        if (taker && (touch.isFirstFinger() || taker->multiTouch_)) {
            Director::instance().holdDuringDispatch(taker);
            return taker;
        }
    }
    return nullptr;
}

void Node::onNodeTouchStationary(const Touch&, Event*) {}

void Node::onNodeTouchMoved(const Touch&, Event*) {}

void Node::onNodeTouchEnded(const Touch&, Event*) {}

void Node::onNodeTouchForceCancel() {}

} // namespace engine
