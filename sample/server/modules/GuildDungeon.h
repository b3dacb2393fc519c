#pragma once

// What the guild has set for its dungeon: the difficulty it runs and the daily opening time.
// `realm.state<GuildDungeonSettings>()`.

#include <cstdint>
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

} // namespace sample
