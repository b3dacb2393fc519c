/*
 * Checks how SkillInfoReponse and its avatar edition turn a packet body into the record in `info`.
 * The tests write a body by hand in wire order, have the reply read it and compare the fields.
 * fullHead supplies the shared full layout and stops before the emblem bytes, so that a test can
 * choose how the body ends. The short soul tree layout goes through soulTreeRead instead, and must
 * not inherit anything from an earlier full read.
 */
#include "Classes/skill/SkillInfoReponse.h"

#include "engine/base/Log.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Writes a list in its wire form: a 16 bit count, then that many strings. An empty list is just
// the count 0.
Packet& strings(Packet& packet, std::initializer_list<const char*> lines) {
    packet.u16(uint16_t(lines.size()));
    for (const char* line : lines)
        packet.string(line);
    return packet;
}

/// The full body up to `learnable`, each field of its own value so that two reads that swap show.
Packet fullHead(uint16_t type, uint8_t active) {
    Packet packet(type);
    packet.string("Fireball").string("Hurls fire.").string("Role level").u8(12).u8(25);
    packet.string("Soul Storm").u8(1).u8(3);
    packet.u16(30).u16(12).u16(40);
    packet.u8(8).u8(2).u8(5).u8(6).u8(9);
    strings(packet, {"Deals 190 damage", "Burns"});
    strings(packet, {});
    // A count above 255 shows that the reader takes all 16 bits of it; the low byte of 300 alone
    // is 44.
    packet.u16(300);
    for (int k = 0; k < 300; ++k)
        packet.string(std::to_string(k));
    packet.u8(7).u8(2).u8(5).u8(active).u32(0x01020304).u16(77).u8(1);
    return packet;
}

struct Edition {
    std::unique_ptr<SkillInfoReponse> (*make)();
    uint16_t type;
};

// The second lambda must return the base class pointer itself, since a function that returns a
// unique_ptr to the derived class does not convert to the type of `make`, even though the pointers
// themselves convert.
const Edition kEditions[] = {
    {[] { return std::make_unique<SkillInfoReponse>(); }, 0x3311},
    {[] { return std::unique_ptr<SkillInfoReponse>(std::make_unique<AvatarSkillInfoReponse>()); }, 0x7411},
};

TEST(SkillInfoReponse, BothEditionsReadTheFullBodyInWireOrder) {
    for (const Edition& edition : kEditions) {
        const auto reply = edition.make();
        EXPECT_EQ(reply->getType(), edition.type);
        EXPECT_FALSE(reply->info.has_value());

        Packet packet = fullHead(edition.type, 2);
        // The longest emblem tail: hasEmblem 1, section mark 1, name, level 4 and equipped 1, then
        // picture, text and value, which are there because both marks are 1.
        packet.u8(1).u8(1).string("Emblem of Fury").u8(4).u8(1).u32(0x0A0B0C0D).string("Damage +5%").u8(3);
        std::vector<std::string> logged;
        // The new sink refers to `logged`, so the earlier one is put back before ASSERT_TRUE,
        // which returns from the test on failure and would leave a sink writing to a destroyed
        // vector.
        const auto before = engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
        const bool whole = readsWhole(*reply, packet);
        engine::setLogSink(before);
        ASSERT_TRUE(whole);
        EXPECT_THAT(logged, testing::Contains("name: Fireball"));

        ASSERT_TRUE(reply->info.has_value());
        const SkillInfoData& skill = *reply->info;
        EXPECT_EQ(skill.name, "Fireball");
        EXPECT_EQ(skill.description, "Hurls fire.");
        EXPECT_EQ(skill.requireName1, "Role level");
        EXPECT_EQ(skill.requireHave1, 12);
        EXPECT_EQ(skill.requireNeed1, 25);
        EXPECT_EQ(skill.requireName2, "Soul Storm");
        EXPECT_EQ(skill.requireHave2, 1);
        EXPECT_EQ(skill.requireNeed2, 3);
        EXPECT_EQ(skill.longTime, 30);
        EXPECT_EQ(skill.primaryTime, 12);
        EXPECT_EQ(skill.secondaryTime, 40);
        EXPECT_EQ(skill.range, 8);
        EXPECT_EQ(skill.skillKind, 2);
        EXPECT_EQ(skill.rangeA, 5);
        EXPECT_EQ(skill.rangeB, 6);
        EXPECT_EQ(skill.extraByte, 9);
        EXPECT_EQ(skill.detailLines, (std::vector<std::string>{"Deals 190 damage", "Burns"}));
        EXPECT_TRUE(skill.summaryLines.empty());
        ASSERT_EQ(skill.moreLines.size(), 300u);
        EXPECT_EQ(skill.moreLines.back(), "299");
        EXPECT_EQ(skill.leadByte, 7);
        EXPECT_EQ(skill.level, 2);
        EXPECT_EQ(skill.maxLevel, 5);
        EXPECT_TRUE(skill.active) << "any byte but 0";
        EXPECT_EQ(skill.skillId, 0x01020304u);
        EXPECT_EQ(skill.iconId, 77);
        EXPECT_EQ(skill.learnable, 1);
        EXPECT_EQ(skill.treeFlag, 0);
        EXPECT_EQ(skill.soulExpNeeded, 0u);
        EXPECT_EQ(skill.hasEmblem, 1);
        EXPECT_EQ(skill.emblemName, "Emblem of Fury");
        EXPECT_EQ(skill.emblemLevel, 4);
        EXPECT_EQ(skill.emblemEquipped, 1);
        EXPECT_EQ(skill.emblemPicture, 0x0A0B0C0Du);
        EXPECT_EQ(skill.emblemText, "Damage +5%");
        EXPECT_EQ(skill.emblemValue, 3);
    }
}

