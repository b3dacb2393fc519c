// The hall of heroes: three rows of robots to duel, with a chest for each row, a ranking, a defence record,
// a fee for duels beyond the free ones, and a duel on a map of its own against the robot chosen, who fights
// back: the duel is won when he falls and lost when the role does, and the points follow the result.

#include "sample/server/modules/HeroHall.h"

#include "sample/server/modules/Accounts.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/RivalFights.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace sample {
namespace {

constexpr uint16_t kChallengeAsked = 0x4340;
constexpr uint16_t kChallenge = 0x4341;
constexpr uint16_t kDefenceAsked = 0x4342;
constexpr uint16_t kDefence = 0x4343;
constexpr uint16_t kCountdown = 0x4344;
constexpr uint16_t kCountdownOver = 0x4345;
constexpr uint16_t kChangeTermsAsked = 0x4346;
constexpr uint16_t kChangeTerms = 0x4347;
constexpr uint16_t kDuelResult = 0x4348;
constexpr uint16_t kChangeAsked = 0x4349;
constexpr uint16_t kChanged = 0x434A;
constexpr uint16_t kChestAsked = 0x434B;
constexpr uint16_t kChestClaimed = 0x434C;
constexpr uint16_t kLeaveAsked = 0x434D;
constexpr uint16_t kLeft = 0x434E;
constexpr uint16_t kChestDetailAsked = 0x434F;
constexpr uint16_t kItemDetail = 0x670D;
constexpr uint16_t kDuelAsked = 0xD031;
constexpr uint16_t kRankingAsked = 0xD032;
constexpr uint16_t kRanking = 0xD033;
constexpr uint16_t kDuelRefused = 0xD034;
constexpr uint16_t kDuelFee = 0xD035;

constexpr Tile kDuelTile{20, 22};
constexpr Tile kOpponentTile{24, 22};
constexpr uint8_t kCountdownSeconds = 5;
constexpr uint32_t kFee = 10;
/// Diamonds that a new set of robots costs, unless the free change has come.
constexpr uint32_t kChangePrice = 20;
/// Seconds on the game's clock from a role's first look at the hall to its first free change, and from one
/// free change to the next.
constexpr double kFirstFreeChange = 3725;
/// The duels that cost nothing, each day; the demo hero has fought today's already.
constexpr uint8_t kFreeDuelsADay = 5;
constexpr double kFreeChangeInterval = 3 * 3600;
/// What the winner of a duel gains and the loser gives up, whichever side each is.
constexpr uint32_t kPointsAWin = 12;
constexpr uint32_t kPointsALoss = 5;

constexpr uint32_t kSquiresChest = 6361;
constexpr uint32_t kHerosChest = 6362;

/// The chests of the season's titles, which the traders of the town buy for what they hold.
const ItemShelf kHallChests({
    {.id = kSquiresChest,
     .name = "Squire's chest",
     .kind = Item::kConsumable,
     .quality = 2,
     .icon = 24,
     .price = 120,
     .stack = 10,
     .description = "A squire's prize from the hall of heroes, still sealed with the hall's wax.",
     .holds = {{kHealingDraught, 3}, {kRuby, 1}}},
    {.id = kHerosChest,
     .name = "Hero's chest",
     .kind = Item::kConsumable,
     .quality = 4,
     .icon = 36,
     .price = 400,
     .stack = 10,
     .description = "A hero's prize from the hall of heroes, bound in purple leather and gold.",
     .holds = {{6006, 5}, {kEmerald, 2}, {6004, 1}}},
});

enum Source : uint8_t { kFromChallenge = 0, kFromRanking = 1, kFromDefence = 2 };
enum Chest : uint8_t { kNotEarned = 0, kClaimable = 1, kClaimed = 2 };

/// A robot of the hall: the copy of one of the sample's players, or of the role for none. Its points and its
/// place are not kept here: they are read from the records whenever it is shown.
struct Robot {
    const SamplePlayer* player = nullptr;
    bool beaten = false;
    uint8_t frameA = 0;
    uint8_t frameB = 0;
};

struct Defence {
    Robot by;
    int8_t outcome = 0;
    uint32_t minutesAgo = 0;
};

/// The season's titles, the highest first, each with the points that it asks; the last asks none.
constexpr struct {
    const char* name;
    uint32_t points;
} kTitles[] = {
    {"Grand champion", 1950}, {"Champion", 1800}, {"Hero", 1700}, {"Squire", 1000}, {"Recruit", 0}};

/// The place in `kTitles` of the title that those points carry.
size_t titleIndex(uint32_t points) {
    size_t index = 0;
    while (points < kTitles[index].points)
        ++index;
    return index;
}

std::string titleOf(uint32_t points) {
    return kTitles[titleIndex(points)].name;
}

/// The places of the ranking, its robots in the order of the points.
constexpr size_t kRanked = 11;
/// The demo hero's points, and those of the veteran of the pedlar's account.
constexpr uint32_t kOwnPoints = 1600;
constexpr uint32_t kVeteransPoints = 1930;

/// Every robot of the hall: the role's own, then one of each of the sample's players.
const std::vector<Robot>& everyone() {
    static const std::vector<Robot> all = [] {
        std::vector<Robot> robots{Robot{}};
        for (const SamplePlayer& player : samplePlayers())
            robots.push_back({.player = &player});
        return robots;
    }();
    return all;
}

/// The sample's players below the first places by power, who fill the rows to duel.
std::vector<const SamplePlayer*> challengers() {
    std::vector<const SamplePlayer*> players;
    for (size_t index = kRanked - 1; index < samplePlayers().size(); ++index)
        players.push_back(&samplePlayers()[index]);
    return players;
}

struct Hall {
    static constexpr bool kPerRole = true;

