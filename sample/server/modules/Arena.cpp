// The arena: its menu, the help, joining and leaving a queue, a match offered a little after joining, and the
// fight that follows in the arena's ring against the rival matched, who fights back with his skills: counted
// down, timed, and settled by who fell, or by the time running out, with what each side dealt, healed and
// slew, and the reward of the outcome. Leaving takes the role back to where it stood.

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/DailyTasks.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/modules/Skills.h"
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
constexpr uint16_t kUnitAttack = 0x9104;
constexpr uint16_t kUnitDamaged = 0x9106;
constexpr uint16_t kBattleValue = 0x9107;
constexpr uint16_t kSkillHit = 0x9109;
constexpr uint16_t kUnitDied = 0x9903;

constexpr uint32_t kWaitSeconds = 90;
constexpr double kSecondsToMatch = 3;
constexpr uint32_t kAnswerSeconds = 20;
constexpr uint32_t kCountdownSeconds = 10;
constexpr uint32_t kFightSeconds = 90;
constexpr Tile kArenaTile{10, 12};
constexpr Tile kRivalTile{16, 12};
constexpr uint8_t kHpValue = 0;
constexpr uint8_t kHit = 1;
/// From a blow's start to its landing.
constexpr double kSwingSeconds = 0.2;
constexpr double kRivalBlowSeconds = 2.4;
constexpr double kRiseSeconds = 1;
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

/// The rival's skills, in the turn in which he uses them, with the harm that each does.
struct RivalBlow {
    SkillId skill;
    uint32_t damage;
};
constexpr RivalBlow kRivalBlows[] = {{kFireball, 55}, {kSoulCatch, 30}, {kFireball, 55}};

/// What one side did in the fight.
struct Side {
    uint32_t dealt = 0;
    uint32_t healed = 0;
    uint32_t kills = 0;
};

struct Arena {
    static constexpr bool kPerRole = true;

    bool queued = false;
    uint8_t kind = 0;
    /// On the arena's map, from the match until the role leaves.
    bool fighting = false;
    /// The countdown is over and nobody has fallen yet.
    bool running = false;
    bool settled = false;
    /// Tells a match offer or a settlement apart from one of an earlier queue.
    uint32_t round = 0;
    double startedAt = 0;
    size_t nextBlow = 0;
    Side hero{};
    Side rival{};
    ReturnPoint before{};
};

Arena& arena(Realm& realm) {
    return realm.state<Arena>();
}

