#pragma once

// The login rewards as the server lists them: how many days in a row the player has logged in, and for each
// reward day its items and whether it can be claimed now.

#include <cstdint>
#include <vector>

namespace quivane {

class NetPackage;

struct LoginRewadItem {
    uint32_t rewardId = 0;
    uint32_t iconId = 0;
    uint8_t quality = 0;
    uint16_t count = 0;
    uint8_t rewardKind = 0;

    /// u32 reward id, u16 count, u32 icon, u8 quality, u8 kind.
    static LoginRewadItem read(NetPackage& package);
};

struct LoginItemInfo {
    static constexpr uint8_t kClaimable = 1;

    uint8_t state = 0;
    uint32_t dayId = 0;
    std::vector<LoginRewadItem> rewards;

    /// u32 day id, u32 count and the rewards, u8 state.
    static LoginItemInfo read(NetPackage& package);
};

struct LoginRewardInfoResponse {
    uint32_t loginDays = 0;
    std::vector<LoginItemInfo> days;

    /// u32 days in a row, u32 count and the reward days. Replaces what it held, also when the body is short.
    void read(NetPackage& package);
};

} // namespace quivane
