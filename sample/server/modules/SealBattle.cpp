// The seal battle: joining and leaving it from the activity hall, and on its map the wardens of the three
// seals of the vale. Each warden that the role brings down breaks a seal and scores for it and for its camp,
// which starts behind the other; the panel's figures follow. With the seals broken before their time runs out
// the role's camp wins the vale and the role is paid; otherwise the other camp holds it. Either way the
// vale's herald then shows the way out, which his menu offers all along.

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/EventHours.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <utility>

namespace sample {
namespace {

constexpr uint16_t kJoin = 0x6500;
constexpr uint16_t kJoinReply = 0x6501;
constexpr uint16_t kScores = 0x6502;
constexpr uint16_t kQuit = 0x6504;
constexpr uint16_t kQuitReply = 0x6505;
constexpr uint16_t kNotice = 0x6506;

constexpr uint32_t kSealWarden = 291;
constexpr uint32_t kWardenHp = 160;
/// Seconds that the seals hold before the other camp has the vale.
constexpr uint32_t kSealsHold = 90;
constexpr uint32_t kScorePerSeal = 60;
/// How far the other camp leads when the role arrives.
constexpr int32_t kOtherCampsLead = 100;
/// The best scores of the others in the vale, for the role's rank.
constexpr uint32_t kOthersScores[] = {300, 220, 150, 90};
/// What winning the vale pays.
constexpr uint32_t kVictoryGold = 300;
constexpr uint32_t kVictoryExp = 250;

struct SealBattle {
    bool arriving = false;
    /// Counts the visits, so that what an earlier one has timed does not reach a later one.
    uint32_t visit = 0;
    uint32_t score = 0;
    bool over = false;
};

bool stillIn(Realm& realm, uint32_t visit) {
    return isOnMap(realm, kSealBattleMap) && realm.state<SealBattle>().visit == visit;
}

void sendScores(Realm& realm) {
    const SealBattle& battle = realm.state<SealBattle>();
    const auto rank =
        1 +
        uint32_t(std::ranges::count_if(kOthersScores, [&](uint32_t other) { return other > battle.score; }));
    const int32_t camp = int32_t(battle.score) - kOtherCampsLead;
    realm.send(Packet(kScores).u32(battle.score).u32(rank).u32(uint32_t(camp)));
}

std::vector<Monster> wardens() {
    const auto warden = [](uint32_t number, Tile tile) {
        return Monster{number,
                       kSealWarden,
                       {.tile = tile, .direction = kLeft, .level = 10, .hp = kWardenHp, .maxHp = kWardenHp}};
    };
    return {warden(1, {12, 21}), warden(2, {14, 23}), warden(3, {12, 25})};
}

/// The vale's herald, whose menu leads off the vale.
Npc herald() {
    constexpr uint32_t kHeraldTemplate = 142;
    constexpr uint16_t kHeraldFigure = 1012;
    return {kHeraldTemplate, kHeraldFigure, "Herald Osric", "Voice of the Vale", {9, 25}, kLeavesTheMode};
}

void greet(Realm& realm) {
    auto& battle = realm.state<SealBattle>();
    if (!battle.arriving || !isOnMap(realm, kSealBattleMap))
        return;
    battle.arriving = false;
    sayOnTheMap(realm, "Herald Osric", "Tap me, just below you, whenever you wish to leave the vale.");
    sendScores(realm);
    realm.send(Packet(kNotice).u32(kSealsHold).string("The seals hold for {0%s}<br/>Seal of the North"));
    realm.after(kSealsHold, [visit = battle.visit](Realm& later) {
        SealBattle& state = later.state<SealBattle>();
        if (!stillIn(later, visit) || std::exchange(state.over, true))
            return;
        noticeLine(later, "The seals held: the other camp has the vale. Herald Osric shows the way out.");
    });
}

void wardenDown(Realm& realm, const Monster& monster) {
    SealBattle& battle = realm.state<SealBattle>();
    if (monster.species != kSealWarden || battle.over || !stillIn(realm, battle.visit))
        return;
    keepDown(realm, monster);
    battle.score += kScorePerSeal;
    sendScores(realm);
    if (standing(realm) > 0)
        return;
    battle.over = true;
    noticeLine(realm, "The seals are broken: your camp has the vale. Herald Osric shows the way out.");
    grant(realm, {.exp = kVictoryExp, .gold = kVictoryGold});
}

/// The vale's battle lasts while its hours do, until the seals break or hold.
bool battleIsOn(Realm& realm, uint32_t) {
    return isOpen(realm, sealBattleHours()) && !realm.state<SealBattle>().over;
}

const Module kSealBattle([](Routes& routes) {
    endsWithItsEvent(kSealBattleMap, battleIsOn);
    routes.on(kJoin, [](Realm& realm, Request&) {
        if (!isOpen(realm, sealBattleHours()))
            return realm.send(Packet::refusal(kJoinReply, sealBattleHours().closedWord));
        realm.send(Packet(kJoinReply));
        SealBattle& battle = realm.state<SealBattle>();
        battle = {.arriving = true, .visit = battle.visit + 1};
        addSpecies(realm, {{kSealWarden, {.actor = kWarlockActor, .name = "Seal Warden", .exp = 60}}});
        Region& vale = realm.state<World>().regions[kSealBattleMap];
        vale.monsters = wardens();
        vale.npcs = {herald()};
        enterEventMap(realm, kSealBattleMap, "Sealed Vale", kSealBattleKind);
    });
    routes.on(kQuit, [](Realm& realm, Request&) {
        realm.send(Packet(kQuitReply));
        if (isOnMap(realm, kSealBattleMap))
            leaveEventMap(realm);
    });
    routes.when(Moment::MapEntered, greet);
    routes.when(Moment::RoleEntered,
                [](Realm& realm) { realm.state<Combat>().onKill["seal battle"] = wardenDown; });
});

} // namespace
} // namespace sample
