// The endless trial: the offer of its two ways in, joining and leaving, and on its map the stones, the share
// left, the countdowns, a warning and at last the result.

#include "sample/server/modules/EventMaps.h"

namespace sample {
namespace {

constexpr uint16_t kJoin = 0x6C50;
constexpr uint16_t kJoined = 0x6C51;
constexpr uint16_t kOver = 0x6C52;
constexpr uint16_t kQuit = 0x6C53;
constexpr uint16_t kQuitReply = 0x6C54;
constexpr uint16_t kWarning = 0x6C55;
constexpr uint16_t kStones = 0x6C5A;
constexpr uint16_t kTitledCountdown = 0x6C5B;
constexpr uint16_t kShopCountdown = 0x6C5C;
constexpr uint16_t kOffer = 0x6C60;
constexpr uint16_t kChoose = 0x6C61;
constexpr uint16_t kPercent = 0x6C62;

constexpr uint32_t kStartStones = 30;
constexpr uint32_t kFloors = 50;
constexpr uint32_t kBestFloor = 12;
constexpr uint32_t kStoneFee = 20;

struct EndlessTrial {
    bool arriving = false;
};

void greet(Realm& realm) {
    auto& trial = realm.state<EndlessTrial>();
    if (!trial.arriving || !isOnMap(realm, kEndlessTrialMap))
        return;
    trial.arriving = false;
    realm.send(Packet(kTitledCountdown).u32(5).string("The first wave comes in {0%s}<br/>Endless trial"));
    realm.after(6, [](Realm& later) {
        if (!isOnMap(later, kEndlessTrialMap))
            return;
        later.send(Packet(kStones).u32(kStartStones + 6).string("Six stones from the first wave."));
        later.send(Packet(kPercent).u32(80));
        later.send(Packet(kShopCountdown).u32(30).string("The shop restocks in {0%s}"));
    });
    realm.after(9, [](Realm& later) {
        if (isOnMap(later, kEndlessTrialMap))
            later.send(Packet(kWarning).string("The guardian is enraged!"));
    });
    realm.after(13, [](Realm& later) {
        if (!isOnMap(later, kEndlessTrialMap))
            return;
        later.send(Packet(kPercent).u32(0));
        later.send(Packet(kOver).u32(5).u32(36).u32(1450).u32(3));
    });
}

const Module kEndlessTrial([](Routes& routes) {
    routes.on(kJoin, [](Realm& realm, Request&) {
        realm.send(Packet(kOffer).u32(kFloors).u32(kBestFloor).u32(kStoneFee));
    });
    routes.on(kChoose, [](Realm& realm, Request& request) {
        request.u8();
        realm.send(Packet(kJoined).u32(kStartStones));
        realm.state<EndlessTrial>().arriving = true;
        enterEventMap(realm, kEndlessTrialMap, "Endless Trial", kEndlessTrialKind);
    });
    routes.on(kQuit, [](Realm& realm, Request&) {
        realm.send(Packet(kQuitReply));
        if (isOnMap(realm, kEndlessTrialMap))
            leaveEventMap(realm);
    });
    routes.when(Moment::MapEntered, greet);
});

} // namespace
} // namespace sample
