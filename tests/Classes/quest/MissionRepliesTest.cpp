// The missions' details and the series menu as the stand-in server's writer gives them.

#include "Classes/quest/MissionMessages.h"
#include "Classes/quest/TaskMenuListResponse.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Bytes;
using sample::Packet;

TEST(MissionReplies, TheTwoDetailsOrderTheirTextsDifferently) {
    const Bytes goal = Packet(0).string("Goal").u8(1).string("0/5").u8(0).u8(0).body;
    const Bytes rewards =
        Packet(0).bytes(Bytes(24)).u8(0).u8(1).u64(1).u16(2).u8(0).string("Cap").u16(1).u8(3).u8(0).body;

    TaskListMissionDetailResponse accepted;
    TaskListMissionCanGetDetailResponse offered;
    ASSERT_TRUE(readsWhole(
        accepted,
        Packet(0x2710).u32(1).string("Wolves").u8(0).bytes(goal).string("Story").bytes(rewards).u8(0).u8(1)));
    ASSERT_TRUE(readsWhole(
        offered, Packet(0x2709).u32(1).string("Wolves").u16(0).string("Story").bytes(goal).bytes(rewards)));
    for (const MissionDetailCom& detail : {accepted.detail, offered.detail}) {
        EXPECT_EQ(detail.targetText, "Goal");
        EXPECT_EQ(detail.description, "Story");
        EXPECT_EQ(detail.rewards2.at(0).quality, 3);
    }
}

TEST(MissionReplies, ASeriesMissionCarriesItsWholeTargetEvenWithoutOne) {
    Packet packet = Packet(0x270E).u8(1).u16(3).string("Forest").u16(1);
    packet.u32(8)
        .string("Wolves")
        .u16(0)
        .u32(0)
        .u8(0)
        .u8(0)
        .u8(0)
        .u32(0)
        .u8(0)
        .string("")
        .u8(0)
        .u16(0)
        .u32(0)
        .u8(0);
    TaskMenuListResponse menu(packet.type);
    ASSERT_TRUE(readsWhole(menu, packet));
    EXPECT_EQ(menu.serieCount, 1);
    EXPECT_TRUE(menu.checkMissionInResponse(8));
    EXPECT_FALSE(menu.allMissionBySerieId(4));
}

} // namespace
} // namespace test
