// The snow battle: signing up, the call, and one short battle on its map with the start countdown, the
// scores, a notice, the skill choice and the result, from which the player goes back to the town.

#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <cmath>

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
constexpr uint32_t kBattleSeconds = 150;
constexpr uint32_t kChoiceSeconds = 10;
constexpr uint8_t kWon = 1;

const char* const kSkills[] = {"a frost ball", "a snow storm", "an ice wall"};

struct SnowBattle {
    bool arriving = false;
    double calledIn = 0; ///< When the role set off for the field, by the realm's clock.
    uint32_t own = 0;
    uint32_t other = 0;
    /// Counts the battles fought, so that what an earlier one has timed does not reach a later one. A
    /// battle begins when the call is answered: between that and the arrival on the field, an earlier
    /// battle's timers must find themselves out of date already.
    uint32_t run = 0;
};

/// Whether the role is still in the battle of that number.
bool stillIn(Realm& realm, uint32_t run) {
    return isOnMap(realm, kSnowBattleMap) && realm.state<SnowBattle>().run == run;
}

void sendResult(Realm& realm) {
    const auto& battle = realm.state<SnowBattle>();
    Packet result(kResult);
    result.u32(0).u8(kWon).u32(4);
    result.string(realm.state<Role>().name).u32(battle.own).u8(1);
    result.string(thePlayer("Brenna").name).u32(battle.own / 2).u8(0);
    result.string(thePlayer("Corwin").name).u32(battle.other).u8(0);
    result.string(thePlayer("Dara").name).u32(battle.other / 3).u8(0);
    result.u32(2);
    result.u32(5001).u32(19).u32(3).u32(1).string("Snow Crown");
    result.u32(5002).u32(26).u32(2).u32(3).string("Frost Gem");
    realm.send(result);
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
    realm.after(kStartSeconds + 2, [run](Realm& later) {
        if (stillIn(later, run))
            later.send(Packet(kSkillChoice).u32(kChoiceSeconds));
    });
    for (int round = 1; round <= 3; ++round) {
        realm.after(kStartSeconds + 4.0 * round, [run](Realm& later) {
            if (!stillIn(later, run))
                return;
            auto& score = later.state<SnowBattle>();
            score.own += 40;
            score.other += 25;
            later.send(Packet(kScores).u32(score.own).u32(score.other));
        });
    }
    realm.after(kStartSeconds + 16, [run](Realm& later) {
        if (stillIn(later, run))
            sendResult(later);
    });
}

const Module kSnowBattle([](Routes& routes) {
    routes.on(kSignUp, [](Realm& realm, Request&) {
        realm.send(Packet(kSignUpReply).string("You are signed up. The snow field calls soon."));
        realm.after(3, [](Realm& later) { later.send(Packet(kCalled).u32(kAnswerSeconds)); });
    });
    routes.on(kAnswer, [](Realm& realm, Request& request) {
        if (request.u8() == 0 || isOnMap(realm, kSnowBattleMap))
            return;
        auto& battle = realm.state<SnowBattle>();
        battle = {.arriving = true, .calledIn = realm.now(), .run = battle.run + 1};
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
});

} // namespace
} // namespace sample
