/*
 * Plays a skill effect as a front sprite on the element and, for some effects, a back sprite on a
 * node under the owner. Showing an effect loads the sprites, and each update then applies the
 * direction, steps both layers and decides whether the element is finished. The back node doubles
 * as the flag for a back layer: once it is null, the back sprite must not be touched.
 */
#include "Classes/battle/SkillElement.h"

#include "Classes/unit/SpriteExt1.h"
#include "quivanelab/tex/QVTexture2DManager.h"

namespace quivane {
namespace {

// Below zero, so that the layer draws behind its parent.
constexpr int kBackZ = -2;

// The groups of three animations in an effect with two layers.
constexpr int kBackGroup = 0;
constexpr int kFrontGroup = 1;
constexpr int kTwoLayerAnimations = 6;

} // namespace

SkillElement* SkillElement::initSkillElement(uint32_t direction, Unit* owner, AddSpriteListener* listener,
                                             bool flag) {
    return engine::create<SkillElement>(direction, owner, listener, flag);
}

SkillElement::SkillElement(uint32_t direction, Unit* owner, AddSpriteListener* listener, bool flag)
    : owner_(owner), direction_(int(direction % dir::kCount)), flag_(flag) {
    addSpriteListener_ = listener;
}

SkillElement::~SkillElement() {
    // With an owner, the back node is the owner's child and would stay there after the element has
    // gone.
    removeNode1();
}

bool SkillElement::init() {
    backSprite_ = SpriteExt1::spriteWithNULL();
    backSprite_->setBlend(qv::QVTexture2DManager::getTransparentBlend());
    backNode_ = Unit::initUnit();
    backNode_->addChild(backSprite_);
    (owner_ ? owner_ : this)->addChild(backNode_, kBackZ);
    if (!EffectUnit::init())
        return false;
    body_->setBlend(qv::QVTexture2DManager::getTransparentBlend());
    return true;
}

void SkillElement::onExit() {
    // The null front sprite makes later calls to show, turn or update return early.
    body_ = nullptr;
    if (owner_)
        removeNode1();
    Unit::onExit();
}

void SkillElement::setShow(uint16_t soundId, uint16_t effectId) {
    if (effectId == 0 || !body_)
        return;
    loadNumbered(*body_, effectId);
    // Runs before the back sprite is loaded, so that an effect without two layers does not load a
    // second copy.
    setDefaut();
    if (backNode_ && body_->isLoadFinish())
        loadNumbered(*backSprite_, effectId);
    setDirection(direction_);
    playEffectSound(soundId);
}

void SkillElement::setNode2Postion(float x, float y) {
    if (body_)
        body_->setPosition(x, y);
}

void SkillElement::setRotation(float degrees) {
    if (body_)
        body_->setRotation(degrees);
    if (backNode_)
        backNode_->setRotation(degrees);
}

void SkillElement::setDefaut() {
    // The animation count means something only after loading, so until then the back layer is
    // kept.
    if (body_ && body_->isLoadFinish() && body_->getAnimateCount() != kTwoLayerAnimations)
        removeNode1();
}

// Six animations use the second group of three by direction. Otherwise the pick is fixed: 0 for a
// single animation, 1 for two or three, and 3 for larger counts.
int SkillElement::frontAction() const {
    const int count = body_->getAnimateCount();
    if (count == kTwoLayerAnimations)
        return facingAnimation(kFrontGroup, direction_);
    if (count <= 1)
        return 0;
    return count <= 3 ? 1 : 3;
}

void SkillElement::setDirection(int direction) {
    setDefaut();
    // The unsigned remainder keeps even a negative direction in range.
    direction_ = int(unsigned(direction) % dir::kCount);
    if (!body_ || !body_->isLoadFinish())
        return;

    const int back = facingAnimation(kBackGroup, direction_);
    // An action is set only when it differs, because this runs every frame and setting it again
    // would restart the animation.
    if (backNode_ && backSprite_->isLoadFinish() && backSprite_->getCurrentAction() != back) {
        backSprite_->setAction(back, true);
        backSprite_->setVisible(backSprite_->getCurrentAction() == back);
    }
    if (const int front = frontAction(); body_->getCurrentAction() != front) {
        body_->setAction(front, true);
        body_->setVisible(true);
    }
}

void SkillElement::update(float seconds) {
    if (!body_)
        return;
    // Applied again each frame, since the sprites may finish loading after the effect was shown.
    setDirection(direction_);
    if (!body_->isLoadFinish())
        return;

    // A front layer that has ended waits, unstepped, while a back layer is still there. Only when
    // both are over does the element finish.
    if (loop_ || !body_->isEnd())
        body_->updateFrame();
    else if (!backNode_)
        return finish(Removal::Deferred);

    update1(seconds);
    if (!body_->isVisible() && !(backNode_ && backSprite_->isVisible()))
        finish(Removal::AtOnce);
}

void SkillElement::update1(float) {
    if (!backNode_)
        return;
    if (loop_ || !backSprite_->isEnd())
        backSprite_->updateFrame();
    else
        removeNode1();
}

void SkillElement::removeNode1() {
    // The member is cleared first, so a second call does nothing, while the local reference keeps
    // the node alive during its removal.
    if (const auto back = std::exchange(backNode_, nullptr))
        back->removeFromParent();
}

void SkillElement::finish(Removal removal) {
    // Without an owner but with a listener, the element leaves through its own removal path and
    // the timing asked for is not used.
    if (!owner_ && addSpriteListener_.get())
        return removeSelf();
    // An animation that has just played out is taken off with the next frame; a hidden one at once.
    if (removal == Removal::Deferred)
        safeRemoveFromParent(true);
    else
        removeFromParent();
}

SkillEvent* SkillEvent::initSkillEvent() {
    return engine::create<SkillEvent>();
}

bool SkillEvent::init() {
    return EffectUnit::init();
}

void SkillEvent::setShow(uint16_t soundId, uint16_t effectId) {
    // Returns before the sound as well, so effect 0 is silent.
    if (effectId == 0)
        return;
    loadNumbered(*body_, effectId);
    body_->setAction(0, true);
    playEffectSound(soundId);
}

void SkillEvent::update(float) {
    // There is no test for the end here, so this effect never removes itself.
    body_->updateFrame();
}

} // namespace quivane
