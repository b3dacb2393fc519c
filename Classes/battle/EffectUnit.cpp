/*
 * Loads editor animations into the unit's own sprite or into one the caller passes, and takes the
 * unit off the map again. `init` has to run before `showNamed`, which loads into the sprite
 * created there.
 */
#include "Classes/battle/EffectUnit.h"

#include "Classes/app/SoundController.h"
#include "Classes/unit/SpriteExt1.h"

namespace quivane {
namespace {

std::string effectPath(const std::string& name) {
    return "g2d/effect/" + name + "/output/effect.bin";
}

} // namespace

bool EffectUnit::init() {
    body_ = SpriteExt1::spriteWithNULL();
    addChild(body_);
    return true;
}

void EffectUnit::loadNumbered(SpriteExt1& sprite, uint16_t effectId, bool keep, float level) {
    // The editor name serves twice: with the prefix as the folder, and bare as the sprite inside
    // the file.
    const std::string name = editorName(effectId);
    sprite.loadAnimation(effectPath("effect_" + name), name, true, keep, level);
}

void EffectUnit::playEffectSound(uint32_t soundId) {
    if (soundId != 0)
        SoundController::getInstance()->playEffect(int32_t(soundId));
}

void EffectUnit::showNamed(const std::string& name, const std::string& spriteName, bool async) {
    body_->loadAnimation(effectPath(name), spriteName, async, false, kReleaseLevel);
    body_->setAction(0, true);
}

void EffectUnit::removeSelf() {
    if (addSpriteListener_)
        addSpriteListener_->removeSp(this);
    else
        removeFromParent();
}

} // namespace quivane
