/*
 * Gives a particle its random start values, then moves it, follows its time line and draws it, one
 * frame per update. `spawn` sets place, motion and lifetime, and `start` resets the age that
 * drives the time line. Each update also chooses the frame of the sprite that the whole layer
 * shares, so a particle must be rendered before the next one is updated.
 */
#include "quivanelab/fx/ParticleDisplay.h"

#include "quivanelab/core/Math.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/g2d/Graphics2D.h"

namespace qv_g2d {

namespace {

using qv::Math;
using qv::Vector2D;

float pick(ParticleLayer::Spread spread) {
    return spread.value + qv::getRandomF(-spread.range, spread.range);
}

Vector2D polar(float angle, float length) {
    return {std::cos(angle) * length, std::sin(angle) * length};
}

Vector2D pickPosition(const ParticleLayer& layer, const qv::Rectangle2D* range) {
    Vector2D position;
    if (layer.originShape)
        layer.originShape->getRandomPosition(position, range);
    // Scale and rotation work around the shape's own zero point, so they must come before the
    // origin is added. Without rotation, a point (10, 0) at scale 2 and origin (5, 5) lands on
    // (25, 5).
    Math::scale(position, layer.originScale.x, layer.originScale.y);
    Math::rotate(position, layer.originRotation);
    return Math::vectorAdd(position, layer.origin);
}

/// A push of size `step` along the motion; for a slower particle, just its own velocity.
Vector2D accelerationFor(Vector2D velocity, float step) {
    // Each axis is tested by itself: (3, 3) with step 4 counts as slower although its length is
    // about 4.24. A negative step never passes the test and so brakes the particle.
    if (std::abs(velocity.x) < step && std::abs(velocity.y) < step)
        return velocity;
    return polar(Math::getDegree(velocity), step);
}

float mix(float from, float to, float ratio) {
    return from + (to - from) * ratio;
}

Vector2D mix(Vector2D from, Vector2D to, float ratio) {
    return {mix(from.x, to.x, ratio), mix(from.y, to.y, ratio)};
}

} // namespace

// Blends between the key last passed and the one after it; without keys the starting value stays.
// With alpha 0, 1, 0 at positions 0, 0.5 and 1, t = 0.25 gives 0.5 and t = 0.75 gives 0.5 again.
// At t = 1 the last key is reached but the old value is kept, and the next update sets 0.
// `current` only moves forward, so keys are expected in rising order.
template <typename Value>
void ParticleAffectNode::Track<Value>::updateTimeZoneRange(const ParticleLayer::Keys& keys,
                                                           Value ParticleTimeNode::*field, float t) {
    if (keys.empty())
        return;
    const size_t last = keys.size() - 1;
    if (current == last) {
        value = keys[last].*field;
        return;
    }
    // The frame that reaches the last key keeps the value of the frame before.
    if (t >= keys[current + 1].position && ++current == last)
        return;
    const ParticleTimeNode& from = keys[current];
    const ParticleTimeNode& to = keys[current + 1];
    const float span = to.position - from.position;
    // Two keys at the same position give a span of 0; the later one then wins, without a division
    // by zero. Clamping holds the first key's value while t is still before it.
    value = mix(from.*field, to.*field, span == 0 ? 1 : std::clamp((t - from.position) / span, 0.0f, 1.0f));
}

void ParticleAffectNode::spawn(const ParticleLayer& layer, const qv::Rectangle2D* range) {
    // Order matters: the angle may be taken from the position, and the acceleration follows the
    // finished velocity.
    motion_.position = pickPosition(layer, range);
    const float angle =
        layer.spawnFromOriginAngle ? Math::getDegree(motion_.position) : pick(layer.spawnAngle);
    motion_.velocity = polar(angle, pick(layer.spawnVelocity));
    motion_.acceleration = accelerationFor(motion_.velocity, pick(layer.spawnAcceleration));
    motion_.damping = pick(layer.spawnDamping);
    lifetime_ = qv::getRandomF(float(layer.minAge), float(layer.maxAge));
}

void ParticleAffectNode::update(const ParticleLayer& layer) {
    // The position moves by the old velocity, and damping also acts on the acceleration: velocity
    // 2, acceleration 1 and damping 0.5 move it by 2 and leave a velocity of 1.5.
    motion_.position = Math::vectorAdd(motion_.position, motion_.velocity);
    motion_.velocity =
        Math::vectorScale(Math::vectorAdd(motion_.velocity, motion_.acceleration), motion_.damping);

    const float t = getTimeLinePos();
    alpha_.updateTimeZoneRange(layer.alphaKeys, &ParticleTimeNode::alpha, t);
    scale_.updateTimeZoneRange(layer.sizeKeys, &ParticleTimeNode::scale, t);
    spin_.updateTimeZoneRange(layer.spinKeys, &ParticleTimeNode::spin, t);
    endScale_.updateTimeZoneRange(layer.endSizeKeys, &ParticleTimeNode::endScale, t);
    endSpin_.updateTimeZoneRange(layer.endSpinKeys, &ParticleTimeNode::endSpin, t);

    // Forces come last, so a change of velocity moves the particle from the next update on, while
    // a shift of position shows at once.
    for (const auto& affect : layer.affects)
        affect->update(t, motion_);
}

void ParticleAffectNode::render(qv::Graphics2D& g, const ParticleLayer& layer) const {
    g.pushTransform();
    draw(g, layer);
    g.popTransform();
}

void ParticleAffectNode::draw(qv::Graphics2D& g, const ParticleLayer& layer) const {
    g.setAlpha(alpha_.value);
    // Each step works in the space that the ones before it left, so the end scale stretches along
    // axes already turned by `spin_`. The layer must have an appearance here.
    g.translate(motion_.position.x, motion_.position.y);
    g.scale(scale_.value.x, scale_.value.y);
    g.rotate(spin_.value);
    g.scale(endScale_.value.x, endScale_.value.y);
    g.rotate(endSpin_.value);
    layer.appearance->render(g);
}

} // namespace qv_g2d

namespace qv {

float ParticleDisplay::getTimeLinePos() const {
    // A lifetime of 0 stays at position 0 instead of dividing by zero.
    return lifetime() > 0 ? age_ / lifetime() : 0;
}

void ParticleDisplay::update(const qv_g2d::ParticleLayer& layer) {
    // The base runs before the age grows, so the first update after `start` sees position 0.
    ParticleAffectNode::update(layer);
    if (auto* sprite = dynamic_cast<qv_g2d::ParticleAppearanceSprite*>(layer.appearance.get())) {
        if (frame_.fixed)
            sprite->showFrame(frame_.animation, frame_.frame);
        else
            sprite->showStep(uint32_t(frame_.frame) + uint32_t(age_));
    }
    age_ += 1;
}

// Only age and activity are reset; motion, lifetime and the places reached in the key lists stay
// as they are.
void ParticleDisplay::start() {
    age_ = 0;
    active_ = true;
}

} // namespace qv
