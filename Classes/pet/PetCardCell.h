#pragma once

// How every pet card screen draws a card: its icon in an item cell with the lock and new marks, its name in
// the colour of its quality, its series line in the colour the server gives, and its range of attack.

#include "Classes/app/screen/Rgb.h"
#include "engine/base/Geometry.h"

#include <string>

namespace quivane {

class ItemShow;
struct PetCardBlock;

/// The tag of the lock mark in a card's cell.
inline constexpr int kPetCardLockTag = 100;

/// Autoreleased; the new mark only when it is asked for and the card is new.
ItemShow* petCardCell(const PetCardBlock& card, engine::Size size, bool withNewMark);
/// Adds the lock mark to a cell that lacks it, or takes it away.
void setPetCardLockMark(ItemShow& cell, bool locked);

/// The colour of the card's name; white for a quality that falls outside the table.
Rgb petCardNameColor(const PetCardBlock& card);
/// The colour of the series line; the server gives a class of the table, white when outside it.
Rgb petCardSeriesColor(const PetCardBlock& card);
/// "low-high".
std::string petCardRange(const PetCardBlock& card);

} // namespace quivane
