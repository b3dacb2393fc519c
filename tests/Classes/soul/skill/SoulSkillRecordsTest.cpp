/*
 * Feeds hand-built packets to the two soul skill replies, the tree (0x3381) and the slots
 * (0x3351), and checks the fields they read. Each reply is first read whole, then cut short, which
 * must fail and leave the earlier values in place. Counts that are negative or far too large must
 * give empty lists and limited numbers.
 */
#include "Classes/soul/skill/SoulSkillRecords.h"

#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Writes one tree node in the order in which the reply reads it. Name, icon 31, level 2 and
// highest level 3 are the same for every node; the arguments are what the checks tell apart.
Packet& node(Packet& packet, uint8_t column, uint8_t row, uint32_t id, uint32_t parent, uint8_t open) {
    return packet.u8(column).u8(row).u32(id).string("Ember Wraith").u16(31).u8(2).u8(3).u32(parent).u8(open);
}

TEST(SoulSkillResponse, ReadsTheExperienceTheCountsPlusOneAndTheNodesInOrder) {
    Packet packet(0x3381);
    // The column byte 6 is read as 7, while 255 + 1 = 256 does not fit in 8 bits and becomes 0.
    packet.u32(450).u32(1000).u8(6).u8(255).u32(3);
    node(packet, 0, 1, 3001, 0, 1);
    node(packet, 1, 1, 0x80000001, 3001, 2);
    node(packet, 6, 2, 3003, 3001, 0);
    SoulSkillResponse tree;
    ASSERT_TRUE(readsWhole(tree, packet));
    EXPECT_EQ(tree.currentExp, 450u);
    EXPECT_EQ(tree.maxExp, 1000u);
    EXPECT_EQ(tree.columns, 7);
    EXPECT_EQ(tree.rows, 0) << "the count is kept in 8 bits";
    ASSERT_EQ(tree.nodes.size(), 3u);
    EXPECT_EQ(tree.nodes[0].row, 1);
    EXPECT_EQ(tree.nodes[0].name, "Ember Wraith");
    EXPECT_EQ(tree.nodes[0].iconId, 31);
    EXPECT_EQ(tree.nodes[0].level, 2);
    EXPECT_EQ(tree.nodes[0].maxLevel, 3);
    EXPECT_TRUE(tree.nodes[0].open);
    EXPECT_EQ(tree.nodes[1].skillId, int32_t(0x80000001));
    EXPECT_EQ(tree.nodes[1].parentId, 3001);
    EXPECT_FALSE(tree.nodes[1].open) << "only 1 is open";
    EXPECT_EQ(tree.nodes[2].column, 6);

    // No node for a count below 1; a short reply changes nothing.
    Packet none(0x3381);
    // The count is signed: these bits read as -2, not as some four billion nodes.
    none.u32(7).u32(9).u8(0).u8(0).u32(uint32_t(-2));
    SoulSkillResponse empty;
    ASSERT_TRUE(readsWhole(empty, none));
    EXPECT_TRUE(empty.nodes.empty());
    EXPECT_EQ(empty.columns, 1);
    EXPECT_FALSE(readsWhole(tree, cutShort(packet)));
    EXPECT_EQ(tree.nodes.size(), 3u);
    EXPECT_EQ(tree.columns, 7);
}

TEST(SoulSkillListResponse, CountsTheFreeAndLockedSlotsFromTheSignedCounts) {
    Packet packet(0x3351);
    // With 3 open of 1,000,000 and 2 filled, 3 - 2 = 1 is free and 1,000,000 - 3 = 999,997 are
    // locked. Level 0x0102 has two different bytes, so a swapped or dropped one would show.
    packet.u32(3).u32(1'000'000).u32(2).u32(3001).u16(31).u16(0x0102).u32(3002).u16(32).u16(1);
    SoulSkillListResponse slots;
    EXPECT_EQ(slots.getType(), 0x3351);
    ASSERT_TRUE(readsWhole(slots, packet));
    EXPECT_EQ(slots.openSlots, 3);
    EXPECT_EQ(slots.filledSlots, 2);
    EXPECT_EQ(slots.freeSlots, 1);
    EXPECT_EQ(slots.lockedSlots, 999'997);
    ASSERT_EQ(slots.skills.size(), 2u);
    EXPECT_EQ(slots.skills[0].skillId, 3001);
    EXPECT_EQ(slots.skills[0].iconId, 31);
    EXPECT_EQ(slots.skills[0].level, 0x0102);

    EXPECT_FALSE(readsWhole(slots, cutShort(packet)));
    EXPECT_EQ(slots.lockedSlots, 999'997) << "a short reply changes nothing";

    // Counts from the wire that make no sense read no skill and overflow nothing.
    Packet odd(0x3351);
    // Open reads as -2147483648, and 2147483647 less that is 4294967295, too much for 32 signed
    // bits, so the locked count stops at INT32_MAX. The two skills read before must go too.
    odd.u32(0x80000000).u32(0x7fffffff).u32(uint32_t(-1));
    ASSERT_TRUE(readsWhole(slots, odd));
    EXPECT_TRUE(slots.skills.empty());
    EXPECT_EQ(slots.lockedSlots, INT32_MAX);
}

} // namespace
} // namespace test
