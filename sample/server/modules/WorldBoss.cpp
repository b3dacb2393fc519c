// The world boss: joining it from the activity hall, and on its map the Ogre Chief, who wakes a little after
// the role arrives and fights back. From then on the ranking of those who fight him is told again and again
// while he stands: the role's damage is what its blows have taken of his health, the others' what they deal
// besides. When he falls the ranking is told a last time, the spoils are shared, and the den's warden shows
// the way out; until the next dawn he cannot be fought again. Leaving, by the warden or from the revive
// pop-up, takes the role back to where it stood before.

#include "sample/server/modules/WorldBoss.h"

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/EventHours.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Mail.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <optional>

namespace sample {
namespace {

constexpr uint16_t kJoin = 0x6900;
constexpr uint16_t kJoinReply = 0x6901;
constexpr uint16_t kQuit = 0x6902;
constexpr uint16_t kQuitReply = 0x6903;
constexpr uint16_t kNotice = 0x6904;
constexpr uint16_t kRanking = 0x6906;

constexpr uint32_t kOgreChief = 281;
constexpr uint32_t kBossNumber = 1;
constexpr uint32_t kBossHp = 3000;
constexpr uint8_t kBossLevel = 20;
constexpr Tile kLair{14, 22};
/// Seconds: from the arrival to his waking, and between two rankings while he stands.
constexpr uint32_t kWakeSeconds = 8;
constexpr double kRankingEvery = 3;
/// The row colours of the first three places and of the rest.
constexpr uint32_t kPlaceColours[] = {0xFFD700, 0xC0C0C0, 0xCD7F32};
constexpr uint32_t kOtherColour = 0xFFFFFF;
/// The role's row stands out whatever its place.
constexpr uint32_t kOwnColour = 0x00FFFF;
/// What the spoils are: gold and a ruby for everyone who struck him.
constexpr uint32_t kSpoilsGold = 400;
/// The den's warden, whose menu offers the way out of the den.
constexpr uint32_t kWardenTemplate = 141;
constexpr uint16_t kWardenFigure = 1003;
constexpr Tile kWardenPost{9, 25};

/// Another fighter of the lair, who deals so much at each ranking while the boss stands.
struct OtherFighter {
    const char* name;
    uint32_t perRanking;
};
constexpr OtherFighter kOthers[] = {{"Brenna", 40}, {"Corwin", 30}, {"Dara", 10}};

struct WorldBoss {
    static constexpr bool kPerRole = true;

