// The refining replies, read from literal bodies.

#include "Classes/item/forge/refine/RefiningMessages.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// The whole reply 0x2b41: two materials, the message, and the info block with `monthCard` as its flag.
Packet materialsReply(uint8_t monthCard) {
    // The values are chosen at the edges of their types, so that a wrong width or sign shows up in
    // the checks. The order of the calls is the order of the bytes, and the readers depend on it.
    Packet reply(0x2B41);
    reply.u8(7).u8(0xFF).u8(2);
    // Both counts have their top bit set: read with a sign, 0x8000 would come out as -32768 and
    // not 32768.
    reply.u32(3001).u16(41).u8(5).string("Star dust").u16(0xFFFF).u16(0x8000);
    reply.u32(3002).u16(42).u8(0).string("Iron").u16(1).u16(0);
    // The cost belongs to the materials block, but the message after it to neither block, so the
    // caller takes it out by itself.
    reply.u32(0xFFFFFFFF).string("Refining needs more dust");
    // An attribute has a name and two numbers, of which the second is its value: 0xFFFFFFF6 is
    // read as -10, and the 99 must not turn up in its place.
    reply.u8(1).string("Attack").u32(99).u32(0xFFFFFFF6);
    // An empty list is its count alone. The next list starts right after it, so reading anything
    // more here would shift all that follows.
    reply.u8(0);
    reply.u8(2).string("Attack").u32(0).u32(20).string("Defence").u32(0).u32(0x7FFFFFFF);
    reply.u8(1).string("Crit").u32(0).u32(1234);
    reply.u32(0xFFFFFFFF).u32(1000).u32(4100).u32(88).u8(3).u16(12).u32(99).u8(monthCard).u32(5);
    return reply;
}

TEST(RefiningMessages, TheMaterialsReplyReadsItsBlocksInTurn) {
    const auto package = received(materialsReply(1));
    RefiningMaterialsResponse materials;
    // The three reads share the package's position and must keep this order: materials, message,
    // info. Leaving out the message would make `info` start in the middle of a text.
    materials.read(*package);
    const std::string message = package->popString();
    RefiningInfo info;
    info.read(*package);
    ASSERT_FALSE(package->truncated());
    // Nothing left over, together with no truncation, shows that the readers took exactly the
    // bytes that were written.
    EXPECT_EQ(package->remaining(), 0u);

    EXPECT_EQ(materials.plusLevel, 7);
    EXPECT_EQ(materials.aux8, 0xFF);
    ASSERT_EQ(materials.materials.size(), 2u);
    const RefiningMaterial& dust = materials.materials[0];
    EXPECT_EQ(dust.itemId, 3001u);
    EXPECT_EQ(dust.icon, 41);
    EXPECT_EQ(dust.quality, 5);
    EXPECT_EQ(dust.name, "Star dust");
    EXPECT_EQ(dust.need, 0xFFFFu) << "counts of 16 bits are widened without a sign";
    EXPECT_EQ(dust.have, 0x8000u);
    EXPECT_EQ(materials.cost, 0xFFFFFFFFu);
    EXPECT_EQ(message, "Refining needs more dust");

    using Entry = CRefining::Entry;
    EXPECT_THAT(info.currBase.entries,
                ElementsAre(AllOf(Field(&Entry::name, "Attack"), Field(&Entry::value, -10))));
    EXPECT_THAT(info.currRate.entries, IsEmpty());
    EXPECT_THAT(info.nextBase.entries,
                ElementsAre(Field(&Entry::value, 20),
                            AllOf(Field(&Entry::name, "Defence"), Field(&Entry::value, 0x7FFFFFFF))));
    EXPECT_THAT(info.nextRate.entries, ElementsAre(Field(&Entry::value, 1234)));
    EXPECT_EQ(info.luckyValue, 0xFFFFFFFFu);
    EXPECT_EQ(info.luckyMax, 1000u);
    EXPECT_EQ(info.stoneItemId, 4100u);
    EXPECT_EQ(info.stoneIcon, 88u);
    EXPECT_EQ(info.stoneQuality, 3);
    EXPECT_EQ(info.stoneCount, 12);
    EXPECT_EQ(info.stoneMax, 99u);
    EXPECT_TRUE(info.monthCard);
    EXPECT_EQ(info.times, 5u);

    // Any other value means no month card, so a test for "not zero" would fail on 2 and 255.
    for (const uint8_t off : {0, 2, 255}) {
        const auto other = received(materialsReply(off));
        RefiningMaterialsResponse().read(*other);
        other->popString();
        RefiningInfo without;
        without.read(*other);
        EXPECT_FALSE(without.monthCard) << "only 1 is the month card, not " << int(off);
    }
}

