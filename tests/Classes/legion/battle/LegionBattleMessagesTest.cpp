// The guild battle's messages against the stand-in server's own writer.

#include "Classes/legion/battle/LegionBattleMessages.h"
#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Builds battle info and ranking packets field by field and reads them back through the reply
// classes. Whole bodies must be consumed to the end and give their values with sign and full
// width. Shortened or miscounted bodies must leave a reply at its defaults, with no half-read
// values, so callers never see part of a message.
Packet info() {
    Packet packet(0xD091);
    packet.string("Battle of the fords");
    // Entry 5 carries -3 as an unsigned word to show that the figures are read as signed. The
    // others carry ten times their number, so an entry read out of place would show.
    for (int index = 1; index <= 9; ++index)
        packet.string("Name " + std::to_string(index)).u32(index == 5 ? uint32_t(-3) : index * 10);
    return packet.u32(7).u32(uint32_t(-1)).u32(90).u32(200);
}

TEST(LegionBattleMessages, TheBattleInfoReadsItsNineEntriesAndFourFigures) {
    LegionBattleInfoResponse reply;
    ASSERT_TRUE(readsWhole(reply, info()));
    EXPECT_EQ(reply.heading, "Battle of the fords");
    EXPECT_EQ(reply.entries[0].name, "Name 1");
    EXPECT_EQ(reply.entries[0].value, 10);
    EXPECT_EQ(reply.entries[4].value, -3);
    EXPECT_EQ(reply.entries[8].name, "Name 9");
    EXPECT_EQ(reply.entries[8].value, 90);
    EXPECT_EQ(reply.valueA, 7);
    EXPECT_EQ(reply.valueB, -1);
    EXPECT_EQ(reply.secondsLeft, 90);
    EXPECT_EQ(reply.clearTimeFigure, 200);

    // The cut comes at the end of the body, yet the heading, which was there in full, must stay
    // empty too.
    LegionBattleInfoResponse shortOne;
    shortOne.read(*received(cutShort(info())));
    EXPECT_TRUE(shortOne.heading.empty());
    EXPECT_EQ(shortOne.entries[0].value, 0);
    EXPECT_EQ(shortOne.secondsLeft, 0);
}

Packet ranking(uint16_t type, int32_t ownRank, uint32_t rows) {
    Packet packet(type);
    packet.u32(uint32_t(ownRank)).u32(rows);
    for (uint32_t index = 0; index < rows; ++index)
        packet.string("Row " + std::to_string(index + 1)).string("3").string("2").u32(1000 - index);
    return packet;
}

TEST(LegionBattleMessages, ARankingNumbersItsRowsInFullWidth) {
    LegionBattlePersonLBResponse person(true);
    ASSERT_TRUE(readsWhole(person, ranking(0xD094, 4, 300)));
    EXPECT_EQ(person.getType(), 0xD094);
    EXPECT_EQ(person.ownRank, 4);
    ASSERT_EQ(person.rows.size(), 300u);
    // The rank is not in the packet: the reply numbers the rows by their position, from one.
    EXPECT_EQ(person.rows[0].rank, 1u);
    EXPECT_EQ(person.rows[0].name, "Row 1");
    EXPECT_EQ(person.rows[0].secondText, "3");
    EXPECT_EQ(person.rows[0].thirdText, "2");
    EXPECT_EQ(person.rows[0].value, 1000u);
    EXPECT_EQ(person.rows[255].rank, 256u);
    EXPECT_EQ(person.rows[256].rank, 257u);

    LegionBattleLegionLBResponse none(true);
    // No rows is a whole and valid ranking, and the own rank keeps its sign.
    ASSERT_TRUE(readsWhole(none, ranking(0xD096, -1, 0)));
    EXPECT_EQ(none.getType(), 0xD096);
    EXPECT_EQ(none.ownRank, -1);
    EXPECT_TRUE(none.rows.empty());
}

TEST(LegionBattleMessages, ARefusedOrShortRankingHoldsNoRows) {
    LegionBattleLegionLBResponse refused(false);
    ASSERT_TRUE(readsWhole(refused, Packet::refusal(0xD096, "No battle today.")));
    EXPECT_EQ(refused.GetErrorMsg(), "No battle today.");
    EXPECT_TRUE(refused.rows.empty());

    // A count larger than the rows sent, and a last row cut short, both leave the list empty.
    LegionBattlePersonLBResponse overCounted(true);
    Packet packet = ranking(0xD094, 1, 2);
    // The own rank fills bytes 0 to 3, so byte 4 is the low byte of the count. The packet now
    // promises three rows and holds two.
    packet.body[4] = 3;
    const auto package = received(packet);
    overCounted.read(*package);
    EXPECT_TRUE(package->truncated());
    EXPECT_TRUE(overCounted.rows.empty());

    LegionBattlePersonLBResponse cut(true);
    cut.read(*received(cutShort(ranking(0xD094, 1, 2))));
    EXPECT_TRUE(cut.rows.empty());
    // The own rank was sent before the missing part, but a short ranking gives it up as well.
    EXPECT_EQ(cut.ownRank, 0);
}

} // namespace
} // namespace test
