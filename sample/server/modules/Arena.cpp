// The arena: its menu, the help, joining and leaving a queue, a match offered a little after joining, and the
// fight that follows in the arena's ring against the rival matched, who fights back with his skills: counted
// down, timed, and settled by who fell, or by the time running out, with what each side dealt, healed and
// slew, and the reward of the outcome. Leaving takes the role back to where it stood.

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/DailyTasks.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/RivalFights.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/modules/World.h"

#include <algorithm>

namespace sample {
namespace {

constexpr uint16_t kHelpAsked = 0x5C17;
constexpr uint16_t kHelp = 0x5C18;
constexpr uint16_t kQueueAsked = 0x5C19;
constexpr uint16_t kQueued = 0x5C20;
constexpr uint16_t kQuitAsked = 0x5C21;
constexpr uint16_t kQuit = 0x5C22;
constexpr uint16_t kMatchFound = 0x5C23;
constexpr uint16_t kMatchAnswer = 0x5C24;
constexpr uint16_t kFightState = 0x5C25;
constexpr uint16_t kFightResult = 0x5C26;
constexpr uint16_t kMenuAsked = 0x5C27;
constexpr uint16_t kMenu = 0x5C28;
constexpr uint16_t kLeaveAsked = 0x5C2B;
constexpr uint16_t kFightCleared = 0x5C2C;

constexpr uint32_t kWaitSeconds = 90;
constexpr double kSecondsToMatch = 3;
constexpr uint32_t kAnswerSeconds = 20;
constexpr uint32_t kCountdownSeconds = 10;
constexpr uint32_t kFightSeconds = 90;
constexpr Tile kArenaTile{10, 12};
constexpr Tile kRivalTile{16, 12};
/// What a fight changes the scores by, and the medals that it pays.
constexpr int32_t kScoreAWin = 12;
constexpr int32_t kScoreALoss = -9;
constexpr int64_t kMedalsAWin = 10;
constexpr int64_t kMedalsOtherwise = 4;
/// The ring is a map of no mode's kind: the fight's own notices bring up its panel.
constexpr uint8_t kArenaKind = 0;

enum Outcome : uint8_t { kVictory = 1, kDefeat = 2, kDraw = 3 };

/// The rival that the arena matches: the player of the sample whose level is nearest the role's, as its
/// record has it.
OtherPlayer rivalOf(const Role& role) {
    const auto& players = samplePlayers();
    const SamplePlayer& rival = *std::ranges::min_element(players, {}, [&](const SamplePlayer& player) {
        return std::abs(int(player.level) - int(role.level));
    });
    return opponentFrom(rival, kRivalTile, Direction::kLeft, true);
}

struct Arena {
    static constexpr bool kPerRole = true;

