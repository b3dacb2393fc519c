#pragma once

// The records of the mount family: a mount as the list gives it, the changes that a notice brings, the
// foster state and outcome, the inheritance quote and the evolution's price. Each reader takes its record
// whole; on a short body the package is marked and the caller keeps what it had.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// Attributes 1 to 4 as the panels list them: 1, 3, 2, 4.
inline constexpr std::array<size_t, 4> kAttributeRowOrder{0, 2, 1, 3};

struct MountsInfo {
    uint64_t id = 0; ///< 0 for no mount.
    std::string name;
    uint16_t iconId = 0;
    uint16_t horseId = 0;
    int16_t riderOffset = 0;
    uint8_t level = 0;
    uint8_t riding = 0;
    uint8_t seen = 0; ///< 0 shows the "new" mark.
    int32_t exp = 0;
    int32_t nextExp = 0;
    uint16_t extra = 0;
    uint8_t quality = 0;
    std::array<uint16_t, 4> attr{};
    std::array<uint16_t, 4> attrBonus{};
    int32_t power = 0;
    uint8_t maxQuality = 0;

    bool rides() const { return riding == 1; }

    /// A record of the list.
    static MountsInfo read(NetPackage& package);
    /// The values that the notice of a changed mount carries; the other fields stay empty.
    static MountsInfo readChange(NetPackage& package);
    /// Takes the values that `readChange` gives.
    void takeChange(const MountsInfo& change);
};

/// The price and outcome of one inheritance mode.
struct INHERIT_INFO {
    uint8_t kind = 0;
    int32_t money = 0;
    int32_t diamond = 0;
    std::array<int16_t, 4> change{};
    std::string text;

    static INHERIT_INFO read(NetPackage& package);
};

/// A quote: the normal mode first, then the perfect one.
std::vector<INHERIT_INFO> readInheritQuote(NetPackage& package);

/// The saved foster state of one mount. The reply carries no VIP price and no VIP flag: both stay 0.
struct CMountsFoster {
    uint8_t count = 0;
    std::vector<std::string> names;
    std::vector<uint16_t> values;
    uint32_t maxValue = 0;
    uint32_t moneyCost = 0;
    uint32_t vipCost = 0;
    uint8_t vipOpen = 0;
    uint32_t superCost = 0;
    uint8_t superOpen = 0;

    static CMountsFoster read(NetPackage& package);
};

/// The outcome of one foster, with what each bar shows while it moves.
struct CMountsFosterUpdate {
    int count = 0;
    std::vector<std::string> names;
    std::vector<uint16_t> values; ///< Before this foster.
    std::vector<int16_t> changes;
    std::vector<int> shownValues;
    std::vector<int> newValues; ///< The 16-bit sum of value and change.

    /// The attribute list of a foster result. `shownValues` is the caller's: the bars move on from there.
    static CMountsFosterUpdate read(NetPackage& package, std::vector<int> shownValues);
};

/// The price of evolving a mount, and its materials.
struct _MOUNTS_EVOLVE {
    uint64_t id = 0;
    uint8_t qualityBefore = 0;
    uint8_t qualityAfter = 0;
    uint32_t goldCost = 0;
    uint32_t diamondCost = 0;
    uint32_t materialCount = 0;
    std::vector<uint32_t> itemIds;
    std::vector<uint32_t> owned;
    std::vector<uint32_t> needed;
    std::vector<uint8_t> itemQualities;
    std::vector<uint32_t> itemIcons;

    static _MOUNTS_EVOLVE read(NetPackage& package);
};

} // namespace quivane
