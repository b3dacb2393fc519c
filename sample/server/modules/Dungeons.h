#pragma once

// The dungeons: the four lists with the role's entries, the power that a run uses with its purchase and
// recovery, which the guild's dungeons take of too, the team that the role waits for, and the drops of each
// dungeon. Every dungeon module answers from `realm.state<Dungeons>()`.

#include "sample/server/Realm.h"

#include <array>
#include <string>
#include <vector>

namespace sample {

struct Dungeon {
    uint16_t id = 0;
    std::string name;
    uint32_t picture = 1;
    uint32_t level = 1;
    uint32_t gs = 0;
    uint32_t opens = 0; ///< Hours of the day.
    uint32_t closes = 24;
    uint32_t used = 0;
    uint32_t allowed = 0; ///< 0 for no limit.
    uint32_t extra = 0;
    uint32_t rating = 0;
    uint32_t stars = 0;
    uint32_t teamLow = 1;
    uint32_t teamHigh = 5;
    bool highlight = false;
    bool cleared = false;
    uint32_t package = 0; ///< The resource package it needs.
    std::string extraReward;
    bool markPanel = false; ///< Lists of kind 1 only.
    uint8_t marks = 0;

    bool usedUp() const { return allowed != 0 && used >= allowed + extra; }
};

struct DungeonList {
    std::vector<Dungeon> rows;
    std::array<uint8_t, 3> globalCounts{}; ///< Used, allowed, extra; lists of kind 1 only.
    bool share = false;
};

struct DungeonSoulSkill {
    uint32_t id = 0;
    uint16_t icon = 31;
    uint16_t level = 1;
    uint32_t power = 0;
    std::string name;
    std::string effect;
};

struct GuildDungeon {
    uint32_t id = 0;
    std::string name;
    uint16_t dungeonId = 0; ///< Whose drops it shares.
    uint32_t level = 1;
    uint32_t hour = 20;
    uint32_t minute = 0;
    uint32_t stars = 0;
    uint32_t teamLow = 5;
    uint32_t teamHigh = 20;
    uint32_t done = 0;
    uint32_t total = 0;
    uint32_t rating = 0;
    bool editable = true;
    std::string help;
    uint32_t picture = 1;
};

struct Dungeons {
    static constexpr bool kPerRole = true;
    static constexpr uint32_t kNotWaiting = 0xFFFFFFFF;
    static constexpr size_t kListCount = 4;

    Dungeons();
    /// A newcomer has been in no dungeon yet, and has the power score of its first equipment.
    static Dungeons startingFor(Realm& realm, uint32_t roleId);

    /// The dungeon of that id in any list, or null.
    Dungeon* find(uint32_t id);

    std::array<DungeonList, kListCount> lists;
    uint32_t waitingId = kNotWaiting;
    uint32_t estimate = 40; ///< Seconds until a team is found.
    uint32_t power = 40;
    uint32_t maxPower = 120;
    uint32_t runCost = 10;
    bool purchase = true;
    bool fastClear = true;
    uint32_t powerPrice = 20; ///< Diamonds for `powerBought`.
    uint32_t powerBought = 30;
    uint32_t recoverySeconds = 300;
    uint32_t recoveryAmount = 5;
    double recoveryStart = 0;    ///< By the realm's clock.
    std::vector<uint32_t> drops; ///< The templates of what the dungeons may drop.
    std::vector<DungeonSoulSkill> soulSkills;

    /// The day whose entries the lists count; each dawn gives them all again.
    uint32_t day = 0;
    void newDay();
};

/// 0x4301: the list of that mode.
Packet dungeonList(Realm& realm, int32_t mode);
/// 0x4324: the power and the time to its next recovery.
Packet powerRecovery(Realm& realm);
/// Adds the power that has recovered since the clock last started. A run of any dungeon, the guild's too,
/// takes of this one power, which every tab of the dungeon screen shows.
void recoverPower(Realm& realm);

} // namespace sample
