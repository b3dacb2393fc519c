#pragma once

// The prepaid cards that the game server takes: three card types, each with its denominations, and the key
// that scrambles a card's password on its way to the server.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// One denomination of one card type.
struct CHANNEL_VALUE {
    uint32_t value = 0;  ///< The card's face value.
    uint32_t colour = 0; ///< 0xRRGGBB of its entry's label.
    std::string label;

    static CHANNEL_VALUE read(NetPackage& package);
};

struct CardRechargeList {
    static constexpr size_t kCardTypes = 3;

    std::string scrambleKey;
    std::array<std::vector<CHANNEL_VALUE>, kCardTypes> cards;

    /// Key, then for each type a u8 count and its records. Check `truncated()` before using it.
    static CardRechargeList read(NetPackage& package);
};

} // namespace quivane
