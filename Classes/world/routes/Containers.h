#pragma once

// What the bag, the fashion bag and the worn equipment have in common on the wire: a change of several
// records, a cache of item details, and the link of an item that the player obtained.

#include "Classes/item/Pack.h"

#include <vector>

namespace quivane {

class GameWorld;
class NetPackage;

struct BagChange {
    Pack::Change kind = Pack::Change::Add;
    std::vector<engine::Ref<PropItemDisplay>> items;
    /// False for a short body or an unknown kind of change.
    bool valid = false;
};

/// A kind byte, with `withNewMark` a byte that marks every record new when it is 1, then a 16-bit count of
/// records, each with its slot.
BagChange readBagChange(NetPackage& package, bool withNewMark = true);

/// Applies the change, and asks for the detail of each record that is not removed.
void applyBagChange(const BagChange& change, Pack& pack);

/// A 16-bit count of pairs of a 16-bit slot and an item detail. A container that has not arrived takes none.
void readDetailCache(NetPackage& package, Pack* pack);

/// An item that the player obtained: a line in the chat and, when the HUD allows, a notice.
void onItemLink(GameWorld& world, NetPackage& package);

} // namespace quivane
