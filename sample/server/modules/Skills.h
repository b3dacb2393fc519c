#pragma once

// The skills of the sample world: how each looks and what it does. Their pictures and sounds are in the
// sample content's areas/battle/skills.py.

#include "sample/server/modules/Role.h"

namespace sample {

enum SkillId : uint32_t {
    kStrike = 1,
    kCleave,
    kFireball,
    kFrostNova,
    kMend,
    kBattleCry,
    kSoulCatch,
    kSoulStorm,
    kShadowBolt, ///< The warlock's.
};

/// Of `Skill::targetType`.
enum SkillTarget : uint8_t { kEnemyTarget = 0, kSelfTarget = 2, kAreaTarget = 4 };

struct Buff {
    uint32_t templateId = 0; ///< 0 for none.
    std::string name{};
    uint16_t icon = 0;
    uint16_t animation = 0;
    uint32_t seconds = 0;
};

struct Technique {
    Skill skill;
    Skill::Effect hitEffect{};
    uint32_t damage = 0;
    uint32_t healing = 0;
    Buff buff{}; ///< For whoever the skill lands on.
};

/// Null for an unknown skill.
const Technique* findTechnique(uint32_t skillId);

/// Puts the sample skills on the role's bar: slots 0 to 4, the basic attack and the two of the souls. A
/// newcomer gets the basic attack alone.
void teachSampleSkills(Role& role);

} // namespace sample
