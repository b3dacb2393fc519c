#pragma once

// What the reward board records of a role that others read.

#include "sample/server/Realm.h"

#include <cstdint>

namespace sample {

/// The feats of the role being played: those earned before the board's entries, and the points of the
/// entries claimed since, as the bag, the board and its ranking show them.
uint32_t roleFeats(Realm& realm);

} // namespace sample
