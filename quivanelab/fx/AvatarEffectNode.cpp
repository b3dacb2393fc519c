#include "quivanelab/fx/AvatarEffectNode.h"

#include "quivanelab/fx/ParticleSystem.h"
#include "quivanelab/fx/TAvatar.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/res/G2DStudio.h"
#include "quivanelab/res/Lookup.h"

namespace qv {

AvatarEffectNode* AvatarEffectNode::node(qv_g2d::TAvatar* avatar, G2DStudio* studio) {
    return engine::create<AvatarEffectNode>(avatar, studio);
}

bool AvatarEffectNode::init(qv_g2d::TAvatar* avatar, G2DStudio* studio) {
    avatar_ = avatar;
    for (const qv_g2d::AvatarParticleEmitter& emitter : avatar->particles) {
        ParticleSystem* system = studio->createEffect(emitter.effectId);
        if (!system)
            continue;
        system->setZOrder(emitter.priority);
        system->setVisible(false);
        addChild(system);
        effects_.push_back({system, &emitter});
    }
    return true;
}

const std::vector<AvatarEffectNode::Effect>& AvatarEffectNode::effects() {
    std::erase_if(effects_, [this](const Effect& effect) { return !findChildRecursion(effect.system); });
    return effects_;
}

void AvatarEffectNode::setEffectTargetLayer(engine::Node* target) {
    for (const Effect& effect : effects())
        effect.system->setSpawnTargetSpace(target);
}

void AvatarEffectNode::setCurrentFrame(int animate, int frame) {
    currentAnimate_ = animate;
    currentFrame_ = frame;
}

void AvatarEffectNode::reloadImage() {
    for (const Effect& effect : effects())
        effect.system->reloadImage();
}

void AvatarEffectNode::draw() {
    Graphics2D::getGobal()->setAlpha(getAlpha());
    for (const auto& [system, emitter] : effects()) {
        if (emitter->syncAnimation)
            followAnimation(*system);
        else
            place(*system, *emitter);
    }
    Graphics2D::getGobal()->setAlpha(1);
}

void AvatarEffectNode::followAnimation(ParticleSystem& system) const {
    system.setOriginOffset({});
    system.setParticleScale({getScaleX(), getScaleY()});
    system.setVisible(true);
    system.setAnimateFrame(true, currentAnimate_, currentFrame_);
}

void AvatarEffectNode::place(ParticleSystem& system, const qv_g2d::AvatarParticleEmitter& emitter) const {
    const qv_g2d::AvatarFramePosition* position = emitter.findFirstPos(currentAnimate_, currentFrame_);
    system.setVisible(position && !position->hide);
    if (!position)
        return;
    system.setOriginOffset({position->x, position->y});
    // The children are kept in z order, so the z that the frame gives takes the effect to its place among
    // them at once: a z that only changed the number would put the children out of order for the next one
    // added.
    if (const int zOrder = wholePixels(position->z); zOrder != system.getZOrder())
        system.setZOrder(zOrder);
}

} // namespace qv
