// The guild battle: its state, the wait before joining and its clearing, joining, which takes the player to
// the battle's map a moment later, and leaving it for the town. On the map the sworn of the leading rival
// guild hold the ford; each that the role brings down is a win and points for its guild, and once they have
// fallen, or the battle's time is up, the result tells what the role won, its honour and contribution are
// paid, and the standings gain what the battle won.

#include "sample/server/modules/GuildBattle.h"

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"

#include <algorithm>
#include <utility>

namespace sample {
namespace {

constexpr uint16_t kInfoAsked = 0xD090;
constexpr uint16_t kInfo = 0xD091;
constexpr uint16_t kJoinAsked = 0xD092;
constexpr uint16_t kJoined = 0x6B01;
constexpr uint16_t kClearWaitAsked = 0xD097;
constexpr uint16_t kWaitCleared = 0xD098;
constexpr uint16_t kLeave = 0x6B03;
constexpr uint16_t kResult = 0x6B02;

constexpr uint32_t kClearPrice = 20;
constexpr double kSecondsToTheField = 3;
constexpr Tile kByTheHerald{47, 22};

constexpr uint32_t kRivalSworn = 311;
constexpr uint32_t kSwornHp = 220;
/// Seconds that the battle lasts once the role is on the field, and from the last fall to the result.
constexpr uint32_t kBattleSeconds = 120;
constexpr double kSecondsToTheResult = 2;
/// The sworn stand a few levels below the role, as the battle pairs its fighters.
constexpr uint8_t kLevelsBelowTheRole = 2;
/// What each win brings: points for the role, honour and contribution; and what the rest of the guild won.
constexpr uint32_t kPointsAWin = 20;
constexpr uint32_t kHonourAWin = 10;
constexpr uint32_t kContributionAWin = 5;
constexpr uint32_t kGuildsOwnPoints = 120;

/// The panel shows the first three of each of the battle's rankings.
constexpr size_t kLeadersShown = 3;

struct GuildBattle {
    /// The wait that the panel shows; the client counts it down.
    int32_t waitSeconds = 10;
    // The battle on the field: the rival guild, the role's wins, the longest run of them without a fall, and
    // whether it is over.
    bool arriving = false;
    std::string rival;
    uint32_t visit = 0;
    uint32_t wins = 0;
    uint32_t streak = 0;
    uint32_t bestStreak = 0;
    bool over = false;
};

GuildBattle& battle(Realm& realm) {
    return realm.state<GuildBattle>();
}

std::vector<Monster> sworn(uint8_t level) {
    const auto one = [level](uint32_t number, Tile tile) {
        return Monster{number,
                       kRivalSworn,
                       {.tile = tile, .direction = kLeft, .level = level, .hp = kSwornHp, .maxHp = kSwornHp}};
    };
    return {one(1, {12, 21}), one(2, {14, 23}), one(3, {12, 25})};
}

void leaders(Packet& packet, const std::vector<BattleEntry>& entries) {
    for (size_t index = 0; index < kLeadersShown; ++index) {
        const bool listed = index < entries.size();
        packet.string(listed ? entries[index].name : "").u32(listed ? entries[index].value : 0);
    }
}

/// The guild that leads the standings, the role's own aside.
std::string leadingRival(Realm& realm) {
    for (const BattleEntry& guild : battleGuilds(realm)) {
        if (guild.name != realm.state<Role>().guildName)
            return guild.name;
    }
    return "Rival";
}

void sendInfo(Realm& realm, Request&) {
    GuildBattle& state = battle(realm);
    Packet info(kInfo);
    info.string("The battle of the fords");
    leaders(info, battleGuilds(realm));
    leaders(info, battleFighters(realm));
    leaders(info, battleHands(realm));
    info.u32(3).u32(48).u32(uint32_t(state.waitSeconds)).u32(kClearPrice);
    realm.send(info);
}

void join(Realm& realm, Request& request) {
    request.u32();
    const Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild)
        return realm.send(Packet::refusal(kJoined, "Only members of a guild may join the battle."));
    realm.send(Packet(kJoined).string("Your guild " + guild->name + " has taken the field. Make ready!"));
    realm.after(kSecondsToTheField, [](Realm& later) {
        if (isOnMap(later, kGuildBattleMap))
            return;
        GuildBattle& state = battle(later);
        state.arriving = true;
        state.visit += 1;
        state.wins = state.streak = state.bestStreak = 0;
        state.over = false;
        state.rival = leadingRival(later);
        addSpecies(later, {{kRivalSworn, {.actor = kSwornActor, .name = state.rival + " Sworn", .exp = 80}}});
        const uint8_t level = later.state<Role>().level;
        later.state<World>().regions[kGuildBattleMap].monsters =
            sworn(uint8_t(std::max(1, level - kLevelsBelowTheRole)));
        enterEventMap(later, kGuildBattleMap, "The Fords", kGuildBattleKind);
    });
}

bool stillIn(Realm& realm, uint32_t visit) {
    return isOnMap(realm, kGuildBattleMap) && battle(realm).visit == visit;
}

/// Once a battle: what the role won, told as the result, and its honour and contribution.
void sendResult(Realm& realm) {
    GuildBattle& state = battle(realm);
    if (std::exchange(state.over, true))
        return;
    const uint32_t points = state.wins * kPointsAWin;
    const uint32_t honour = state.wins * kHonourAWin;
    const uint32_t contribution = state.wins * kContributionAWin;
    realm.send(Packet(kResult)
                   .string("")
                   .u32(points)
                   .u32(kGuildsOwnPoints)
                   .u32(state.bestStreak)
                   .u32(honour)
                   .u32(contribution));
    changeTally(realm, Tally::Honour, honour);
    changeTally(realm, Tally::Contribution, contribution);
    BattleRecord& record = realm.state<BattleRecord>();
    record.merit += points;
    record.defeated += state.wins;
    if (const std::string& guild = realm.state<Role>().guildName; !guild.empty())
        realm.state<BattleStandings>().guildPoints[guild] += points + kGuildsOwnPoints;
}

void greet(Realm& realm) {
    GuildBattle& state = battle(realm);
    if (!state.arriving || !isOnMap(realm, kGuildBattleMap))
        return;
    state.arriving = false;
    noticeLine(realm, "The " + state.rival + " hold the ford. Drive them off!");
    realm.after(kBattleSeconds, [visit = state.visit](Realm& later) {
        if (stillIn(later, visit))
            sendResult(later);
    });
}

void swornDown(Realm& realm, const Monster& monster) {
    GuildBattle& state = battle(realm);
    if (monster.species != kRivalSworn || state.over || !stillIn(realm, state.visit))
        return;
    keepDown(realm, monster);
    ++state.wins;
    state.bestStreak = std::max(state.bestStreak, ++state.streak);
    if (standing(realm) > 0)
        return;
    realm.after(kSecondsToTheResult, [visit = state.visit](Realm& later) {
        if (stillIn(later, visit))
            sendResult(later);
    });
}

/// Also from the town, where the map change is the only answer that ends the client's wait.
void leave(Realm& realm, Request&) {
    travel(realm, kTown, kByTheHerald);
}

void clearWait(Realm& realm, Request&) {
    if (!changePurse(realm, kDiamondPurse, -int64_t(kClearPrice)))
        return realm.send(Packet::refusal(kWaitCleared, "You have too few diamonds."));
    battle(realm).waitSeconds = 0;
    realm.send(Packet(kWaitCleared));
}

/// Until it is won or lost, the battle on the field goes on.
bool battleIsOn(Realm& realm, uint32_t) {
    return !battle(realm).over;
}

const Module kGuildBattle([](Routes& routes) {
    endsWithItsEvent(kGuildBattleMap, battleIsOn);
    routes.on(kInfoAsked, sendInfo);
    routes.on(kJoinAsked, join);
    routes.on(kClearWaitAsked, clearWait);
    routes.on(kLeave, leave);
    routes.when(Moment::MapEntered, greet);
    routes.when(Moment::RoleEntered, [](Realm& realm) {
        Combat& combat = realm.state<Combat>();
        combat.onKill["guild battle"] = swornDown;
        // A fall ends the run of wins.
        combat.onRoleDeath["guild battle"] = [](Realm& later) { battle(later).streak = 0; };
    });
});

} // namespace
} // namespace sample
