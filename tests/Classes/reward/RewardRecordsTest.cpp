/*
 * Packets written by hand are read into the reward records, and the fields are compared with the
 * values written at their places, so a field read with the wrong width or in the wrong order shows
 * up as a wrong value. Reading the whole packet is checked too, which catches a record that stops
 * early or runs past the end. A separate table pins how a month card's remaining seconds become
 * text.
 */
#include "Classes/instance/battlefield/BattlefieldListResponse.h"
#include "Classes/reward/firstrecharge/FirstRechargeMessages.h"
#include "Classes/reward/monthcard/MonthCardInfo.h"
#include "Classes/reward/monthcard/QVVipMonth.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using RewardRecords = OnBareStage;

// The held byte is 2 and the claimed byte is 1, so the card must read as not held but claimed. A
// plain nonzero test would take the 2 as held.
TEST_F(RewardRecords, AMonthCardCountsOnlyAOneAsHeldOrClaimed) {
    const Packet card =
        Packet(0x7C01).u32(301).u32(33).u8(4).u8(2).u32(-5).u32(100).u8(1).u8(1).string("Line");
    const auto package = received(card);
    const MonthCardInfo info = MonthCardInfo::read(*package);
    EXPECT_FALSE(package->truncated());
    EXPECT_EQ(info.cardId, 301u);
    EXPECT_EQ(info.iconId, 33u);
    EXPECT_EQ(info.quality, 4);
    EXPECT_EQ(info.dailyAmount, 100);
    EXPECT_FALSE(info.owned);
    EXPECT_TRUE(info.claimedToday);
    EXPECT_EQ(info.remainSeconds, -5);
    EXPECT_EQ(info.descriptions, std::vector<std::string>{"Line"});
}

// Each limit still belongs to the smaller unit: 3600 s gives 60m, while 3601 s goes on to hours
// and rounds up to 2h.
TEST_F(RewardRecords, TheRemainingTimeIsRoundedUpToItsLargestUnit) {
    const struct {
        int seconds;
        const char* shown;
    } cases[] = {{0, "Expired"}, {-3, "Expired"}, {60, "60s"},    {61, "2m"},
                 {3600, "60m"},  {3601, "2h"},    {86400, "24h"}, {86401, "2d"}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(QVVipMonth::formatRemainTime(seconds), shown) << seconds;
}

TEST_F(RewardRecords, TheFirstRechargeListsAndTheBattlefieldListReadInWireOrder) {
    FirstRechargeInfoRespone info;
    // The closing zero byte is the second list's count, so no entries follow it.
    ASSERT_TRUE(readsWhole(info, Packet(0x7604).u8(1).u16(1).u16(2).u32(7802).u8(3).u8(0)));
    EXPECT_EQ(info.firstRewards.at(0).rewardId, 7802u);
    EXPECT_TRUE(info.secondRewards.empty());
    EXPECT_EQ(info.firstCount, 1);
    EXPECT_EQ(info.secondCount, 0);

    BattlefieldListResponse list;
    ASSERT_TRUE(readsWhole(list, Packet(0x5C0C)
                                     .string("Queue now")
                                     .u8(1)
                                     .u8(4)
                                     .string("Red Vale")
                                     .u8(5)
                                     .u16(20)
                                     .u16(40)
                                     .u8(2)
                                     .u8(3)
                                     .u8(1)
                                     .u32(900)));
    EXPECT_EQ(list.text, "Queue now");
    EXPECT_EQ(list.battlefields.at(0).name, "Red Vale");
    EXPECT_EQ(list.battlefields.at(0).maxLevel, 40);
    EXPECT_EQ(list.number, 900u);
}

} // namespace
} // namespace test
