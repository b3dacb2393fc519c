#pragma once

// What awakening gives a piece of equipment, as both its description and the awakening screen list it.

#include <cstdint>
#include <string>
#include <vector>

namespace quivane {

class NetPackage;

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

} // namespace quivane
