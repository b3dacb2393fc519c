#include "Classes/unit/State.h"

#include "engine/base/Pending.h"

namespace quivane {

State* State::initState() {
    return engine::create<State>();
}

void State::setShow(int sound, int effect) {
    showSound_ = sound;
    showEffect_ = effect;
}

void State::createShow(Unit* owner, AddSpriteListener* world) {
    PENDING("SkillElement::initSkillElement", owner, world, showSound_, showEffect_);
}

} // namespace quivane
