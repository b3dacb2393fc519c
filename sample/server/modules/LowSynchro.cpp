// Barrow Hill, where the client fights the monsters itself: the player's figures and skill looks, the
// monsters' templates and places, and the reports of kills and of the role's death.

#include "sample/server/modules/LowSynchro.h"

#include "sample/server/modules/Role.h"
#include "sample/server/modules/Skills.h"

#include <utility>

namespace sample {
namespace {

// Gives the client what it needs to run the fights alone, and records what it reports back. On
// entering a map, showSimulatedFights sends the figures, skill looks and monsters if the region is
// marked lowSynchro; on the first other map after that, it sends the role's recorded HP and MP
// instead. The report handlers only add to LowSynchroReports and send no answer. The region and
// its monsters are open to other modules through barrow and barrowMonsters.
constexpr uint16_t kLowSynchroAttributes = 0xAD01;
constexpr uint16_t kLowSynchroMonsters = 0xAD02;
constexpr uint16_t kLowMonsterDead = 0xAD04;
constexpr uint16_t kLowUserDead = 0xAD05;
constexpr uint16_t kLowUserDeadReply = 0xAD06;
constexpr uint16_t kBattleValue = 0x9107;
enum BattleValue : uint8_t { kHpValue = 0, kMpValue = 1 };

constexpr uint32_t kGhoul = 601;
constexpr uint32_t kBarrowKing = 602;
constexpr uint8_t kBossRank = 3;

// The defaults serve an ordinary monster: the ghoul keeps rank 1 and all four movement figures,
// while the king sets its own rank and an aggro of 3.
struct Template {
    uint32_t id = 0;
    uint8_t level = 1;
    uint32_t hp = 100;
    uint8_t rank = 1;
    std::string name{};
    uint16_t actor = kSlimeActor;
    std::array<uint32_t, 8> fight{}; ///< Attack, skill attack, critical chances, defences.
    uint16_t patrol = 3;
    uint16_t aggro = 4;
    uint16_t chase = 6;
    uint16_t speed = 64;
};

// Built once, on the first call, so the reference stays valid for later callers.
const std::vector<Template>& templates() {
    static const std::vector<Template> all = {
        {.id = kGhoul,
         .level = 4,
         .hp = 160,
         .name = "Barrow Ghoul",
         .actor = kGoblinActor,
         .fight{8, 14, 10, 16, 500, 500, 4, 4}},
        {.id = kBarrowKing,
         .level = 9,
         .hp = 900,
         .rank = kBossRank,
         .name = "Barrow King",
         .actor = kOgreActor,
         .fight{20, 30, 25, 35, 1000, 1000, 10, 10},
         .aggro = 3},
    };
    return all;
}

Packet playerFigures() {
    // Attack, skill attack, critical chances in ten-thousandths, defences, skill rate and bonus; then HP and
    // MP regained every five seconds.
    Packet packet(kLowSynchroAttributes);
    // The values are told apart by position alone, so their order must stay. A critical chance of
    // 1500 ten-thousandths is 15 percent.
    for (const uint32_t value : {40u, 60u, 70u, 100u, 1500u, 1500u, 6u, 6u, 15000u, 10u})
        packet.u32(value);
    return packet.u32(20).u32(10);
}

Packet skillLooks() {
    constexpr SkillId kShown[] = {kStrike, kCleave, kFireball, kFrostNova, kMend, kBattleCry};
    Packet packet(kLowUserDeadReply);
    // The count comes from the array itself, so a skill added to kShown is counted too. It also
    // needs a technique, because the result of findTechnique is dereferenced directly.
    packet.u16(std::size(kShown));
    for (const SkillId skill : kShown) {
        const Technique* technique = findTechnique(skill);
        packet.u32(skill).u16(technique->hitEffect.sound).u16(technique->hitEffect.animation);
    }
    return packet;
}

// Writes two counted lists: first the templates with their figures, then the placed monsters,
// which name their template by id. With the present tables that is two templates and three
// monsters.
Packet monsters() {
    Packet packet(kLowSynchroMonsters);
    packet.u16(templates().size());
    for (const Template& each : templates()) {
        packet.u32(each.id).u8(each.level).u32(each.hp).u32(0).u8(0).u16(0).u8(each.rank).string(each.name);
        packet.u16(each.actor).u16(each.actor).u16(10).string("");
        for (const uint32_t value : each.fight)
            packet.u32(value);
        packet.u8(1).u16(each.patrol).u16(each.aggro).u16(each.chase).u16(each.speed).u8(1).u8(1);
    }
    // Each templateId sent here should be among the templates above, or the client is given a
    // monster without figures.
    packet.u16(barrowMonsters().size());
    for (const SimulatedMonster& monster : barrowMonsters())
        packet.id(monster.id())
            .u32(monster.templateId)
            .u16(monster.tile.x)
            .u16(monster.tile.y)
            .u8(monster.direction);
    return packet;
}

/// Whether the role stood last on a map whose fights the client plays for itself.
struct LeftToTheClient {
    static constexpr bool kPerRole = true;
    bool fights = false;
};

void showSimulatedFights(Realm& realm) {
    bool& clientsOwn = realm.state<LeftToTheClient>().fights;
    // The flag is read and cleared in one step, so the correction is sent once. Going from the
    // barrow to the field sends both values; going on from there to another ordinary map sends
    // nothing.
    if (!currentRegion(realm).info.lowSynchro) {
        // What the client's own fights took there is the client's: back in step, it is told the record's.
        if (std::exchange(clientsOwn, false)) {
            const Role& role = realm.state<Role>();
            realm.send(Packet(kBattleValue, kHpValue).id(role.unitId()).u32(role.hp));
            realm.send(Packet(kBattleValue, kMpValue).id(role.unitId()).u32(role.mp));
        }
        return;
    }
    clientsOwn = true;
    realm.send(playerFigures());
    realm.send(skillLooks());
    realm.send(monsters());
}

const Module kLowSynchro([](Routes& routes) {
    routes.when(Moment::MapEntered, showSimulatedFights, 1);
    routes.on(kLowMonsterDead, [](Realm& realm, Request& request) {
        // Read in a statement of its own, because the order in which function arguments are
        // evaluated is unspecified and the template comes before the unit in the request.
        const uint32_t templateId = request.u32();
        realm.state<LowSynchroReports>().kills.emplace_back(templateId, request.id());
    });
    routes.on(kLowUserDead, [](Realm& realm, Request&) { ++realm.state<LowSynchroReports>().deaths; });
});

} // namespace

// The lowSynchro mark is what showSimulatedFights tests; without it the client would get none of
// the three packets on entering.
Region barrow() {
    Region region;
    region.info = {.id = kBarrow,
                   .sceneId = kField,
                   .musicId = kFieldMusic,
                   .name = "Barrow Hill",
                   .peaceful = false,
                   .lowSynchro = true};
    region.info.neighbours = {{kField, 0, "Windmere", {{2, 22}}}};
    region.entrances = {{kField, {9, 22}}};
    return region;
}

// The numbers must differ, since id() builds the unit's id from them and kills are reported by
// that id.
const std::vector<SimulatedMonster>& barrowMonsters() {
    static const std::vector<SimulatedMonster> all = {
        {1, kGhoul, {12, 22}, kLeft},
        {2, kGhoul, {14, 26}, kLeft},
        {3, kBarrowKing, {23, 24}, kLeft},
    };
    return all;
}

} // namespace sample