TEST(RefiningMessages, AStepReadsTheItemAfterItAndARefusalOnlyItsText) {
    const Packet step = Packet(0x2B43)
                            .u16(77)
                            .u8(4)
                            .string("Iron helm")
                            .u32(0x80000002)
                            .u8(8)
                            .string("dropped")
                            .u8(RefiningResult::kDamaged)
                            .u32(40)
                            .u8(1)
                            .u32(3);
    RefiningResult result;
    ASSERT_TRUE(readsWhole(result, step));
    EXPECT_EQ(result.icon, 77);
    EXPECT_EQ(result.quality, 4);
    EXPECT_EQ(result.name, "Iron helm");
    // The highest bit is set, so the flags must be kept as an unsigned 32-bit value.
    EXPECT_EQ(result.functionFlags, 0x80000002u);
    EXPECT_EQ(result.plusLevel, 8);
    EXPECT_EQ(result.outcome, RefiningResult::kDamaged);
    EXPECT_EQ(result.stoneMax, 40u);
    EXPECT_TRUE(result.monthCard);
    EXPECT_EQ(result.times, 3u);

    // A refusal has the item's fields before its text and a byte after it. Just the text is
    // returned, but the rest must be read past too, or `remaining()` would not be 0.
    const Packet refusal =
        Packet(0x2B43, 1).u16(1).u8(2).string("x").u32(3).u8(4).string("The item is damaged").u8(5);
    const auto package = received(refusal);
    EXPECT_EQ(readRefiningRefusal(*package), "The item is damaged");
    EXPECT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
}

TEST(RefiningMessages, EveryCutBodyIsMarkedShort) {
    // Reads all three parts to the end of the body: a cut in a part that was left unread would go
    // unnoticed.
    const auto wholeReply = [](NetPackage& body) {
        RefiningMaterialsResponse().read(body);
        body.popString();
        RefiningInfo().read(body);
    };
    EXPECT_THAT(cutsTaken(materialsReply(1), wholeReply), IsEmpty());
    const Packet step =
        Packet(0x2B43).u16(1).u8(1).string("A").u32(0).u8(1).string("").u8(1).u32(0).u8(0).u32(0);
    EXPECT_THAT(cutsTaken(step, [](NetPackage& body) { RefiningResult().read(body); }), IsEmpty());
    const Packet refusal = Packet(0x2B43, 1).u16(0).u8(0).string("").u32(0).u8(0).string("No").u8(0);
    EXPECT_THAT(cutsTaken(refusal, [](NetPackage& body) { readRefiningRefusal(body); }), IsEmpty());

    // The count promises 255 materials and the body holds one. The reading must stop at the end of
    // the bytes, and even the one whole material is not kept.
    const auto endless =
        received(Packet(0x2B41).u8(1).u8(0).u8(255).u32(1).u16(1).u8(1).string("").u16(1).u16(1));
    RefiningMaterialsResponse materials;
    materials.read(*endless);
    EXPECT_TRUE(endless->truncated());
    EXPECT_THAT(materials.materials, IsEmpty());
}

} // namespace
} // namespace test
