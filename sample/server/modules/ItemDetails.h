#pragma once

// The full description of an item. Its attributes are made up from its kind, quality and refine level; its
// sockets are the forge's, and its set counts what the role wears.

#include "sample/server/modules/Items.h"

namespace sample {

class Realm;

/// The level from which a piece of equipment may be worn; -1 for what is not worn.
int16_t requiredLevelOf(const Item& item);
/// Whether a role of that profession may wear the item: a weapon is for its own line of professions, the
/// rest for anyone.
bool fitsProfession(const Item& item, uint8_t profession);

/// What refining adds at a refine level: to the attack, and to the critical hits in hundredths of a per cent.
/// The forge's figures and the item's detail both show it.
struct RefineGain {
    int32_t attack = 0;
    int32_t critical = 0;
};
RefineGain refineGainAt(uint16_t level);

/// A piece of equipment's attack range and critical hits (in hundredths of a per cent) by its quality, and
/// what its refine level adds to them.
struct EquipmentFigures {
    int32_t attackLow = 0;
    int32_t attackHigh = 0;
    int32_t critical = 0;
    RefineGain refine{};
};
EquipmentFigures equipmentFiguresOf(const Item& item);

/// Appends the detail record to the packet and gives it back. With the realm, the record is the role's view
/// of the item: a piece of equipment is scored against what the role wears in its place and is for the
/// role's profession or not, and a recipe lists the role's pieces that its compose can consume.
Packet& writeDetail(Packet& packet, const Item& item, Realm* realm = nullptr);
/// The same, priced in diamonds as the mall sells it, rather than at what a shop pays for it.
Packet& writeDetailInDiamonds(Packet& packet, const Item& item, uint32_t diamonds, Realm& realm);
/// The record without its price group, for a module that ends it with a price of its own.
Packet& writeDetailBeforePrice(Packet& packet, const Item& item, Realm* realm = nullptr);

} // namespace sample
