#pragma once

// The base of every unit that fights. It holds level, HP and MP, the skill in use with its timers, the
// server's orders that the subclass works off, the numbers waiting to float up, and the buffs.

#include "Classes/unit/CombatRecords.h"
#include "Classes/unit/Unit.h"
#include "engine/base/WeakListener.h"

#include <deque>

namespace quivane {

class SkillElement;
class State;

class UnitSprite : public Unit {
public:
    enum class HitSound : uint8_t { Other = 0, Hit = 1, RecoveryHp = 2, RecoveryMp = 3 };

    /// Shows the next number, runs down the buffs and fades.
    void update(float seconds) override;
    void onExit() override { Unit::onExit(); }

    // Values.

    virtual uint16_t getLevel() const { return level_; }
    virtual void setLevel(uint16_t level) { level_ = level; }
    virtual uint32_t getHP() const { return hp_; }
    virtual void setHP(uint32_t hp) { hp_ = hp; }
    virtual uint32_t getMaxHP() const { return maxHp_; }
    virtual void setMaxHP(uint32_t maxHp) { maxHp_ = maxHp; }
    virtual uint32_t getMP() const { return mp_; }
    virtual void setMP(uint32_t mp) { mp_ = mp; }
    virtual uint32_t getMaxMP() const { return maxMp_; }
    virtual void setMaxMP(uint32_t maxMp) { maxMp_ = maxMp; }
    bool isDead() const { return dead_; }

    // What the subclass shows.

    virtual void toWait() = 0;
    virtual void toAttack() = 0;
    virtual void toSkillFire(uint8_t fireMode) = 0;
    virtual void changeDir(int16_t direction) = 0;
    virtual void toDeath() {}
    virtual void reborn() {}
    virtual void playHitSound(HitSound) {}

    // Orders and movement.

    std::deque<ActPack>& getActList() { return actList_; }
    const std::deque<ActPack>& getActList() const { return actList_; }
    void addAct(const ActPack& act) { actList_.push_back(act); }
    void removeActList() { actList_.clear(); }

    MoveData& getMoveData() { return move_; }
    const MoveData& getMoveData() const { return move_; }
    int16_t getDirection() const { return direction_; }
    /// Only stores it; `changeDir` also turns the figure.
    void setDirection(int16_t direction) { direction_ = direction; }
    /// Turns to the aim, unless that lies exactly on a diagonal.
    void resetDirection();

    /// Whether the unit, going that way, is in the tile's row or column.
    virtual bool isReached(engine::Point tile, int16_t direction) const;
    /// Whether the unit, going that way, has not passed the tile.
    virtual bool canReach(engine::Point tile, int16_t direction) const;
    /// Shifts the unit across the direction of travel, just into the tile's row or column.
    virtual void fixMovePosition(engine::Point tile, int16_t direction);
    /// Shifts the unit just into the tile.
    virtual void fixPosition(engine::Point tile);
    /// Shifts the unit well into the tile.
    void restPosition(engine::Point tile);

    // A skill: `doSkill`, the wind-up, `toSkillFire`, the channel, `cancelSkill`. Times are in seconds.

    virtual void doSkill(const SkillDisplay& display, uint32_t skillId, Unit* target);
    virtual void cancelSkill() {}
    virtual void cancelChannel();
    /// Runs the wind-up and the channel down. Subclasses call it from their update.
    void skillCharging(float seconds);

    void setSkillNow(uint32_t skillId) { skillNow_ = skillId; }
    uint32_t getSkillNow() const { return skillNow_; }
    const SkillDisplay& getSkillDisplay() const { return skillDisplay_; }
    float getChargeLeft() const { return chargeLeft_; }
    /// 0 while no skill winds up.
    float getChargeTotal() const { return chargeTotal_; }
    /// Whether the last wind-up ran to its end.
    bool isSkillFired() const { return skillFired_; }
    /// The server has ended the wind-up.
    void finishCharge() {
        chargeLeft_ = 0;
        skillFired_ = true;
    }
    /// The kind of `ChargeUI` that shows the wind-up.
    uint8_t getChargeBarKind() const { return chargeBarKind_; }

