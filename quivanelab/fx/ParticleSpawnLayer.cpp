/*
 * Keeps the particles of one layer and recycles them. update() stops the ended ones and queues
 * them, and spawnNode() takes the longest-queued one before it lets the pool grow.
 */
#include "quivanelab/fx/ParticleSpawnLayer.h"

namespace qv {

ParticleDisplay* ParticleSpawnLayer::takeFromPool() {
    if (ended_.empty())
        return particles_.size() < uint16_t(layer_->capacity) ? &particles_.emplace_back() : nullptr;
    ParticleDisplay* oldest = ended_.front();
    ended_.pop_front();
    return oldest;
}

ParticleDisplay* ParticleSpawnLayer::spawnNode(const Rectangle2D* range) {
    ParticleDisplay* particle = takeFromPool();
    // Overwriting the whole object clears what a reused particle still holds from its last life.
    if (particle) {
        *particle = ParticleDisplay(frame_);
        particle->spawn(*layer_, range);
    }
    return particle;
}

void ParticleSpawnLayer::update() {
    for (ParticleDisplay& particle : particles_) {
        // A particle queued twice would be handed to two spawns; this test relies on stop() making
        // it inactive.
        if (particle.isActive() && particle.isEnd()) {
            particle.stop();
            ended_.push_back(&particle);
        }
    }
}

void ParticleSpawnLayer::render(Graphics2D& g) {
    if (!layer_->appearance || !layer_->appearance->renderBegin(g))
        return;
    for (ParticleDisplay& particle : particles_) {
        if (particle.isActive()) {
            particle.update(*layer_);
            particle.render(g, *layer_);
        }
    }
}

} // namespace qv
