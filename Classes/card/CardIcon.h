#pragma once

// The animated icon of a blood-soul card, which every card panel shows, and the colours of the card names
// and level digits.

#include "Classes/app/screen/Rgb.h"

#include <cstdint>
#include <string>

namespace quivane {

class SpriteExt1;

/// The effect scene of a card colour: its folder is the colour in six digits.
std::string cardIconScene(uint32_t colour);
/// Playing, autoreleased; empty when the scene or its animation is missing.
SpriteExt1* cardIconAnimation(uint32_t colour, uint32_t animId);

/// The colour of a card's name and level by its colour byte; one out of the table is white.
Rgb cardNameColor(uint8_t colour);

} // namespace quivane
