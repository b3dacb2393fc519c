// The missions' details and the series menu as the stand-in server's writer gives them.

#include "Classes/quest/MissionMessages.h"
#include "Classes/quest/TaskMenuListResponse.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

#include <tuple>

namespace test {
namespace {

using namespace quivane;
using sample::Bytes;
using sample::Packet;

// Both replies carry the same goal and reward blocks, but the accepted one puts the goal before
// the story and the offered one puts the story first. Each is therefore built by hand from shared
// pieces.
TEST(MissionReplies, TheTwoDetailsOrderTheirTextsDifferently) {
    // Each field has a value of its own, so that two reads swapped show.
    const Bytes goal = Packet(0).string("Goal").u8(1).string("0/5").u8(0).u8(1).string("1/1").u8(1).body;
    // Packets of type 0 serve only as byte builders here: just their bodies are spliced into the
    // real replies.
    Packet amounts(0);
    for (const uint32_t amount : {11u, 12u, 13u, 14u, 15u, 16u})
        amounts.u32(amount);
    // After the six amounts come two counted reward lists, the first with count 0 and the second
    // with one entry.
    const Bytes rewards =
        Packet(0).bytes(amounts.body).u8(0).u8(1).u64(1).u16(2).u8(4).string("Cap").u16(5).u8(3).u8(6).body;

    TaskListMissionDetailResponse accepted;
    TaskListMissionCanGetDetailResponse offered;
    ASSERT_TRUE(readsWhole(
        accepted,
        Packet(0x2710).u32(1).string("Wolves").u8(7).bytes(goal).string("Story").bytes(rewards).u8(8).u8(1)));
    ASSERT_TRUE(readsWhole(
        offered, Packet(0x2709).u32(1).string("Wolves").u16(9).string("Story").bytes(goal).bytes(rewards)));
    EXPECT_EQ(accepted.detailByte, 7);
    EXPECT_EQ(accepted.tailByte, 8);
    EXPECT_TRUE(accepted.canAbandon);
    EXPECT_EQ(offered.detailValue, 9);
    // Once decoded, the wire order no longer matters, so one set of checks holds for both.
    for (const MissionDetailCom& detail : {accepted.detail, offered.detail}) {
        EXPECT_EQ(detail.targetText, "Goal");
        EXPECT_EQ(detail.description, "Story");
        // A fatal check, since indexing an empty list next would be undefined.
        ASSERT_EQ(detail.conditions.size(), 1u);
        EXPECT_FALSE(detail.conditions[0].done);
        ASSERT_EQ(detail.conditions2.size(), 1u);
        EXPECT_EQ(detail.conditions2[0].text, "1/1");
        EXPECT_EQ(detail.amounts, (std::array<uint32_t, 6>{11, 12, 13, 14, 15, 16}));
        EXPECT_TRUE(detail.rewards.empty());
        const MissionRewardProp& reward = detail.rewards2.at(0);
        // The tuple follows the wire order after the leading u64: u16 2, u8 4, "Cap", u16 5, u8 3,
        // u8 6.
        EXPECT_EQ(std::tuple(reward.icon, reward.extra, reward.name, reward.count, reward.quality,
                             reward.refineLevel),
                  std::tuple(2, 4, "Cap", 5, 3, 6));
    }
}

TEST(MissionReplies, ASeriesMissionCarriesItsWholeTargetEvenWithoutOne) {
    Packet packet = Packet(0x270E).u8(1).u16(3).string("Forest").u16(1);
    // Mission 8 has only zeros and an empty string after its name, yet each still takes up its
    // bytes in the body.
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
    // The one series sent carries 3, so asking for 4 finds nothing.
    EXPECT_FALSE(menu.allMissionBySerieId(4));
}

} // namespace
} // namespace test
