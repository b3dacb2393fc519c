#pragma once

// The colour class of a pet card's quality grade, and its highest grades.

#include <cstdint>

namespace quivane {

/// From 1 to 5 for the grades 1 to 17; 0 for any other.
constexpr uint8_t QualityToColor(uint8_t quality) {
    constexpr uint8_t kClassOfGrade[] = {0, 1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 2, 3, 4};
    return quality < sizeof kClassOfGrade ? kClassOfGrade[quality] : 0;
}

/// The grades from this one to the last are the highest tier, whose cards are drawn apart.
inline constexpr uint8_t kFirstHighestGrade = 15;
inline constexpr uint8_t kLastGrade = 17;

constexpr bool isHighestGrade(uint8_t quality) {
    return quality >= kFirstHighestGrade && quality <= kLastGrade;
}

} // namespace quivane
