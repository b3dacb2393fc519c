// The tables of the item detail pop-up, and the records of other features that it reads.

#include "Classes/item/detail/ItemContext.h"
#include "Classes/item/detail/ItemDescription.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/shop/AuctionRecords.h"
#include "Classes/social/intimacy/IntimacyMessages.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::ElementsAre;
using F = ItemFunction;

// The sum over the whole range of contexts catches a function added to or dropped from a menu that
// no line below checks by itself; such a change has to move the 68 as well.
TEST(ItemContexts, EachContextOffersItsFunctionsInTheOrderOfTheirButtons) {
    size_t total = 0;
    std::set<std::string_view> names;
    for (int32_t number = 0; number < kItemContextCount; ++number) {
        total += menuOf(ItemContext(number)).size();
        names.insert(contextName(ItemContext(number)));
    }
    EXPECT_EQ(total, 68u);
    EXPECT_EQ(names.size(), size_t(kItemContextCount)) << "every context has a name of its own";

    EXPECT_TRUE(menuOf(ItemContext::ViewOnly).empty());
    EXPECT_THAT(menuOf(ItemContext::Worn),
                ElementsAre(F::TakeOff, F::Forge, F::ComposeFashion, F::RenewFashion, F::Engrave));
    EXPECT_EQ(menuOf(ItemContext::Bag).size(), 15u);
    EXPECT_EQ(menuOf(ItemContext::Bag).back(), F::Intimacy);
    EXPECT_THAT(menuOf(ItemContext::Warehouse), ElementsAre(F::Withdraw, F::Discard));
    EXPECT_THAT(menuOf(ItemContext::SupplyQuote), ElementsAre(F::ConfirmSupply, F::PublishOrder));
    EXPECT_THAT(menuOf(ItemContext::BagBesideWarehouse), ElementsAre(F::PutIn, F::Discard));
    EXPECT_THAT(menuOf(ItemContext::BestEquipment),
                ElementsAre(F::EquipBest, F::ComposeBest, F::GetInDungeon));
    EXPECT_THAT(menuOf(ItemContext::WornWithAdvice).back(), F::BestEquipment);
    EXPECT_THAT(menuOf(ItemContext::ActivityShop), ElementsAre(F::BuyFromNpc));
    // The lookups take a number without a check before them: 30 and -1, cast to contexts, give an
    // empty menu, and 30 an empty name too, instead of reading outside the tables.
    EXPECT_TRUE(menuOf(ItemContext(30)).empty());
    EXPECT_TRUE(menuOf(ItemContext(-1)).empty());
    EXPECT_TRUE(contextName(ItemContext(30)).empty());
}

TEST(ItemFunctions, HaveANameACaptionAndSometimesAButtonOfTheirOwn) {
    struct Case {
        ItemFunction function;
        uint16_t caption;
        const char* fixedButton;
    };
    // A null in the last column means that the function has no button of its own in the layout.
    // EXPECT_STREQ holds for two null pointers and fails for a null against a string, so the nulls
    // are checked too.
    const Case cases[] = {
        {F::TakeOff, 42, nullptr},       {F::Discard, 53, "but2"},      {F::TryOnForm1, 53, "but4"},
        {F::TryOnForm2, 53, "but5"},     {F::SearchMarket, 53, "but7"}, {F::Decompose, 53, "but3"},
        {F::Exchange, 53, "but10"},      {F::Close, 0, nullptr},        {F::Intimacy, 43, nullptr},
        {F::GetInDungeon, 163, nullptr},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(ItemDetail::getMenuNamePic(each.function), each.caption) << functionName(each.function);
        EXPECT_STREQ(fixedButtonOf(each.function), each.fixedButton) << functionName(each.function);
    }
    std::set<std::string_view> names;
    for (int32_t number = 0; number < kItemFunctionCount; ++number)
        names.insert(functionName(ItemFunction(number)));
    EXPECT_EQ(names.size(), size_t(kItemFunctionCount));
    // The two 53s have nothing to do with each other: the first is a function number that the
    // table lacks, the second the caption that functions such as Discard share.
    EXPECT_EQ(ItemDetail::getMenuNamePic(ItemFunction(53)), 53)
        << "an unknown function gets the plain caption";
    EXPECT_EQ(fixedButtonOf(ItemFunction(99)), nullptr);
    EXPECT_TRUE(functionName(ItemFunction(-2)).empty());
}

// Qualities 2 and 5 have colours, while their outer neighbours 1 and 6 fall back to white. So does
// 255, the most that a byte holds, so whatever quality a record carries yields a colour.
TEST(ItemDescription, AQualityThatTheTableLacksIsWrittenWhite) {
    EXPECT_EQ(description::qualityColorText(2), "FF3D84DC");
    EXPECT_EQ(description::qualityColorText(0), "FFFFFFFF");
    EXPECT_EQ(description::qualityColorText(1), "FFFFFFFF");
    EXPECT_EQ(description::qualityColorText(5), "FFEB6100");
    EXPECT_EQ(description::qualityColorText(6), "FFFFFFFF");
    EXPECT_EQ(description::qualityColorText(255), "FFFFFFFF");
}

const sample::Item kBlade{.templateId = 9, .id = sample::makeId(7, 44), .name = "Blade", .kind = 1};

TEST(MarketRecords, AListingAndAnOrderAreReadWholeAndAShortOneIsMarked) {
    Packet listing(0x4009);
    // The item is written between the listing's id and the listing's own fields. The seller and
    // the price after it only fall into place when the item is read to its last byte.
    sample::writeItem(listing.id(sample::makeId(7, 5)), kBlade);
    listing.u32(3600).string("Mira").u32(1500).u8(4).u8(1).u8(3).u8(1);
    AuctionItemInfoReponse offer;
    ASSERT_TRUE(readsWhole(offer, listing));
    EXPECT_EQ(offer.sellerName, "Mira");
    EXPECT_EQ(offer.price, 1500u);
    EXPECT_TRUE(offer.secondCurrency);
    EXPECT_EQ(offer.item->name, "Blade");
    EXPECT_FALSE(readsWhole(offer, cutShort(listing)));

    Packet row(0xD041);
    sample::writeItem(row.id(sample::makeId(7, 6)), kBlade);
    row.u32(60).string("Borin").u32(2).u32(10).u32(35).u8(0).u8(8);
    const auto package = received(row);
    OrderFormItem order;
    order.read(*package);
    // Both checks are needed: a record that reads too much marks the package truncated, and one
    // that reads too little leaves bytes behind.
    EXPECT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(order.publisherName, "Borin");
    EXPECT_EQ(order.quantity, 10u);
    EXPECT_EQ(order.unitPrice, 35u);
    EXPECT_EQ(order.orderValue, 8);
}

TEST(IntimacyRecords, TheReplyOfAnItemIsReadInItsOrder) {
    IntimacyResponse reply;
    // The 13 between the name and the quality has to be read past: left unread, it would be taken
    // for the quality, and the count and the 25 would shift with it.
    ASSERT_TRUE(readsWhole(reply, Packet(0x7101).u32(77).string("Rose").u16(13).u8(3).u16(4).u32(25)));
    EXPECT_EQ(reply.itemKey, 77u);
    EXPECT_EQ(reply.itemName, "Rose");
    EXPECT_EQ(reply.quality, 3);
    EXPECT_EQ(reply.itemCount, 4);
    EXPECT_EQ(reply.intimacyPerItem, 25u);
    EXPECT_FALSE(readsWhole(reply, Packet(0x7101).u32(77).string("Rose")));
}

} // namespace
} // namespace test
