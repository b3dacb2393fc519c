#pragma once

// What the world boss leaves behind for the other modules: the role's hardest fight against him, which the
// activity ranking of the boss hunt lists, and whether he has fallen today, which ends the day's hunt.

#include "sample/server/Realm.h"

#include <cstdint>
#include <optional>

namespace sample {

/// The most that the role has dealt the world boss in one fight, or none before it has struck him.
std::optional<uint32_t> bestWorldBossDamage(Realm& realm);
/// Whether the role has seen him fall today: he wakes again after the next dawn.
bool worldBossFallenToday(Realm& realm);

} // namespace sample
