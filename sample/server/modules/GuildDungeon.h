#pragma once

// The guild dungeons. Each guild has its own: the difficulty and the daily opening time that it has set, and
// how far it has come in each of its dungeons, `guildDungeonsOf(realm)` for the role's guild. What a role has
// done in them, which the ranking counts, is its own, `realm.state<GuildDungeonRuns>()`; the power that a run
// takes is the role's too, kept with its other dungeons.

#include "sample/server/Realm.h"
#include "sample/server/modules/Dungeons.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sample {

struct GuildDungeonSettings {
    struct Difficulty {
        uint32_t id = 0;
        uint32_t dungeonId = 0;
        std::string name{};
    };

    std::vector<Difficulty> difficulties{{1, 501, "Easy"}, {2, 502, "Hard"}, {3, 503, "Nightmare"}};
    uint32_t difficultyId = 2;
    uint32_t dungeonId = 502;
    uint32_t hour = 20;
    uint32_t minute = 30;
};

/// One guild's dungeons, as its members all see them.
struct GuildDungeonRecord {
    GuildDungeonRecord();

    GuildDungeonSettings settings;
    std::vector<GuildDungeon> dungeons;
};

/// The records of the guilds, by guild, each made as the guild's first member asks for it.
struct GuildDungeonRecords {
    std::map<Id, GuildDungeonRecord> byGuild;
};

/// The record of the role's guild, or null when the role is in no guild.
GuildDungeonRecord* guildDungeonsOf(Realm& realm);

/// A guild dungeon stays open this long from its opening time.
constexpr uint32_t kGuildDungeonOpenMinutes = 120;
/// The power that a run of a guild dungeon takes.
constexpr uint32_t kGuildDungeonRunCost = 10;

/// Takes the role into that dungeon of its guild: its guardians, the bound spirit whose questions free the
/// dungeon's lord, and the lord, whose fall clears the run.
void startGuildDungeonRun(Realm& realm, const GuildDungeon& dungeon);

/// The sacrifice's last question has been answered right at that altar: in a run, the spirit is freed.
void sacrificeAnswered(Realm& realm, const Id& altar);
/// A question of the sacrifice has been answered wrong at that altar: in a run, the spirit waits for an
/// offering again.
void sacrificeMissed(Realm& realm, const Id& altar);
/// The altar asks the sacrifice's first question, as an offering made at it does (Quiz.cpp).
void askTheSacrifice(Realm& realm, const Id& altar);

/// What the role has done in its guild's dungeons.
struct GuildDungeonRuns {
    static constexpr bool kPerRole = true;

    /// The demo hero's, or none for a role that the player made.
    static GuildDungeonRuns startingFor(Realm& realm, uint32_t roleId);

    uint32_t clears = 9;
    uint32_t bestSeconds = 766;
};

} // namespace sample
