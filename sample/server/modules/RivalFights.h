#pragma once

// A fight against one rival player on a map of the role's own, as the arena's ring and the hall of heroes'
// duels have it: the rival is the role's foe, takes the role's blows as a monster would and strikes back
// with his skills in turn, and the fight is over when one of the two falls. A role that falls rises where it
// fell a moment after its death has been told, for a fall in such a fight is no death that a revival in town
// would follow.

#include "sample/server/modules/World.h"

#include <functional>

namespace sample {

/// What one side did in the fight.
struct FightSide {
    uint32_t dealt = 0;
    uint32_t healed = 0;
    uint32_t kills = 0;
};

/// Told once the fight is won or lost: whether the rival fell to the role. A loss is told once the role has
/// risen again.
using FightEnded = std::function<void(Realm&, bool roleWon)>;

struct RivalFight {
    static constexpr bool kPerRole = true;

    uint16_t mapId = 0;
    bool running = false;
    /// Tells the blows timed in one fight apart from those of a later one.
    uint32_t round = 0;
    double startedAt = 0;
    /// When the rival or the role fell, or the fight was stopped.
    double endedAt = 0;
    size_t nextBlow = 0;
    FightSide hero{};
    FightSide rival{};
    FightEnded ended;
};

/// The fight against the first player of `mapId` begins now, with both sides' tallies at nought.
void startRivalFight(Realm& realm, uint16_t mapId, FightEnded ended);
/// Ends the fight under way with neither side fallen, as when its time runs out or the role leaves; `ended`
/// is not told. False when no fight was under way.
bool stopRivalFight(Realm& realm);
/// The fight under way or the latest one, with what each side did.
const RivalFight& rivalFight(Realm& realm);
/// The rival of the latest fight, while his map holds him.
OtherPlayer* fightRival(Realm& realm);

} // namespace sample
