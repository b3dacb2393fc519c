#pragma once

// A monster whose fight the client resolves itself: in the opening stage, and on maps of low synchronisation.
// It idles and patrols about its spawn tile, notices the local player, chases him along the grid, strikes and
// uses its skills on their timers, dies and is reborn. Ranges are in tiles, times in seconds.

#include "Classes/battle/stage/FightValues.h"
#include "Classes/unit/Monster.h"
#include "engine/base/WeakRef.h"

#include <memory>
#include <optional>
#include <vector>

namespace quivane {

class SingleUser;
struct SingleAttribute;

/// A skill of a simulated monster, from the stage's "mskilllist". Each monster has its own copy and timer.
struct MonsterSkill {
    int32_t min = 0;
    int32_t max = 0;
    int32_t range = 0;
    float timer = 0;
    float interval = 0;
    int32_t cet = 0;  ///< Kept, but not used.
    int32_t se = 0;   ///< The effect on the monster itself.
    int32_t anim = 0; ///< The effect on its target.
    int32_t mp = 0;
    int32_t sound = 0;
};

class SingleMonster : public Monster {
public:
    enum class State : uint8_t {
        Hidden,
        Appearing,
        Idle,
        Fighting,
        Returning,
        Dead,
        AwaitingRebirth,
        Counterattacking,
    };

    /// A chase reaches this far beyond the patrol and attack ranges unless the server says otherwise.
    static constexpr int16_t kEndlessChase = 999;
    /// The death time of a boss of the stage, which so never comes back.
    static constexpr int16_t kBossDeathTime = 9999;

    /// Autoreleased, hidden.
    static SingleMonster* initSingleMonster();

    SingleMonster();

    void update(float seconds) override;
    void reborn() override;
    size_t getActListLimit() const override;

    /// On a map of low synchronisation, from the server's template.
    void setLowSynchroData(const UnitId* id, int32_t templateId, const SingleAttribute* record, int32_t tileX,
                           int32_t tileY, char direction);
    /// In the opening stage, once the script has filled the rest: the monster shows up on that tile.
    void initData(int32_t tileX, int32_t tileY, int direction, bool rebirth, bool ai, int16_t showEffect,
                  int16_t showSound);
    void setDeathTimeMax(int seconds) { deathTime_ = int16_t(seconds); }
    int16_t getDeathTimeMax() const { return deathTime_; }
    void addSkill(std::unique_ptr<MonsterSkill> skill);
    void setCanMove(bool canMove) { canMove_ = canMove; }
    bool getCanMove() const { return canMove_; }

    State getState() const { return state_; }
    bool isLive() const { return state_ != State::Hidden && state_ != State::Dead; }
    bool isUnShow() const { return state_ == State::Hidden; }
    bool getIsInFight() const { return inFight_; }
    bool reportsDeath() const { return reportsDeath_; }
    uint32_t getMonsterNumber() const { return monsterNumber_; }
    const std::vector<std::unique_ptr<MonsterSkill>>& getSkills() const { return skills_; }
    engine::Point getSpawnTile() const { return spawn_; }

    /// Home, with full HP.
    void goBack() { setState(State::Returning); }
    /// Off the map's view, until the stage shows it again.
    void setUnShow();
    /// Another player's attack, which the monster answers while it is not fighting the local player.
    void setCounterattack(const UnitId* attacker);
    void clearCounterattack();
    /// A hit from the local player. Null changes nothing.
    void hpChange(const DamagedData* record);
    /// Walks a grid path to the tile.
    void doPursuit(engine::Point tile);

    // Filled by the stage script.

    FightValues fight;
    int16_t patrolRange = 0;
    int16_t aggroRange = 0;
    int16_t attackRange = 2;
    int16_t chaseExtraRange = kEndlessChase;
    int16_t attackInterval = 2;
    int16_t soulValue = 0;
    int16_t displayScale = 10; ///< In tenths; the world applies it.
    uint16_t ownValue = 0;     ///< Kept from the server's template.

private:
    void setState(State state);
    void doAI(float seconds);
    void idle(float seconds);
    void fightPlayer(float seconds);
    void afterDeath();
    void counterattack();

    void doMoveLogic(float seconds);
    /// A few tiles from `here`, the tile that the monster stands on, or back towards its spawn.
    void doPatrol(engine::Point here);
    void createRoots(engine::Point tile);
    void attackAt(const Unit& target, bool withDamage, bool skill);
    void damagedShow(bool skill);
    void doSkillLogic(float seconds);
    bool doSkillEffect(MonsterSkill& skill);
    void gainSoul();
    void flySoulToButton();
    void initMonster();

    engine::Point tilePosition() const { return getPosition() / float(kTileSize); }
    bool inArea(engine::Point a, engine::Point b, int range) const;
    bool inAttackArea(const Unit& target, int range) const;
    bool inChaseArea() const;
    bool inOriginArea() const;
    bool inAggroArea(const Unit& player) const;

    /// The local player when the monster was made; null when that is no single-mode player.
    engine::WeakRef<SingleUser> player_;
    std::vector<std::unique_ptr<MonsterSkill>> skills_;
    std::optional<UnitId> counterTarget_;
    engine::Point spawn_;
    uint32_t monsterNumber_ = 0;
    State state_ = State::Hidden;
    float stateTimer_ = 0;
    float patrolTimer_ = 0;
    float cooldown_ = 0;
    int16_t showEffect_ = 0;
    int16_t showSound_ = 0;
    int16_t deathTime_ = 0;
    int16_t rebirthTime_ = 0;
    bool inFight_ = false;
    bool rebirth_ = false;
    bool ai_ = false;
    bool canMove_ = true;
    bool canAttack_ = true;
    bool reportsDeath_ = false;
    bool aggressive_ = false;
};

} // namespace quivane
