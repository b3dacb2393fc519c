#pragma once

// A node that gives off glowing particles for as long as it runs. Particles stay behind when it moves, so a
// flying emitter draws a trail.

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include <random>
#include <vector>

namespace engine {

class Texture2D;

class ParticleEmitter : public Node {
public:
    /// Each particle draws its own value from `mean - variance` to `mean + variance`.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    /// What a particle stays put in once it is born.
    enum class Space { World, Parent };

    /// May be changed at any time; particles already born keep their values. Units are points and seconds.
    struct Settings {
        float particlesPerSecond = 0;
        size_t maxParticles = 0;
        Spread life;
        /// Degrees, from the x axis towards the y axis.
        Spread angle;
        Spread speed;
        /// Away from the particle's birthplace.
        Spread radialAcceleration;
        /// Around its birthplace.
        Spread tangentialAcceleration;
        Spread startSize;
        float endSize = 0;
        Color4 startColor;
        Color4 endColor;
        Space space = Space::World;
    };

    /// A small blue whirl. Without a texture it draws nothing.
    static ParticleEmitter* createSwirl(Texture2D* texture);

    explicit ParticleEmitter(const Settings& settings);

    Settings& settings() { return settings_; }
    void setTexture(Texture2D* texture);
    size_t getParticleCount() const { return particles_.size(); }

    void update(float seconds) override;
    void draw() override;

private:
    struct Particle {
        Point birthplace;
        /// From the birthplace.
        Point offset;
        Point velocity;
        float radialAcceleration;
        float tangentialAcceleration;
        float startSize;
        float life;
        float age;
    };

    static void advance(Particle& particle, float seconds);
    void emit(float seconds);
    Particle bear(Point birthplace);
    float pick(Spread spread);
    Affine nodeToSpace() const;

    Settings settings_;
    Ref<Texture2D> texture_;
    std::vector<Particle> particles_;
    std::minstd_rand random_;
    /// The fraction of a particle that earlier frames left over.
    float owed_ = 0;
    std::optional<Point> lastPlace_;
};

} // namespace engine
