// The hall of heroes: three rows of robots to duel, with a chest for each row, a ranking, a defence record,
// a fee for duels beyond the free ones, and a duel on a map of its own whose result comes after a while.

#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Power.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "sample/server/modules/SamplePlayers.h"

#include <array>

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

constexpr uint16_t kDuelMap = 41;
constexpr Tile kDuelTile{20, 22};
constexpr uint8_t kCountdownSeconds = 5;
constexpr double kDuelSeconds = 8;
constexpr uint32_t kFee = 10;
constexpr uint32_t kPointsAWin = 12;
constexpr uint32_t kPointsALoss = 5;

constexpr uint32_t kSquiresChest = 6361;
constexpr uint32_t kHerosChest = 6362;

/// The chests of the season's titles, which the traders of the town buy for what they hold.
const ItemShelf kHallChests({
    {.id = kSquiresChest,
     .name = "Squire's chest",
     .kind = Item::kMaterial,
     .quality = 2,
     .icon = 24,
     .price = 120,
     .stack = 10,
     .description = "A squire's prize from the hall of heroes, still sealed with the hall's wax.",
     .holds = {{kHealingDraught, 3}, {kRuby, 1}}},
    {.id = kHerosChest,
     .name = "Hero's chest",
     .kind = Item::kMaterial,
     .quality = 4,
     .icon = 36,
     .price = 400,
     .stack = 10,
     .description = "A hero's prize from the hall of heroes, bound in purple leather and gold.",
     .holds = {{6006, 5}, {kEmerald, 2}, {6004, 1}}},
});

enum Source : uint8_t { kFromChallenge = 0, kFromRanking = 1, kFromDefence = 2 };
enum Chest : uint8_t { kNotEarned = 0, kClaimable = 1, kClaimed = 2 };

struct Robot {
    std::string name;
    uint8_t profession = 1;
    uint8_t level = 10;
    uint32_t points = 0;
    std::string title;
    int32_t rank = -1;
    uint32_t might = 0;
    bool beaten = false;
    uint8_t frameA = 0;
    uint8_t frameB = 0;
};

struct Defence {
    Robot by;
    int8_t outcome = 0;
    uint32_t minutesAgo = 0;
};

/// The title that a place on the ranking carries.
std::string titleAt(int32_t rank) {
    if (rank == 0)
        return "Grand champion";
    if (rank < 3)
        return "Champion";
    if (rank < 4)
        return "Hero";
    return rank < 8 ? "Squire" : "Recruit";
}

/// The robot of one of the sample's players, whose name, profession, level and power it carries.
Robot robotOf(const SamplePlayer& player, uint32_t points, int32_t rank) {
    return {.name = player.name,
            .profession = player.profession,
            .level = player.level,
            .points = points,
            .title = titleAt(rank),
            .rank = rank,
            .might = player.power()};
}

/// The place at which the demo hero's robot stands, whose row is the role's own.
constexpr int32_t kOwnRank = 4;
constexpr uint32_t kOwnPoints = 1600;

/// The eleven best of the hall: the strongest of the sample's players, and the role's robot at its place.
const std::vector<Robot>& champions() {
    static const std::vector<Robot> all = [] {
        std::vector<Robot> robots;
        const auto& players = samplePlayers();
        for (int32_t rank = 0; rank < 11; ++rank) {
            const uint32_t points = rank == kOwnRank ? kOwnPoints : uint32_t(2410 - 80 * rank);
            if (rank == kOwnRank)
                robots.push_back({.points = points, .title = titleAt(rank), .rank = rank});
            else
                robots.push_back(robotOf(players[size_t(rank < kOwnRank ? rank : rank - 1)], points, rank));
        }
        return robots;
    }();
    return all;
}

/// The sample's players below the champions, who fill the rows to duel.
std::vector<const SamplePlayer*> challengers() {
    std::vector<const SamplePlayer*> players;
    for (size_t index = champions().size() - 1; index < samplePlayers().size(); ++index)
        players.push_back(&samplePlayers()[index]);
    return players;
}

