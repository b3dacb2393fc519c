#pragma once

// The projectile of a ranged skill. It homes in on its aim and plays the skill's hit there on arrival; when
// it loses the aim or leaves the map it just goes. The world moves it every frame, by its move record.

#include "Classes/battle/EffectUnit.h"
#include "Classes/unit/CombatRecords.h"

namespace quivane {

class SkillElement;

class FlySkill : public EffectUnit {
public:
    /// Pixels per second.
    static constexpr int16_t kSpeed = 600;

    /// Autoreleased; it starts where `from` stands. `target` may be null.
    static FlySkill* initFlySkill(Unit* from, Unit* target, uint32_t skillId, uint32_t effectId,
                                  uint32_t soundId);

    bool init() override;
    void update(float seconds) override;

    /// With effect 0 it flies unseen and unheard.
    void setShow(uint16_t soundId, uint16_t effectId);
    /// A sprite of "g2d/effect/`name`", which does not turn.
    void setShow(const std::string& name, const std::string& spriteName) {
        showNamed(name, spriteName, true);
    }
    /// The area that it may fly in, in pixels.
    void setShowRect(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
        area_ = {x, y, width, height};
    }
    /// What the target plays on arrival.
    void setTargetEffect(uint32_t effectId, uint32_t soundId, uint16_t direction);

    uint32_t getSkillId() const { return skillId_; }
    virtual bool haveTarget() const { return getAim() != nullptr; }
    bool isFlyingAt(const UnitId& id) const { return haveTarget() && getAim()->hasId(id); }
    virtual float getFromX() const { return from_.x; }
    virtual float getFromY() const { return from_.y; }
    // Without a target, where the projectile is.
    virtual float getTargetX() const { return targetPosition().x; }
    virtual float getTargetY() const { return targetPosition().y; }

    const MoveData& getMoveData() const { return move_; }
    /// The first number, a direction, is not used: a projectile flies along its heading.
    void setMoveData(int direction, bool moving, float degrees);
    /// Turns to the target.
    virtual void caculateDir();
    /// Whether the step to `next` would reach or pass the target.
    bool checkMove(const engine::Point& next) const;
    bool checkCollistion() const;
    /// Its edges are inside.
    bool checkInBound() const;

    // The projectile may be gone after either of these.
    /// It has arrived.
    virtual void doEffect();
    void doRemove() { removeSelf(); }

private:
    struct Hit {
        uint32_t effectId = 0;
        uint32_t soundId = 0;
        uint16_t direction = 0;
    };

    struct Area {
        uint32_t x = 0;
        uint32_t y = 0;
        uint32_t width = 0;
        uint32_t height = 0;
    };

    engine::Point targetPosition() const;

    engine::Ref<SkillElement> element_;
    engine::Point from_;
    Area area_;
    MoveData move_{.speed = kSpeed};
    Hit hit_;
    uint32_t skillId_ = 0;
};

} // namespace quivane
