#pragma once

// What the day's board counts. Each duty names a deed of the role's; the module that sees the deed done tells
// the board, which counts it towards the taken duty that asks for it.

#include "sample/server/Realm.h"

#include <cstdint>

namespace sample {

/// What a duty of the board asks of the role.
enum class Duty : uint8_t { Slay, Gather, Visit, Duel, Clear, Climb, Sell };

/// Counts a deed towards the taken duty that asks for it. `what` names the species slain, the template
/// gathered, the NPC template spoken to or sold to, or the dungeon cleared; a duel won and a floor climbed
/// name nothing and pass 0. The last one that the duty needs does it.
void countDuty(Realm& realm, Duty duty, uint32_t what = 0);

} // namespace sample
