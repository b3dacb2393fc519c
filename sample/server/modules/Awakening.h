#pragma once

// What an awakening gives a piece of equipment. The forge's awakening page, the item's detail and the figures
// of the one who wears it all read the same gain, so that what the page promises is what the item shows and
// what the character sheet counts.

#include "sample/server/Packet.h"
#include "sample/server/modules/Items.h"

#include <string>

namespace sample {

class Realm;

/// At one state in one direction. Critical hits are in whole per cent.
struct WakeGain {
    uint8_t state = 0;
    uint8_t direction = 0; ///< 1 to 4.
    std::string attribute; ///< Named as the character sheet names it.
    int32_t attributeValue = 0;
    int32_t health = 0;
    int32_t attackLow = 0;
    int32_t attackHigh = 0;
    int32_t defence = 0;
    int32_t critical = 0;
    std::string effect;
    /// The direction's regalia, from the second state, and which of its bonuses are in force.
    bool hasSet = false;
    bool setAttributeInForce = false;
    bool setHealthInForce = false;
    static constexpr int32_t kSetAttribute = 20;
    static constexpr int32_t kSetHealth = 200;

    bool any() const { return state != 0; }
    /// With the regalia's bonuses in force.
    int32_t totalAttribute() const { return attributeValue + (setAttributeInForce ? kSetAttribute : 0); }
    int32_t totalHealth() const { return health + (setHealthInForce ? kSetHealth : 0); }
};

/// What the item's present awakening gives; nothing for an item that has none.
WakeGain wakeGainOf(Realm& realm, const Item& item);

/// What the awakenings of all that the role wears add to its figures.
struct WornGains {
    int32_t strength = 0;
    int32_t agility = 0;
    int32_t intelligence = 0;
    int32_t spirit = 0;
    int32_t health = 0;
    int32_t attackLow = 0;
    int32_t attackHigh = 0;
    int32_t defence = 0;
    int32_t critical = 0; ///< In hundredths of a per cent, as the sheet counts.
};
WornGains wornGains(Realm& realm);

/// The awakening group of an item's detail record: whether it is awake, and then what it gives.
void writeDetailAwakening(Packet& packet, Realm& realm, const Item& item);

/// Sets the role's most HP to its level's and its awakenings' and tells the client (0x9107), with its HP
/// when they fell with it, and then its power (0x3518): whenever what it wears or an awakening changes.
void tellWornFigures(Realm& realm);

} // namespace sample
