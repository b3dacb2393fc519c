// The soul stone records and the enhancement model, as bytes.

#include "Classes/soul/stone/SoulStoneRecords.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/messages/soulstone.h"
#include "Classes/soul/stone/SoulStoneEnhanceData.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// Line 1, "Might" in 0x112233, "12%", locked, grade 3: no two of its numbers alike.
constexpr std::string_view kMightLine = "0100 0500 4d69676874 00 33221100 0300 313225 00 0200 0300";
// Needs 4, holds 9; template 77, its identity, 2 of "Ore", kind 2, quality 1, icon 300, the rest zero.
constexpr std::string_view kOre = "0400 0900 4d000000 0102030405060708 0200 0300 4f7265 00 02 00 01 2c01"
                                  "0000 0000 00000000 00000000 0000 00000000 0000 00";

// Builds a reply from hex digits, whose spaces only group the fields. Result 0 marks a success;
// the tests below pass 1 or 2 for a refusal. The caller owns the package and keeps it where it
// wants to look at what is left unread.
std::unique_ptr<NetPackage> body(MessageType type, const std::string& hex, uint8_t result = 0) {
    return NetPackage::packWithBody(type, test::hex(hex), result);
}

TEST(SoulStoneRecords, TheListSkipsItsLeadingFieldsAndReadsEachStone) {
    // Two numbers and two bytes are skipped before the notice. A text is a 16-bit little-endian
    // length, its bytes and a zero byte that the length leaves out: 0400 4e6f7465 00 is "Note".
    // Then come the count, two stones and one byte ff that belongs to nothing.
    auto package = body(msg::ReqSoulStoneListReply, "01000000 02000000 01 00 0400 4e6f7465 00 02000000"
                                                    "0100 0700 0100 0300 4f6e65 00 0000 00"
                                                    "0200 0800 0000 0300 54776f 00 0400 4869 6e74 00 ff");
    SoulStoneListResponse list;
    list.read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(list.unsafeAreaNotice, "Note");
    ASSERT_EQ(list.stones.size(), 2u);
    EXPECT_EQ(list.stones[0].id, 1);
    EXPECT_EQ(list.stones[0].icon, 7);
    EXPECT_EQ(list.stones[0].state, SoulStoneShow::kOpenable);
    EXPECT_EQ(list.stones[0].hint, "");
    EXPECT_EQ(list.stones[1].state, 0);
    EXPECT_EQ(list.stones[1].hint, "Hint");
    // The ff is still there: reading stopped exactly after the second stone.
    EXPECT_EQ(package->remaining(), 1u);

    // A count of 0 still leaves the notice to be read, and nothing is left over.
    auto empty = body(msg::ReqSoulStoneListReply, "00000000 00000000 00 00 0300 4e6f77 00 00000000");
    SoulStoneListResponse none;
    none.read(*empty);
    EXPECT_EQ(none.unsafeAreaNotice, "Now");
    EXPECT_TRUE(none.stones.empty());
    EXPECT_EQ(empty->remaining(), 0u);

    // Announces five stones and ends after the first one's id. It is read into the list filled
    // above, whose two stones must stay; so the records may be handed over only once the whole
    // reply has been read.
    auto shortOne = body(msg::ReqSoulStoneListReply, "00000000 00000000 00 00 0000 00 05000000 0100");
    list.read(*shortOne);
    EXPECT_TRUE(shortOne->truncated());
    EXPECT_EQ(list.stones.size(), 2u) << "a short list changes nothing";
}

TEST(SoulStoneRecords, ALineReadAloneTakesExactlyItsSixFields) {
    // The extra byte aa shows whether the line reads too far.
    auto package = body(msg::ReqDeblockOneAttrReply, std::string(kMightLine) + "aa");
    const SoulStoneAttr line = SoulStoneAttr::read(*package);
    EXPECT_EQ(line.slot, 1);
    EXPECT_EQ(line.name, "Might");
    // The bytes 33 22 11 00 are little-endian and give 0x00112233.
    EXPECT_EQ(line.nameColor, 0x112233u);
    EXPECT_EQ(line.valueText, "12%");
    EXPECT_EQ(line.lockState, SoulStoneAttr::kLocked);
    EXPECT_EQ(line.valueQuality, 3);
    EXPECT_EQ(line.valueColor(), 0xF19C9Fu) << "grade + 1";
    EXPECT_EQ(package->remaining(), 1u);
}

