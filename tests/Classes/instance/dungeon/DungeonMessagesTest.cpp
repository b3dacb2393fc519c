// The replies of the dungeon screen and of the guild dungeon, read from literal packets.

#include "Classes/instance/dungeon/DungeonMessages.h"
#include "Classes/instance/dungeon/LegionDungeonMessages.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Writes replies field by field with a chained packet writer, hands them to the matching response
// class and compares its fields and getters with the numbers written. The order of the writer
// calls is the wire layout these tests pin down, so a field added to a parser has to be written at
// the same place here. `cityList` joins two rows from `city` to a tail and serves both the
// complete and the shortened reads, while the guild replies are written out inside their tests.
// Neighbouring numbers often differ, so that two swapped reads fail a comparison.
Packet& city(Packet& packet, uint16_t id, std::string_view name, uint8_t highlight, uint8_t cleared) {
    // The widths matter as much as the order: the id takes 16 bits and the numbers after the name
    // take 32, so one field read at the wrong width shifts all that follow it.
    packet.u16(id).string(name).u32(7).u32(30).u32(1200).u32(8).u32(22);
    // In order: entries used, allowed and extra (1, 3, 2), the shown number 45, the stars 4 and
    // the range 10 to 20.
    packet.u32(1).u32(3).u32(2).u32(45).u32(4).u32(10).u32(20);
    // Both flags are single bytes, and a reader takes 1 alone as set. The package id and the extra
    // reward close the row.
    return packet.u8(highlight).u8(cleared).u32(501).string("A spare key");
}

/// Two rows, waiting for `waiting`, then the tail of list kind `kind`.
Packet cityList(uint32_t kind, uint32_t waiting = 0xFFFFFFFF) {
    // The default for `waiting`, all bits set, is the value that stands for no wait.
    Packet packet(0x4301);
    // The row count comes first and has to match the number of `city` calls below.
    packet.u32(2);
    city(packet, 11, "Mossy Cellar", 1, 2);
    city(packet, 12, "Sunken Hall", 0, 1);
    // After the waited id come the current power 40, the maximum 120, the GS 3300, the power
    // purchase flag (1, on), the fast clear flag (2, off), the waiting name and the list kind. The
    // kind has to come last, since it decides whether more bytes follow.
    packet.u32(waiting).u32(40).u32(120).u32(3300).u8(1).u8(2).string("Sunken Hall").u32(kind);
    // Kind 1 alone adds bytes: after the first 9 come the global counts 4, 6 and 1; after the
    // second 9 comes one pair of mark flag and count for each row, (1, 3) and (2, 0); the last 1
    // is the share flag. The pairs carry no count of their own, so their number follows from the
    // rows above.
    if (kind == 1)
        packet.u8(9).u8(4).u8(6).u8(1).u8(9).u8(1).u8(3).u8(2).u8(0).u8(1);
    return packet;
}

