#pragma once

// The inline codes of the text tables and the game data. A code is "<header|body>"; codes nest, and each
// starts afresh rather than inheriting from the one around it:
//
//     <color=0xff0000|red>   <id=1005|a link>   <id=TYPE|ID|a link in the id's colour>   <br>
//     <money=500|x>   <exp=80|x>   <coupons=3|x>   <items=ID|ICON|QUALITY|COUNT|TYPE|x>
//
// Nothing is an error: what is no code is text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quivane {

/// One piece of a coded text.
struct TEXT_LINK {
    /// The kinds of piece.
    enum Kind : uint8_t { kText = 0, kMoney = 1, kExperience = 2, kItem = 3, kCoupons = 4 };

    uint8_t lt = kText; ///< A `Kind`.
    int color = 0;      ///< 0xRRGGBB; of an item, its quality.
    std::string text;
    int32_t id = 0; ///< Of the link or the item; 0 is no link.
    int32_t icon = 0;
    int32_t type = 0;
    int32_t value = 0; ///< The amount or the count.
};

/// Deeper codes are shown as they are written.
constexpr int kMaxLinkCodeDepth = 32;

/// The pieces in text order. A code with an empty body gives none.
std::vector<TEXT_LINK> parseLinkCodes(std::string_view text, int defaultColor);

} // namespace quivane
