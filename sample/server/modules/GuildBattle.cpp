// The guild battle: its state, the wait before joining and its clearing, joining, which takes the player to
// the battle's map a moment later, and leaving it for the town.

#include "sample/server/modules/GuildBattle.h"

#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

namespace sample {
namespace {

constexpr uint16_t kInfoAsked = 0xD090;
constexpr uint16_t kInfo = 0xD091;
constexpr uint16_t kJoinAsked = 0xD092;
constexpr uint16_t kJoined = 0x6B01;
constexpr uint16_t kClearWaitAsked = 0xD097;
constexpr uint16_t kWaitCleared = 0xD098;
constexpr uint16_t kLeave = 0x6B03;

constexpr uint32_t kClearPrice = 20;
constexpr double kSecondsToTheField = 3;
constexpr Tile kByTheHerald{47, 22};

/// The panel shows the first three of each of the battle's rankings.
constexpr size_t kLeadersShown = 3;

struct GuildBattle {
    /// The wait that the panel shows; the client counts it down.
    int32_t waitSeconds = 10;
};

GuildBattle& battle(Realm& realm) {
    return realm.state<GuildBattle>();
}

void leaders(Packet& packet, const std::vector<BattleEntry>& entries) {
    for (size_t index = 0; index < kLeadersShown; ++index) {
        const bool listed = index < entries.size();
        packet.string(listed ? entries[index].name : "").u32(listed ? entries[index].value : 0);
    }
}

void sendInfo(Realm& realm, Request&) {
    GuildBattle& state = battle(realm);
    Packet info(kInfo);
    info.string("The battle of the fords");
    leaders(info, battleGuilds());
    leaders(info, battleFighters());
    leaders(info, battleHands());
    info.u32(3).u32(48).u32(uint32_t(state.waitSeconds)).u32(kClearPrice);
    realm.send(info);
}

void join(Realm& realm, Request& request) {
    request.u32();
    const Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild)
        return realm.send(Packet::refusal(kJoined, "Only members of a guild may join the battle."));
    realm.send(Packet(kJoined).string("Your guild " + guild->name + " has taken the field. Make ready!"));
    realm.after(kSecondsToTheField, [](Realm& later) {
        if (!isOnMap(later, kGuildBattleMap))
            enterEventMap(later, kGuildBattleMap, "The Fords", kGuildBattleKind);
    });
}

/// Also from the town, where the map change is the only answer that ends the client's wait.
void leave(Realm& realm, Request&) {
    travel(realm, kTown, kByTheHerald);
}

void clearWait(Realm& realm, Request&) {
    if (!changePurse(realm, kDiamondPurse, -int64_t(kClearPrice)))
        return realm.send(Packet::refusal(kWaitCleared, "You have too few diamonds."));
    battle(realm).waitSeconds = 0;
    realm.send(Packet(kWaitCleared));
}

const Module kGuildBattle([](Routes& routes) {
    routes.on(kInfoAsked, sendInfo);
    routes.on(kJoinAsked, join);
    routes.on(kClearWaitAsked, clearWait);
    routes.on(kLeave, leave);
});

} // namespace
} // namespace sample
