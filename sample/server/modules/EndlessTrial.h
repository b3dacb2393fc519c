#pragma once

// What the endless trial records of a role that others read.

#include "sample/server/Realm.h"

#include <cstdint>

namespace sample {

/// The stones of the role being played: what its runs have gathered, less what its shop and its paid
/// entries have taken. They stay the role's from one run to the next.
uint32_t& endlessTrialStones(Realm& realm);

} // namespace sample
