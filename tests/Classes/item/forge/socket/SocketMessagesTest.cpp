// The socket replies, read from literal bytes.

#include "Classes/item/forge/socket/SocketMessages.h"

#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

/// A gem record as the socket replies carry it: the item record without its slot, and a closing byte.
Packet& gem(Packet& packet, uint32_t templateId, uint64_t unitId, const char* name, uint8_t closing) {
    // Returns the packet itself, so a caller can go on with the bytes that follow the record.
    // Apart from the arguments the values are fixed, and nearly all differ, so that two swapped
    // fields would show.
    return packet.u32(templateId)
        .u64(unitId)
        .u16(3)
        .string(name)
        .u8(4)
        .u8(5)
        .u8(2)
        .u16(77)
        .u16(11)
        .u16(12)
        .u32(13)
        .u32(0x10)
        .u16(14)
        .u32(15)
        .u16(16)
        .u8(closing);
}

TEST(SocketMessages, APunchBlockWithNoGemsEndsItsListAfterTheCount) {
    Packet packet(0x5801);
    packet.u16(1).string("aux").u16(2).u8(3).u8(1).u32(300).u32(0);
    gem(packet, 31, 9, "Iron Ore", 0).u16(5); // the material, then how many the player has
    packet.u32(0).u8(0);

    PunchMaterialResponse block;
    const auto package = received(packet);
    block.read(*package);
    // Goes on where the punch block stopped. Its list of gems is empty, and the check on
    // `remaining()` shows that nothing is read for it after the count.
    ItemPunchedInfo sockets;
    sockets.read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(block.plusLevel, 2);
    EXPECT_EQ(block.punched, 3);
    EXPECT_TRUE(block.auxFlag);
    EXPECT_EQ(block.cost, 300u);
    ASSERT_TRUE(block.material);
    EXPECT_EQ(block.material->name, "Iron Ore");
    EXPECT_EQ(block.have, 5);
    EXPECT_TRUE(sockets.gems.empty());
}

TEST(SocketMessages, ASettingBlockReadsItsGemsAndEndsWithItsSockets) {
    const struct {
        uint8_t sockets;
        // What the reader must make of the total: up to 8 it stays as it is, and 12 is cut to 8.
        uint8_t read;
    } cases[] = {{0, 0}, {6, 6}, {8, 8}, {12, 8}};
    for (const auto& each : cases) {
        SCOPED_TRACE(int(each.sockets));
        Packet empty(0x580B);
        // The two zeros before the socket total are the counts of set gems and of bag gems, so the
        // total follows them directly.
        empty.u16(0).string("").u16(0).u8(1).u8(0).u8(0).u8(each.sockets);
        MountMaterialResponse reply;
        ASSERT_TRUE(readsWhole(reply, empty));
        EXPECT_EQ(reply.sockets, each.read);
    }

    Packet packet(0x580B);
    // The last two bytes say that one set gem follows and that it sits in socket 2.
    packet.u16(0).string("").u16(4).u8(3).u8(1).u8(2);
    // The 2 after the ruby is the count of the bag's gems, not a part of its record. In the same
    // way the 6 after the emerald is the socket total.
    gem(packet, 51, 0x1122, "Ruby", 1).u8(2);
    gem(packet, 52, 0x3344, "Sapphire", 1);
    gem(packet, 53, 0x5566, "Emerald", 0).u8(6);
    MountMaterialResponse reply;
    ASSERT_TRUE(readsWhole(reply, packet));
    EXPECT_EQ(reply.plusLevel, 4);
    EXPECT_EQ(reply.punched, 3);
    ASSERT_EQ(reply.gems.size(), 1u);
    EXPECT_EQ(reply.gems[0].position, 2);
    const ContainerItemData& ruby = reply.gems[0].gem;
    EXPECT_EQ(ruby.count, 3);
    EXPECT_EQ(int(ruby.kind), 4);
    EXPECT_EQ(ruby.subtype, 5);
    EXPECT_EQ(ruby.quality, 2);
    EXPECT_EQ(ruby.aux16a, 11);
    EXPECT_EQ(ruby.appearanceId, 12);
    EXPECT_EQ(ruby.aux32a, 13u);
    EXPECT_EQ(ruby.singleBuy, 14);
    EXPECT_EQ(ruby.salePrice, 15u);
    EXPECT_EQ(ruby.refineLevel, 16);
    EXPECT_EQ(reply.gems[0].gem.name, "Ruby");
    EXPECT_EQ(reply.gems[0].gem.unitId, UnitId(uint64_t(0x1122)));
    ASSERT_EQ(reply.bagGems.size(), 2u);
    EXPECT_EQ(reply.bagGems[1].templateId, 53u);
    EXPECT_EQ(reply.bagGems[1].iconId, 77);
    EXPECT_EQ(reply.bagGems[1].functionFlags, 0x10u);
    EXPECT_EQ(reply.sockets, 6);
    // The ruby here and the sapphire below were both written with a closing byte of 1, so a reader
    // that took this byte for `discardable` would fail on both.
    EXPECT_FALSE(reply.gems[0].gem.discardable) << "the closing byte says nothing of the gem";
    EXPECT_FALSE(reply.bagGems[0].discardable);
}

} // namespace
} // namespace test
