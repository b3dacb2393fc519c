// The battlefield: its list, help and queue at the battlemaster, the call to the field, and one short match
// on its map, with the ready countdown, the fight, a notice, the camps' scores and the result. The camps'
// other fighters score as the rounds pass, the Dusk's faster; the role's own kills of the Dusk's raiders
// score for the Dawn and its deaths for the Dusk. The first camp to reach the target wins, and the result
// reports what each fighter did; the role's camp gains its honour medals. A role fights three battles a
// day, and the list shows its wins of the day, the fights it has left and its honour medals. A call that
// goes unanswered lets the role's place in the queue go.

#include "sample/server/modules/Battlefields.h"

#include "sample/server/modules/Chat.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kQueueJoin = 0x5C00;
constexpr uint16_t kQueueJoinReply = 0x5C01;
constexpr uint16_t kCalled = 0x5C02;
constexpr uint16_t kJoin = 0x5C03;
constexpr uint16_t kResult = 0x5C04;
constexpr uint16_t kState = 0x5C05;
constexpr uint16_t kScore = 0x5C06;
constexpr uint16_t kTarget = 0x5C07;
constexpr uint16_t kFightStart = 0x5C08;
constexpr uint16_t kHelp = 0x5C09;
constexpr uint16_t kHelpReply = 0x5C0A;
constexpr uint16_t kList = 0x5C0B;
constexpr uint16_t kListReply = 0x5C0C;
constexpr uint16_t kQueueQuit = 0x5C0D;
constexpr uint16_t kQueueQuitReply = 0x5C0E;
constexpr uint16_t kQuit = 0x5C0F;
constexpr uint16_t kNotice = 0x3706;

enum MatchState : uint8_t { kReady = 1, kFight = 2 };
enum Outcome : uint8_t { kDawnWins = 1, kDuskWins = 2, kNeitherWins = 3 };
constexpr uint8_t kDawn = 1;
constexpr uint8_t kDusk = 2;
constexpr uint8_t kNotQueued = 1;

constexpr uint32_t kWaitSeconds = 45;
constexpr double kCallAfter = 5;
constexpr uint32_t kAnswerSeconds = 30;
constexpr uint32_t kReadySeconds = 14; ///< Four more than the countdown shows.
constexpr uint32_t kFightSeconds = 90;
constexpr uint16_t kTargetScore = 300;
constexpr double kRoundSeconds = 5;
/// What the camps' other fighters score in a round.
constexpr uint16_t kDawnRound = 60;
constexpr uint16_t kDuskRound = 75;
constexpr uint16_t kKillScore = 50;
constexpr uint16_t kDeathScore = 30;
constexpr uint32_t kRaider = 231;

struct Field {
    uint8_t id;
    std::string name;
    uint8_t teamLimit;
    uint16_t minLevel;
    uint16_t maxLevel;
    uint8_t icon;
};

// The battlemaster offers the first; the activity hall lists all four, of which the second and third open the
// battlefield's shop and its score board.
const std::vector<Field> kFields = {
    {1, "Banner Vale", 3, 10, 60, 26},
    {2, "Honour shop", 0, 1, 255, 20},
    {3, "Battle scores", 0, 1, 255, 55},
    {4, "Frost Pass", 5, 40, 80, 21},
};

struct Battlefields {
    static constexpr bool kPerRole = true;

    bool queued = false;
    /// Tells the call of this place in the queue from that of an earlier.
    uint32_t queueNumber = 0;
    bool arriving = false;
    bool fighting = false;
    /// Tells the rounds of this match from those of an earlier.
    uint32_t match = 0;
    uint32_t rounds = 0;
    uint16_t dawn = 0;
    uint16_t dusk = 0;
    uint32_t kills = 0;
    uint32_t deaths = 0;
};

/// The role's battles of the day, counted as it enters the field, so that one left halfway counts too. The
/// demo hero has won both of the two that it has fought today; a newcomer has fought none.
struct BattleDay {
    static constexpr bool kPerRole = true;

    static BattleDay startingFor(Realm& realm, uint32_t roleId) {
        if (realm.stateOf<Role>(roleId).newcomer)
            return {};
        return {.fought = 2, .won = 2};
    }

    uint8_t fought = 0;
    uint8_t won = 0;
    uint32_t day = 0;

    void newDay() { *this = {.day = day}; }
    uint8_t left() const { return fought < kBattlesADay ? uint8_t(kBattlesADay - fought) : 0; }
};

/// The Dusk's raiders who hold the way in.
std::vector<Monster> raiders() {
    const auto raider = [](uint32_t number, Tile tile) {
        return Monster{number,
                       kRaider,
                       {.tile = tile, .direction = Direction::kLeft, .level = 4, .hp = 60, .maxHp = 60}};
    };
    return {raider(1, {11, 21}), raider(2, {11, 23}), raider(3, {13, 22})};
}

