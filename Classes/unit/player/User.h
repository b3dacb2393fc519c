#pragma once

// The local player's unit, made anew for each map. It reports its movement, casts and uses what the shortcut
// bar holds, follows units and walks routes, and obeys the restrictions that the server puts on it.

#include "Classes/unit/player/FollowTarget.h"
#include "Classes/unit/player/MoveSync.h"
#include "Classes/unit/player/Player.h"
#include "Classes/world/AutoRunListener.h"

namespace quivane {

class Fast;
class InteractMetiral;
class ItemFast;
class SkillFast;
class TaskListNotifyMission;

class User : public Player {
public:
    /// Bits of `setARL`.
    enum Restriction : uint32_t {
        kNoMoving = 1 << 0,
        kNoSkills = 1 << 2,
        kNoControl = 1 << 3,
        kNoItems = 1 << 4,
        kNoSync = 1 << 8,
    };

    /// What `doSkillFast` gives, unless it is another refusal of the world's PvP check.
    enum CastResult : int8_t { kCast = 0, kRefused = 1, kAskingForPvp = 2, kBusy = 3 };

    /// What the caption over the head says.
    enum class Activity : uint8_t { AutoFight = 0, AutoRun = 1, Gathering = 2 };

    /// The `getChargeBarKind` while a soul is being absorbed.
    static constexpr uint8_t kSoulChargeBar = 3;
    static constexpr engine::Point kNoMoveTarget{-1, -1};

    /// Autoreleased.
    static User* initUser();

    User();
    ~User() override;

    bool init() override;
    void update(float seconds) override;
    /// Places the node as it is, with none of a player's own placing.
    void setPosition(engine::Point position) override { Player::setPosition(position); }
    using Player::setPosition;
    /// Sends what has changed of the movement, and the queued attack.
    void updateSelf(float seconds) override;

    // Figures.

    virtual uint32_t getExp() const { return exp_; }
    virtual void setExp(uint32_t exp) { exp_ = exp; }
    virtual uint32_t getMaxExp() const { return maxExp_; }
    virtual void setMaxExp(uint32_t exp) { maxExp_ = exp; }
    /// Soul power.
    uint32_t getPower() const { return power_; }
    void setPower(uint32_t power) { power_ = power; }
    uint32_t getMaxPower() const { return maxPower_; }
    void setMaxPower(uint32_t power) { maxPower_ = power; }
    /// In percent.
    uint8_t getPowerProportion() const;
    bool isPowerFull() const { return maxPower_ != 0 && power_ == maxPower_; }

    bool findStateFromID(uint32_t templateId) const { return getStateFromID(templateId) != nullptr; }
    State* getStateFromID(uint32_t templateId) const;

    // Restrictions.

    void setARL(uint32_t restrictions);
    bool canMove() const override;
    virtual bool canControl() const { return !isRestricted(kNoControl); }
    // Why a player who is out of fights is so.
    bool userPVPProtect() const;
    bool userSealPVPProtect() const;
    bool userReviveProtect() const;

    // Movement.

    /// The world calls it after each frame's step.
    virtual void move(float seconds);
    void toWait() override;
    void afterDeath(engine::Node* node) override { Player::afterDeath(node); }
    void changeDir(int16_t direction) override;
    void actProcess() override;
    void preSendPos(engine::Point position, int16_t direction, MoveState state, int16_t speed);
    virtual void processSendPos();
    /// Whether the state, the position or the speed is to be reported.
    bool checkSend() const;
    /// Drops every change that is still to be reported.
    void refreshSend();
    /// Whether the player stands on a transfer point. It asks for the next map when it has walked in there,
    /// or with `force`.
    bool checkMapChange(bool force);

    // The aim.

    void setAim(Unit* target) override;
    void removeAim() override;
    void changeDirToAim();
    void setTargetListner(TargetListner* listener) { targetListener_.set(listener); }

    // The shortcut bar. Slots beyond it are ignored.

    /// The slots are `UserData`'s.
    void setAllFast(std::span<engine::Ref<Fast>> slots);
    /// Null only beyond the bar.
    Fast* getFast(size_t slot) const;
    /// Null empties the slot.
    void changeFast(engine::Ref<Fast> fast, uint8_t slot);
    virtual void setFastChangeListner(FastChangeListner* listener) { fastListener_.set(listener); }
    FastChangeListner* getFastChangeListner() const { return fastListener_.get(); }

    bool isAvaible(Fast* fast) const;
    /// Starts the short cooldown that skills share.
    void coolDownAll(const Fast* used);
    void userSkillCD(float seconds);
    /// Mode 0 reports the seconds left, and mode 1 ends the cooldown.
    void upDateCoolDown(uint8_t slot, uint8_t mode, float seconds);
    void finishCoolDown(uint32_t id);

    // Skills and items.

