#pragma once

// The auto-fight loop: it picks the nearest fitting enemy, fires the player's shortcut skills at it in a
// fixed order, walks back when the hunt has strayed too far from its origin, and pauses while the joystick, a
// dialogue or another screen takes over. It sends only what a player's touch would send. It exists while
// auto-fight is on; `UserData` owns it, and the game scene ticks it every 0.3 s.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quivane {

class SkillFast;
class User;

class OnHookAI {
public:
    /// Why the loop pauses: each pauser sets and clears its own code, so that pauses overlap.
    enum PauseCode : uint8_t {
        kJoystick = 1,
        kNpcDialogue = 2,
        kSceneOffStage = 3,
        kMapChange = 5,
        kSoulButtonHeld = 6,
        kForcedGuideStep = 7,
        kGathering = 8,
    };
    /// What it hunts.
    enum TargetType : uint8_t { kMonsters = 0, kPlayers = 1, kAllFighters = 2 };

    /// How far from the origin the hunt may go, and how far it looks for a target, in pixels.
    static constexpr int kLeash = 320;
    static constexpr int kSearchRange = 320;

    explicit OnHookAI(bool testHp);
    virtual ~OnHookAI();
    OnHookAI(const OnHookAI&) = delete;
    OnHookAI& operator=(const OnHookAI&) = delete;

    /// From now on neither the tick nor the destructor touches the player unit.
    void closeAI() { closed_ = true; }
    /// Binds the player unit, whose position becomes the origin. Its shortcuts come with `initFast`.
    void setUser(User* user);
    /// Lets go of the player unit if it is that one, which goes with its map; the next map binds its own.
    void forgetUser(const User* user);

    void stop(uint8_t code);
    void start(uint8_t code);
    bool isRunning() const { return running_; }

    virtual void update(float seconds);

    /// Rebuilds the list of skills from the shortcut slots.
    void initFast();
    const std::vector<engine::Ref<SkillFast>>& getSkills() const { return skills_; }
    void setSoulSkill(bool on);

    void setOrigin();
    void setOrigin(int x, int y);
    engine::Point getOrigin() const { return origin_; }
    int getOriginDistance() const;

    /// These only ever lengthen the timer.
    void setWaitTime(float seconds);
    void setOriginTime(float seconds);

    /// Without it the loop fights back but looks for nothing new, and the player stands still.
    void setCanMove(bool allow);
    bool getCanMove() const { return canMove_; }

    void setTestHp(bool on) { testHp_ = on; }
    /// Whether the world takes reported damage off a monster at once.
    bool isTextHp() const { return testHp_; }
    void setFingTargetWaitTimeMax(float seconds) { searchPauseLength_ = seconds; }
    /// What it hunts: monsters (the first value), players, or monsters, players and robots.
    void setTargetType(uint8_t type) { targetType_ = type; }

private:
    static constexpr size_t kPauseSlots = 9;

    bool checkTarget() const;
    bool checkTargetDoWait() const;
    bool doAttack();
    void doFindTarget();
    bool tendGathering();
    bool returnWhenStrayed();
    bool skillReaches(const SkillFast& skill) const;

    std::array<uint8_t, kPauseSlots> pauses_{};
    engine::Point origin_;
    float originTimer_ = 0;
    bool returnToOrigin_ = false;
    bool testHp_ = false;
    float waitTimer_ = 0;
    float searchPause_ = 0;
    float searchPauseLength_ = 1;
    uint8_t targetType_ = kMonsters;
    /// The hero of the map; empty once that map has gone.
    engine::WeakRef<User> user_;
    bool running_ = true;
    std::vector<engine::Ref<SkillFast>> skills_;
    bool canMove_ = true;
    bool closed_ = false;
};

} // namespace quivane
