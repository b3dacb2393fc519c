// The caravan records against the stand-in server's own writer.

#include "Classes/shop/caravan/CaravanMessages.h"

#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

TEST(CaravanMessages, TheTrackReadsItsLinesAndCaravansInWireOrder) {
    Packet track(0x6A02);
    // One byte counts the lines but two count the caravans; a reader that used one width for both
    // would lose its place.
    track.u8(40).u32(30).u32(600).u8(2).string("Rook set out.").string("Mira was robbed.").u16(2);
    track.u8(1).u32(2001).u32(100).u32(900).string("Brenna");
    // The id has its top bit set, so as a signed number it comes out as -2147483646.
    track.u8(0).u32(0x80000002).u32(65535).u32(65535).string("Corwin");
    RunBusinessResponse response;
    ASSERT_TRUE(readsWhole(response, track));
    EXPECT_EQ(response.getPlayerPer(), 40);
    // The wire holds whole numbers and the response gives floats; values this small convert
    // exactly, so plain equality holds.
    EXPECT_EQ(response.getCdTime(), 30.0f);
    EXPECT_EQ(response.getRemainTime(), 600.0f);
    EXPECT_EQ(response.messages, (std::vector<std::string>{"Rook set out.", "Mira was robbed."}));
    ASSERT_EQ(response.getPlayerNum(), 2);
    const RunBusinessPlayer& first = response.players[0];
    EXPECT_EQ(first.type, 1);
    EXPECT_EQ(first.roleId, 2001);
    EXPECT_EQ(first.remainTime, 100.0f);
    EXPECT_EQ(first.totalTime, 900.0f);
    EXPECT_EQ(first.name, "Brenna");
    EXPECT_EQ(response.players[1].roleId, int32_t(0x80000002));
    EXPECT_LT(response.players[1].roleId, 0) << "the owner's role id is signed";

    // Empty lists, and a count beyond the bytes: no caravans at all.
    RunBusinessResponse empty;
    EXPECT_TRUE(readsWhole(empty, Packet(0x6A02).u8(0).u32(0).u32(0).u8(0).u16(0)));
    EXPECT_TRUE(empty.messages.empty());
    EXPECT_TRUE(empty.players.empty());
    RunBusinessResponse cut;
    // The count claims 900 caravans but a single byte follows, enough for the first one's type and
    // nothing more. That half-read caravan must not be kept, so the list stays empty.
    const auto package = received(Packet(0x6A02).u8(0).u32(0).u32(0).u8(0).u16(900).u8(1));
    cut.read(*package);
    EXPECT_TRUE(package->truncated());
    EXPECT_TRUE(cut.players.empty());
}

TEST(CaravanMessages, OnlyTheFirstRoadIsSelected) {
    Packet roads(0x6A04);
    // Each road is an id in four bytes, a name, a time in two bytes and a description. The time
    // 65535 would turn negative if its two bytes were read as signed.
    roads.u8(2)
        .u32(7)
        .string("Salt road")
        .u16(65535)
        .string("<a>Long</a>")
        .u32(0x80000009)
        .string("Spice road")
        .u16(60);
    // The second road's description is empty but still has its place on the wire; without it the
    // last record would be incomplete.
    roads.string("");
    StartRunBusinessInfoResponse response;
    ASSERT_TRUE(readsWhole(response, roads));
    ASSERT_EQ(response.getRoadNum(), 2);
    EXPECT_EQ(response.roads[0].id, 7);
    EXPECT_EQ(response.roads[0].time, 65535.0f);
    EXPECT_EQ(response.roads[1].id, int32_t(0x80000009));
    EXPECT_LT(response.roads[1].id, 0) << "the road number is signed";
    EXPECT_EQ(response.roads[1].time, 60.0f);
    EXPECT_EQ(response.roads[0].description, "<a>Long</a>");
    // No byte of the body carries the selection: it follows from the road's position in the list.
    EXPECT_TRUE(response.roads[0].selected);
    EXPECT_FALSE(response.roads[1].selected);

    StartRunBusinessInfoResponse none;
    // With no roads there is no first one to select, and the body ends after its count.
    EXPECT_TRUE(readsWhole(none, Packet(0x6A04).u8(0)));
    EXPECT_TRUE(none.roads.empty());
}

TEST(CaravanMessages, TheRobberyEndAndStartRepliesReadWhole) {
    RobberyRunBusinessResponse look;
    // The health travels as ready text, not as two numbers, between the friend's name and the
    // percent.
    ASSERT_TRUE(readsWhole(
        look,
        Packet(0xD081).u8(1).u8(21).string("Corwin").string("Dara").string("800/900").u8(75).u32(120).u32(
            5000)));
    EXPECT_EQ(look.getPlundType(), RobberyRunBusinessResponse::kNotNow);
    EXPECT_EQ(look.getProfId(), 21);
    EXPECT_EQ(look.getPlayerName(), "Corwin");
    EXPECT_EQ(look.getFriendName(), "Dara");
    EXPECT_EQ(look.getPlayerHp(), "800/900");
    EXPECT_EQ(look.getPlayerPer(), 75);
    EXPECT_EQ(look.getRemainTime(), 120.0f);
    EXPECT_EQ(look.getAwardNum(), 5000u);

    RunBusinessOverResponse over;
    ASSERT_TRUE(readsWhole(over, Packet(0x6A05).u8(1).string("Robbed on the way.")));
    EXPECT_EQ(over.getWinType(), 1);
    EXPECT_EQ(over.getStrTip(), "Robbed on the way.");

    StartRunBusinessResponse start;
    ASSERT_TRUE(readsWhole(start, Packet(0xD082).u8(100).u32(900)));
    EXPECT_EQ(start.getPlayerPer(), 100);
    EXPECT_EQ(start.getRemainTime(), 900.0f);
}

} // namespace
} // namespace test
