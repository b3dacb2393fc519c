// The activity shop as it is played: opened from its HUD icon, its pages and their indicators, and limited
// offers bought until they are sold out.

#include "Classes/shop/activity/ActivityShop.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/Items.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

const sample::Item kEgg{.templateId = 61, .name = "Dragon egg", .quality = 5, .icon = 8};

/// `count` daily offers of one diamond each, with two left, the last unlimited.
Packet offers(int count, uint32_t seconds = 90000) {
    Packet packet(0x7D01);
    packet.u32(seconds).u32(0).u8(count);
    for (int id = 1; id <= count; ++id) {
        const bool last = id == count;
        packet.u32(id).u8(2).u32(1).u8(last ? 0 : 1).u32(0).u32(0).u32(last ? 0 : 2).u8(!last);
        sample::writeItem(packet.u32(id == 1 ? 10 : 0).u32(0), kEgg);
    }
    return packet;
}

/// Offers of those ids, in that order: the first of the dragon egg, the rest of a feather, each for one
/// diamond and unlimited.
Packet offersOf(std::initializer_list<uint32_t> ids) {
    const sample::Item feather{.templateId = 62, .name = "Phoenix feather", .quality = 3, .icon = 8};
    Packet packet(0x7D01);
    packet.u32(90000).u32(0).u8(uint8_t(ids.size()));
    for (const uint32_t id : ids) {
        packet.u32(id).u8(2).u32(1).u8(0).u32(0).u32(0).u32(0).u8(1);
        sample::writeItem(packet.u32(0).u32(0), id == 1 ? kEgg : feather);
    }
    return packet;
}

/// Daily offers of those ids, in that order, each of the dragon egg for one diamond with two left.
Packet dailyOffersOf(std::initializer_list<uint32_t> ids) {
    Packet packet(0x7D01);
    packet.u32(90000).u32(0).u8(uint8_t(ids.size()));
    for (const uint32_t id : ids) {
        packet.u32(id).u8(2).u32(1).u8(1).u32(0).u32(0).u32(2).u8(1);
        sample::writeItem(packet.u32(0).u32(0), kEgg);
    }
    return packet;
}

class ActivityShopTest : public InGame {
protected:
    ActivityShop* shop() const { return ActivityShop::getInstance(); }
    LayoutView page(int number) const {
        const LayoutView view(shop()->getSurface());
        if (number == 0)
            return view.inside("1");
        return LayoutView(view.scrollView("nk")->getComponentByTag(number));
    }
    int shownPage() const {
        return LayoutView(shop()->getSurface()).scrollView("nk")->getPageIndex(qv::ScrollAxis::Horizontal);
    }
    /// The rich text that a canvas of the shop holds.
    std::string markupIn(const std::string& canvas) const {
        for (engine::Node* child : LayoutView(shop()->getSurface()).get(canvas)->getChildren()) {
            if (auto* shown = dynamic_cast<TextShow*>(child))
                return shown->displayedText();
        }
        return {};
    }
    void openFromTheIcon() {
        push(Packet(0x7D06).u8(1));
        runFrames(2);
        ASSERT_TRUE(tap("hdsd"));
        waitForReplies();
        ASSERT_TRUE(shop());
    }
    void buy(const std::string& button, const std::string& keys) {
        tap(*page(0).get(button));
        ASSERT_TRUE(waitFor("enter"));
        for (const char key : keys)
            tap(std::string(1, key));
        tap("enter");
        ASSERT_TRUE(waitForConfirm());
    }
};

