// The mystery shop as it is played: buying each goods once, the free refresh's countdown and the paid refresh
// that may stop asking.

#include "Classes/shop/mystery/MysteryShop.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/item/ItemShow.h"
#include "engine/base/Ref.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Both goods of content() carry this one item, so its fields come back in several checks: name and
// count as the text "Ring X 2", and template 60 in the request for an item's detail.
const sample::Item kRing{.templateId = 60, .count = 2, .name = "Ring", .quality = 4, .icon = 6};

/// Two goods: one for 30 diamonds, and one for gold that is sold already.
Packet content(uint8_t freeRefreshes, uint32_t seconds, uint32_t refreshPrice = 20) {
    // The header is the free refreshes left, the seconds to wait, the price of a paid refresh and
    // the number of goods. content(2, 10) therefore means two free refreshes after ten seconds, or
    // a paid one for 20 diamonds. The last byte has to match the goods written below it, since the
    // reader counts by it.
    Packet packet(0x7B01);
    packet.u8(freeRefreshes).u32(seconds).u32(refreshPrice).u8(2);
    // Before its item each goods has a currency byte (0 for diamonds, 1 for gold), a price and a
    // sold flag.
    sample::writeItem(packet.u8(0).u32(30).u8(0), kRing);
    sample::writeItem(packet.u8(1).u32(900).u8(1), kRing);
    return packet;
}

// Tests feed the shop with 0x7B01 packets, either as the answer to its opening request or by
// push() at any later moment, and then read the result from the layout. Requests are checked by
// their body: 0x7B02 buys, answered by 0x7B03, and 0x7B04 refreshes, answered by 0x7B05.
class MysteryShopTest : public InGame {
protected:
    // The answer is set before the shop is made, so it is in place whenever the shop sends its
    // request. After waitForReplies() the goods can be read and tapped.
    void openShop(const Packet& reply) {
        server.replyTo(0x7B00, reply);
        shop = MysteryShop::node();
        openScreen(shop);
        waitForReplies();
    }
    // Places count from 1 here, while the purchase request counts from 0: goods(1) is bought with
    // byte 0. Inside a place, "1" is the name with its count, "2" the picture, "3", "4" and "5"
    // the icons of the three currencies, "6" the price, "7" the buy button and "8" the sold mark.
    LayoutView goods(int number) const { return LayoutView(shop->getSurface()).inside(numbered("", number)); }
    // Built anew from the shop's surface on each call, so it needs a shop that openShop() has set.
    LayoutView view() const { return LayoutView(shop->getSurface()); }

    // Stays null in a test that makes its shop without openShop(); goods() and view() must not be
    // called there.
    MysteryShop* shop = nullptr;
};

TEST_F(MysteryShopTest, EachGoodsIsBoughtOnceForItsCurrency) {
    openShop(content(2, 0));
    EXPECT_EQ(goods(1).textOf("1"), "Ring X 2");
    EXPECT_TRUE(goods(1).isVisible("3"));
    EXPECT_FALSE(goods(1).isVisible("4"));
    EXPECT_EQ(goods(1).textOf("6"), "30");
    EXPECT_TRUE(goods(2).isVisible("4"));
    EXPECT_EQ(goods(2).textOf("6"), "900");
    EXPECT_FALSE(goods(2).isVisible("7")) << "sold already";
    EXPECT_TRUE(goods(2).isVisible("8"));
    // The layout has a third place, but the content holds two goods.
    EXPECT_FALSE(view().isVisible("3")) << "a place without goods offers nothing";
    saveScreenshot("mystery_shop");

    server.restore(0x7B00);
    tap(*goods(1).get("7"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Ring X 2"));
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), shop) << "each question is tied to the shop";
    confirm();
    // The body is one byte, the place counted from 0. Neither price nor item is sent, which is why
    // a set renewed during the question matters in the tests below.
    EXPECT_EQ(server.next(0x7B02).body, Bytes{0});
    waitForReplies();
    EXPECT_FALSE(goods(1).isVisible("7"));
    EXPECT_TRUE(goods(1).isVisible("8"));

    // The mark stays until the next content, which shows the sold flags of the server's.
    push(content(2, 0));
    EXPECT_TRUE(goods(1).isVisible("7"));
    EXPECT_FALSE(goods(1).isVisible("8"));
    EXPECT_FALSE(goods(2).isVisible("7"));
}

