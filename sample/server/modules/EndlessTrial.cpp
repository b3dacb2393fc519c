// The endless trial: the offer of its two ways in, the one free and the other paid in stones, joining and
// leaving, on its map the stones, the share left, the countdowns, a warning and at last the result; and the
// shop whose goods the stones upgrade. On the map the foes come in waves, each a floor, each harder than the
// last: a cleared floor pays its stones and brings the next, and the run ends when its time is up or the role
// falls, with the floors, stones and score that the role has won. The stones stay the role's from one run to
// the next.

#include "sample/server/modules/EndlessTrial.h"

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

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
/// The dialog's second way in, which takes `kStoneFee` of the role's stones; the first (0) is free.
constexpr uint8_t kPaidEntry = 1;
constexpr uint32_t kStoneFee = 20;

constexpr uint32_t kShade = 271;
/// Seconds: before the first wave, of the whole run after it, and between a floor's clearing and the next.
constexpr uint32_t kFirstWaveSeconds = 5;
constexpr uint32_t kRunSeconds = 60;
constexpr double kNextWaveSeconds = 3;
/// How often the share of the run that is left is told, and when the warning comes.
constexpr double kShareEvery = 6;
constexpr uint32_t kWarningSeconds = 10;
constexpr uint32_t kStonesPerFloor = 6;
constexpr uint32_t kScorePerFoe = 50;
constexpr uint32_t kScorePerFloor = 100;
constexpr uint32_t kExpPerFloor = 120;
/// Where the best of the others' runs ended, for the rank of the role's.
constexpr uint32_t kOthersFloors[] = {kBestFloor, 9, 6, 3};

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
    // The run under way.
    double since = 0; ///< When its first wave came.
    uint32_t floor = 0;
    uint32_t floorsCleared = 0;
    uint32_t stonesGathered = 0;
    uint32_t foesDown = 0;
    uint32_t nextNumber = 1;
    bool over = false;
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

/// The foes of a floor: more of them, and stronger, the higher it is.
void sendWave(Realm& realm) {
    auto& trial = realm.state<EndlessTrial>();
    const uint32_t floor = ++trial.floor;
    std::vector<Monster> wave;
    const uint32_t foes = std::min(2 + (floor - 1) / 2, 4u);
    for (uint32_t foe = 0; foe < foes; ++foe) {
        const uint32_t hp = 60 + 30 * floor;
        wave.push_back({trial.nextNumber++,
                        kShade,
                        {.tile = {uint16_t(12 + 2 * (foe / 2)), uint16_t(21 + 2 * (foe % 2))},
                         .direction = kLeft,
                         .level = uint8_t(4 + 2 * floor),
                         .hp = hp,
                         .maxHp = hp}});
    }
    bringOn(realm, wave);
    noticeLine(realm, "Floor " + std::to_string(floor) + ": " + std::to_string(foes) + " shades come.");
}

/// Once per run: what the role has won on it, and its place among the others' best runs.
void endRun(Realm& realm) {
    auto& trial = realm.state<EndlessTrial>();
    if (std::exchange(trial.over, true))
        return;
    const uint32_t rank = 1 + uint32_t(std::ranges::count_if(kOthersFloors, [&](uint32_t floors) {
                              return floors > trial.floorsCleared;
                          }));
    const uint32_t score = trial.foesDown * kScorePerFoe + trial.floorsCleared * kScorePerFloor;
    realm.send(Packet(kPercent).u32(0));
    realm.send(Packet(kOver).u32(trial.floorsCleared).u32(trial.stonesGathered).u32(score).u32(rank));
}

void tellShareLeft(Realm& realm, uint32_t run) {
    auto& trial = realm.state<EndlessTrial>();
    if (!stillIn(realm, run) || trial.over)
        return;
    const double left = std::max(0.0, trial.since + kRunSeconds - realm.now());
    realm.send(Packet(kPercent).u32(uint32_t(std::lround(100 * left / kRunSeconds))));
    if (left > 0)
        realm.after(kShareEvery, [run](Realm& later) { tellShareLeft(later, run); });
}

