#pragma once

// What a unit brings to a fight that the client resolves itself. Chances and rates are in ten-thousandths.

#include <array>
#include <cstdint>

namespace quivane {

struct FightValues {
    /// A chance that is certain, and a rate that changes nothing.
    static constexpr int32_t kWhole = 10000;

    /// From the server's list, which is in the order of the fields.
    static FightValues from(const std::array<uint32_t, 10>& values) {
        const auto at = [&](size_t index) { return int32_t(values[index]); };
        return {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9)};
    }

    int32_t normalMin = 0;
    int32_t normalMax = 0;
    int32_t skillMin = 0;
    int32_t skillMax = 0;
    int32_t normalCritical = 0;
    int32_t skillCritical = 0;
    int32_t normalDefence = 0;
    int32_t skillDefence = 0;
    // Only the local player has these.
    int32_t skillRate = 0;
    int32_t skillBonus = 0;
};

} // namespace quivane
