#pragma once

// The maps of the event modes: the battlefield, the snow battle, the seal battle and the world boss. Each is
// the field's scenery under a name and a kind of its own, made when the role first goes there.

#include "sample/server/modules/World.h"

namespace sample {

enum EventMapKind : uint8_t {
    kBattlefieldKind = 2,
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

/// Sends the role to the event's map.
void enterEventMap(Realm& realm, uint16_t mapId, const std::string& name, uint8_t kind);
/// Back to the town, by its gate.
void leaveEventMap(Realm& realm);
/// Whether the role stands on that map.
bool isOnMap(Realm& realm, uint16_t mapId);

} // namespace sample
