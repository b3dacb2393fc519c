// The caravan runs: three trade roads, a start that puts the role's caravan on the road, the end of the run
// when its time is up, and the other players' caravans, which set out again whenever they arrive. A robbery
// takes the role to the road where the caravan's guards stand; beaten, they give up its reward, the news of
// the track tell of it, and that caravan cannot be robbed again on this run. An escort is asked from the
// role's guild before the caravan sets out. The caravan's return is told on an open map: one that comes
// while the role fights on a map of its own waits until the role is back, and the HUD's caravan time, which
// every map's HUD builds anew, is told again on each map while the caravan is on the road.

#include "sample/server/Realm.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace sample {
namespace {

constexpr uint16_t kTrackAsked = 0x6A01;
constexpr uint16_t kTrack = 0x6A02;
constexpr uint16_t kRoadsAsked = 0x6A03;
constexpr uint16_t kRoads = 0x6A04;
constexpr uint16_t kSettled = 0x6A05;
constexpr uint16_t kLeave = 0x6A06;
constexpr uint16_t kStart = 0x6A07;
constexpr uint16_t kTimeLeft = 0x6A0B;
constexpr uint16_t kStarted = 0xD082;
/// What a caravan brings home, alone or with an escort.
constexpr uint32_t kCaravanGold = 800;
constexpr uint32_t kEscortedCaravanGold = 960;
constexpr uint16_t kLookAsked = 0x6A08;
constexpr uint16_t kLook = 0xD081;
constexpr uint16_t kRob = 0xD083;
constexpr uint16_t kRobbed = 0xD084;
constexpr uint16_t kEscortAsked = 0xD085;
constexpr uint16_t kEscortAgreed = 0xD086;

constexpr uint8_t kArrived = 0;
/// The kind of the town's and the fields' maps, which no mode has for its own.
constexpr uint8_t kOpenMap = 0;

/// The stretch of road where a robber meets a caravan's guards: a map of the caravan kind.
constexpr uint16_t kAmbushMap = 50;
constexpr uint8_t kCaravanKind = 11;
constexpr uint32_t kCaravanGuard = 241;
/// Seconds from the last guard's fall to the way back to the track.
constexpr double kSecondsToGoBack = 3;
// What a look at a caravan shows: its share of goods before and after a robbery, and the robbery states.
constexpr uint8_t kWholeShare = 90;
constexpr uint8_t kRobbedShare = 60;
constexpr uint8_t kMayBeRobbed = 0;
constexpr uint8_t kGuarded = 1;

struct Road {
    uint32_t number;
    std::string name;
    uint16_t seconds;
    std::string description;
};

const std::vector<Road>& roads() {
    static const std::vector<Road> list{
        {2, "Salt road", 60, "Salt from the coast to Greenhollow. Short and quiet."},
        {4, "Timber road", 120, "Oak from Windmere to the smiths. Wolves watch the way."},
        {6, "Silk road", 180, "Silk to Ironpeak. Rich pay, and robbers who know it."},
    };
    return list;
}

struct Run {
    static constexpr bool kPerRole = true;

    /// What the caravan brought home, to be told once the role is on an open map.
    struct Return {
        std::string tip;
        uint32_t gold = 0;
    };

    bool onTheRoad = false;
    std::optional<Return> waiting;
    uint32_t number = 0; ///< Tells a run's end from an earlier one's.
    double startedAt = 0;
    uint16_t seconds = 0;
    uint8_t grade = 0;
    std::string escort; ///< Who rides with the caravan on the road; empty when it travels alone.
    uint32_t gold = 0;  ///< What it brings home.
};

/// The caravan of one of the sample's players.
struct OtherCaravan {
    const SamplePlayer& owner;
    uint8_t grade;
    uint32_t seconds;
    double offset;      ///< How far along its road it was when the realm began.
    std::string escort; ///< The friend who rides with it; empty when it travels alone.
};

/// The escort's name as its record gives it, or none.
std::string escortNamed(const std::string& name) {
    return name.empty() ? name : thePlayer(name).name;
}

const std::vector<OtherCaravan>& others() {
    static const std::vector<OtherCaravan> list{{thePlayer("Brenna"), 1, 180, 40, ""},
                                                {thePlayer("Corwin"), 0, 120, 100, escortNamed("Hale")},
                                                {thePlayer("Dara"), 2, 240, 10, escortNamed("Corwin")},
                                                {thePlayer("Ulfar"), 0, 90, 60, escortNamed("Pell")}};
    return list;
}

/// What is left of the role's run, in seconds; 0 when none is on the road.
uint32_t secondsLeftOf(Realm& realm) {
    const Run& run = realm.state<Run>();
    return run.onTheRoad ? uint32_t(std::max(0.0, run.startedAt + run.seconds - realm.now())) : 0;
}

/// The role's robberies: the caravans that it has robbed, each on the run on which it was robbed, the news
/// of them, and the one under way.
struct Robberies {
    static constexpr bool kPerRole = true;