    GameResult checkCanSkill() const;
    GameResult isUsable(SkillFast* skill) const;
    /// A `CastResult`.
    int8_t doSkillFast(SkillFast* skill);
    /// Queues the attack message for the next frame.
    void preAttack(uint32_t skillId, UnitIdRef target);
    virtual void processSendSkill();
    void cancelSkill() override;
    /// The aim at the last cast.
    Unit* getLastSkillTarget() const { return lastSkillTarget_; }
    void setSkillType(int16_t type);
    int16_t getSkillType() const { return skillType_; }
    void setSkillDelay(float seconds) { skillDelay_ = seconds; }
    float getSkillDelay() const { return skillDelay_; }

    GameResult checkCanItem() const;
    void doItemFast(ItemFast* item);

    void setGathering(InteractMetiral* material);

    // Following and auto-run. Starting one ends the other.

    void setFollow(std::unique_ptr<FollowTarget> follow);
    void cancelFollow();
    FollowTarget* getFollow() const { return follow_.get(); }
    bool isFollowTarget() const { return follow_ != nullptr; }
    void doFollowTarget();

    void setAutoRun(std::unique_ptr<FollowTarget> route);
    void cancelAutoRun();
    FollowTarget* getAutoRun() const { return autoRun_.get(); }
    /// Whether a walk is under way: a route with waypoints left, or a destination kept between two legs of
    /// the walk, while the next is asked for or the map changes.
    bool isAutoRunning() const;
    /// The destination, in tiles, that is kept across map changes.
    void setAutoRunTarget(uint16_t map, uint16_t x, uint16_t y);
    /// Who hears of the arrival of the walk under way, and what it is told; it goes when the walk arrives, is
    /// cancelled or is replaced.
    void setAutoRunTargetLiser(AutoRunListener* listener, intptr_t data = 0);
    AutoRunListener* getAutoRunTargetLiser() const;
    intptr_t getAutoRunListenerData() const { return autoRunListenerData_; }

    /// Steers towards the next waypoint.
    void commandListProcess(FollowTarget::Route& route);
    void autoMoveEnd();

    // Looks and sound.

    void setShowOnHook(bool show, Activity activity = Activity::AutoFight);
    /// The guide arrow, which stays until a while after the player has moved on.
    void showArrow(bool on);
    void soulEffect();
    void updateSelectEff() override;
    void playEffectSound(uint32_t id) override;

    // Shared with the world and the player's data.

    uint16_t mapId = 0;
    float weaponSpeed = 0;
    /// The waypoint at which the world is to stop the walk.
    engine::Point moveTarget = kNoMoveTarget;
    uint16_t autoRunTargetMap = 0; ///< 0 for none.
    uint16_t autoRunTargetX = 0;
    uint16_t autoRunTargetY = 0;
    /// The task panel's mission that the walk goes to, carried across a map change until the walk arrives.
    engine::Ref<TaskListNotifyMission> autoRunMission;
    bool aimChosen = false;     ///< By the player, and not for being the nearest.
    bool movedThisWalk = false; ///< Since the player last stood.
    bool gatherDone = false;    ///< The last gathering ran to its end.
    bool onTransferZone = true; ///< Not out of every transfer zone since the arrival or the last request.
    bool mapChangeSent = false;

protected:
    struct Attack {
        uint32_t skillId = 0; ///< 0 for none.
        std::optional<UnitId> target;
    };

    Attack pendingAttack_;

private:
    bool isRestricted(Restriction restriction) const { return restrictions_ & restriction; }
    static bool isAutoFighting();
    void stopWalking() { setMoveData(direction_, false, 0); }
    static void releaseJoystick();

    void sendMove(MoveState state) const;
    void requestMapChange();

    bool isBasicAttack(const Fast& fast) const;
    static void refreshAutoFightSkills();
    // Null for none.
    const UnitId* targetOf(const SkillFast& skill) const;
    const UnitId* aimId() const;
    void showSoulAbsorbing();

    void arriveAtTarget();
    void castOnTarget(SkillFast& skill);
    void goOnWithBasicAttack();
    void steerTo(engine::Point waypoint, int16_t direction);
    void finishRoute();
    /// Drops the listener of the walk, its data and the mission that it went to.
    void forgetArrival();

    void countGathering(float seconds);
    void countArrow(float seconds);

    MoveSync sync_;
    std::unique_ptr<FollowTarget> follow_;
    std::unique_ptr<FollowTarget> autoRun_;
    ListenerSlot<AutoRunListener> autoRunListener_;
    intptr_t autoRunListenerData_ = 0;
    ListenerSlot<TargetListner> targetListener_;
    ListenerSlot<FastChangeListner> fastListener_;
    std::span<engine::Ref<Fast>> fasts_;
    UnitRef<Unit> lastSkillTarget_;

    uint32_t restrictions_ = 0;
    uint32_t exp_ = 0;
    uint32_t maxExp_ = 0;
    uint32_t power_ = 0;
    uint32_t maxPower_ = 0;
    float skillDelay_ = 0;
    int16_t skillType_ = 0;

    engine::Point arrowOrigin_;
    float arrowTime_ = 0;
    bool arrowCounting_ = false;
};

} // namespace quivane
