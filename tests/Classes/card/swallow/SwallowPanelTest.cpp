// The swallow panel on its own, as the divination screen opens and calls it: the pack with the cards that may
// not be fed covered, the target's figures, feeding one card or all, the automatic upgrade's two questions,
// the experience that floats up on a redraw, and what it tells the screen when it goes. Also the stand-in
// server's feeding.

#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "sample/server/modules/DivineCards.h"
#include "sample/server/modules/DivineSwallow.h"
#include "tests/Classes/card/swallow/SwallowHostForTests.h"
#include "tests/support/game/GameTest.h"

#include <memory>

namespace test {
namespace {

using namespace quivane;

// Values come in tenths. The whole form drops the last digit without rounding, so 125 shows 12 and
// 5 shows 0; the percentage keeps it unless it is zero, so 125 shows 12.5% and 120 shows 12%.
TEST(SwallowFigures, AttributesShowWholeOrAsPercentages) {
    struct Case {
        uint32_t tenths;
        bool asPercent;
        const char* shown;
    };
    for (const Case& each : {Case{125, false, "Hit12"}, Case{125, true, "Hit12.5%"},
                             Case{120, true, "Hit12%"}, Case{5, false, "Hit0"}, Case{0, true, "Hit0%"}})
        EXPECT_EQ(CSwallowUI::attributeText("Hit", each.tenths, each.asPercent), each.shown) << each.tenths;
}

CCardAtt packCard(uint64_t id, int16_t slot) {
    CCardAtt card;
    card.id = id;
    card.slot = slot;
    card.nameId = 2;
    card.colour = 2;
    card.animId = 1;
    card.level = 1;
    card.detail.hasAttributes = true;
    return card;
}

// The target lies outside the pack: its slot is -1 and its id is none of the pack's 0x5101 to
// 0x5105. Its next value of 0 is what makes the panel show the note instead of a coming figure.
CCardAtt targetCard() {
    CCardAtt card = packCard(0x5107, -1);
    card.nameId = 7;
    card.level = 3;
    card.progress = 40;
    card.detail.levelUpCost = 100;
    card.detail.attrNames = {"Attack"};
    card.detail.attrValues = {125};
    card.detail.nextValues = {0};
    card.detail.note = "Highest level";
    return card;
}

// Opens the panel over a host with five cards in a pack of eight, then offers two of them as food,
// so listed cards, unlisted cards, free places and places beyond the pack all occur.
class SwallowPanel : public OnBareStage {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        host = std::make_unique<SwallowHostForTests>();
        // The host is filled before the panel opens, as the panel takes the pack from it.
        host->clickCard = targetCard();
        host->autoMoney = 6000;
        host->packSize = 8;
        for (int16_t slot = 0; slot < 5; ++slot)
            host->pack.push_back(packCard(0x5101 + slot, slot));
        panel = open(CSwallowUI::node(targetCard(), true));
        // A failed assertion leaves only SetUp; GoogleTest then skips the test's body and still
        // runs TearDown, where resetting empty pointers does no harm.
        ASSERT_TRUE(panel);
        // Takes the target's id and the ids that may be fed. 0x5101 and 0x5103 sit in slots 0 and
        // 2, so the cards in slots 1, 3 and 4 get covered.
        panel->drawBloodMask(0x5107, {0x5101, 0x5103});
        runFrames(1);
    }
    void TearDown() override {
        // The panel is let go before the host, and both before the stage they were used on.
        panel.reset();
        host.reset();
        OnBareStage::TearDown();
    }

