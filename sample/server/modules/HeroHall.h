#pragma once

// What the hall of heroes records of a role that others read.

#include "sample/server/Realm.h"

#include <cstdint>
#include <string>

namespace sample {

/// The hall of heroes' points of the role being played, as its tabs and its duels' results show them.
uint32_t heroPoints(Realm& realm);

/// The season's title that those points carry, which the hall's tabs and the character sheet show.
std::string heroTitle(Realm& realm);

} // namespace sample
