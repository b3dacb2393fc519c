// The reward board's replies and the two ranking replies, read from literal bodies.

#include "Classes/reward/board/RewardMessages.h"
#include "Classes/reward/board/AchievementMessages.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Builds reply bodies value by value, reads them into the response types and compares the fields,
// so the order of the chained calls is the wire order being tested. This helper appends one reward
// row to a packet and returns the result, which lets calls nest: the innermost call writes the
// first row. Only the id and the state differ between rows. The reward responses are built with a
// flag, true where the body holds data and false where it holds a refusal's text; the two ranking
// replies take no flag.
Packet entry(Packet packet, uint32_t id, uint8_t state) {
    return packet.u32(id)
        .u32(900)
        .u32(33)
        .u8(2)
        .u16(5)
        .u8(1)
        .string("Hunter")
        .string("Defeat 50.")
        .u32(7)
        .u32(50)
        .u8(state)
        .u32(20);
}

TEST(RewardMessages, CategoriesAndEntriesAreReadWhole) {
    PKRewardResponse categories(true);
    // After the u16 count, each category is an id, a picture id and three bytes, the last of which
    // is totalNum: 11, 1, 2, 3, 4 gives totalNum 4. The closing u32 of 1000 belongs to the whole
    // reply, not to the second category.
    ASSERT_TRUE(readsWhole(
        categories,
        Packet(0x5301).u16(2).u32(11).u32(1).u8(2).u8(3).u8(4).u32(12).u32(2).u8(0).u8(1).u8(1).u32(1000)));
    ASSERT_EQ(categories.categories.size(), 2u);
    EXPECT_EQ(categories.categories[0].pkTypeId, 11u);
    EXPECT_EQ(categories.categories[0].totalNum, 4);
    EXPECT_EQ(categories.categories[1].pictureId, 2u);
    EXPECT_EQ(categories.getTotalPoint(), 1000u);

    SUBRewardResponse entries(true);
    // The head is a u32, three bytes and the u16 count of rows. The first byte is the number that
    // can be awarded, here 1, and the third is the total, here 3. The inner call writes row 101,
    // so row 102 comes second.
    ASSERT_TRUE(
        readsWhole(entries, entry(entry(Packet(0x5303).u32(99).u8(1).u8(2).u8(3).u16(2), 101, 1), 102, 3)));
    EXPECT_EQ(entries.getPkCanAwardNum(), 1);
    EXPECT_EQ(entries.getPkTotalNum(), 3);
    ASSERT_EQ(entries.getSize(), 2u);
    const _SUBReward& second = entries.entries[1];
    EXPECT_EQ(second.subTypeId, 102u);
    EXPECT_EQ(second.count, 5);
    EXPECT_EQ(second.description, "Defeat 50.");
    EXPECT_EQ(second.progressGoal, 50u);
    // The 3 handed to entry for row 102; the 20 checked below is the u32 that follows this byte.
    EXPECT_EQ(second.state, _SUBReward::kNeedsPackage);
    EXPECT_EQ(second.shownNumber, 20u);
}

TEST(RewardMessages, ARefusedReplyHoldsOnlyItsText) {
    // With false, the same message type is read as a text and no rows are looked for.
    SUBRewardResponse entries(false);
    ASSERT_TRUE(readsWhole(entries, Packet::refusal(0x5303, "Not now.")));
    EXPECT_EQ(entries.GetErrorMsg(), "Not now.");
    EXPECT_EQ(entries.getSize(), 0u);

    // Before any body is read the level is kNoLevel, which is distinct from a level that the
    // server sent, such as the 30 below.
    UpdateResResponse unread(true);
    EXPECT_EQ(unread.getResLv(), UpdateResResponse::kNoLevel);
    UpdateResResponse package(true);
    ASSERT_TRUE(readsWhole(package, Packet(0x5318).string("Fetch the maps?").u32(30)));
    EXPECT_EQ(package.getResTip(), "Fetch the maps?");
    EXPECT_EQ(package.getResLv(), 30);
}

TEST(RewardMessages, ACountBeyondTheBodyReadsNoEntries) {
    // The count promises 40 categories of 11 bytes each, 440 in all, but only 15 bytes follow it.
    // Even the one category that is there in full must not be kept.
    const auto body = received(Packet(0x5301).u16(40).u32(11).u32(1).u8(0).u8(0).u8(0).u32(0));
    PKRewardResponse categories(true);
    categories.read(*body);
    EXPECT_TRUE(body->truncated());
    EXPECT_TRUE(categories.categories.empty());
}

TEST(AchievementMessages, TheRankingAndTheRewardBandsAreReadWhole) {
    AchievementResponse ranking;
    // The player's own figure and rank come first, then the count. Each row is a rank, a u32 that
    // is not checked here, the name, the profession, the nation and two figures, so Brannoc's 2,
    // 1, 910, 31 are profession 2, nation 1 and the figures 910 and 31.
    ASSERT_TRUE(readsWhole(ranking, Packet(0xD05C)
                                        .u32(160)
                                        .u32(3)
                                        .u32(2)
                                        .u32(1)
                                        .u32(0)
                                        .string("Brannoc")
                                        .u32(2)
                                        .u32(1)
                                        .u32(910)
                                        .u32(31)
                                        .u32(2)
                                        .u32(0)
                                        .string("Aldric")
                                        .u32(1)
                                        .u32(2)
                                        .u32(160)
                                        .u32(4)));
    EXPECT_EQ(ranking.ownFigure, 160);
    EXPECT_EQ(ranking.ownRank, 3);
    ASSERT_EQ(ranking.entries.size(), 2u);
    EXPECT_EQ(ranking.entries[0].rank, 1);
    EXPECT_EQ(ranking.entries[0].profession, 2u);
    EXPECT_EQ(ranking.entries[0].firstFigure, 910u);
    EXPECT_EQ(ranking.entries[0].secondFigure, 31u);
    EXPECT_EQ(ranking.entries[1].name, "Aldric");
    EXPECT_EQ(ranking.entries[1].nation, 2u);
    EXPECT_EQ(ranking.entries[1].secondFigure, 4u);

    AchievementResponse nobody;
    // As a signed number 0xFFFFFFFF is -1. It has to mean no rows, and the body still counts as
    // read to its end.
    ASSERT_TRUE(readsWhole(nobody, Packet(0xD05C).u32(0).u32(0).u32(0xFFFFFFFF))) << "a negative count";
    EXPECT_TRUE(nobody.entries.empty());

    AwardsArticlesResponse bands;
    // A band is a byte, its first and last rank and a count of rewards; a reward is three u32
    // values, a quality byte and a name. The first band covers ranks 1 to 3 with one reward, the
    // second 4 to 10 with none.
    ASSERT_TRUE(readsWhole(bands, Packet(0x5C37)
                                      .u32(2)
                                      .u8(1)
                                      .u32(1)
                                      .u32(3)
                                      .u32(1)
                                      .u32(61)
                                      .u32(2)
                                      .u32(8)
                                      .u8(5)
                                      .string("Dragon egg")
                                      .u8(1)
                                      .u32(4)
                                      .u32(10)
                                      .u32(0)));
    ASSERT_EQ(bands.bands.size(), 2u);
    EXPECT_EQ(bands.bands[0].lastRank, 3u);
    ASSERT_EQ(bands.bands[0].rewards.size(), 1u);
    EXPECT_EQ(bands.bands[0].rewards[0].quality, 5u);
    EXPECT_EQ(bands.bands[0].rewards[0].name, "Dragon egg");
    EXPECT_TRUE(bands.bands[1].rewards.empty()) << "a band without rewards";
}

} // namespace
} // namespace test
