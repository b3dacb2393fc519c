// The manor's records as bytes.

#include "Classes/manor/ManorReplies.h"
#include "Classes/manor/friends/ManorFriendList.h"
#include "Classes/manor/game/ManorGameRecords.h"
#include "Classes/net/NetPackage.h"
#include "sample/server/Packet.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

std::unique_ptr<NetPackage> body(std::string_view hex) {
    return NetPackage::packWithBody(0, sample::fromHex(hex));
}

TEST(ManorRecords, AFriendPageCarriesItsWordsOnlyWhenEmpty) {
    auto empty = body("01 01 00 0300 4e6f6e 00");
    const ManorFriendPage none = ManorFriendPage::read(*empty);
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(none.emptyText, "Non");

    auto full = body("03 02 01 d1070000 0300 416e6e 00 01 03");
    const ManorFriendPage page = ManorFriendPage::read(*full);
    ASSERT_EQ(page.entries.size(), 1u);
    EXPECT_EQ(page.pageCount, 3);
    EXPECT_EQ(page.pageNumber, 2);
    EXPECT_EQ(page.entries[0].roleId, 2001u);
    EXPECT_EQ(page.entries[0].name, "Ann");
    EXPECT_TRUE(page.entries[0].canHelp);
    EXPECT_EQ(page.entries[0].vipLevel, 3);
    EXPECT_EQ(full->remaining(), 0u);

    // A count beyond the bytes reads nothing.
    auto cut = body("01 01 05 d1070000");
    EXPECT_TRUE(ManorFriendPage::read(*cut).entries.empty());
    EXPECT_TRUE(cut->truncated());
}

TEST(ManorRecords, TheGameStartArrivesScaledToSecondsAndFractions) {
    auto package = body("03 5a000000 0c000000 01 0200 4869 00"
                        "01 0a00 08000000 1900"
                        "02 00 01000000 0f 0500  02 02000000 64 0000"
                        "0c 01 2800 e003 1e00 f401 1e00");
    const ManorGameStart start = ManorGameStart::read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(start.bottles, 3);
    EXPECT_EQ(start.recoverSeconds, 90u);
    EXPECT_EQ(start.fieldAnimeId, 12u);
    EXPECT_TRUE(start.showRules);
    EXPECT_EQ(start.ruleDesc, "Hi");
    ASSERT_EQ(start.rules.size(), 1u);
    EXPECT_FLOAT_EQ(start.rules[0].frequency, 1.0f);
    EXPECT_EQ(start.rules[0].showCount, 8u);
    EXPECT_FLOAT_EQ(start.rules[0].remainTime, 2.5f);
    ASSERT_EQ(start.sprites.size(), 2u);
    EXPECT_FLOAT_EQ(start.sprites[0].probability, 0.15f);
    EXPECT_EQ(start.sprites[0].score, 5);
    EXPECT_EQ(start.sprites[1].type, ManorGameSprite::kBedbug);
    EXPECT_FLOAT_EQ(start.sprites[1].probability, 1.0f);
    EXPECT_EQ(start.bedbugLimit, 12);
    ASSERT_EQ(start.formations.size(), 1u);
    EXPECT_EQ(start.formations[0].killNum, 40);
    EXPECT_EQ(start.formations[0].value, 0x3E0);
    EXPECT_FLOAT_EQ(start.formations[0].remainTime, 3.0f);
    EXPECT_FLOAT_EQ(start.scoreRate, 0.5f);
    EXPECT_FLOAT_EQ(start.harvestLimit, 30.0f);
}

TEST(ManorRecords, HarvestAndWateringAreReadWhole) {
    auto harvest = body("96000000 01 02 07 1e000000 0300 4f6174 00");
    const ManorHarvest reaped = ManorHarvest::read(*harvest);
    EXPECT_EQ(reaped.manorExp, 150u);
    ASSERT_EQ(reaped.entries.size(), 1u);
    EXPECT_EQ(reaped.entries[0].fieldId, 2);
    EXPECT_EQ(reaped.entries[0].exp, 30u);
    EXPECT_EQ(reaped.entries[0].gained, "Oat");

    auto watering = body("05000000 0000 00 01 03 2c010000 21000000 01  0400 0a000000 20030000 0600 00");
    const ManorWatering watered = ManorWatering::read(*watering);
    ASSERT_FALSE(watering->truncated());
    EXPECT_EQ(watered.expPerField, 5u);
    ASSERT_EQ(watered.entries.size(), 1u);
    EXPECT_EQ(watered.entries[0].secondsTakenOff, 300u);
    EXPECT_EQ(watered.entries[0].animeId, 33u);
    EXPECT_TRUE(watered.entries[0].earnedExp);
    EXPECT_EQ(watered.entries[0].fieldId, 3);
    EXPECT_EQ(watered.progress.level, 4);
    EXPECT_EQ(watered.progress.exp, 10u);
    EXPECT_EQ(watered.progress.expForUpgrade, 800u);
    EXPECT_EQ(watered.progress.extraYieldRate, 6);
    EXPECT_FALSE(watered.moreHelp);

    auto taken = body("02 ffffffff");
    EXPECT_EQ(ManorTimeTakenOff::read(*taken).seconds, -1);
}

} // namespace
} // namespace quivane
