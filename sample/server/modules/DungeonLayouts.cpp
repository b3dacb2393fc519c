// The dungeons' maps, monsters and goals. Each dungeon is a hall of its own, entered from the west; its
// monsters wait in a knot a few steps in, so that a hunt begun at the entry reaches each of them in turn.
// The harder modes of a dungeon lie in its hall under a map of their own, with stronger monsters.

#include "sample/server/modules/DungeonRun.h"

#include "sample/server/modules/ItemTemplates.h"

#include <algorithm>

namespace sample {
namespace {

/// Clear of the species of the field, the tower and the battlefield.
enum DungeonSpecies : uint32_t {
    kMossSlime = 701,
    kMossback,
    kDrownedGhoul,
    kTideCaller,
    kForgeImp,
    kForgeBrute,
    kFrostWolf,
    kIceWitch,
    kArchiveWisp,
    kArchivist,
    kMawHound,
    kMawTyrant,
    kVaultBoar,
    kVaultThief,
};

/// The entry of every hall, a few steps in from its west wall: there the camera stands against the hall's
/// west edge, and the hero stands clear of the task panel over the screen's left side.
constexpr Tile kEntry{9, 9};

// The templates of what the monsters drop and of the first clears' keepsakes.
enum Keepsake : uint32_t {
    kMossCharm = 9501,
    kPearlOfTheDeep,
    kFrostCrystal,
    kLostFolio,
    kDragonsTooth,
    kGoldenSheaf,
};

Item draughts(uint16_t count) {
    return itemOf(kHealingDraught, count);
}

Item ore(uint16_t count) {
    return itemOf(kIronOre, count);
}

/// The knots in which the monsters wait, the last place the leader's. Every place lies within nine tiles of
/// the entry and of every other.
using Knot = std::vector<Tile>;
const Knot kRing{{13, 7}, {13, 11}, {16, 6}, {16, 12}, {17, 9}};
const Knot kWedge{{12, 9}, {14, 6}, {14, 12}, {16, 8}, {16, 10}, {18, 9}};
const Knot kLine{{13, 6}, {13, 12}, {15, 9}, {17, 6}, {17, 12}, {18, 9}};

std::vector<DungeonPlacement> placed(const Knot& knot, uint32_t follower, uint32_t followers, uint8_t level,
                                     uint32_t hp, uint32_t leader) {
    std::vector<DungeonPlacement> monsters;
    for (uint32_t index = 0; index < followers; ++index)
        monsters.push_back({follower, knot[index], level, hp});
    monsters.push_back({leader, knot.back(), uint8_t(level + 2), hp * 3});
    return monsters;
}

DungeonLayout layout(uint32_t dungeonId, uint16_t mapId, uint16_t sceneId,
                     std::vector<DungeonPlacement> monsters, std::vector<DungeonGoal> goals, Gains reward,
                     std::optional<Item> firstClear = {}) {
    return {dungeonId,
            mapId,
            sceneId,
            kEntry,
            std::move(monsters),
            std::move(goals),
            reward,
            std::move(firstClear)};
}

std::vector<DungeonLayout> makeLayouts() {
    std::vector<DungeonLayout> all;
    all.push_back(layout(11, kCryptMap, kCryptMap, placed(kRing, kMossSlime, 4, 4, 60, kMossback),
                         {{kMossSlime, 4, "slime", {draughts(2)}}, {kMossback, 1, "boar", {ore(3)}}},
                         {.exp = 600, .gold = 400}, itemOf(kMossCharm)));
    all.push_back(layout(12, 71, 71, placed(kLine, kDrownedGhoul, 5, 7, 90, kTideCaller),
                         {{kDrownedGhoul, 5, "ghoul", {draughts(2)}}, {kTideCaller, 1, "caller", {ore(4)}}},
                         {.exp = 900, .gold = 500}, itemOf(kPearlOfTheDeep)));
    all.push_back(layout(13, 72, 72, placed(kWedge, kForgeImp, 5, 9, 110, kForgeBrute),
                         {{kForgeImp, 5, "imp", {draughts(3)}}, {kForgeBrute, 1, "brute", {ore(6)}}},
                         {.exp = 1200, .gold = 600}));
    all.push_back(layout(14, 73, 73, placed(kRing, kFrostWolf, 4, 11, 130, kIceWitch),
                         {{kFrostWolf, 4, "wolf", {draughts(3)}}, {kIceWitch, 1, "witch", {ore(6)}}},
                         {.exp = 1500, .gold = 700}, itemOf(kFrostCrystal)));
    all.push_back(layout(15, 74, 74, placed(kLine, kArchiveWisp, 5, 11, 120, kArchivist),
                         {{kArchiveWisp, 5, "wisp", {draughts(3)}}, {kArchivist, 1, "keeper", {ore(5)}}},
                         {.exp = 1500, .gold = 700}, itemOf(kLostFolio)));
    all.push_back(layout(16, 75, 75, placed(kWedge, kMawHound, 5, 58, 900, kMawTyrant),
                         {{kMawHound, 5, "hound", {draughts(5)}}, {kMawTyrant, 1, "tyrant", {ore(20)}}},
                         {.exp = 9000, .gold = 3000}, itemOf(kDragonsTooth)));
    all.push_back(layout(21, 76, kCryptMap, placed(kWedge, kMossSlime, 5, 63, 1000, kMossback),
                         {{kMossSlime, 5, "slime", {draughts(5)}}, {kMossback, 1, "boar", {ore(20)}}},
                         {.exp = 12000, .gold = 4000}));
    all.push_back(layout(22, 77, 72, placed(kLine, kForgeImp, 5, 68, 1100, kForgeBrute),
                         {{kForgeImp, 5, "imp", {draughts(5)}}, {kForgeBrute, 1, "brute", {ore(25)}}},
                         {.exp = 14000, .gold = 4500}));
    all.push_back(layout(31, 78, 71, placed(kRing, kDrownedGhoul, 4, 46, 700, kTideCaller),
                         {{kDrownedGhoul, 4, "ghoul", {draughts(4)}}, {kTideCaller, 1, "caller", {ore(12)}}},
                         {.exp = 7000, .gold = 2500}));
    all.push_back(layout(32, 79, 73, placed(kWedge, kFrostWolf, 5, 48, 750, kIceWitch),
                         {{kFrostWolf, 5, "wolf", {draughts(4)}}, {kIceWitch, 1, "witch", {ore(12)}}},
                         {.exp = 7500, .gold = 2600}));
    all.push_back(layout(41, 80, 80, placed(kRing, kVaultBoar, 4, 9, 100, kVaultThief),
                         {{kVaultBoar, 4, "boar", {draughts(2)}}, {kVaultThief, 1, "thief", {ore(4)}}},
                         {.exp = 800, .gold = 800}, itemOf(kGoldenSheaf)));
    return all;
}

} // namespace

std::span<const DungeonLayout> dungeonLayouts() {
    static const std::vector<DungeonLayout> layouts = makeLayouts();
    return layouts;
}

const DungeonLayout* dungeonLayout(uint32_t dungeonId) {
    const auto layouts = dungeonLayouts();
    const auto found = std::ranges::find(layouts, dungeonId, &DungeonLayout::dungeonId);
    return found != layouts.end() ? &*found : nullptr;
}

// Each keeper of a dungeon holds a soul of the soul tree.
const std::map<uint32_t, Species>& dungeonSpecies() {
    static const std::map<uint32_t, Species> species{
        {kMossSlime, {.actor = kSlimeActor, .name = "Moss Slime"}},
        {kMossback,
         {.actor = kBoarActor,
          .name = "Mossback",
          .title = "Keeper of the Cellar",
          .grade = 3,
          .soulId = 3004,
          .soulLimit = 1,
          .soulIcon = 34}},
        {kDrownedGhoul, {.actor = kGoblinActor, .name = "Drowned Ghoul"}},
        {kTideCaller,
         {.actor = kWarlockActor,
          .name = "Tide Caller",
          .title = "Voice of the Hall",
          .grade = 3,
          .soulId = 3005,
          .soulLimit = 2,
          .soulIcon = 35}},
        {kForgeImp, {.actor = kGoblinActor, .name = "Forge Imp", .scale = 8}},
        {kForgeBrute,
         {.actor = kOgreActor,
          .name = "Forge Brute",
          .title = "Master of the Anvil",
          .grade = 3,
          .soulId = 3001,
          .soulLimit = 3,
          .soulIcon = 31}},
        {kFrostWolf, {.actor = kWolfActor, .name = "Frost Wolf"}},
        {kIceWitch,
         {.actor = kWarlockActor,
          .name = "Ice Witch",
          .title = "Mistress of the Keep",
          .grade = 3,
          .soulId = 3003,
          .soulLimit = 2,
          .soulIcon = 33}},
        {kArchiveWisp, {.actor = kSlimeActor, .name = "Archive Wisp", .scale = 8}},
        {kArchivist,
         {.actor = kWarlockActor,
          .name = "Archivist",
          .title = "Warden of the Stacks",
          .grade = 3,
          .soulId = 3002,
          .soulLimit = 3,
          .soulIcon = 32}},
        {kMawHound, {.actor = kWolfActor, .name = "Maw Hound", .scale = 12}},
        {kMawTyrant,
         {.actor = kOgreActor,
          .name = "Maw Tyrant",
          .title = "Lord of the Maw",
          .grade = 3,
          .scale = 13,
          .soulId = 3009,
          .soulLimit = 5,
          .soulIcon = 39}},
        {kVaultBoar, {.actor = kBoarActor, .name = "Vault Boar"}},
        {kVaultThief,
         {.actor = kGoblinActor,
          .name = "Vault Thief",
          .title = "Stealer of Grain",
          .grade = 3,
          .soulId = 3006,
          .soulLimit = 1,
          .soulIcon = 36}},
    };
    return species;
}

} // namespace sample
