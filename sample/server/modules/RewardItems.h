#pragma once

// The items that the reward screens give away: the login rewards, the on-line gift and the roulette. Their
// details are asked for by template id.

#include "sample/server/modules/Items.h"

namespace sample {

/// Null for an id that no reward gives.
const Item* rewardItem(uint32_t templateId);

} // namespace sample
