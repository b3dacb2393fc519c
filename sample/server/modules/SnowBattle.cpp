// The snow battle: signing up, the call, and one short battle on its map with the start countdown, the
// scores, a notice, the skill choice and the result, from which the player goes back to the town. Two sides
// of two throw: the role with Brenna against Corwin and Dara. The other side's throwers stand on the field:
// each that the role brings down scores for the role and for Brenna, who throws beside it; each fall of the
// role scores for Corwin, and Dara scores as the battle goes on. A side's total is what its two have scored.
// The battle ends when the field is cleared or its time is up, and what the result lists goes into the bag.

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/EventHours.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Mail.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace sample {
namespace {

constexpr uint16_t kSignUp = 0x7000;
constexpr uint16_t kSignUpReply = 0x7001;
constexpr uint16_t kCalled = 0x7002;
constexpr uint16_t kAnswer = 0x7003;
constexpr uint16_t kResult = 0x7005;
constexpr uint16_t kNotice = 0x7006;
constexpr uint16_t kSkillChoice = 0x7007;
constexpr uint16_t kSkillChosen = 0x7008;
constexpr uint16_t kExit = 0x7009;
constexpr uint16_t kScores = 0x7011;
constexpr uint16_t kTimeLeft = 0x7012;
constexpr uint16_t kStartCountdown = 0x7013;
constexpr uint16_t kBroadcast = 0x7014;

constexpr uint32_t kAnswerSeconds = 20;
constexpr uint32_t kStartSeconds = 8;
constexpr uint32_t kBattleSeconds = 60;
constexpr uint32_t kChoiceSeconds = 10;
enum Outcome : uint8_t { kDrawn = 0, kWon = 1, kLost = 2 };

constexpr uint32_t kThrower = 261;
constexpr uint32_t kScorePerThrower = 40;
constexpr uint32_t kAllysScorePerThrower = 20;
constexpr uint32_t kScorePerFall = 50;
/// Dara's throws: so many points, each so many seconds into the battle.
constexpr uint32_t kRivalsThrow = 30;
constexpr double kRivalsThrowSeconds[] = {15, 30};
/// Seconds from the last thrower's fall to the result.
constexpr double kSecondsToTheResult = 2;

constexpr uint32_t kSnowCrown = 7901;
constexpr uint32_t kFrostGem = 7902;
const ItemShelf kSnowPrizes({
    {.id = kSnowCrown,
     .name = "Snow Crown",
     .quality = 3,
     .icon = 75,
     .price = 40,
     .stack = 1,
     .description = "Worn for a night by the best thrower of the snow field."},
    {.id = kFrostGem,
     .name = "Frost Gem",
     .quality = 2,
     .icon = 73,
     .price = 15,
     .description = "A shard of the snow field's ice that never melts."},
});

/// What the result lists, and the bag receives, for each outcome.
std::vector<Item> prizesFor(Outcome outcome) {
    switch (outcome) {
    case kWon:
        return {itemOf(kSnowCrown), itemOf(kFrostGem, 3)};
    case kDrawn:
        return {itemOf(kFrostGem, 2)};
    default:
        return {itemOf(kFrostGem, 1)};
    }
}

std::vector<Monster> throwers() {
    const auto thrower = [](uint32_t number, Tile tile) {
        return Monster{
            number, kThrower, {.tile = tile, .direction = kLeft, .level = 6, .hp = 90, .maxHp = 90}};
    };
    return {thrower(1, {12, 21}), thrower(2, {12, 23}), thrower(3, {14, 20}), thrower(4, {14, 24})};
}

const char* const kSkills[] = {"a frost ball", "a snow storm", "an ice wall"};

/// The players of the battle, in the result's order: the role's side first.
enum Thrower : size_t { kTheRole, kAlly, kFeller, kRival, kThrowers };
constexpr size_t kSideSize = 2;
const char* const kOthers[] = {"Brenna", "Corwin", "Dara"};

struct SnowBattle {
    bool arriving = false;
    double calledIn = 0; ///< When the role set off for the field, by the realm's clock.
    std::array<uint32_t, kThrowers> scores{};
    bool over = false;

    uint32_t own() const { return scores[kTheRole] + scores[kAlly]; }
    uint32_t other() const { return scores[kFeller] + scores[kRival]; }
    /// Counts the battles fought, so that what an earlier one has timed does not reach a later one. A
    /// battle begins when the call is answered: between that and the arrival on the field, an earlier
    /// battle's timers must find themselves out of date already.
    uint32_t run = 0;
};

/// Whether the role is still in the battle of that number.
bool stillIn(Realm& realm, uint32_t run) {
    return isOnMap(realm, kSnowBattleMap) && realm.state<SnowBattle>().run == run;
}

/// Once per battle: the scores as the battle left them, and its prizes, which go into the bag.
void sendResult(Realm& realm) {
    auto& battle = realm.state<SnowBattle>();
    if (std::exchange(battle.over, true))
        return;
    const Outcome outcome = battle.own() > battle.other()    ? kWon
                            : battle.own() == battle.other() ? kDrawn
                                                             : kLost;
    // The best is the one who scored most, the earlier in the result's order on a tie.
    const size_t best = size_t(std::ranges::max_element(battle.scores) - battle.scores.begin());
    Packet result(kResult);
    result.u32(0).u8(outcome).u32(kThrowers);
    for (size_t thrower = 0; thrower < kThrowers; ++thrower) {
        const std::string name =
            thrower == kTheRole ? realm.state<Role>().name : thePlayer(kOthers[thrower - 1]).name;
        result.string(name).u32(battle.scores[thrower]).u8(thrower == best);
    }
    const std::vector<Item> prizes = prizesFor(outcome);
    result.u32(uint32_t(prizes.size()));
    for (const Item& prize : prizes)
        result.u32(prize.templateId).u32(prize.icon).u32(prize.quality).u32(prize.count).string(prize.name);
    realm.send(result);
    // What a full bag has no room for follows by letter, as the result promised it.
    if (!giveItems(realm, prizes))
        post(realm, realm.state<Role>().id,
             {.title = "Snow battle prizes",
              .sender = "The snow field",
              .text = "Your bag was full, so your prizes from the snow battle come with this letter.",
              .items = prizes});
}

void sendScores(Realm& realm) {
    const auto& battle = realm.state<SnowBattle>();
    realm.send(Packet(kScores).u32(battle.own()).u32(battle.other()));
}

void score(Realm& realm, Thrower thrower, uint32_t points) {
    realm.state<SnowBattle>().scores[thrower] += points;
    sendScores(realm);
}

void throwerDown(Realm& realm, const Monster& monster) {
    auto& battle = realm.state<SnowBattle>();
    if (monster.species != kThrower || battle.over || !stillIn(realm, battle.run))
        return;
    keepDown(realm, monster);
    battle.scores[kAlly] += kAllysScorePerThrower;
    score(realm, kTheRole, kScorePerThrower);
    if (standing(realm) > 0)
        return;
    realm.after(kSecondsToTheResult, [run = battle.run](Realm& later) {
        if (stillIn(later, run))
            sendResult(later);
    });
}

void roleDown(Realm& realm) {
    auto& battle = realm.state<SnowBattle>();
    if (battle.over || !stillIn(realm, battle.run))
        return;
    score(realm, kFeller, kScorePerFall);
}

void startBattle(Realm& realm) {
    auto& battle = realm.state<SnowBattle>();
    if (!battle.arriving || !isOnMap(realm, kSnowBattleMap))
        return;
    // The client counts the times from when its map began loading, so they hold the loading's seconds too.
    const auto loading = uint32_t(std::lround(std::max(0.0, realm.now() - battle.calledIn)));
    const uint32_t run = battle.run;
    battle = {.run = run};
    realm.send(Packet(kScores).u32(0).u32(0));
    realm.send(Packet(kTimeLeft).u32(kBattleSeconds + kStartSeconds + loading));
    realm.send(Packet(kStartCountdown).u32(kStartSeconds + loading));
    realm.send(Packet(kNotice).u32(kStartSeconds).string("The snowballs fly in {0%s}."));
    for (const double seconds : kRivalsThrowSeconds) {
        realm.after(kStartSeconds + seconds, [run](Realm& later) {
            if (stillIn(later, run) && !later.state<SnowBattle>().over)
                score(later, kRival, kRivalsThrow);
        });
    }
    realm.after(kStartSeconds + 2, [run](Realm& later) {
        if (stillIn(later, run))
            later.send(Packet(kSkillChoice).u32(kChoiceSeconds));
    });
    realm.after(kStartSeconds + kBattleSeconds + loading, [run](Realm& later) {
        if (stillIn(later, run))
            sendResult(later);
    });
}

/// Until its result, the field's battle goes on.
bool battleIsOn(Realm& realm, uint32_t) {
    return !realm.state<SnowBattle>().over;
}

const Module kSnowBattle([](Routes& routes) {
    endsWithItsEvent(kSnowBattleMap, battleIsOn);
    routes.on(kSignUp, [](Realm& realm, Request&) {
        if (!isOpen(realm, snowBattleHours()))
            return realm.send(Packet::refusal(kSignUpReply, snowBattleHours().closedWord));
        realm.send(Packet(kSignUpReply).string("You are signed up. The snow field calls soon."));
        realm.after(3, [](Realm& later) { later.send(Packet(kCalled).u32(kAnswerSeconds)); });
    });
    routes.on(kAnswer, [](Realm& realm, Request& request) {
        if (request.u8() == 0 || isOnMap(realm, kSnowBattleMap))
            return;
        auto& battle = realm.state<SnowBattle>();
        battle = {.arriving = true, .calledIn = realm.now(), .run = battle.run + 1};
        addSpecies(realm, {{kThrower, {.actor = kThrowerActor, .name = "Snow Thrower", .exp = 50}}});
        realm.state<World>().regions[kSnowBattleMap].monsters = throwers();
        enterEventMap(realm, kSnowBattleMap, "Frostmere", kSnowBattleKind);
    });
    routes.on(kSkillChosen, [](Realm& realm, Request& request) {
        const uint8_t skill = request.u8();
        if (skill < std::size(kSkills) && isOnMap(realm, kSnowBattleMap))
            realm.send(Packet(kBroadcast).string(std::string("You take up ") + kSkills[skill] + "."));
    });
    routes.on(kExit, [](Realm& realm, Request&) {
        if (isOnMap(realm, kSnowBattleMap))
            leaveEventMap(realm);
    });
    routes.when(Moment::MapEntered, startBattle);
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        Combat& combat = realm.state<Combat>();
        combat.onKill["snow battle"] = throwerDown;
        combat.onRoleDeath["snow battle"] = roleDown;
    });
});

} // namespace
} // namespace sample
