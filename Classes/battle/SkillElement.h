#pragma once

// A skill's effect on the map: the flash on a caster, a hit, an aura, a trap or the body of a projectile. An
// effect of six animations has a layer behind its owner and one in front, for each direction; any other has
// only the front. It removes itself after the longer layer, unless it loops.

#include "Classes/battle/EffectUnit.h"

namespace quivane {

class SkillElement : public EffectUnit {
public:
    /// Autoreleased, and empty until `setShow`. The back layer becomes a child of `owner`, or without one, of
    /// the element. Owner and listener may be null; `flag` is kept and changes nothing.
    static SkillElement* initSkillElement(uint32_t direction, Unit* owner, AddSpriteListener* listener,
                                          bool flag = false);

    /// Through `initSkillElement`.
    SkillElement(uint32_t direction, Unit* owner, AddSpriteListener* listener, bool flag);
    ~SkillElement() override;
    /// Makes both layers, still empty.
    bool init() override;
    void update(float seconds) override;
    /// Lets go of its sprites, and takes the back layer off the owner; it plays no more.
    void onExit() override;

    /// Effect 0 is neither shown nor heard, and never ends.
    void setShow(uint16_t soundId, uint16_t effectId);
    /// Makes it loop.
    void setIsBuff(bool loop) { loop_ = loop; }
    void setDirection(int direction);
    /// Drops the back layer of an effect that has none.
    void setDefaut();
    /// Places the front layer inside the element.
    void setNode2Postion(float x, float y);
    /// Turns the layers; the element itself stays as it is.
    void setRotation(float degrees) override;

    /// Steps the back layer.
    void update1(float seconds);
    void removeNode1();
    /// The front layer is stepped by `update` itself.
    void update2(float) {}

    /// Null when the effect has no back layer, or that has ended.
    SpriteExt1* getBackSprite() const { return backNode_ ? backSprite_ : nullptr; }

private:
    int frontAction() const;
    enum class Removal { Deferred, AtOnce };
    void finish(Removal removal);

    /// Not retained, and followed only by `init`: later, only whether there is one counts.
    Unit* owner_ = nullptr;
    engine::Ref<Unit> backNode_;
    SpriteExt1* backSprite_ = nullptr; ///< The child of `backNode_`.
    int direction_ = dir::kUp;
    bool loop_ = false;
    [[maybe_unused]] bool flag_ = false;
};

/// An effect of one layer and no direction, which loops for ever.
class SkillEvent : public EffectUnit {
public:
    /// Autoreleased.
    static SkillEvent* initSkillEvent();
    /// Adds its one sprite, still empty.
    bool init() override;

    void update(float seconds) override;
    void setShow(uint16_t soundId, uint16_t effectId);
};

} // namespace quivane
