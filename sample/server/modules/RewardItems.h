#pragma once

// The items that the reward screens give away: the login rewards, the on-line gift, the roulette and the
// wishing well. Each screen names them by their number here; the client asks for their details by template
// id.

#include "sample/server/modules/Items.h"

namespace sample {

/// The reward of that number, made from its template with its count; null for a number that no reward has.
const Item* rewardItem(uint32_t number);

} // namespace sample
