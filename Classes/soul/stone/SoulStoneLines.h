#pragma once

// What the soul stone screens share: the stack that their pop-ups open on, the drawing of one attribute line
// into its three labels, and an enhancement bar.

#include "Classes/app/screen/LayoutView.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace quivane {

class MenuController;
class MenuManage;
struct SoulStoneAttr;

/// The soul menu's stack while it is open, so that what its pages open closes with it; else the main stack.
MenuManage* soulScreenStack();
void openOnSoulScreenStack(MenuController* screen);

/// The components of one line: its canvas and the labels of its name, plus sign and value.
struct SoulStoneLineNames {
    std::string canvas, name, plus, value;
};

/// Shows the canvas for an opened line, hides it for one not yet opened, and writes the line into the labels
/// in place of what they held. Gives the name, the plus sign and the value.
std::array<engine::Node*, 3> drawSoulStoneLine(const LayoutView& view, const SoulStoneAttr& attr,
                                               const SoulStoneLineNames& names);

/// The attribute's name in its label, in the colour that the enhancement replies give: 0xAARRGGBB, whose top
/// byte is the alpha.
void showAttrName(const LayoutView& view, const std::string& label, const std::string& name, uint32_t argb);

/// The markup over an enhancement bar, outlined when `outline` is above 0, and the bar filled to `progress`
/// ten-thousandths of `fullWidth`.
void showEnhanceBar(const LayoutView& view, const std::string& label, const std::string& bar,
                    const std::string& markup, uint32_t progress, float fullWidth, int outline);

} // namespace quivane
