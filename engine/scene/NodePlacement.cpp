// Where a node lies in its parent and in the world.

#include "engine/scene/Node.h"

#include <numbers>

namespace engine {
namespace {

float toRadians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

} // namespace

// The placement setters end here, so none leaves a stale matrix behind. Only the node's own matrix
// is cached; world transforms are built on demand, so nothing has to be passed down to the
// children.
template <typename Value> void Node::setPlacement(Value& field, Value value) {
    field = value;
    transform_.reset();
}

void Node::setPosition(Point position) {
    setPlacement(position_, position);
}

void Node::setPosition(float x, float y) {
    setPosition(Point{x, y});
}

// Goes through the virtual `setPosition`, so an override of that sees moves along one axis too.
void Node::setPositionX(float x) {
    setPosition(Point{x, position_.y});
}

void Node::setPositionY(float y) {
    setPosition(Point{position_.x, y});
}

void Node::getPosition(float* x, float* y) const {
    if (x)
        *x = position_.x;
    if (y)
        *y = position_.y;
}

void Node::setContentSize(Size size) {
    setPlacement(contentSize_, size);
}

void Node::setAnchorPoint(Point anchor) {
    setPlacement(anchor_, anchor);
}

Point Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setIgnoreAnchorForPosition(bool ignore) {
    setPlacement(anchorIgnored_, ignore);
}

void Node::setScale(float scale) {
    // Both fields are written directly; overrides of `setScaleX` and `setScaleY` are not called.
    setPlacement(scaleX_, scale);
    setPlacement(scaleY_, scale);
}

void Node::setScaleX(float scale) {
    setPlacement(scaleX_, scale);
}

void Node::setScaleY(float scale) {
    setPlacement(scaleY_, scale);
}

void Node::setRotation(float degrees) {
    setRotationX(degrees);
    setRotationY(degrees);
}

void Node::setRotationX(float degrees) {
    setPlacement(rotationX_, degrees);
}

void Node::setRotationY(float degrees) {
    setPlacement(rotationY_, degrees);
}

void Node::setSkewX(float degrees) {
    setPlacement(skewX_, degrees);
}

void Node::setSkewY(float degrees) {
    setPlacement(skewY_, degrees);
}

void Node::setYaw(float degrees) {
    setPlacement(yaw_, degrees);
}

// Computed on first use after a change. The reference points into the cache, so don't hold it
// across a placement setter.
const Affine& Node::nodeToParentTransform() const {
    if (!transform_)
        transform_ = computeTransform();
    return *transform_;
}

// The factor on the right acts first: yaw, shift of the anchor to the origin, skew, scale,
// rotation, then the move into place. With size 100 by 50, anchor (0.5, 0.5) ignored, position
// (10, 20) and scale 2, the anchor lands at (60, 45) and the origin at (-40, -5); at scale 1 the
// origin lands at (10, 20).
Affine Node::computeTransform() const {
    const Point anchor = getAnchorPointInPoints();
    Affine map = Affine::translation(anchorIgnored_ ? position_ + anchor : position_);
    if (rotationX_ != 0 || rotationY_ != 0) {
        const float x = toRadians(rotationX_);
        const float y = toRadians(rotationY_);
        // Equal angles give a plain clockwise turn: at 90, the node's x axis points down. Unequal
        // ones also slant it.
        map = map * Affine{std::cos(y), -std::sin(y), std::sin(x), std::cos(x)};
    }
    map = map * Affine{scaleX_, 0, 0, scaleY_};
    if (skewX_ != 0 || skewY_ != 0)
        map = map * Affine{1, std::tan(toRadians(skewY_)), std::tan(toRadians(skewX_)), 1};
    map = map * Affine::translation(-anchor);
    if (yaw_ != 0) {
        // Seen without perspective, a turn narrows the node towards its centre line.
        const float narrowing = std::cos(toRadians(yaw_));
        // For a width of 100 and a yaw of 60 the factor is 0.5 and the shift 25, so the content
        // spans 25 to 75. Beyond 90 the factor is negative and the node appears mirrored.
        map = map * Affine{narrowing, 0, 0, 1, contentSize_.centre().x * (1 - narrowing), 0};
    }
    return map;
}

Affine Node::nodeToWorldTransform() const {
    Affine map = nodeToParentTransform();
    // Each ancestor is multiplied on the left, so it acts after the maps below it.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        map = ancestor->nodeToParentTransform() * map;
    return map;
}

Point Node::convertToNodeSpace(Point worldPoint) const {
    return nodeToWorldTransform().inverted().apply(worldPoint);
}

Point Node::convertToWorldSpace(Point localPoint) const {
    return nodeToWorldTransform().apply(localPoint);
}

Rect Node::getBoundingBox() const {
    // A node of 100 by 50 turned by 90 degrees gives a box of 50 by 100.
    return nodeToParentTransform().apply(Rect{{}, getContentSize()});
}

} // namespace engine
