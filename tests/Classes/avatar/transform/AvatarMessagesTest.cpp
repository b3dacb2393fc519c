/*
 * Builds reply bodies by hand and checks what the avatar messages read from them. Each test chains
 * values into a Packet in wire order, runs it through readsWhole, which also tells whether the
 * body was used up exactly, and then compares the reply's fields. Bodies that are cut or carry a
 * wrong count show which fields keep their initial values.
 */
#include "Classes/avatar/transform/AvatarMessages.h"

#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

TEST(AvatarMessages, TheAttributesAreReadAsTwoBlocksAndTheBars) {
    Packet packet(0x7309);
    // Each value equals its position, so the ends of the two arrays show where the blocks split: 1
    // to 22 is the base block, 23 to 44 the added one.
    for (uint32_t value = 1; value <= 44; ++value)
        packet.u32(value);
    // The profession takes a single byte between 32-bit fields. The last value, 0xFFFFFFFE, must
    // come out as -2, as the power score is signed while HP and MP are not.
    packet.u8(23).u32(410).u32(900).u32(0xFFFFFFF0).u32(0xFFFFFFFF).u32(0xFFFFFFFE);
    AvatarAttributeResponse reply;
    ASSERT_TRUE(readsWhole(reply, packet));
    EXPECT_EQ(reply.baseAttributes.front(), 1u);
    EXPECT_EQ(reply.baseAttributes.back(), 22u);
    EXPECT_EQ(reply.addedAttributes.front(), 23u);
    EXPECT_EQ(reply.addedAttributes.back(), 44u);
    EXPECT_EQ(reply.profession, 23);
    EXPECT_EQ(reply.hp, 410u);
    EXPECT_EQ(reply.maxHp, 900u);
    EXPECT_EQ(reply.mp, 0xFFFFFFF0u) << "HP and MP are unsigned";
    EXPECT_EQ(reply.maxMp, 0xFFFFFFFFu);
    EXPECT_EQ(reply.powerScore, -2);

    AvatarAttributeResponse cut;
    cut.read(*received(Packet(0x7309).u32(7)));
    EXPECT_EQ(cut.baseAttributes.front(), 7u);
    EXPECT_EQ(cut.profession, 0) << "the fields past the end keep their initial values";
    EXPECT_EQ(cut.powerScore, 0);
}

// Appends one item in wire order and returns the same packet, so a caller can chain the money and
// experience after it. The item id is 100 + key, so key 5 gives 105. The description stands
// between the two extra values, 9 and 8.
Packet& syncItem(Packet& packet, int32_t key, std::string_view name, uint8_t state) {
    packet.u32(uint32_t(key)).u32(100 + key).string(name).u32(3).u32(2).u32(9).string("Sharper edges");
    return packet.u32(8).u32(500).u32(70).u8(state);
}

TEST(AvatarMessages, SyncItemsComeOutByKeyAndARepeatedKeyKeepsTheLaterItem) {
    Packet packet = Packet(0x730D).u32(3);
    syncItem(packet, 5, "Blade", _SyncItem::kStudied);
    syncItem(packet, -1, "Shield", _SyncItem::kNotStudied);
    syncItem(packet, 5, "Crown", _SyncItem::kAtMaximum);
    packet.u32(12000).u32(3400);

    AvatarSyncResponse reply;
    reply.syncItems[99] = {}; // a reply read before
    ASSERT_TRUE(readsWhole(reply, packet));
    ASSERT_EQ(reply.syncItems.size(), 2u);
    // Keys are ordered as signed numbers: -1 comes before 5, where an unsigned 0xFFFFFFFF would
    // come last.
    const auto& [firstKey, first] = *reply.syncItems.begin();
    EXPECT_EQ(firstKey, -1);
    EXPECT_EQ(first.itemName, "Shield");
    const _SyncItem& last = reply.syncItems.at(5);
    EXPECT_EQ(last.itemName, "Crown");
    EXPECT_EQ(last.itemId, 105);
    EXPECT_EQ(last.pictureId, 3);
    EXPECT_EQ(last.itemLevel, 2);
    EXPECT_EQ(last.extraValue1, 9);
    EXPECT_EQ(last.extraValue2, 8);
    EXPECT_EQ(last.itemDescription, "Sharper edges");
    EXPECT_EQ(last.moneyCost, 500);
    EXPECT_EQ(last.expCost, 70);
    EXPECT_EQ(last.itemState, _SyncItem::kAtMaximum);
    EXPECT_EQ(reply.getMoney(), 12000);
    EXPECT_EQ(reply.getExp(), 3400);
}

TEST(AvatarMessages, ASyncCountThatTheBodyCannotHoldReadsNoFurtherThanTheBody) {
    Packet one = Packet(0x730D).u32(1);
    syncItem(one, 1, "Blade", 0).u32(12000).u32(3400);
    Packet tooMany = Packet(0x730D).u32(2);
    syncItem(tooMany, 1, "Blade", 0).u32(12000).u32(3400);
    struct Case {
        const char* name;
        Packet packet;
        bool whole;
        size_t items;
        int32_t money;
    };
    const Case cases[] = {
        {"empty", Packet(0x730D).u32(0).u32(12000).u32(3400), true, 0, 12000},
        {"one", one, true, 1, 12000},
        // A negative count reads no items; the money follows at once.
        {"negative", Packet(0x730D).u32(0x80000001).u32(12000).u32(3400), true, 0, 12000},
        // The money and the experience are taken for a second item, which the body then cuts.
        {"more than sent", tooMany, false, 2, 0},
        {"more than the body holds", Packet(0x730D).u32(0x7FFFFFFF).u32(12000).u32(3400), false, 1, 0},
    };
    // With "more than sent", 12000 becomes the second item's key and 3400 its id, so two items are
    // stored and the money stays 0.
    for (const Case& c : cases) {
        AvatarSyncResponse reply;
        EXPECT_EQ(readsWhole(reply, c.packet), c.whole) << c.name;
        EXPECT_EQ(reply.syncItems.size(), c.items) << c.name;
        EXPECT_EQ(reply.getMoney(), c.money) << c.name;
    }
}

} // namespace
} // namespace test
