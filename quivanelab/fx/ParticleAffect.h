#pragma once

// The forces that act on the particles of a layer, once in every frame.

#include "quivanelab/core/Vector2D.h"

namespace qv {
class XMLNode;
}

namespace qv_g2d {

/// In pixels and frames.
struct ParticleMotion {
    qv::Vector2D position;
    qv::Vector2D velocity;
    qv::Vector2D acceleration;
    float damping = 1; ///< What the velocity is multiplied by in every frame.
};

class ParticleAffect {
public:
    virtual ~ParticleAffect() = default;

    virtual void init(const qv::XMLNode& node) = 0;
    /// `t` is where the particle stands in its life, 0 to 1; no force depends on it.
    virtual void update(float t, ParticleMotion& particle) const = 0;
};

/// Adds to the velocity.
class ParticleAffectGravity final : public ParticleAffect {
public:
    void init(const qv::XMLNode& node) override;
    void update(float t, ParticleMotion& particle) const override;

private:
    qv::Vector2D pull_;
};

/// Adds to the position.
class ParticleAffectWind final : public ParticleAffect {
public:
    void init(const qv::XMLNode& node) override;
    void update(float t, ParticleMotion& particle) const override;

private:
    qv::Vector2D drift_;
};

/// Pushes at a fixed angle to the direction of motion.
class ParticleAffectVortex final : public ParticleAffect {
public:
    void init(const qv::XMLNode& node) override;
    void update(float t, ParticleMotion& particle) const override;

private:
    float angle_ = 0;
    float force_ = 0;
};

} // namespace qv_g2d