TEST(DungeonMessages, TheDungeonListReadsRowsTailAndTheMarksOfListKindOne) {
    UnderCitiesResponse plain;
    // Kind 0 ends right after the kind, so a reader that expected marks here would run out of
    // bytes.
    ASSERT_TRUE(readsWhole(plain, cityList(0)));
    const auto& list = plain.list;
    // An assertion rather than an expectation, because the indexing below would be out of bounds
    // with fewer rows.
    ASSERT_EQ(list.cities.size(), 2u);
    const UnderCityInfo& first = list.cities[0];
    EXPECT_EQ(first.id, 11);
    EXPECT_EQ(first.name, "Mossy Cellar");
    EXPECT_EQ(first.pictureId, 7u);
    EXPECT_EQ(first.requiredLevel, 30u);
    EXPECT_EQ(first.requiredGs, 1200u);
    EXPECT_EQ(first.openHourStart, 8u);
    EXPECT_EQ(first.openHourEnd, 22u);
    EXPECT_EQ(first.entriesUsed, 1u);
    EXPECT_EQ(first.entriesAllowed, 3u);
    EXPECT_EQ(first.extraEntries, 2u);
    EXPECT_EQ(first.shownNumber, 45u);
    EXPECT_EQ(first.stars, 4u);
    EXPECT_EQ(first.rangeLow, 10u);
    EXPECT_EQ(first.rangeHigh, 20u);
    EXPECT_TRUE(first.highlighted);
    EXPECT_FALSE(first.cleared) << "a flag of 2 is clear";
    EXPECT_TRUE(list.cities[1].cleared);
    EXPECT_EQ(first.packageId, 501u);
    EXPECT_EQ(first.extraReward, "A spare key");
    // The waited id is 0xFFFFFFFF here, so there is no wait, even though the packet still names
    // Sunken Hall as the waiting dungeon.
    EXPECT_FALSE(list.isWaiting());
    EXPECT_EQ(list.currPower, 40u);
    EXPECT_EQ(list.maxPower, 120u);
    EXPECT_EQ(list.gs, 3300u);
    EXPECT_TRUE(list.powerPurchase);
    EXPECT_FALSE(list.fastClear);
    EXPECT_EQ(list.waitingName, "Sunken Hall");
    // A complete reply without marks sets the count to 0; it does not leave the 255 that a
    // response holds before its first reply.
    EXPECT_EQ(list.globalUsed, 0);
    EXPECT_FALSE(list.share);
    EXPECT_FALSE(first.markPanel);

    UnderCitiesResponse marked;
    // The waited id 12 is that of the second row, and kind 1 brings the marks.
    ASSERT_TRUE(readsWhole(marked, cityList(1, 12)));
    EXPECT_TRUE(marked.list.isWaiting());
    EXPECT_EQ(marked.list.waitingId, 12u);
    EXPECT_EQ(marked.list.globalUsed, 4);
    EXPECT_EQ(marked.list.globalAllowed, 6);
    EXPECT_EQ(marked.list.globalExtra, 1);
    EXPECT_TRUE(marked.list.cities[0].markPanel);
    EXPECT_EQ(marked.list.cities[0].markCount, 3);
    // The second pair is (2, 0): a mark flag of 2 is clear, just as for the flags in the rows.
    EXPECT_FALSE(marked.list.cities[1].markPanel);
    EXPECT_EQ(marked.list.cities[1].markCount, 0);
    EXPECT_TRUE(marked.list.share);
}

TEST(DungeonMessages, AnEmptyListOfKindOneStillCarriesTheGlobalCountsAndTheShareFlag) {
    UnderCitiesResponse empty;
    // With no rows there are no mark pairs, so six bytes follow the kind: 0, then the counts 2, 5
    // and 0, then 0 and the share flag 1. A reader that skipped this block for an empty list would
    // miss the 5 and the share flag.
    const Packet packet = Packet(0x4301)
                              .u32(0)
                              .u32(0xFFFFFFFF)
                              .u32(0)
                              .u32(1)
                              .u32(0)
                              .u8(0)
                              .u8(0)
                              .string("")
                              .u32(1)
                              .u8(0)
                              .u8(2)
                              .u8(5)
                              .u8(0)
                              .u8(0)
                              .u8(1);
    ASSERT_TRUE(readsWhole(empty, packet));
    EXPECT_TRUE(empty.list.cities.empty());
    EXPECT_EQ(empty.list.globalAllowed, 5);
    EXPECT_TRUE(empty.list.share);
}

// A read that fails has to leave the response as it was, so parsed values may be stored only once
// the whole body has been read.
TEST(DungeonMessages, ShortOrOversizedRepliesChangeNothing) {
    UnderCitiesResponse list;
    EXPECT_EQ(list.list.globalUsed, 255) << "the defaults before any reply";
    EXPECT_EQ(list.list.maxPower, 1u);
    // The loss is at the end of the packet, after the rows and the powers. Seeing no rows and a
    // maximum of 1 afterwards shows that the parts already read were not kept.
    list.read(*received(cutShort(cityList(1))));
    EXPECT_TRUE(list.list.cities.empty());
    EXPECT_EQ(list.list.maxPower, 1u);

    Packet huge(0x4301);
    // The count claims 2147483647 rows while the body holds one. The row that can be read must not
    // be kept, and the count must not be relied on before the bytes are there.
    huge.u32(0x7FFFFFFF);
    city(huge, 11, "Mossy Cellar", 1, 0);
    list.read(*received(huge));
    EXPECT_TRUE(list.list.cities.empty());

    LegionUnderCityResponse legion(true);
    // Power 5 of 9, then a count of 1000 rows with only one number behind it. The power is
    // expected to stay 0 although its own field arrived intact.
    legion.read(*received(Packet(0x7902).u32(5).u32(9).u32(1000).u32(1)));
    EXPECT_EQ(legion.getCityCount(), 0u);
    EXPECT_EQ(legion.getCurrPower(), 0u);

    UnderCitiesRecoverPowerResponse power;
    // The recovery amount, the fourth number, is absent, so the 5 must not reach `currPower`.
    power.read(*received(Packet(0x4324).u32(5).u32(9).u32(30)));
    EXPECT_EQ(power.currPower, 0u);
}

