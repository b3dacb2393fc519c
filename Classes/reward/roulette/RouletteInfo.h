#pragma once

// One reward of the roulette: a sector of the wheel, or an item that a player has won lately.

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;

struct RouletteInfo {
    /// u32 reward id, u16 icon, u8 quality, u16 count (of which a byte is kept), name.
    static RouletteInfo read(NetPackage& package);

    uint32_t rewardId = 0;
    uint32_t iconId = 0;
    uint8_t quality = 0;
    uint8_t count = 0;
    std::string name;
};

} // namespace quivane
