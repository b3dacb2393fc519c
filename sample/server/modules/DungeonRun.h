#pragma once

// A dungeon run: the role on the dungeon's map, which a while later is cleared. The server then sends the
// score, the card reward with its prices and phases, a team mate's turns, and at the end the stars.

#include "sample/server/Realm.h"

namespace sample {

/// The dungeon's map, of kind 1.
constexpr uint16_t kCryptMap = 40;

/// Takes the role onto the dungeon's map and starts the clock of the run.
void startDungeonRun(Realm& realm, uint32_t dungeonId);
/// Sends the score and, 9 s later, the card reward, as the end of a run does.
void clearDungeonRun(Realm& realm);

} // namespace sample
