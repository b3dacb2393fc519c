#pragma once

// The colours in which item, fashion and mount names are written, by quality.

#include "Classes/app/screen/Rgb.h"

#include <array>
#include <cstddef>

namespace quivane {

/// The game's `QUALITY_COLORS`, by quality or colour class: pet cards, prizes, soul stone values and items.
inline constexpr std::array<Rgb, 6> qualityColorTable{0xFFFFFF, 0xFFFFFF, 0x3D84DC,
                                                      0xFF00FF, 0xF19C9F, 0xEB6100};
/// The name under which the pet card, prize and soul stone screens know the same table.
inline constexpr const auto& QUALITY_COLORS = qualityColorTable;

/// White for a quality that the table lacks: the quality comes from the server.
constexpr Rgb qualityColor(int quality) {
    return quality >= 0 && static_cast<size_t>(quality) < qualityColorTable.size()
               ? qualityColorTable[quality]
               : rgb::kWhite;
}

} // namespace quivane