TEST_F(ActivityShopTest, OpensFromItsIconWithAPageForEachSixOffers) {
    openFromTheIcon();
    EXPECT_EQ(shop()->pageCount(), 2);
    EXPECT_EQ(shop()->indicatorCount(), 2u);
    EXPECT_TRUE(isShown("but7"));
    EXPECT_FALSE(isShown("but8"));
    EXPECT_THAT(page(0).textOf("mingcheng3"), HasSubstr("(from 20)"));
    // The dragon egg's name keeps the label's colour, as the empty slot beside it does.
    const auto colourOf = [&](const std::string& label) {
        return page(1).get<qv_uiedit::UELabel>(label)->getTextColor();
    };
    EXPECT_EQ(colourOf("mingcheng1"), colourOf("mingcheng3"));
    EXPECT_FALSE(page(0).isVisible("xianzhinumber2")) << "no limit";
    EXPECT_TRUE(page(1).isVisible("shouwan2")) << "sold out";
    EXPECT_FALSE(page(1).isVisible("buy3")) << "past the last offer, as its template";
    // The guide knows an offer's cell and buy button by the offer's place in the list.
    EXPECT_EQ(page(1).get("buy1")->getEditUserTag(), 5006);
    ASSERT_EQ(page(1).get("kuang1")->getChildrenCount(), 1);
    EXPECT_EQ((*page(1).get("kuang1")->getChildren().begin())->getTag(), 4006);
    saveScreenshot("activity_shop");

    // The pages turn only on a deliberate swipe.
    EXPECT_FLOAT_EQ(LayoutView(shop()->getSurface()).scrollView("nk")->getDragThreshold(), 50);

    const float left = centreOf("but6").x;
    EXPECT_FLOAT_EQ(centreOf("but7").x - left, 30);
    tap("but7");
    runFor(1);
    EXPECT_EQ(shownPage(), 1);
    EXPECT_TRUE(LayoutView(shop()->getSurface()).isChecked("but7")) << "the indicator of the page shown";
    EXPECT_FALSE(LayoutView(shop()->getSurface()).isChecked("but6"));
}

TEST_F(ActivityShopTest, ThePagesScrollInTheDirectionsThatTheLayoutGivesThem) {
    useContraryLayouts();
    push(offers(7));
    ASSERT_TRUE(shop());
    const qv::UIScrollView& pane = *LayoutView(shop()->getSurface()).scrollView("nk");
    EXPECT_TRUE(pane.isEnableScrollX());
    EXPECT_TRUE(pane.isEnableScrollY());
}

TEST_F(ActivityShopTest, WhatAnOfferDoesNotSetKeepsTheLayoutsLook) {
    useContraryLayouts();
    push(offers(7));
    ASSERT_TRUE(shop());
    // A daily offer shows its mark and hides the server-wide and unlimited ones; the lifetime mark stays.
    EXPECT_TRUE(page(0).isVisible("meiri1"));
    EXPECT_TRUE(page(0).isVisible("yongjiu1"));
    EXPECT_FALSE(page(0).isVisible("quanfu1"));
    EXPECT_FALSE(page(0).isVisible("buxiangou1"));
    // The last offer has no limit; the slot past it keeps the template's look.
    EXPECT_TRUE(page(1).isVisible("buxiangou1"));
    EXPECT_FALSE(page(1).isVisible("xianzhinumber1"));
    EXPECT_TRUE(page(1).isVisible("buy2"));
    EXPECT_TRUE(page(1).isVisible("xianzhinumber2"));
}

