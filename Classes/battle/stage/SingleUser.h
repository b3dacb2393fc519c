#pragma once

// The local player where the client itself resolves the fights: in the opening stage, and on maps of low
// synchronisation. Its skills hit the simulated monsters without the server, and its HP and MP come back on a
// timer of its own.

#include "Classes/battle/stage/FightValues.h"
#include "Classes/unit/player/User.h"

#include <vector>

namespace qv {
class XMLNode;
}

namespace quivane {

class SingleMonster;
struct SingleAttribute;

/// What a skill does when it is resolved on the client.
struct SkillConfig {
    enum class Extra : uint8_t { None, LastingArea, Dash, AroundNextTarget, HealingNumber };

    uint32_t id = 0;
    // The damage in the opening stage.
    int32_t min = 0;
    int32_t max = 0;
    int32_t anim = 0; ///< The effect on the target; of a lasting area, also that of its buff.
    int32_t sound = 0;
    Extra type = Extra::None;
    // Of a lasting area, in seconds: how long it lasts, and the time between its hits.
    float maxtime = 0;
    float time = 0;
};

class SingleUser : public User {
public:
    /// The id of the skill that the opening stage unlocks.
    static constexpr uint32_t kSoulSkillId = 998;

    /// Autoreleased.
    static SingleUser* initSingleUser();
    /// The running world's local player, when it is one of these.
    static SingleUser* current();

    SingleUser();
    ~SingleUser() override;

    void update(float seconds) override;
    void toSkillFire(uint8_t fireMode) override;
    void cancelSkill() override;
    void processSendPos() override;
    /// Resolves the queued skill instead of sending it.
    void processSendSkill() override;

    // The opening stage: SingleUserSetup.cpp. All of it comes from the stage's configuration.

    /// Profession, figures, weapon, plain attack and mount.
    void setSingleData();
    /// Puts the profession's skills on the pad.
    void initSingleFast();
    /// Adds the skill that the element describes.
    void addSkillCfg(const qv::XMLNode& element, uint32_t id);

    // Maps of low synchronisation.

    void setLowSynchroData(const SingleAttribute& attribute);
    /// Sets how the skill shows, and adds it when it is new.
    void addSkillCfg(uint32_t id, int32_t anim, int32_t sound);

    // Fighting.

    /// Null when there is none. Good until the next skill is added.
    const SkillConfig* getSkillConfig(uint32_t id) const;
    /// The first slot that holds the skill.
    std::optional<uint8_t> getSkillFast(uint32_t id) const;
    const FightValues& getFightValues() const { return combat_; }
    /// The aim, when that is a living simulated monster.
    SingleMonster* checkTarget() const;

    /// Takes a monster's hit. In the opening stage none is fatal.
    void hpChange(DamagedData damage);
    /// Gains soul power; a negative amount takes some away.
    void powerChange(int32_t amount);

private:
    /// It strikes with the shortcut that was cast, whatever its slot holds by the time of a tick.
    struct LastingArea {
        engine::Ref<SkillFast> skill;
        float timeLeft = 0;
        float tick = 0;
        int lastTick = 0;
        int32_t buffEffect = 0; ///< The effect of the buff it shows on the player.
    };

    SkillFast* skillIn(uint8_t slot) const;
    void regenerate(float seconds);
    void runLastingArea(float seconds);

    void checkNewPlayHelper(uint32_t skillId);
    void setAddSkill(const SkillConfig& config, std::optional<uint8_t> slot);
    void startLastingArea(const SkillConfig& config, std::optional<uint8_t> slot);
    void showSkill(const Attack& attack);
    void payAndHit(uint8_t slot, const std::optional<UnitId>& target);
    void caculateSkillArea(const SkillFast& skill, Unit* target, engine::Point centre, bool aroundTarget);
    void damagedShow(SingleMonster& monster, uint32_t skillId);
    DamagedData rollDamage(const FightValues& defender, uint32_t skillId);
    void die();

    std::vector<SkillConfig> skillConfigs_;
    FightValues combat_;
    LastingArea area_;
    /// The next cast of aroundSlot_ hits all around its target; any other cast only disarms it.
    bool aroundNext_ = false;
    /// None when the armed skill is in no slot.
    std::optional<uint8_t> aroundSlot_;
    /// The skill that is winding up.
    Attack charge_;
    float regenTimer_ = 0;
    float regenInterval_ = 0;
    int16_t hpRegen_ = 0;
    int16_t mpRegen_ = 0;
    bool lowSynchro_ = true;
};

} // namespace quivane
