#pragma once

// What other modules ask of the role's party.

#include "sample/server/Realm.h"

namespace sample {

/// Whether the role being played is in a party.
bool inAParty(Realm& realm);

} // namespace sample