// Whatever the file says, the shop's main root takes the touches and its surface none; an offer without a
// limit shows its buy button though it cannot be bought; the purses are white, outlined, from the left of
// their canvases' middle.
TEST_F(ActivityShopTest, TheShopTakesTheTouchesAndShowsItsPursesWhiteAtTheCanvasMiddle) {
    for (const Contrary build : {Contrary::On, Contrary::Off}) {
        SCOPED_TRACE(build == Contrary::On ? "on" : "off");
        useContraryLayouts(build);
        push(offers(7));
        ASSERT_TRUE(shop());
        EXPECT_TRUE(shop()->getSurface()->getMainRoot()->isEnable());
        EXPECT_FALSE(shop()->getSurface()->isTouchEnable());
        EXPECT_TRUE(page(1).isVisible("buy1"));
        EXPECT_FALSE(page(1).isVisible("shouwan1"));
        for (const auto& [canvas, amount] : {std::pair{"goldshowed", userData().getMoney()},
                                             std::pair{"diamondshowed", userData().getDiamond()}}) {
            const engine::Node* holder = LayoutView(shop()->getSurface()).get(canvas);
            ASSERT_NE(holder, nullptr) << canvas;
            const TextShow* purse = nullptr;
            for (engine::Node* child : holder->getChildren())
                purse = purse ? purse : dynamic_cast<const TextShow*>(child);
            ASSERT_NE(purse, nullptr) << canvas;
            EXPECT_EQ(purse->displayedText(), std::to_string(amount)) << canvas;
            EXPECT_EQ(purse->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFFFFFFFFu) << canvas;
            EXPECT_EQ(purse->getAnchorPoint(), engine::Point(0, 0.5f)) << canvas;
            EXPECT_EQ(purse->getPosition(), engine::Point(0, holder->getContentSize().height / 2)) << canvas;
        }
        // An offer's name starts at the left of its label, middle high, whatever anchor the label had; its
        // item cell is dragged whole.
        auto* name = page(0).get<qv_uiedit::UELabel>("mingcheng1");
        ASSERT_TRUE(name && name->getLabel());
        name->setTextAnchor(qv::ImageAnchor::BottomRight);
        push(offers(7));
        EXPECT_EQ(name->getLabel()->getAnchorPoint().x, 0);
        EXPECT_EQ(name->getLabel()->getPosition(), engine::Point(0, name->getContentSize().height / 2));
        ASSERT_EQ(page(0).get("kuang1")->getChildrenCount(), 1);
        const auto* cell = dynamic_cast<const ItemShow*>(*page(0).get("kuang1")->getChildren().begin());
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->isEnableDragging());
        EXPECT_FALSE(cell->isEnableChildren());
        tap("close");
        runFrames(2);
        ASSERT_FALSE(shop());
    }
}

TEST_F(ActivityShopTest, ALimitedOfferIsBoughtUntilItIsSoldOut) {
    openFromTheIcon();
    const int diamonds = userData().getDiamond();

    buy("buy1", "2"); // Two dragon eggs, the day's last, for 50 diamonds each.
    EXPECT_THAT(confirmText(), HasSubstr("100"));
    confirm();
    EXPECT_EQ(server.next(0x7D02).body, Packet(0).u32(1).u16(2).body);
    waitForReplies();
    EXPECT_EQ(userData().getDiamond(), diamonds - 100);
    EXPECT_EQ(markupIn("diamondshowed"), std::to_string(diamonds - 100)) << "the purse shown again";
    EXPECT_EQ(page(0).textOf("xianzhinumber1"), "0");
    EXPECT_FALSE(page(0).isVisible("buy1"));
    EXPECT_TRUE(page(0).isVisible("shouwan1"));

    // A buy button buys the offer of its tag, whatever its name: "buy2" tagged for the fourth offer.
    page(0).get("buy2")->setUEUserTag(5003);
    buy("buy2", "5"); // 150 coupons, more than the role has.
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too few coupons.")
        << "in the words of every shop that sells for coupons";
    EXPECT_EQ(page(0).textOf("xianzhinumber4"), "100");
}

// An offer's name comes from the server and is asked about as it is written, whatever characters it holds.
TEST_F(ActivityShopTest, ThePurchaseQuestionShowsTheOffersNameAsWritten) {
    openFromTheIcon();
    tap(*page(0).get("buy1"));
    ASSERT_TRUE(waitFor("enter"));
    const sample::Item odd{.templateId = 61, .name = "Salt</f> & <b>Pepper", .quality = 5, .icon = 8};
    Packet offers(0x7D01);
    offers.u32(90000).u32(0).u8(1).u32(1).u8(2).u32(1).u8(0).u32(0).u32(0).u32(0).u8(1);
    sample::writeItem(offers.u32(0).u32(0), odd);
    push(offers);
    tap("enter");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Salt</f> & <b>Pepper"));
    cancel();
    runFrames(2);

    // The same from the offer's detail, which names the item of its own record.
    Packet detail(0x7D05);
    server.replyTo(0x7D04, sample::writeDetail(detail, odd));
    tap(*page(0).get("kuang1"));
    waitForReplies();
    ASSERT_TRUE(findNode<ItemDetail>());
    runFor(0.5);
    ASSERT_TRUE(tap("but1"));
    ASSERT_TRUE(waitFor("enter"));
    tap("enter");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Salt</f> & <b>Pepper"));
}

