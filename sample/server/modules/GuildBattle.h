#pragma once

// What the guild battle records of the sample's guilds and fighters, which its panel and its rankings show
// alike.

#include <cstdint>
#include <string>
#include <vector>

namespace sample {

struct BattleEntry {
    std::string name;
    uint32_t value = 0;
};

/// The sample's guilds by their battle points, the most first.
const std::vector<BattleEntry>& battleGuilds();
/// The sample's fighters by their battle merit, the most first.
const std::vector<BattleEntry>& battleFighters();
/// The sample's fighters by the foes that they have defeated, the most first.
const std::vector<BattleEntry>& battleHands();

} // namespace sample