    LayoutView layout() const { return panel->layout(); }
    bool masked(int number) const {
        // Canvases are named from 1 while slots count from 0, so canvas "2" belongs to slot 1.
        return layout().get(std::to_string(number))->getChildByTag(CSwallowUI::kMaskTag) != nullptr;
    }
    ItemShow* cellOf(int slot) const {
        // A card's view is tagged with its slot inside the canvas named slot + 1: slot 2 is tag 2
        // in canvas "3". The result is null where there is no such child or where it isn't an
        // ItemShow.
        return dynamic_cast<ItemShow*>(layout().get(std::to_string(slot + 1))->getChildByTag(slot));
    }
    static std::string shownIn(const LayoutView& layout, const std::string& name) {
        for (engine::Node* child : layout.get(name)->getChildren())
            if (auto* view = dynamic_cast<TextShow*>(child)) {
                std::string shown = view->displayedText();
                while (!shown.empty() && shown.back() == '\n')
                    shown.pop_back();
                return shown;
            }
        return "";
    }

    std::unique_ptr<SwallowHostForTests> host;
    engine::Ref<CSwallowUI> panel;
};

TEST_F(SwallowPanel, CoversWhatMayNotBeFedAndShowsTheTarget) {
    EXPECT_NE(cellOf(0), nullptr);
    EXPECT_NE(cellOf(2), nullptr);
    for (int slot : {1, 3, 4})
        EXPECT_EQ(cellOf(slot), nullptr) << "slot " << slot << " is not in the list";
    // Canvases 2, 4 and 5 hold unlisted cards and 6 to 8 are the pack's free places. From 9 on
    // they lie beyond the pack size of 8 and get no mask.
    for (int number = 1; number <= 15; ++number)
        EXPECT_EQ(masked(number), number == 2 || (number >= 4 && number <= 8)) << "canvas " << number;
    EXPECT_EQ(panel->getFirstColorItem(), cellOf(0));
    EXPECT_TRUE(layout().isVisible("but7"));

    EXPECT_EQ(shownIn(layout(), "xianshi1"), "3");
    EXPECT_EQ(shownIn(layout(), "xianshi2"), "40/100");
    EXPECT_EQ(shownIn(layout(), "xianshi3"), "Attack12") << "name 7 shows whole numbers";
    EXPECT_EQ(shownIn(layout(), "xianshi4"), "Highest level") << "no next value: the note";
    const float full = layout().get("expimage")->getContentSize().width;
    // Progress 40 of 100 fills 0.4 of the width, cut to whole units: a width of 101 would give 40,
    // not 40.4.
    EXPECT_FLOAT_EQ(layout().get("jingyan")->getContentSize().width, float(int(full * 0.4f)));
    EXPECT_TRUE(layout().get("jingyan")->isClipBounds()) << "the bar shows its filled part only";
    saveScreenshot("card-swallow-panel");

    // The guide is pointed at the first card that shows, and at none once every card is covered.
    cellOf(0)->setVisible(false);
    EXPECT_EQ(panel->getFirstColorItem(), cellOf(2)) << "a hidden cell is passed over";
    // An empty list covers the two cards that were open until now, so no card is left to point at.
    panel->drawBloodMask(0x5107, {});
    EXPECT_EQ(panel->getFirstColorItem(), nullptr);
    EXPECT_TRUE(masked(1) && masked(3));
}

TEST_F(SwallowPanel, ACardIsToldFromWhatTheLayoutPutsInItsCanvas) {
    // A component of the layout in the first slot's canvas carries the layout's tag 0, the first card's slot.
    ItemShow* first = cellOf(0);
    // The view is fetched before a second child with tag 0 goes into the canvas; afterwards a
    // lookup by tag could return either of them.
    ASSERT_NE(first, nullptr);
    layout().get("1")->addChild(engine::create<engine::Node>(), 0, 0);
    EXPECT_EQ(panel->getFirstColorItem(), first) << "the guide points at the first card";
    // The same list is drawn again, because the redraw too has to find the card beside the
    // layout's own node.
    panel->drawBloodMask(0x5107, {0x5101, 0x5103});
    EXPECT_FALSE(masked(1)) << "a card that may be fed stays uncovered";
    EXPECT_TRUE(masked(2));
}

TEST_F(SwallowPanel, FeedsOneCardOrAllWithTheTargetsId) {
    tap(*cellOf(2));
    sample::Request one = server.next(0x610E);
    EXPECT_EQ(one.u64(), 0x5107u);
    EXPECT_EQ(one.u8(), 0x03) << "the low byte of the fed card's id";

    // The canvas itself is tapped, since a covered slot has no card view and cellOf(1) would be
    // null.
    tap(*layout().get("2"));
    EXPECT_FALSE(server.received(0x610E)) << "a covered card is not fed";

    tap("but6");
    sample::Request all = server.next(0x610E);
    EXPECT_EQ(all.u64(), 0x5107u);
    // The byte that names one card by its id is 0 when all listed cards are fed.
    EXPECT_EQ(all.u8(), 0);
    EXPECT_TRUE(netWaitShown());
}

TEST_F(SwallowPanel, TheAutomaticUpgradeIsQuotedThenAskedTwiceThenStarted) {
    tap("but7");
    sample::Request quote = server.next(0x6115);
    EXPECT_EQ(quote.u64(), 0x5107u);
    // The quote from the panel carries 0, although the host keeps 6000; that amount goes out only
    // with the start.
    EXPECT_EQ(quote.u32(), 0u);

    closeNetWait(); // as the quote's reply does
    // Called by hand with a ready text, so the two questions are tested without a server's quote.
    panel->createPopupUI("It takes 8m20s and 5000 gold.");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "It takes 8m20s and 5000 gold.");
    confirm();
    // Waits for the second question's own wording, because waiting for just any question could be
    // met by the first one while it is still closing.
    ASSERT_TRUE(runUntil(
        [&] { return confirmText() == "The gold is taken at once and not returned. Start the upgrade?"; },
        3));
    // The first yes must not start anything; only the second sends the request.
    EXPECT_FALSE(server.received(0x6117));
    saveScreenshot("card-swallow-auto-confirm");
    confirm();
    sample::Request start = server.next(0x6117);
    EXPECT_EQ(start.u64(), 0x5107u);
    EXPECT_EQ(start.u32(), 6000u);
}

