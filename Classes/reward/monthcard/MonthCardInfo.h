#pragma once

// One of the player's two monthly cards, as the card list describes it.

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

struct MonthCardInfo {
    static MonthCardInfo read(NetPackage& package);

    uint32_t cardId = 0; ///< What the claim of today's payment carries.
    uint32_t iconId = 0;
    uint8_t quality = 0;
    bool owned = false;
    int32_t remainSeconds = 0; ///< How long the card still runs.
    int32_t dailyAmount = 0;
    bool claimedToday = false;
    std::vector<std::string> descriptions;
};

} // namespace quivane