    /// A newcomer has earned no points, no chest and no defence; the veteran has more points.
    static Hall startingFor(Realm& realm, uint32_t roleId) {
        Hall hall;
        hall.freeChangeAt = realm.now() + kFirstFreeChange;
        if (roleId == Accounts::kPedlarsRole)
            hall.points = kVeteransPoints;
        if (!isNewcomer(realm, roleId))
            return hall;
        hall.chests.fill(kNotEarned);
        hall.points = 0;
        hall.defences.clear();
        return hall;
    }

    Hall() { change(); }

    /// Thirteen robots: two full rows and three in the last.
    void change() {
        robots.clear();
        const auto players = challengers();
        for (size_t index = 0; index < 13; ++index) {
            robots.push_back({.player = players[(index + generation * 5) % players.size()],
                              .frameA = uint8_t(index % 2),
                              .frameB = uint8_t(index % 3 == 0 ? 1 : 0)});
        }
        robots[1].beaten = true;
        ++generation;
    }

    std::vector<Robot> robots;
    std::array<uint8_t, 3> chests{kClaimable, kNotEarned, kClaimed};
    std::array<uint32_t, 3> chestItems{kSquiresChest, kHerosChest, kSquiresChest};
    uint32_t points = kOwnPoints;
    uint8_t duelsLeft = 0;
    /// The day whose free duels `duelsLeft` counts; each dawn gives them all again.
    uint32_t day = 0;
    void newDay() { duelsLeft = kFreeDuelsADay; }
    /// When, on the game's clock, the next change of robots is free.
    double freeChangeAt = kFirstFreeChange;
    size_t generation = 0;
    std::vector<Defence> defences = {
        {{.player = &thePlayer("Hale")}, -3, 25},
        {{.player = &samplePlayers()[1]}, 2, 190},
        {{.player = &thePlayer("Ivo")}, -1, 1500},
    };

