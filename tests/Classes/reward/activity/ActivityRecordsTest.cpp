// The activity list and the limited-time achievements as the server writes them.

#include "Classes/item/PropItemDisplay.h"
#include "Classes/net/NetPackage.h"
#include "Classes/reward/activity/HuoDongRecords.h"
#include "Classes/reward/activity/LimitAchieveRecords.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

TEST(ActivityRecords, AnActivityIsReadWithItsRewardsAndMarks) {
    Packet packet(0x3C01);
    packet.u32(101).u16(4).string("Harvest run").string("Help the farmers.").string("By the well.");
    packet.string("unused").u8(1).string("10:00 to 22:00").u8(9).u8(3).u8(1).u16(2).string("Gold and more");
    // Two reward items follow the two amounts, each laid out as u32 action id, u32 icon id, u16
    // count and one more byte. The checks below look at the second item, because a wrong width
    // anywhere in the first would shift it.
    packet.u32(500).u32(300).u8(2).u32(7001).u32(3).u16(2).u8(1).u32(7002).u32(6).u16(5).u8(0);
    packet.u8(2).u8(1).u32(60).u32(0xFFFFFFFF);
    const auto package = received(packet);
    const LIST_INFO entry = LIST_INFO::read(*package);
    ASSERT_FALSE(package->truncated());
    // Not being truncated would also hold for a read that stops early. Only nothing remaining
    // shows that the field widths add up to the whole packet.
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(entry.id, 101);
    EXPECT_EQ(entry.icon, 4);
    EXPECT_EQ(entry.name, "Harvest run");
    EXPECT_EQ(entry.intro, "Help the farmers.");
    EXPECT_EQ(entry.tips, "By the well.");
    EXPECT_EQ(entry.extraText, "unused");
    EXPECT_EQ(entry.kind, LIST_INFO::kAutoRun);
    EXPECT_EQ(entry.timeText, "10:00 to 22:00");
    EXPECT_EQ(entry.maxCount, 3);
    EXPECT_EQ(entry.count, 1);
    EXPECT_EQ(entry.buttonPicture, 2);
    EXPECT_EQ(entry.rewardText, "Gold and more");
    EXPECT_EQ(entry.award.firstAmount, 500);
    EXPECT_EQ(entry.award.secondAmount, 300);
    ASSERT_EQ(entry.award.itemCount, 2);
    EXPECT_EQ(entry.award.items[1].actionId, 7002);
    EXPECT_EQ(entry.award.items[1].iconId, 6);
    EXPECT_EQ(entry.award.items[1].count, 5);
    EXPECT_EQ(entry.mark, LIST_INFO::kPrizeMark);
    EXPECT_EQ(entry.secondsLeft, 60);
    // The four bytes 0xFFFFFFFF are read as a signed number, so they arrive as -1 and not as a
    // huge time.
    EXPECT_EQ(entry.secondTime, -1);
}

TEST(ActivityRecords, TheLimitedListAndRowsKeepWhatTheirStatesAllow) {
    LimitAchieveListResponse list;
    ASSERT_TRUE(readsWhole(
        list,
        Packet(0x3C21).u32(2).u32(0).string("Harvest festival").u16(7).u32(5).string("Winter trial").u16(8)));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.entries[1].id, 5);
    EXPECT_EQ(list.entries[1].name, "Winter trial");
    EXPECT_EQ(list.entries[1].icon, 8);
    LimitAchieveListResponse none;
    // A count of 0xFFFFFFFF is -1 when signed. It must give an empty list, since no entry follows
    // it in the packet.
    EXPECT_TRUE(readsWhole(none, Packet(0x3C21).u32(0xFFFFFFFF)));
    EXPECT_EQ(none.count(), 0);

    // Seconds are kept for a running row only; counts keep their low byte, so 0x101 rewards are one.
    Packet rows(0x3C17);
    // The low byte of 0x202 is 2, so two rows are read. In the first row's reward, 0x10002
    // likewise becomes a count of 2 and 0x105 a quality of 5.
    rows.u32(0x202);
    rows.u8(1).string("Run").u32(3700).u32(10).u32(0x101).u32(61).u32(0x10002).u32(8).u32(0x105).string(
        "Egg");
    // This row sends 99 seconds although it is not running. The four bytes must still be consumed,
    // or the id 11 behind them would be misread, but the row ends up with 0 seconds.
    rows.u8(2).string("Done").u32(99).u32(11).u32(0);
    LimitAchieveInfoResponse info;
    ASSERT_TRUE(readsWhole(info, rows));
    ASSERT_EQ(info.rows.size(), 2u);
    const LimitActhieveItem& running = info.rows[0];
    EXPECT_EQ(running.state, LimitActhieveItem::kRunning);
    EXPECT_EQ(running.secondsLeft, 3700);
    EXPECT_EQ(running.id, 10);
    ASSERT_EQ(running.rewards.size(), 1u);
    EXPECT_EQ(running.rewards[0]->templateId, 61u);
    EXPECT_EQ(running.rewards[0]->count, 2);
    EXPECT_EQ(running.rewards[0]->iconId, 8);
    EXPECT_EQ(running.rewards[0]->quality, 5);
    EXPECT_EQ(running.rewards[0]->name, "Egg");
    EXPECT_EQ(info.rows[1].secondsLeft, 0);
    EXPECT_TRUE(info.rows[1].rewards.empty());

    // The row count is its low byte alone, even where the high bytes make the four a negative number.
    LimitAchieveInfoResponse wrapped;
    ASSERT_TRUE(
        readsWhole(wrapped, Packet(0x3C17).u32(0xFFFFFF01).u8(3).string("Kept").u32(0).u32(4).u32(0)));
    ASSERT_EQ(wrapped.rows.size(), 1u);
    EXPECT_EQ(wrapped.rows[0].title, "Kept");

    LimitAchieveInfoResponse cut;
    // The count still promises two rows, yet a shortened packet must leave none, not a list that
    // is filled in part.
    cut.read(*received(cutShort(rows)));
    EXPECT_TRUE(cut.rows.empty());
}

} // namespace
} // namespace test