/// While the role waits in the queue the list holds no battlefield, which has the client offer to leave it.
void sendList(Realm& realm) {
    const bool queued = realm.state<Battlefields>().queued;
    Packet reply(kListReply);
    reply.string(queued ? "You are in the queue already. The call comes when the field is ready."
                        : "Two camps fight for the banners of the vale. Queue alone or lead your team in.");
    reply.u8(queued ? 0 : kFields.size());
    for (const Field& field : queued ? std::vector<Field>{} : kFields)
        reply.u8(field.id)
            .string(field.name)
            .u8(field.teamLimit)
            .u16(field.minLevel)
            .u16(field.maxLevel)
            .u8(field.icon);
    const BattleDay& day = ofToday<BattleDay>(realm);
    realm.send(reply.u8(day.won).u8(day.left()).u32(countOf(realm.state<Role>(), Tally::Honour)));
}

/// Whether the role that was queued with that number still waits in that place.
bool stillQueued(Realm& realm, uint32_t roleId, uint32_t number) {
    const auto& state = realm.state<Battlefields>();
    return realm.state<Role>().id == roleId && state.queued && state.queueNumber == number;
}

void queue(Realm& realm, Request& request) {
    const uint8_t field = request.u8();
    auto& state = realm.state<Battlefields>();
    if (state.queued)
        return realm.send(Packet::refusal(kQueueJoinReply, "You are in the queue already."));
    if (state.arriving || isOnMap(realm, kBattlefieldMap))
        return realm.send(Packet::refusal(kQueueJoinReply, "You are on the battlefield already."));
    if (ofToday<BattleDay>(realm).left() == 0)
        return realm.send(
            Packet::refusal(kQueueJoinReply,
                            "You have fought your three battles of the day. The field calls again at dawn."));
    if (field != kFields.front().id && field != kFields.back().id)
        return realm.send(Packet::refusal(kQueueJoinReply, ""));
    state.queued = true;
    const uint32_t number = ++state.queueNumber;
    const uint32_t roleId = realm.state<Role>().id;
    realm.send(Packet(kQueueJoinReply).u32(kWaitSeconds));
    realm.after(kCallAfter, [roleId, number](Realm& later) {
        if (!stillQueued(later, roleId, number))
            return;
        later.send(Packet(kCalled)
                       .string("The battle of Banner Vale is ready. Will you fight?")
                       .u32(kAnswerSeconds));
        // Once the call's time is out, the place in the queue goes to another.
        later.after(kAnswerSeconds + 1, [roleId, number](Realm& then) {
            if (!stillQueued(then, roleId, number))
                return;
            then.state<Battlefields>().queued = false;
            systemLine(then, "The call to Banner Vale went unanswered, and you have left the queue.");
        });
    });
}

void leaveQueue(Realm& realm, Request&) {
    auto& state = realm.state<Battlefields>();
    realm.send(Packet(kQueueQuitReply).u8(state.queued ? 0 : kNotQueued));
    state.queued = false;
}

void answerCall(Realm& realm, Request& request) {
    auto& state = realm.state<Battlefields>();
    const bool enter = request.u8() != 0;
    if (!state.queued)
        return;
    state.queued = false;
    if (!enter)
        return;
    state = {.queueNumber = state.queueNumber, .arriving = true, .match = state.match + 1};
    ++ofToday<BattleDay>(realm).fought;
    addSpecies(realm, {{kRaider, {2004, "Dusk Raider"}}});
    realm.state<World>().regions[kBattlefieldMap].monsters = raiders();
    enterEventMap(realm, kBattlefieldMap, "Banner Vale", kBattlefieldKind);
}

Outcome leaderOf(const Battlefields& match) {
    return match.dawn > match.dusk ? kDawnWins : match.dusk > match.dawn ? kDuskWins : kNeitherWins;
}

struct Fighter {
    std::string name;
    uint32_t profession;
    uint32_t kills, deaths, help, flags, score;
    int32_t honour;
};

void writeSide(Packet& result, std::vector<Fighter> side) {
    std::ranges::stable_sort(side, std::ranges::greater{}, &Fighter::score);
    result.u32(side.size());
    for (const Fighter& fighter : side) {
        result.string(fighter.name).u32(fighter.profession).u32(fighter.kills).u32(fighter.deaths);
        result.u32(fighter.help).u32(fighter.flags).u32(fighter.score).u32(uint32_t(fighter.honour));
    }
}

