#pragma once

// A skill's effect on the map: the flash on a caster, a hit, an aura, a trap or the body of a projectile. An
// effect of six animations has a layer behind its owner and one in front, for each direction; any other has
// only the front. It removes itself after the longer layer, unless it loops.

#include "Classes/battle/EffectUnit.h"

namespace quivane {

class SkillElement : public EffectUnit {
public:
    /// Autoreleased, and empty until `setShow`. The back layer becomes a child of `owner`, or without one, of
    /// the element. Owner and listener may be null.
    static SkillElement* initSkillElement(uint32_t direction, Unit* owner, AddSpriteListener* listener);

    ~SkillElement() override;
    using EffectUnit::init;
    bool init(uint32_t direction, Unit* owner, AddSpriteListener* listener);
    void update(float seconds) override;
    void onExit() override;

    /// Effect 0 is neither shown nor heard, and never ends.
    void setShow(uint16_t soundId, uint16_t effectId);
    /// Makes it loop.
    void setIsBuff(bool loop) { loop_ = loop; }
    void setDirection(int direction);
    /// Places the front layer inside the element.
    void setNode2Postion(float x, float y);
    /// Turns the layers; the element itself stays as it is.
    void setRotation(float degrees) override;

    /// Null when the effect has no back layer, or that has ended.
    SpriteExt1* getBackSprite() const { return backNode_ ? backSprite_ : nullptr; }

private:
    /// Drops the back layer of an effect that has none.
    void setDefaut();
    int frontAction() const;
    /// Steps the back layer.
    void update1();
    void removeNode1();
    enum class Removal { Deferred, AtOnce };
    void finish(Removal removal);

    engine::Ref<Unit> backNode_;
    SpriteExt1* backSprite_ = nullptr; ///< The child of `backNode_`.
    int direction_ = dir::kUp;
    bool hasOwner_ = false;
    bool loop_ = false;
};

/// An effect of one layer and no direction, which loops for ever.
class SkillEvent : public EffectUnit {
public:
    /// Autoreleased.
    static SkillEvent* initSkillEvent();

    void update(float seconds) override;
    void setShow(uint16_t soundId, uint16_t effectId);
};

} // namespace quivane
