// The seal battle: joining and leaving it from the activity hall, and on its map the player's figures and the
// notices of the seals.

#include "sample/server/modules/EventMaps.h"

namespace sample {
namespace {

constexpr uint16_t kJoin = 0x6500;
constexpr uint16_t kJoinReply = 0x6501;
constexpr uint16_t kScores = 0x6502;
constexpr uint16_t kQuit = 0x6504;
constexpr uint16_t kQuitReply = 0x6505;
constexpr uint16_t kNotice = 0x6506;
constexpr uint16_t kNoticeToo = 0x6507;

struct SealBattle {
    bool arriving = false;
};

void greet(Realm& realm) {
    auto& battle = realm.state<SealBattle>();
    if (!battle.arriving || !isOnMap(realm, kSealBattleMap))
        return;
    battle.arriving = false;
    realm.send(Packet(kScores).u32(120).u32(4).u32(uint32_t(-3)));
    realm.send(Packet(kNotice).u32(60).string("The first seal breaks in {0%s}<br/>Seal of the North"));
    const uint32_t visit = eventVisit(realm);
    realm.after(10, [visit](Realm& later) {
        if (!stillOnVisit(later, kSealBattleMap, visit))
            return;
        later.send(Packet(kScores).u32(260).u32(2).u32(15));
    });
    // Notices share one spot over the chat, so the next one waits until the first has run out.
    realm.after(61, [visit](Realm& later) {
        if (stillOnVisit(later, kSealBattleMap, visit))
            later.send(Packet(kNoticeToo).u32(30).string("Hold the altar for {0%s}"));
    });
}

const Module kSealBattle([](Routes& routes) {
    routes.on(kJoin, [](Realm& realm, Request&) {
        realm.send(Packet(kJoinReply));
        realm.state<SealBattle>().arriving = true;
        enterEventMap(realm, kSealBattleMap, "Sealed Vale", kSealBattleKind);
    });
    routes.on(kQuit, [](Realm& realm, Request&) {
        realm.send(Packet(kQuitReply));
        if (isOnMap(realm, kSealBattleMap))
            leaveEventMap(realm);
    });
    routes.when(Moment::MapEntered, greet);
});

} // namespace
} // namespace sample