void shadeDown(Realm& realm, const Monster& monster) {
    auto& trial = realm.state<EndlessTrial>();
    if (monster.species != kShade || trial.over || !stillIn(realm, trial.run))
        return;
    keepDown(realm, monster);
    ++trial.foesDown;
    if (standing(realm) > 0)
        return;
    ++trial.floorsCleared;
    trial.stones += kStonesPerFloor;
    trial.stonesGathered += kStonesPerFloor;
    realm.send(Packet(kStones)
                   .u32(trial.stones)
                   .string("Floor " + std::to_string(trial.floor) +
                           " cleared: " + std::to_string(kStonesPerFloor) + " stones."));
    gainExperience(realm, kExpPerFloor);
    if (trial.floorsCleared == 1)
        realm.send(Packet(kShopCountdown).u32(30).string("The shop restocks in {0%s}"));
    if (trial.floor >= kFloors)
        return endRun(realm);
    realm.after(kNextWaveSeconds, [run = trial.run](Realm& later) {
        if (stillIn(later, run) && !later.state<EndlessTrial>().over)
            sendWave(later);
    });
}

void greet(Realm& realm) {
    auto& trial = realm.state<EndlessTrial>();
    if (!trial.arriving || !isOnMap(realm, kEndlessTrialMap))
        return;
    trial.arriving = false;
    const uint32_t run = trial.run;
    realm.send(Packet(kTitledCountdown)
                   .u32(kFirstWaveSeconds)
                   .string("The first wave comes in {0%s}<br/>Endless trial"));
    realm.after(kFirstWaveSeconds, [run](Realm& later) {
        if (!stillIn(later, run))
            return;
        later.state<EndlessTrial>().since = later.now();
        sendWave(later);
        tellShareLeft(later, run);
    });
    realm.after(kFirstWaveSeconds + kRunSeconds - kWarningSeconds, [run](Realm& later) {
        if (stillIn(later, run) && !later.state<EndlessTrial>().over)
            later.send(Packet(kWarning).string("The trial closes in ten seconds!"));
    });
    realm.after(kFirstWaveSeconds + kRunSeconds, [run](Realm& later) {
        if (stillIn(later, run))
            endRun(later);
    });
}

/// Until its result, the role's run goes on.
bool runIsOn(Realm& realm, uint32_t roleId) {
    return !realm.stateOf<EndlessTrial>(roleId).over;
}

const Module kEndlessTrial([](Routes& routes) {
    endsWithItsEvent(kEndlessTrialMap, runIsOn);
    routes.on(kJoin, [](Realm& realm, Request&) {
        realm.send(Packet(kOffer).u32(kFloors).u32(kBestFloor).u32(kStoneFee));
    });
    routes.on(kChoose, [](Realm& realm, Request& request) {
        const uint8_t way = request.u8();
        auto& trial = realm.state<EndlessTrial>();
        if (way > kPaidEntry)
            return realm.send(Packet::refusal(kJoined, "There is no such way into the trial."));
        if (way == kPaidEntry && trial.stones < kStoneFee)
            return realm.send(Packet::refusal(kJoined, "You have too few stones: this entry takes " +
                                                           std::to_string(kStoneFee) + "."));
        // The stones that a run gathered are the next run's, less what its entry took; the shop's upgrades
        // are for one run only.
        const uint32_t stones = way == kPaidEntry ? trial.stones - kStoneFee : trial.stones;
        trial = {.arriving = true, .stones = stones, .run = trial.run + 1};
        realm.send(Packet(kJoined).u32(trial.stones));
        addSpecies(realm, {{kShade, {.actor = kShadeActor, .name = "Trial Shade", .exp = 40}}});
        realm.state<World>().regions[kEndlessTrialMap].monsters.clear();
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
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        Combat& combat = realm.state<Combat>();
        combat.onKill["endless trial"] = shadeDown;
        combat.onRoleDeath["endless trial"] = [](Realm& later) {
            if (stillIn(later, later.state<EndlessTrial>().run))
                endRun(later);
        };
    });
});

} // namespace

uint32_t& endlessTrialStones(Realm& realm) {
    return realm.state<EndlessTrial>().stones;
}

} // namespace sample
