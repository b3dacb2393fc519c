#pragma once

// The cell in which the pack and the equipped panel show one blood-soul card: an item cell on the slot's
// canvas holding a picture node with the card's icon, level and name. The tags are fixed, since the
// divination screen finds the cells and the pictures by them.

#include "engine/base/Geometry.h"

#include <string>

namespace engine {
class Node;
}

namespace ui {
class ActionListener;
}

namespace quivane {

class CCardAtt;
class ItemShow;

namespace cardtag {
// On the slot canvas, by the card's slot.
constexpr int kCell = 5000;
constexpr int kPlaceholder = 3500;
// In the cell.
constexpr int kPicture = 3000;
// In the picture node.
constexpr int kIcon = 2000;
constexpr int kLevel = 4000;
constexpr int kName = 2500;
constexpr int kLock = 4500;
constexpr int kBadge = 6000;
} // namespace cardtag

/// Drag tags: a pack cell carries the first and the pack area takes it; the equipped side the second.
constexpr int kPackDragTag = '[';
constexpr int kEquippedDragTag = 'Z';

/// What a cell that is shut off shows in place of its card, and an empty slot while the swallow is on.
constexpr char kShutOffPicture[] = "ui_edit/res/big_picture/a53.png";
/// The action that a tapped card cell reports, with its slot as the data.
constexpr char kCardCellAction[] = "item";

/// Where the divination screen's last opened card came from.
constexpr char kNoCardOpened = 0;
constexpr char kOpenedFromPack = 1;
constexpr char kOpenedFromEquipped = 2;

/// The divination screen's mode, idle without the screen.
int divineMode();
/// Whether cards are flying into the pack.
bool cardsInFlight();

/// A cell for the card in `slot`, for a canvas of `size`, reporting taps to `listener`, not yet on the
/// canvas.
ItemShow* makeCardCell(const CCardAtt& card, int slot, engine::Size size, ui::ActionListener* listener);
/// Puts the cell onto the canvas under the card's cell tag, its children untouchable.
void placeCardCell(engine::Node& canvas, ItemShow& cell, int slot);
/// The card cell on a slot canvas, or null.
ItemShow* cardCellOn(engine::Node* canvas, int slot);
/// The picture node of the cell on a slot canvas, or null.
engine::Node* cardPictureOn(engine::Node* canvas, int slot);
/// Greys a cell out: the lock picture over it, no touches, its card hidden.
void shutOffCell(ItemShow& cell, int slot);
/// An empty cell that shows the lock picture, for a free slot.
ItemShow* makeLockedPlaceholder(engine::Size size, bool locked);

} // namespace quivane
