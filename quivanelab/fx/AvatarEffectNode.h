#pragma once

// The particle effects of an avatar, placed for one frame of one animation. Alone, it adds them to a figure
// that someone else draws and whose frame it is told.

#include "quivanelab/g2d/QVNode.h"

#include <optional>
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
    virtual void setEffectTargetLayer(engine::Node* target);
    virtual void setCurrentFrame(int animate, int frame);
    int getCurrentAnimate() const { return currentAnimate_; }
    int getCurrentFrame() const { return currentFrame_; }
    virtual void setAlpha(float alpha) { alpha_ = alpha; }
    virtual float getAlpha() const { return alpha_; }
    virtual void reloadImage();

    void draw() override;
    using QVNode::addChild;
    /// The depths that the frames gave the effects take their place in the next order of the children.
    void addChild(engine::Node* child, int zOrder, int tag) override;
    void reorderChild(engine::Node* child, int zOrder) override;

protected:
    int currentAnimate_ = 0;
    int currentFrame_ = 0;

private:
    struct Effect {
        engine::Ref<ParticleSystem> system;
        const qv_g2d::AvatarParticleEmitter* emitter;
        /// The depth of the last frame's position, until the children are next put in order.
        std::optional<int> frameZOrder;
    };

    /// Without those that someone has taken out of the node meanwhile.
    std::vector<Effect>& effects();
    void followAnimation(ParticleSystem& system) const;
    static void place(Effect& effect, int animate, int frame);
    void applyFrameZOrders();

    engine::Ref<qv_g2d::TAvatar> avatar_;
    std::vector<Effect> effects_;
    float alpha_ = 1;
};

} // namespace qv
