// The soul shop as it is played: its pages and page buttons, a card opened in the info box, and a purchase
// that both balances pay for.

#include "Classes/card/shop/SoulShop.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/UserData.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/card/CCardMegBox.h"
#include "Classes/card/CardIcon.h"
#include "Classes/card/CardMessages.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/NetPackage.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/kinds/UEToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

#include <numeric>

namespace test {
namespace {

using namespace quivane;

// Builds an offer of count cards whose fields follow from the index, so that tests can work out
// the expected requests. Index 2 gives name id 11, colour 4, "Card 3" and icon 3. Name ids repeat
// from the nineteenth card on, and colours run from 2 to 5 and start over.
std::unique_ptr<SoulShopResponse> offer(int count, uint32_t goldPrice = 300, uint32_t fragmentPrice = 20) {
    auto response = std::make_unique<SoulShopResponse>();
    response->count = uint16_t(count);
    for (int index = 0; index < count; ++index) {
        auto item = std::make_unique<SoulShopItem>();
        item->nameId = uint32_t(9 + index % 18);
        item->colour = uint8_t(2 + index % 4);
        item->name = "Card " + std::to_string(index + 1);
        item->iconId = uint32_t(1 + index % 3);
        // The second card costs no gold whatever goldPrice says, but still costs fragments. An
        // offer of two or more cards therefore covers both kinds of purchase.
        item->goldPrice = index == 1 ? 0 : goldPrice;
        item->fragmentPrice = fragmentPrice;
        response->items.push_back(std::move(item));
    }
    return response;
}

/// The detail of the shop's second card, with one attribute.
Packet cardDetail() {
    // The name id in this answer is 9, while offer() lists the second card under 10. A request
    // built from the detail can thus be told from one built from the offer.
    return Packet(0x6124)
        .u32(210)
        .u32(4)
        .u32(80)
        .u8(1)
        .string("Critical")
        .u32(125)
        .u32(140)
        .u64(0)
        .u16(0)
        .u32(9)
        .string("Card 2")
        .u8(3)
        .u32(0)
        .u32(1)
        .u8(1)
        .u32(0)
        .u8(0)
        .u8(1);
}

// Keeps each call in order with the card and the fragment count passed along, so a test can check
// how often the shop reported as well as what it reported.
struct Bought : CSoulShopListener {
    void updateSoulItem(CCardAtt card, unsigned int fragments) override {
        told.emplace_back(card, fragments);
    }
    std::vector<std::pair<CCardAtt, unsigned>> told;
};

class SoulShopTest : public OnBareStage {
protected:
    // The gold balance is no parameter here. Tests that check it set it through userData() before
    // they call this. The shop gets a bare pointer to the fixture's listener.
    SoulShop* openShop(std::unique_ptr<SoulShopResponse> response, uint32_t fragments = 50) {
        shop = open(SoulShop::create(std::move(response), fragments, 500, &listener));
        return shop.get();
    }
    // Looks the surface up through shop on each call, so shop must be set. After a test has let go
    // of it, neither this nor the helpers built on it may be called.
    LayoutView view() const { return LayoutView(shop->getSurface()); }
    // Page 0 is the component "1" of the layout itself, and the others are found by tag in the
    // scroll view "nk". A last page that is not full has the page count as its tag, not its index.
    // With 25 cards the full pages are 0 to 3, and card 25 is on page(5).
    LayoutView page(int number) const {
        if (number == 0)
            return view().inside("1");
        return LayoutView(view().scrollView("nk")->getComponentByTag(number));
    }
    // Gives one entry for each child of the strip, in child order. A child that is no toggle
    // button counts as unchecked instead of being left out, so positions still match.
    std::vector<bool> checkedButtons() const {
        std::vector<bool> checked;
        for (engine::Node* button : view().get("nk1")->getChildren()) {
            auto* toggle = dynamic_cast<qv_uiedit::UEToggleButton*>(button);
            checked.push_back(toggle && toggle->getIsChecked());
        }
        return checked;
    }
    // Collects only the labels that are direct children of "dic". The pointers own nothing, so
    // they may be used only while the labels are still there.
    std::vector<engine::LabelTTF*> floating() const {
        std::vector<engine::LabelTTF*> labels;
        for (engine::Node* child : view().get("dic")->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
                labels.push_back(label);
        return labels;
    }
    /// Each balance is set as a paragraph of its own.
    std::string balance(const std::string& canvas) const {
        for (engine::Node* child : view().get(canvas)->getChildren())
            if (auto* shown = dynamic_cast<TextShow*>(child))
                return shown->displayedText();
        return {};
    }

    // Declared before shop and so destroyed after it: the fixture's hold on the shop is released
    // while the listener it points to still exists.
    Bought listener;
    engine::Ref<SoulShop> shop;
};

TEST_F(SoulShopTest, HasAPageForEachSixCardsAndAButtonForEachPageWhenThereIsMoreThanOne) {
    struct Case {
        int cards;
        size_t pages, buttons;
    };
    // Pages are the card count divided by six, rounded up: 6 cards fill one page, 7 need two, and
    // 25 need five, four of them full. A single page gets no button, hence 0 buttons for 6 cards.
    for (const Case& each : {Case{0, 0, 0}, Case{6, 1, 0}, Case{7, 2, 2}, Case{25, 5, 5}}) {
        openShop(offer(each.cards));
        EXPECT_EQ(shop->pageCount(), each.pages) << each.cards;
        EXPECT_EQ(shop->pageButtonCount(), each.buttons) << each.cards;
        EXPECT_EQ(view().get("nk1")->getChildrenCount(), int(each.buttons)) << "the others are removed";
        // Those that stay are the first pages' own, in order: seven cards remove "but8" and "but9".
        std::vector<int> pagesOfButtons;
        for (engine::Node* button : view().get("nk1")->getChildren())
            pagesOfButtons.push_back(dynamic_cast<qv_uiedit::UEComponent&>(*button).getEditUserTag());
        // The buttons' user tags count pages from 1, whereas getPageIndex() counts from 0. Tag 3
        // therefore goes with page index 2.
        std::vector<int> firstPages(each.buttons);
        std::iota(firstPages.begin(), firstPages.end(), 1);
        EXPECT_EQ(pagesOfButtons, firstPages) << each.cards;
        if (each.buttons == 2) {
            EXPECT_TRUE(view().get("but6") && view().get("but6")->getParent());
            EXPECT_TRUE(view().get("but7") && view().get("but7")->getParent());
        }
        if (each.buttons == 2) {
            // An even count stands half a step either side of the middle.
            const float centre = float(int(view().sizeOf("nk1").width / 2 - 19));
            std::vector<float> xs;
            for (engine::Node* button : view().get("nk1")->getChildren())
                xs.push_back(button->getPositionX());
            EXPECT_EQ(xs, (std::vector{centre - 15, centre + 15}));
        }
        const qv::UIScrollView* pane = view().scrollView("nk");
        EXPECT_TRUE(pane->isViewPortAlignPage() && pane->isEnableScrollX()) << each.cards;
        EXPECT_EQ(pane->getDragThreshold(), 50) << each.cards;
        // Closes this case's shop and lets frames run before the next case opens its own. The
        // fixture's reference still holds the closed shop until openShop() assigns over it.
        shop->setClosedEvent();
        runFrames(2);
    }
}

TEST_F(SoulShopTest, ThePageButtonsStandThirtyApartAroundTheMiddleAndFollowThePage) {
    openShop(offer(25));
    // The middle is cut to a whole number before the buttons are spread, so the positions can be
    // compared exactly. A strip 301 wide would give 150.5 - 19 = 131.5, cut to 131.
    const float centre = float(int(view().sizeOf("nk1").width / 2 - 19));
    std::vector<float> xs;
    for (engine::Node* button : view().get("nk1")->getChildren())
        xs.push_back(button->getPositionX());
    // With an odd count the middle button stands on the centre itself, and button i of five is (i
    // - 2) * 30 away from it.
    EXPECT_EQ(xs, (std::vector{centre - 60, centre - 30, centre, centre + 30, centre + 60}));
    EXPECT_TRUE(page(0).isVisible("buy6"));
    // The last page, which is not full, is tagged with the page count.
    EXPECT_FALSE(view().scrollView("nk")->getComponentByTag(4));
    EXPECT_EQ(page(5).get("buy1")->getTag(), 5) << "and so is every part of it";
    EXPECT_EQ(page(3).get("buy1")->getTag(), 3);
    EXPECT_FALSE(page(5).isVisible("buy2")) << "the last page holds one card";
    // Tags carry the card's index in the whole offer, not its place on the page. The third card of
    // page(1) has index 6 + 2 = 8, hence 5008.
    EXPECT_EQ(page(1).get("buy3")->getEditUserTag(), 5000 + 8) << "the buy buttons count the cards from 5000";
    // Yields null when the first child of "kuang1" is not an ItemShow, which is why both results
    // are asserted before they are used.
    auto cellOf = [](const LayoutView& on) {
        return dynamic_cast<ItemShow*>(on.get("kuang1")->getChildren()[0]);
    };
    ASSERT_TRUE(cellOf(page(3)) && cellOf(page(5)));
    // The cells count the same way from 4000: the first card of page(3) has index 3 * 6 = 18.
    EXPECT_EQ(cellOf(page(3))->getTag(), 4000 + 18);
    EXPECT_TRUE(cellOf(page(3))->tryStartDragDrop()) << "the cards of a full page may be tried out by drag";
    EXPECT_FALSE(cellOf(page(5))->tryStartDragDrop()) << "those of the last page, which is not full, not";
    EXPECT_EQ(cellOf(page(3))->getZOrder(), 1) << "a full page's cells stand a layer up";
    EXPECT_EQ(cellOf(page(5))->getZOrder(), 0);
    // A card's name picture stands inside its label at the label's own position, 50 further right on the
    // last page, which is not full.
    for (const int number : {3, 5}) {
        const engine::Node* label = page(number).get("mingcheng1");
        ASSERT_TRUE(label && label->getChildrenCount() == 1) << number;
        const engine::Node* name = label->getChildren()[0];
        const float shift = number == 5 ? 50 : 0;
        EXPECT_EQ(name->getPosition(), (engine::Point{label->getPositionX() + shift, label->getPositionY()}))
            << number;
        EXPECT_EQ(name->getAnchorPoint(), (engine::Point{0, 1})) << number;
        EXPECT_LT(name->getScaleY(), 0) << number;
        // Cards 19 and 25 are of colours 4 and 2: their names take those colours of the card pack.
        const auto* picture = dynamic_cast<const engine::Sprite*>(name);
        ASSERT_NE(picture, nullptr) << number;
        // The colours come from offer(): card 19 has index 18 and colour 2 + 18 % 4 = 4, and card
        // 25 has index 24 and colour 2 + 24 % 4 = 2.
        EXPECT_EQ(picture->getColor(), engine::Color3::fromRgb(cardNameColor(uint8_t(number == 5 ? 2 : 4))))
            << number;
    }

    EXPECT_EQ(checkedButtons(), (std::vector{true, false, false, false, false})) << "the first page shows";
    tap(*view().get("nk1")->getChildren()[2]);
    // Turning the page takes time, so the page index and the checked button are read only after a
    // second has run.
    runFor(1);
    EXPECT_EQ(view().scrollView("nk")->getPageIndex(qv::ScrollAxis::Horizontal), 2);
    EXPECT_EQ(checkedButtons(), (std::vector{false, false, true, false, false}));
    saveScreenshot("soul_shop_page_3");
    // The fifth button is a copy of the first, and turns to the fifth page.
    tap(*view().get("nk1")->getChildren()[4]);
    runFor(1);
    EXPECT_EQ(view().scrollView("nk")->getPageIndex(qv::ScrollAxis::Horizontal), 4);
    EXPECT_EQ(checkedButtons(), (std::vector{false, false, false, false, true}));
    // Whatever its name goes on to, a button whose name starts with "but" turns to the page of its tag,
    // wherever it stands: the second button, tagged for the fourth page, turns to the fourth.
    view().rename("but7", "button2");
    dynamic_cast<qv_uiedit::UEComponent&>(*view().get("nk1")->getChildren()[1]).setUEUserTag(4);
    tap(*view().get("nk1")->getChildren()[1]);
    runFor(1);
    EXPECT_EQ(view().scrollView("nk")->getPageIndex(qv::ScrollAxis::Horizontal), 3);
    // The checked button is the one for the page now shown. The second button, though it was the
    // one tapped, stays unchecked.
    EXPECT_EQ(checkedButtons(), (std::vector{false, false, false, true, false}));
}

// Seven cards give two page buttons, and the test then adds a third component that is no toggle
// button.
TEST_F(SoulShopTest, TheButtonStripSpreadsAndChecksWhateverItHolds) {
    openShop(offer(7));
    auto* strip = view().get("nk1");
    ASSERT_EQ(strip->getChildrenCount(), 2);
    // A strip whose layout holds one more component than the page buttons: it is spread among them.
    auto* extra = engine::create<qv_uiedit::UEComponent>();
    strip->addComponent(extra);
    shop->resetButtonPos();
    const float centre = float(int(view().sizeOf("nk1").width / 2 - 19));
    std::vector<float> xs;
    for (engine::Node* each : strip->getChildren())
        xs.push_back(each->getPositionX());
    EXPECT_EQ(xs, (std::vector{centre - 30, centre, centre + 30}));
    // The count follows what the strip holds, not the number of pages, which is still two.
    EXPECT_EQ(shop->pageButtonCount(), 3u);
}

// The gold price of 301 is one above the balance of 300, while the 50 fragments asked lie under
// the balance of 100. One opening thus shows a price that turns red and one that doesn't.
TEST_F(SoulShopTest, PricesAboveABalanceAreRedAndTheOthersKeepTheirLabelsColour) {
    userData().setMoney(300);
    openShop(offer(3, 301, 50), 100);
    EXPECT_EQ(balance("goldshowed"), "300\n");
    EXPECT_EQ(balance("hunshowed"), "100\n");
    EXPECT_EQ(page(0).textOf("goldnumber1"), "301");
    const auto colourOf = [this](const char* label) {
        return page(0).get<qv_uiedit::UELabel>(label)->getTextColor();
    };
    const qv::Color red = UtilExt::getColor(rgb::kRed);
    EXPECT_EQ(colourOf("goldnumber1"), red);
    // The second card has no gold price and the fourth place has no card, so neither label is
    // coloured by the shop.
    EXPECT_EQ(colourOf("goldnumber2"), colourOf("goldnumber4")) << "no price, the layout's colour";
    EXPECT_NE(colourOf("hunnumber1"), red);
    saveScreenshot("soul_shop");

    // A purchase leaves 50 fragments, as much as each card asks: its price keeps the colour it had.
    const qv::Color own = UtilExt::getColor(0x3366FF);
    // A colour that is neither red nor the layout's shows whether the purchase repaints the label:
    // any repaint would lose it.
    page(0).get<qv_uiedit::UELabel>("hunnumber3")->setTextColor(own);
    // No card was touched or asked for, but name id 9 with colour 2 is the offer's first card, and
    // its price is charged. Fragments go from 100 to 50. Gold would go from 300 to -1 and stops at
    // 0.
    push(Packet(0x6126).u64(5001).u16(7).u32(9).string("Card 1").u8(2).u32(0).u32(1).u8(1).u32(0).u8(0));
    EXPECT_EQ(shop->fragmentBalance(), 50u);
    EXPECT_EQ(shop->goldBalance(), 0u) << "a balance that was short goes no lower than nothing";
    EXPECT_EQ(balance("goldshowed"), "0\n");
    // The balance of 50 now equals the price of 50. Only a price above the balance turns red, so
    // an equal one keeps its colour.
    EXPECT_EQ(colourOf("hunnumber3"), own);
    EXPECT_EQ(colourOf("goldnumber1"), red) << "a red price stays red";
}

TEST_F(SoulShopTest, ATouchedCardOpensInTheInfoBoxWhoseBuyButtonBuysIt) {
    openShop(offer(3));
    // The answer is set up before the tap, because the tap sends the request.
    server.replyTo(0x6123, cardDetail());
    tap(*page(0).get("kuang2"));
    // The request for the detail carries the name id and colour from the offer: index 1 gives 9 +
    // 1 = 10 and 2 + 1 = 3.
    EXPECT_EQ(server.next(0x6123).body, Packet(0).u32(10).u8(3).body);
    waitForReplies();
    auto* box = findNode<CCardMegBox>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getAnchorPoint(), (engine::Point{0.5f, 0.5f}));
    EXPECT_EQ(box->card().detail.figure, 210u);
    EXPECT_EQ(box->card().nameId, 9u);
    EXPECT_TRUE(isShown("but3"));
    EXPECT_FALSE(isShown("but1"));
    saveScreenshot("soul_shop_card");