    float getChannelTime() const { return channelTime_; }
    virtual void setChannelTime(float seconds) { channelTime_ = seconds; }
    virtual float getChannelTimeMax() const { return channelTimeMax_; }
    virtual void setChannelTimeMax(float seconds) { channelTimeMax_ = seconds; }
    virtual void resetChannelTime(float seconds) { channelTime_ = channelTimeMax_ = seconds; }

    float getGatherLeft() const { return gatherLeft_; }
    float getGatherTotal() const { return gatherTotal_; }
    /// The caption of the bar that shows the running action.
    const std::string& getGatherLabel() const { return gatherLabel_; }

    // Effects.

    /// Plays a skill's effect on this unit, once.
    void addEffect(uint32_t effectId, uint32_t direction, uint32_t soundId);
    /// A looping effect that is not added to anything yet; null when both ids are 0.
    virtual SkillElement* resetEffect(uint16_t soundId, uint16_t effectId);
    virtual void resetZorder();
    void setLvUpEffect();
    void setRankUpEffect();

    // Floating numbers, of which one is shown in each update.

    void addDamageData(const DamagedData& damage) { damageList_.push_back(damage); }
    /// Takes the oldest.
    std::optional<DamagedData> getDamageData();
    void removeDamageList() { damageList_.clear(); }
    void showDamage();

    // Buffs.

    /// One whose id is here already only refreshes that.
    void addBuff(State* buff);
    /// A count other than 0 is what remains of the stack, and the buff stays.
    void removeBuff(const UnitId& id, uint32_t count = 0);
    State* getStateFromUID(const UnitId& id);
    void countBuffTime(float seconds);
    /// A unit has one listener, which is told of the present buffs at once.
    void setBufferListner(BufferListner* listener);
    void removeBufferListner() { bufferListener_.reset(); }
    /// As a listener leaves: another that has taken its place since keeps listening.
    void removeBufferListner(const BufferListner* listener) {
        if (bufferListener_.is(listener))
            bufferListener_.reset();
    }

protected:
    /// Through the world, when the unit is in one.
    void placeAt(engine::Point position);
    /// The fire effect of the skill in use. Only the local player's is heard.
    void showFireEffect();
    /// The projectile of the skill in use, if it has one.
    void launchProjectile();
    /// Aims at the target of an attack order, when it is a sprite, and strikes or starts the order's skill.
    void startAttack(const ActPack& order);
    /// The aim and plain strike of `startAttack`. True when the order casts a skill instead, whose sound and
    /// parameter the unit has then taken.
    bool aimAttack(const ActPack& order);
    /// Drops the order being carried out when another waits behind it, and says whether one did.
    bool takeNextOrder();

    std::deque<ActPack> actList_;
    MoveData move_;
    int16_t direction_ = dir::kUp;
    bool dead_ = false;

    uint32_t skillNow_ = 0;
    SkillDisplay skillDisplay_;
    uint8_t fireMode_ = SkillDisplay::kAttackPose;
    uint8_t targetMode_ = 0;
    uint8_t attackParam_ = 0;
    int16_t attackSound_ = 0;
    uint8_t chargeBarKind_ = 1;
    bool skillFired_ = false;
    float chargeLeft_ = 0;
    float chargeTotal_ = 0;
    float channelTime_ = 0;
    float channelTimeMax_ = 0;

    float gatherLeft_ = 0;
    float gatherTotal_ = 0;
    std::string gatherLabel_;

    uint16_t level_ = 0;
    uint32_t hp_ = 0;
    uint32_t maxHp_ = 0;
    uint32_t mp_ = 0;
    uint32_t maxMp_ = 0;

private:
    void fixRow(engine::Point tile);
    void fixColumn(engine::Point tile);
    void playCelebration(const std::string& path);
    void runBurstClock(float seconds);
    int16_t nextBurstIndex();
    engine::Node& buffHolder();
    void endBuff(State& buff);

    std::deque<DamagedData> damageList_;
    engine::Ref<engine::Node> buffs_;
    /// A panel of the HUD, which may go first.
    engine::WeakListener<BufferListner> bufferListener_;
    int hitSoundCooldown_ = 0; ///< In updates.
    float burstTimer_ = 0;
    int16_t burstIndex_ = 0;
};

} // namespace quivane
