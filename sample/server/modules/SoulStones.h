#pragma once

// What a test may settle of the soul stones, and the news of them that the tower tells.

#include <optional>
#include <string>

namespace sample {

class Realm;

/// Drops the refreshed values that wait on any stone, as the player's discarding them would.
void discardRefreshedValues(Realm& realm);

/// The news of a place that has woken in the role since it last looked at its stones, if one has.
std::optional<std::string> soulStoneNews(Realm& realm);

} // namespace sample