    bool queued = false;
    uint8_t kind = 0;
    /// On the arena's map, from the match until the role leaves.
    bool fighting = false;
    /// The countdown is over and the fight has not been settled.
    bool running = false;
    bool settled = false;
    /// Tells a match offer or a settlement apart from one of an earlier queue.
    uint32_t round = 0;
    ReturnPoint before{};
};

Arena& arena(Realm& realm) {
    return realm.state<Arena>();
}

void sendMenu(Realm& realm, Request&) {
    Packet menu(kMenu);
    menu.string("Steel & sand, traveller. Prove yourself against a worthy rival.");
    struct Entry {
        uint8_t kind;
        const char* caption;
        uint8_t icon;
    };
    // By the signs of the world map: crossed swords for a fight, the trader's for the shop and a star for the
    // ranking.
    const Entry entries[] = {
        {1, "Fight one against one", 26}, {2, "Arena shop", 25}, {3, "Arena ranking", 55}};
    menu.u8(std::size(entries));
    for (const Entry& entry : entries)
        menu.u8(entry.kind).string(entry.caption).u8(1).u16(10).u16(60).u8(entry.icon);
    realm.send(menu.u8(3).u8(0).u32(realm.state<Role>().arenaScore));
}

void sendHelp(Realm& realm, Request& request) {
    request.u8();
    realm.send(
        Packet(kHelp).string("Join a queue and wait for a rival of your level. Win to raise your arena "
                             "score; every fight also earns arena medals for the arena shop."));
}

void offerMatch(Realm& realm, uint32_t round) {
    if (!arena(realm).queued || arena(realm).round != round)
        return;
    realm.send(
        Packet(kMatchFound).string("A rival has been found. Enter the arena?").u32(kAnswerSeconds).u8(0));
}

void joinQueue(Realm& realm, Request& request) {
    request.id();
    const uint8_t kind = request.u8();
    Arena& state = arena(realm);
    if (state.fighting)
        return realm.send(Packet::refusal(kQueued, "Finish the fight you are in first."));
    state.queued = true;
    state.kind = kind;
    const uint32_t round = ++state.round;
    realm.send(Packet(kQueued).u32(kWaitSeconds));
    realm.after(kSecondsToMatch, [round](Realm& later) { offerMatch(later, round); });
}

void quitQueue(Realm& realm, Request& request) {
    request.u8();
    Arena& state = arena(realm);
    if (!state.queued)
        return realm.send(Packet::refusal(kQuit, "You are in no queue."));
    state.queued = false;
    realm.send(Packet(kQuit));
}

/// The fight is over: both sides stop, and the result tells what each did. The role is paid by the outcome.
void settle(Realm& realm, Outcome outcome) {
    Arena& state = arena(realm);
    OtherPlayer* other = fightRival(realm);
    if (!state.running || !other)
        return;
    state.running = false;
    state.settled = true;
    const RivalFight& fight = rivalFight(realm);
    const Role& player = realm.state<Role>();
    const int32_t change = outcome == kVictory ? kScoreAWin : outcome == kDefeat ? kScoreALoss : 0;
    // Both sides' scores are their records': the role's, and the rival's standing, which loses what the role
    // wins.
    changeScore(realm, Score::Arena, change);
    uint32_t rivalScore = 0;
    if (const SamplePlayer* sample = samplePlayer(other->roleId)) {
        Standing& standing = standingOf(realm, *sample);
        standing.arenaScore = uint32_t(std::max<int64_t>(0, int64_t(standing.arenaScore) - change));
        rivalScore = standing.arenaScore;
    }
    const uint32_t seconds = uint32_t(fight.endedAt - fight.startedAt);
    Packet result(kFightResult);
    result.u8(outcome).u32(player.arenaScore).u32(uint32_t(change)).u32(rivalScore).u32(uint32_t(-change));
    result.string(other->name).u32(fight.hero.kills).u32(fight.rival.kills);
    result.u32(fight.hero.healed).u32(fight.rival.healed).u32(fight.hero.dealt).u32(fight.rival.dealt);
    result.u32(seconds).string(player.name).u32(player.profession).u32(player.level);
    result.u32(other->profession).u32(other->body.level);
    realm.send(result);
    gainExperience(realm, outcome == kVictory ? 300 : 100);
    changeTally(realm, Tally::ArenaMedals, outcome == kVictory ? kMedalsAWin : kMedalsOtherwise);
    if (outcome == kVictory) {
        changePurse(realm, kGoldPurse, 200);
        countDuty(realm, Duty::Duel);
    }
}

void startFight(Realm& realm, uint32_t round) {
    Arena& state = arena(realm);
    if (!state.fighting || state.round != round)
        return;
    state.running = true;
    realm.send(Packet(kFightState).u8(2).u32(kFightSeconds));
    startRivalFight(realm, kArenaMap,
                    [](Realm& later, bool roleWon) { settle(later, roleWon ? kVictory : kDefeat); });
    realm.after(kFightSeconds, [round](Realm& later) {
        if (arena(later).round == round && stopRivalFight(later))
            settle(later, kDraw);
    });
}

void answerMatch(Realm& realm, Request& request) {
    const bool enter = request.u8() != 0;
    Arena& state = arena(realm);
    if (!state.queued)
        return;
    state.queued = false;
    if (!enter)
        return;
    state.fighting = true;
    state.settled = false;
    Region ring{.info = eventMapInfo(kArenaMap, "The Ring", kArenaKind, kArenaMap)};
    ring.players = {rivalOf(realm.state<Role>())};
    realm.state<World>().regions[kArenaMap] = ring;
    state.before = visitMap(realm, ring, kArenaTile);
}

void onMapEntered(Realm& realm) {
    Arena& state = arena(realm);
    // Taken off the ring by other means, as by a teleport, the role has given the fight up.
    if (state.fighting && !isOnMap(realm, kArenaMap)) {
        state.fighting = state.running = false;
        ++state.round;
        stopRivalFight(realm);
        return;
    }
    if (!state.fighting || state.running || state.settled || !isOnMap(realm, kArenaMap))
        return;
    const uint32_t round = state.round;
    realm.send(Packet(kFightState).u8(1).u32(kCountdownSeconds));
    realm.after(kCountdownSeconds, [round](Realm& later) { startFight(later, round); });
}

void leave(Realm& realm, Request&) {
    Arena& state = arena(realm);
    if (!state.fighting)
        return;
    state.fighting = state.running = false;
    ++state.round;
    stopRivalFight(realm);
    realm.send(Packet(kFightCleared));
    if (realm.state<Role>().hp == 0)
        reviveRole(realm);
    returnTo(realm, state.before);
}

const Module kArena([](Routes& routes) {
    routes.on(kMenuAsked, sendMenu);
    routes.on(kHelpAsked, sendHelp);
    routes.on(kQueueAsked, joinQueue);
    routes.on(kQuitAsked, quitQueue);
    routes.on(kMatchAnswer, answerMatch);
    routes.on(kLeaveAsked, leave);
    routes.when(Moment::MapEntered, onMapEntered, 50);
});

} // namespace
} // namespace sample
