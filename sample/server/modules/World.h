#pragma once

// The maps and who is on them, `realm.state<World>()`. A module that changes a unit sends the client its
// own notice. WorldAtlas.cpp has the starting state.

#include "sample/server/Realm.h"
#include "sample/server/modules/Role.h"

namespace sample {

/// The last byte of an id.
enum UnitKind : uint8_t {
    kNpcUnit = 0,
    kMonsterUnit = 1,
    kPlayerUnit = 3,
    kGatherableUnit = 5,
    kPetUnit = 26
};
enum Direction : uint8_t { kUp, kLeft, kDown, kRight };

constexpr uint16_t kTown = 1;
constexpr uint16_t kField = 2;
/// The music of the field, which the maps on its scenery play too.
constexpr uint16_t kFieldMusic = 2;

/// A round that a unit walks, resting at each stop. Two stops in a row share a row or a column.
struct Patrol {
    std::vector<Tile> stops{};
    uint16_t speed = 96; ///< Pixels per second.
    double rest = 2;
    /// After the last stop the unit goes out of view, and comes back at the first.
    bool passesThrough = false;

    size_t next = 0;
    double due = 0;
    bool walking = false;
    bool away = false;
};

/// What all that fight have.
struct Body {
    Tile tile{};
    uint8_t direction = kDown;
    uint8_t level = 1;
    uint32_t hp = 100;
    uint32_t maxHp = 100;
    bool friendly = false;
    Patrol patrol{};
};

struct Npc {
    Id id() const { return makeId(kNpcUnit, templateId); }

    uint32_t templateId = 0;
    uint16_t actor = 0;
    std::string name{};
    std::string title{};
    Tile tile{};
    uint32_t services = 0;  ///< A bit for each.
    uint8_t statueType = 0; ///< Above 0 for a statue, which the player worships.
};

/// The figures that the client draws monsters with: the field's own, in which the dungeons dress theirs, and
/// those of the events' foes, whose names would not fit a goblin, a wolf or a slime.
enum MonsterActor : uint16_t {
    kSlimeActor = 2001,
    kWolfActor = 2002,
    kBoarActor = 2003,
    kGoblinActor = 2004,
    kWarlockActor = 2005,
    kOgreActor = 2006,
    kSwornActor = 2007,
    kThrowerActor = 2008,
    kShadeActor = 2009,
    kSpiritActor = 2010,
    kSentinelActor = 2011,
};

/// The template of monsters or pets.
/// The touch mode of a unit that is offered at rather than fought, as a guild dungeon's bound spirit.
constexpr uint8_t kOfferedAt = 100;

struct Species {
    uint16_t actor = 0;
    std::string name{};
    std::string title{};
    uint8_t grade = 0;
    uint16_t scale = 10; ///< In tenths.
    /// `kOfferedAt`: a touch on it as the aim offers, and blows neither hurt it nor make it fight.
    uint8_t touchMode = 0;
    uint32_t soulId = 0;
    uint8_t soulLimit = 0;
    uint16_t soulIcon = 0;
    uint32_t exp = 0; ///< What the role gains for a kill.
};

struct Monster {
    Id id() const { return makeId(kMonsterUnit, number); }

    uint32_t number = 0;
    uint32_t species = 0;
    Body body{};
};

struct OtherPlayer {
    Id id() const { return makeId(kPlayerUnit, roleId); }

    uint32_t roleId = 0;
    std::string name{};
    uint8_t nation = 1;
    uint8_t profession = 1;
    uint8_t gender = 0;
    std::string title{};
    std::string guild{};
    std::map<uint8_t, Role::Worn> equipment{{Role::kWeaponPart, {.type = 1, .look = 1}}};
    uint16_t mount = 0;
    int16_t mountOffset = 0;
    uint32_t spouseId = 0;
    std::string spouseName{};
    uint16_t pvpFlag = 1; ///< With bit 0 set the player takes no part in fights between players.
    Body body{};
};

struct Pet {
    Id id() const { return makeId(kPetUnit, number); }

    uint32_t number = 0;
    uint32_t species = 0;
    std::string name{};
    uint8_t quality = 1;
    uint32_t masterId = 0;
    std::string masterName{};
    uint8_t nation = 1;
    bool ofRole = false;
    Body body{};
};

struct Gatherable {
    Id id() const { return makeId(kGatherableUnit, number); }

    uint32_t number = 0;
    uint32_t templateId = 0;
    uint16_t actor = 0;
    std::string name{};
    std::string caption{};
    uint16_t seconds = 2;
    Tile tile{};
};

/// One map.
struct Region {
    Monster* findMonster(const Id& id);

    MapInfo info{};
    /// Where a traveller from each neighbouring map arrives.
    std::map<uint16_t, Tile> entrances{};
    std::vector<Npc> npcs{};
    std::vector<Monster> monsters{};
    std::vector<OtherPlayer> players{};
    std::vector<Pet> pets{};
    std::vector<Gatherable> gatherables{};
};

struct World {
    World();

    std::map<uint32_t, Species> species;
    std::map<uint16_t, Region> regions; ///< By map id.
    /// The client has loaded the role's map.
    bool watched = false;
    /// Nobody walks.
    bool still = false;
};

/// The map that the role is on.
Region& currentRegion(Realm& realm);
/// The NPC of that template on that map, or null: what sends the role to one reads where it stands here.
const Npc* findNpc(Realm& realm, uint16_t mapId, uint32_t templateId);
/// Puts the role on a tile of one of the regions, and tells the client nothing.
void placeRole(Realm& realm, uint16_t mapId, Tile tile);
/// Sends the role's data and its map: the end of logging in.
void enterWorld(Realm& realm);
/// Places the role, and sends the client the map.
void travel(Realm& realm, uint16_t mapId, Tile tile);

// The info record that must come before a unit's spawn.
Packet infoOf(const Npc& npc);
Packet infoOf(uint32_t templateId, const Species& species);
Packet infoOf(const OtherPlayer& player);
/// 0x9008.
Packet equipmentOf(const OtherPlayer& player);

Packet spawnOf(const Npc& npc);
Packet spawnOf(const Monster& monster);
Packet spawnOf(const OtherPlayer& player);
Packet spawnOf(const Pet& pet);
Packet spawnOf(const Gatherable& gatherable);
/// The unit goes out of view.
Packet leaveOf(const Id& id);

enum Order : uint8_t { kWalk = 1, kStop = 2 };
/// The unit sets off from its tile in its direction, or stops there.
Packet moveOf(const Id& id, const Body& body, Order order);
Packet moveOf(const OtherPlayer& player, Order order);

} // namespace sample
