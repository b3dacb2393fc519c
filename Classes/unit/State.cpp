/*
 * Holds a buff's sound and effect numbers until createShow turns them into a SkillElement child.
 */
#include "Classes/unit/State.h"

#include "Classes/battle/SkillElement.h"

namespace quivane {

State* State::initState() {
    return engine::create<State>();
}

void State::setShow(int sound, int effect) {
    showSound_ = sound;
    showEffect_ = effect;
}

void State::createShow(Unit* owner, AddSpriteListener* world) {
    // The numbers are read here, so setShow must come first; effect_ owns nothing, the child list
    // does.
    SkillElement* effect = SkillElement::initSkillElement(dir::kUp, owner, world);
    effect->setShow(uint16_t(showSound_), uint16_t(showEffect_));
    effect->setIsBuff(true);
    addChild(effect);
    effect_ = effect;
}

} // namespace quivane
