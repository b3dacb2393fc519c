// The awakening reply read from literal bytes: the item, the blocks, the refusals and the material lists.

#include "Classes/item/forge/wake/WakeMaterialsResponse.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using Type = WakeProperty::Type;

/// A block without attributes, effects or set: five zero counts and no set byte beyond the fifth.
Packet& emptyBlock(Packet& packet) {
    return packet.u8(0).u8(0).u8(0).u8(0).u8(0);
}

TEST(WakeMaterialsReply, ReadsEveryPartInItsOrder) {
    Packet packet(0x7702);
    packet.string("Blade").u16(7).u8(8).u16(3).u8(2).u8(1);
    // The present block: two flat, one range, two flat-or-percent, an effect and a set.
    packet.u8(2).string("Str").u32(0).u32(12).string("Hp").u32(1).u32(40);
    packet.u8(1).string("Atk").u32(5).u32(9);
    packet.u8(2).string("Crit").u32(1).u32(2).string("Dodge").u32(0).u32(3);
    packet.u8(1).string("Burns");
    packet.u8(1).string("Regalia").u8(2).u8(4).u8(2).string("Bonus A").u8(1).u8(1).string("Bonus B").u8(0).u8(
        3);
    packet.string("").string("").string("No frost").string("");
    // Direction 1 has two materials, the second with more than 16 bits; the others none.
    packet.u8(2).u32(401).string("Ore").u16(28).u8(0).u32(40).u32(10);
    packet.u32(402).string("Leaf").u16(29).u8(9).u32(70000).u32(65536 + 5);
    packet.u8(0).u8(0).u8(0);
    // Only direction 2's block has a set; with the set byte 0 nothing more of a block is on the wire.
    emptyBlock(packet);
    packet.u8(0).u8(0).u8(0).u8(0).u8(1).string("Frost set").u8(0).u8(4).u8(0);
    emptyBlock(packet);
    packet.u8(0).u8(0).u8(2).string("A").u32(1).u32(12).string("B").u32(0).u32(12).u8(0).u8(0);

    WakeMaterialsResponse reply;
    ASSERT_TRUE(readsWhole(reply, packet));
    EXPECT_EQ(reply.itemInfo.name, "Blade");
    EXPECT_EQ(reply.itemInfo.aux16, 7);
    EXPECT_EQ(reply.itemInfo.aux8, 8);
    EXPECT_EQ(reply.itemInfo.plusLevel, 3);
    EXPECT_EQ(reply.itemInfo.curDirection, 2);
    EXPECT_EQ(reply.itemInfo.wakeState, 1);

    const WakeBlock& now = reply.current;
    ASSERT_EQ(now.fixedProps.size(), 4u);
    EXPECT_EQ(now.fixedProps[0].type, Type::Flat);
    EXPECT_EQ(now.fixedProps[1].name, "Hp");
    EXPECT_EQ(now.fixedProps[1].value, 1);
    EXPECT_EQ(now.fixedProps[1].value2, 40);
    EXPECT_EQ(now.fixedProps[2].type, Type::FlatOrPercent) << "after the flat ones";
    EXPECT_EQ(now.fixedProps[3].name, "Dodge");
    ASSERT_EQ(now.rangeProps.size(), 1u);
    EXPECT_EQ(now.rangeProps[0].type, Type::Range);
    EXPECT_EQ(now.rangeProps[0].value, 5);
    EXPECT_EQ(now.rangeProps[0].value2, 9);
    EXPECT_EQ(now.effectTexts, std::vector<std::string>{"Burns"});
    EXPECT_EQ(now.suitName, "Regalia");
    EXPECT_EQ(now.suitOwned, 2);
    EXPECT_EQ(now.suitTotal, 4);
    ASSERT_EQ(now.suitBonuses.size(), 2u);
    EXPECT_TRUE(now.suitBonuses[0].active);
    EXPECT_EQ(now.suitBonuses[1].text, "Bonus B");
    EXPECT_FALSE(now.suitBonuses[1].active);
    EXPECT_EQ(now.suitBonuses[1].pieces, 3);

    EXPECT_EQ(*reply.refuseTextOf(0), "");
    EXPECT_EQ(*reply.refuseTextOf(3), "No frost");
    EXPECT_EQ(reply.refuseTextOf(5), nullptr);
    ASSERT_EQ(reply.needsOf(1)->size(), 2u);
    EXPECT_EQ(reply.needsOf(0), reply.needsOf(1)) << "the first awakening costs what direction 1 does";
    const WakingNeed& ore = reply.needs[0][0];
    EXPECT_EQ(ore.itemId, 401u);
    EXPECT_EQ(ore.name, "Ore");
    EXPECT_EQ(ore.icon, 28);
    EXPECT_EQ(ore.have, 40);
    EXPECT_EQ(ore.need, 10);
    const WakingNeed& leaf = reply.needs[0][1];
    EXPECT_EQ(leaf.quality, 9);
    EXPECT_EQ(leaf.have, 4464) << "the low 16 bits of 70000";
    EXPECT_EQ(leaf.need, 5);
    EXPECT_TRUE(reply.needs[3].empty());

    EXPECT_FALSE(reply.directions[0].hasSuit);
    EXPECT_TRUE(reply.directions[1].hasSuit);
    EXPECT_TRUE(reply.directions[1].suitBonuses.empty());
    const WakeBlock& fourth = *reply.directionBlock(4);
    EXPECT_TRUE(fourth.rangeProps.empty());
    ASSERT_EQ(fourth.fixedProps.size(), 2u);
    EXPECT_EQ(fourth.fixedProps[1].type, Type::FlatOrPercent);
    EXPECT_EQ(reply.block(0), &reply.current);
    EXPECT_EQ(reply.block(5), nullptr);

    for (size_t size = 0; size < packet.body.size(); ++size) {
        WakeMaterialsResponse cut;
        const auto package = received(cutTo(packet, size));
        cut.read(*package);
        EXPECT_TRUE(package->truncated()) << size;
    }
}

} // namespace
} // namespace test
