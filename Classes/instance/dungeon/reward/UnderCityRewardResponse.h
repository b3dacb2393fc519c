#pragma once

// The card reward of a cleared dungeon: how long each of its two phases lasts, and what the local player's
// first, second, third ... turn of a card costs.

#include "Classes/net/AbstractMessage.h"

#include <vector>

namespace quivane {

class UnderCityRewardResponse : public Response {
public:
    enum class Cost : uint8_t { Free = 0, Money = 1, Diamonds = 2 };

    struct Price {
        Cost kind = Cost::Free;
        int32_t price = 0;
    };

    UnderCityRewardResponse();

    /// A short body leaves the record as it was.
    void read(NetPackage& package) override;

    uint32_t firstPhaseSeconds = 0;
    uint32_t secondPhaseSeconds = 0;
    /// Added to the countdown of the box that offers to leave the dungeon.
    uint32_t exitDelaySeconds = 0;
    /// Slot i prices the local player's turn i + 1.
    std::vector<Price> prices;
    /// The most cards the local player may turn; 0 for no limit.
    uint8_t turnLimit = 0;
};

} // namespace quivane
