#pragma once

// Roads of a longer play that end in the bag: a VIP gift bag claimed on the VIP screen and opened, and the
// worn weapon awakened at the forge. Each is walked by touches alone, as a player goes, and leaves the world
// showing again; a step that does not take fails the test through the driver and gives false.

#include <string>

namespace test {

class GameDriver;

/// The bag from the main menu, its pages turned by swipes until that slot shows, the slot's item tapped and
/// its Use pressed on the detail that opens. The bag stays open.
bool useFromBag(GameDriver& game, int slot);

/// The main menu's VIP, its gift bags' tab and the claim of the bag in that row (0 for the first); then the
/// bag, the claimed bag's slot, its Use, and the close of the list of what it held.
bool claimAndOpenVipGiftBag(GameDriver& game, int row);

/// The bag, the weapon on the figure, its Forge, the awakening tab and Awaken; at a state that lets the item
/// go on in more than one direction, `direction` (1 to 4) is picked first and the question answered yes.
bool awakenWornWeapon(GameDriver& game, int direction = 1);

} // namespace test
