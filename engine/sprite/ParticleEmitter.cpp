/*
 * Simulates short-lived particles and draws each as a textured quad. Construction schedules
 * update, which moves and ages the living, removes the expired and then emits new ones. Each
 * particle keeps a birthplace in world or parent space and an offset from it, and draw brings the
 * birthplace back into the node's own space. Random values come from a generator that each emitter
 * owns.
 */
#include "engine/sprite/ParticleEmitter.h"

#include "engine/texture/Texture2D.h"

#include <numbers>

namespace engine {
namespace {

// A life of 0.6 to 1.2 seconds at 90 births a second keeps about 81 particles alive, well under
// the cap. The angle spread covers the full circle, and the negative radial acceleration pulls
// particles back towards their birthplace.
constexpr ParticleEmitter::Settings kSwirl{
    .particlesPerSecond = 90,
    .maxParticles = 240,
    .life = {0.9f, 0.3f},
    .angle = {0, 180},
    .speed = {36, 12},
    .radialAcceleration = {-70, 10},
    .tangentialAcceleration = {60, 15},
    .startSize = {28, 8},
    .endSize = 8,
    .startColor = {70, 130, 255, 220},
    .endColor = {130, 60, 220, 0},
    .space = ParticleEmitter::Space::World,
};

/// Adds light. The vertex colour is premultiplied, and so is a texture that was made from an image.
constexpr BlendFunc kBlendGlow{BlendFunc::kOne, BlendFunc::kOne};

/// An emitter that moves further than this in one frame was put there; it leaves no trail.
constexpr float kLongestStride = 80;

// The share must lie between 0 and 1, or a channel could leave the range of a byte. Fractions are
// cut off.
Color4 mix(Color4 from, Color4 to, float share) {
    const auto channel = [&](uint8_t a, uint8_t b) { return uint8_t(std::lerp(float(a), float(b), share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace

ParticleEmitter* ParticleEmitter::createSwirl(Texture2D* texture) {
    auto* const emitter = engine::create<ParticleEmitter>(kSwirl);
    emitter->setTexture(texture);
    return emitter;
}

ParticleEmitter::ParticleEmitter(const Settings& settings) : settings_(settings) {
    // Emitters differ from each other, but a run can be repeated.
    static uint32_t emitters = 0;
    // The first emitter gets seed 1, the second 2, so the same order of creation gives the same
    // particles.
    random_.seed(++emitters);
    scheduleUpdate();
}

void ParticleEmitter::setTexture(Texture2D* texture) {
    texture_ = texture;
}

void ParticleEmitter::update(float seconds) {
    // Moving comes before emitting, so a newborn is first drawn at age 0 on its birthplace.
    // Removing the expired in between frees room under the cap.
    for (Particle& particle : particles_)
        advance(particle, seconds);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
    emit(seconds);
}

void ParticleEmitter::advance(Particle& particle, float seconds) {
    const float distance = particle.offset.length();
    // A newborn has offset zero and thus no outward direction. Its first step uses the starting
    // velocity alone, and the division by zero is avoided.
    const Point outward = distance > 0 ? particle.offset / distance : Point{};
    const Point around{-outward.y, outward.x};
    // The velocity changes first, and the new one moves the particle.
    particle.velocity +=
        (outward * particle.radialAcceleration + around * particle.tangentialAcceleration) * seconds;
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
}

void ParticleEmitter::emit(float seconds) {
    const Point place = nodeToSpace().apply(Point{});
    // The first emission and a jump both start at the current place. Otherwise births spread from
    // the last place to this one: three of them fall at one third, two thirds and the full way.
    const Point start = lastPlace_ && lastPlace_->distanceTo(place) <= kLongestStride ? *lastPlace_ : place;
    lastPlace_ = place;

    // At 90 a second and 1/60 second a frame, 1.5 are owed: one is born and 0.5 carries over, so
    // the next frame bears two.
    owed_ += settings_.particlesPerSecond * seconds;
    const float due = std::floor(owed_);
    // The whole part is taken off even if the cap stops the births, so refused particles are not
    // made up later.
    owed_ -= due;
    // Strung along the way that the emitter came, so that a fast one leaves a line and not a row of puffs.
    for (float born = 1; born <= due && particles_.size() < settings_.maxParticles; ++born)
        particles_.push_back(bear(start + (place - start) * (born / due)));
}

ParticleEmitter::Particle ParticleEmitter::bear(Point birthplace) {
    const float angle = pick(settings_.angle) * std::numbers::pi_v<float> / 180;
    // The picks run in the order written and share one generator, so reordering them changes what
    // a given seed produces.
    return {
        .birthplace = birthplace,
        .offset = {},
        .velocity = Point{std::cos(angle), std::sin(angle)} * pick(settings_.speed),
        .radialAcceleration = pick(settings_.radialAcceleration),
        .tangentialAcceleration = pick(settings_.tangentialAcceleration),
        .startSize = pick(settings_.startSize),
        .life = pick(settings_.life),
        .age = 0,
    };
}

float ParticleEmitter::pick(Spread spread) {
    return spread.mean + spread.variance * std::uniform_real_distribution<float>(-1, 1)(random_);
}

Affine ParticleEmitter::nodeToSpace() const {
    return settings_.space == Space::World ? nodeToWorldTransform() : nodeToParentTransform();
}

void ParticleEmitter::draw() {
    if (!texture_)
        return;
    const bool texturePremultiplied = texture_->hasPremultipliedAlpha();
    const Material material = texture_->material(texturePremultiplied ? kBlendGlow : kBlendAdditive);
    const TexRegion region = texture_->regionOf({{}, texture_->getContentSize()});
    // Undoing the node's transform keeps birthplaces still while the node moves. The offset is
    // added afterwards, in the node's own axes.
    const Affine spaceToNode = nodeToSpace().inverted();

    for (const Particle& particle : particles_) {
        // The test also covers a life of 0 or less, which counts as fully spent instead of being
        // divided by.
        const float spent = particle.age < particle.life ? particle.age / particle.life : 1;
        const float size = std::lerp(particle.startSize, settings_.endSize, spent);
        const Point centre = spaceToNode.apply(particle.birthplace) + particle.offset;
        // The colours and the end size are read from the settings at each draw, unlike the start
        // size, which the particle carries.
        const Color4 color = mix(settings_.startColor, settings_.endColor, spent);
        quadBatch().addRect(material, {centre.x - size / 2, centre.y - size / 2, size, size}, region,
                            texturePremultiplied ? premultiplied(color) : color);
    }
}

} // namespace engine
