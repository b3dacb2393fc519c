#pragma once

// How every pet card screen draws a card: its icon in an item cell with the lock and new marks, its name in
// the colour of its quality, its series line in the colour the server gives, and its range of attack.

#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/Rgb.h"
#include "engine/base/Geometry.h"

#include <string>
#include <string_view>

namespace quivane {

class ItemShow;
struct PetCardBlock;

/// The tag of the lock mark in a card's cell.
inline constexpr int kPetCardLockTag = 100;
/// The face of the labels that the pet card pages make in code.
inline constexpr char kPetCardLabelFont[] = "Default";

/// Autoreleased; the card's icon in a cell of its quality's colour, without the marks that the lists add.
ItemShow* petCardIconCell(const PetCardBlock& card, engine::Size size);
/// Autoreleased; the new mark only when it is asked for and the card is new.
ItemShow* petCardCell(const PetCardBlock& card, engine::Size size, bool withNewMark);
/// Draws `card` in a cell that `petCardCell` made, changing only the parts that differ from what it shows.
void showPetCard(ItemShow& cell, const PetCardBlock& card, bool withNewMark);
/// Draws `card` in the cell that component `slot` of `view` holds, or fills it with a new one where it holds
/// none; nothing else stays in the slot. A list drawn again in the same rows, as each list reply draws it,
/// then makes nothing new for a card that looks the same: a server that sends many lists at once cannot pile
/// up cells and pictures that wait for the end of the frame to go.
void showPetCardIn(LayoutView view, std::string_view slot, const PetCardBlock& card, bool withNewMark);
/// Adds the lock mark to a cell that lacks it, or takes it away.
void setPetCardLockMark(ItemShow& cell, bool locked);

/// The colour of the card's name; white for a quality that falls outside the table.
Rgb petCardNameColor(const PetCardBlock& card);
/// The colour of the series line; the server gives a class of the table, white when outside it.
Rgb petCardSeriesColor(const PetCardBlock& card);
/// "low-high".
std::string petCardRange(const PetCardBlock& card);

} // namespace quivane
