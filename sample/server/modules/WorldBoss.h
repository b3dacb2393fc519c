#pragma once

// What the world boss leaves behind for the other modules: the role's hardest fight against him, which the
// activity ranking of the boss hunt lists.

#include "sample/server/Realm.h"

#include <cstdint>
#include <optional>

namespace sample {

/// The most that the role has dealt the world boss in one fight, or none before it has struck him.
std::optional<uint32_t> bestWorldBossDamage(Realm& realm);

} // namespace sample
