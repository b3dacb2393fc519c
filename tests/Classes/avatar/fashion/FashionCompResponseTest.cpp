// The fashion compose records against literal bytes, and the sums of the level steps.

#include "Classes/avatar/fashion/FashionCompResponse.h"
#include "Classes/app/Text.h"
#include "tests/support/Hex.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Packets built by hand go through the two readers of FashionCompResponse, and the fields they
// leave are compared with the values written. Several tests read again into the same response, so
// a later read must also replace what an earlier one left. The step sums and the markup need no
// packet: they are checked on values set directly.
const UnitId kMaterial(hex("b1b2b3b4b5b6b7b8").data());

bool readCompInfo(FashionCompResponse& info, const Packet& packet) {
    return info.readCompInfo(*received(packet));
}

bool readSelectList(FashionCompResponse& info, const Packet& packet) {
    return info.readSelectList(*received(packet));
}

// Ends after the needed experience, 300. A caller must append the attributes, the next fashion and
// the other items, each behind a 16-bit count, in that order; a zero count stands for none.
Packet compInfoHead() {
    Packet packet(0x5F11);
    packet.id(sample::makeId(0, 9)).u16(17).u8(3).string("Rose Coat").u16(2).u16(5).u32(40).u32(300);
    return packet;
}

TEST(FashionCompRecords, TheComposeInfoIsReadWithOrWithoutANextFashion) {
    FashionCompResponse info;
    Packet plain = compInfoHead();
    plain.u16(2).string("Charm").u16(35).string("Grace").u16(0xFFFF).u16(0).u16(1).u32(302).u16(26).u8(3);
    ASSERT_TRUE(readCompInfo(info, plain));
    EXPECT_EQ(info.name, "Rose Coat");
    EXPECT_EQ(info.level, 2);
    EXPECT_EQ(info.needExp, 300);
    ASSERT_EQ(info.attributes.size(), 2u);
    // The value stays 65535 and does not turn into -1.
    EXPECT_EQ(info.attributes[1].value, 0xFFFF);
    EXPECT_FALSE(info.nextItem);
    ASSERT_EQ(info.otherItems.size(), 1u);
    EXPECT_EQ(info.otherItems[0].tempId, 302u);
    EXPECT_EQ(info.otherItems[0].iconId, 26u);
    EXPECT_EQ(info.levelCount, 0);
    // The compose info carries neither steps nor materials, so the list still counts as not
    // loaded.
    EXPECT_FALSE(info.listLoaded);

    Packet withNext = compInfoHead();
    withNext.u16(0).u16(1).u32(511).u16(17).u8(4).u16(0);
    ASSERT_TRUE(readCompInfo(info, withNext));
    ASSERT_TRUE(info.nextItem);
    EXPECT_EQ(info.nextItem->tempId, 511u);
    EXPECT_EQ(info.nextItem->quality, 4);
    // The item 302 of the first read must not remain.
    EXPECT_TRUE(info.otherItems.empty());

    // A byte counts the attributes and the other items: those past 255 are read over, and what follows them
    // is read in its place.
    Packet crowded = compInfoHead();
    crowded.u16(256);
    for (int index = 0; index < 256; ++index)
        crowded.string("Charm").u16(uint16_t(index));
    crowded.u16(1).u32(511).u16(17).u8(4).u16(256);
    for (int index = 0; index < 256; ++index)
        crowded.u32(uint32_t(300 + index)).u16(26).u8(2);
    ASSERT_TRUE(readCompInfo(info, crowded));
    ASSERT_EQ(info.attributes.size(), 255u);
    EXPECT_EQ(info.attributes.back().value, 254);
    ASSERT_TRUE(info.nextItem);
    EXPECT_EQ(info.nextItem->tempId, 511u);
    ASSERT_EQ(info.otherItems.size(), 255u);
    // Indexes 0 to 254 are kept, so the last id is 300 + 254 = 554, and 555 is dropped.
    EXPECT_EQ(info.otherItems.back().tempId, 554u);
}

TEST(FashionCompRecords, ACountBeyondTheBodyOrACutBodyChangesNothing) {
    FashionCompResponse info;
    Packet whole = compInfoHead();
    whole.u16(0).u16(0).u16(0);
    ASSERT_TRUE(readCompInfo(info, whole));
    for (const Packet& bad : {Packet(compInfoHead()).u16(300).string("Charm").u16(1), cutShort(whole)}) {
        // Each bad packet starts from a copy of the good response. The first promises 300
        // attributes and holds one, so a reader that stored while reading would leave Charm
        // behind.
        FashionCompResponse kept = info;
        EXPECT_FALSE(readCompInfo(kept, bad));
        EXPECT_EQ(kept.name, "Rose Coat");
        EXPECT_TRUE(kept.attributes.empty());
    }
    EXPECT_FALSE(readSelectList(info, Packet(0x5F13).u16(0x7FFF).u32(1).u16(1)));
    EXPECT_EQ(info.levelCount, 0);
}

