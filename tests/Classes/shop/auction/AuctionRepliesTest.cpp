/*
 * Checks that the auction reply types take their fields from the wire in the right order. Each
 * test writes a packet field by field, reads it back and compares the values, which mostly differ
 * from one another so that a shifted or swapped field shows up as a wrong number. Where several
 * records share one body, the test reads them by hand and checks that nothing is cut short or left
 * over; elsewhere readsWhole is asserted first.
 */
#include "Classes/shop/auction/AuctionReplies.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// Listings, orders and goods all carry this item, so a check can compare a read template id with
// the one written here.
const sample::Item kOre{.templateId = 70, .count = 5, .name = "Iron Ore"};

// Appends one order to a packet whose page header, including the order count, the caller has
// already written. Only the id, the publisher and the quantity vary between orders.
Packet& order(Packet& packet, uint8_t number, const std::string& publisher, uint32_t quantity) {
    packet.id(sample::makeId(4, number));
    sample::writeItem(packet, kOre);
    return packet.u32(125).string(publisher).u32(9).u32(quantity).u32(30).u8(1).u8(6);
}

// Listings lie one after another in the market's lists: each takes its own fields and no more.
TEST(AuctionReplies, AListingIsReadInWireOrderAndTheNextStartsWhereItEnds) {
    Packet packet(0x4009);
    for (const uint8_t number : {1, 2}) {
        packet.id(sample::makeId(5, number));
        sample::writeItem(packet, kOre);
        // For number 2 this writes time 122, "Bo", price 902 and flag 1; for number 1 it writes
        // 61, "Ada", 901 and 0.
        packet.u32(61 * number).string(number == 1 ? "Ada" : "Bo").u32(900 + number).u8(7).u8(number - 1);
        packet.u8(3 + number).u8(number);
    }
    const auto package = received(packet);
    AuctionItemInfoReponse first;
    AuctionItemInfoReponse second;
    first.read(*package);
    second.read(*package);
    // Both checks are needed: a short body marks the package as truncated, while a reader that
    // takes too little leaves bytes behind.
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_NE(first.listingId, second.listingId);
    ASSERT_TRUE(second.item);
    EXPECT_EQ(second.item->templateId, kOre.templateId);
    EXPECT_EQ(second.remainingTime, 122u);
    EXPECT_EQ(second.sellerName, "Bo");
    EXPECT_EQ(second.price, 902u);
    EXPECT_EQ(second.listValue, 7);
    EXPECT_FALSE(first.secondCurrency);
    EXPECT_TRUE(second.secondCurrency);
    EXPECT_EQ(second.refineLevel, 5);
    EXPECT_EQ(second.marker, 2);
}

TEST(AuctionReplies, OwnOrdersAreReadWholeInWireOrder) {
    Packet packet(0xD040);
    // One byte precedes the page count here, which the open orders' body lacks; the last byte is
    // the order count.
    packet.u8(7).u32(3).u32(1).u8(2);
    order(packet, 1, "Tam", 4);
    order(packet, 2, "Tam", 11);

    MyPublishResponse reply;
    ASSERT_TRUE(readsWhole(reply, packet));
    EXPECT_EQ(reply.pageCount, 3u);
    EXPECT_EQ(reply.pageIndex, 1u);
    ASSERT_EQ(reply.orders.size(), 2u);
    const OrderFormItem& second = reply.orders[1];
    EXPECT_EQ(second.item->templateId, kOre.templateId);
    EXPECT_EQ(second.remainingTime, 125u);
    EXPECT_EQ(second.publisherName, "Tam");
    EXPECT_EQ(second.secondValue, 9u);
    EXPECT_EQ(second.quantity, 11u);
    EXPECT_EQ(second.unitPrice, 30u);
    EXPECT_EQ(second.orderValue, 6);
    EXPECT_NE(reply.orders[0].orderId, second.orderId);
}

TEST(AuctionReplies, OpenOrdersEndAfterANoughtPageCountAndMarkACountTheBodyCannotHold) {
    PublishedOrderResponse empty;
    // With a page count of 0 the body ends after four bytes, so the reader must not go on to a
    // page index or a count.
    ASSERT_TRUE(readsWhole(empty, Packet(0xD041).u32(0)));
    EXPECT_TRUE(empty.orders.empty());
    EXPECT_EQ(empty.pageIndex, 0u);

    Packet one(0xD041);
    one.u32(2).u32(1).u8(1);
    order(one, 3, "Ivo", 2);
    PublishedOrderResponse reply;
    ASSERT_TRUE(readsWhole(reply, one));
    ASSERT_EQ(reply.orders.size(), 1u);
    EXPECT_EQ(reply.orders[0].publisherName, "Ivo");

    // The count claims 200 orders and no bytes follow. The same reply object is read again, so the
    // order from "Ivo" must be gone too.
    const auto overstated = received(Packet(0xD041).u32(2).u32(0).u8(200));
    reply.read(*overstated);
    EXPECT_TRUE(overstated->truncated());
    EXPECT_TRUE(reply.orders.empty());
}

TEST(AuctionReplies, GoodsListReadsItsItemsAndAnEmptyPage) {
    OrderListResponse none;
    // Unlike the open orders' empty body, this one still carries a page index and a count of 0.
    ASSERT_TRUE(readsWhole(none, Packet(0x400B).u32(1).u32(0).u8(0)));
    EXPECT_TRUE(none.goods.empty());

    Packet packet(0x400B);
    packet.u32(4).u32(2).u8(2);
    sample::writeItem(packet, kOre);
    sample::writeItem(packet, sample::Item{.templateId = 71, .count = 1, .name = "Coal"});
    OrderListResponse reply;
    ASSERT_TRUE(readsWhole(reply, packet));
    EXPECT_EQ(reply.pageIndex, 2u);
    ASSERT_EQ(reply.goods.size(), 2u);
    EXPECT_EQ(reply.goods[1]->templateId, 71u);
}

TEST(AuctionReplies, SettingsKeepTheRatesAndEachCategorysLevelsAndTypes) {
    Packet packet(0x400D);
    packet.u8(10).u8(5).u8(8);
    packet.u8(1).u8(3).string("Rare");
    packet.u8(2);
    // A category is its id and name, then a counted list of level texts, then a counted list of
    // types, each an id with a name.
    packet.u8(1).string("Weapons").u8(2).string("10").string("20").u8(2).u8(4).string("Swords").u8(5).string(
        "Axes");
    // Both counts are 0, so the reader must move past two empty lists and still end exactly at the
    // end of the body.
    packet.u8(9).string("Materials").u8(0).u8(0);
    const auto package = received(packet);
    const MarketSettings settings = MarketSettings::read(*package);
    EXPECT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(settings.listPercent, 10);
    EXPECT_EQ(settings.feePercent, 5);
    EXPECT_EQ(settings.listingLimit, 8);
    ASSERT_EQ(settings.qualities.size(), 1u);
    EXPECT_EQ(settings.qualities[0].name, "Rare");
    ASSERT_EQ(settings.categories.size(), 2u);
    EXPECT_EQ(settings.categories[0].levels, (std::vector<std::string>{"10", "20"}));
    EXPECT_EQ(settings.categories[0].types[1].id, 5);
    EXPECT_EQ(settings.categories[0].types[1].name, "Axes");
    EXPECT_EQ(settings.categories[1].id, 9);
    EXPECT_TRUE(settings.categories[1].types.empty());
}

} // namespace
} // namespace test