// A place left without goods is hidden until goods come for it again; a place that the layout hides stays
// hidden whatever it holds.
TEST_F(MysteryShopTest, OnlyThePlacesLeftWithoutGoodsAreHiddenAndShownAgain) {
    // The layout is changed before the shop is opened, because the shop has to find the place
    // hidden when it builds its surface.
    setVisibleInFile("shangdian/ui_shenmishangdian.gui.xml", "1", false);
    openShop(content(2, 0));
    EXPECT_FALSE(view().isVisible("1")) << "hidden by the layout";
    EXPECT_TRUE(view().isVisible("2"));
    EXPECT_FALSE(view().isVisible("3"));
    Packet shorter(0x7B01);
    // The same header as content() writes, but with a count of one, so place 2 loses its goods.
    shorter.u8(2).u32(0).u32(20).u8(1);
    sample::writeItem(shorter.u8(0).u32(30).u8(0), kRing);
    push(shorter);
    EXPECT_FALSE(view().isVisible("2")) << "a shorter set offers nothing there";
    push(content(2, 0));
    EXPECT_TRUE(view().isVisible("2"));
    EXPECT_EQ(goods(2).textOf("6"), "900");
    EXPECT_FALSE(view().isVisible("1"));
}

// The question names the ring for 30 diamonds in the first place. By the time it is confirmed that
// place holds a helm for 500 gold, and since a purchase is sent as a bare place number, sending 0
// would buy the helm. The shop must therefore send nothing when the goods asked about no longer
// stand there.
TEST_F(MysteryShopTest, ASetRenewedWhileThePurchaseIsAskedBuysOnlyTheGoodsThatWereNamed) {
    openShop(content(2, 0));
    tap(*goods(1).get("7"));
    ASSERT_TRUE(waitForConfirm());
    // The first place now holds a helm for gold.
    const sample::Item helm{.templateId = 61, .count = 1, .name = "Helm", .quality = 2, .icon = 6};
    Packet renewed(0x7B01);
    renewed.u8(2).u32(0).u32(20).u8(2);
    sample::writeItem(renewed.u8(1).u32(500).u8(0), helm);
    sample::writeItem(renewed.u8(0).u32(30).u8(0), kRing);
    // The push has to fall between the question and its confirmation; earlier, the question would
    // name the helm itself.
    push(renewed);
    confirm();
    waitForReplies();
    EXPECT_FALSE(server.received(0x7B02)) << "the helm, which nobody was asked about";

    // The ring, which now stands second, is bought where it stands.
    tap(*goods(2).get("7"));
    ASSERT_TRUE(waitForConfirm());
    // The same set arrives again during the question, and the purchase still goes out: what counts
    // is whether the goods in the place are the ones named, not whether a new content came.
    push(renewed);
    confirm();
    EXPECT_EQ(server.next(0x7B02).body, Bytes{1});
}

