/*
 * Feeds hand-built packets to the character messages and compares what the readers store with what
 * was written. The summary and the title list go through readsWhole(), which also tells whether
 * the read succeeded, while the player and the monster are read by two methods of one response
 * type. The fields have no names in the body, so the writes must follow the readers' order and
 * widths exactly.
 */
#include "Classes/avatar/sheet/CharacterMessages.h"

#include "Classes/avatar/sheet/SingleAttributeResponse.h"
#include "engine/base/Log.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Bytes;
using sample::Packet;

TEST(CharacterMessages, TheSummaryThePlayerAndAMonsterAreReadToTheirLastField) {
    // Every field its own value, so that two reads swapped show.
    Packet packet = Packet(0x3501).string("Aldric").string("x").string("y").string("Brave").string("Keeper");
    packet.u32(1).u32(2).u32(3).u32(860).u32(240).u16(12).u32(4).u16(31).u16(32).u16(33).u16(34);
    packet.u32(41).u32(42).u32(43).u32(44).u32(45).u32(46).u32(475).u32(525).u16(5).u16(6).u32(70);
    packet.string("Breaker").u8(3).u32(80);
    PersonalAttributeResponse summary;
    std::string logged;
    // The sink holds a reference to the local string, so the former sink is put back right after
    // the read and before the first assertion that can leave the test.
    const engine::LogSink before = engine::setLogSink([&](std::string_view line) { logged += line; });
    const bool whole = readsWhole(summary, packet);
    engine::setLogSink(before);
    ASSERT_TRUE(whole);
    EXPECT_THAT(logged, testing::HasSubstr("honour 2")) << "the honour, which no screen shows, is logged";
    EXPECT_EQ((std::vector<std::string>{summary.name, summary.extraText1, summary.extraText2, summary.title,
                                        summary.jxzText, summary.poxxText}),
              (std::vector<std::string>{"Aldric", "x", "y", "Brave", "Keeper", "Breaker"}));
    // The numbers are listed in the order of the packet and widened to 32 bits, whatever width
    // they were sent in. A mismatch therefore points to the place where reading went astray.
    EXPECT_EQ((std::vector<uint32_t>{summary.extraValue1,
                                     summary.honour,
                                     summary.extraValue2,
                                     summary.maxHp,
                                     summary.maxMp,
                                     summary.level,
                                     summary.extraValue3,
                                     summary.power,
                                     summary.agility,
                                     summary.intelligence,
                                     summary.spirit,
                                     summary.physicalAttackMin,
                                     summary.physicalAttackMax,
                                     summary.magicalAttackMin,
                                     summary.magicalAttackMax,
                                     summary.physicalDefense,
                                     summary.magicDefense,
                                     summary.physicalCrit,
                                     summary.magicCrit,
                                     summary.extraShort1,
                                     summary.extraShort2,
                                     summary.jjjfPoints,
                                     summary.profession,
                                     summary.zcjfPoints}),
              (std::vector<uint32_t>{1,  2,  3,  860, 240, 12,  4,   31, 32, 33, 34, 41,
                                     42, 43, 44, 45,  46,  475, 525, 5,  6,  70, 3,  80}));

    Packet hero(0xAD01);
    // Twelve values in a row: 201 to 210 fill the ten attributes, and 211 and 212 go to p1 and p2.
    for (uint32_t value = 201; value <= 212; ++value)
        hero.u32(value);
    SingleAttributeResponse player;
    player.readPlayer(*received(hero));
    EXPECT_EQ((std::vector<uint32_t>(player.attribute.attributes.begin(), player.attribute.attributes.end())),
              (std::vector<uint32_t>{201, 202, 203, 204, 205, 206, 207, 208, 209, 210}));
    EXPECT_EQ(std::pair(player.attribute.p1, player.attribute.p2), std::pair(211u, 212u));

    // The widths matter as much as the order here: a level read as two bytes instead of one would
    // shift each field after it.
    Packet wolf = Packet(0xAD02).u32(5).u8(7).u32(300).u32(40).u8(8).u16(9).u8(3).string("Wolf").u16(10);
    wolf.u16(21).u16(100).string("Alpha");
    // A monster sends eight attributes where the player sends ten. They go into the same array,
    // whose last two places must stay 0.
    for (uint32_t value = 101; value <= 108; ++value)
        wolf.u32(value);
    wolf.u8(1).u16(11).u16(12).u16(13).u16(14).u8(2).u8(15);
    SingleAttributeResponse monster;
    monster.readMonster(*received(wolf));
    const SingleAttribute& read = monster.attribute;
    EXPECT_EQ((std::vector<uint32_t>{read.templateId, read.level, read.hp, read.mp, read.valueB, read.valueC,
                                     read.kind, read.valueE, read.actorNumber, read.spriteScale,
                                     read.aggressive, read.wanderRange, read.aggroRange, read.chaseRange,
                                     read.actionValue, read.mobility, read.attackKind}),
              (std::vector<uint32_t>{5, 7, 300, 40, 8, 9, 3, 10, 21, 100, 1, 11, 12, 13, 14, 2, 15}));
    EXPECT_EQ(read.name + "/" + read.title, "Wolf/Alpha");
    EXPECT_EQ((std::vector<uint32_t>(read.attributes.begin(), read.attributes.end())),
              (std::vector<uint32_t>{101, 102, 103, 104, 105, 106, 107, 108, 0, 0}));
}

TEST(CharacterMessages, TheTitleCountIsBoundedByTheBody) {
    TitleListResponse list;
    // Both rounds send a body with one title and differ in the announced count alone. With
    // 0xFFFFFFFF the read must fail and leave no titles, without trusting the number for the size
    // of the list. With 1 the same body is read whole. The failing round goes first, so the reused
    // response also shows that a failure does not spoil the next read.
    for (const uint32_t count : {0xFFFFFFFFu, 1u}) {
        const Packet packet = Packet(0x6401).u32(0).string("").u32(count).u32(4).string("Brave").u8(1);
        EXPECT_EQ(readsWhole(list, packet), count == 1);
        EXPECT_EQ(list.titles.size(), count == 1 ? 1u : 0u);
    }
}

} // namespace
} // namespace test
