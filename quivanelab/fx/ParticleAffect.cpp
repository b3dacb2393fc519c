/*
 * Reads the constants of each force from its XML node and applies them to a particle's motion, one
 * fixed step per update.
 */
#include "quivanelab/fx/ParticleAffect.h"

#include "quivanelab/core/Math.h"
#include "quivanelab/fx/XmlFields.h"

namespace qv_g2d {

void ParticleAffectGravity::init(const qv::XMLNode& node) {
    pull_ = {floatField(node, "x"), floatField(node, "y")};
}

void ParticleAffectGravity::update(float /*t*/, ParticleMotion& particle) const {
    // The pull adds up: 0.5 per update makes 2 after four updates, less what damping takes.
    qv::Math::move(particle.velocity, pull_.x, pull_.y);
}

void ParticleAffectWind::init(const qv::XMLNode& node) {
    drift_ = {floatField(node, "x"), floatField(node, "y")};
}

void ParticleAffectWind::update(float /*t*/, ParticleMotion& particle) const {
    // Only the place shifts, so the drift neither builds up nor is damped.
    qv::Math::move(particle.position, drift_.x, drift_.y);
}

void ParticleAffectVortex::init(const qv::XMLNode& node) {
    angle_ = floatField(node, "angle");
    force_ = floatField(node, "force");
}

void ParticleAffectVortex::update(float /*t*/, ParticleMotion& particle) const {
    // The direction is read anew from the velocity at each update, so a force applied earlier in
    // the same frame already turns it.
    qv::Math::movePolar(particle.velocity, qv::Math::getDegree(particle.velocity) + angle_, force_);
}

} // namespace qv_g2d