TEST_F(ActivityShopTest, AListThatComesWhileTheCountIsTypedLeavesThePurchaseToTheOfferTapped) {
    openFromTheIcon();
    tap(*page(0).get("buy1"));
    ASSERT_TRUE(waitFor("enter"));
    push(offersOf({7, 1}));
    tap("enter");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Dragon egg"));
    ASSERT_NE(findNode<PopUpUI>(), nullptr);
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), shop()) << "the question is tied to the shop";
    confirm();
    EXPECT_EQ(server.next(0x7D02).body, Packet(0).u32(1).u16(1).body);
    waitForReplies();

    // The feather that now stands first, gone from the list before its count is entered, is not asked about.
    tap(*page(0).get("buy1"));
    ASSERT_TRUE(waitFor("enter"));
    push(offersOf({1, 8}));
    tap("enter");
    runFor(1);
    EXPECT_EQ(confirmText(), "");
    EXPECT_FALSE(server.received(0x7D02));
}

// A reply that comes after its wait ran out, while the player asks about another offer, lowers the offer
// that was bought, by the count bought.
TEST_F(ActivityShopTest, ALateReplyLowersTheOfferThatWasBoughtNotTheOneAskedAboutSince) {
    push(dailyOffersOf({1, 2}));
    ASSERT_TRUE(shop());
    server.replyTo(0x7D02, std::vector<Packet>{});
    buy("buy1", "1");
    confirm();
    EXPECT_EQ(server.next(0x7D02).body, Packet(0).u32(1).u16(1).body);
    ASSERT_TRUE(runUntil([] { return !isNetWaiting(); }, 21));
    tap(*page(0).get("buy2"));
    ASSERT_TRUE(waitFor("enter"));
    push(Packet(0x7D03));
    EXPECT_EQ(page(0).textOf("xianzhinumber1"), "1") << "the offer bought";
    EXPECT_EQ(page(0).textOf("xianzhinumber2"), "2") << "the offer asked about since";
}

// From the detail as well: a late reply lowers the offer by the count that was sent, not by one typed since.
TEST_F(ActivityShopTest, ALateReplyToTheDetailsPurchaseLowersByTheCountSent) {
    openFromTheIcon();
    push(dailyOffersOf({1, 2}));
    tap(*page(0).get("kuang1"));
    waitForReplies();
    ASSERT_TRUE(findNode<ItemDetail>());
    runFor(0.5);
    server.replyTo(0x7D02, std::vector<Packet>{});
    ASSERT_TRUE(tap("but1"));
    ASSERT_TRUE(waitFor("enter"));
    tap("2");
    tap("enter");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x7D02).body, Packet(0).u32(1).u16(2).body);
    ASSERT_TRUE(runUntil([] { return !isNetWaiting(); }, 21));
    ASSERT_TRUE(tap("but1"));
    ASSERT_TRUE(waitFor("enter"));
    tap("enter");
    ASSERT_TRUE(waitForConfirm());
    push(Packet(0x7D03));
    EXPECT_EQ(page(0).textOf("xianzhinumber1"), "0") << "both of the two bought";
}

