// The manor's records as bytes.

#include "Classes/manor/ManorReplies.h"
#include "Classes/manor/ManorSeed.h"
#include "Classes/manor/friends/ManorFriendList.h"
#include "Classes/manor/game/ManorGameRecords.h"
#include "Classes/net/NetPackage.h"
#include "sample/server/Packet.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// Packs hand-written bytes as the body of a package of type 0. The blanks in the hex merely set
// the fields apart. Numbers are little-endian, and a string is a 16-bit length, its characters and
// a closing zero byte, so "0300 4e6f6e 00" is "Non".
std::unique_ptr<NetPackage> body(std::string_view hex) {
    return NetPackage::packWithBody(0, sample::fromHex(hex));
}

TEST(ManorRecords, AFriendPageCarriesItsWordsOnlyWhenEmpty) {
    // One page, page one, no entries. With a count of zero the reader goes on to a string, which
    // becomes emptyText.
    auto empty = body("01 01 00 0300 4e6f6e 00");
    const ManorFriendPage none = ManorFriendPage::read(*empty);
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(none.emptyText, "Non");

    // Page count 3, page 2, one entry: d1070000 is 0x7D1, or 2001, then the name, the help flag
    // and the VIP level. No words follow an entry, so a reader that looked for them here would run
    // past the end.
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
    // Five entries are claimed, but four bytes are left. They make a whole role id, yet an entry
    // without its name is dropped. The flag is what tells this page from one that is really empty.
    EXPECT_TRUE(cut->truncated());
}

// A planted field carries its crop with whole 32-bit ids; an unplanted one its opening condition, empty
// when it is open.
TEST(ManorRecords, TheOwnManorCarriesItsFieldsAndBottlesAndAFriendsItsStates) {
    // The first row is the name, level 3, exp 0x78 = 120 of 0x1F4 = 500, yield 15 and the field
    // count. Each field then has its id and a flag: flag 1 brings the crop, which repeats the
    // field id, and flag 0 brings the condition. The last row is bottles 2 of 5 and 0x5A = 90
    // seconds.
    auto own = body("0400 4661726d 00  0300 78000000 f4010000 0f00  03"
                    "01 01 01 44332211 0300 4f6174 00 58020000 98badcfe 01000080 04 100e0000"
                    "02 00 0000 00"
                    "03 00 0400 4c6f636b 00"
                    "02 05 5a000000");
    const ManorInfo info = ManorInfo::read(*own);
    ASSERT_FALSE(own->truncated());
    EXPECT_EQ(own->remaining(), 0u);
    EXPECT_EQ(info.name, "Farm");
    EXPECT_EQ(info.progress.level, 3);
    EXPECT_EQ(info.progress.exp, 120u);
    EXPECT_EQ(info.progress.expForUpgrade, 500u);
    EXPECT_EQ(info.progress.extraYieldRate, 15);
    EXPECT_EQ(info.bottles, 2);
    EXPECT_EQ(info.bottleMax, 5);
    EXPECT_EQ(info.recoverSeconds, 90u);
    ASSERT_EQ(info.fields.size(), 3u);
    const ManorSeed* crop = info.fields[0].seed.get();
    ASSERT_NE(crop, nullptr);
    EXPECT_EQ(crop->getFieldId(), 1);
    EXPECT_EQ(crop->getSeedId(), 0x11223344u);
    EXPECT_EQ(crop->getSeedName(), "Oat");
    EXPECT_FLOAT_EQ(crop->getLeavGrownTime(), 600.0f);
    // This id and the next use their high bytes and have the top bit set, so a reader that kept 16
    // bits would fail here: 0x80000001 would come out as 1.
    EXPECT_EQ(crop->getPictureId(), 0xFEDCBA98u);
    EXPECT_EQ(crop->getAnimeId(), 0x80000001u);
    EXPECT_EQ(crop->getQuality(), 4);
    EXPECT_EQ(crop->getGrownTime(), 3600u);
    EXPECT_EQ(info.fields[1].seed.get(), nullptr);
    EXPECT_EQ(info.fields[1].openCondition, "");
    EXPECT_EQ(info.fields[2].seed.get(), nullptr);
    EXPECT_EQ(info.fields[2].openCondition, "Lock");

    // A friend's progress has no yield rate, so the field count follows exp 10 of 0x320 = 800
    // directly. Each field has a fixed size here: id, state, 32-bit animation id and help flag. A
    // locked one has them too, as zeros.
    auto friends =
        body("d1070000 0300 416e6e 00 0700 0a000000 20030000 02 01 02 ffffffff 01  02 00 00000000 00");
    const FriendManorInfo manor = FriendManorInfo::read(*friends);
    EXPECT_EQ(friends->remaining(), 0u);
    EXPECT_EQ(manor.roleId, 2001u);
    EXPECT_EQ(manor.name, "Ann");
    EXPECT_EQ(manor.level, 7);
    EXPECT_EQ(manor.exp, 10u);
    EXPECT_EQ(manor.expForUpgrade, 800u);
    ASSERT_EQ(manor.fields.size(), 2u);
    EXPECT_EQ(manor.fields[0].state, FriendFieldRecord::kPlanted);
    EXPECT_EQ(manor.fields[0].cropAnimeId, 0xFFFFFFFFu);
    EXPECT_TRUE(manor.fields[0].needHelp);
    EXPECT_EQ(manor.fields[1].state, FriendFieldRecord::kLocked);
    EXPECT_FALSE(manor.fields[1].needHelp);
}

