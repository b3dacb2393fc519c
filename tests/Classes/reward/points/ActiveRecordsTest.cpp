// The records of the activity points reply, read from literal bodies.

#include "Classes/reward/points/ActiveRecords.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

// The unsigned fields that could lose range carry their greatest values: an icon id of 0xFFFFFFFF
// and a spare byte of 0xFF would fail the comparison if the reader narrowed them or took a sign
// from them.
const Packet kChest = Packet(0x5401).u32(100).u8(ActiveReward::kTaken).u32(0xFFFFFFFF).u8(0xFF).u32(9001);
const Packet kActivity = Packet(0x5401)
                             .u32(ActiveListInfo::kSecondCountdown)
                             .string("Arena")
                             .u8(3)
                             .u8(255)
                             .u32(0xFFFFFFFF)
                             .u8(ActiveListInfo::kFinished)
                             .u32(61)
                             .u8(5)
                             .u32(7001)
                             .u8(255)
                             .u32(3600);

// The head's two values for a chest, total points and chest count, are not in the body; they are
// handed to `read` and must come back in the record. The activity's count of 12 is treated alike.
TEST(ActiveRecords, AChestAndAnActivityReadTheirFieldsAndKeepTheHeadTheyCameUnder) {
    const auto chestBody = received(kChest);
    const ActiveReward chest = ActiveReward::read(*chestBody, 0xFFFFFFFF, 4);
    EXPECT_FALSE(chestBody->truncated());
    // Nothing may remain: a reader that skipped a trailing field could still get the fields before
    // it right.
    EXPECT_EQ(chestBody->remaining(), 0u);
    EXPECT_EQ(chest.totalPoints, 0xFFFFFFFFu);
    EXPECT_EQ(chest.chestCount, 4);
    EXPECT_EQ(chest.needPoints, 100u);
    EXPECT_EQ(chest.state, ActiveReward::kTaken);
    EXPECT_EQ(chest.iconId, 0xFFFFFFFFu);
    EXPECT_EQ(chest.spare, 0xFF);
    EXPECT_EQ(chest.rewardId, 9001u);

    const auto activityBody = received(kActivity);
    const ActiveListInfo arena = ActiveListInfo::read(*activityBody, 12);
    EXPECT_FALSE(activityBody->truncated());
    EXPECT_EQ(activityBody->remaining(), 0u);
    EXPECT_EQ(arena.activityCount, 12u);
    EXPECT_EQ(arena.activityId, ActiveListInfo::kSecondCountdown);
    EXPECT_EQ(arena.name, "Arena");
    EXPECT_EQ(arena.limit, 3);
    EXPECT_EQ(arena.progress, 255);
    EXPECT_EQ(arena.points, 0xFFFFFFFFu);
    EXPECT_EQ(arena.state, ActiveListInfo::kFinished);
    EXPECT_EQ(arena.iconId, 61u);
    EXPECT_EQ(arena.quality, 5);
    EXPECT_EQ(arena.rewardItemId, 7001u);
    EXPECT_EQ(arena.count, 255);
    EXPECT_EQ(arena.levelOrSeconds, 3600u);
    // Both answers come from fields read above: `kSecondCountdown` is the activity's id,
    // `kFinished` its state.
    EXPECT_TRUE(arena.countsDown());
    EXPECT_TRUE(arena.isOver());
}

// The test demands an empty result from `cutsTaken` for both records. The head's values are passed
// as 0, because they play no part in the body's length.
TEST(ActiveRecords, ACutRecordIsMarkedShort) {
    EXPECT_THAT(cutsTaken(kChest, [](NetPackage& body) { ActiveReward::read(body, 0, 0); }), IsEmpty());
    EXPECT_THAT(cutsTaken(kActivity, [](NetPackage& body) { ActiveListInfo::read(body, 0); }), IsEmpty());
}

} // namespace
} // namespace test