// The detail's buy button goes once the last that a limit allows is bought from it; an offer without a limit,
// which has nothing left to count, keeps it.
TEST_F(ActivityShopTest, TheDetailsBuyButtonGoesOnlyWithTheLastOfALimitedOffer) {
    const struct {
        const char* slot;
        const char* keys;
        bool stays;
        const char* purse;
    } cases[] = {
        {"kuang2", "1", true, "goldshowed"},     // the server's mana draughts, without a limit, for gold
        {"kuang1", "2", false, "diamondshowed"}, // its dragon eggs, two a day, for diamonds
    };
    openFromTheIcon();
    for (const auto& bought : cases) {
        SCOPED_TRACE(bought.slot);
        const std::string before = markupIn(bought.purse);
        tap(*page(0).get(bought.slot));
        waitForReplies();
        engine::Ref<ItemDetail> detail(findNode<ItemDetail>());
        ASSERT_TRUE(detail);
        runFor(0.5);
        ASSERT_TRUE(tap("but1"));
        ASSERT_TRUE(waitFor("enter"));
        for (const char key : std::string(bought.keys))
            tap(std::string(1, key));
        tap("enter");
        ASSERT_TRUE(waitForConfirm());
        confirm();
        waitForReplies();
        ASSERT_TRUE(server.received(0x7D02));
        EXPECT_TRUE(warningLine().empty()) << warningLine();
        ASSERT_NE(detail->getButtonWithIndex(0), nullptr);
        EXPECT_EQ(detail->getButtonWithIndex(0)->isVisible(), bought.stays);
        EXPECT_EQ(markupIn(bought.purse),
                  std::to_string(bought.purse == std::string("goldshowed") ? userData().getMoney()
                                                                           : userData().getDiamond()))
            << "the shop shows the purse that paid";
        EXPECT_NE(markupIn(bought.purse), before);
        detail->setClosedEvent();
        runFrames(2);
        server.forgetRequests();
    }
}

TEST_F(ActivityShopTest, APurchaseFromTheDetailAfterANewListLowersTheOfferTheDetailWasOpenedFor) {
    openFromTheIcon();
    tap(*page(0).get("kuang1")); // The server's first offer, the dragon egg of id 1.
    waitForReplies();
    ASSERT_TRUE(findNode<ItemDetail>());
    runFor(0.5);
    push(dailyOffersOf({7, 1}));
    ASSERT_TRUE(tap("but1")); // The detail's own buy button.
    ASSERT_TRUE(waitFor("enter"));
    tap("enter");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x7D02).body, Packet(0).u32(1).u16(1).body);
    waitForReplies();
    EXPECT_EQ(page(0).textOf("xianzhinumber1"), "2") << "the offer that now stands first";
    EXPECT_EQ(page(0).textOf("xianzhinumber2"), "1") << "the offer bought";
}

TEST_F(ActivityShopTest, ARefusedListLeavesTheOpenShopAsItWas) {
    push(dailyOffersOf({1, 2}));
    ASSERT_TRUE(shop());
    push(Packet::refusal(0x7D01, "The activity has ended."));
    EXPECT_EQ(warningLine(), "The activity has ended.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    EXPECT_EQ(shop()->pageCount(), 1);
    EXPECT_EQ(page(0).textOf("xianzhinumber2"), "2");
    tap(*page(0).get("buy2"));
    ASSERT_TRUE(waitFor("enter"));
    tap("enter");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x7D02).body, Packet(0).u32(2).u16(1).body) << "the offers are those of the list";
}

TEST_F(ActivityShopTest, ANewListRedrawsTheOpenShop) {
    push(offers(3, 0));
    ActivityShop* first = shop();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->indicatorCount(), 0u);

    push(offers(25));
    EXPECT_EQ(shop(), first) << "no second shop";
    EXPECT_EQ(first->pageCount(), 5);
    EXPECT_EQ(first->indicatorCount(), 5u);
    EXPECT_TRUE(page(4).isVisible("buy1"));
    EXPECT_FALSE(page(4).isVisible("buy2"));

    push(offers(7));
    EXPECT_EQ(first->pageCount(), 2);
    EXPECT_EQ(first->indicatorCount(), 2u);

    // The first page's slots past a shorter list no longer offer what the last one did, and come back with a
    // longer one.
    push(offers(2));
    EXPECT_FALSE(page(0).isVisible("mingcheng3"));
    EXPECT_FALSE(page(0).isVisible("buy6"));
    push(offers(7));
    EXPECT_TRUE(page(0).isVisible("mingcheng3"));
    EXPECT_TRUE(page(0).isVisible("buy6"));
}

