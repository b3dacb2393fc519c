// The blood-soul card record, its detail and the divination replies, as bytes.

#include "Classes/card/CCardAtt.h"
#include "Classes/card/CardMessages.h"
#include "Classes/net/NetPackage.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

namespace quivane {
namespace {

// Card 0x0102030405060708 in slot 3, name 7, "Ash", colour 4, carried 42, animation 12, Lv 5, progress 30,
// upgrading automatically.
constexpr std::string_view kAsh = "0807060504030201 0300 07000000 0300 417368 00 04 2a000000 0c000000 05"
                                  "1e000000 02";
// Detail of card 9: figure 11, fragments 6, cost 120, "Hit" 5 -> 8 and "Crit" 3 -> 0, note "Max", flag 1.
constexpr std::string_view kDetail = "0900000000000000 0b000000 06000000 78000000 02"
                                     "0300 486974 00 05000000 08000000 0400 43726974 00 03000000 00000000"
                                     "0300 4d6178 00 01";

// A result other than 0 marks the package as a refusal, whose body holds only the error text. The
// spaces in the hex text merely set the fields apart.
std::unique_ptr<NetPackage> body(MessageType type, std::string_view text, uint8_t result = 0) {
    return NetPackage::packWithBody(type, test::hex(text), result);
}

// Only the records are written. The caller puts the count in front, since it is one byte in some
// replies and two in others, and since one test needs a count that is wrong.
std::string cards(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += kAsh;
    return text;
}

TEST(CardRecord, IsReadInWireOrderWithAnEmptyDetailThatMayBeDragged) {
    auto package = body(msg::PackCardPush, kAsh);
    // The second argument becomes the card's equipped flag, because the record itself has no byte
    // for it.
    const CCardAtt card = readCardRecord(*package, true);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    // Numbers are little-endian: the bytes 08 07 06 05 04 03 02 01 give 0x0102030405060708.
    EXPECT_EQ(card.id, 0x0102030405060708u);
    EXPECT_EQ(card.slot, 3);
    EXPECT_EQ(card.nameId, 7u);
    EXPECT_EQ(card.label, "Ash");
    EXPECT_EQ(card.colour, 4);
    EXPECT_EQ(card.carriedValue, 42u);
    EXPECT_EQ(card.animId, 12u);
    EXPECT_EQ(card.level, 5);
    EXPECT_EQ(card.progress, 30u);
    EXPECT_EQ(card.lockState, CCardAtt::Upgrading);
    EXPECT_TRUE(card.equipped);
    // The record carries no detail, yet the flag must already be set, so that the card counts as
    // one that can be equipped before its detail has arrived.
    EXPECT_TRUE(card.detail.hasAttributes);
    EXPECT_EQ(card.detail.levelUpCost + card.detail.figure + card.detail.fragments, 0u);
    EXPECT_TRUE(card.detail.attrNames.empty() && card.detail.attrValues.empty() &&
                card.detail.nextValues.empty());

    // The first 21 characters of kAsh are the id, a space and the slot. Replacing them with slot
    // ffff checks that the slot is read as signed, giving -1 and not 65535.
    auto nowhere = body(msg::PackCardPush, "0100000000000000 ffff" + std::string(kAsh.substr(21)));
    EXPECT_EQ(readCardRecord(*nowhere, false).slot, -1);
    EXPECT_FALSE(nowhere->truncated());
}

TEST(CardDetail, ReplacesTheListsAndIsFlaggedOnlyByAOne) {
    CCardInfo detail;
    // The old entries show whether reading replaces the lists. If it appended, the sizes and the
    // first elements below would be wrong.
    detail.attrNames = {"Old"};
    detail.attrValues = {1};
    detail.nextValues = {2};
    auto package = body(msg::GetMoreCardInfoReply, kDetail);
    readCardDetail(*package, detail);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(detail.id, 9u);
    EXPECT_EQ(detail.figure, 11u);
    EXPECT_EQ(detail.fragments, 6u);
    EXPECT_EQ(detail.levelUpCost, 120u);
    EXPECT_EQ(detail.attrNames, (std::vector<std::string>{"Hit", "Crit"}));
    EXPECT_EQ(detail.attrValues, (std::vector<uint32_t>{5, 3}));
    // A next value of 0 is kept in its place, so the three lists stay equally long and one index
    // fits all of them.
    EXPECT_EQ(detail.nextValues, (std::vector<uint32_t>{8, 0}));
    EXPECT_EQ(detail.note, "Max");
    EXPECT_TRUE(detail.hasAttributes);

    struct Case {
        std::string_view bytes;
        bool hasAttributes;
    };
    // The last byte counts as set only when it is exactly 1; a 2 must not pass for true.
    for (const Case& each : {Case{"00", false}, Case{"02", false}, Case{"01", true}}) {
        CCardInfo bare;
        // With no attributes the note follows the count directly and must still be read, or the
        // flag would be taken from the wrong byte.
        auto none =
            body(msg::GetMoreCardInfoReply,
                 "0900000000000000 00000000 00000000 00000000 00 0300 4d6178 00" + std::string(each.bytes));
        readCardDetail(*none, bare);
        EXPECT_FALSE(none->truncated());
        EXPECT_TRUE(bare.attrNames.empty() && bare.attrValues.empty() && bare.nextValues.empty());
        EXPECT_EQ(bare.note, "Max");
        EXPECT_EQ(bare.hasAttributes, each.hasAttributes) << each.bytes;
    }
}

TEST(CardDetail, AShortOneOrACountBeyondTheBytesChangesNothing) {
    // The first text lacks only its final flag byte. The second claims 255 attributes with just
    // four bytes behind the count.
    for (const std::string& bytes :
         {std::string(kDetail.substr(0, kDetail.size() - 3)),
          std::string("0900000000000000 0b000000 06000000 78000000 ff 0000 00 00")}) {
        CCardInfo detail;
        detail.note = "kept";
        detail.attrNames = {"Old"};
        auto package = body(msg::GetMoreCardInfoReply, bytes);
        readCardDetail(*package, detail);
        EXPECT_TRUE(package->truncated());
        EXPECT_EQ(detail.note, "kept");
        EXPECT_EQ(detail.attrNames.size(), 1u);
        // The id bytes were there to read in both cases. That it stays 0 shows that nothing is
        // handed over until the whole detail has been read.
        EXPECT_EQ(detail.id, 0u);
    }
}

TEST(DrawReply, CarriesTheMonthCardOnlyWithoutAMessage) {
    CardDrawResponse plain(true);
    // After the cards comes the message, here empty: a length of 0 and the closing zero byte. Only
    // then do the prices, the month card and the discount follow.
    auto package = body(msg::GetCardInfoReply, "02" + cards(2) + "0000 00 78000000 32000000 01 04000000");
    plain.read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(plain.cards.size(), 2u);
    EXPECT_FALSE(plain.cards[0].equipped);
    EXPECT_EQ(plain.goldPrice, 120u);
    EXPECT_EQ(plain.diamondPrice, 50u);
    EXPECT_TRUE(plain.monthCard);
    EXPECT_EQ(plain.discountLeft, 4u);

    CardDrawResponse stopped(true);
    // With a message the body ends after the two prices. The reader must not ask for the month
    // card, or this complete reply would count as truncated.
    auto withMessage = body(msg::GetCardInfoReply, "01" + cards(1) + "0400 46756c6c 00 78000000 32000000");
    stopped.read(*withMessage);
    ASSERT_FALSE(withMessage->truncated());
    EXPECT_EQ(stopped.message, "Full");
    EXPECT_EQ(stopped.cards.size(), 1u);
    EXPECT_FALSE(stopped.monthCard);

    // A refused reply is read as an error text and nothing else, so no card count is expected.
    CardDrawResponse refused(false);
    auto refusal = body(msg::GetCardInfoReply, "0400 4e6f706500", 1);
    refused.read(*refusal);
    EXPECT_EQ(refused.error, "Nope");
    EXPECT_TRUE(refused.cards.empty());

    CardDrawResponse overCounted(true);
    // The count says five, but the 16 bytes after the second card are too few for a third record
    // of 35. The two good cards are dropped as well, so nobody sees half a draw.
    auto tooMany = body(msg::GetCardInfoReply, "05" + cards(2) + "0000 00 78000000 32000000 01 04000000");
    overCounted.read(*tooMany);
    EXPECT_TRUE(tooMany->truncated());
    EXPECT_TRUE(overCounted.cards.empty());
}

TEST(StateReply, ReadsItsSixteenFieldsInOrder) {
    CardStateResponse state(true);
    // The equipped cards are counted in one byte, the pack in two, with the capacity of 20
    // standing between the two lists. Mixing up the widths would shift every later field.
    auto package = body(msg::GetAllCardInfoReply, "d0070000 01" + cards(1) + "1400 0200" + cards(2) +
                                                      "2c010000 14000000 b0040000 28000000 05 01 03000000"
                                                      "32000000 01 00");
    state.read(*package);
    ASSERT_FALSE(package->truncated());
    EXPECT_EQ(package->remaining(), 0u);
    EXPECT_EQ(state.goldPrice, 2000u);
    ASSERT_EQ(state.equippedCards.size(), 1u);
    // The same record bytes stand in both lists; the list a card came in decides whether it is
    // equipped.
    EXPECT_TRUE(state.equippedCards[0].equipped);
    EXPECT_EQ(state.packCapacity, 20);
    ASSERT_EQ(state.packCards.size(), 2u);
    EXPECT_FALSE(state.packCards[1].equipped);
    EXPECT_EQ(state.strength, 300u);
    EXPECT_EQ(state.diamondPrice, 20u);
    EXPECT_EQ(state.soulPoints, 1200u);
    EXPECT_EQ(state.fragments, 40u);
    EXPECT_EQ(state.consumeFilter, 5);
    EXPECT_TRUE(state.monthCard);
    EXPECT_EQ(state.discountLeft, 3u);
    EXPECT_EQ(state.normalPrice, 50u);
    EXPECT_EQ(state.firstFree, 1);
    EXPECT_EQ(state.firstFree2, 0);
}

TEST(CardReplies, ReadTheirFields) {
    CardEquipResponse equip(true);
    // The leading byte is the kind, followed by the card id, the text and the strength: 2c010000
    // is 300.
    auto equipped = body(msg::AdornEquReply, "01 0900000000000000 0200 4f6e 00 2c010000");
    equip.read(*equipped);
    EXPECT_EQ(equip.kind, CardEquipResponse::PutOn);
    EXPECT_EQ(equip.cardId, 9u);
    EXPECT_EQ(equip.text, "On");
    EXPECT_EQ(equip.strength, 300u);

    CardPushResponse push(msg::EquippedCardPush, true);
    auto pushed = body(msg::EquippedCardPush, "03" + cards(1));
    push.read(*pushed);
    EXPECT_EQ(push.kind, CardPushResponse::Changed);
    // The record has no equipped byte, so the flag must come from the push it arrived in.
    EXPECT_TRUE(push.card.equipped);

    SwallowListResponse list(true);
    auto offered =
        body(msg::GetBloodsoulSwallowListReply, "0900000000000000 0200 0a00000000000000 0b00000000000000 01");
    list.read(*offered);
    EXPECT_EQ(list.targetId, 9u);
    EXPECT_EQ(list.foodIds, (std::vector<uint64_t>{10, 11}));
    EXPECT_TRUE(list.flag);

    SwallowResultResponse eaten(true);
    // Each eaten card is an id, its soul and its fragments. Card 11 gives 20 soul and 0 fragments.
    // The filter and the save flag come once, after the last card.
    auto result = body(msg::BolldsoulSwalloObjReply,
                       "02 0a00000000000000 0a000000 01000000 0b00000000000000 14000000 00000000 06 01");
    eaten.read(*result);
    ASSERT_EQ(eaten.eaten.size(), 2u);
    EXPECT_EQ(eaten.eaten[1].cardId, 11u);
    EXPECT_EQ(eaten.eaten[1].soul, 20u);
    EXPECT_EQ(eaten.eaten[0].fragments, 1u);
    EXPECT_EQ(eaten.filterBits, 6);
    EXPECT_TRUE(eaten.saveFilter);

    AutoSwallowStatusResponse status(true);
    auto standing =
        body(msg::GetAutoSwallowExpReply, "3c000000 64000000 2c010000 0a000000 02 0400 52657374 00");
    status.read(*standing);
    EXPECT_EQ(status.seconds, 60u);
    EXPECT_EQ(status.exp, 100u);
    EXPECT_EQ(status.strength, 300u);
    EXPECT_EQ(status.coin, 10u);
    EXPECT_EQ(status.remain, 2);
    EXPECT_EQ(status.text, "Rest");

    // Checked for all five at the end: a reader that stopped early would leave bytes over even if
    // every field compared above were right.
    for (auto* package : {equipped.get(), pushed.get(), offered.get(), result.get(), standing.get()}) {
        EXPECT_FALSE(package->truncated()) << package->getType();
        EXPECT_EQ(package->remaining(), 0u) << package->getType();
    }
}

TEST(SoulShopReply, ReadsItsArticlesOrNoneWhenShort) {
    const std::string article = "07000000 03 0300 417368 00 2a000000 0c000000 e8030000 1e000000";
    SoulShopResponse shop;
    auto package = body(msg::OpenSoulShopReply, "0200" + article + article);
    shop.read(*package);
    ASSERT_FALSE(package->truncated());
    ASSERT_EQ(shop.items.size(), 2u);
    EXPECT_EQ(shop.count, 2);
    // The second article is the one checked, since its fields come out right only if the first was
    // read to its exact length.
    const SoulShopItem& item = *shop.items[1];
    EXPECT_EQ(item.nameId, 7u);
    EXPECT_EQ(item.colour, 3);
    EXPECT_EQ(item.name, "Ash");
    EXPECT_EQ(item.carriedValue, 42u);
    EXPECT_EQ(item.iconId, 12u);
    EXPECT_EQ(item.goldPrice, 1000u);
    EXPECT_EQ(item.fragmentPrice, 30u);

    SoulShopResponse shortOne;
    // The second article breaks off inside its name. The first is complete but is dropped too, and
    // the count goes back to 0 so that it agrees with the empty list.
    auto cut = body(msg::OpenSoulShopReply, "0200" + article + article.substr(0, 20));
    shortOne.read(*cut);
    EXPECT_TRUE(cut->truncated());
    EXPECT_EQ(shortOne.count, 0);
    EXPECT_TRUE(shortOne.items.empty());
}

} // namespace
} // namespace quivane
