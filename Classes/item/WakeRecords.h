#pragma once

// What awakening gives a piece of equipment, as both its description and the awakening screen list it.

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

/// An attribute that awakening grants. The awakening reply's readers speak of `value` as its first value and
/// of `type` as its kind.
struct WakeProperty {
    /// It does not travel: each type has a list of its own.
    enum class Type : uint8_t {
        Flat = 0,          ///< The amount is `value2`.
        FlatOrPercent = 1, ///< The amount is `value2`, a percentage when `value` is not 0.
        Range = 2,         ///< From `value` to `value2`.
    };

    /// Reads a count byte and that many properties onto the end of `list`.
    static void readInto(std::vector<WakeProperty>& list, NetPackage& package, Type type);

    std::string name;
    int32_t value = 0;
    int32_t value2 = 0;
    Type type = Type::Flat;
};

/// A bonus for wearing several pieces of a set.
struct WakeEquipDesc {
    static WakeEquipDesc read(NetPackage& package);

    std::string text;
    bool active = false;
    uint8_t pieces = 0;
};

/// What one awakening grants: the item's present one, or the next step in a direction. An equipment's
/// description carries the same block after its byte that says so, and reads it here as `WAKE_INFO`.
struct WakeBlock {
    /// Reads the whole block; when the body ends early the package is marked and the block is partial.
    static WakeBlock read(NetPackage& package);

    // The names under which the equipment's description knows the block's parts.
    const std::vector<WakeProperty>& props() const { return fixedProps; }
    const std::vector<std::string>& lines() const { return effectTexts; }
    bool hasWakeSet() const { return hasSuit; }
    const std::string& wakeSetName() const { return suitName; }
    uint8_t wakeSetOwned() const { return suitOwned; }
    uint8_t wakeSetSize() const { return suitTotal; }
    const std::vector<WakeEquipDesc>& wakeSetEffects() const { return suitBonuses; }

    std::vector<WakeProperty> fixedProps; ///< Those of type `Flat`, then those of type `FlatOrPercent`.
    std::vector<WakeProperty> rangeProps;
    std::vector<std::string> effectTexts;
    bool hasSuit = false;
    std::string suitName;
    uint8_t suitOwned = 0;
    uint8_t suitTotal = 0;
    std::vector<WakeEquipDesc> suitBonuses;
};

/// The awakening block of an equipment's description: the same block on the wire, read by the same reader.
using WAKE_INFO = WakeBlock;

} // namespace quivane
