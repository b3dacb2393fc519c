#pragma once

// What a test may settle of the battlefields.

namespace sample {

class Realm;

/// Gives the role back the day's battles that it had when it entered, so that a road to the field may be
/// walked again.
void freshBattleDay(Realm& realm);

} // namespace sample