TEST(DungeonMessages, DropsAndRecovery) {
    UnderCitiesQueryResponse drops;
    // Two counted lists follow each other: one item as id, name, quality and icon, then one skill
    // as id, 16-bit icon, 16-bit level, number and two texts. The second count can only be found
    // once the item has been read in full.
    ASSERT_TRUE(readsWhole(drops, Packet(0x4322)
                                      .u32(1)
                                      .u32(9001)
                                      .string("Ember Ring")
                                      .u8(4)
                                      .u32(77)
                                      .u32(1)
                                      .u32(60)
                                      .u16(13)
                                      .u16(2)
                                      .u32(150)
                                      .string("Ashen Call")
                                      .string("Burns the foes around")));
    ASSERT_EQ(drops.items.size(), 1u);
    EXPECT_EQ(drops.items[0].tempId, 9001u);
    EXPECT_EQ(drops.items[0].name, "Ember Ring");
    EXPECT_EQ(drops.items[0].quality, 4);
    EXPECT_EQ(drops.items[0].iconId, 77u);
    // The item in this reply carries no quantity, so `count` stays 0.
    EXPECT_EQ(drops.items[0].count, 0u);
    ASSERT_EQ(drops.soulSkills.size(), 1u);
    const SimpleSoulSkillItem& skill = drops.soulSkills[0];
    EXPECT_EQ(skill.id, 60u);
    EXPECT_EQ(skill.iconId, 13);
    EXPECT_EQ(skill.level, 2);
    EXPECT_EQ(skill.number, 150u);
    EXPECT_EQ(skill.firstText, "Ashen Call");
    EXPECT_EQ(skill.secondText, "Burns the foes around");

    UnderCitiesRecoverPowerResponse power;
    // The same reply as in the short case above, now with its fourth number, the recovery amount
    // 2.
    ASSERT_TRUE(readsWhole(power, Packet(0x4324).u32(5).u32(9).u32(30).u32(2)));
    EXPECT_EQ(power.currPower, 5u);
    EXPECT_EQ(power.maxPower, 9u);
    EXPECT_FLOAT_EQ(power.secondsToRecovery, 30);
    EXPECT_EQ(power.recoveryAmount, 2u);
}