TEST(ManorRecords, TheGameStartArrivesScaledToSecondsAndFractions) {
    // By row: the opening figures with the rules text, one rule, two sprites, then the bedbug
    // limit, one formation and the two closing figures. The reader scales some of these integers
    // and keeps others as they are.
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
    // Frequency and remaining time come in tenths: 10 is read as 1.0, and 0x19 = 25 as 2.5.
    EXPECT_FLOAT_EQ(start.rules[0].frequency, 1.0f);
    EXPECT_EQ(start.rules[0].showCount, 8u);
    EXPECT_FLOAT_EQ(start.rules[0].remainTime, 2.5f);
    ASSERT_EQ(start.sprites.size(), 2u);
    // Probabilities come in hundredths: 0x0F = 15 is 0.15, and 0x64 = 100 is certainty.
    EXPECT_FLOAT_EQ(start.sprites[0].probability, 0.15f);
    EXPECT_EQ(start.sprites[0].score, 5);
    EXPECT_EQ(start.sprites[1].type, ManorGameSprite::kBedbug);
    EXPECT_FLOAT_EQ(start.sprites[1].probability, 1.0f);
    EXPECT_EQ(start.bedbugLimit, 12);
    ASSERT_EQ(start.formations.size(), 1u);
    EXPECT_EQ(start.formations[0].killNum, 40);
    EXPECT_EQ(start.formations[0].value, 0x3E0);
    EXPECT_FLOAT_EQ(start.formations[0].remainTime, 3.0f);
    // The rate comes in thousandths, 0x1F4 = 500 being 0.5. The limit after it is in whole
    // seconds: the same bytes 1e00 are 30 there, but 3.0 as the formation's remaining time.
    EXPECT_FLOAT_EQ(start.scoreRate, 0.5f);
    EXPECT_FLOAT_EQ(start.harvestLimit, 30.0f);
}

TEST(ManorRecords, HarvestAndWateringAreReadWhole) {
    // Exp 0x96 = 150 for the manor, then one entry for field 2. The byte 07 is not compared, but
    // it has to be read past for the entry's exp to come out as 30.
    auto harvest = body("96000000 01 02 07 1e000000 0300 4f6174 00");
    const ManorHarvest reaped = ManorHarvest::read(*harvest);
    EXPECT_EQ(reaped.manorExp, 150u);
    ASSERT_EQ(reaped.entries.size(), 1u);
    EXPECT_EQ(reaped.entries[0].fieldId, 2);
    EXPECT_EQ(reaped.entries[0].exp, 30u);
    EXPECT_EQ(reaped.entries[0].gained, "Oat");

    // The two zero groups after the exp are an empty notice. In the entry 0x12C is 300 seconds and
    // 0x21 is animation 33; the manor's new progress and the flag for more help close the record.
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
    // The seconds are signed: the bytes that are 0xFFFFFFFF as a friend's crop animation are -1
    // here.
    EXPECT_EQ(ManorTimeTakenOff::read(*taken).seconds, -1);
}

} // namespace
} // namespace quivane
