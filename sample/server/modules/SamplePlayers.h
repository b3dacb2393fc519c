#pragma once

// The players of the sample besides the realm's roles, and their guilds: one record of each, from which the
// maps, the social lists, the leader boards, the arena and the guilds all answer, so that a player reads the
// same profession, level and nation wherever it shows.

#include "sample/server/Realm.h"

#include <map>
#include <string>
#include <vector>

namespace sample {

struct SamplePlayer {
    uint32_t roleId = 0;
    std::string name;
    uint8_t profession = 1;
    uint8_t level = 1;
    uint8_t nation = 1;
    uint8_t gender = 0;
    uint8_t vipLevel = 0;
    std::string guild{}; ///< Empty for none.
    std::string title{};

    /// As the power board shows it.
    uint32_t power() const;
};

/// What one of the sample's players has won: the figures that the arena, the battlefields, the hall of heroes
/// and the reward board count. Their fights with the role change them.
struct Standing {
    uint32_t arenaScore = 0;
    uint32_t battleScore = 0;
    uint32_t heroPoints = 0; ///< The hall of heroes' points of the player's robot.
    uint32_t feats = 0;
};

/// The standings of the sample's players, one record each, from which every screen and board answers, so
/// that a rival reads the same score in the arena's result and on the arena's board.
struct Standings {
    Standings();

    std::map<uint32_t, Standing> byPlayer;
};

/// The standing of one of the sample's players, as the fights so far have left it.
Standing& standingOf(Realm& realm, const SamplePlayer& player);

struct SampleGuild {
    std::string name;
    std::string leader;
    uint8_t nation = 1;
    uint32_t renown = 0; ///< To begin with; the guild's record keeps what it gains.
};

/// Every player of the sample, the strongest first.
const std::vector<SamplePlayer>& samplePlayers();
/// Null for a name or id that is none of theirs.
const SamplePlayer* samplePlayer(const std::string& name);
const SamplePlayer* samplePlayer(uint32_t roleId);
/// The player of that name, who must be one of the sample's.
const SamplePlayer& thePlayer(const std::string& name);

/// The guilds that the sample's players lead, the most renowned first.
const std::vector<SampleGuild>& sampleGuilds();

} // namespace sample