TEST(DungeonMessages, TheGuildDungeonListSettingsAndRanking) {
    LegionUnderCityResponse legion(true);
    Packet list(0x7902);
    // Power 30 of 100 and a row count of 1 come before the row. The row holds two ids: 4 is its
    // own, and 12 is that of the dungeon behind it.
    list.u32(30).u32(100).u32(1).u32(4).string("Deep Vault").u32(12).u32(40).u32(20).u32(30).u32(3);
    // The row goes on with the range 5 to 9, done 2 of 6, the shown number 81, the edit flag, the
    // help text and the picture. Here the picture closes the row, while in the normal list it
    // follows the name.
    list.u32(5).u32(9).u32(2).u32(6).u32(81).u8(1).string("Bring torches.").u32(8);
    ASSERT_TRUE(readsWhole(legion, list));
    EXPECT_EQ(legion.getCurrPower(), 30u);
    EXPECT_EQ(legion.getMaxPower(), 100u);
    ASSERT_EQ(legion.getCityCount(), 1u);
    const LegionUnderCityInfo& vault = legion.cities[0];
    EXPECT_EQ(vault.id, 4u);
    EXPECT_EQ(vault.name, "Deep Vault");
    EXPECT_EQ(vault.undercityId, 12u);
    EXPECT_EQ(vault.requiredLevel, 40u);
    EXPECT_EQ(vault.openHour, 20u);
    EXPECT_EQ(vault.openMinute, 30u);
    EXPECT_EQ(vault.stars, 3u);
    EXPECT_EQ(vault.rangeLow, 5u);
    EXPECT_EQ(vault.rangeHigh, 9u);
    EXPECT_EQ(vault.done, 2u);
    EXPECT_EQ(vault.total, 6u);
    EXPECT_EQ(vault.shownNumber, 81u);
    EXPECT_TRUE(vault.canEdit);
    EXPECT_EQ(vault.help, "Bring torches.");
    EXPECT_EQ(vault.pictureId, 8u);
    // Only a flag of 1 lets the player change the settings.
    LegionUnderCityResponse other(true);
    Packet twoFlag(0x7902);
    twoFlag.u32(30).u32(100).u32(1).u32(4).string("Deep Vault").u32(12).u32(40).u32(20).u32(30).u32(3);
    // Only the edit flag differs from the first packet, so the changed `canEdit` can come from
    // nothing else.
    twoFlag.u32(5).u32(9).u32(2).u32(6).u32(81).u8(2).string("Bring torches.").u32(8);
    ASSERT_TRUE(readsWhole(other, twoFlag));
    ASSERT_EQ(other.getCityCount(), 1u);
    EXPECT_FALSE(other.cities[0].canEdit);

    LegionUndercitySetInfoRespose settings(true);
    // The current choice comes first, as difficulty 2, dungeon 12 and the time 21:15, followed by
    // a counted list of choices. The one choice uses 3 and 13, so that its ids cannot be mistaken
    // for the current ones.
    ASSERT_TRUE(readsWhole(
        settings,
        Packet(0x7908).u32(2).u32(12).u32(21).u32(15).u32(1).u32(3).u32(13).string("Deep Vault, hard")));
    EXPECT_EQ(settings.getCurrDiffId(), 2u);
    EXPECT_EQ(settings.getUndercityId(), 12u);
    EXPECT_EQ(settings.getTimeHour(), 21u);
    EXPECT_EQ(settings.getTimeMin(), 15u);
    ASSERT_EQ(settings.choices.size(), 1u);
    EXPECT_EQ(settings.choices[0].difficultyId, 3u);
    EXPECT_EQ(settings.choices[0].undercityId, 13u);
    EXPECT_EQ(settings.choices[0].name, "Deep Vault, hard");

    LegionUndercityRankResponse rank(true);
    ASSERT_TRUE(
        readsWhole(rank, Packet(0xD0A1).u32(1).u32(1).u32(4242).string("Brannoc").u32(3).u32(9000).u32(12)));
    ASSERT_EQ(rank.getRankListCount(), 1u);
    EXPECT_EQ(rank.rows[0].roleId, 4242u);
    EXPECT_EQ(rank.rows[0].name, "Brannoc");
    EXPECT_EQ(rank.rows[0].profession, 3u);
    EXPECT_EQ(rank.rows[0].firstValue, 9000u);
    EXPECT_EQ(rank.rows[0].secondValue, 12u);

    // Built with false, the response reads the body as a refusal: it takes the message and leaves
    // the ranking empty.
    LegionUndercityRankResponse refusedRank(false);
    ASSERT_TRUE(readsWhole(refusedRank, Packet::refusal(0xD0A1, "No guild.")));
    EXPECT_EQ(refusedRank.GetErrorMsg(), "No guild.");
    EXPECT_EQ(refusedRank.getRankListCount(), 0u);
}

TEST(DungeonMessages, ASacrificeQuestionCarriesExactlyFourAnswers) {
    // The two ids have different bytes, so that reading one of them into both places is noticed.
    const sample::Id entity{1, 2, 3, 4, 5, 6, 7, 8};
    const sample::Id question{9, 9, 9, 9, 9, 9, 9, 9};
    LegoinUnderCitySacrificeRespose sacrifice;
    // No count precedes the answers: four strings follow the question directly, and a reader has
    // to take exactly that many. The question's id stands between the time 15 and the number 77.
    ASSERT_TRUE(readsWhole(sacrifice, Packet(0x790C)
                                          .id(entity)
                                          .u32(2)
                                          .u32(3)
                                          .u32(15)
                                          .id(question)
                                          .u32(77)
                                          .string("Which flame never dies?")
                                          .string("Hearth")
                                          .string("Torch")
                                          .string("Star")
                                          .string("Candle")));
    EXPECT_FALSE(sacrifice.getEntityId().isNull());
    EXPECT_NE(sacrifice.getEntityId(), sacrifice.getQuestionId());
    EXPECT_EQ(sacrifice.getCurrNum(), 2u);
    EXPECT_EQ(sacrifice.getMaxNum(), 3u);
    EXPECT_EQ(sacrifice.getTime(), 15u);
    EXPECT_EQ(sacrifice.getId(), 77u);
    EXPECT_EQ(sacrifice.getQuestion(), "Which flame never dies?");
    EXPECT_EQ(sacrifice.answers()[0], "Hearth");
    EXPECT_EQ(sacrifice.answers()[1], "Torch");
    EXPECT_EQ(sacrifice.answers()[2], "Star");
    EXPECT_EQ(sacrifice.answers()[3], "Candle");
}

} // namespace
} // namespace test
