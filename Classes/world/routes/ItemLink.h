#pragma once

// The link of an item that the player obtained, which the bag and the fashion bag share on the wire.

namespace quivane {

class GameWorld;
class NetPackage;

/// A line in the chat and, when the HUD allows, a notice of the item.
void onItemLink(GameWorld& world, NetPackage& package);

} // namespace quivane