TEST(FashionCompRecords, TheMaterialListTakesTheLowByteOfALevelAndAnEmptyStepTable) {
    FashionCompResponse info;
    Packet list(0x5F13);
    list.u16(0)
        .u16(1)
        .bytes(hex("b1b2b3b4b5b6b7b8"))
        .u16(18)
        .u16(0x0105)
        .u8(2)
        .string("Silk Scarf")
        .u32(60)
        .u8(1);
    ASSERT_TRUE(readSelectList(info, list));
    EXPECT_EQ(info.levelCount, 0);
    EXPECT_TRUE(info.levelExp.empty());
    EXPECT_TRUE(info.levelBonus.empty());
    ASSERT_EQ(info.items.size(), 1u);
    const FASHIONITEM& material = info.items[0];
    EXPECT_EQ(material.unitId, kMaterial);
    // The packet holds 0x0105, of which 0x05 is kept.
    EXPECT_EQ(material.level, 5);
    EXPECT_EQ(material.exp, 60);
    EXPECT_EQ(material.needConfirm, 1);
    // Ticks are not part of the packet: a material just read starts unticked.
    EXPECT_FALSE(material.selected || material.preSelected);

    // Steps come as pairs, experience then bonus, and are split into two parallel lists; the last
    // zero is the material count.
    ASSERT_TRUE(readSelectList(info, Packet(0x5F13).u16(2).u32(100).u16(12).u32(200).u16(24).u16(0)));
    EXPECT_EQ(info.levelCount, 2);
    EXPECT_EQ(info.levelExp, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(info.levelBonus, (std::vector<int16_t>{12, 24}));

    // A negative step count reads as no steps, so that a selection never adds negative levels.
    ASSERT_TRUE(readSelectList(info, Packet(0x5F13).u16(0xFFFE).u16(0)));
    // 0xFFFE is -2 as a signed 16-bit number. The two steps of the read before must go as well.
    EXPECT_EQ(info.levelCount, 0);
    EXPECT_TRUE(info.levelExp.empty());
    EXPECT_EQ(info.coveredLevels(), 0);
}

// The covered column is the index of the first step not fully paid, or -1 when none is left, as
// with an empty table. With 250 ticked, the step of 100 is paid and the next ends at 300: index 1,
// one level added, 50 missing. Experience past the last step, 900 against 600, adds nothing more.
TEST(FashionCompRecords, TheTickedExperienceCoversWholeStepsOnly) {
    const struct {
        std::vector<int32_t> steps;
        int32_t ticked;
        int covered;
        int16_t added;
        int32_t missing;
    } cases[] = {
        {{100, 200, 300}, 250, 1, 1, 50}, {{100, 200, 300}, 100, 1, 1, 200}, {{100, 200, 300}, 99, 0, 0, 1},
        {{100, 200, 300}, 600, -1, 3, 0}, {{100, 200, 300}, 900, -1, 3, 0},  {{}, 0, -1, 0, 0},
    };
    for (const auto& [steps, ticked, covered, added, missing] : cases) {
        FashionCompResponse info;
        info.levelExp = steps;
        // The count must match the list, as it does after a read.
        info.levelCount = int16_t(steps.size());
        info.selectExp = ticked;
        EXPECT_EQ(info.checkExpMax(), covered) << ticked;
        EXPECT_EQ(info.coveredLevels(), added) << ticked;
        EXPECT_EQ(info.expToNextStep(), missing) << ticked;
    }
}

// A level of 0 writes no prefix, while 3 puts a coloured +3 before the name. The preview shows the
// level reached, 2 + 3 = 5, and adds its second line only when levels are gained.
TEST(FashionCompRecords, NamesAndLevelsAreWrittenAsMarkup) {
    EXPECT_EQ(fashionNameMarkup("Rose Coat", 0, 2), "<f color=\"FF3D84DC\"><f>Rose Coat</f></f>");
    EXPECT_EQ(fashionNameMarkup("<Rose>", 3, 9),
              "<f color=\"FFFFFFFF\"><f color=\"ff63ff02\">+3<p/></f><f><Rose></f></f>");
    EXPECT_EQ(levelPreviewMarkup(2, 0), "<f>2->2</f>");
    EXPECT_EQ(levelPreviewMarkup(2, 3),
              "<f>2->5<p/><f color=\"ff63ff02\">" + text(TextId{TextFile::UtilExt, 17}) + "3</f></f>");
}

} // namespace
} // namespace test