void sendMenu(Realm& realm, Request&) {
    Packet menu(kMenu);
    menu.string("Steel and sand, traveller. Prove yourself against a worthy rival.");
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

OtherPlayer* rival(Realm& realm) {
    Region& region = realm.state<World>().regions[kArenaMap];
    return region.players.empty() ? nullptr : &region.players.front();
}

/// The fight is over: both sides stop, and the result tells what each did. The role is paid by the outcome.
void settle(Realm& realm, Outcome outcome) {
    Arena& state = arena(realm);
    OtherPlayer* other = rival(realm);
    if (!state.running || !other)
        return;
    state.running = false;
    state.settled = true;
    realm.state<Combat>().foes.erase(other->id());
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
    const uint32_t seconds = uint32_t(realm.now() - state.startedAt);
    Packet result(kFightResult);
    result.u8(outcome).u32(player.arenaScore).u32(uint32_t(change)).u32(rivalScore).u32(uint32_t(-change));
    result.string(other->name).u32(state.hero.kills).u32(state.rival.kills);
    result.u32(state.hero.healed).u32(state.rival.healed).u32(state.hero.dealt).u32(state.rival.dealt);
    result.u32(seconds).string(player.name).u32(player.profession).u32(player.level);
    result.u32(other->profession).u32(other->body.level);
    realm.send(result);
    gainExperience(realm, outcome == kVictory ? 300 : 100);
    changeTally(realm, Tally::ArenaMedals, outcome == kVictory ? kMedalsAWin : kMedalsOtherwise);
    if (outcome == kVictory) {
        changePurse(realm, kGoldPurse, 200);
        countDuty(realm, Duty::Duel);
    }
    // A fallen role rises in the ring once its death has been told: the fight is over, and no revival in
    // town is to be chosen.
    if (player.hp == 0) {
        realm.after(kRiseSeconds, [](Realm& later) {
            if (later.state<Role>().hp == 0 && isOnMap(later, kArenaMap))
                reviveRole(later);
        });
    }
}

/// The rival's next skill, if he stands and the fight runs: its wind-up, then the blow lands.
void rivalAttacks(Realm& realm, uint32_t round) {
    Arena& state = arena(realm);
    OtherPlayer* other = rival(realm);
    if (!state.running || state.round != round || !other || other->body.hp == 0)
        return;
    const Role& role = realm.state<Role>();
    const RivalBlow& blow = kRivalBlows[state.nextBlow++ % std::size(kRivalBlows)];
    const Technique* technique = findTechnique(blow.skill);
    const Body& body = other->body;
    realm.send(Packet(kUnitAttack)
                   .id(other->id())
                   .id(role.unitId())
                   .u32(blow.skill)
                   .u16(body.tile.x)
                   .u16(body.tile.y)
                   .u8(body.direction));
    const double windUp = technique ? technique->skill.castTime / 10.0 : 0;
    realm.after(windUp + 2 * kSwingSeconds, [round, blow](Realm& later) {
        Arena& now = arena(later);
        const OtherPlayer* attacker = rival(later);
        if (!now.running || now.round != round || !attacker || attacker->body.hp == 0)
            return;
        const Role& target = later.state<Role>();
        later.send(Packet(kSkillHit).id(attacker->id()).id(target.unitId()).u32(blow.skill).u16(kLeft));
        now.rival.dealt += std::min(target.hp, blow.damage);
        if (blow.damage >= target.hp)
            now.rival.kills = 1;
        hurtRole(later, blow.damage, {.name = attacker->name});
    });
    realm.after(kRivalBlowSeconds, [round](Realm& later) { rivalAttacks(later, round); });
}

void hurtRival(Realm& realm, OtherPlayer& other, uint32_t damage) {
    Arena& state = arena(realm);
    const uint32_t dealt = std::min(other.body.hp, damage);
    other.body.hp -= dealt;
    state.hero.dealt += dealt;
    realm.send(Packet(kUnitDamaged).id(other.id()).u8(kHit).u32(damage).u32(0));
    realm.send(Packet(kBattleValue, kHpValue).id(other.id()).u32(other.body.hp));
    if (other.body.hp > 0)
        return;
    state.hero.kills = 1;
    realm.send(Packet(kUnitDied).id(other.id()));
    settle(realm, kVictory);
}

/// The role's skill, as the combat module lands it, reaches the rival as it would a monster.
void heroLands(Realm& realm, const Technique& technique, const Id& target) {
    Arena& state = arena(realm);
    OtherPlayer* other = rival(realm);
    const Role& role = realm.state<Role>();
    if (!state.running || !other || other->body.hp == 0)
        return;
    const Skill& skill = technique.skill;
    if (skill.targetType == kSelfTarget) {
        // The combat module heals first.
        state.hero.healed += technique.healing;
        return;
    }
    const int apart =
        std::max(std::abs(other->body.tile.x - role.tile.x), std::abs(other->body.tile.y - role.tile.y));
    if (skill.targetType == kAreaTarget ? apart > skill.range : target != other->id())
        return;
    realm.send(Packet(kSkillHit).id(role.unitId()).id(other->id()).u32(skill.id).u16(role.direction));
    hurtRival(realm, *other, technique.damage);
}

void startFight(Realm& realm, uint32_t round) {
    Arena& state = arena(realm);
    if (!state.fighting || state.round != round)
        return;
    state.running = true;
    state.startedAt = realm.now();
    // While the rival fights, the role is in a fight and catches no breath.
    if (const OtherPlayer* other = rival(realm))
        realm.state<Combat>().foes[other->id()] = {.home = other->body.tile};
    realm.send(Packet(kFightState).u8(2).u32(kFightSeconds));
    realm.after(kRivalBlowSeconds / 2, [round](Realm& later) { rivalAttacks(later, round); });
    realm.after(kFightSeconds, [round](Realm& later) {
        if (arena(later).round == round)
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
    state.hero = state.rival = {};
    state.nextBlow = 0;
    Region ring{.info = eventMapInfo(kArenaMap, "Arena of Steel", kArenaKind, kArenaMap)};
    ring.players = {rivalOf(realm.state<Role>())};
    realm.state<World>().regions[kArenaMap] = ring;
    state.before = visitMap(realm, ring, kArenaTile);
}

void onMapEntered(Realm& realm) {
    Arena& state = arena(realm);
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
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        realm.state<Combat>().onLanding["arena"] = heroLands;
        realm.state<Combat>().onRoleDeath["arena"] = [](Realm& later) {
            if (arena(later).running)
                settle(later, kDefeat);
        };
    });
});

} // namespace
} // namespace sample
