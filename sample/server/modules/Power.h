#pragma once

// What a role is worth in a fight, its power: the same figure on the bag, the dungeons' screens, the role
// list and the power board. It grows with the level, the attributes and the maxima of HP and MP that the
// level gives the profession, and with the equipment worn.

#include "sample/server/Realm.h"
#include "sample/server/modules/Items.h"

namespace sample {

struct Role;

/// What a piece of equipment adds, as its detail's first score gives it: by its quality and refine level.
uint32_t gearScoreOf(const Item& item);
/// The power of a role of that level and profession whose equipment adds `gear`, at the level's maxima.
uint32_t powerAt(uint8_t level, uint8_t profession, uint32_t gear);
/// The power of the sample's roles of that level, who wear what a player of that level wears.
uint32_t typicalPowerAt(uint8_t level, uint8_t profession);
/// The role's own: from its level, its maxima of HP and MP and what it wears.
uint32_t powerOf(Realm& realm, uint32_t roleId);
/// That of the role being played.
uint32_t rolePower(Realm& realm);
/// Tells the client the power of the role being played (0x3518), as the server does whenever what it wears
/// or its level changes it, so that an open bag shows the new figure.
void tellPower(Realm& realm);

} // namespace sample