/// The match is over: each fighter's row, the role's from its own kills and deaths, and its reward.
void endMatch(Realm& realm, Outcome outcome) {
    auto& match = realm.state<Battlefields>();
    if (!match.fighting)
        return;
    match.fighting = false;
    if (!isOnMap(realm, kBattlefieldMap))
        return;
    const Role& role = realm.state<Role>();
    const auto honour = [&](bool dawn) {
        return outcome == kNeitherWins ? 10 : (outcome == kDawnWins) == dawn ? 18 : 6;
    };
    const uint32_t rounds = match.rounds;
    Packet result(kResult);
    result.u8(outcome).u32(match.dawn).u32(match.dusk).u32(rounds).u32(0).u32(0);
    writeSide(result, {{"Brenna", 11, rounds, 0, rounds / 2, 1, rounds * kDawnRound, honour(true)},
                       {role.name, role.profession, match.kills, match.deaths, 0, 0, match.kills * kKillScore,
                        honour(true)}});
    writeSide(result, {{"Corwin", 21, rounds, match.kills / 2, 1, 1, rounds * kDuskRound / 2, honour(false)},
                       {"Dara", 31, match.deaths, match.kills - match.kills / 2, rounds, 0,
                        rounds * kDuskRound / 2 + match.deaths * kDeathScore, honour(false)}});
    realm.send(result);
    if (outcome == kDawnWins)
        ++ofToday<BattleDay>(realm).won;
    changeTally(realm, Tally::Honour, honour(true));
    gainExperience(realm, outcome == kDawnWins ? 200 : 80);
}

void sendScores(Realm& realm) {
    auto& match = realm.state<Battlefields>();
    realm.send(Packet(kScore).u8(kDawn).u16(match.dawn));
    realm.send(Packet(kScore).u8(kDusk).u16(match.dusk));
    if (match.dawn >= kTargetScore || match.dusk >= kTargetScore)
        endMatch(realm, leaderOf(match));
}

void playRound(Realm& realm, uint32_t number) {
    auto& match = realm.state<Battlefields>();
    if (!match.fighting || match.match != number || !isOnMap(realm, kBattlefieldMap))
        return;
    ++match.rounds;
    match.dawn += kDawnRound;
    match.dusk += kDuskRound;
    sendScores(realm);
    realm.after(kRoundSeconds, [number](Realm& later) { playRound(later, number); });
}

void raiderSlain(Realm& realm, const Monster& monster) {
    auto& match = realm.state<Battlefields>();
    if (!match.fighting || monster.species != kRaider || !isOnMap(realm, kBattlefieldMap))
        return;
    keepDown(realm, monster);
    ++match.kills;
    match.dawn += kKillScore;
    sendScores(realm);
}

void startMatch(Realm& realm) {
    auto& state = realm.state<Battlefields>();
    if (!state.arriving || !isOnMap(realm, kBattlefieldMap))
        return;
    state.arriving = false;
    realm.send(Packet(kState).u8(1).u8(kReady).u32(kReadySeconds).u8(kDawn));
    realm.send(Packet(kTarget).u16(kTargetScore));
    realm.after(kReadySeconds - 4, [number = state.match](Realm& later) {
        auto& match = later.state<Battlefields>();
        if (!isOnMap(later, kBattlefieldMap) || match.match != number)
            return;
        match.fighting = true;
        later.send(Packet(kFightStart).u32(kFightSeconds));
        later.send(Packet(kNotice).u32(kFightSeconds));
        later.after(kRoundSeconds, [number](Realm& then) { playRound(then, number); });
        later.after(kFightSeconds, [number](Realm& then) {
            if (then.state<Battlefields>().match == number)
                endMatch(then, leaderOf(then.state<Battlefields>()));
        });
    });
}

} // namespace

uint8_t battlesFoughtToday(Realm& realm) {
    return ofToday<BattleDay>(realm).fought;
}

void freshBattleDay(Realm& realm) {
    BattleDay& day = ofToday<BattleDay>(realm);
    const uint32_t today = day.day;
    day = BattleDay::startingFor(realm, realm.state<Role>().id);
    day.day = today;
}

namespace {

const Module kBattlefields([](Routes& routes) {
    routes.on(kList, [](Realm& realm, Request&) { sendList(realm); });
    routes.on(kHelp, [](Realm& realm, Request&) {
        realm.send(Packet(kHelpReply)
                       .string("Queue at the battlemaster. When the field is ready you are called; the camp "
                               "that first reaches the "
                               "target score wins honour for all its fighters."));
    });
    routes.on(kQueueJoin, queue);
    routes.on(kQueueQuit, leaveQueue);
    routes.on(kJoin, answerCall);
    routes.on(kQuit, [](Realm& realm, Request&) {
        if (isOnMap(realm, kBattlefieldMap))
            leaveEventMap(realm);
    });
    routes.when(Moment::MapEntered, startMatch);
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        Combat& combat = realm.state<Combat>();
        combat.onKill["battlefield"] = raiderSlain;
        combat.onRoleDeath["battlefield"] = [](Realm& later) {
            auto& match = later.state<Battlefields>();
            if (!match.fighting || !isOnMap(later, kBattlefieldMap))
                return;
            ++match.deaths;
            match.dusk += kDeathScore;
            sendScores(later);
        };
    });
});

} // namespace
} // namespace sample