/// Offers of the dragon egg, each with those two bounds: for gold, diamonds, coupons, then gold again.
Packet boundedOffers(const std::vector<std::pair<uint32_t, uint32_t>>& bounds) {
    constexpr uint8_t kCurrencies[] = {1, 2, 3, 1};
    Packet packet(0x7D01);
    packet.u32(90000).u32(0).u8(uint8_t(bounds.size()));
    uint32_t id = 0;
    for (const auto& [first, second] : bounds) {
        packet.u32(id + 1).u8(kCurrencies[id % 4]).u32(3).u8(0).u32(0).u32(0).u32(0).u8(1);
        ++id;
        sample::writeItem(packet.u32(first).u32(second), kEgg);
    }
    return packet;
}

TEST_F(ActivityShopTest, AnOffersBoundsFollowItsNameAndTheBoxAsksInItsCurrencyAndQuality) {
    useContraryLayouts(); // Every currency icon shows in the file.
    push(boundedOffers({{10, 0}, {0, 30}, {10, 30}, {0, 0}}));
    ASSERT_TRUE(shop());
    EXPECT_EQ(page(0).textOf("mingcheng1"), "Dragon egg (from 10)");
    EXPECT_EQ(page(0).textOf("mingcheng2"), "Dragon egg (up to 30)");
    EXPECT_EQ(page(0).textOf("mingcheng3"), "Dragon egg (10 to 30)");
    EXPECT_EQ(page(0).textOf("mingcheng4"), "Dragon egg");
    // Gold, diamonds, and for coupons no icon.
    const std::pair<bool, bool> icons[] = {{true, false}, {false, true}, {false, false}};
    for (size_t slot = 1; slot <= 3; ++slot) {
        const std::string n = std::to_string(slot);
        EXPECT_EQ(std::pair(page(0).isVisible("goldimage" + n), page(0).isVisible("diamondimage" + n)),
                  icons[slot - 1])
            << slot;
    }

    // Four of the gold offer: the box names the gold picture, four times the price and the egg in its
    // quality's colour. Cancelling it asks again next time.
    GameSetData::getInstance()->setCheck(true);
    buy("buy4", "4");
    EXPECT_THAT(confirmText(), HasSubstr("12"));
    const TextShow* shown = nullptr;
    for (const TextShow* view : findAll<TextShow>())
        shown = view->displayedText() == confirmText() ? view : shown;
    ASSERT_TRUE(shown);
    const qv::AttributedString& asked = shown->getLayer()->getText();
    const std::u32string characters = asked.toWString();
    const size_t name = characters.find(U"Dragon egg");
    ASSERT_NE(name, std::u32string::npos);
    EXPECT_EQ(asked.attributeAt(name).color.toARGB(), 0xFFEB6100u) << "the egg's quality colour";
    bool goldPicture = false;
    for (size_t index = 0; index < characters.size(); ++index)
        goldPicture = goldPicture || asked.attributeAt(index).img == "txtimg/jb.png";
    EXPECT_TRUE(goldPicture);
    cancel();
    runFrames(2);
    EXPECT_FALSE(GameSetData::getInstance()->getCheck());
    EXPECT_FALSE(server.received(0x7D02));

    // The keypad takes at most a thousand at once.
    buy("buy4", "9999");
    EXPECT_THAT(confirmText(), HasSubstr("3000"));
    EXPECT_THAT(confirmText(), testing::Not(HasSubstr("29997")));
}