TEST_F(SwallowPanel, ARedrawFloatsUpWhatTheTargetGained) {
    // Its id is one off the target's, and its level and progress differ, so a mix-up would show in
    // the target's level.
    CCardAtt other = targetCard();
    other.id += 1;
    other.level = 9;
    other.progress = 90;
    panel->reorderBloodAtt(other, true);
    EXPECT_EQ(panel->targetCard().level, 3) << "another card's change leaves the target";
    CCardAtt fed = targetCard();
    // With true the new record changes nothing on the panel. It also leaves the base of the gain
    // alone: the later draw counts from the 40 last shown, and 70 - 40 gives "+30".
    fed.progress = 70;
    panel->reorderBloodAtt(fed, true);
    EXPECT_EQ(shownIn(layout(), "xianshi2"), "40/100") << "a whole record draws nothing";
    fed.detail.attrValues = {130};
    // A next value other than 0 takes the note's place: 150 shows as "Attack15".
    fed.detail.nextValues = {150};
    panel->reorderBloodAtt(fed, false);
    EXPECT_EQ(shownIn(layout(), "xianshi2"), "70/100");
    EXPECT_EQ(shownIn(layout(), "xianshi3"), "Attack13");
    EXPECT_EQ(shownIn(layout(), "xianshi4"), "Attack15");
    // Finds the floating gain as a text label among the experience bar's children; an empty string
    // means that none is there.
    auto gain = [&] {
        for (engine::Node* child : layout().get("expimage")->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
                return label->getString();
        return std::string();
    };
    EXPECT_EQ(gain(), "+30");
    saveScreenshot("card-swallow-gain");
    // The label removes itself after its flight, which is over within 1.6 seconds.
    runFor(1.6);
    EXPECT_EQ(gain(), "");

    panel->reorderBloodAtt(fed, false);
    EXPECT_EQ(gain(), "+0") << "every redraw floats what was gained since the last";

    // Whole numbers for the kinds up to 7, percentages for every later one.
    for (const auto& [nameId, shown] : std::vector<std::pair<uint32_t, std::string>>{{1, "Attack12"},
                                                                                     {7, "Attack12"},
                                                                                     {8, "Attack12.5%"},
                                                                                     {19, "Attack12.5%"},
                                                                                     {24, "Attack12.5%"}}) {
        // The silent call passes 120 and the drawing call 125. For the percentage kinds a stale
        // value would show as 12% instead of 12.5%; for the whole kinds both read 12.
        fed.nameId = nameId;
        fed.detail.attrValues = {120};
        panel->reorderBloodAtt(fed, true);
        fed.detail.attrValues = {125};
        panel->reorderBloodAtt(fed, false);
        EXPECT_EQ(shownIn(layout(), "xianshi3"), shown) << nameId;
    }
}

TEST_F(SwallowPanel, ClosingHandsTheScreenBackItsIdleState) {
    // The host starts with swallowing on, another mode and no box dropped, so each of the three
    // checks below depends on a call made by the closing panel.
    panel->setClosedEvent();
    panel.reset();
    runFrames(2);
    EXPECT_FALSE(host->swallowing);
    EXPECT_EQ(host->mode, SwallowHost::kIdle);
    EXPECT_EQ(host->infoBoxDropped, 1);

    // The second argument decides whether the automatic upgrade is offered; false hides its
    // button.
    panel = open(CSwallowUI::node(targetCard(), false));
    EXPECT_FALSE(layout().isVisible("but7"));
    // With the host gone first, the closing panel finds no screen to report to and has to cope
    // with that.
    host.reset();
    panel->setClosedEvent();
    panel.reset();
    runFrames(2);
    EXPECT_EQ(SwallowHost::divine(), nullptr) << "without the screen nothing is touched";
}

TEST_F(SwallowPanel, TheServerFeedsTheListedCardsToTheTarget) {
    server.handle(0x610E, [](sample::Realm& realm, sample::Request& request) {
        // The target is read in a statement of its own, because C++ leaves the order of evaluating
        // arguments open and two reads inside one call could swap the fields.
        const uint64_t target = request.u64();
        EXPECT_TRUE(sample::answerSwallow(realm, target, request.u8()));
    });
    uint64_t target = 0;
    uint64_t fed = 0;
    uint32_t expected = 0;
    server.with([&](sample::Realm& realm) {
        sample::DivineCardStore& store = sample::divineCards(realm);
        target = store.equipped.front().id;
        // Called for its effect on the store, where it sets the target and the list of food; the
        // packet it returns is not needed.
        sample::swallowList(realm, target);
        fed = store.swallowList.front();
        // Worked out before the feeding, since the eaten card's value can't be read afterwards.
        expected = store.find(target)->progress + store.inPack(fed)->soulValue();
        EXPECT_FALSE(sample::answerSwallow(realm, 0, 0x03)) << "a dissolve by colour is not a feeding";
        EXPECT_FALSE(sample::answerSwallow(realm, store.pack.front().id, 0)) << "nor one of a pack card";
        // Both refused calls must leave the chosen target as it was.
        EXPECT_EQ(store.swallowTarget, target);
        store.swallowTarget = 0; // the list was pushed by hand: the feeding rebuilds it
    });

    // Only the low byte of the id is sent; the server has to find the card in its list from that.
    SendHandler::BolldsoulSwalloObj(target, uint8_t(fed & 0xFF));
    waitForReplies();
    server.with([&](sample::Realm& realm) {
        sample::DivineCardStore& store = sample::divineCards(realm);
        EXPECT_EQ(store.inPack(fed), nullptr) << "the fed card is eaten";
        EXPECT_EQ(store.find(target)->progress, expected);
    });
}

} // namespace
} // namespace test
