#pragma once

// Colours as the game's texts give them: 0xRRGGBB.

#include <cstdint>

namespace quivane {

using Rgb = uint32_t;

namespace rgb {
constexpr Rgb kBlack = 0x000000;
constexpr Rgb kGray = 0x808080;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kRed = 0xFF0000;
constexpr Rgb kGreen = 0x00FF00;
constexpr Rgb kYellow = 0xFFFF00;
} // namespace rgb

} // namespace quivane
