/*
 * Turns the bodies of mount replies into records by popping each field in the order it lies in the
 * body, so the order of the statements is the format itself. Counted lists first pass their count
 * through checkCount with the least size of one element, and the loops stop once the package is
 * truncated. The readers return whatever they have by then, so a caller has to look at truncated()
 * before it uses the result.
 */
#include "Classes/avatar/mount/MountsInfo.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

// The least bytes of a list's elements, by which a count is checked against the body.
constexpr uint32_t kFosterAttributeBytes = NetPackage::kLeastStringSize + 2;
// A name that may be empty, the 16-bit value and the 16-bit change.
constexpr uint32_t kFosterOutcomeBytes = NetPackage::kLeastStringSize + 2 + 2;
// Kind, money, diamond, the four 16-bit changes in 8 bytes, then the text.
constexpr uint32_t kQuoteEntryBytes = 1 + 4 + 4 + 8 + NetPackage::kLeastStringSize;
constexpr uint32_t kMaterialBytes = 4 + 4 + 4 + 1 + 4;

// The cast lets one reader fill signed and unsigned arrays: for int16_t the word 0xFFFE becomes
// -2.
template <typename T, size_t N> void readFour(NetPackage& package, std::array<T, N>& values) {
    for (T& value : values)
        value = static_cast<T>(package.popU16());
}

} // namespace

MountsInfo MountsInfo::read(NetPackage& package) {
    MountsInfo mount;
    mount.id = package.popU64();
    mount.name = package.popString();
    mount.iconId = package.popU16();
    mount.horseId = package.popU16();
    mount.riderOffset = package.popI16();
    mount.level = package.popU8();
    mount.riding = package.popU8();
    mount.seen = package.popU8();
    mount.exp = package.popI32();
    mount.nextExp = package.popI32();
    mount.extra = package.popU16();
    mount.quality = package.popU8();
    readFour(package, mount.attr);
    readFour(package, mount.attrBonus);
    mount.power = package.popI32();
    mount.maxQuality = package.popU8();
    return mount;
}

// The layout is not a shortened `read`: quality comes last, after the power, and there is no name
// or riding state. The result is therefore merged with `takeChange` and must not replace a whole
// record.
MountsInfo MountsInfo::readChange(NetPackage& package) {
    MountsInfo change;
    change.id = package.popU64();
    change.level = package.popU8();
    change.exp = package.popI32();
    change.nextExp = package.popI32();
    readFour(package, change.attr);
    readFour(package, change.attrBonus);
    change.power = package.popI32();
    change.quality = package.popU8();
    return change;
}

// Does not compare ids, so the caller must have matched them. Name, icon, riding and seen state
// and the highest quality stay as they were.
void MountsInfo::takeChange(const MountsInfo& change) {
    level = change.level;
    exp = change.exp;
    nextExp = change.nextExp;
    attr = change.attr;
    attrBonus = change.attrBonus;
    power = change.power;
    quality = change.quality;
}

INHERIT_INFO INHERIT_INFO::read(NetPackage& package) {
    INHERIT_INFO entry;
    entry.kind = package.popU8();
    entry.money = package.popI32();
    entry.diamond = package.popI32();
    readFour(package, entry.change);
    entry.text = package.popString();
    return entry;
}

// The position in the vector matters, as the inheritance screen picks an entry by its mode and not
// by `kind`.
std::vector<INHERIT_INFO> readInheritQuote(NetPackage& package) {
    const uint32_t count = package.checkCount(package.popU32(), kQuoteEntryBytes);
    return readElements(package, count, [](NetPackage& body) { return INHERIT_INFO::read(body); });
}

CMountsFoster CMountsFoster::read(NetPackage& package) {
    CMountsFoster foster;
    const uint32_t count = package.checkCount(package.popU8(), kFosterAttributeBytes);
    foster.count = static_cast<uint8_t>(count);
    // Names and values grow together, so one index serves both.
    for (uint32_t index = 0; index < count && !package.truncated(); ++index) {
        foster.names.push_back(package.popString());
        foster.values.push_back(package.popU16());
    }
    foster.maxValue = package.popU32();
    foster.moneyCost = package.popU32();
    foster.superCost = package.popU32();
    foster.superOpen = package.popU8();
    return foster;
}

CMountsFosterUpdate CMountsFosterUpdate::read(NetPackage& package, std::vector<int> shownValues) {
    CMountsFosterUpdate update;
    const uint32_t count = package.checkCount(package.popU8(), kFosterOutcomeBytes);
    update.count = static_cast<int>(count);
    for (uint32_t index = 0; index < count && !package.truncated(); ++index) {
        update.names.push_back(package.popString());
        const uint16_t value = package.popU16();
        const int16_t change = package.popI16();
        update.values.push_back(value);
        update.changes.push_back(change);
        // The sum is cut to 16 bits before it is stored as an int: 120 with a change of -20 gives
        // 100.
        update.newValues.push_back(static_cast<uint16_t>(value + change));
    }
    update.shownValues = std::move(shownValues);
    return update;
}

_MOUNTS_EVOLVE _MOUNTS_EVOLVE::read(NetPackage& package) {
    _MOUNTS_EVOLVE evolve;
    evolve.id = package.popU64();
    evolve.qualityBefore = package.popU8();
    evolve.qualityAfter = package.popU8();
    evolve.goldCost = package.popU32();
    evolve.diamondCost = package.popU32();
    evolve.materialCount = package.checkCount(package.popU32(), kMaterialBytes);
    // One material is spread over five vectors at the same index, so all five must be filled in
    // every round.
    for (uint32_t index = 0; index < evolve.materialCount && !package.truncated(); ++index) {
        evolve.itemIds.push_back(package.popU32());
        evolve.owned.push_back(package.popU32());
        evolve.needed.push_back(package.popU32());
        evolve.itemQualities.push_back(package.popU8());
        evolve.itemIcons.push_back(package.popU32());
    }
    return evolve;
}

} // namespace quivane