    struct Ambush {
        uint32_t ownerId = 0;
        uint64_t lap = 0;
        uint32_t reward = 0;
        uint32_t visit = 0;
    };

    std::set<std::pair<uint32_t, uint64_t>> done;
    std::vector<std::string> news{"Brenna's silk caravan set out for Ironpeak.",
                                  "Robbers were seen on the timber road."};
    std::optional<Ambush> underWay;
};

/// The news lines that the track shows, the latest last.
constexpr size_t kNewsShown = 4;

void onTrackAsked(Realm& realm, Request&) {
    const Run& run = realm.state<Run>();
    const double now = realm.now();
    const uint32_t left = secondsLeftOf(realm);
    Packet track(kTrack);
    track.u8(100).u32(0).u32(left);
    const std::vector<std::string>& news = realm.state<Robberies>().news;
    const size_t first = news.size() > kNewsShown ? news.size() - kNewsShown : 0;
    track.u8(uint8_t(news.size() - first));
    for (size_t line = first; line < news.size(); ++line)
        track.string(news[line]);
    track.u16(uint16_t(others().size() + (run.onTheRoad ? 1 : 0)));
    for (const OtherCaravan& caravan : others()) {
        const double along = std::fmod(caravan.offset + now, double(caravan.seconds));
        track.u8(caravan.grade)
            .u32(caravan.owner.roleId)
            .u32(uint32_t(caravan.seconds - along))
            .u32(caravan.seconds);
        track.string(caravan.owner.name);
    }
    if (run.onTheRoad) {
        const Role& role = realm.state<Role>();
        track.u8(run.grade).u32(role.id).u32(left).u32(run.seconds).string(role.name);
    }
    realm.send(track);
}

/// The caravan that has come home is told of and pays, unless the role is on a map of its own, where a box
/// would come over the fight or its reward; the next open map tells it.
void tellOfTheReturn(Realm& realm) {
    Run& run = realm.state<Run>();
    if (!run.waiting || realm.state<Role>().map.kind != kOpenMap)
        return;
    const Run::Return arrived = *std::exchange(run.waiting, std::nullopt);
    realm.send(Packet(kSettled).u8(kArrived).string(arrived.tip));
    changePurse(realm, kGoldPurse, arrived.gold);
}

/// On each map: the caravan's time while it is on the road, or its return once it has come home.
void onMapEntered(Realm& realm) {
    if (realm.state<Run>().onTheRoad)
        realm.send(Packet(kTimeLeft).u32(secondsLeftOf(realm)));
    tellOfTheReturn(realm);
}

void onStart(Realm& realm, Request& request) {
    const uint8_t road = request.u8();
    const std::string escort = request.string();
    Run& run = realm.state<Run>();
    if (road >= roads().size())
        return realm.send(Packet::refusal(kStarted, "There is no such road."));
    if (run.onTheRoad || run.waiting)
        return realm.send(Packet::refusal(kStarted, "Your caravan is on the road already."));
    const Road& chosen = roads()[road];
    run.onTheRoad = true;
    run.startedAt = realm.now();
    run.seconds = chosen.seconds;
    run.grade = road;
    const uint32_t number = ++run.number;
    realm.send(Packet(kStarted).u8(100).u32(chosen.seconds));
    realm.send(Packet(kTimeLeft).u32(chosen.seconds));
    onTrackAsked(realm, request);
    const uint32_t gold = escort.empty() ? kCaravanGold : kEscortedCaravanGold;
    run.escort = escort;
    run.gold = gold;
    const std::string tip =
        escort.empty()
            ? "Your caravan brought the goods home: " + std::to_string(gold) + " gold."
            : "With " + escort + " beside it, your caravan brought " + std::to_string(gold) + " gold.";
    realm.after(chosen.seconds, [number, tip, gold](Realm& later) {
        Run& current = later.state<Run>();
        if (!current.onTheRoad || current.number != number)
            return;
        current.onTheRoad = false;
        current.waiting = Run::Return{tip, gold};
        tellOfTheReturn(later);
    });
}

/// A member of the role's guild agrees to ride with the caravan, which names him as it sets out.
void onEscortAsked(Realm& realm, Request& request) {
    const std::string name = request.string();
    const Guild* guild = realm.state<Guilds>().own(realm);
    if (!guild)
        return realm.send(Packet::refusal(kEscortAgreed, "Only a member of your guild can ride with you."));
    if (name == realm.state<Role>().name)
        return realm.send(Packet::refusal(kEscortAgreed, "You cannot escort your own caravan."));
    const std::vector<GuildMember> members = membersOf(realm, *guild);
    const auto member = std::ranges::find(members, name, &GuildMember::name);
    if (member == members.end())
        return realm.send(Packet::refusal(kEscortAgreed, "Only a member of your guild can ride with you."));
    if (!member->online)
        return realm.send(Packet::refusal(kEscortAgreed, name + " is not in the realm just now."));
    realm.send(Packet(kEscortAgreed));
}

const OtherCaravan* findCaravan(uint32_t roleId) {
    const auto found = std::ranges::find_if(
        others(), [roleId](const OtherCaravan& caravan) { return caravan.owner.roleId == roleId; });
    return found != others().end() ? &*found : nullptr;
}

uint32_t secondsLeft(const Realm& realm, const OtherCaravan& caravan) {
    return uint32_t(caravan.seconds - std::fmod(caravan.offset + realm.now(), double(caravan.seconds)));
}

/// Which of its runs the caravan is on: it sets out again each time it arrives.
uint64_t lapOf(const Realm& realm, const OtherCaravan& caravan) {
    return uint64_t((caravan.offset + realm.now()) / caravan.seconds);
}

bool robbedThisRun(Realm& realm, const OtherCaravan& caravan) {
    return realm.state<Robberies>().done.contains({caravan.owner.roleId, lapOf(realm, caravan)});
}

uint32_t rewardOf(const OtherCaravan& caravan) {
    return 600 * (caravan.grade + 1);
}

/// The role's own caravan, looked at on the track: whole, and not the role's to rob.
void lookAtOwn(Realm& realm) {
    const Role& role = realm.state<Role>();
    const Run& run = realm.state<Run>();
    realm.send(Packet(kLook)
                   .u8(kGuarded)
                   .u8(role.profession)
                   .string(role.name)
                   .string(run.escort)
                   .string("900/900")
                   .u8(kWholeShare)
                   .u32(secondsLeftOf(realm))
                   .u32(run.gold));
}

void onLookAsked(Realm& realm, Request& request) {
    const uint32_t owner = request.u32();
    if (owner == realm.state<Role>().id && realm.state<Run>().onTheRoad)
        return lookAtOwn(realm);
    const OtherCaravan* caravan = findCaravan(owner);
    if (!caravan)
        return realm.send(Packet::refusal(kLook, "That caravan has arrived."));
    // The plain caravans are guarded; the others can be robbed while they have far to go, and once robbed
    // carry too little to be robbed again before they set out anew.
    const bool robbed = robbedThisRun(realm, *caravan);
    const uint8_t state = caravan->grade == 0 ? kGuarded : kMayBeRobbed;
    realm.send(Packet(kLook)
                   .u8(state)
                   .u8(caravan->owner.profession)
                   .string(caravan->owner.name)
                   .string(caravan->escort)
                   .string(robbed ? "510/900" : "850/900")
                   .u8(robbed ? kRobbedShare : kWholeShare)
                   .u32(secondsLeft(realm, *caravan) + 300)
                   .u32(robbed ? 0 : rewardOf(*caravan)));
}

/// The guards of a caravan of that grade, a step down the road from where the robber arrives.
std::vector<Monster> guardsOf(uint8_t grade) {
    const auto guard = [grade](uint32_t number, Tile tile) {
        const uint32_t hp = 80 + 40u * grade;
        return Monster{
            number,
            kCaravanGuard,
            {.tile = tile, .direction = kLeft, .level = uint8_t(8 + 4 * grade), .hp = hp, .maxHp = hp}};
    };
    std::vector<Monster> guards{guard(1, {12, 21}), guard(2, {12, 23})};
    if (grade >= 2)
        guards.push_back(guard(3, {14, 22}));
    return guards;
}

void onRob(Realm& realm, Request& request) {
    const OtherCaravan* caravan = findCaravan(request.u32());
    Robberies& robberies = realm.state<Robberies>();
    if (!caravan || caravan->grade == 0)
        return realm.send(Packet::refusal(kRobbed, "The guards drive you off."));
    if (robbedThisRun(realm, *caravan))
        return realm.send(Packet::refusal(kRobbed, "That caravan has been robbed on this run already."));
    if (robberies.underWay && isOnMap(realm, kAmbushMap))
        return realm.send(Packet::refusal(kRobbed, "You are robbing a caravan already."));
    realm.send(Packet(kRobbed));
    addSpecies(realm, {{kCaravanGuard, {.actor = kSwornActor, .name = "Caravan Guard", .exp = 60}}});
    realm.state<World>().regions[kAmbushMap].monsters = guardsOf(caravan->grade);
    enterEventMap(realm, kAmbushMap, "Trade Road", kCaravanKind);
    robberies.underWay = Robberies::Ambush{.ownerId = caravan->owner.roleId,
                                           .lap = lapOf(realm, *caravan),
                                           .reward = rewardOf(*caravan),
                                           .visit = eventVisit(realm)};
}

/// The last guard down, the goods are the robber's, and the road leads back to the track.
void guardSlain(Realm& realm, const Monster& monster) {
    Robberies& robberies = realm.state<Robberies>();
    if (monster.species != kCaravanGuard || !robberies.underWay ||
        !stillOnVisit(realm, kAmbushMap, robberies.underWay->visit))
        return;
    keepDown(realm, monster);
    if (standing(realm) > 0)
        return;
    const Robberies::Ambush ambush = *std::exchange(robberies.underWay, std::nullopt);
    const OtherCaravan& caravan = *findCaravan(ambush.ownerId);
    robberies.done.insert({ambush.ownerId, ambush.lap});
    const std::string reward = std::to_string(ambush.reward) + " gold";
    robberies.news.push_back(realm.state<Role>().name + " robbed " + caravan.owner.name + "'s caravan of " +
                             reward + ".");
    noticeLine(realm,
               "The guards have fled: " + reward + " of " + caravan.owner.name + "'s goods are yours.");
    changePurse(realm, kGoldPurse, ambush.reward);
    realm.after(kSecondsToGoBack, [visit = ambush.visit](Realm& later) {
        if (stillOnVisit(later, kAmbushMap, visit))
            leaveEventMap(later);
    });
}

const Module kCaravans([](Routes& routes) {
    routes.on(kLookAsked, onLookAsked);
    routes.on(kRob, onRob);
    routes.on(kTrackAsked, onTrackAsked);
    routes.on(kRoadsAsked, [](Realm& realm, Request&) {
        Packet list(kRoads);
        list.u8(uint8_t(roads().size()));
        for (const Road& road : roads())
            list.u32(road.number).string(road.name).u16(road.seconds).string(road.description);
        realm.send(list);
    });
    routes.on(kStart, onStart);
    routes.on(kEscortAsked, onEscortAsked);
    // Leaving the settlement: the HUD's caravan time shows what is left of a run, none once it is over, and
    // the track, which redraws only on a new state, shows the role free to set out again.
    routes.on(kLeave, [](Realm& realm, Request& request) {
        realm.send(Packet(kTimeLeft).u32(secondsLeftOf(realm)));
        onTrackAsked(realm, request);
    });
    routes.when(Moment::RoleEntered,
                [](Realm& realm) { realm.state<Combat>().onKill["caravan"] = guardSlain; });
    routes.when(Moment::MapEntered, onMapEntered);
});

} // namespace
} // namespace sample
