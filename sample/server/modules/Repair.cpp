// The repair of the role's equipment: its fee, the repair, and the way to the nearest smith when none is in
// reach. A smith's own repair, or a VIP's, is in reach; the quick repair from afar is not.

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/World.h"

namespace sample {
namespace {

constexpr uint16_t kFee = 0x280A;
constexpr uint16_t kRepair = 0x280C;
constexpr uint16_t kNearestSmith = 0x2816;
constexpr uint8_t kNoSmithInReach = 10;

constexpr uint32_t kGoldPerPiece = 15;
constexpr uint32_t kSmith = 105;

uint32_t feeOf(Realm& realm) {
    return kGoldPerPiece * uint32_t(realm.state<Containers>().at(Place::Equipment).items.size());
}

/// The mode and the NPC's id; the id is all zero from afar.
bool inReach(Realm& realm, Request& request) {
    request.u8();
    return request.id() != Id{} || realm.state<Role>().vipLevel > 0;
}

void fee(Realm& realm, Request& request) {
    if (!inReach(realm, request))
        return realm.send(Packet(kFee + 1, kNoSmithInReach));
    realm.send(Packet(kFee + 1).u32(feeOf(realm)).u8(0));
}

void repair(Realm& realm, Request& request) {
    const uint32_t cost = feeOf(realm);
    if (!inReach(realm, request) || !changePurse(realm, kGoldPurse, -int64_t(cost)))
        return realm.send(Packet::refusal(kRepair + 1, "You cannot pay for the repair."));
    realm.send(Packet(kRepair + 1));
}

const Module kRepairs([](Routes& routes) {
    routes.on(kFee, fee);
    routes.on(kRepair, repair);
    routes.on(kNearestSmith, [](Realm& realm, Request&) {
        const Npc* smith = findNpc(realm, kTown, kSmith);
        if (!smith)
            return realm.send(Packet::refusal(kNearestSmith + 1, "No smith works in the town today."));
        realm.send(Packet(kNearestSmith + 1).u32(kTown).u8(smith->tile.x).u8(smith->tile.y).u32(kSmith));
    });
});

} // namespace
} // namespace sample
