#pragma once

// What a test may settle of the battlefields.

#include <cstdint>

namespace sample {

class Realm;

/// A role may fight so many battles a day.
inline constexpr uint8_t kBattlesADay = 3;

/// The battles that the role has fought today.
uint8_t battlesFoughtToday(Realm& realm);

/// Gives the role back the day's battles that it had when it entered, so that a road to the field may be
/// walked again.
void freshBattleDay(Realm& realm);

} // namespace sample
