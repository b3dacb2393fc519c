/*
 * Builds the server's shop packets byte by byte and checks that the message classes read them
 * back, for the mall, the mystery shop and the activity shop. The packets carry no field names, so
 * the order of the writes is the format under test, and each list is preceded by its own count.
 * Neighbouring fields mostly hold different numbers, which makes a swapped or skipped field show
 * up as a wrong value. Empty lists and packets cut short are covered as well.
 */
#include "Classes/shop/mall/MallMessages.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/shop/ActivityShopItem.h"
#include "Classes/shop/mystery/MysteryShopMessages.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/Received.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

/// A goods of quality 3, corner mark 2 and icon 55 with one content, or none, and the given pieces, priced
/// 70000 before and 900 after a reduction. The bytes that lie between those fields differ from them.
/// `flags` is the byte of the unnamed flag and of the stackable one.
Packet& goods(Packet& packet, uint16_t id, uint8_t tryOn, std::vector<std::array<int, 3>> pieces,
              bool withContent = true, uint8_t flags = 1) {
    // The full price needs more than 16 bits on purpose: the reader keeps 70000 - 65536 = 4464 of
    // it. That is still above the price of 900, so the goods counts as discounted either way.
    packet.u16(id).string("Silk robe").u8(3).string("Tag").u8(6).u32(70000).u32(900).u8(7).u8(2).u16(55);
    packet.u8(flags).u16(9);
    // The count is written even when there is no content, because the reader needs the 0 to know
    // that the try-on byte comes next.
    if (withContent)
        packet.u16(1).u32(4040).string("Note").u16(33);
    else
        packet.u16(0);
    packet.u8(tryOn).u16(uint16_t(pieces.size()));
    for (const auto& [slot, look, shown] : pieces)
        packet.u8(uint8_t(slot)).u16(uint16_t(look)).u8(uint8_t(shown));
    // The offset is signed but travels as an unsigned 16-bit number, so -8 is sent as 65528 and
    // has to be cast back to int16_t when it is compared.
    return packet.u8(flags).u32(12).u16(uint16_t(-8));
}

TEST(MallMessages, AGoodsIsReadWholeWithItsContentsAndPieces) {
    Packet packet(0x4E03);
    packet.u16(14).string("Fashion").u16(2);
    goods(packet, 7, SHOPDETAIL::kSuit, {{13, 301, 1}, {14, 302, 0}});
    // With flags at 2 this goods tells the two flag bytes apart, which a 1 in both could not do.
    goods(packet, 8, SHOPDETAIL::kMount, {{0, 5, 1}}, true, 2);

    ShoppingDetailResponse area;
    ASSERT_TRUE(readsWhole(area, packet));
    EXPECT_TRUE(area.isFashion());
    EXPECT_EQ(area.getAreaName(), "Fashion");
    ASSERT_EQ(area.getItemSize(), 2u);
    const SHOPDETAIL& suit = area.goods(0);
    EXPECT_EQ(suit.goodsId, 7u);
    EXPECT_EQ(suit.name, "Silk robe");
    EXPECT_EQ(suit.quality, 3);
    EXPECT_EQ(suit.secondText, "Tag");
    EXPECT_EQ(suit.firstByte, 6);
    EXPECT_EQ(suit.secondByte, 7);
    EXPECT_EQ(suit.mark, 2);
    EXPECT_EQ(suit.icon, 55);
    EXPECT_EQ(suit.value, 9);
    EXPECT_EQ(suit.fullPrice, 4464u) << "the low 16 bits of 70000";
    EXPECT_EQ(suit.price, 900u);
    EXPECT_TRUE(suit.isDiscounted());
    EXPECT_TRUE(suit.flag);
    EXPECT_EQ(suit.contents.at(0).itemId, 4040u);
    EXPECT_EQ(suit.contents.at(0).text, "Note");
    EXPECT_EQ(suit.contents.at(0).value, 33);
    EXPECT_EQ(suit.tryOn, SHOPDETAIL::kSuit);
    EXPECT_EQ(suit.pieces.at(0).slot, 13);
    EXPECT_EQ(suit.pieces.at(1).look, 302);
    EXPECT_EQ(suit.pieces.at(1).shown, 0);
    EXPECT_TRUE(suit.stackable);
    EXPECT_EQ(suit.shownNumber, 12u);
    EXPECT_EQ(int16_t(area.goods(1).riderOffset), -8);
    // The unnamed flag is set by a 1 alone, where any byte but 0 lets the goods stack.
    EXPECT_FALSE(area.goods(1).flag);
    EXPECT_TRUE(area.goods(1).stackable);

    // A goods without contents reads none, and the next goods follows it.
    Packet empty(0x4E03);
    empty.u16(20).string("").u16(2);
    // This goods has neither contents nor pieces, so the reader crosses two zero counts in it. One
    // byte too many or too few there would give the next goods a wrong id instead of 10.
    goods(empty, 9, SHOPDETAIL::kNoTryOn, {}, false);
    goods(empty, 10, SHOPDETAIL::kOnePiece, {{13, 303, 1}});
    ShoppingDetailResponse emptyArea;
    ASSERT_TRUE(readsWhole(emptyArea, empty));
    ASSERT_EQ(emptyArea.getItemSize(), 2u);
    EXPECT_TRUE(emptyArea.goods(0).contents.empty());
    EXPECT_EQ(emptyArea.goods(1).goodsId, 10u);
    EXPECT_EQ(emptyArea.goods(1).contents.size(), 1u);

    // A packet cut short leaves the list empty rather than partly filled.
    ShoppingDetailResponse shortArea;
    EXPECT_FALSE(readsWhole(shortArea, cutShort(packet)));
    EXPECT_EQ(shortArea.getItemSize(), 0u);
}

