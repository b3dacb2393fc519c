// Another player's description, read from literal bodies.

#include "Classes/avatar/other/PlayerInfoResponse.h"

#include "Classes/net/NetPackage.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;

/// A player who wears a helmet in slot 1 and a cloak in the last fashion slot, and sends `closed` last.
Packet player(uint8_t closed) {
    Packet packet(0x2207);
    // The role id and the power both lie above 2147483647, so reading either as a signed number
    // would show in the checks. The nonzero values of this row all differ, which reveals two
    // swapped fields.
    packet.u32(0xFFFFFFFF).string("Brenna").u8(1).u8(13).u8(2).u32(4000000000u).u32(7).u32(31);
    packet.u16(2);
    // The slot is written ahead of the item record and is not part of it, so the reader has to
    // take it first.
    sample::writeItem(packet.u16(1), {.templateId = 501, .name = "Iron helm", .kind = 1, .look = 12});
    sample::writeItem(packet.u16(20),
                      {.templateId = 902, .name = "Dusk cloak", .quality = 5, .look = 0xFFFF});
    return packet.u16(60).u32(1234).u8(closed);
}

TEST(PlayerInfoResponse, ThePlayerIsReadWithTheSlotOfEachWornItem) {
    PlayerInfoResponse info;
    const auto package = received(player(1));
    info.read(*package);
    ASSERT_FALSE(package->truncated());
    // Together with the check above, this shows that the body was read exactly to its end: nothing
    // lacking and nothing left over.
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(info.roleId, 0xFFFFFFFFu);
    EXPECT_EQ(info.name, "Brenna");
    EXPECT_EQ(info.gender, 1);
    EXPECT_EQ(info.profession, 13);
    EXPECT_EQ(info.nation, 2);
    EXPECT_EQ(info.power, 4000000000u);
    EXPECT_EQ(info.unshown, 7u);
    EXPECT_EQ(info.mountId, 31u);
    ASSERT_EQ(info.items.size(), 2u);
    EXPECT_EQ(info.items[0].slot, 1);
    EXPECT_EQ(info.items[0].item->templateId, 501u);
    EXPECT_EQ(info.items[0].item->appearanceId, 12);
    EXPECT_FALSE(info.items[0].item->hasSlot) << "the slot stands before the record, not in it";
    EXPECT_EQ(info.items[1].slot, 20);
    EXPECT_EQ(info.items[1].item->name, "Dusk cloak");
    EXPECT_EQ(info.items[1].item->appearanceId, 0xFFFF);
    EXPECT_EQ(info.level, 60);
    EXPECT_EQ(info.achievements, 1234u);
    EXPECT_TRUE(info.closed);

    for (const uint8_t open : {0, 2, 255}) {
        PlayerInfoResponse other;
        const auto package = received(player(open));
        other.read(*package);
        ASSERT_FALSE(package->truncated());
        EXPECT_FALSE(other.closed) << "only 1 closes, not " << int(open);
    }
}

TEST(PlayerInfoResponse, AtMost255ItemsAreKeptAndTheFieldsAfterThemAreRead) {
    // The count of 256 is one more than the 255 items that are kept.
    Packet crowded = Packet(0x2207).u32(1).string("Ivo").u8(0).u8(10).u8(1).u32(0).u32(0).u32(0).u16(256);
    for (uint16_t slot = 1; slot <= 256; ++slot)
        sample::writeItem(crowded.u16(slot), {.templateId = slot});
    PlayerInfoResponse info;
    const auto package = received(crowded.u16(44).u32(5).u8(1));
    info.read(*package);
    ASSERT_FALSE(package->truncated());
    // The 256th record is dropped but must still be read through. Otherwise the level would be
    // taken from that record's bytes and not be 44.
    ASSERT_EQ(info.items.size(), 255u);
    // Slots were numbered from 1, so a last slot of 255 shows that the item left out is the final
    // one.
    EXPECT_EQ(info.items.back().slot, 255);
    EXPECT_EQ(info.level, 44);
    EXPECT_TRUE(info.closed);
}

TEST(PlayerInfoResponse, ACutBodyIsRefusedAndKeepsThePlayerBefore) {
    const Packet body = player(0);
    PlayerInfoResponse info;
    const auto whole = received(body);
    info.read(*whole);
    ASSERT_FALSE(whole->truncated());
    // The same response is read into for the shortened bodies, so a reader that stored fields
    // before noticing the cut would spoil the player checked below.
    EXPECT_THAT(cutsTaken(body,
                          [&](NetPackage& cut) {
                              info.read(cut);
                              EXPECT_TRUE(cut.truncated());
                          }),
                IsEmpty());
    EXPECT_EQ(info.name, "Brenna");
    EXPECT_EQ(info.items.size(), 2u);

    PlayerInfoResponse crowded;
    // Announces 65535 items but carries one, so the bytes run out while items are still being
    // read.
    Packet tooMany = Packet(0x2207).u32(1).string("Ivo").u8(0).u8(10).u8(1).u32(0).u32(0).u32(0).u16(0xFFFF);
    sample::writeItem(tooMany.u16(1), {.templateId = 1});
    const auto cut = received(tooMany.u16(1).u32(0).u8(0));
    crowded.read(*cut);
    EXPECT_TRUE(cut->truncated());
    // The one complete item is not kept either: a cut body leaves a fresh response without items.
    EXPECT_THAT(crowded.items, IsEmpty());
}

} // namespace
} // namespace test