// Two marks decide how far the emblem part goes: the section mark admits name, level and equipped,
// and the equipped mark admits picture, text and value. Each must be exactly 1, so 2 stops the
// read just as 0 does, unlike `active`, where 2 counts as true.
TEST(SkillInfoReponse, TheEmblemFieldsEndTheBodyUnlessTheirMarkIsOne) {
    struct Case {
        const char* name;
        uint8_t section;
        uint8_t equipped; ///< Sent only with the section mark 1.
    };
    for (const Case& c : {Case{"no section", 0, 0}, Case{"section mark 2", 2, 0}, Case{"not equipped", 1, 0},
                          Case{"equipped mark 2", 1, 2}}) {
        SCOPED_TRACE(c.name);
        Packet packet = fullHead(0x3311, 1);
        // hasEmblem goes first and is 1 in every case, so it does not open the section by itself.
        packet.u8(1).u8(c.section);
        if (c.section == 1)
            packet.string("Emblem of Fury").u8(4).u8(c.equipped);
        // What would follow a mark of 1 is not there: a reader that goes on runs past the end.
        SkillInfoReponse reply;
        ASSERT_TRUE(readsWhole(reply, packet));
        const SkillInfoData& skill = *reply.info;
        EXPECT_EQ(skill.emblemSection, c.section);
        EXPECT_EQ(skill.emblemName, c.section == 1 ? "Emblem of Fury" : "");
        // The mark is stored as it came, so the last case leaves 2 here. Without a section the
        // expected 0 is the field's untouched value.
        EXPECT_EQ(skill.emblemEquipped, c.equipped);
        EXPECT_EQ(skill.emblemPicture, 0u);
        EXPECT_EQ(skill.emblemText, "");
        EXPECT_EQ(skill.emblemValue, 0);
    }
}

