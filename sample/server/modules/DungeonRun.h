#pragma once

// A dungeon run: the role on the dungeon's map with the monsters that the run's goals name. Once the goals
// are met the server sends the score and pays the run, then the card reward with its prices and phases, a
// team mate's turns, and at the end the stars. Leaving takes the role back to where it stood.

#include "sample/server/Realm.h"

namespace sample {

/// The dungeon's map, of kind 1.
constexpr uint16_t kCryptMap = 40;

/// Takes the role onto the dungeon's map, with its monsters afresh, and starts the clock of the run.
void startDungeonRun(Realm& realm, uint32_t dungeonId);
/// Pays the run and sends its score and, 9 s later, the card reward, as the meeting of its goals does.
void clearDungeonRun(Realm& realm);
/// The card reward of another map of the dungeon kind, as a tower floor's, 9 s after its score: the same
/// cards, prices, phases and stars as a run's.
void offerCardReward(Realm& realm);
/// Ends that reward when the role leaves its map, so that neither a mate's turn nor the stars follow it.
void endCardReward(Realm& realm);

} // namespace sample
