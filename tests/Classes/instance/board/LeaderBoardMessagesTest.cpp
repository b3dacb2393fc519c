// The leader boards' replies, read from literal bodies.

#include "Classes/instance/board/LeaderBoardMessages.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// A field read in the wrong width shifts everything after it, so the later expectations in a block
// also guard the earlier fields.
TEST(LeaderBoardMessages, EachBoardIsReadInItsOwnWidths) {
    LBCapableResponse power;
    // The u16 after the two leading figures counts the rows. Rank 200 fits its single byte only
    // when unsigned (a signed byte would give -56), and 4000000000 is above 2147483647, so a
    // signed 32-bit power would come out negative.
    ASSERT_TRUE(readsWhole(power, Packet(0xD055)
                                      .u32(9100)
                                      .u32(0xFFFFFFFF)
                                      .u16(1)
                                      .u8(200)
                                      .string("Brenna")
                                      .string("3")
                                      .string("2")
                                      .u32(4000000000u)
                                      .u8(5)));
    EXPECT_EQ(power.ownRank, -1) << "the own rank is signed";
    // This one stops the test on failure, because rows[0] below is indexed without a bounds check.
    ASSERT_EQ(power.rows.size(), 1u);
    EXPECT_EQ(power.rows[0].rank, 200);
    EXPECT_EQ(power.rows[0].profession, "3");
    EXPECT_EQ(power.rows[0].power, 4000000000u);
    EXPECT_EQ(power.rows[0].vipLevel, 5);

    LBLegionResponse guild;
    // Here the row's figure is signed, unlike the power above: 0xFFFFFFFE has to come back as -2.
    ASSERT_TRUE(readsWhole(guild, Packet(0xD057)
                                      .u32(7)
                                      .u32(1)
                                      .u16(1)
                                      .u8(1)
                                      .string("Dawn Watch")
                                      .string("Dara")
                                      .string("1")
                                      .u32(0xFFFFFFFE)
                                      .u8(0)));
    EXPECT_EQ(guild.rows.at(0).guild, "Dawn Watch");
    EXPECT_EQ(guild.rows.at(0).figure, -2);

    LBRidingResponse mounts;
    // Two counts share this body: u16(3) announces the places 12, 3 and 0, and the later u16(1)
    // announces the rows. A place of 0 is kept in the list, not dropped.
    ASSERT_TRUE(readsWhole(mounts, Packet(0xD059)
                                       .u32(640)
                                       .u16(3)
                                       .u32(12)
                                       .u32(3)
                                       .u32(0)
                                       .u16(1)
                                       .u8(3)
                                       .string("Storm Elk")
                                       .string("Corwin")
                                       .u32(640)
                                       .u8(2)));
    EXPECT_EQ(mounts.ownPlaces, (std::vector<int32_t>{12, 3, 0}));
    EXPECT_EQ(mounts.rows.at(0).owner, "Corwin");

    LBPetCardResponse cards;
    // Both counts take four bytes on this board. The first is 0, so the row count follows at once,
    // and the row's rank 4 is four bytes wide too.
    ASSERT_TRUE(readsWhole(cards, Packet(0xD05C).u32(0).u32(1).u32(4).string("Wisp").string("Ivo").u32(88)));
    EXPECT_TRUE(cards.ownPlaces.empty());
    EXPECT_EQ(cards.rows.at(0).rank, 4u);

    // The battle-score and the arena boards have one layout, with places of four bytes.
    const Packet scores = Packet(0xD05D)
                              .u32(310)
                              .u32(257)
                              .u32(1)
                              .u32(257)
                              .u32(99)
                              .string("Hale")
                              .u8(2)
                              .u8(1)
                              .u32(310)
                              .u32(12)
                              .u8(3);
    // One packet feeds both classes, so a change to the layout of either alone fails here. Rank
    // 257 is 0x0101 and would shrink to 1 if it were read as a single byte.
    LBBattleResponse battle;
    PVPResponseToCharts arena;
    ASSERT_TRUE(readsWhole(battle, scores));
    ASSERT_TRUE(readsWhole(arena, scores));
    // The braced list needs both elements to be of one type, so the two boards must go on sharing
    // LBB as their row.
    for (const LBB& row : {battle.rows.at(0), arena.rows.at(0)}) {
        EXPECT_EQ(row.rank, 257);
        EXPECT_EQ(row.second, 99u);
        EXPECT_EQ(row.profession, 2);
        EXPECT_EQ(row.nation, 1);
        EXPECT_EQ(row.firstFigure, 310u);
        EXPECT_EQ(row.secondFigure, 12u);
        EXPECT_EQ(row.vipLevel, 3);
    }
    // The packet was built with 0xD05D, yet the type stays 0xD05A: it belongs to the class and
    // isn't taken from the packet.
    EXPECT_EQ(arena.getType(), 0xD05A) << "whichever board it came from";

    LBCapableResponse empty;
    // A row count of 0 is a complete body, not a short one.
    ASSERT_TRUE(readsWhole(empty, Packet(0xD055).u32(0).u32(0).u16(0)));
    EXPECT_TRUE(empty.rows.empty());

    // These four values have no count in front of them, and the last keeps all its bits as an
    // unsigned number.
    LBTimeStampResponse stamps(0);
    ASSERT_TRUE(readsWhole(stamps, Packet(0).u32(1).u32(2).u32(3).u32(0xFFFFFFFF)));
    EXPECT_EQ(stamps.values[0], 1u);
    EXPECT_EQ(stamps.values[3], 0xFFFFFFFFu);
}

TEST(LeaderBoardMessages, ABodyShorterThanItsCountsGivesNoRows) {
    // The count promises 2 rows but only Ember's follows. Her row is complete and is still
    // dropped, so a short body never shows half a board.
    const Packet board =
        Packet(0xD05A).u32(5).u32(1).u32(2).u32(1).u32(0).string("Ember").u8(1).u8(2).u32(9).u32(1).u8(0);
    PVPResponseToCharts arena;
    const auto package = received(board);
    arena.read(*package);
    EXPECT_TRUE(package->truncated());
    EXPECT_TRUE(arena.rows.empty());

    LBRidingResponse mounts;
    // The place count of 2 is met by 4 and 5, and the body is then shortened at its end. Only the
    // truncation mark is checked here.
    const auto cut = received(cutShort(Packet(0xD059).u32(1).u16(2).u32(4).u32(5).u16(0)));
    mounts.read(*cut);
    EXPECT_TRUE(cut->truncated());
}

} // namespace
} // namespace test
