/*
 * Feeds hand-built 0xD045 packets to the exchange list's record and checks the figures and offers
 * read from an empty page, a full one and a body cut short.
 */
#include "Classes/shop/auction/ExchangeRecords.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

TEST(ExchangeList, ReadsEachOfferWholeAndAnEmptyPageKeepsItsFigures) {
    ExchangeListResponse empty;
    EXPECT_EQ(empty.getType(), 0xD045) << "the own list reads into the same record";
    // The body gives the page count, the page and then the number of offers, here none.
    ASSERT_TRUE(readsWhole(empty, Packet(0xD045).u32(3).u32(2).u8(0)));
    EXPECT_TRUE(empty.offers.empty());
    EXPECT_EQ(empty.totalPages, 3u);
    EXPECT_EQ(empty.page, 2u);

    Packet full(0xD045);
    // 255 is the most offers that the one-byte count can announce.
    full.u32(1).u32(0).u8(255);
    for (uint32_t number = 0; number < 255; ++number)
        full.id(sample::makeId(9, number)).u32(1000 + number).u32(10 + number).u32(600).u8(number % 2);
    ExchangeListResponse page;
    ASSERT_TRUE(readsWhole(page, full));
    ASSERT_EQ(page.offers.size(), 255u);
    const auto& last = page.offers.back();
    // The last offer is number 254, so its gold is 1000 + 254, its diamonds 10 + 254 and its mark
    // 254 % 2 = 0.
    EXPECT_EQ(last.gold, 1254u);
    EXPECT_EQ(last.diamonds, 264u);
    EXPECT_EQ(last.seconds, 600u);
    EXPECT_EQ(last.mark, 0);
    EXPECT_EQ(page.offers[1].mark, 1);
    EXPECT_EQ(last.id, UnitId(sample::makeId(9, 254).data()));
    EXPECT_NE(page.offers[0].id, last.id);
}

TEST(ExchangeList, ACountLongerThanTheBodyIsMarkedAndLeavesNoOffers) {
    // Two offers are announced, but the body ends after the first one's id and gold, so not even
    // that one is complete.
    const auto package = received(Packet(0xD045).u32(1).u32(0).u8(2).id(sample::makeId(9, 1)).u32(5));
    ExchangeListResponse page;
    page.read(*package);
    EXPECT_TRUE(package->truncated());
    EXPECT_TRUE(page.offers.empty());
}

} // namespace
} // namespace test
