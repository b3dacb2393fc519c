/*
 * Creates a particle system for each emitter of an avatar, keeps it as a child node and, at each
 * draw, sets it up for the current animation and frame. An effect either follows the animation by
 * itself or takes offset, visibility and depth from the emitter's position for that frame. Depths
 * are only noted while drawing and reach the child order later, when a child is added or
 * reordered.
 */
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
        // Effects start hidden, since they have no position until the first draw gives them one.
        system->setVisible(false);
        addChild(system);
        // The entry points into the avatar's own emitter list, so that list must not be resized or
        // replaced while this node lives; `avatar_` holds the avatar for that reason.
        effects_.push_back({system, &emitter});
    }
    return true;
}

std::vector<AvatarEffectNode::Effect>& AvatarEffectNode::effects() {
    // Removed systems are dropped here, on access, so loops must go through this method instead of
    // `effects_`. A system that sits deeper below this node still counts as present.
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
    for (Effect& effect : effects()) {
        if (effect.emitter->syncAnimation)
            followAnimation(*effect.system);
        else
            place(effect, currentAnimate_, currentFrame_);
    }
    Graphics2D::getGobal()->setAlpha(1);
}

void AvatarEffectNode::followAnimation(ParticleSystem& system) const {
    // The offset is cleared because here the system gets the frame itself instead of a position
    // for it.
    system.setOriginOffset({});
    system.setParticleScale({getScaleX(), getScaleY()});
    system.setVisible(true);
    system.setAnimateFrame(true, currentAnimate_, currentFrame_);
}

void AvatarEffectNode::place(Effect& effect, int animate, int frame) {
    const qv_g2d::AvatarFramePosition* position = effect.emitter->findFirstPos(animate, frame);
    // A hidden position still updates offset and depth below, whereas a frame with no position
    // leaves both as they were.
    effect.system->setVisible(position && !position->hide);
    if (!position)
        return;
    effect.system->setOriginOffset({position->x, position->y});
    // The effects keep their place among the children until these are next put in order.
    effect.frameZOrder = wholePixels(position->z);
}

void AvatarEffectNode::applyFrameZOrders() {
    for (Effect& effect : effects()) {
        // The exchange empties the noted depth, so each one is applied once. The call names
        // `QVNode` because this class's own `reorderChild` would come back here and walk the same
        // list in the middle of the loop.
        if (const auto zOrder = std::exchange(effect.frameZOrder, std::nullopt))
            QVNode::reorderChild(effect.system, *zOrder);
    }
}

void AvatarEffectNode::addChild(engine::Node* child, int zOrder, int tag) {
    applyFrameZOrders();
    QVNode::addChild(child, zOrder, tag);
}

void AvatarEffectNode::reorderChild(engine::Node* child, int zOrder) {
    applyFrameZOrders();
    QVNode::reorderChild(child, zOrder);
}

} // namespace qv
