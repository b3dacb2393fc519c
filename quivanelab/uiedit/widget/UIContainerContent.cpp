// Measuring a container's content, and moving it within the container's edges.

#include "engine/base/Log.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

#include <algorithm>

namespace ui {
namespace {

using engine::Node;
using engine::Point;

Point worldOrigin(const Node& node) {
    return node.convertToWorldSpace({0, 0});
}

float widthOf(const Node& node) {
    return node.getContentSize().width;
}

float heightOf(const Node& node) {
    return node.getContentSize().height;
}

/// The part of a node's height that lies beyond its anchor.
float heightPastAnchor(const Node& node) {
    return heightOf(node) * (1 - node.getAnchorPoint().y);
}

/// The world y of a node's lower edge, by the container's convention.
float lowerEdge(const Node& node, bool uiPosition) {
    // With uiPosition, a world origin of 300, an anchor at 50 points and a height of 100 give 250;
    // otherwise the origin itself, 300, is the lower edge.
    const float y = worldOrigin(node).y;
    return uiPosition ? y + node.getAnchorPointInPoints().y - heightOf(node) : y;
}

float upperEdge(const Node& node, bool uiPosition) {
    return lowerEdge(node, uiPosition) + heightOf(node);
}

/// An edge that is already between `low` and `high` stays; one that `delta` would bring there moves by
/// `landing` instead.
float limitMove(float edge, float delta, float low, float high, float landing) {
    // Both bounds count as inside, so an edge that has landed on one is not pushed further. With a
    // range of 0 to 200, an edge at 260 and a delta of -40 reach 220, still outside, and the full
    // -40 is used; a delta of -100 would reach 160, so landing is used.
    const auto inside = [&](float position) { return position >= low && position <= high; };
    if (inside(edge))
        return 0;
    return inside(edge + delta) ? landing : delta;
}

bool isWidget(const Node* node) {
    return dynamic_cast<const UIComponent*>(node) != nullptr;
}

} // namespace

UIContainer::MoveState& UIContainer::moveState() {
    if (!move_)
        move_ = std::make_unique<MoveState>();
    return *move_;
}

void UIContainer::setMoveOuterNode(Node* node) {
    MoveState& state = moveState();
    // From now on childMoveNotify no longer searches the children. With a null node outOfBorder
    // finds no top and limits nothing.
    state.outerNodeGiven = true;
    state.top = state.bottom = state.left = state.right = node;
}

void UIContainer::moveToOffetY(float dy) {
    if (!move_)
        return;
    childMoveNotify();
    moveWithinEdges({0, dy});
}

void UIContainer::moveToEndY() {
    if (!move_)
        return;
    childMoveNotify();
    // Measuring comes first because it can change both height and position. Content 500 high in a
    // container of 200, not yet moved, gives 300, or -300 with uiPosition_, before the edge rule
    // cuts it.
    const float dy = move_->height - heightOf(*this) - move_->position.y;
    moveWithinEdges({0, uiPosition_ ? -dy : dy});
}

void UIContainer::childMoveNotify() {
    if (moveState().outerNodeGiven)
        return;
    // Without this, a node that has since been hidden or removed would stay in the comparison.
    reSetLayoutNode();
    reSetLayout(this, this, move_->depth);
}

void UIContainer::reSetLayoutNode() {
    MoveState& state = moveState();
    state.top = state.bottom = state.left = state.right = nullptr;
}

void UIContainer::reSetLayout(UIContainer* container, Node* node, int depth) {
    for (Node* child : node->getChildren()) {
        if (!child->isVisible())
            continue;
        container->compareNodeWorldPt(child);
        // A depth of 1 stops at the direct children and 2 adds theirs; 0 never meets the 1 on its
        // way down and so covers the whole visible tree.
        if (depth != 1)
            reSetLayout(container, child, depth - 1);
    }
    // True for the outermost call alone, so the height is worked out once, after the last
    // comparison.
    if (node == container)
        container->setMoveTotalSize();
}

void UIContainer::compareNodeWorldPt(Node* node) {
    if (node->getTag() == kBackgroundTag)
        return;
    MoveState& state = moveState();
    // The first node fills all four places, which keeps them all set or all empty and gives the
    // comparisons below something to start from.
    if (!state.top)
        state.top = state.bottom = state.left = state.right = node;

    const float x = worldOrigin(*node).x;
    if (x < worldOrigin(*state.left).x)
        state.left = node;
    if (x + widthOf(*node) > worldOrigin(*state.right).x + widthOf(*state.right))
        state.right = node;
    if (upperEdge(*node, uiPosition_) > upperEdge(*state.top, uiPosition_))
        state.top = node;
    if (lowerEdge(*node, uiPosition_) < lowerEdge(*state.bottom, uiPosition_))
        state.bottom = node;
}

void UIContainer::setMoveTotalSize() {
    MoveState& state = moveState();
    const float top = getNodeShowMaxY(state.top);
    const float bottom = getNodeShowMinY(state.bottom);
    engine::log("y1 = %f, y2 = %f", top, bottom);
    const float height = top - bottom;
    // When the content shrinks, the recorded offset moves towards 0 by the loss but not past it:
    // from 500 to 400, -300 becomes -200 and -50 becomes 0. No child is moved here.
    if (state.height > height)
        state.position.y = std::min(0.0f, state.position.y + state.height - height);
    state.height = height;
}

void UIContainer::outOfBorder(float& dx, float& dy) const {
    if (!move_ || !move_->top)
        return;
    if (dy != 0)
        dy = dy > 0 ? limitPositiveY(dy) : limitNegativeY(dy);
    if (dx != 0)
        dx = limitX(dx);
}

float UIContainer::limitPositiveY(float dy) const {
    const Node& node = *move_->top;
    const float height = heightOf(*this);
    float edge = convertToNodeSpace(worldOrigin(node) + Point(0, heightOf(node))).y;
    if (uiPosition_)
        edge += heightPastAnchor(node);
    const float landing = uiPosition_ ? move_->minYOffset - edge : height - edge - move_->maxYOffset;
    // With uiPosition_, a height of 200 and no margins, a top edge at -50 asked to move by 80
    // would reach 30, so it moves by 50 and lands on 0.
    return limitMove(edge, dy, move_->minYOffset, height + move_->minYOffset, landing);
}

float UIContainer::limitNegativeY(float dy) const {
    const Node& node = *move_->bottom;
    const float limit = heightOf(*this) - move_->maxYOffset;
    float edge = convertToNodeSpace(worldOrigin(node)).y;
    if (uiPosition_) {
        edge += heightPastAnchor(node);
        // Keeps a fast move from leaping over the range. With a height of 200 and no margins, an
        // edge at 260 pushed by -400 is held to -260; that reaches 0, which is inside, so the
        // result is -60 and the edge lands on 200.
        dy = std::max(dy, -edge);
    }
    return limitMove(edge, dy, 0, limit, uiPosition_ ? limit - edge : -edge - move_->minYOffset);
}

float UIContainer::limitX(float dx) const {
    const float width = widthOf(*this);
    if (dx > 0) {
        const float edge = convertToNodeSpace(worldOrigin(*move_->left)).x;
        return limitMove(edge, dx, 0, width, -edge);
    }
    // dx is negative here, since outOfBorder passes on no 0. In a width of 300, a right edge at
    // 340 moved by -70 would reach 270, so it moves by -40.
    const Node& node = *move_->right;
    const float widthPastAnchor = widthOf(node) * (1 - node.getAnchorPoint().x);
    const float edge = convertToNodeSpace(worldOrigin(node) + Point(widthPastAnchor, 0)).x;
    return limitMove(edge, dx, 0, width, width - edge);
}

void UIContainer::moveWithinEdges(Point delta) {
    outOfBorder(delta.x, delta.y);
    moving(delta.x, delta.y);
}

void UIContainer::moving(float dx, float dy) {
    const Point delta{dx, dy};
    // A move cut to nothing must not set inMoveState_, or testCacheTouchEnded would take the
    // container for one being dragged.
    if (delta == Point())
        return;
    inMoveState_ = true;
    moveState().position += delta;
    for (Node* child : getChildren()) {
        if (child->isVisible() && child->getTag() != kBackgroundTag)
            child->setPosition(child->getPosition() + delta);
    }
}

float UIContainer::getNodeShowMinX(const Node* node) {
    return node ? worldOrigin(*node).x + std::min(0.0f, node->getScaleX()) * widthOf(*node) : 0;
}

float UIContainer::getNodeShowMaxX(const Node* node) {
    return node ? worldOrigin(*node).x + std::max(0.0f, node->getScaleX()) * widthOf(*node) : 0;
}

float UIContainer::getNodeShowMinY(const Node* node) {
    if (!node)
        return 0;
    const float y = worldOrigin(*node).y;
    if (node->getScaleY() < 0)
        return y + node->getScaleY() * heightOf(*node);
    // A widget reaches downward from its origin, a plain node upward: an origin of 300 and a
    // height of 80 give 220 to 300 for the one and, at scale 1, 300 to 380 for the other.
    return isWidget(node) ? y - heightOf(*node) : y;
}

float UIContainer::getNodeShowMaxY(const Node* node) {
    if (!node)
        return 0;
    const float y = worldOrigin(*node).y;
    return node->getScaleY() < 0 || isWidget(node) ? y : y + node->getScaleY() * heightOf(*node);
}

} // namespace ui
