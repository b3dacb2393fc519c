// The prepaid cards' list as the stand-in server's writer gives it.

#include "Classes/pay/recharge/ChannelValue.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Writes a card list packet by hand, reads it back through CardRechargeList::read and checks the
// wire order: the key, then for each card type a one-byte count and that many entries of value,
// colour and label.
TEST(CardRechargeList, TheKeyComesFirstAndEachCardTypeCountsItsOwnDenominations) {
    Packet packet(0x4C01);
    packet.string("k3y").u8(2).u32(100).u32(0xFFD700).string("100 diamonds").u32(500).u32(0xFF8000);
    packet.string("500 diamonds").u8(0).u8(1).u32(0xFFFFFFFF).u32(0).string("");
    const auto package = received(packet);
    const CardRechargeList list = CardRechargeList::read(*package);
    // Together these two checks pin the number of counts read: stopping after the second card type
    // would leave bytes over, and looking for a fourth would run past the end.
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(list.scrambleKey, "k3y");
    ASSERT_EQ(list.cards[0].size(), 2u);
    EXPECT_EQ(list.cards[0][1].value, 500u);
    EXPECT_EQ(list.cards[0][1].colour, 0xFF8000u);
    EXPECT_EQ(list.cards[0][1].label, "500 diamonds");
    EXPECT_TRUE(list.cards[1].empty());
    ASSERT_EQ(list.cards[2].size(), 1u);
    EXPECT_EQ(list.cards[2][0].value, 0xFFFFFFFFu);

    // A count beyond the bytes reads no denomination.
    const auto cut = received(Packet(0x4C01).string("k").u8(3).u32(100).u32(0).string("100"));
    // The count says three but the bytes hold one whole entry, and even that one must not appear
    // in the list.
    const CardRechargeList none = CardRechargeList::read(*cut);
    EXPECT_TRUE(cut->truncated());
    EXPECT_TRUE(none.cards[0].empty());
}

} // namespace
} // namespace test
