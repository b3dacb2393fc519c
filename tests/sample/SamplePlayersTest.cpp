// The sample's players read alike on every screen that lists them: the hall of heroes, the caravans, the
// wedding halls, the manor's neighbours and the mounts' leader board give each the name, id, profession,
// level, power and VIP level of its one record.

#include "sample/server/modules/SamplePlayers.h"
#include "sample/server/Servers.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Power.h"
#include "tests/support/SampleContent.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <optional>

namespace sample {
namespace {

// The packet types under which the rehearsed samples are filed. Each one has a layout of its own,
// so a type must be paired with the reader written for it.
constexpr uint16_t kHeroChallenge = 0x4341;
constexpr uint16_t kHeroDefence = 0x4343;
constexpr uint16_t kHeroRanking = 0xD033;
constexpr uint16_t kCaravanTrack = 0x6A02;
constexpr uint16_t kWeddingHalls = 0x7226;
constexpr uint16_t kManorNeighbours = 0xD047;
constexpr uint16_t kMountBoard = 0xD059;
constexpr uint16_t kBattlePanel = 0xD091;
constexpr uint16_t kBattleFighters = 0xD094;
constexpr uint16_t kBattleGuilds = 0xD096;

/// What a screen shows of one player; a field that it does not show stays 0.
struct Shown {
    std::string name;
    uint32_t roleId = 0;
    uint8_t profession = 0;
    uint8_t level = 0;
    uint32_t power = 0;
    // Empty when the screen shows no VIP level. A level of 0 that is shown therefore still gets
    // compared, unlike a 0 in the fields above.
    std::optional<uint8_t> vipLevel{};
};

// The readers take the request by value, so each starts at the beginning of the body and moves
// through its own copy.
Request bodyOf(const Packet& packet) {
    return {.type = packet.type, .body = packet.body};
}

/// A robot of the hall, as the ranking, the challenge and the defence record write it.
Shown readRobot(Request& body) {
    // Reads whose result is dropped still move past a field. Leaving one out, or changing its
    // width, would shift all that is read after it.
    body.u32();
    Shown robot{.name = body.string()};
    robot.profession = body.u8();
    robot.level = body.u8();
    body.u32();
    body.string();
    body.u32();
    robot.power = body.u32();
    return robot;
}

std::vector<Shown> heroRanking(Request body) {
    // The first byte is the number of robots. It sizes the list before the loop fills it, so a
    // count of 0 gives an empty list.
    std::vector<Shown> shown(body.u8());
    for (Shown& robot : shown)
        robot = readRobot(body);
    return shown;
}

std::vector<Shown> heroChallenge(Request body) {
    // All the reads down to the next count step over the screen's own header, whose fields must be
    // passed in exactly this order to reach the robots.
    body.u32();
    body.string();
    body.string();
    body.u16();
    body.u16();
    body.u32();
    body.u8();
    body.u32();
    for (int field = 0; field < 3; ++field)
        body.u8();
    for (int field = 0; field < 3; ++field)
        body.u16();
    body.u32();
    std::vector<Shown> shown(body.u8());
    for (Shown& robot : shown) {
        robot = readRobot(body);
        // Three bytes follow each robot here. They belong to this screen's entry and not to the
        // shared robot layout, so they are skipped outside readRobot().
        body.u8();
        body.u8();
        body.u8();
    }
    return shown;
}

std::vector<Shown> heroDefence(Request body) {
    // The count takes four bytes here, where the ranking and the challenge use one.
    std::vector<Shown> shown(body.u32());
    for (Shown& robot : shown) {
        robot = readRobot(body);
        body.u8();
        body.u8();
        body.u32();
    }
    return shown;
}

std::vector<Shown> caravans(Request body) {
    body.u8();
    body.u32();
    body.u32();
    // A list of strings with a one-byte count stands before the caravans. The count is read once,
    // when the loop starts, and each turn then passes one string.
    for (uint8_t line = body.u8(); line > 0; --line)
        body.string();
    std::vector<Shown> shown(body.u16());
    for (Shown& caravan : shown) {
        body.u8();
        caravan.roleId = body.u32();
        body.u32();
        body.u32();
        caravan.name = body.string();
    }
    return shown;
}

std::vector<Shown> weddingCouples(Request body) {
    std::vector<Shown> shown;
    // Each hall yields two entries, one for each partner, so the list grows as it is read instead
    // of being sized from the count.
    for (uint32_t hall = body.u32(); hall > 0; --hall) {
        body.id();
        const std::string couple = body.string();
        // "Ann & Bob" has the separator at 3, so the names are the first 3 characters and those
        // from 6 on. Without a separator the whole text becomes the first name and the second is
        // empty. The trailing underscore is needed because "and" is an operator in C++.
        const size_t and_ = couple.find(" & ");
        shown.push_back({.name = couple.substr(0, and_)});
        shown.push_back({.name = and_ == std::string::npos ? "" : couple.substr(and_ + 3)});
        body.string();
        body.string();
        body.string();
    }
    return shown;
}

std::vector<Shown> manorNeighbours(Request body) {
    body.u8();
    body.u8();
    // The count comes after two single bytes, and each neighbour's id is written ahead of its
    // name.
    std::vector<Shown> shown(body.u8());
    for (Shown& neighbour : shown) {
        neighbour.roleId = body.u32();
        neighbour.name = body.string();
        body.u8();
        body.u8();
    }
    return shown;
}

std::vector<Shown> mountBoard(Request body) {
    body.u32();
    // A counted list of four-byte values precedes the board's rows and has to be used up before
    // the rows' own count can be read.
    for (uint16_t place = body.u16(); place > 0; --place)
        body.u32();
    std::vector<Shown> shown(body.u16());
    for (Shown& mount : shown) {
        body.u8();
        body.string();
        mount.name = body.string();
        body.u32();
        // This is the one reader that fills in the VIP level, so the test's check of it applies to
        // this board.
        mount.vipLevel = body.u8();
    }
    return shown;
}

// Each sampled packet goes through its screen's reader, and each name found there is looked up
// with samplePlayer(). The record is then held against whatever fields the reader filled in.
TEST(SamplePlayers, EachScreenThatListsOneGivesItsRecordsNameProfessionLevelAndPower) {
    Servers servers{test::sampleContent()};
    servers.game.rehearse();
    const auto samples = servers.game.samples();
    const struct {
        uint16_t type;
        std::vector<Shown> (*read)(Request);
    } screens[] = {{kHeroRanking, heroRanking},     {kHeroChallenge, heroChallenge},
                   {kHeroDefence, heroDefence},     {kCaravanTrack, caravans},
                   {kWeddingHalls, weddingCouples}, {kManorNeighbours, manorNeighbours},
                   {kMountBoard, mountBoard}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(testing::Message() << std::hex << screen.type);
        // Stops the test before at() would throw for a type that has no sample.
        ASSERT_TRUE(samples.contains(screen.type));
        size_t players = 0;
        for (const Packet& packet : samples.at(screen.type)) {
            for (const Shown& shown : screen.read(bodyOf(packet))) {
                // The role's own robot of the hall carries the role's figures.
                if (shown.name == "Aldric")
                    continue;
                const SamplePlayer* player = samplePlayer(shown.name);
                // The record is dereferenced below, so a name without one has to end the test
                // here.
                ASSERT_NE(player, nullptr) << shown.name << " has no record";
                ++players;
                // Each field that the screen shows, as the record has it.
                const auto recorded =
                    std::tuple(shown.roleId ? player->roleId : 0, shown.profession ? player->profession : 0,
                               shown.level ? player->level : 0, shown.power ? player->power() : 0);
                // A field left at 0 is 0 on the recorded side too, so it cannot cause a mismatch.
                // A caravan with id 7 gives (7, 0, 0, 0) and is compared with the record's id
                // alone.
                EXPECT_EQ(std::tuple(shown.roleId, shown.profession, shown.level, shown.power), recorded)
                    << shown.name;
                if (shown.vipLevel) {
                    EXPECT_EQ(*shown.vipLevel, player->vipLevel) << shown.name;
                }
            }
        }
        // Without this a screen that listed nobody, or just the role's own robot, would pass with
        // nothing compared.
        EXPECT_GT(players, 0u);
    }
}

struct Leader {
    std::string name;
    uint32_t value = 0;
    // Compares name and value together, which lets whole lists of leaders be compared with
    // EXPECT_EQ.
    bool operator==(const Leader&) const = default;
};

// Serves both the guilds' and the fighters' ranking. Each row holds the name, two strings that are
// skipped, and the value.
std::vector<Leader> battleRanking(Request body) {
    body.u32();
    std::vector<Leader> ranked(body.u32());
    for (Leader& entry : ranked) {
        entry.name = body.string();
        body.string();
        body.string();
        entry.value = body.u32();
    }
    return ranked;
}

// The panel carries three lists of three leaders. The first two must equal the top of the full
// guild and fighter rankings, in the same order; the third is checked by name against the players'
// records.
TEST(SamplePlayers, TheGuildBattlesPanelNamesTheFirstOfItsRankingsWithTheirPoints) {
    Servers servers{test::sampleContent()};
    servers.game.rehearse();
    const auto samples = servers.game.samples();
    for (const uint16_t type : {kBattlePanel, kBattleFighters, kBattleGuilds})
        ASSERT_TRUE(samples.contains(type)) << std::hex << type;
    Request panel = bodyOf(samples.at(kBattlePanel).front());
    panel.string();
    std::array<std::vector<Leader>, 3> leaders;
    for (auto& list : leaders) {
        // The braces matter: a braced list is evaluated from left to right, so the name is read
        // before its points. Arguments of an ordinary call have no such fixed order.
        for (int place = 0; place < 3; ++place)
            list.push_back({panel.string(), panel.u32()});
    }
    const std::vector<Leader> guilds = battleRanking(bodyOf(samples.at(kBattleGuilds).front()));
    const std::vector<Leader> fighters = battleRanking(bodyOf(samples.at(kBattleFighters).front()));
    // The ranges below reach three entries past begin(), which is valid only if the rankings are
    // at least that long.
    ASSERT_GE(guilds.size(), 3u);
    ASSERT_GE(fighters.size(), 3u);
    EXPECT_EQ(leaders[0], std::vector(guilds.begin(), guilds.begin() + 3));
    EXPECT_EQ(leaders[1], std::vector(fighters.begin(), fighters.begin() + 3));
    // The sample's players' guilds, and the one that the realm's own roles are put into.
    for (const Leader& guild : guilds)
        EXPECT_TRUE(std::ranges::count(sampleGuilds(), guild.name, &SampleGuild::name) ||
                    guild.name == firstListedGuildName())
            << guild.name;
    for (const Leader& hand : leaders[2])
        EXPECT_NE(samplePlayer(hand.name), nullptr) << hand.name;
}

} // namespace
} // namespace sample
