// The activity rankings: five lists, the role on two of them and one without it; the boss hunt's, where the
// role stands by its hardest fight against the world boss once it has fought him; and the wealth's, where it
// stands by the gold in its purse.

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/modules/WorldBoss.h"

#include <algorithm>
#include <string>
#include <vector>

namespace sample {
namespace {

constexpr uint16_t kRanking = 0xD0B0;
constexpr uint16_t kRankingReply = 0xD0B1;
constexpr uint8_t kPages = 5;
constexpr uint8_t kBossHunt = 2;
constexpr uint8_t kWealth = 5;
/// Stands for the role's own name in a list.
const std::string kTheRole = "";

struct Entry {
    std::string name;
    uint32_t value;
    uint8_t nation;
    std::string text;
};

const std::vector<std::vector<Entry>> kLists{
    {{"Brenna", 48, 1, "12 in a row"},
     {"Corwin", 41, 2, "9 in a row"},
     {"Dara", 37, 1, "7 in a row"},
     {"Ember", 30, 2, "6 in a row"},
     {kTheRole, 26, 1, "5 in a row"},
     {"Fenn", 22, 2, "4 in a row"},
     {"Galen", 19, 1, "4 in a row"},
     {"Hale", 15, 2, "3 in a row"},
     {"Ivo", 12, 1, "2 in a row"},
     {"Jora", 9, 2, "2 in a row"},
     {"Kell", 6, 1, "1 in a row"},
     {"Lysa", 3, 2, "1 in a row"}},
    {{"Dara", 2410, 1, "Gorrum"}, {"Corwin", 1960, 2, "Ashmaw"}, {"Brenna", 1720, 1, "Ashmaw"}},
    {{"Iron Wolves", 3200, 2, "Led by Corwin"},
     {"Dawn Watch", 2950, 1, "Led by Dara"},
     {"Saltroad", 2210, 2, "Led by Fenn"}},
    {{"Ember", 41, 2, "12:05"},
     {"Galen", 38, 1, "14:40"},
     {"Brenna", 35, 1, "11:58"},
     {"Fenn", 33, 2, "16:02"},
     {"Hale", 30, 2, "13:27"},
     {"Ivo", 28, 1, "15:11"},
     {kTheRole, 27, 1, "17:45"},
     {"Jora", 25, 2, "12:33"}},
    // The role's gold is its purse's, and places it among these.
    {{"Sable", 182400, 2, "Salt baron"},
     {"Isolde", 96500, 1, "Moneylender"},
     {"Fenwick", 41200, 1, "Master trader"},
     {"Corwin", 27800, 2, "Caravan master"},
     {"Brenna", 12650, 1, "Pathfinder"},
     {"Ember", 8900, 2, "Pedlar"},
     {"Galen", 4300, 1, "Pedlar"}},
};

/// A player's or a guild's nation is its record's.
uint8_t nationOf(Realm& realm, const Entry& entry) {
    if (entry.name == kTheRole)
        return realm.state<Role>().nation;
    if (const SamplePlayer* player = samplePlayer(entry.name))
        return player->nation;
    const auto& guilds = sampleGuilds();
    const auto guild = std::ranges::find(guilds, entry.name, &SampleGuild::name);
    return guild != guilds.end() ? guild->nation : entry.nation;
}

void sendRanking(Realm& realm, Request& request) {
    const uint8_t page = request.u8();
    if (page < 1 || page > kPages)
        return realm.send(Packet::refusal(kRankingReply, "There is no such ranking."));
    std::vector<Entry> list = kLists[page - 1];
    if (const auto dealt = bestWorldBossDamage(realm); page == kBossHunt && dealt)
        list.push_back({kTheRole, *dealt, 0, "Gorrum"});
    if (page == kWealth)
        list.push_back({kTheRole, balanceOf(realm.state<Role>(), kGoldPurse), 0, "Adventurer"});
    std::ranges::stable_sort(list, std::ranges::greater(), &Entry::value);
    uint32_t own = 0;
    for (size_t index = 0; index < list.size(); ++index)
        if (list[index].name == kTheRole)
            own = uint32_t(index + 1);
    Packet ranking(kRankingReply);
    ranking.u32(own).u16(uint16_t(list.size()));
    for (size_t index = 0; index < list.size(); ++index) {
        const Entry& entry = list[index];
        const std::string& name = entry.name == kTheRole ? realm.state<Role>().name : entry.name;
        ranking.u32(uint32_t(index + 1))
            .string(name)
            .u32(entry.value)
            .u32(nationOf(realm, entry))
            .string(entry.text);
    }
    realm.send(ranking);
}

const Module kActivityRanking([](Routes& routes) { routes.on(kRanking, sendRanking); });

} // namespace
} // namespace sample