TEST(SoulStoneRecords, AValueGradeOutsideTheTableIsWhiteAndALineOutsideOneToThreeHasNoRow) {
    struct Case {
        uint16_t slot;
        uint16_t grade;
        bool hasLine;
        Rgb color;
    };
    // Slot and grade are tested side by side but do not affect each other. Rows exist for slots 1
    // to 3, so 0 and 4 are the nearest misses. Grade 4 is the last one here with a colour of its
    // own; 5 lies past the table, and 0xFFFF checks that adding 1 to the largest grade does not
    // lead back into it.
    for (const Case& each :
         {Case{1, 0, true, 0xFFFFFF}, Case{3, 1, true, 0x3D84DC}, Case{0, 4, false, 0xEB6100},
          Case{4, 5, false, 0xFFFFFF}, Case{0xFFFF, 0xFFFF, false, 0xFFFFFF}}) {
        SoulStoneAttr line;
        line.slot = each.slot;
        line.valueQuality = each.grade;
        EXPECT_EQ(line.hasLine(), each.hasLine) << each.slot;
        EXPECT_EQ(line.valueColor(), each.color) << each.grade;
    }
}

TEST(SoulStoneRecords, TheDetailReadsItsThreeListsInOrder) {
    // Stone 3, lock cost 5, the hint "Type" and its cost 2, then three lists, each led by a 32-bit
    // count: one line, no unsaved lines, one material. The empty list in the middle shows that its
    // count is read even when no record follows.
    auto package = body(msg::ReqSoulStoneDetailReply, "0300 05000000 0400 54797065 00 02000000"
                                                      "01000000" +
                                                          std::string(kMightLine) + "00000000 01000000" +
                                                          std::string(kOre));
    SoulStoneDetailResponse reply;
    reply.read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    const SoulStoneDetail& detail = reply.detail;
    EXPECT_EQ(detail.stoneId, 3);
    EXPECT_EQ(detail.lockCost, 5u);
    EXPECT_EQ(detail.extraHint, "Type");
    EXPECT_EQ(detail.extraCost, 2u);
    ASSERT_EQ(detail.attrs.size(), 1u);
    EXPECT_EQ(detail.attrs[0].name, "Might");
    EXPECT_TRUE(detail.unsavedAttrs.empty());
    ASSERT_EQ(detail.materials.size(), 1u);
    EXPECT_EQ(detail.materials[0].need, 4);
    // Need and have stand before the item itself, so a swap or a wrong width there would shift the
    // item's fields as well.
    EXPECT_EQ(detail.materials[0].have, 9);
    ASSERT_NE(detail.materials[0].item, nullptr);
    EXPECT_EQ(detail.materials[0].item->templateId, 77u);
    EXPECT_EQ(detail.materials[0].item->name, "Ore");
    EXPECT_EQ(detail.materials[0].item->iconId, 300);
    EXPECT_FALSE(detail.materials[0].item->hasSlot);

    // Stone 4 with one line announced, cut off after that line's slot. The id 4 has been read by
    // then, yet the reply must still hold stone 3.
    auto shortOne = body(msg::ReqSoulStoneDetailReply, "0400 05000000 0000 00 02000000 01000000 0200");
    reply.read(*shortOne);
    EXPECT_TRUE(shortOne->truncated());
    EXPECT_EQ(reply.detail.stoneId, 3) << "a short detail changes nothing";
}

// Stone enhancement: 500 soul experience, 100 a line in experience, 20 in diamonds.
constexpr std::string_view kEnhanceHead = "f4010000 64000000 14000000";
// Slot n, "A" in opaque white, value "1" of grade 1, progress 2500, "R" and "P" over the bars, state s.
std::string enhanceAttr(int slot, int state) {
    // Slot and state are written as one digit after a 0, so both must lie between 0 and 9: slot 2
    // becomes 0200, a little-endian 2. The progress c4090000 is 0x09c4, or 2500.
    char text[160];
    std::snprintf(text, sizeof text,
                  "0%d00 0100 41 00 ffffffff 0100 31 00 01000000 c4090000 0100 52 00 0100 50 00 0%d", slot,
                  state);
    return text;
}

