// The guild battle's two rankings: the fighters, the role among them, and the guilds, without the role's.
// The guild battle module (GuildBattle.cpp) answers the panel, joining and the wait; these answer the
// rankings.

#include "sample/server/modules/GuildBattle.h"

#include "sample/server/Realm.h"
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

struct Ranked {
    std::string name;
    std::string second; ///< Fighters: the profession code. Guilds: the leader.
    uint8_t nation;
    uint32_t value;
};

constexpr uint32_t kRolePlace = 6;

void sendFighters(Realm& realm, Request&) {
    std::vector<Ranked> others;
    for (const BattleEntry& each : battleFighters()) {
        const SamplePlayer& player = thePlayer(each.name);
        others.push_back({player.name, std::to_string(player.profession), player.nation, each.value});
    }
    const Role& role = realm.state<Role>();
    Packet ranking(kFighters);
    ranking.u32(kRolePlace).u32(uint32_t(others.size() + 1));
    for (size_t place = 1, other = 0; place <= others.size() + 1; ++place) {
        if (place == kRolePlace) {
            ranking.string(role.name)
                .string(std::to_string(role.profession))
                .string(std::to_string(role.nation));
            ranking.u32(21);
            continue;
        }
        const Ranked& entry = others[other++];
        ranking.string(entry.name).string(entry.second).string(std::to_string(entry.nation)).u32(entry.value);
    }
    realm.send(ranking);
}

/// The sample's guilds, with their leaders and nations as their records have them.
void sendGuilds(Realm& realm, Request&) {
    Packet ranking(kGuilds);
    ranking.u32(0).u32(uint32_t(battleGuilds().size()));
    for (const BattleEntry& entry : battleGuilds()) {
        const auto guild = std::ranges::find(sampleGuilds(), entry.name, &SampleGuild::name);
        ranking.string(entry.name)
            .string(guild->leader)
            .string(std::to_string(guild->nation))
            .u32(entry.value);
    }
    realm.send(ranking);
}

const Module kGuildBattleRanks([](Routes& routes) {
    routes.on(kFightersAsked, sendFighters);
    routes.on(kGuildsAsked, sendGuilds);
});

} // namespace

const std::vector<BattleEntry>& battleGuilds() {
    static const std::vector<BattleEntry> guilds{
        {"Iron Wolves", 1280}, {"Dawn Watch", 1175}, {"Saltroad", 940}, {"Ashen Oak", 610}};
    return guilds;
}

const std::vector<BattleEntry>& battleFighters() {
    static const std::vector<BattleEntry> fighters{
        {"Brenna", 42}, {"Corwin", 37}, {"Dara", 33}, {"Ember", 30}, {"Fenn", 26}, {"Galen", 19},
        {"Hale", 17},   {"Ivo", 12},    {"Jora", 9},  {"Kell", 7},   {"Lysa", 4}};
    return fighters;
}

const std::vector<BattleEntry>& battleHands() {
    static const std::vector<BattleEntry> hands{{"Corwin", 17}, {"Brenna", 11}, {"Ember", 6}};
    return hands;
}

} // namespace sample
