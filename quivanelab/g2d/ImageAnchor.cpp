/*
 * Turns either spelling of an anchor into the enum by an exact search through a table of nine
 * names, with a fallback that differs between the two.
 */
#include "quivanelab/g2d/ImageAnchor.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

using AnchorNames = std::array<std::string_view, 9>;

// Both tables must keep the order of `ImageAnchor`, because `find` casts the position found: "R_C"
// at 5 is `CenterRight`.
constexpr AnchorNames kShortNames{"L_T", "C_T", "R_T", "L_C", "C_C", "R_C", "L_B", "C_B", "R_B"};
constexpr AnchorNames kUiNames{"TOP_LEFT",      "TOP_HCENTER", "TOP_RIGHT",      "VCENTER_LEFT", "CENTER",
                               "VCENTER_RIGHT", "BOTTOM_LEFT", "BOTTOM_HCENTER", "BOTTOM_RIGHT"};

ImageAnchor find(const AnchorNames& names, std::string_view text, ImageAnchor otherwise) {
    const auto name = std::ranges::find(names, text);
    return name == names.end() ? otherwise : ImageAnchor(name - names.begin());
}

} // namespace

ImageAnchor stringToAnchor(std::string_view text) {
    return find(kShortNames, text, ImageAnchor::TopLeft);
}

ImageAnchor stringToUiAnchor(std::string_view text) {
    return find(kUiNames, text, ImageAnchor::Center);
}

} // namespace qv