struct Hall {
    static constexpr bool kPerRole = true;

    /// A newcomer has earned no points, no chest and no defence.
    static Hall startingFor(Realm& realm, uint32_t roleId) {
        Hall hall;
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
            const SamplePlayer& player = *players[(index + generation * 5) % players.size()];
            Robot robot = robotOf(player, uint32_t(900 + index * 60), int32_t(30 + index));
            robot.frameA = uint8_t(index % 2);
            robot.frameB = uint8_t(index % 3 == 0 ? 1 : 0);
            robots.push_back(std::move(robot));
        }
        robots[1].beaten = true;
        ++generation;
    }

    std::vector<Robot> robots;
    std::array<uint8_t, 3> chests{kClaimable, kNotEarned, kClaimed};
    std::array<uint32_t, 3> chestItems{kSquiresChest, kHerosChest, kSquiresChest};
    uint32_t points = kOwnPoints;
    int32_t rank = kOwnRank;
    uint8_t duelsLeft = 0;
    int32_t changeSeconds = 3725;
    size_t generation = 0;
    std::vector<Defence> defences = {
        {robotOf(thePlayer("Hale"), 1210, 12), -3, 25},
        {champions()[1], 2, 190},
        {robotOf(thePlayer("Ivo"), 980, 40), -1, 1500},
    };

    // The duel under way.
    bool dueling = false;
    bool started = false;
    std::string opponent;
    uint32_t opponentPoints = 0;
    size_t challengeIndex = SIZE_MAX;
    ReturnPoint home{};
};

Packet& writeRobot(Packet& packet, const Robot& robot) {
    return packet.u32(robot.rank + 1000)
        .string(robot.name)
        .u8(robot.profession)
        .u8(robot.level)
        .u32(robot.points)
        .string(robot.title)
        .u32(uint32_t(robot.rank))
        .u32(robot.might);
}

Packet& writeOwn(Realm& realm, Packet& packet, const Hall& hall) {
    return packet.u32(hall.points).string("Squire").u32(uint32_t(hall.rank)).u32(rolePower(realm));
}

void sendChallenge(Realm& realm) {
    const Hall& hall = realm.state<Hall>();
    Packet packet(kChallenge);
    packet.u32(hall.points).string("Squire").string("Knight").u16(1600).u16(2000).u32(uint32_t(hall.rank));
    packet.u8(hall.duelsLeft).u32(uint32_t(hall.changeSeconds));
    for (uint8_t chest : hall.chests)
        packet.u8(chest);
    // Each chest by its picture.
    for (const uint32_t item : hall.chestItems)
        packet.u16(itemOf(item).icon);
    packet.u32(rolePower(realm)).u8(hall.robots.size());
    for (const Robot& robot : hall.robots)
        writeRobot(packet, robot).u8(robot.beaten).u8(robot.frameA).u8(robot.frameB);
    realm.send(packet.string("Knight is the highest title of the season."));
}

/// The board's row at the role's own place is the role's robot, so it carries the role's name, class, level
/// and power.
void sendRanking(Realm& realm) {
    const Hall& hall = realm.state<Hall>();
    const Role& role = realm.state<Role>();
    Packet packet(kRanking);
    packet.u8(champions().size());
    for (Robot robot : champions()) {
        if (robot.rank == hall.rank) {
            robot.name = role.name;
            robot.profession = role.profession;
            robot.level = role.level;
            robot.might = rolePower(realm);
        }
        writeRobot(packet, robot);
    }
    realm.send(writeOwn(realm, packet, hall));
}

void sendDefence(Realm& realm) {
    const Hall& hall = realm.state<Hall>();
    Packet packet(kDefence);
    packet.u32(hall.defences.size());
    for (const Defence& defence : hall.defences)
        writeRobot(packet, defence.by).u8(0).u8(uint8_t(defence.outcome)).u32(defence.minutesAgo);
    realm.send(writeOwn(realm, packet, hall));
}

