#pragma once

// The maps of the event modes: the battlefield, the snow battle, the seal battle, the world boss and the
// guild battle, and those of the hall of heroes, the tower and the dungeons. Each is the field's scenery
// under a name and a kind of its own, made when the role first goes there.

#include "sample/server/modules/World.h"

namespace sample {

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

/// Where the role stood before it went onto a map of a mode's own, and goes back to after.
struct ReturnPoint {
    uint16_t mapId = kTown;
    Tile tile{};
};

/// The field's scenery, where monsters fight, under a name and a kind of its own.
MapInfo eventMapInfo(uint16_t mapId, const std::string& name, uint8_t kind);
/// Sends the role onto `tile` of `region`, which the world keeps from the first visit on, and gives where
/// the role stood.
ReturnPoint visitMap(Realm& realm, const Region& region, Tile tile);
void returnTo(Realm& realm, const ReturnPoint& point);

/// Sends the role to the event's map.
void enterEventMap(Realm& realm, uint16_t mapId, const std::string& name, uint8_t kind);
/// Back to the town, by its gate.
void leaveEventMap(Realm& realm);
/// Whether the role stands on that map.
bool isOnMap(Realm& realm, uint16_t mapId);

} // namespace sample