// Two of the 300 announced lines are present, so the list must end with 2 and not with 298 empty
// ones behind them. Fields that would come after the cut stay empty or 0.
TEST(SkillInfoReponse, ABodyCutInAListKeepsTheLinesItHeldAndMakesNoneBeyondIt) {
    Packet packet(0x3311);
    packet.string("Fireball").string("Hurls fire.").string("").u8(0).u8(0).string("").u8(0).u8(0);
    packet.u16(30).u16(12).u16(40).u8(8).u8(2).u8(5).u8(6).u8(9);
    strings(packet, {"Burns"});
    // 300 summary lines announced, two sent, and the body ends there.
    packet.u16(300).string("First").string("Second");
    SkillInfoReponse reply;
    const auto package = received(packet);
    reply.read(*package);
    EXPECT_TRUE(package->truncated());

    const SkillInfoData& skill = *reply.info;
    EXPECT_EQ(skill.detailLines, (std::vector<std::string>{"Burns"}));
    EXPECT_EQ(skill.summaryLines, (std::vector<std::string>{"First", "Second"}));
    EXPECT_TRUE(skill.moreLines.empty());
    EXPECT_EQ(skill.level, 0);
    EXPECT_EQ(skill.skillId, 0u);
    EXPECT_EQ(skill.emblemSection, 0);
}

TEST(SkillInfoReponse, TheSoulTreeBodyReadsItsShortLayoutIntoAFreshRecord) {
    for (const Edition& edition : kEditions) {
        const auto reply = edition.make();
        // A full read first, so that every field the soul tree body lacks holds something.
        Packet full = fullHead(edition.type, 1);
        full.u8(1).u8(1).string("Emblem of Fury").u8(4).u8(0);
        ASSERT_TRUE(readsWhole(*reply, full));

        Packet node(0x3385);
        node.string("Soul Drain").string("Drains the soul.").string("Soul Storm").u8(2).u8(4);
        // 120000 does not fit in 16 bits, so reading soulExpNeeded too narrowly would show; its
        // low 16 bits give 54464.
        node.u8(1).u8(3).u32(0x05060708).u16(90).u8(6).u32(120000);
        const auto package = received(node);
        reply->soulTreeRead(*package);
        // Both checks are needed: truncated() tells of a read past the end, remaining() of bytes
        // left unread.
        EXPECT_FALSE(package->truncated());
        EXPECT_EQ(package->remaining(), 0u);

        const SkillInfoData& skill = *reply->info;
        EXPECT_EQ(skill.name, "Soul Drain");
        EXPECT_EQ(skill.description, "Drains the soul.");
        EXPECT_EQ(skill.requireName2, "Soul Storm");
        EXPECT_EQ(skill.requireHave2, 2);
        EXPECT_EQ(skill.requireNeed2, 4);
        EXPECT_EQ(skill.level, 1);
        EXPECT_EQ(skill.maxLevel, 3);
        EXPECT_EQ(skill.skillId, 0x05060708u);
        EXPECT_EQ(skill.iconId, 90);
        EXPECT_EQ(skill.treeFlag, 6);
        EXPECT_EQ(skill.soulExpNeeded, 120000u);

        // The soul tree layout sends none of the fields from here on, yet the full read had set
        // requireHave1 to 12 and longTime to 30. Finding them empty proves that soulTreeRead does
        // not write over the old record.
        EXPECT_EQ(skill.requireName1, "");
        EXPECT_EQ(skill.requireHave1, 0);
        EXPECT_EQ(skill.requireNeed1, 0);
        EXPECT_EQ(skill.longTime, 0);
        EXPECT_EQ(skill.primaryTime, 0);
        EXPECT_EQ(skill.rangeA, 0);
        EXPECT_EQ(skill.rangeB, 0);
        EXPECT_TRUE(skill.detailLines.empty() && skill.summaryLines.empty() && skill.moreLines.empty());
        EXPECT_FALSE(skill.active);
        EXPECT_EQ(skill.learnable, 0);
        EXPECT_EQ(skill.hasEmblem, 0);
        EXPECT_EQ(skill.emblemSection, 0);
        EXPECT_EQ(skill.emblemName, "");

        // And a full read after it leaves the soul tree's own fields at 0.
        ASSERT_TRUE(readsWhole(*reply, full));
        // These held 6 and 120000 after the soul tree read, so 0 shows that a full read starts
        // afresh too.
        EXPECT_EQ(reply->info->treeFlag, 0);
        EXPECT_EQ(reply->info->soulExpNeeded, 0u);
    }
}

} // namespace
} // namespace test
