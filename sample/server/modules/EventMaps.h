#pragma once

// The maps of the event modes: the battlefield, the snow battle, the seal battle, the world boss and the
// guild battle, and those of the hall of heroes, the arena, the tower and the dungeons. Each has a name and a
// kind of its own, and the tower's floors, the arena and the dungeons a scenery of their own; the others lie
// on the field's. A map is made when the role first goes there. The guardians that a mode brings onto its map
// stay down once they fall.

#include "sample/server/modules/World.h"

namespace sample {

struct SamplePlayer;

enum EventMapKind : uint8_t {
    kDungeonKind = 1,
    kBattlefieldKind = 2,
    kHeroHallKind = 10,
    kGuildBattleKind = 12,
    kEndlessTrialKind = 13,
    kWorldBossKind = 14,
    kSealBattleKind = 15,
    kSnowBattleKind = 16,
    kQuizKind = 18
};

constexpr uint16_t kBattlefieldMap = 44;
constexpr uint16_t kWorldBossMap = 45;
constexpr uint16_t kSealBattleMap = 46;
constexpr uint16_t kSnowBattleMap = 47;
constexpr uint16_t kEndlessTrialMap = 48;
constexpr uint16_t kQuizMap = 49;
constexpr uint16_t kGuildBattleMap = 42;
/// The hall of heroes' duels.
constexpr uint16_t kRobotDuelMap = 41;

/// Of an NPC's services: the way off the map of a mode, which its menu offers.
constexpr uint32_t kLeavesTheMode = 1 << 10;

/// Where the role stood before it went onto a map of a mode's own, and goes back to after.
struct ReturnPoint {
    uint16_t mapId = kTown;
    Tile tile{};
};

/// The scenes of the maps that have a scenery of their own; each is also the number of its map.
constexpr uint16_t kArenaMap = 43;
constexpr uint16_t kTowerFloorMap = 61;

/// A map where monsters fight, under a name and a kind of its own, on the field's scenery or on that scene.
MapInfo eventMapInfo(uint16_t mapId, const std::string& name, uint8_t kind, uint16_t sceneId = kField);
/// One of the sample's players as the opponent on a mode's map: named, of the profession and the level that
/// its record gives, armed as the profession is, and at the full HP of its level. With `fights` it takes part
/// in fights between players.
OtherPlayer opponentFrom(const SamplePlayer& player, Tile tile, uint8_t direction, bool fights);
/// Sends the role onto `tile` of `region`, which the world keeps from the first visit on, and gives where
/// the role stood.
ReturnPoint visitMap(Realm& realm, const Region& region, Tile tile);
/// Sends the role back to where it stood before such a map; its auto-fight ends.
void returnTo(Realm& realm, const ReturnPoint& point);

/// Sends the role to the event's map, and remembers where it stood.
void enterEventMap(Realm& realm, uint16_t mapId, const std::string& name, uint8_t kind);
/// Back to where the role stood before it entered the event's map; without that, to the town's gate.
void leaveEventMap(Realm& realm);
/// Whether the role stands on the map of an event that it entered from elsewhere.
bool onAnEventMap(Realm& realm);
/// Whether the event of a mode's map is still on for that role, as its module tells it.
using EventOn = bool (*)(Realm&, uint32_t roleId);
/// Has a role that enters the game on that map while its event is over go back to where it came from.
void endsWithItsEvent(uint16_t mapId, EventOn on);
/// At the entry into the game, before the role's map is sent: a role on a map whose event is over stands
/// where it came from again, or at the town's gate.
void leaveEndedEvent(Realm& realm);
/// The name of the map where that role will stand when it enters the game, as the list of roles shows it.
std::string restingPlaceOf(Realm& realm, uint32_t roleId);
/// Whether the role stands on that map.
bool isOnMap(Realm& realm, uint16_t mapId);
/// The number of the role's latest arrival on an event's map, counted from the moment it is sent there, so
/// that what one visit has timed does not reach a later one.
uint32_t eventVisit(Realm& realm);
/// Whether the role is still on that map, in the visit of that number.
bool stillOnVisit(Realm& realm, uint16_t mapId, uint32_t visit);

/// Gives the world the species that a mode's guardians are of, so that the client learns them as it enters.
/// A mode may name its own species anew; an id that another creature holds already stops the server, where
/// keeping either would put one's name on the other's monsters.
void addSpecies(Realm& realm, const std::map<uint32_t, Species>& species);
/// Brings monsters onto the role's map, each of a number that no other there has, and shows them.
void bringOn(Realm& realm, const std::vector<Monster>& monsters);
/// Takes a slain monster off its map once its corpse has gone, so that it does not come back.
void keepDown(Realm& realm, const Monster& monster);
/// The monsters of the role's map that still stand.
size_t standing(Realm& realm);
/// 0x4408: a line in yellow at the top of the screen.
void noticeLine(Realm& realm, const std::string& line);
/// 0x8004: what someone on the map says on the local channel, which the chat shows.
void sayOnTheMap(Realm& realm, const std::string& speaker, const std::string& words);

} // namespace sample
