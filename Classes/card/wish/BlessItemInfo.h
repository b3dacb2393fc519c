#pragma once

// One entry of the wishing well's lists: a prize that a wish can give, a reward tier of the wish count, or a
// prize that the last wish gave. The three share the item's fields and differ in what follows them.

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;

struct BlessItemInfo {
    uint32_t firstValue = 0; ///< Carried, not shown.
    uint32_t detailId = 0;   ///< What the item detail request asks for.
    int32_t iconId = 0;
    uint8_t quality = 0;
    uint16_t count = 0;
    std::string name;
    bool tierMark = false;  ///< Tiers only: the tier's picture shows.
    uint16_t threshold = 0; ///< Tiers only: the wish count that reaches it.
    uint8_t frameFlag = 0;  ///< Prizes only: which frame the prize gets.

    /// u32 first value, u32 detail id, u16 icon, u8 quality, u16 count, string name.
    static BlessItemInfo readResult(NetPackage& package);
    /// The same, then u8 frame flag.
    static BlessItemInfo readPrize(NetPackage& package);
    /// The same as a result, then u8 tier mark (1 sets it), u16 threshold.
    static BlessItemInfo readTier(NetPackage& package);
};

} // namespace quivane
