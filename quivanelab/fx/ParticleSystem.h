#pragma once

// The node that plays a particle effect. It moves on by one frame each time that it is drawn. Given a target
// space, it leaves the particles of its non-local layers behind in that node, as trails and footprints.

#include "quivanelab/fx/ParticleSpawnLayer.h"
#include "quivanelab/g2d/QVNode.h"

#include <deque>
#include <set>

namespace qv_g2d {
class TEffect;
}

namespace qv {

class ParticleDisplayNode;

class ParticleSystem : public QVNode {
public:
    /// Autoreleased.
    static ParticleSystem* node(qv_g2d::TEffect* effect);

    /// While off, no system emits, moves or draws; what was left behind in target spaces plays out.
    static void setEnableParticleSystem(bool enabled) { g_enableParticles = enabled; }
    static bool isEnableParticleSystem() { return g_enableParticles; }

    ~ParticleSystem() override;

    using QVNode::init;
    virtual bool init(qv_g2d::TEffect* effect);

    /// The area to emit in instead of each layer's own; one without a width means none.
    virtual void setRange(const Rectangle2D& range) { range_ = range; }
    /// The caller keeps the node alive for as long as the system emits.
    virtual void setSpawnTargetSpace(engine::Node* target) { spawnTargetSpace_ = target; }
    engine::Node* getSpawnTargetSpace() const { return spawnTargetSpace_; }
    /// Which frame the sprite particles that are spawned from now on show.
    virtual void setAnimateFrame(bool fixed, int32_t animation, int32_t frame);

    /// Moves where the effect is drawn without moving the node.
    void setOriginOffset(engine::Point offset) { originOffset_ = offset; }
    engine::Point getOriginOffset() const { return originOffset_; }
    /// The scale of the particles that are left behind in the target space.
    void setParticleScale(Vector2D scale) { particleScale_ = scale; }

    /// One emission of every layer, continued or not. `range` may be null.
    virtual void spawn(const Rectangle2D* range);
    /// How many particles were ever made, active or not.
    virtual int getParticlesCount() const;
    virtual void reloadImage();

    void draw() override;
    int getAllNodesCount() override;

protected:
    virtual void particlesUpdate(const Rectangle2D* range);
    virtual void particlesRender(Graphics2D& g);
    virtual void addParticle(const Rectangle2D* range, ParticleSpawnLayer& spawnLayer);
    /// Called by a display node as it goes.
    virtual void unregistNode(ParticleDisplayNode* node) { displayNodes_.erase(node); }

private:
    friend class ParticleDisplayNode;

    static inline bool g_enableParticles = true;

    bool leavesBehind(const qv_g2d::ParticleLayer& layer) const;
    void leaveBehind(ParticleDisplay& particle, const qv_g2d::ParticleLayer& layer);
    void clearLayers();

    engine::Ref<qv_g2d::TEffect> effect_;
    /// In drawing order, which is from the effect's last layer to its first.
    std::deque<ParticleSpawnLayer> spawnLayers_;
    uint32_t frameCounter_ = 0;
    Rectangle2D range_{0, 0, 0, 0};
    engine::Node* spawnTargetSpace_ = nullptr;
    std::set<ParticleDisplayNode*> displayNodes_;
    engine::Point originOffset_;
    Vector2D particleScale_{1, 1};
};

/// A particle that was left behind in a target space. It removes itself when the particle or its system ends.
class ParticleDisplayNode final : public QVNodeLeaf {
public:
    ParticleDisplayNode(ParticleSystem& owner, const qv_g2d::ParticleLayer& layer, ParticleDisplay& particle,
                        engine::Point offset);
    ~ParticleDisplayNode() override;

    /// Keeps a removal that was asked for from being paused when the target space leaves the scene.
    void onExit() override {}
    void draw() override;

private:
    friend class ParticleSystem;

    void detach();

    /// The layer and the particle are the owner's: once it is null they must not be touched.
    ParticleSystem* owner_;
    const qv_g2d::ParticleLayer& layer_;
    ParticleDisplay& particle_;
    engine::Point offset_;
};

} // namespace qv
