#pragma once

// A dungeon run: the role on the dungeon's own map with the monsters that the run's goals name. Once the
// goals are met the server sends the score and pays the run, and a first clear its reward, then the card
// reward with its prices and phases, a team mate's turns, and at the end the stars. Leaving takes the role
// back to where it stood, and ends its auto-fight.

#include "sample/server/modules/Items.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/World.h"

#include <optional>
#include <span>

namespace sample {

/// The Mossy Cellar's map, of kind 1.
constexpr uint16_t kCryptMap = 40;

/// A goal of a run: to slay so many of a kind, with what its meeting pays.
struct DungeonGoal {
    uint32_t species;
    uint32_t needed;
    /// What the goal's name calls the monster: short, as the side panel's line holds it and its mark.
    const char* quarry;
    std::vector<Item> rewards{};
};

/// A monster of a dungeon where it waits.
struct DungeonPlacement {
    uint32_t species;
    Tile tile;
    uint8_t level;
    uint32_t hp;
};

/// One dungeon's map, monsters and goals. Everything that its goals name stands within reach of the hunt
/// that auto-fight starts at the entry, and of the place where the previous monster fell.
struct DungeonLayout {
    uint32_t dungeonId;
    uint16_t mapId;
    /// The scenery, shared by a dungeon's harder modes.
    uint16_t sceneId;
    Tile entry;
    std::vector<DungeonPlacement> monsters;
    std::vector<DungeonGoal> goals;
    Gains reward;
    /// What the first clear adds to the bag.
    std::optional<Item> firstClear{};
};

/// Every dungeon of the lists has one.
std::span<const DungeonLayout> dungeonLayouts();
/// The layout of that dungeon, or null.
const DungeonLayout* dungeonLayout(uint32_t dungeonId);
/// The species of all dungeons' monsters.
const std::map<uint32_t, Species>& dungeonSpecies();

/// Takes the role onto the dungeon's map, with its monsters afresh, and starts the clock of the run.
void startDungeonRun(Realm& realm, uint32_t dungeonId);
/// Pays the run and sends its score and, 9 s later, the card reward, as the meeting of its goals does. The
/// reward's phases and its exit delay over, a role that is still in the run is taken out.
void clearDungeonRun(Realm& realm);
/// The card reward of another map of the dungeon kind, as a tower floor's, 9 s after its score: the same
/// cards, prices, phases and stars as a run's; when the exit delay after them is over, `leave` takes the
/// role out of the map.
void offerCardReward(Realm& realm, Task leave);
/// Ends that reward when the role leaves its map, so that neither a mate's turn nor the stars follow it.
void endCardReward(Realm& realm);

} // namespace sample
