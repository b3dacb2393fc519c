/*
 * Draws part of a sprite by building a convex or centre-based fan of corners in the unit square
 * and scaling it to the sprite. The type picks the shape: a bar is a rectangle, a sweep follows a
 * clock hand around the square's edge. Both end in drawFan, which takes texture region, material
 * and colour from the sprite at each draw.
 */
#include "engine/sprite/ProgressTimer.h"

#include "engine/gl/QuadBatch.h"
#include "engine/sprite/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kFull = 100;
constexpr Point kCentre{0.5f, 0.5f};
constexpr Point kHorizontal{1, 0};

/// Where the hand meets the edge of the unit square after `turns` (0 to 1).
Point handTip(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Point direction{std::sin(angle), std::cos(angle)};
    // Dividing by twice the larger component stretches the direction to the edge. An eighth of a
    // turn gives (0.71, 0.71), which becomes (0.5, 0.5) and lands on the corner (1, 1).
    return kCentre + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* const timer = engine::create<ProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

ProgressTimer::ProgressTimer() {
    Node::setAnchorPoint(kCentre);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    // The content size is taken here once, whereas drawFan reads the sprite's rectangle at each
    // draw.
    setContentSize(sprite ? sprite->getTextureRect().size : Size{});
}

void ProgressTimer::setPercentage(float percentage) {
    // Written so that 0 / 0 from a caller counts as 0.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

void ProgressTimer::setColor(Color3 color) {
    // Colour and opacity live in the sprite alone. Without one, a value set here is dropped and
    // the getters return defaults.
    if (sprite_)
        sprite_->setColor(color);
}

Color3 ProgressTimer::getColor() const {
    return sprite_ ? sprite_->getColor() : Color3{};
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    if (sprite_)
        sprite_->setOpacity(opacity);
}

uint8_t ProgressTimer::getOpacity() const {
    return sprite_ ? sprite_->getOpacity() : 255;
}

void ProgressTimer::draw() {
    if (!sprite_ || percentage_ == 0)
        return;
    switch (type_) {
    case Type::Radial:
        return drawSweep();
    case Type::Bar:
        return drawBar(midpoint_, changeRate_);
    case Type::BarFromLeft:
        // The stored midpoint and change rate are not used. With a vertical rate of 0 nothing is
        // hidden in height, so the midpoint's y has no effect.
        return drawBar({0, 0}, kHorizontal);
    case Type::BarFromRight:
        return drawBar({1, 0}, kHorizontal);
    }
}

void ProgressTimer::drawBar(Point midpoint, Point changeRate) const {
    // What is still hidden is shared between the two sides of the midpoint, in proportion.
    const Point hidden = changeRate * (1 - percentage_ / kFull);
    // At 25 % from the right, hidden is (0.75, 0), so low is (0.75, 0) and high is (1, 1): the
    // right quarter.
    const Point low{hidden.x * midpoint.x, hidden.y * midpoint.y};
    const Point high = low + Point{1, 1} - hidden;
    const Point corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    drawFan(corners);
}

void ProgressTimer::drawSweep() const {
    const float turns = percentage_ / kFull;
    std::vector<Point> corners{kCentre, handTip(0)};
    // The hand passes the square's corners at these turns. Each one passed needs its own point, or
    // a straight edge would cut the corner off. At 30 % only (1, 1) is added, between the top
    // middle and the hand's tip.
    for (const float squareCorner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (squareCorner < turns)
            corners.push_back(handTip(squareCorner));
    }
    corners.push_back(handTip(turns));
    drawFan(corners);
}

void ProgressTimer::drawFan(std::span<const Point> corners) const {
    const Size size = sprite_->getTextureRect().size;
    const TexRegion region = sprite_->region();
    std::vector<float> positions;
    std::vector<float> texCoords;
    for (const Point& corner : corners) {
        positions.insert(positions.end(), {corner.x * size.width, corner.y * size.height});
        // The region already has the sprite's flips applied, so the picture is mirrored while the
        // bar or sweep keeps its direction.
        texCoords.insert(texCoords.end(), {std::lerp(region.s0, region.s1, corner.x),
                                           std::lerp(region.t0, region.t1, corner.y)});
    }
    quadBatch().addFan(sprite_->material(), positions, texCoords, sprite_->vertexColor());
}

} // namespace engine