    bool arriving = false;
    /// Counts the visits, so that what an earlier one has timed does not reach a later one.
    uint32_t visit = 0;
    bool awake = false;
    bool fallen = false;
    std::vector<uint32_t> othersDealt;
    /// The day on the realm's clock on which the role has seen him fall, if it has.
    std::optional<uint32_t> fellOnDay;
    /// The most that the role has dealt him in one fight.
    std::optional<uint32_t> bestDealt;
};

Npc warden() {
    return {kWardenTemplate, kWardenFigure, "Warden Holt", "Keeper of the Den", kWardenPost, kLeavesTheMode};
}

Monster* boss(Realm& realm) {
    auto& monsters = realm.state<World>().regions[kWorldBossMap].monsters;
    const auto found = std::ranges::find(monsters, kBossNumber, &Monster::number);
    return found == monsters.end() ? nullptr : &*found;
}

/// What the role's blows have taken of the boss's health.
uint32_t roleDealt(Realm& realm) {
    const Monster* ogre = boss(realm);
    return ogre ? ogre->body.maxHp - ogre->body.hp : 0;
}

void sendRanking(Realm& realm) {
    struct Row {
        std::string name;
        uint32_t damage;
        bool own;
    };
    const WorldBoss& state = realm.state<WorldBoss>();
    std::vector<Row> rows{{realm.state<Role>().name, roleDealt(realm), true}};
    for (size_t other = 0; other < std::size(kOthers); ++other)
        rows.push_back({thePlayer(kOthers[other].name).name, state.othersDealt[other], false});
    std::ranges::stable_sort(rows, std::ranges::greater(), &Row::damage);
    Packet ranking(kRanking);
    ranking.u32(rows.size());
    for (size_t place = 0; place < rows.size(); ++place) {
        const uint32_t colour = rows[place].own                    ? kOwnColour
                                : place < std::size(kPlaceColours) ? kPlaceColours[place]
                                                                   : kOtherColour;
        ranking.string(rows[place].name).u32(uint32_t(place + 1)).u32(rows[place].damage).u32(colour);
    }
    realm.send(ranking);
}

/// The fight's damage counts towards the role's best, as it falls or as the role leaves him.
void keepTheBest(Realm& realm) {
    WorldBoss& state = realm.state<WorldBoss>();
    if (const uint32_t dealt = roleDealt(realm); dealt > 0)
        state.bestDealt = std::max(state.bestDealt.value_or(0), dealt);
}

bool stillIn(Realm& realm, uint32_t visit) {
    return isOnMap(realm, kWorldBossMap) && realm.state<WorldBoss>().visit == visit;
}

/// While the boss stands, the others strike him too, and the ranking tells of it.
void rankAgain(Realm& realm, uint32_t visit) {
    WorldBoss& state = realm.state<WorldBoss>();
    if (!stillIn(realm, visit) || state.fallen)
        return;
    for (size_t other = 0; other < std::size(kOthers); ++other)
        state.othersDealt[other] += kOthers[other].perRanking;
    sendRanking(realm);
    realm.after(kRankingEvery, [visit](Realm& later) { rankAgain(later, visit); });
}

void wake(Realm& realm, uint32_t visit) {
    WorldBoss& state = realm.state<WorldBoss>();
    if (!stillIn(realm, visit) || state.awake)
        return;
    state.awake = true;
    bringOn(
        realm,
        {Monster{kBossNumber,
                 kOgreChief,
                 {.tile = kLair, .direction = kLeft, .level = kBossLevel, .hp = kBossHp, .maxHp = kBossHp}}});
    noticeLine(realm, "Gorrum the Ogre Chief is awake!");
    realm.after(kRankingEvery, [visit](Realm& later) { rankAgain(later, visit); });
}

void greet(Realm& realm) {
    WorldBoss& state = realm.state<WorldBoss>();
    if (!state.arriving || !isOnMap(realm, kWorldBossMap))
        return;
    state.arriving = false;
    sayOnTheMap(realm, "Warden Holt", "Tap me, just below you, whenever you wish to leave the den.");
    realm.send(Packet(kNotice).u32(kWakeSeconds).string("Gorrum wakes in {0%s}<br/>The Ogre Chief"));
    realm.after(kWakeSeconds, [visit = state.visit](Realm& later) { wake(later, visit); });
}

/// The boss has fallen: the last ranking names the hardest hitters, and the spoils are the role's.
void bossDown(Realm& realm, const Monster& monster) {
    WorldBoss& state = realm.state<WorldBoss>();
    if (monster.species != kOgreChief || state.fallen || !stillIn(realm, state.visit))
        return;
    keepDown(realm, monster);
    state.fallen = true;
    state.fellOnDay = dayOf(realm);
    keepTheBest(realm);
    sendRanking(realm);
    noticeLine(realm, "Gorrum has fallen: the spoils are shared. Warden Holt shows the way out.");
    const Gains spoils{.gold = kSpoilsGold, .items = {itemOf(kRuby)}};
    if (grant(realm, spoils))
        return;
    changePurse(realm, kGoldPurse, spoils.gold);
    post(realm, realm.state<Role>().id,
         {.title = "Spoils of the Ogre Chief",
          .sender = "Ogre's Den",
          .text = "Your bag was full, so your share of Gorrum's spoils comes with this letter.",
          .items = spoils.items});
}

/// He may be fought while his hours last, until he falls.
bool bossIsUp(Realm& realm, uint32_t roleId) {
    return isOpen(realm, worldBossHours()) && !realm.stateOf<WorldBoss>(roleId).fallen;
}

const Module kWorldBoss([](Routes& routes) {
    endsWithItsEvent(kWorldBossMap, bossIsUp);
    routes.on(kJoin, [](Realm& realm, Request&) {
        WorldBoss& state = realm.state<WorldBoss>();
        if (isOnMap(realm, kWorldBossMap))
            return realm.send(Packet::refusal(kJoinReply, "You are in the Ogre's Den already."));
        if (worldBossFallenToday(realm))
            return realm.send(
                Packet::refusal(kJoinReply, "Gorrum has fallen today. He wakes again after the next dawn."));
        if (!isOpen(realm, worldBossHours()))
            return realm.send(Packet::refusal(kJoinReply, worldBossHours().closedWord));
        realm.send(Packet(kJoinReply));
        state = {.arriving = true,
                 .visit = state.visit + 1,
                 .othersDealt = std::vector<uint32_t>(std::size(kOthers)),
                 .fellOnDay = state.fellOnDay,
                 .bestDealt = state.bestDealt};
        addSpecies(realm, {{kOgreChief,
                            {.actor = kOgreActor,
                             .name = "Gorrum",
                             .title = "The Ogre Chief",
                             .grade = 2,
                             .scale = 14,
                             .exp = 400}}});
        Region& den = realm.state<World>().regions[kWorldBossMap];
        den.monsters.clear();
        den.npcs = {warden()};
        enterEventMap(realm, kWorldBossMap, "Ogre's Den", kWorldBossKind);
    });
    routes.on(kQuit, [](Realm& realm, Request&) {
        if (!isOnMap(realm, kWorldBossMap))
            return realm.send(Packet::refusal(kQuitReply, "You are not in the Ogre's Den."));
        realm.send(Packet(kQuitReply));
        keepTheBest(realm);
        // From the revive pop-up the fallen role rises as it goes.
        if (realm.state<Role>().hp == 0)
            reviveRole(realm);
        leaveEventMap(realm);
    });
    routes.when(Moment::MapEntered, greet);
    routes.when(Moment::RoleEntered,
                [](Realm& realm) { realm.state<Combat>().onKill["world boss"] = bossDown; });
});

} // namespace

std::optional<uint32_t> bestWorldBossDamage(Realm& realm) {
    return realm.state<WorldBoss>().bestDealt;
}

bool worldBossFallenToday(Realm& realm) {
    return realm.state<WorldBoss>().fellOnDay == dayOf(realm);
}

} // namespace sample
