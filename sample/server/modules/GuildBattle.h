#pragma once

// What the guild battles have left of the sample's guilds and fighters and of the role, which its panel and
// its rankings show alike: each battle that the role fights adds to its guild's points, its own merit and
// the foes that it has defeated.

#include "sample/server/Realm.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sample {

struct BattleEntry {
    std::string name;
    uint32_t value = 0;
    bool isRole = false; ///< The role being played, rather than one of the sample's players.
};

/// The battle points of every guild that has fought, by name; the role's guild gains what a battle wins.
struct BattleStandings {
    BattleStandings();

    std::map<std::string, uint32_t> guildPoints;
};

/// What the role has done in the guild battles.
struct BattleRecord {
    static constexpr bool kPerRole = true;

    uint32_t merit = 21;
    uint32_t defeated = 0;
};

/// The guilds by their battle points, the most first: the guild battle's ranking and the guild leader board
/// alike, so that the two never disagree.
std::vector<BattleEntry> battleGuilds(Realm& realm);
/// The place of the role's guild among those, from 1; 0 outside a guild or off the list.
uint32_t ownGuildsPlace(Realm& realm, const std::vector<BattleEntry>& guilds);

/// Who leads a guild, and its nation.
struct GuildHead {
    std::string leader;
    uint8_t nation = 1;
};
GuildHead headOf(Realm& realm, const std::string& guild);
/// The sample's fighters and the role by their battle merit, the most first.
std::vector<BattleEntry> battleFighters(Realm& realm);
/// The same by the foes that they have defeated.
std::vector<BattleEntry> battleHands(Realm& realm);

} // namespace sample