TEST(MallMessages, TheAreaListAndTheDressOptionsAreReadInGroups) {
    Packet list(0x4E01);
    // One hot area with id 3 and its three texts, then a count of 0 for the tabs.
    list.u16(1).u16(3).string("a").string("b").string("c").u16(0);
    auto package = received(list);
    ShoppingAreas areas = ShoppingAreas::read(*package);
    ASSERT_EQ(areas.hot.size(), 1u);
    EXPECT_EQ(areas.hot[0]->getHotAreaId(), 3);
    EXPECT_TRUE(areas.tabs.empty());
    EXPECT_EQ(package->remaining(), 0u);

    package = received(cutShort(list));
    EXPECT_TRUE(ShoppingAreas::read(*package).hot.empty());

    Packet options(0x4E0D);
    // Each group is a count, its id and name pairs, and last the default id. Both groups are read
    // from the same package, so the second read begins where the first stopped: after the bytes 0
    // and 7.
    options.u8(0).u8(7).u8(2).u8(1).string("Red").u8(2).string("Blue").u8(2);
    package = received(options);
    const DressOptionGroup empty = DressOptionGroup::read(*package);
    const DressOptionGroup colours = DressOptionGroup::read(*package);
    EXPECT_TRUE(empty.options.empty());
    EXPECT_EQ(empty.defaultId, 7); // A group without options still names its default.
    EXPECT_FALSE(empty.defaultIndex());
    EXPECT_EQ(colours.options.at(1).name, "Blue");
    // The default is an id, while the index is a place in the list: id 2 belongs to "Blue", the
    // second option, hence 1.
    EXPECT_EQ(colours.defaultIndex(), 1u);
    EXPECT_EQ(package->remaining(), 0u);
}

TEST(MysteryShopMessages, TheContentHoldsItsGoodsOrNone) {
    const sample::Item ring{.templateId = 60, .count = 2, .name = "Ring", .quality = 4, .icon = 6};
    Packet packet(0x7B01);
    packet.u8(2).u32(3725).u32(50).u8(2);
    sample::writeItem(packet.u8(0).u32(120).u8(0), ring);
    // The bytes on either side of the price are 1 and 2 here and both 0 in the first goods, so the
    // two entries cover both currencies and both sold states.
    sample::writeItem(packet.u8(1).u32(8000).u8(2), ring);

    MySteryShopResponse shop;
    ASSERT_TRUE(readsWhole(shop, packet));
    EXPECT_EQ(shop.freeRefreshes, 2);
    EXPECT_EQ(shop.secondsToFreeRefresh, 3725u);
    ASSERT_EQ(shop.goods.size(), 2u);
    EXPECT_EQ(shop.refreshPrice, 50u);
    EXPECT_EQ(shop.goods[0].currency, MYSTERYSHOP_ITEM::kDiamonds);
    EXPECT_EQ(shop.goods[0].price, 120u);
    EXPECT_FALSE(shop.goods[0].sold);
    EXPECT_EQ(shop.goods[1].currency, MYSTERYSHOP_ITEM::kGold);
    EXPECT_EQ(shop.goods[1].price, 8000u);
    EXPECT_TRUE(shop.goods[1].sold);
    EXPECT_EQ(shop.goods[0].item->name, "Ring");

    MySteryShopResponse none;
    // The refresh price is sent even when no goods follow.
    ASSERT_TRUE(readsWhole(none, Packet(0x7B01).u8(0).u32(0).u32(50).u8(0)));
    EXPECT_TRUE(none.goods.empty());
}

TEST(ActivityShopItem, AnEntryIsReadFieldByFieldWithItsGoods) {
    const sample::Item egg{.templateId = 61, .count = 1, .name = "Dragon egg", .quality = 5, .icon = 8};
    Packet packet(0x7D01);
    // The goods id is wider than 16 bits: cut to that width, 70001 would read as 4465. The item is
    // written last, after the two bounds, so its name comes out right only if the fields before it
    // took up their exact widths.
    packet.u32(70001).u8(3).u32(250).u8(2).u32(11).u32(12).u32(4).u8(0).u32(576).u32(577);
    sample::writeItem(packet, egg);

    auto entry = engine::makeRef<ActivityShopItem>();
    ASSERT_TRUE(readsWhole(*entry, packet));
    EXPECT_EQ(entry->goodsId, 70001u);
    EXPECT_EQ(ActivityShopItem::Currency(entry->currency), ActivityShopItem::Currency::Third);
    EXPECT_EQ(entry->price, 250u);
    EXPECT_EQ(ActivityShopItem::Limit(entry->limit), ActivityShopItem::Limit::Permanent);
    EXPECT_EQ(entry->detailA, 11u);
    EXPECT_EQ(entry->detailB, 12u);
    EXPECT_EQ(entry->left, 4u);
    EXPECT_FALSE(entry->buyable);
    EXPECT_EQ(entry->firstBound, 576u);
    EXPECT_EQ(entry->secondBound, 577u);
    ASSERT_TRUE(entry->item);
    EXPECT_EQ(entry->item->name, "Dragon egg");
}

} // namespace
} // namespace test
