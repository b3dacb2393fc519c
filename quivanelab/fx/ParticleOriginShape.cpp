/*
 * Picks random birth points for particles, either between two radii around a centre or within a
 * rectangle. init() reads the shape's numbers from its XML element, and getRandomPosition() then
 * draws a fresh point on each call without changing the shape. A range given by the caller stands
 * in for the shape's own size for that call only.
 */
#include "quivanelab/fx/ParticleOriginShape.h"

#include "quivanelab/core/Math.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/fx/XmlFields.h"

#include <numbers>

namespace qv_g2d {

namespace {

enum Side { kTop, kBottom, kLeft, kRight, kSideCount };
/// A side is drawn from this many numbers, each as likely as the others.
constexpr int kSideDraw = 100;

qv::Vector2D pushToSide(qv::Vector2D point, const qv::Rectangle2D& area, int side) {
    switch (side) {
    case kTop:
        return {point.x, area.y};
    case kBottom:
        return {point.x, area.y + area.height};
    case kLeft:
        return {area.x, point.y};
    default:
        return {area.x + area.width, point.y};
    }
}

} // namespace

void ParticleOriginRing::init(const qv::XMLNode& node) {
    radius1_ = floatField(node, "radius1");
    radius2_ = floatField(node, "radius2");
}

void ParticleOriginRing::getRandomPosition(qv::Vector2D& out, const qv::Rectangle2D* range) const {
    float from = radius1_;
    float to = radius2_;
    // Only the larger radius gives way to half the range's width, and the smaller stays as it was
    // read: radii 20 and 50 with a range 200 wide give distances from 20 to 100.
    if (range)
        (from > to ? from : to) = range->width / 2;
    const float angle = qv::getRandomF(0, 2 * std::numbers::pi_v<float>);
    qv::Math::movePolar(out, angle, qv::getRandomF(from, to));
}

void ParticleOriginRectangle::init(const qv::XMLNode& node) {
    area_ = {floatField(node, "x"), floatField(node, "y"), floatField(node, "w"), floatField(node, "h")};
    borderOnly_ = boolField(node, "isBorder");
    borderRange_ = floatField(node, "broderRange");
}

void ParticleOriginRectangle::getRandomPosition(qv::Vector2D& out, const qv::Rectangle2D* range) const {
    const qv::Rectangle2D& area = range ? *range : area_;
    out = {qv::getRandomF(area.x, area.x + area.width), qv::getRandomF(area.y, area.y + area.height)};
    if (borderOnly_) {
        // kSideDraw is a multiple of kSideCount, so the remainder favours no side: each gets 25 of
        // the 100 numbers.
        out = pushToSide(out, area, qv::getRandomI(0, kSideDraw) % kSideCount);
        const float jitter = qv::getRandomF(-borderRange_, borderRange_);
        qv::Math::move(out, jitter, jitter);
    }
}

} // namespace qv_g2d
