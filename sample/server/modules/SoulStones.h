#pragma once

// What a test may settle of the soul stones.

namespace sample {

class Realm;

/// Drops the refreshed values that wait on any stone, as the player's discarding them would.
void discardRefreshedValues(Realm& realm);

} // namespace sample
