#pragma once

// The particle effects of an avatar, placed for one frame of one animation. Alone, it adds them to a figure
// that someone else draws and whose frame it is told.

#include "quivanelab/g2d/QVNode.h"

#include <vector>

namespace qv_g2d {
struct AvatarParticleEmitter;
struct TAvatar;
} // namespace qv_g2d

namespace qv {

class G2DStudio;
class ParticleSystem;

class AvatarEffectNode : public QVNode {
public:
    /// Autoreleased.
    static AvatarEffectNode* node(qv_g2d::TAvatar* avatar, G2DStudio* studio);

    using QVNode::init;
    /// An emitter whose effect cannot be made is left out.
    virtual bool init(qv_g2d::TAvatar* avatar, G2DStudio* studio);

    /// The node in which the effects leave their trails; the caller keeps it alive.
    void setEffectTargetLayer(engine::Node* target);
    virtual void setCurrentFrame(int animate, int frame);
    void setAlpha(float alpha) { alpha_ = alpha; }
    float getAlpha() const { return alpha_; }
    void reloadImage();

    void draw() override;

protected:
    int currentAnimate_ = 0;
    int currentFrame_ = 0;

private:
    struct Effect {
        engine::Ref<ParticleSystem> system;
        const qv_g2d::AvatarParticleEmitter* emitter;
    };

    /// Without those that someone has taken out of the node meanwhile.
    const std::vector<Effect>& effects();
    void followAnimation(ParticleSystem& system) const;
    void place(ParticleSystem& system, const qv_g2d::AvatarParticleEmitter& emitter) const;

    engine::Ref<qv_g2d::TAvatar> avatar_;
    std::vector<Effect> effects_;
    float alpha_ = 1;
};

} // namespace qv
