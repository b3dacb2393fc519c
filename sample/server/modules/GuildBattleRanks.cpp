// The guild battle's two rankings, the fighters and the guilds, each with the role's own place, and the
// standings that they and the battle's panel show. The guild battle module (GuildBattle.cpp) answers the
// panel, joining and the wait, and adds to the standings what each battle wins.

#include "sample/server/modules/GuildBattle.h"

#include "sample/server/Realm.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sample {
namespace {

constexpr uint16_t kFightersAsked = 0xD093;
constexpr uint16_t kFighters = 0xD094;
constexpr uint16_t kGuildsAsked = 0xD095;
constexpr uint16_t kGuilds = 0xD096;

/// Each of the sample's fighters begins with the merit and defeated foes of the battles before.
struct SampleFighter {
    const char* name;
    uint32_t merit;
    uint32_t defeated;
};

constexpr SampleFighter kSampleFighters[] = {{"Brenna", 42, 11}, {"Corwin", 37, 17}, {"Dara", 33, 4},
                                             {"Ember", 30, 6},   {"Fenn", 26, 3},    {"Galen", 19, 2},
                                             {"Hale", 17, 1},    {"Ivo", 12, 1},     {"Jora", 9, 0},
                                             {"Kell", 7, 0},     {"Lysa", 4, 0}};

/// The guild that the realm's own roles are put into stands just short of the leaders, so that a battle won
/// moves it among them.
constexpr uint32_t kFirstGuildsPoints = 860;

std::vector<BattleEntry> ranked(std::vector<BattleEntry> entries) {
    std::ranges::stable_sort(entries, std::ranges::greater{}, &BattleEntry::value);
    return entries;
}

std::vector<BattleEntry> fightersBy(Realm& realm, uint32_t SampleFighter::*figure,
                                    uint32_t BattleRecord::*own) {
    std::vector<BattleEntry> entries;
    for (const SampleFighter& fighter : kSampleFighters)
        entries.push_back({fighter.name, fighter.*figure});
    entries.push_back({realm.state<Role>().name, realm.state<BattleRecord>().*own, true});
    return ranked(std::move(entries));
}

void sendFighters(Realm& realm, Request&) {
    const std::vector<BattleEntry> fighters = battleFighters(realm);
    const auto own = std::ranges::find_if(fighters, &BattleEntry::isRole);
    const Role& role = realm.state<Role>();
    Packet ranking(kFighters);
    ranking.u32(uint32_t(own - fighters.begin() + 1)).u32(uint32_t(fighters.size()));
    for (const BattleEntry& entry : fighters) {
        const SamplePlayer* player = entry.isRole ? nullptr : &thePlayer(entry.name);
        ranking.string(entry.name)
            .string(std::to_string(player ? player->profession : role.profession))
            .string(std::to_string(player ? player->nation : role.nation))
            .u32(entry.value);
    }
    realm.send(ranking);
}

/// The guilds, with their leaders and nations as their records have them, and the role's guild's place.
void sendGuilds(Realm& realm, Request&) {
    const std::vector<BattleEntry> guilds = battleGuilds(realm);
    Packet ranking(kGuilds);
    ranking.u32(ownGuildsPlace(realm, guilds)).u32(uint32_t(guilds.size()));
    for (const BattleEntry& entry : guilds) {
        const GuildHead head = headOf(realm, entry.name);
        ranking.string(entry.name).string(head.leader).string(std::to_string(head.nation)).u32(entry.value);
    }
    realm.send(ranking);
}

const Module kGuildBattleRanks([](Routes& routes) {
    routes.on(kFightersAsked, sendFighters);
    routes.on(kGuildsAsked, sendGuilds);
});

} // namespace

BattleStandings::BattleStandings() {
    guildPoints = {{"Iron Wolves", 1280}, {"Dawn Watch", 1175}, {"Saltroad", 940}, {"Ashen Oak", 610}};
    guildPoints[firstListedGuildName()] = kFirstGuildsPoints;
}

std::vector<BattleEntry> battleGuilds(Realm& realm) {
    std::vector<BattleEntry> entries;
    for (const auto& [name, points] : realm.state<BattleStandings>().guildPoints)
        entries.push_back({name, points});
    return ranked(std::move(entries));
}

uint32_t ownGuildsPlace(Realm& realm, const std::vector<BattleEntry>& guilds) {
    const std::string& own = realm.state<Role>().guildName;
    const auto place = std::ranges::find(guilds, own, &BattleEntry::name);
    return own.empty() || place == guilds.end() ? 0 : uint32_t(place - guilds.begin() + 1);
}

GuildHead headOf(Realm& realm, const std::string& guild) {
    const auto sampled = std::ranges::find(sampleGuilds(), guild, &SampleGuild::name);
    if (sampled != sampleGuilds().end())
        return {sampled->leader, sampled->nation};
    // Another guild is led by the highest of its members, a role of the realm among them.
    GuildHead head;
    if (const Guild* listed = realm.state<Guilds>().findByName(guild)) {
        const std::vector<GuildMember> members = membersOf(realm, *listed);
        const auto highest = std::ranges::min_element(members, {}, &GuildMember::position);
        head.leader = highest != members.end() ? highest->name : "";
    }
    return head;
}

std::vector<BattleEntry> battleFighters(Realm& realm) {
    return fightersBy(realm, &SampleFighter::merit, &BattleRecord::merit);
}

std::vector<BattleEntry> battleHands(Realm& realm) {
    return fightersBy(realm, &SampleFighter::defeated, &BattleRecord::defeated);
}

} // namespace sample
