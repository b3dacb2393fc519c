/*
 * Keeps one fixed table of techniques and serves it two ways: to the client as display packets,
 * and to other modules as pointers looked up by skill id. The display packets go out for the whole
 * table when a map is entered, and singly when the client asks for one id. Teaching a role draws
 * on the same lookup, so what is taught and what is displayed come from the same entries.
 */
#include "sample/server/modules/Skills.h"

#include "sample/server/Realm.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kGetSkillDisplayConfig = 0xAB02;
constexpr uint16_t kGetSkillDisplayConfigReply = 0xAB03;

// The values run on from 8001, so kThud is 8002 and kHorn 8006. A name put in the middle would
// shift those after it, and with them the sounds sent to the client.
enum Sound : uint16_t { kSwish = 8001, kThud, kChant, kChime, kHarp, kHorn };

constexpr uint8_t kCastPose = 1;

const std::vector<Technique>& techniques() {
    // Built on the first call and const from then on, so pointers into it stay valid until the
    // program ends. Buffs are filled by position: Frost Nova's is template 502, icon 12, animation
    // 8007, for 6 seconds.
    static const std::vector<Technique> all = {
        {.skill{.id = kStrike,
                .name = "Strike",
                .icon = 1,
                .range = 2,
                .cooldown = 10,
                .fireEffect{kSwish, 8001}},
         .hitEffect{0, 8010},
         .damage = 32},
        {.skill{.id = kCleave,
                .name = "Cleave",
                .icon = 2,
                .range = 2,
                .cooldown = 40,
                .mpCost = 10,
                .fireEffect{kSwish, 8002}},
         .hitEffect{kThud, 8011},
         .damage = 70},
        {.skill{.id = kFireball,
                .name = "Fireball",
                .icon = 3,
                .range = 8,
                .castTime = 12,
                .cooldown = 30,
                .mpCost = 18,
                .castEffect{kChant, 8003},
                .flightEffect{kSwish, 8020},
                .displayType = kCastPose},
         .hitEffect{kThud, 8011},
         .damage = 95},
        {.skill{.id = kFrostNova,
                .name = "Frost Nova",
                .icon = 4,
                .targetType = kAreaTarget,
                .range = 3,
                .width = 7,
                .height = 7,
                .cooldown = 80,
                .mpCost = 24,
                .fireEffect{kChime, 8014},
                .displayType = kCastPose},
         .hitEffect{0, 8012},
         .damage = 45,
         .buff{502, "Chilled", 12, 8007, 6}},
        {.skill{.id = kMend,
                .name = "Mend",
                .icon = 5,
                .targetType = kSelfTarget,
                .cooldown = 100,
                .mpCost = 20,
                .fireEffect{kHarp, 8015},
                .displayType = kCastPose},
         .healing = 220},
        {.skill{.id = kBattleCry,
                .name = "Battle Cry",
                .icon = 6,
                .targetType = kSelfTarget,
                .cooldown = 200,
                .mpCost = 12,
                .fireEffect{kHorn, 8016},
                .displayType = kCastPose},
         .buff{501, "Battle Cry", 11, 8004, 15}},
        {.skill{.id = kSoulCatch,
                .name = "Soul Catch",
                .icon = 7,
                .range = 6,
                .castTime = 25,
                .castEffect{kChant, 8006},
                .displayType = kCastPose},
         .hitEffect{kChime, 8013},
         .damage = 20},
        {.skill{.id = kSoulStorm,
                .name = "Soul Storm",
                .icon = 8,
                .targetType = kAreaTarget,
                .range = 5,
                .width = 11,
                .height = 11,
                .fireEffect{kHorn, 8017},
                .displayType = kCastPose},
         .hitEffect{kThud, 8013},
         .damage = 240},
        {.skill{.id = kShadowBolt,
                .name = "Shadow Bolt",
                .icon = 9,
                .range = 7,
                .castTime = 12,
                .castEffect{kChant, 8005},
                .flightEffect{kSwish, 8021},
                .displayType = kCastPose},
         .hitEffect{kThud, 8013},
         .damage = 40,
         .buff{503, "Cursed", 13, 0, 5}},
    };
    return all;
}

// The order and widths of the writes are the message's layout, so a field moved here shifts all
// that follow it. Damage, healing, cost, cooldown and buff are not sent.
Packet displayOf(const Technique& technique) {
    const Skill& skill = technique.skill;
    Packet packet(kGetSkillDisplayConfigReply);
    // Each effect goes out as sound, then animation: Fireball's hit is 8002, 8011. Handing back
    // the packet lets the next field be chained on.
    const auto write = [&](Skill::Effect effect) -> Packet& {
        return packet.u16(effect.sound).u16(effect.animation);
    };
    packet.u32(skill.id).u16(skill.castTime);
    write(skill.castEffect).u16(skill.channelTime);
    write(skill.channelEffect).u8(0);
    write(skill.fireEffect);
    write(skill.flightEffect).u8(skill.displayType).u8(skill.targetType).u8(skill.range);
    return write(technique.hitEffect);
}

const Module kSkills([](Routes& routes) {
    // Unasked, so that even the first use of a skill is seen.
    routes.when(Moment::MapEntered, [](Realm& realm) {
        for (const Technique& technique : techniques())
            realm.send(displayOf(technique));
    });
    routes.on(kGetSkillDisplayConfig, [](Realm& realm, Request& request) {
        // An id outside the table gets no reply at all.
        if (const Technique* technique = findTechnique(request.u32()))
            realm.send(displayOf(*technique));
    });
});

} // namespace

const Technique* findTechnique(uint32_t skillId) {
    const auto found =
        std::ranges::find(techniques(), skillId, [](const Technique& each) { return each.skill.id; });
    // The end iterator must not be dereferenced, hence the test first.
    return found == techniques().end() ? nullptr : &*found;
}

void teachSampleSkills(Role& role) {
    // The lookups in this function are used without a null check, so each id named here must keep
    // its entry in the table.
    role.basicAttack = findTechnique(kStrike)->skill;
    // A newcomer has learnt its first skill alone, the basic attack.
    if (role.newcomer)
        return;
    uint8_t slot = 0;
    // Slots follow the order of this list: Cleave takes 0 and Battle Cry 4. A slot already filled
    // keeps its skill, as try_emplace does not overwrite, yet the number still moves on.
    for (const SkillId id : {kCleave, kFireball, kFrostNova, kMend, kBattleCry})
        role.skillShortcuts.try_emplace(slot++, findTechnique(id)->skill);
    role.soulCatchSkill = findTechnique(kSoulCatch)->skill;
    role.soulSkill = findTechnique(kSoulStorm)->skill;
}

} // namespace sample