    server.replyTo(
        0x6125,
        Packet(0x6126).u64(5001).u16(7).u32(9).string("Card 2").u8(3).u32(0).u32(1).u8(1).u32(0).u8(0));
    tap("but3");
    // The purchase made from the box carries name id 9, taken from the detail, and not the 10
    // under which the offer lists the card.
    EXPECT_EQ(server.next(0x6125).body, Packet(0).u32(9).u8(3).body);
    waitForReplies();
    ASSERT_EQ(listener.told.size(), 1u);
    EXPECT_EQ(listener.told[0].first.id, 5001u);
    EXPECT_EQ(listener.told[0].first.slot, 7);
    // 50 - 20 = 30. The listener is told the balance after the charge, not the price.
    EXPECT_EQ(listener.told[0].second, 30u) << "the fragments left";
    EXPECT_EQ(balance("hunshowed"), "30\n");
}

TEST_F(SoulShopTest, OnlyTheAnswerToATouchedCardOpensTheInfoBoxAndOnlyOnce) {
    openShop(offer(3));
    push(cardDetail());
    runFrames(2);
    EXPECT_FALSE(findNode<CCardMegBox>()) << "nobody touched a card";

    server.replyTo(0x6123, cardDetail());
    tap(*page(0).get("kuang2"));
    waitForReplies();
    push(cardDetail());
    runFrames(2);
    EXPECT_EQ(findAll<CCardMegBox>().size(), 1u) << "one touch, one box";
    // The box has to be gone before the last part, whose check is that no box exists at all.
    findNode<CCardMegBox>()->setClosedEvent();
    runFrames(2);

    // A touch whose answer never came is asked no longer once its wait has run out.
    server.replyTo(0x6123, std::vector<Packet>{});
    tap(*page(0).get("kuang2"));
    // The empty reply list leaves the request unanswered, and 21 seconds outlast the shop's wait.
    // The detail pushed afterwards counts as unasked for.
    runFor(21);
    push(cardDetail());
    runFrames(2);
    EXPECT_FALSE(findNode<CCardMegBox>()) << "the wait for it ran out";
}

TEST_F(SoulShopTest, ARefusedCardDetailOpensNothingAndAnyLateReplyAfterTheShopClosedIsUnheard) {
    openShop(offer(3));
    server.replyTo(0x6123, Packet::refusal(0x6124, "No such card."));
    tap(*page(0).get("kuang3"));
    waitForReplies();
    runFrames(2);
    EXPECT_FALSE(findNode<CCardMegBox>());
    EXPECT_FALSE(netWaitShown());
    ASSERT_TRUE(shop->selectedCard());
    // The choice is made by the touch itself and doesn't depend on the answer, so a refusal leaves
    // it in place.
    EXPECT_EQ(shop->selectedCard()->name, "Card 3") << "the touched card is chosen all the same";

    shop->setClosedEvent();
    // The fixture's own reference must go too, or it would keep the closed shop alive. The
    // listener belongs to the fixture and can still be read afterwards.
    shop = nullptr;
    runFrames(2);
    push(Packet(0x6126).u64(5005).u16(4).u32(9).string("Card 2").u8(3).u32(0).u32(1).u8(1).u32(0).u8(0));
    EXPECT_TRUE(listener.told.empty());
}

TEST_F(SoulShopTest, ABuyButtonAsksAndAPurchaseLowersBothBalancesAndFloatsWhatWasSpent) {
    userData().setMoney(1000);
    openShop(offer(3), 50);
    // A buy button buys the card of its tag, whatever its name: "buy1" tagged for the third card.
    page(0).get("buy1")->setUEUserTag(5000 + 2);
    tap(*page(0).get("buy1"));
    // The dot before each price is the character that carries the picture, so searching for ".20"
    // and ".300" below lands on the pictures' attributes.
    ASSERT_TRUE(waitForConfirm());
    // The question names the card in its quality's colour, then the fragments and the gold it costs, each
    // after its picture.
    ASSERT_EQ(confirmText(), "Buy Card 3 for .20 and .300?");
    const TextShow* question = nullptr;
    // Other texts may be on the stage as well, so the question is picked out by its wording.
    for (TextShow* each : findAll<TextShow>())
        if (each->displayedText() == confirmText())
            question = each;
    ASSERT_TRUE(question);
    const qv::AttributedString& said = question->getLayer()->getText();
    const std::u32string letters = said.toWString();
    EXPECT_EQ(said.attributeAt(letters.find(U"Card 3")).color, UtilExt::getColor(0xF19C9F));
    EXPECT_EQ(said.attributeAt(letters.find(U".20")).img, "txtimg/xhsp.png");
    EXPECT_EQ(said.attributeAt(letters.find(U".300")).img, "txtimg/jb.png");
    ASSERT_NE(findNode<PopUpUI>(), nullptr);
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), findNode<SoulShop>())
        << "the question is tied to the shop";
    confirm();
    EXPECT_EQ(server.next(0x6125).body, Packet(0).u32(11).u8(4).body);
    // Name id 10 with colour 4 matches no offered card, yet the card asked for is charged: 1000 -
    // 300 = 700 gold and 50 - 20 = 30 fragments.
    pushAndTake(
        Packet(0x6126).u64(5002).u16(3).u32(10).string("Card 3").u8(4).u32(0).u32(1).u8(1).u32(0).u8(0));
    EXPECT_EQ(shop->goldBalance(), 700u);
    EXPECT_EQ(shop->fragmentBalance(), 30u);
    EXPECT_EQ(balance("goldshowed"), "700\n");
    // Each price spent rises 100 from its balance over a second and a half.
    const std::vector<engine::LabelTTF*> spent = floating();
    // The fragments' label comes first and the gold's second. Their starting points are compared
    // exactly, so they must be read before more time runs.
    ASSERT_EQ(spent.size(), 2u);
    const engine::Point fragments = view().get("hunshowed")->getPosition();
    const engine::Point gold = view().get("goldshowed")->getPosition();
    ASSERT_NE(fragments, gold);
    EXPECT_EQ(spent[0]->getString(), "Fragments-20");
    EXPECT_EQ(spent[0]->getPosition(), fragments);
    EXPECT_EQ(spent[1]->getString(), "Gold-300");
    EXPECT_EQ(spent[1]->getPosition(), gold);
    // Half of the second and a half has passed, so each label has risen about 50 of its 100. The
    // tolerance of 3 allows for the length of a frame.
    runFor(0.75f);
    EXPECT_NEAR(spent[0]->getPositionY(), fragments.y - 50, 3);
    EXPECT_NEAR(spent[1]->getPositionY(), gold.y - 50, 3);
    EXPECT_EQ(spent[1]->getPositionX(), gold.x);
    // Two seconds have now passed in all, more than the rise takes. The pointers in spent must not
    // be used from here on, so the labels are looked up afresh.
    runFor(1.25f);
    EXPECT_TRUE(floating().empty()) << "gone once they have risen";
}

