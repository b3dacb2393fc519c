#pragma once

// What the chat module lets the others say to the player.

#include "sample/server/Realm.h"

#include <string>

namespace sample {

/// A line of the system channel, which the chat keeps with the rest.
void systemLine(Realm& realm, const std::string& line);

} // namespace sample
