// The sample world as it starts. Every tile here must be free on the maps of the sample content.

#include "sample/server/modules/World.h"

#include "sample/server/modules/LowSynchro.h"
#include "sample/server/modules/SamplePlayers.h"

namespace sample {
namespace {

enum SpeciesId : uint32_t { kSlime = 201, kWolf, kBoar, kGoblin, kWarlock, kOgre, kFox = 301 };

constexpr uint8_t kSafeNeighbour = 1;
constexpr uint8_t kWildNeighbour = 0;
constexpr uint8_t kBossGrade = 3;

// Of an NPC's services, as its menu lists them; each also gives its icon row and the world map a sign.
constexpr uint32_t kRepairs = 1 << 26;
constexpr uint32_t kTrades = 1 << 25;
constexpr uint32_t kKeepsWarehouse = 1 << 24;
constexpr uint32_t kTeleport = 1 << 16;
constexpr uint32_t kAuctions = (1 << 13) | (1 << 8) | (1 << 6);
constexpr uint32_t kAsksQuestions = 1 << 27;
constexpr uint32_t kGuildAffairs = 1 << 19;
constexpr uint32_t kMatchmaking = 1 << 17;
constexpr uint32_t kGuildBattle = 1 << 15;
constexpr uint32_t kLeaderBoards = 1 << 14;
constexpr uint32_t kArena = 1 << 11;
constexpr uint32_t kBattlefields = 1 << 21;
constexpr uint32_t kStatue = 1 << 3;
constexpr uint32_t kTowerOfFate = 1 << 5;
/// The menu lists the missions that the NPC gives and takes.
constexpr uint32_t kGivesMissions = 1u << 30;

constexpr uint8_t kStatueOfValour = 1;

std::map<uint8_t, Role::Worn> armedWith(uint16_t type, uint16_t look) {
    return {{Role::kWeaponPart, {type, look}}};
}

/// A player's level is its record's.
Body townsman(Tile tile, uint8_t level, Patrol patrol = {}) {
    return {.tile = tile, .level = level, .hp = 900, .maxHp = 900, .friendly = true, .patrol = patrol};
}

/// One of the sample's players, who is as its record has it, standing and walking as `shown` does.
OtherPlayer onMap(uint32_t roleId, OtherPlayer shown) {
    shown.roleId = roleId;
    if (const SamplePlayer* record = samplePlayer(roleId)) {
        shown.name = record->name;
        shown.nation = record->nation;
        shown.profession = record->profession;
        shown.gender = record->gender;
        shown.title = record->title;
        shown.guild = record->guild;
        shown.body.level = record->level;
    }
    return shown;
}

Body beast(Tile tile, uint8_t level, uint32_t hp, std::vector<Tile> round = {}) {
    return {
        .tile = tile, .level = level, .hp = hp, .maxHp = hp, .patrol{.stops = round, .speed = 48, .rest = 3}};
}

Region town() {
    Region region;
    region.info = {.id = kTown, .sceneId = kTown, .name = "Greenhollow"};
    region.info.neighbours = {{kField, kWildNeighbour, "Windmere", {{57, 22}}}};
    region.entrances = {{kField, {53, 22}}};
    region.npcs = {
        {101, 1001, "Elder Maren", "Village Elder", {30, 19}, kGivesMissions},
        {102, 1002, "Tilda", "Grocer", {25, 19}, kTrades | kGivesMissions},
        {103, 1003, "Captain Rook", "Gate Guard", {52, 20}, kKeepsWarehouse | kGivesMissions},
        {104, 1004, "Orrin", "Wayfarer", {35, 19}, kTeleport},
        {105, 1005, "Garrick", "Smith", {21, 22}, kRepairs | kTrades},
        {106, 1006, "Ysolde", "Matchmaker", {40, 19}, kMatchmaking},
        {107, 1007, "Maelis", "Auctioneer", {44, 20}, kAuctions},
        // The shops of the other currencies.
        {108, 1008, "Ansel", "Quartermaster", {27, 21}, kTrades | kTowerOfFate},
        {109, 1009, "Perrin", "Coupon Trader", {33, 21}, kTrades},
        {110, 1010, "Vasha", "Arena Steward", {45, 28}, kTrades},
        {111, 1011, "Hedda", "Guild Treasurer", {49, 28}, kTrades | kGuildAffairs},
        // The herald calls to the battlefields too, which gives him the world map's sign of battles: the
        // guild battle has none, and an NPC without a sign is not listed there.
        {112, 1012, "Marshal Tavin", "Battle Herald", {47, 21}, kGuildBattle | kBattlefields},
        {131, 1013, "Tobias", "Chronicler", {41, 28}, kLeaderBoards},
        {113, 1014, "Dorn", "Arena Master", {42, 21}, kArena},
        {120, 1015, "Captain Ysra", "Battlemaster", {37, 28}, kBattlefields},
        {121, 1016, "Statue of Valour", "Champion of Greenhollow", {33, 28}, kStatue, kStatueOfValour},
    };
    region.players = {
        onMap(2001,
              {.equipment = armedWith(3, 4), .body = townsman({26, 26}, 0, {.stops{{34, 26}, {26, 26}}})}),
        onMap(2002,
              {.equipment = armedWith(5, 8),
               .mount = 1,
               .mountOffset = 30,
               .body = townsman(
                   {38, 24}, 0,
                   {.stops{{38, 24}, {54, 24}}, .speed = 160, .rest = 4, .passesThrough = true, .next = 1})}),
        onMap(2003, {.equipment = armedWith(7, 16),
                     .body = townsman({23, 24}, 0, {.stops{{23, 28}, {23, 24}}, .rest = 3})}),
    };
    region.pets = {{.number = 1,
                    .species = kFox,
                    .name = "Ember",
                    .quality = 3,
                    .masterId = 2001,
                    .masterName = "Brenna",
                    .body = townsman({24, 27}, 6, {.stops{{32, 27}, {24, 27}}})}};
    region.gatherables = {{1, 401, 4001, "Moonpetal", "Picking", 2, {36, 28}}};
    return region;
}

Region field() {
    Region region;
    region.info = {
        .id = kField, .sceneId = kField, .musicId = kFieldMusic, .name = "Windmere", .peaceful = false};
    region.info.neighbours = {{kTown, kSafeNeighbour, "Greenhollow", {{2, 22}}},
                              {kBarrow, kWildNeighbour, "Barrow Hill", {{3, 26}}}};
    region.entrances = {{kTown, {9, 22}}, {kBarrow, {9, 25}}};
    region.npcs = {{106, 1003, "Ranger Ash", "Scout", {9, 19}, kTrades | kAsksQuestions}};
    region.monsters = {
        {1, kSlime, beast({12, 22}, 3, 120)},
        {2, kSlime, beast({14, 26}, 3, 120, {{18, 26}, {14, 26}})},
        {3, kWolf, beast({18, 19}, 6, 260, {{18, 23}, {18, 19}})},
        {4, kBoar, beast({23, 24}, 8, 380)},
        {5, kGoblin, beast({29, 20}, 10, 420, {{33, 20}, {29, 20}})},
        {6, kWarlock, beast({37, 24}, 12, 500)},
        {7, kOgre, beast({46, 22}, 15, 2400)},
    };
    region.players = {onMap(2004, {.pvpFlag = 0, .body{.tile{26, 27}, .patrol{.stops{{32, 27}, {26, 27}}}}})};
    region.gatherables = {{2, 401, 4001, "Moonpetal", "Picking", 2, {8, 26}},
                          {3, 402, 4002, "Azure Ore", "Mining", 3, {21, 28}},
                          // The harvest run's wheat: three sheaves, for the three that it asks, beyond the
                          // reach of the gathering that a moonpetal picked by the road goes on with, and of
                          // the action button east of the camp.
                          {4, 403, 4003, "Wheat Sheaf", "Reaping", 2, {31, 26}},
                          {5, 403, 4003, "Wheat Sheaf", "Reaping", 2, {33, 26}},
                          {6, 403, 4003, "Wheat Sheaf", "Reaping", 2, {32, 28}}};
    return region;
}

} // namespace

World::World() {
    species = {
        {kSlime, {.actor = kSlimeActor, .name = "Pond Slime", .exp = 40}},
        {kWolf, {.actor = kWolfActor, .name = "Grey Wolf", .exp = 75}},
        {kBoar, {.actor = kBoarActor, .name = "Wild Boar", .exp = 100}},
        {kGoblin, {.actor = kGoblinActor, .name = "Goblin Raider", .exp = 130}},
        {kWarlock, {.actor = kWarlockActor, .name = "Bone Warlock", .exp = 160}},
        {kOgre,
         {.actor = kOgreActor, .name = "Gorrum", .title = "Ogre Chief", .grade = kBossGrade, .exp = 900}},
        {kFox, {.actor = 3001, .name = "Fox"}},
    };
    regions = {{kTown, town()}, {kField, field()}, {kBarrow, barrow()}};
}

} // namespace sample
