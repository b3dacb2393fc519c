#pragma once

// An effect of one layer, for markers and short effects on units: selection rings, hit sparks, the touch
// marker, a level-up. It plays once and removes itself, loops, or stays on its last frame.

#include "Classes/battle/EffectUnit.h"

namespace quivane {

class BlinkSkill : public EffectUnit {
public:
    /// Autoreleased, and empty until it is given something to show.
    static BlinkSkill* initBlinkSKill(int16_t direction);

    /// The main sprite, its only child.
    bool init() override;
    void update(float seconds) override;

    /// A skill's effect, facing the direction if it has three animations or more. Effect 0 does nothing.
    void setShow(uint16_t soundId, uint16_t effectId);
    /// A sprite of "g2d/effect/`name`".
    void setShow(const std::string& name, const std::string& spriteName) { showNamed(name, spriteName); }
    void setShowByPath(const std::string& path, const std::string& spriteName);

    /// Makes it loop.
    void setIsBuff(bool loop) { loop_ = loop; }
    /// Makes it stay on its last frame.
    void setIsShowEnd(bool stay) { stayAtEnd_ = stay; }

private:
    int16_t direction_ = dir::kUp;
    bool loop_ = false;
    bool stayAtEnd_ = false;
};

} // namespace quivane
