/*
 * Shows one animation on the body sprite and advances it from `update`. A show method has to load
 * something first; what happens after the last frame depends on the two flags, and looping wins if
 * both are set.
 */
#include "Classes/battle/BlinkSkill.h"

#include "Classes/unit/SpriteExt1.h"

namespace quivane {
namespace {

constexpr float kKeptLevel = 100;
constexpr int kFacingAnimations = 3;

} // namespace

BlinkSkill* BlinkSkill::initBlinkSKill(int16_t direction) {
    auto* effect = engine::create<BlinkSkill>();
    effect->direction_ = direction;
    return effect;
}

bool BlinkSkill::init() {
    return EffectUnit::init();
}

void BlinkSkill::setShow(uint16_t soundId, uint16_t effectId) {
    if (effectId == 0)
        return;
    loadNumbered(*body_, effectId, true, kKeptLevel);
    const bool faces = body_->getAnimateCount() >= kFacingAnimations;
    body_->setAction(faces ? facingAnimation(0, direction_) : 0, true);
    playEffectSound(soundId);
}

void BlinkSkill::setShowByPath(const std::string& path, const std::string& spriteName) {
    body_->loadAnimation(path, spriteName, false, true, kKeptLevel);
    body_->setAction(0, true);
}

void BlinkSkill::update(float) {
    // While the sprite is loading nothing advances, so a slow load neither skips frames nor ends
    // the effect early.
    if (!findChildRecursion(body_) || !body_->isLoadFinish())
        return;
    if (loop_ || !body_->isEnd())
        body_->updateFrame();
    else if (!stayAtEnd_)
        removeSelf();
}

} // namespace quivane
