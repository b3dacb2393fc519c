// The role's death and revival: the notice with its countdown and price, and the two ways back.

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

namespace sample {
namespace {

constexpr uint16_t kKillNotice = 0x3700;
constexpr uint16_t kDeadSelect = 0x3701;

constexpr uint32_t kReviveSeconds = 10;
constexpr uint32_t kRevivalPrice = 20; ///< Diamonds, to rise where the role fell.
constexpr Tile kTownGate{53, 22};
enum Option : uint8_t { kAtTown = 0, kInPlace = 1, kAutomatic = 2 };

void tellOfDeath(Realm& realm) {
    const Attacker& killer = realm.state<Combat>().lastAttacker;
    realm.send(Packet(kKillNotice)
                   .u32(kReviveSeconds)
                   .u32(kRevivalPrice)
                   .u32(0)
                   .u32(0)
                   .u8(killer.kind)
                   .string(killer.name));
}

void choose(Realm& realm, Request& request) {
    if (realm.state<Role>().hp != 0)
        return;
    switch (request.u8()) {
    case kInPlace:
        if (!changePurse(realm, kDiamondPurse, -int64_t(kRevivalPrice)))
            return;
        return reviveRole(realm);
    case kAtTown:
    case kAutomatic:
        reviveRole(realm);
        // Risen on an event's map, the role goes back to where it came from, and the event lets it go.
        if (onAnEventMap(realm))
            return leaveEventMap(realm);
        return travel(realm, kTown, kTownGate);
    default:
        return;
    }
}

const Module kRevival([](Routes& routes) {
    routes.when(Moment::RoleEntered,
                [](Realm& realm) { realm.state<Combat>().onRoleDeath["revival"] = tellOfDeath; });
    routes.on(kDeadSelect, choose);
});

} // namespace
} // namespace sample
