#pragma once

// What the other modules may ask of the role's stable.

#include "sample/server/Realm.h"

#include <string>
#include <vector>

namespace sample {

/// The names of the role's mounts, the strongest first; none for a role without one.
std::vector<std::string> mountNamesByPower(Realm& realm);

} // namespace sample