/// The robot that a duel request names, or null with the reason sent.
const Robot* opponentOf(Realm& realm, uint8_t source, uint32_t index) {
    const Hall& hall = realm.state<Hall>();
    const Robot* robot = nullptr;
    if (source == kFromChallenge && index < hall.robots.size())
        robot = &hall.robots[index];
    else if (source == kFromRanking && index < champions().size())
        robot = &champions()[index];
    else if (source == kFromDefence && index < hall.defences.size())
        robot = &hall.defences[index].by;
    if (!robot)
        realm.send(Packet(kDuelRefused).string("That hero has left the hall."));
    else if (robot->beaten)
        realm.send(Packet(kDuelRefused).string("You have beaten this hero already."));
    return robot && !robot->beaten ? robot : nullptr;
}

Region duelHall() {
    return {.info = eventMapInfo(kDuelMap, "Hall of Heroes", kHeroHallKind)};
}

void duel(Realm& realm, Request& request) {
    const uint8_t source = request.u8();
    const uint32_t index = request.u32();
    const bool feePaid = request.u8() != 0;
    const Robot* robot = opponentOf(realm, source, index);
    if (!robot)
        return;
    Hall& hall = realm.state<Hall>();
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
    hall.opponent = robot->name;
    hall.opponentPoints = robot->points;
    hall.challengeIndex = source == kFromChallenge ? index : SIZE_MAX;
    hall.home = visitMap(realm, duelHall(), kDuelTile);
}

/// Once the client stands in the duel map: the countdown, the fight, and the result.
void startDuel(Realm& realm) {
    Hall& hall = realm.state<Hall>();
    if (!hall.dueling || hall.started || realm.state<Role>().map.id != kDuelMap)
        return;
    hall.started = true;
    realm.send(Packet(kCountdown).u8(kCountdownSeconds));
    realm.after(kCountdownSeconds, [](Realm& later) { later.send(Packet(kCountdownOver)); });
    realm.after(kDuelSeconds, [](Realm& later) {
        Hall& after = later.state<Hall>();
        if (!after.dueling)
            return;
        after.points += kPointsAWin;
        if (after.challengeIndex < after.robots.size())
            after.robots[after.challengeIndex].beaten = true;
        Packet result(kDuelResult);
        result.u8(0).u32(after.points).u32(kPointsAWin).string(after.opponent);
        result.u32(after.opponentPoints - kPointsALoss).u32(uint32_t(-int32_t(kPointsALoss)));
        later.send(
            result.string("Place " + std::to_string(after.rank + 1) + " & rising: <b>well fought</b>."));
    });
}

void leave(Realm& realm, Request&) {
    Hall& hall = realm.state<Hall>();
    if (!hall.dueling)
        return realm.send(Packet::refusal(kLeft, "You are not in a duel."));
    hall.dueling = false;
    realm.send(Packet(kLeft).string("You have left the hall of heroes."));
    returnTo(realm, hall.home);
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
    if (!grant(realm, {.items = {chestOf(hall, row)}}))
        return realm.send(Packet::refusal(kChestClaimed, "Your bag is full."));
    hall.chests[row] = kClaimed;
    realm.send(Packet(kChestClaimed).u8(row));
}

void chestDetail(Realm& realm, Request& request) {
    const uint8_t row = request.u8();
    const Hall& hall = realm.state<Hall>();
    if (row >= hall.chestItems.size())
        return realm.send(Packet::refusal(kItemDetail, "There is no such chest."));
    Packet reply(kItemDetail);
    realm.send(writeDetail(reply, chestOf(hall, row)));
}

void change(Realm& realm, Request&) {
    Hall& hall = realm.state<Hall>();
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
        realm.send(Packet(kChangeTerms).string("Change all thirteen robots for 20 diamonds?"));
    });
    routes.on(kChangeAsked, change);
    routes.on(kDuelAsked, duel);
    routes.on(kLeaveAsked, leave);
    routes.when(Moment::MapEntered, startDuel, 5);
});

} // namespace
} // namespace sample
