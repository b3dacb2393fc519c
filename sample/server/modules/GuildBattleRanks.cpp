// The guild battle's two rankings: the fighters, the role among them, and the guilds, without the role's.
// The guild battle module (GuildBattle.cpp) answers the panel, joining and the wait; these answer the
// rankings.

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"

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
    static const std::vector<Ranked> others{
        {"Brenna", "11", 1, 42}, {"Corwin", "21", 2, 37}, {"Dara", "31", 1, 33}, {"Ember", "11", 2, 30},
        {"Fenn", "21", 2, 26},   {"Galen", "31", 1, 19},  {"Hale", "11", 2, 17}, {"Ivo", "21", 1, 12},
        {"Jora", "31", 2, 9},    {"Kell", "11", 1, 7},    {"Lysa", "21", 2, 4}};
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

void sendGuilds(Realm& realm, Request&) {
    static const std::vector<Ranked> guilds{{"Iron Wolves", "Corwin", 2, 1280},
                                            {"Dawn Watch", "Dara", 1, 1175},
                                            {"Saltroad", "Fenn", 2, 940},
                                            {"Ashen Oak", "Galen", 1, 610}};
    Packet ranking(kGuilds);
    ranking.u32(0).u32(uint32_t(guilds.size()));
    for (const Ranked& guild : guilds)
        ranking.string(guild.name).string(guild.second).string(std::to_string(guild.nation)).u32(guild.value);
    realm.send(ranking);
}

const Module kGuildBattleRanks([](Routes& routes) {
    routes.on(kFightersAsked, sendFighters);
    routes.on(kGuildsAsked, sendGuilds);
});

} // namespace
} // namespace sample
