#pragma once

// The item cell in which the picker and the card pages show a pet card's icon, and the plus mark of a slot
// that takes a card.

#include "engine/base/Geometry.h"

#include <cstdint>

namespace engine {
class Node;
}

namespace quivane {

class ItemShow;
class PetCardBlock;

/// Autoreleased, for a component of `size` in a layout.
ItemShow* petCardCell(engine::Size size, const PetCardBlock& card);
/// The same with the lock mark in its corner when the card is locked.
ItemShow* petCardCellWithLock(engine::Size size, const PetCardBlock& card);
/// Adds the looping plus mark to `slot`, `inset` from its top right corner. Nothing without the animation.
void addPlusMark(engine::Node* slot, float inset);

} // namespace quivane