// The answer 0x7B03 has no body, so it cannot say which goods it is for. The shop has to remember
// what it asked to buy, and must drop that memory's claim on a place once other goods stand there.
TEST_F(MysteryShopTest, TheAnswerToAPurchaseMarksOnlyTheGoodsThatWereAskedFor) {
    openShop(content(2, 0));
    // An answer that nobody asked for marks nothing.
    push(Packet(0x7B03));
    runFrames(1);
    EXPECT_TRUE(goods(1).isVisible("7"));

    // The set is renewed before the answer comes: the helm now in the first place was never bought.
    const sample::Item helm{.templateId = 61, .count = 1, .name = "Helm", .quality = 2, .icon = 6};
    Packet renewed(0x7B01);
    renewed.u8(2).u32(0).u32(20).u8(2);
    sample::writeItem(renewed.u8(1).u32(500).u8(0), helm);
    sample::writeItem(renewed.u8(0).u32(30).u8(0), kRing);
    // Both packets answer the one purchase, in this order: the new set is in the shop before the
    // answer that would mark a place as sold.
    server.replyTo(0x7B02, {renewed, Packet(0x7B03)});
    tap(*goods(1).get("7"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    // This shows that the new set was taken, so the two checks after it speak of the helm and not
    // of the ring bought before.
    EXPECT_EQ(goods(1).textOf("1"), "Helm X 1");
    EXPECT_TRUE(goods(1).isVisible("7"));
    EXPECT_FALSE(goods(1).isVisible("8"));
}

// Purchases whose waits ran out are answered in the order asked: each answer marks the goods of its own.
TEST_F(MysteryShopTest, LateAnswersMarkTheGoodsInTheOrderTheyWereBought) {
    Packet unsold(0x7B01);
    // content() has its second goods sold already; here both are unsold, so that two purchases can
    // be under way together.
    unsold.u8(2).u32(0).u32(20).u8(2);
    sample::writeItem(unsold.u8(0).u32(30).u8(0), kRing);
    sample::writeItem(unsold.u8(1).u32(900).u8(0), kRing);
    openShop(unsold);
    // An empty list leaves the purchases without an answer until the test pushes one.
    server.replyTo(0x7B02, std::vector<Packet>{});
    for (const int number : {1, 2}) {
        tap(*goods(number).get("7"));
        ASSERT_TRUE(waitForConfirm());
        confirm();
        EXPECT_EQ(server.next(0x7B02).body, Bytes{uint8_t(number - 1)});
        // Twenty-one seconds outlast the wait for an answer, after which the second goods can be
        // tapped while the first purchase is still open.
        runFor(21);
    }
    // With two purchases open and no place in the answer, the order of asking is all that tells
    // them apart: the first answer belongs to place 1, the second to place 2.
    push(Packet(0x7B03));
    runFrames(1);
    EXPECT_FALSE(goods(1).isVisible("7")) << "the first answer is the first purchase's";
    EXPECT_TRUE(goods(1).isVisible("8"));
    EXPECT_TRUE(goods(2).isVisible("7"));
    push(Packet(0x7B03));
    runFrames(1);
    EXPECT_FALSE(goods(2).isVisible("7"));
    EXPECT_TRUE(goods(2).isVisible("8"));
}

// The goods' name comes from the server and is asked about as it is written, whatever characters it holds.
TEST_F(MysteryShopTest, TheBuyQuestionShowsTheGoodsNameAsWritten) {
    // The name holds a closing tag, an ampersand and an opening tag. Read as rich text, these
    // would vanish or change the style of what follows, and the question would no longer show the
    // name in full.
    const sample::Item odd{
        .templateId = 62, .count = 3, .name = "Salt</f> & <b>Pepper", .quality = 4, .icon = 6};
    Packet reply(0x7B01);
    reply.u8(2).u32(0).u32(20).u8(1);
    sample::writeItem(reply.u8(0).u32(30).u8(0), odd);
    openShop(reply);
    tap(*goods(1).get("7"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Salt</f> & <b>Pepper X 3"));
    confirm();
    EXPECT_EQ(server.next(0x7B02).body, Bytes{0});
}

TEST_F(MysteryShopTest, AGoodsPictureAsksForTheDetailOfItsItem) {
    openShop(content(2, 0));
    server.restore(0x7B00);
    tap(*goods(2).get("2"));
    // Packet(0) serves merely to build the expected bytes. The detail is asked for by the item's
    // template, 60, and not by its place in the shop.
    EXPECT_EQ(server.next(0x7B06).body, Packet(0).u32(60).body);
}

TEST_F(MysteryShopTest, ARefusedPurchaseChangesNothing) {
    openShop(content(2, 0));
    // A refusal has the type of the normal answer, so the shop has to look at the result before it
    // marks the goods as sold.
    server.replyTo(0x7B02, Packet::refusal(0x7B03, "You cannot pay for that."));
    tap(*goods(1).get("7"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "You cannot pay for that.");
    EXPECT_TRUE(goods(1).isVisible("7"));
}

TEST_F(MysteryShopTest, ARefusedContentClosesTheShopAndCloseHidesTheHudIcon) {
    server.replyTo(0x7B00, Packet::refusal(0x7B01, "The shop is closed."));
    // The reference keeps the shop alive after the refusal has closed it, so that getClosed() can
    // still be read.
    const engine::Ref<MysteryShop> refused{MysteryShop::node()};
    openScreen(refused.get());
    waitForReplies();
    EXPECT_EQ(warningLine(), "The shop is closed.");
    EXPECT_TRUE(refused->getClosed());
    EXPECT_FALSE(userData().getSaveIconConfig(UserData::kMysteryShopIcon))
        << "recorded with the first content";

    server.replyTo(0x7B00, content(2, 0));
    // The icon has to be shown first, as the shop is opened this time by tapping it ("smsd").
    MailRepair::getInstance()->setMysteryShopIconShow(1);
    ASSERT_TRUE(tap("smsd"));
    waitForReplies();
    EXPECT_TRUE(isShown("l1"));
    EXPECT_TRUE(userData().getSaveIconConfig(UserData::kMysteryShopIcon));
    tap("close");
    runFrames(2);
    EXPECT_FALSE(isShown("l1"));
    EXPECT_FALSE(isShown("smsd"));
}

// The count is followed through its whole length: b2, the paid refresh, is offered while it runs,
// and b1, the free one, takes its place when it ends. The remaining time is cut to whole seconds,
// so ten seconds less a few frames already read 00:00:09.
TEST_F(MysteryShopTest, TheFreeRefreshWaitsForItsCountdown) {
    openShop(content(2, 10));
    // The frames of the opening have begun the count.
    EXPECT_THAT(textOf("l1"), HasSubstr("00:00:09"));
    EXPECT_THAT(textOf("l1"), HasSubstr("costs 20 diamonds")) << "the paid refresh's price beside the clock";
    EXPECT_FALSE(view().isVisible("b1"));
    EXPECT_TRUE(view().isVisible("b2"));
    // Whole seconds, cut down: the last part of a second still counts, at nought.
    runFor(9.3);
    EXPECT_THAT(textOf("l1"), HasSubstr("00:00:00"));
    EXPECT_TRUE(view().isVisible("b2"));
    // Together with the 9.3 seconds this makes 10.2, past the end of the count.
    runFor(0.9);
    EXPECT_THAT(textOf("l1"), HasSubstr("Free refreshes left: 2"));
    EXPECT_TRUE(view().isVisible("b1"));
    EXPECT_FALSE(view().isVisible("b2"));

    // The acceptance comes first and the new content after it. Its 7200 seconds are two hours,
    // which read 01:59:59 as soon as a frame has passed.
    server.replyTo(0x7B04, {Packet(0x7B05), content(1, 7200)});
    tap("b1");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), shop);
    confirm();
    // Byte 0 asks for the free refresh; the paid one sends 1.
    EXPECT_EQ(server.next(0x7B04).body, Bytes{0});
    waitForReplies();
    EXPECT_THAT(textOf("l1"), HasSubstr("01:59:59"));
    EXPECT_FALSE(view().isVisible("b1"));
}

TEST(MysteryShopClock, ReadsHoursMinutesAndSeconds) {
    // 3725 is one hour (3600), two minutes (120) and five seconds. A negative time reads as
    // nought, and the hours are not wrapped: 360000 seconds give 100 hours in three digits.
    for (const auto& [seconds, shown] : {std::pair(0, "00:00:00"), std::pair(-5, "00:00:00"),
                                         std::pair(3725, "01:02:05"), std::pair(360000, "100:00:00")})
        EXPECT_EQ(MysteryShop::secondToTimeFormat(seconds), shown) << seconds;
}

TEST_F(MysteryShopTest, TheStatusFillsItsLabelAndTheGoodsPicturesStandInTheMiddleOfTheirBoxes) {
    openShop(content(2, 10));
    // Long enough for the clock to change at least once, so that a redraw which added a text
    // instead of replacing the old one would show as a second child.
    runFor(1.5);
    const engine::Node* status = view().get("l1");
    ASSERT_TRUE(status);
    size_t texts = 0;
    for (const engine::Node* child : status->getChildren())
        texts += dynamic_cast<const TextShow*>(child) ? 1 : 0;
    EXPECT_EQ(texts, 1u) << "the countdown redraws one rich text";
    const engine::Node* text = status->getChildByTag(1103);
    ASSERT_TRUE(dynamic_cast<const TextShow*>(text));
    // Anchored at its left edge and half its height, the text stands in the middle of the label
    // when its y is half the label's height. It also takes the label's full size.
    EXPECT_EQ(text->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(text->getContentSize(), status->getContentSize());
    EXPECT_FLOAT_EQ(text->getPositionY(), status->getContentSize().height / 2);

    const engine::Node* picture = goods(1).get("2");
    ASSERT_TRUE(picture);
    const ItemShow* slot = nullptr;
    for (const engine::Node* child : picture->getChildren())
        slot = slot ? slot : dynamic_cast<const ItemShow*>(child);
    ASSERT_TRUE(slot);
    // The position alone would not centre the slot: it needs its anchor at its own middle as well.
    EXPECT_EQ(slot->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(slot->getPosition(), picture->getContentSize().centre());
}

// The tick in the box passes through two states: getCheck() follows the checkbox at once, and
// getMysteryShop() is set when the question is confirmed with the tick on. Cancelling clears the
// first and leaves the second unset, so the next tap asks again.
TEST_F(MysteryShopTest, APaidRefreshAsksUntilThePlayerSaysNotTo) {
    openShop(content(0, 0, 25));
    EXPECT_THAT(textOf("l1"), HasSubstr("No free refresh is left. A refresh costs 25"));
    // The status text brings its own colour.
    const auto* status = dynamic_cast<const TextShow*>(view().get("l1")->getChildByTag(1103));
    ASSERT_TRUE(status && status->getLayer());
    EXPECT_EQ(status->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFFFFCC66u);
    EXPECT_TRUE(view().isVisible("b2"));

    // Going back forgets the tick.
    tap("b2");
    ASSERT_TRUE(waitForConfirm());
    runFor(0.5); // The box takes touches once it has grown.
    ASSERT_TRUE(tap("checkbox1"));
    EXPECT_TRUE(GameSetData::getInstance()->getCheck());
    cancel();
    runFrames(2);
    EXPECT_FALSE(GameSetData::getInstance()->getCheck());
    EXPECT_FALSE(GameSetData::getInstance()->getMysteryShop());
    EXPECT_FALSE(server.received(0x7B04));

    server.replyTo(0x7B04, Packet::refusal(0x7B05, "You have too few diamonds to refresh."));
    tap("b2");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("25 diamonds"));
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), shop);
    runFor(0.5); // The box takes touches once it has grown.
    ASSERT_TRUE(tap("checkbox1"));
    confirm();
    EXPECT_EQ(server.next(0x7B04).body, Bytes{1});
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too few diamonds to refresh.");
    // The choice not to be asked holds although the server refused this refresh.
    EXPECT_TRUE(GameSetData::getInstance()->getMysteryShop());

    tap("b2");
    runFrames(5);
    // The second tap sends its request straight away, with byte 1 for a paid refresh and no box in
    // between.
    EXPECT_TRUE(confirmText().empty()) << "no longer asked";
    EXPECT_EQ(server.next(0x7B04).body, Bytes{1});
}

// The paid request is the single byte 1 and names no price, so the server would charge whatever
// its present set says. The shop must therefore compare the price in the question with the price
// at confirmation, and send nothing if they differ or if a free refresh has become ready.
TEST_F(MysteryShopTest, APaidRefreshPaysOnlyThePriceItAskedAbout) {
    openShop(content(0, 0));
    // Each question is answered after a new set: one that asks more, then one whose free refresh is ready.
    for (const Packet& renewed : {content(0, 0, 40), content(1, 0)}) {
        // This puts the price back to 20 before each question, as the round before left another
        // set in the shop.
        push(content(0, 0));
        tap("b2");
        ASSERT_TRUE(waitForConfirm());
        EXPECT_THAT(confirmText(), HasSubstr("20 diamonds"));
        push(renewed);
        confirm();
        runFrames(2);
        EXPECT_FALSE(server.received(0x7B04));
        EXPECT_FALSE(GameSetData::getInstance()->getCheck());
    }

    // With the new price asked about and unchanged at the confirmation, the refresh goes out.
    push(content(0, 0, 40));
    tap("b2");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("40 diamonds"));
    confirm();
    EXPECT_EQ(server.next(0x7B04).body, Bytes{1});
}

TEST_F(MysteryShopTest, GoodsOfAThirdCurrencyShowItsIconAlone) {
    // The first place offered diamonds before.
    openShop(content(2, 0));
    ASSERT_FALSE(goods(1).isVisible("5"));
    Packet reply(0x7B01);
    reply.u8(2).u32(0).u32(20).u8(1);
    // Currency byte 2 is the third currency, after 0 for diamonds and 1 for gold.
    sample::writeItem(reply.u8(2).u32(15).u8(0), kRing);
    push(reply);
    // The place showed the diamond icon a moment ago, so filling it again has to hide the old icon
    // as well as show the new one.
    EXPECT_FALSE(goods(1).isVisible("3"));
    EXPECT_FALSE(goods(1).isVisible("4"));
    EXPECT_TRUE(goods(1).isVisible("5"));
    EXPECT_EQ(goods(1).textOf("6"), "15");
}

} // namespace
} // namespace test
