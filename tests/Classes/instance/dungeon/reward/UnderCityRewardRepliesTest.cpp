// The card reward of a cleared dungeon and its turned cards, read from literal bodies.

#include "Classes/instance/dungeon/reward/UnderCityCardResponse.h"
#include "Classes/instance/dungeon/reward/UnderCityRewardResponse.h"

#include "Classes/net/NetPackage.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::IsEmpty;
using Cost = UnderCityRewardResponse::Cost;

// The body is three 32-bit times, a count of price slots, a kind byte and a 32-bit price for each
// slot, and last the turn limit. The count of 3 must match the slots that follow, or the limit
// byte would be read as part of a price. The extreme values are chosen to show signs: 0xFFFFFFFF
// seconds must stay unsigned, while the price 0x80000000 must come out as INT32_MIN.
const Packet kReward = Packet(0x430A)
                           .u32(30)
                           .u32(0xFFFFFFFF)
                           .u32(5)
                           .u8(3)
                           .u8(0)
                           .u32(0)
                           .u8(1)
                           .u32(0x80000000)
                           .u8(2)
                           .u32(20)
                           .u8(4);

/// The card record after the status text, which the screen pops itself.
Packet card(uint8_t number) {
    // The largest 16-bit values, 0xFFFFFFFF and 4000000000 would come out negative or cut if a
    // field were read as signed or too narrow.
    return Packet(0x430C)
        .string("Brenna")
        .u8(number)
        .u8(5)
        .u16(0xFFFF)
        .u32(0xFFFFFFFF)
        .u16(0xFFFF)
        .string("Dragon scale")
        .u32(4000000000u);
}

TEST(UnderCityRewardReplies, TheRewardPricesEachTurnOfTheLocalPlayer) {
    UnderCityRewardResponse reward;
    ASSERT_TRUE(readsWhole(reward, kReward));
    EXPECT_EQ(reward.firstPhaseSeconds, 30u);
    EXPECT_EQ(reward.secondPhaseSeconds, 0xFFFFFFFFu);
    EXPECT_EQ(reward.exitDelaySeconds, 5u);
    ASSERT_EQ(reward.prices.size(), 3u);
    EXPECT_EQ(reward.prices[0].kind, Cost::Free);
    EXPECT_EQ(reward.prices[1].kind, Cost::Money);
    EXPECT_EQ(reward.prices[1].price, INT32_MIN) << "a price is compared as a signed number";
    EXPECT_EQ(reward.prices[2].kind, Cost::Diamonds);
    EXPECT_EQ(reward.prices[2].price, 20);
    EXPECT_EQ(reward.turnLimit, 4);

    UnderCityRewardResponse unpriced;
    // With a count of 0 the limit byte follows at once.
    ASSERT_TRUE(readsWhole(unpriced, Packet(0x430A).u32(1).u32(2).u32(3).u8(0).u8(0)));
    EXPECT_THAT(unpriced.prices, IsEmpty());
    EXPECT_EQ(unpriced.turnLimit, 0) << "no limit";

    // The cuts are read into the object that already holds the whole record, so a read that
    // assigned fields before it knew the body was complete would show in the two checks below.
    EXPECT_THAT(cutsTaken(kReward, [&](NetPackage& body) { reward.read(body); }), IsEmpty());
    EXPECT_EQ(reward.prices.size(), 3u) << "a cut reward leaves the one before";
    EXPECT_EQ(reward.turnLimit, 4);
}

TEST(UnderCityRewardReplies, ACardIsOneOfTwelveAndKeepsItsNumberLessOne) {
    // Both ends of the range 1 to 12 are tried with their neighbours outside it; 0 matters because
    // taking one from it would wrap or give -1.
    const struct {
        uint8_t number;
        bool taken;
    } cases[] = {{1, true}, {12, true}, {0, false}, {13, false}, {255, false}};
    for (const auto& [number, taken] : cases) {
        UnderCityCardResponse turned;
        const auto package = received(card(number));
        // The package is read directly here, since a refused number has to be seen on the package
        // itself.
        turned.read(*package);
        // A number out of range marks the package as truncated, just as a body that ends too soon
        // does.
        EXPECT_EQ(!package->truncated(), taken) << int(number);
        // Card 12 becomes index 11. A refused card leaves the fresh record at its defaults, index
        // 0 and no name.
        EXPECT_EQ(turned.card.cardIndex, taken ? number - 1 : 0) << int(number);
        EXPECT_EQ(turned.card.turnerName, taken ? "Brenna" : "") << int(number);
    }

    UnderCityCardResponse turned;
    ASSERT_TRUE(readsWhole(turned, card(7)));
    EXPECT_EQ(turned.card.quality, 5);
    EXPECT_EQ(turned.card.iconId, 0xFFFF);
    EXPECT_EQ(turned.card.rewardId, 0xFFFFFFFFu);
    EXPECT_EQ(turned.card.count, 0xFFFF);
    EXPECT_EQ(turned.card.itemName, "Dragon scale");
    EXPECT_EQ(turned.card.turnerRoleId, 4000000000u);

    EXPECT_THAT(cutsTaken(card(7), [&](NetPackage& body) { turned.read(body); }), IsEmpty());
    EXPECT_EQ(turned.card.cardIndex, 6) << "a cut card leaves the one before";
}

} // namespace
} // namespace test
