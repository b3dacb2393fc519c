#pragma once

// One buff, hung under a fighting unit. Its unit id tells it from other buffs.

#include "Classes/unit/Unit.h"

namespace quivane {

class SkillElement;

class State : public Unit {
public:
    /// Autoreleased.
    static State* initState();

    /// What `createShow` will play.
    void setShow(int sound, int effect);
    /// Starts the looping effect on the buff's owner.
    void createShow(Unit* owner, AddSpriteListener* world);
    /// The effect that `createShow` made, a child of the buff; null before.
    SkillElement* getEffect() const { return effect_; }

    uint32_t templateId = 0;
    uint16_t level = 0;
    uint16_t iconId = 0; ///< 0 is none.
    float timeLeft = 0;  ///< In seconds.
    uint32_t stackCount = 0;
    bool permanent = false;

private:
    int showSound_ = 0;
    int showEffect_ = 0;
    SkillElement* effect_ = nullptr;
};

} // namespace quivane