TEST_F(ActivityShopTest, TheIndicatorsStandThirtyApartAboutTheStripsCentreAndPagesPastFourGetCopies) {
    // Half a step off the centre for an even number of them.
    const struct {
        int offers;
        std::vector<float> fromCentre;
    } placings[] = {{7, {-15, 15}}, {13, {-30, 0, 30}}};
    for (const auto& placing : placings) {
        push(offers(placing.offers));
        ASSERT_TRUE(shop());
        ASSERT_EQ(shop()->indicatorCount(), placing.fromCentre.size()) << placing.offers;
        const LayoutView view(shop()->getSurface());
        const float centre = view.sizeOf("nk1").width / 2 - 19;
        for (size_t each = 0; each < placing.fromCentre.size(); ++each) {
            const std::string name = "but" + std::to_string(6 + each);
            EXPECT_FLOAT_EQ(view.get(name)->getPositionX(), centre + placing.fromCentre[each]) << name;
        }
    }
    const LayoutView view(shop()->getSurface());
    const auto tagsInTheStrip = [&] {
        std::vector<int> tags;
        for (engine::Node* child : view.get("nk1")->getChildren())
            if (auto* indicator = dynamic_cast<qv_uiedit::UEComponent*>(child))
                tags.push_back(indicator->getEditUserTag());
        return tags;
    };
    EXPECT_EQ(tagsInTheStrip(), (std::vector<int>{1, 2, 3}))
        << "the fourth page's indicator leaves the strip";

    push(offers(25));
    ASSERT_EQ(shop()->indicatorCount(), 5u);
    EXPECT_EQ(tagsInTheStrip(), (std::vector<int>{1, 2, 3, 4, 5}));
    const engine::Node* added = nullptr;
    for (engine::Node* child : view.get("nk1")->getChildren())
        added = child;
    ASSERT_TRUE(added);
    tap(*added);
    runFor(1);
    EXPECT_EQ(shownPage(), 4) << "the added indicator turns to the fifth page";
    // An indicator turns to the page of its tag, wherever it stands: the first, tagged for the fourth.
    auto* first = dynamic_cast<qv_uiedit::UEComponent*>(*view.get("nk1")->getChildren().begin());
    ASSERT_TRUE(first);
    first->setUEUserTag(4);
    tap(*first);
    runFor(1);
    EXPECT_EQ(shownPage(), 3);
}

TEST_F(ActivityShopTest, ThePagesLieSideBySideFromThePanesOriginWhereverTheFilePutsThem) {
    push(offers(7));
    ASSERT_TRUE(shop());
    const LayoutView view(shop()->getSurface());
    auto* own = view.get("1");
    const float width = own->getContentSize().width;
    own->setPosition(37, 11);
    own->setVisible(false);
    push(offers(13));
    EXPECT_EQ(own->getPosition(), engine::Point(0, 0));
    EXPECT_TRUE(own->isVisible());
    for (int number = 1; number <= 2; ++number) {
        EXPECT_EQ(page(number).root()->getPosition(), engine::Point(width * float(number), 0)) << number;
        EXPECT_TRUE(page(number).root()->isVisible()) << number;
    }

    // Without offers there are no pages to lay out, and no indicators.
    push(offers(0));
    EXPECT_EQ(shop()->pageCount(), 0);
    EXPECT_EQ(shop()->indicatorCount(), 0u);
    EXPECT_FALSE(page(0).isVisible("buy1"));
}

TEST_F(ActivityShopTest, TheTimeLeftGoesDownToTheHourOnlyPastADay) {
    const struct {
        uint32_t seconds;
        std::string shown;
    } cases[] = {
        {86401, UtilExt::secondToString(86401, TimeUnit::Hours)},
        {86400, UtilExt::secondToString(86400, TimeUnit::Minutes)},
        {0, text(TextId{TextFile::Warning, 216})},
    };
    for (const auto& each : cases) {
        push(offers(1, each.seconds));
        ASSERT_TRUE(shop());
        EXPECT_EQ(markupIn("daojishi"), each.shown) << each.seconds;
        tap("close");
        runFrames(2);
        ASSERT_FALSE(shop()) << each.seconds;
    }
}

} // namespace
} // namespace test
