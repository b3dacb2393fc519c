/*
 * Holds the fixed table of sample players and their guilds, and works out the scores each player
 * starts with. The table is built and sorted by power on first use, and the lookups by name and id
 * search that one list, so the pointers and references they give stay valid while the program
 * runs. Scores that change live apart from it, in the realm's Standings, keyed by role id.
 */
#include "sample/server/modules/SamplePlayers.h"

#include "sample/server/modules/Power.h"

#include <algorithm>

namespace sample {
namespace {

// The professions: the warrior, the spearman, the archer and the mage.
constexpr uint8_t kWarrior = 1;
constexpr uint8_t kSpearman = 11;
constexpr uint8_t kArcher = 21;
constexpr uint8_t kMage = 31;
constexpr uint8_t kWestern = 2;
constexpr uint8_t kWoman = 1;

// Power is worked out anew for each comparison. The sort is stable, so players of equal power keep
// the order of the table.
std::vector<SamplePlayer> strongestFirst(std::vector<SamplePlayer> players) {
    std::ranges::stable_sort(players, std::ranges::greater(), &SamplePlayer::power);
    return players;
}

/// Where a player of that level and id stands before any fight with the role: the stronger, the more they
/// have won, and no two of them alike.
Standing startingStanding(const SamplePlayer& player) {
    // Brenna, id 2001 and level 18, has apart = 6 and starts with 1298, 390, 716 and 90. The sums
    // are unsigned, so heroPoints needs a level of at least 3; the table's lowest, 7, gives Kell
    // 217.
    const uint32_t level = player.level;
    const uint32_t apart = player.roleId % 7;
    return {.arenaScore = 560 + 40 * level + 3 * apart,
            .battleScore = 20 * level + 5 * apart,
            .heroPoints = 45 * level - 100 + apart,
            .feats = 4 * level + 3 * apart};
}

} // namespace

Standings::Standings() {
    for (const SamplePlayer& player : samplePlayers())
        byPlayer[player.roleId] = startingStanding(player);
}

Standing& standingOf(Realm& realm, const SamplePlayer& player) {
    Standings& standings = realm.state<Standings>();
    // A record that exists is left as it is, so scores already won are not reset; only a new one
    // gets the starting figures. The map's nodes don't move, so the reference outlasts later
    // insertions.
    auto [entry, made] = standings.byPlayer.try_emplace(player.roleId);
    if (made)
        entry->second = startingStanding(player);
    return entry->second;
}

uint32_t SamplePlayer::power() const {
    return typicalPowerAt(level, profession);
}

const std::vector<SamplePlayer>& samplePlayers() {
    // Fields follow the order of SamplePlayer's members, and those left out take its defaults:
    // Hale is of nation 1, gender 0, without VIP level or guild. Names and ids must be unique, as
    // a lookup stops at the first match.
    static const std::vector<SamplePlayer> players = strongestFirst({
        // In the town and the fields.
        {2001, "Brenna", kSpearman, 18, 1, kWoman, 3, "Dawn Watch", "Pathfinder"},
        {2002, "Corwin", kArcher, 35, 1, 0, 2, "Iron Wolves"},
        {2003, "Dara", kMage, 9, 1, kWoman, 1, "Dawn Watch"},
        {2004, "Ulfar", kWarrior, 14, kWestern},
        // Away from the maps, on the social lists.
        {3001, "Kestrel", kArcher, 16, 1, 0, 1},
        {3002, "Hale", kSpearman, 22},
        {3003, "Isolde", kMage, 30, 1, kWoman, 6},
        {3004, "Jory", kArcher, 8},
        {3101, "Mordecai", kMage, 27, kWestern},
        {3102, "Pell", kSpearman, 13},
        {3201, "Vex", kArcher, 19, kWestern},
        {3301, "Sable", kSpearman, 17, kWestern, kWoman, 2},
        {3302, "Wren", kMage, 11},
        // Letter writers.
        {3401, "Dagny", kWarrior, 24, 1, kWoman, 1},
        {3402, "Elowen", kMage, 21, 1, kWoman},
        {3403, "Fenwick", kSpearman, 26, 1, 0, 2},
        {3404, "Mira", kArcher, 15, 1, kWoman},
        // On the leader boards.
        {4001, "Ember", kSpearman, 30, kWestern, kWoman, 3},
        {4002, "Fenn", kArcher, 26, kWestern, 0, 2, "Saltroad"},
        {4003, "Galen", kMage, 19, 1, 0, 1, "Ashen Oak"},
        {4004, "Ivo", kArcher, 12},
        {4005, "Jora", kMage, 9, kWestern, kWoman},
        {4006, "Kell", kSpearman, 7},
        {4007, "Lysa", kArcher, 40, kWestern, kWoman, 4},
        {4008, "Nyle", kWarrior, 38, 1, 0, 3},
        {4009, "Orla", kMage, 44, kWestern, kWoman, 5},
        {4010, "Quill", kSpearman, 33},
        {4011, "Rhea", kMage, 36, kWestern, kWoman, 2, "Moonward"},
        {4012, "Soren", kWarrior, 31, 1, 0, 1, "Greyhelm"},
        {4013, "Tamsin", kArcher, 28, 1, kWoman},
        {4014, "Ulric", kWarrior, 46, kWestern, 0, 6},
        {4015, "Vanya", kMage, 24, kWestern, kWoman, 1},
    });
    return players;
}

const SamplePlayer* samplePlayer(const std::string& name) {
    const auto& players = samplePlayers();
    const auto found = std::ranges::find(players, name, &SamplePlayer::name);
    return found == players.end() ? nullptr : &*found;
}

const SamplePlayer* samplePlayer(uint32_t roleId) {
    const auto& players = samplePlayers();
    const auto found = std::ranges::find(players, roleId, &SamplePlayer::roleId);
    return found == players.end() ? nullptr : &*found;
}

const SamplePlayer& thePlayer(const std::string& name) {
    if (const SamplePlayer* player = samplePlayer(name))
        return *player;
    // Stands in for an unknown name, so that there is a player to refer to: id 0, level 1, and not
    // part of the list.
    static const SamplePlayer nobody{.name = "?"};
    return nobody;
}

const std::vector<SampleGuild>& sampleGuilds() {
    // Nothing sorts this list, so a new guild must be placed by its renown. Each leader is named
    // as in the players' table, with the same guild and nation there.
    static const std::vector<SampleGuild> guilds{
        {"Iron Wolves", "Corwin", 1, 3200},   {"Dawn Watch", "Dara", 1, 2950},
        {"Saltroad", "Fenn", kWestern, 2210}, {"Ashen Oak", "Galen", 1, 1870},
        {"Moonward", "Rhea", kWestern, 1420}, {"Greyhelm", "Soren", 1, 980}};
    return guilds;
}

} // namespace sample