    // The duel under way.
    bool dueling = false;
    bool started = false;
    const SamplePlayer* opponent = nullptr;
    size_t challengeIndex = SIZE_MAX;
    ReturnPoint home{};
};

/// The points of the robot: the role's hall record, or the player's standing.
uint32_t pointsOf(Realm& realm, const Robot& robot) {
    return robot.player ? standingOf(realm, *robot.player).heroPoints : realm.state<Hall>().points;
}

/// Everyone of the hall by their points, the most first; the role stands above those of its own points. A
/// role without points has no place.
std::vector<Robot> byPoints(Realm& realm) {
    std::vector<Robot> robots = everyone();
    if (realm.state<Hall>().points == 0)
        robots.erase(robots.begin());
    std::ranges::stable_sort(robots, std::ranges::greater(),
                             [&](const Robot& robot) { return pointsOf(realm, robot); });
    return robots;
}

/// The place of the robot of that player (null for the role) from 0, or -1 for none.
int32_t placeOf(Realm& realm, const SamplePlayer* player) {
    const std::vector<Robot> robots = byPoints(realm);
    const auto found = std::ranges::find(robots, player, &Robot::player);
    return found == robots.end() ? -1 : int32_t(found - robots.begin());
}

/// A robot's entry, with its name, profession, level and power from the records.
Packet& writeRobot(Realm& realm, Packet& packet, const Robot& robot) {
    const Role& role = realm.state<Role>();
    const int32_t rank = placeOf(realm, robot.player);
    const SamplePlayer* player = robot.player;
    return packet.u32(uint32_t(rank + 1000))
        .string(player ? player->name : role.name)
        .u8(player ? player->profession : role.profession)
        .u8(player ? player->level : role.level)
        .u32(pointsOf(realm, robot))
        .string(titleOf(pointsOf(realm, robot)))
        .u32(uint32_t(rank))
        .u32(player ? player->power() : rolePower(realm));
}

Packet& writeOwn(Realm& realm, Packet& packet) {
    const int32_t rank = placeOf(realm, nullptr);
    return packet.u32(realm.state<Hall>().points)
        .string(titleOf(realm.state<Hall>().points))
        .u32(uint32_t(rank))
        .u32(rolePower(realm));
}

/// Whole seconds until the next free change, rounded up so that 0 means it has come.
uint32_t secondsToFreeChange(Realm& realm) {
    return uint32_t(std::ceil(std::max(0.0, realm.state<Hall>().freeChangeAt - realm.now())));
}

bool changeIsFree(Realm& realm) {
    return secondsToFreeChange(realm) == 0;
}

void sendChallenge(Realm& realm) {
    const Hall& hall = ofToday<Hall>(realm);
    const int32_t rank = placeOf(realm, nullptr);
    Packet packet(kChallenge);
    // The bar rises with the points towards the next title; the highest has none above it, and its bar is
    // full.
    const size_t title = titleIndex(hall.points);
    const size_t next = title == 0 ? 0 : title - 1;
    const uint32_t goal = title == 0 ? hall.points : kTitles[next].points;
    packet.u32(hall.points).string(kTitles[title].name).string(kTitles[next].name);
    packet.u16(uint16_t(std::min<uint32_t>(hall.points, UINT16_MAX)))
        .u16(uint16_t(std::min<uint32_t>(goal, UINT16_MAX)))
        .u32(uint32_t(rank));
    packet.u8(hall.duelsLeft).u32(secondsToFreeChange(realm));
    for (uint8_t chest : hall.chests)
        packet.u8(chest);
    // Each chest by its picture.
    for (const uint32_t item : hall.chestItems)
        packet.u16(itemOf(item).icon);
    packet.u32(rolePower(realm)).u8(hall.robots.size());
    for (const Robot& robot : hall.robots)
        writeRobot(realm, packet, robot).u8(robot.beaten).u8(robot.frameA).u8(robot.frameB);
    realm.send(packet.string(std::string(kTitles[0].name) + " is the highest title of the season."));
}

/// The first places by points, the role's robot among them where its points put it.
void sendRanking(Realm& realm) {
    std::vector<Robot> robots = byPoints(realm);
    robots.resize(std::min(robots.size(), kRanked));
    Packet packet(kRanking);
    packet.u8(robots.size());
    for (const Robot& robot : robots)
        writeRobot(realm, packet, robot);
    realm.send(writeOwn(realm, packet));
}

void sendDefence(Realm& realm) {
    const Hall& hall = realm.state<Hall>();
    Packet packet(kDefence);
    packet.u32(hall.defences.size());
    for (const Defence& defence : hall.defences)
        writeRobot(realm, packet, defence.by).u8(0).u8(uint8_t(defence.outcome)).u32(defence.minutesAgo);
    realm.send(writeOwn(realm, packet));
}

/// The robot that a duel request names, or none with the reason sent.
std::optional<Robot> opponentOf(Realm& realm, uint8_t source, uint32_t index) {
    const Hall& hall = realm.state<Hall>();
    std::optional<Robot> robot;
    if (source == kFromChallenge && index < hall.robots.size()) {
        robot = hall.robots[index];
    } else if (source == kFromRanking) {
        const std::vector<Robot> ranked = byPoints(realm);
        if (index < std::min(ranked.size(), kRanked))
            robot = ranked[index];
    } else if (source == kFromDefence && index < hall.defences.size()) {
        robot = hall.defences[index].by;
    }
    const char* refusal = !robot           ? "That hero has left the hall."
                          : !robot->player ? "You cannot duel your own robot."
                          : robot->beaten  ? "You have beaten this hero already."
                                           : nullptr;
    if (!refusal)
        return robot;
    realm.send(Packet(kDuelRefused).string(refusal));
    return std::nullopt;
}

/// The duel's map, on which the opponent stands facing the role, ready to fight.
Region duelHall(const SamplePlayer& opponent) {
    Region hall{.info = eventMapInfo(kRobotDuelMap, "Heroes' Hall", kHeroHallKind)};
    hall.players = {opponentFrom(opponent, kOpponentTile, Direction::kLeft, true)};
    return hall;
}

void duel(Realm& realm, Request& request) {
    const uint8_t source = request.u8();
    const uint32_t index = request.u32();
    const bool feePaid = request.u8() != 0;
    const std::optional<Robot> robot = opponentOf(realm, source, index);
    if (!robot)
        return;
    Hall& hall = ofToday<Hall>(realm);
    const Role& role = realm.state<Role>();
    if (hall.duelsLeft == 0 && !feePaid)
        return realm.send(Packet(kDuelFee).string("No free duels are left today. Duel for " +
                                                  std::to_string(kFee) + " diamonds?"));
    if (hall.duelsLeft == 0 && role.diamonds < kFee)
        return realm.send(Packet(kDuelRefused).string("You have too few diamonds."));
    if (hall.duelsLeft > 0)
        --hall.duelsLeft;
    else
        changePurse(realm, kDiamondPurse, -int64_t(kFee));
    hall.dueling = true;
    hall.started = false;
    hall.opponent = robot->player;
    hall.challengeIndex = source == kFromChallenge ? index : SIZE_MAX;
    // The map is made anew for each duel, with the opponent of this one.
    realm.state<World>().regions[kRobotDuelMap] = duelHall(*hall.opponent);
    hall.home = visitMap(realm, realm.state<World>().regions[kRobotDuelMap], kDuelTile);
}

/// What a settled duel changed: the role's and the opponent's points, each before and after.
struct DuelScore {
    uint32_t ownBefore = 0;
    uint32_t theirsBefore = 0;
    uint32_t theirs = 0;
};

/// The duel is over: the winner's points rise and the loser's fall, the role's in its record and the
/// opponent's in his standing. A robot beaten stays marked on its row. The duel has no opponent afterwards,
/// so that it is settled once.
DuelScore scoreDuel(Realm& realm, bool won) {
    Hall& hall = realm.state<Hall>();
    Standing& opponent = standingOf(realm, *hall.opponent);
    DuelScore score{.ownBefore = hall.points, .theirsBefore = opponent.heroPoints};
    if (won) {
        hall.points += kPointsAWin;
        opponent.heroPoints -= std::min(opponent.heroPoints, kPointsALoss);
        if (hall.challengeIndex < hall.robots.size())
            hall.robots[hall.challengeIndex].beaten = true;
    } else {
        hall.points -= std::min(hall.points, kPointsALoss);
        opponent.heroPoints += kPointsAWin;
    }
    score.theirs = opponent.heroPoints;
    hall.opponent = nullptr;
    return score;
}

/// The duel is fought to its end: it is scored, and the result tells both sides' points and the place that
/// the role has come to.
void settleDuel(Realm& realm, bool won) {
    Hall& hall = realm.state<Hall>();
    if (!hall.dueling || !hall.opponent)
        return;
    const int32_t placeBefore = placeOf(realm, nullptr);
    const std::string opponentName = hall.opponent->name;
    const DuelScore score = scoreDuel(realm, won);
    const int32_t place = placeOf(realm, nullptr);
    Packet result(kDuelResult);
    // The changes are signed, and what a side had to lose bounds what it loses.
    result.u8(won ? 0 : 1).u32(hall.points).u32(uint32_t(int32_t(hall.points) - int32_t(score.ownBefore)));
    result.string(opponentName);
    result.u32(score.theirs).u32(uint32_t(int32_t(score.theirs) - int32_t(score.theirsBefore)));
    // The words are shown as they stand, so they carry no markup.
    const std::string standing = place < 0 ? "No place yet" : "Place " + std::to_string(place + 1);
    const bool rose = place >= 0 && (placeBefore < 0 || place < placeBefore);
    realm.send(result.string(standing + (rose ? " & rising" : "") + ": well fought."));
}

/// Once the client stands in the duel map: the countdown, then the fight, which the first to fall loses.
void startDuel(Realm& realm) {
    Hall& hall = realm.state<Hall>();
    if (!hall.dueling || hall.started || realm.state<Role>().map.id != kRobotDuelMap)
        return;
    hall.started = true;
    realm.send(Packet(kCountdown).u8(kCountdownSeconds));
    realm.after(kCountdownSeconds, [](Realm& later) {
        later.send(Packet(kCountdownOver));
        const Hall& now = later.state<Hall>();
        if (now.dueling && now.opponent && isOnMap(later, kRobotDuelMap))
            startRivalFight(later, kRobotDuelMap, settleDuel);
    });
}

void leave(Realm& realm, Request&) {
    Hall& hall = realm.state<Hall>();
    if (!hall.dueling)
        return realm.send(Packet::refusal(kLeft, "You are not in a duel."));
    hall.dueling = false;
    stopRivalFight(realm);
    // A duel given up before it was settled, in its countdown, its fight or the moment after the role fell,
    // is lost as a fight to the end would be: otherwise every duel about to be lost could be fled for
    // nothing. The leave's line tells the loss, for the role is taken out of the duel map at once.
    std::string line = "You have left the hall of heroes.";
    if (hall.opponent) {
        const uint32_t before = hall.points;
        scoreDuel(realm, false);
        line = "You gave up the duel and lost " + std::to_string(before - hall.points) + " points.";
    }
    if (realm.state<Role>().hp == 0)
        reviveRole(realm);
    returnTo(realm, hall.home);
    // After the move, so that the line shows over the map that the role comes back to.
    realm.send(Packet(kLeft).string(line));
}

/// The chest of that row, as its detail shows it and its claim gives it.
Item chestOf(const Hall& hall, uint8_t row) {
    return itemOf(hall.chestItems[row]);
}

void claimChest(Realm& realm, Request& request) {
    const uint8_t row = request.u8();
    Hall& hall = realm.state<Hall>();
    if (row >= hall.chests.size() || row >= hall.chestItems.size() || hall.chests[row] != kClaimable)
        return realm.send(Packet::refusal(kChestClaimed, "This chest cannot be opened yet."));
    const Item chest = chestOf(hall, row);
    if (!grant(realm, {.items = {chest}}))
        return realm.send(Packet::refusal(kChestClaimed, "Your bag is full."));
    hall.chests[row] = kClaimed;
    realm.send(Packet(kChestClaimed).u8(row));
    // The row only turns to claimed: the line over the hall says what came.
    noticeLine(realm, chest.name + " is in your bag.");
}

void chestDetail(Realm& realm, Request& request) {
    const uint8_t row = request.u8();
    const Hall& hall = realm.state<Hall>();
    if (row >= hall.chestItems.size())
        return realm.send(Packet::refusal(kItemDetail, "There is no such chest."));
    Packet reply(kItemDetail);
    realm.send(writeDetail(reply, chestOf(hall, row), &realm));
}

void change(Realm& realm, Request&) {
    Hall& hall = realm.state<Hall>();
    if (changeIsFree(realm))
        hall.freeChangeAt = realm.now() + kFreeChangeInterval;
    else if (!changePurse(realm, kDiamondPurse, -int64_t(kChangePrice)))
        return realm.send(Packet::refusal(kChanged, "You have too few diamonds."));
    hall.change();
    hall.chests = {kNotEarned, kNotEarned, kNotEarned};
    realm.send(Packet(kChanged).string("New robots have entered the hall."));
    sendChallenge(realm);
}

const Module kHeroHall([](Routes& routes) {
    routes.on(kChallengeAsked, [](Realm& realm, Request&) { sendChallenge(realm); });
    routes.on(kRankingAsked, [](Realm& realm, Request&) { sendRanking(realm); });
    routes.on(kDefenceAsked, [](Realm& realm, Request&) { sendDefence(realm); });
    routes.on(kChestAsked, claimChest);
    routes.on(kChestDetailAsked, chestDetail);
    routes.on(kChangeTermsAsked, [](Realm& realm, Request&) {
        const std::string price = changeIsFree(realm) ? "free" : std::to_string(kChangePrice) + " diamonds";
        realm.send(Packet(kChangeTerms).string("Change all thirteen robots for " + price + "?"));
    });
    routes.on(kChangeAsked, change);
    routes.on(kDuelAsked, duel);
    routes.on(kLeaveAsked, leave);
    routes.when(Moment::MapEntered, startDuel, 5);
});

} // namespace

std::string heroTitle(Realm& realm) {
    return titleOf(realm.state<Hall>().points);
}

uint32_t heroPoints(Realm& realm) {
    return realm.state<Hall>().points;
}

} // namespace sample
