// The battlefield list and the arena menu, two replies of the same shape, read from the stand-in server's
// own writer.

#include "Classes/instance/battlefield/BattlefieldListResponse.h"
#include "Classes/instance/pvp/PvpResponseToMenuInfo.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

/// A talk or title, two entries, then the two counts and the number.
Packet listOf(uint16_t type) {
    Packet packet(type);
    // The 2 is the entry count and has to match the entries written below it, since whatever
    // follows the last entry is read as the two counts and the number.
    packet.string("Pick your field.").u8(2);
    packet.u8(3).string("Windmere Vale").u8(5).u16(20).u16(39).u8(1);
    packet.u8(7).string("Frost Pass").u8(1).u16(40).u16(0xFFFF).u8(2);
    // 123456 needs more than 16 bits: a field narrowed to them would hold 57920 and fail the
    // checks.
    return packet.u8(4).u8(9).u32(123456);
}

TEST(ArenaAndBattlefieldLists, BothReadTheirEntriesInWireOrder) {
    BattlefieldListResponse battlefields;
    ASSERT_TRUE(readsWhole(battlefields, listOf(0x5C0C)));
    EXPECT_EQ(battlefields.getType(), 0x5C0C);
    EXPECT_EQ(battlefields.text, "Pick your field.");
    // An assertion that stops the test, because indexing a shorter list below would be undefined.
    ASSERT_EQ(battlefields.battlefields.size(), 2u);
    // The second entry comes out right only if the first was read at its exact length, name
    // included.
    const BattlefieldInfo& second = battlefields.battlefields[1];
    EXPECT_EQ(second.id, 7);
    EXPECT_EQ(second.name, "Frost Pass");
    EXPECT_EQ(second.teamSizeLimit, 1);
    EXPECT_EQ(second.minLevel, 40);
    // The largest 16-bit value shows that the level is kept unsigned; a signed 16-bit field would
    // give -1.
    EXPECT_EQ(second.maxLevel, 0xFFFF);
    EXPECT_EQ(second.iconKind, 2);
    EXPECT_EQ(battlefields.firstCount, 4);
    EXPECT_EQ(battlefields.secondCount, 9);
    EXPECT_EQ(battlefields.number, 123456u);
    EXPECT_EQ(battlefields.takeBattlefields().size(), 2u);

    PvpResponseToMenuInfo menu;
    ASSERT_TRUE(readsWhole(menu, listOf(0x5C28)));
    EXPECT_EQ(menu.getType(), 0x5C28);
    EXPECT_EQ(menu.npcTalk, "Pick your field.");
    ASSERT_EQ(menu.menuItems.size(), 2u);
    const PvpResponseToMenuInfo::PvpMenuInfo& first = menu.menuItems[0];
    EXPECT_EQ(first.entryKind, 3);
    EXPECT_EQ(first.caption, "Windmere Vale");
    EXPECT_EQ(first.maxTeamSize, 5);
    EXPECT_EQ(first.minLevel, 20);
    EXPECT_EQ(first.maxLevel, 39);
    EXPECT_EQ(first.iconId, 1);
    EXPECT_EQ(menu.statA, 4);
    EXPECT_EQ(menu.statB, 9);
    EXPECT_EQ(menu.statValue, 123456u);
}

TEST(ArenaAndBattlefieldLists, AShortBodyChangesNothing) {
    BattlefieldListResponse battlefields;
    // Set beforehand so that a talk cleared by the failed read can be told from one left alone.
    battlefields.text = "kept";
    battlefields.read(*received(cutShort(listOf(0x5C0C))));
    EXPECT_EQ(battlefields.text, "kept");
    EXPECT_TRUE(battlefields.battlefields.empty());

    // This one starts fresh, so unchanged means its empty talk and list and a zero number.
    PvpResponseToMenuInfo menu;
    menu.read(*received(cutShort(listOf(0x5C28))));
    EXPECT_TRUE(menu.npcTalk.empty());
    EXPECT_TRUE(menu.menuItems.empty());
    EXPECT_EQ(menu.statValue, 0u);
}

} // namespace
} // namespace test