TEST(SoulStoneRecords, TheEnhancementDetailReadsTheReasonOnlyWhenTheStoneCannotBeEnhanced) {
    SoulStoneEnhanceDataWrap model(3);
    // After the three figures the flag 01 says that the stone can be enhanced, so the count 0300
    // follows at once, with no reason text between.
    model.onReceived(*body(msg::ReqSoulStoneEnhanceDetailReply, std::string(kEnhanceHead) + "01 0300" +
                                                                    enhanceAttr(1, 2) + enhanceAttr(2, 1) +
                                                                    enhanceAttr(3, 0)));
    EXPECT_EQ(model.getSoulExp(), 500u);
    EXPECT_TRUE(model.getCanEnhance());
    ASSERT_EQ(model.getAttrs().size(), 3u);
    EXPECT_EQ(model.getAttrs()[1].slot, 2);
    EXPECT_EQ(model.getAttrs()[1].progress, 2500u);
    EXPECT_EQ(model.getAttrs()[1].ratioText, "R");
    EXPECT_EQ(model.getAttrs()[1].progressText, "P");
    EXPECT_EQ(model.getAttrs()[1].nameColor, 0xffffffffu);

    // The states are 2, 1 and 0. Soul experience is charged for state 2 alone, 1 × 100; diamonds
    // for states 2 and 1, 2 × 20.
    EXPECT_EQ(model.getNeedSoulExp({true, true, true}), 100u);
    EXPECT_EQ(model.getNeedDiamond({true, true, true}), 40u);
    EXPECT_EQ(model.getNeedDiamond({false, true}), 20u) << "a missing flag is not chosen";
    EXPECT_EQ(model.getNeedSoulExp({true, true, true, true}), 100u) << "only positions of attributes count";

    // With the flag 00 the reason "No ore" has to be read before the count. Skipping it would take
    // the text's length for the number of attributes.
    model.onReceived(*body(msg::ReqSoulStoneEnhanceDetailReply,
                           std::string(kEnhanceHead) + "00 0600 4e6f206f7265 00 0100" + enhanceAttr(1, 2)));
    EXPECT_FALSE(model.getCanEnhance());
    EXPECT_EQ(model.getCannotEnhanceMsg(), "No ore");
    EXPECT_EQ(model.getAttrs().size(), 1u) << "a second detail replaces the records";

    // The body of a refusal is just its text. The model clears the attributes and the soul
    // experience but must not read from the package, so the text is left for the caller.
    auto refused = body(msg::ReqSoulStoneEnhanceDetailReply, "0400 4f6f7073 00", 1);
    model.onReceived(*refused);
    EXPECT_TRUE(model.getAttrs().empty());
    EXPECT_EQ(model.getSoulExp(), 0u);
    EXPECT_EQ(model.getCannotEnhanceMsg(), "No ore") << "kept by a refusal";
    EXPECT_EQ(refused->popString(), "Oops") << "the caller still reads the refusal";
}

TEST(SoulStoneRecords, AnEnhancementResultFoldsIntoTheAttributesOfItsSlotOnly) {
    SoulStoneEnhanceDataWrap model(3);
    model.onReceived(*body(msg::ReqSoulStoneEnhanceDetailReply,
                           std::string(kEnhanceHead) + "01 0200" + enhanceAttr(1, 2) + enhanceAttr(2, 2)));
    // Slot 2 to 10000 and state 1 with "Q" gained "G"; slot 9 matches nothing.
    model.onReceived(*body(msg::ReqSoulStoneEnhanceReply,
                           "2c010000 0200 0200 10270000 0100 51 00 0100 47 00 01"
                           "0900 10270000 0000 00 0000 00 00"));
    // 2c010000 is 0x12c, or 300, and replaces the 500 of the detail.
    EXPECT_EQ(model.getSoulExp(), 300u);
    // Both results are kept, even that of slot 9, which matches no attribute.
    ASSERT_EQ(model.getEnhanceResult().size(), 2u);
    EXPECT_EQ(model.getEnhanceResult()[0].gainText, "G");
    const auto& attrs = model.getAttrs();
    // Slot 1 has no result, so it keeps its 2500.
    EXPECT_EQ(attrs[0].progress, 2500u);
    EXPECT_EQ(attrs[1].progress, 10000u);
    EXPECT_EQ(attrs[1].progressText, "Q");
    EXPECT_EQ(attrs[1].state, 1);
    // A result carries progress, its text and the state; the ratio and value texts stay as the
    // detail gave them.
    EXPECT_EQ(attrs[1].ratioText, "R") << "kept";
    EXPECT_EQ(attrs[1].valueText, "1");

    // A refusal, with an empty text, drops the gains of the enhancement before it.
    model.onReceived(*body(msg::ReqSoulStoneEnhanceReply, "0000 00", 2));
    EXPECT_TRUE(model.getEnhanceResult().empty());
    EXPECT_EQ(model.getAttrs()[1].progress, 10000u) << "a refusal leaves the attributes";
}

} // namespace
} // namespace quivane