TEST_F(SoulShopTest, ACardWithoutAGoldPriceFloatsOnlyTheFragmentsAndARefusalChargesNothing) {
    userData().setMoney(1000);
    openShop(offer(3), 50);
    server.replyTo(0x6125, Packet::refusal(0x6126, "The shop is closed."));
    tap(*page(0).get("buy2"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "The shop is closed.");
    EXPECT_EQ(shop->fragmentBalance(), 50u);

    // The server now sends nothing of its own, so the answer to this second purchase is the one
    // pushed below.
    server.replyTo(0x6125, std::vector<Packet>{});
    tap(*page(0).get("buy2"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    pushAndTake(
        Packet(0x6126).u64(5003).u16(4).u32(9).string("Card 2").u8(3).u32(0).u32(1).u8(1).u32(0).u8(0));
    // With a gold price of 0 there is no "Gold-0" label, and the gold balance stays at 1000.
    ASSERT_EQ(floating().size(), 1u);
    EXPECT_EQ(floating()[0]->getString(), "Fragments-20");
    EXPECT_EQ(floating()[0]->getPosition(), view().get("hunshowed")->getPosition());
    EXPECT_EQ(shop->goldBalance(), 1000u);
}

TEST_F(SoulShopTest, TurningDownAPurchaseBuysNothingAndAsksAgainNextTime) {
    openShop(offer(3), 50);
    // The mark is set before the tap so that the check below can see it being cleared by the
    // refusal.
    GameSetData::getInstance()->setCheck(true);
    tap(*page(0).get("buy1"));
    ASSERT_TRUE(waitForConfirm());
    cancel();
    runFrames(2);
    EXPECT_FALSE(GameSetData::getInstance()->getCheck()) << "the do-not-ask-again mark is cleared";
    EXPECT_FALSE(server.received(0x6125));
}

TEST_F(SoulShopTest, APurchaseChargesTheCardItBoughtThoughAnotherWasTouchedMeanwhile) {
    userData().setMoney(1000);
    openShop(offer(3), 50);
    // A buy button buys the card of its tag, whatever its name: "buy1" tagged for the third card.
    page(0).get("buy1")->setUEUserTag(5000 + 2);
    tap(*page(0).get("buy1"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    // Taking the request here makes sure that the purchase is under way before another card is
    // touched.
    EXPECT_EQ(server.next(0x6125).body, Packet(0).u32(11).u8(4).body);
    // Before the answer comes, the player touches the second card, which costs no gold.
    server.replyTo(0x6123, Packet::refusal(0x6124, "Not now."));
    tap(*page(0).get("kuang2"));
    waitForReplies();
    ASSERT_EQ(shop->selectedCard()->name, "Card 2");
    push(Packet(0x6126).u64(5006).u16(5).u32(11).string("Card 3").u8(4).u32(0).u32(1).u8(1).u32(0).u8(0));
    // The gold tells the two cards apart. Both cost 20 fragments, but charging the second card
    // would have left 1000 gold instead of 700.
    EXPECT_EQ(shop->goldBalance(), 700u);
    EXPECT_EQ(shop->fragmentBalance(), 30u);
}

TEST_F(SoulShopTest, ABoughtCardThatComesWithNoCardChosenChargesNothingButStillComes) {
    openShop(offer(2), 50);
    // Name id 9 with colour 3 matches neither offered card, as those are 9 with colour 2 and 10
    // with colour 3. With no card touched either, there is no price to charge.
    push(Packet(0x6126).u64(5004).u16(4).u32(9).string("Card 2").u8(3).u32(0).u32(1).u8(1).u32(0).u8(0));
    EXPECT_EQ(shop->fragmentBalance(), 50u);
    ASSERT_EQ(listener.told.size(), 1u) << "the card still comes";
    EXPECT_EQ(listener.told[0].second, 50u);
}

} // namespace
} // namespace test

namespace test {
namespace {

// Reaches the shop through the game's own screens instead of creating it directly, so the
// divination screen takes the place of the test listener.
class SoulShopFromDivination : public InGame {
protected:
    // Waits for each screen before tapping the next button. It returns void because ASSERT_TRUE
    // can be used only in functions that do.
    void openDivination() {
        if (!isShown("1"))
            tap("nk2");
        ASSERT_TRUE(runUntil([this] { return isShown("1"); }, 2));
        tap("1");
        ASSERT_TRUE(runUntil([this] { return isShown("xuehun"); }, 2));
        tap("xuehun");
        waitForReplies();
        // The screen counts as open only when its object exists, its button is shown and no
        // network wait covers it.
        ASSERT_TRUE(runUntil([this] { return CDivine::getDivine() && isShown("but6") && !netWaitShown(); }));
    }
};

TEST_F(SoulShopFromDivination, PagesThroughTheCardsAndABoughtCardFliesIntoThePack) {
    openDivination();
    CDivine& divine = *CDivine::getDivine();
    // Copied before the purchase, because the pack, the fragments and the gold all change with it.
    const size_t packCards = divine.getCardPack()->getPackCardInfo().size();
    const uint32_t fragments = divine.getFragmentCount();
    const int32_t gold = userData().getMoney();
    tap("but4");
    waitForReplies();
    SoulShop* shop = findNode<SoulShop>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->pageCount(), 3u) << "thirteen cards";
    saveScreenshot("soul_shop_from_divination");

    tap(*LayoutView(shop->getSurface()).inside("1").get("buy1"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    EXPECT_LT(userData().getMoney(), gold);
    EXPECT_LT(shop->fragmentBalance(), fragments);
    // The divination screen keeps a fragment count of its own, which must agree with the shop's
    // after each purchase.
    EXPECT_EQ(divine.getFragmentCount(), shop->fragmentBalance());
    EXPECT_EQ(divine.getCardPack()->getPackCardInfo().size(), packCards + 1);
    saveScreenshot("soul_shop_bought");

    tap("close");
    // The flight into the pack takes time, and the action count is back at 0 only once it is over.
    runFor(1.5);
    EXPECT_EQ(divine.getActionCount(), 0) << "the card has flown in";
}

TEST_F(SoulShopFromDivination, AnyOfferOpensTheShopOnceAndItsCloseLeavesIt) {
    openDivination();
    const Packet offer =
        Packet(0x6122).bytes(fromHex("0100 07000000 03 0300 417368 00 2a000000 0c000000 e8030000 1e000000"));
    // The screen listens for the offer for as long as it is open, asked for or not.
    push(offer);
    runFrames(2);
    EXPECT_EQ(findAll<SoulShop>().size(), 1u);
    tap("close");
    runFrames(2);
    // The first shop must be gone here, or the count of one further down could not show that
    // "but4" opened a new one.
    EXPECT_TRUE(findAll<SoulShop>().empty());
    EXPECT_TRUE(isShown("but6"));

    tap("but4");
    waitForReplies();
    push(offer);
    push(offer);
    runFrames(2);
    EXPECT_EQ(findAll<SoulShop>().size(), 1u) << "offers that come again open no second shop";
    EXPECT_FALSE(netWaitShown());
    tap("close");
    runFrames(2);
    EXPECT_TRUE(findAll<SoulShop>().empty());
    EXPECT_TRUE(isShown("but6"));
}

TEST_F(SoulShopFromDivination, WithoutItsLayoutTheShopStaysShutAndTheDivinationScreenGoesOn) {
    openDivination();
    // The layout is taken away after the divination screen has opened and before the shop is asked
    // for, so only the shop has to do without it.
    loseFile("ui_xuehun_shangdian.gui.xml");
    tap("but4");
    waitForReplies();
    runFrames(2);
    EXPECT_FALSE(findNode<SoulShop>());
    // The offer still arrives and has to end the wait even though no shop opens, or the screen
    // would stay covered.
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(CDivine::getDivine());
    EXPECT_TRUE(isShown("but6"));
}

} // namespace
} // namespace test
