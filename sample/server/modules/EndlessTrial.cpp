// The endless trial: the offer of its two ways in, joining and leaving, on its map the stones, the share
// left, the countdowns, a warning and at last the result; and the shop whose goods the stones upgrade.

#include "sample/server/modules/EventMaps.h"

#include <algorithm>
#include <map>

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
constexpr uint16_t kGoods = 0x6C56;
constexpr uint16_t kGoodsReply = 0x6C57;
constexpr uint16_t kUpgrade = 0x6C58;
constexpr uint16_t kUpgradeReply = 0x6C59;

constexpr uint32_t kStartStones = 30;
constexpr uint32_t kFloors = 50;
constexpr uint32_t kBestFloor = 12;
constexpr uint32_t kStoneFee = 20;

struct Good {
    uint32_t id;
    int32_t tab;
    uint32_t icon;
    std::string name;
    std::string effect;
    uint32_t topLevel;
    /// Locked goods are greyed and cannot be upgraded.
    bool locked = false;
};

const std::vector<Good> kGoodsOnSale = {
    {101, 1, 1, "Healing draught", "Restores life", 3},
    {102, 1, 5, "Swift tonic", "Quickens the step", 2},
    {201, 2, 2, "Keen edge", "Attack", 5},
    {202, 2, 3, "Iron skin", "Defence", 1},
    {203, 2, 5, "Stone heart", "Life", 4, true},
    {301, 3, 3, "Shield bearer", "Guards the gate", 3},
    {401, 4, 4, "Hound", "Follows and bites", 2},
};

struct EndlessTrial {
    static constexpr bool kPerRole = true;
    bool arriving = false;
    uint32_t stones = kStartStones;
    std::map<uint32_t, uint32_t> levels;
    /// Counts the runs, so that what an earlier run has timed does not reach a later one. A run begins
    /// when the role joins: between that and its arrival on the map, an earlier run's timers must find
    /// themselves out of date already.
    uint32_t run = 0;
};

/// Whether the role is still in the run of that number.
bool stillIn(Realm& realm, uint32_t run) {
    return isOnMap(realm, kEndlessTrialMap) && realm.state<EndlessTrial>().run == run;
}

uint32_t costOf(uint32_t level) {
    return 5 * (level + 1);
}

void sendGoods(Realm& realm, int32_t tab) {
    auto& trial = realm.state<EndlessTrial>();
    std::vector<const Good*> shown;
    for (const Good& good : kGoodsOnSale)
        if (good.tab == tab)
            shown.push_back(&good);
    Packet reply(kGoodsReply);
    reply.u32(trial.stones).u32(uint32_t(shown.size()));
    for (const Good* good : shown) {
        const uint32_t level = trial.levels[good->id];
        const uint8_t state = good->locked ? 1 : level >= good->topLevel ? 2 : 0;
        reply.u32(good->id).u32(good->icon).string(good->name + " Lv." + std::to_string(level));
        reply.u32(good->locked ? 0 : 1).string(good->effect);
        reply.string("+" + std::to_string(10 * (level + 1)) + "%");
        reply.string(good->locked ? "(clear floor 10)" : "(this run)");
        reply.u32(costOf(level)).u8(state);
    }
    realm.send(reply);
}

void upgrade(Realm& realm, uint32_t id) {
    auto& trial = realm.state<EndlessTrial>();
    const auto good = std::ranges::find(kGoodsOnSale, id, &Good::id);
    if (good == kGoodsOnSale.end() || good->locked)
        return realm.send(Packet::refusal(kUpgradeReply, "That cannot be upgraded."));
    uint32_t& level = trial.levels[id];
    if (level >= good->topLevel)
        return realm.send(Packet::refusal(kUpgradeReply, "It is at its top level."));
    if (trial.stones < costOf(level))
        return realm.send(Packet::refusal(kUpgradeReply, "Not enough stones."));
    trial.stones -= costOf(level);
    ++level;
    realm.send(Packet(kUpgradeReply));
}

void greet(Realm& realm) {
    auto& trial = realm.state<EndlessTrial>();
    if (!trial.arriving || !isOnMap(realm, kEndlessTrialMap))
        return;
    trial.arriving = false;
    const uint32_t run = trial.run;
    realm.send(Packet(kTitledCountdown).u32(5).string("The first wave comes in {0%s}<br/>Endless trial"));
    realm.after(6, [run](Realm& later) {
        if (!stillIn(later, run))
            return;
        later.state<EndlessTrial>().stones += 6;
        later.send(Packet(kStones)
                       .u32(later.state<EndlessTrial>().stones)
                       .string("Six stones from the first wave."));
        later.send(Packet(kPercent).u32(80));
        later.send(Packet(kShopCountdown).u32(30).string("The shop restocks in {0%s}"));
    });
    realm.after(9, [run](Realm& later) {
        if (stillIn(later, run))
            later.send(Packet(kWarning).string("The guardian is enraged!"));
    });
    realm.after(13, [run](Realm& later) {
        if (!stillIn(later, run))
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
        auto& trial = realm.state<EndlessTrial>();
        trial = {.arriving = true, .run = trial.run + 1};
        enterEventMap(realm, kEndlessTrialMap, "Endless Trial", kEndlessTrialKind);
    });
    routes.on(kQuit, [](Realm& realm, Request&) {
        realm.send(Packet(kQuitReply));
        if (isOnMap(realm, kEndlessTrialMap))
            leaveEventMap(realm);
    });
    routes.on(kGoods, [](Realm& realm, Request& request) { sendGoods(realm, int32_t(request.u32())); });
    routes.on(kUpgrade, [](Realm& realm, Request& request) { upgrade(realm, request.u32()); });
    routes.when(Moment::MapEntered, greet);
});

} // namespace
} // namespace sample
