#pragma once

// The particles of one layer of a running effect: a pool that grows to the layer's capacity and then reuses
// those that have ended.

#include "quivanelab/fx/ParticleDisplay.h"

#include <deque>

namespace qv {

class ParticleSpawnLayer {
public:
    explicit ParticleSpawnLayer(const qv_g2d::ParticleLayer& layer) : layer_(&layer) {}
    virtual ~ParticleSpawnLayer() = default;

    const qv_g2d::ParticleLayer& layer() const { return *layer_; }
    /// How many particles were ever made, active or not.
    int getCurrentCount() const { return int(particles_.size()); }

    /// For the particles spawned from now on.
    void setFrame(ParticleFrame frame) { frame_ = frame; }

    /// Moves the active particles on by a frame and draws them. While unbound they stand still.
    virtual void render(Graphics2D& g);
    /// Takes back the particles that have ended.
    virtual void update();
    /// A particle that is ready to be started; null when the pool is exhausted.
    virtual ParticleDisplay* spawnNode(const Rectangle2D* range);

private:
    ParticleDisplay* takeFromPool();

    const qv_g2d::ParticleLayer* layer_;
    /// In the order in which they were made. Their addresses never change.
    std::deque<ParticleDisplay> particles_;
    std::deque<ParticleDisplay*> ended_;
    ParticleFrame frame_;
};

} // namespace qv
