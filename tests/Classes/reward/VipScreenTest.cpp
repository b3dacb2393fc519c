/*
 * Drives the VIP screen as a player would: the fixture opens it from the main menu, and the cases
 * tap named widgets and compare the texts, rows, badges and tabs that result. The level page stays
 * beneath the gift-bag, privilege and month-card panels, and VipState holds the current and the
 * browsed level. A reply set with replyTo answers a request until it is restored, while push
 * delivers a packet that nothing asked for. Taking a request with next removes it from the
 * server's record, so a check for silence needs earlier requests taken or forgotten first.
 */
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/QVDrawPic.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/instance/battlefield/BattlefieldList.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/bag/BagController.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/depot/NpcDepot.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/reward/monthcard/QVVipMonth.h"
#include "Classes/reward/vip/QVVipGiftBag.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/reward/vip/QVVipPrivilege.h"
#include "Classes/shop/auction/CoinExchange.h"
#include "Classes/shop/auction/NpcMarket.h"
#include "Classes/shop/auction/NpcSupply.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/ui/text/TextLayerLine.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPScrollPan.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UEFileNode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/InGame.h"

#include <fstream>
#include <tuple>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// Longer than the long tap of the pages that hold the slots, 1.5 s, after which the held slot follows the
/// finger.
constexpr float kLongTap = 1.6f;

using VipScreenMissing = InGame;

// The layout is lost before the tap that opens the screen, so the failure falls while the screen
// is being built. No instance may be left behind, and the menu must still show its button, or the
// player would be left with neither menu nor screen.
TEST_F(VipScreenMissing, WithoutItsLayoutTheMainMenuOpensNoVipScreen) {
    tap("nk2");
    ASSERT_TRUE(waitFor("8"));
    loseFile("vip/ui_vip1.gui.xml");
    tap("8");
    waitForReplies();
    EXPECT_EQ(QVVipMainScene::getInstance(false), nullptr);
    EXPECT_TRUE(isShown("8"));
}

// Starts each case on the open level page with the server's first replies read. The helpers look
// widgets up afresh on each call, because a new list can replace the rows and copies that an
// earlier lookup returned.
class VipScreen : public InGame {
protected:
    // The assertions here guard the cases: googletest skips a test body when SetUp fails fatally,
    // so no case runs without an open screen. Passing false to getInstance gives the open screen,
    // or null when there is none.
    void SetUp() override {
        InGame::SetUp();
        tap("nk2");
        ASSERT_TRUE(waitFor("8"));
        tap("8");
        waitForReplies();
        ASSERT_NE(QVVipMainScene::getInstance(false), nullptr);
    }

    // Dereferences the instance unchecked, which the last assertion of SetUp allows. Once a case
    // has closed the screen it must ask getInstance(false) and compare with null instead.
    static QVVipMainScene& screen() { return *QVVipMainScene::getInstance(false); }

    // Gives 0 for a component that is not found, the same result as for one that has no width.
    float widthOf(const std::string& name) {
        const auto widget = find(name);
        return widget ? widget->rect.size.width : 0;
    }

    /// Whether a text that holds `text` shows inside the component.
    bool showsTextIn(const std::string& text, const std::string& holder) const {
        // Only the origin of the text has to lie in the holder's rectangle, so a long line that
        // runs over the edge still counts. Cases use this where the same words may stand in more
        // than one place and showsText could not tell which one it found.
        const auto around = find(holder);
        return around && std::ranges::any_of(widgets(), [&](const Widget& widget) {
                   return widget.text.find(text) != std::string::npos &&
                          around->rect.contains(widget.rect.origin);
               });
    }

    /// The rows that the gift-bag list holds shown.
    size_t shownBagRows() const {
        // Counts the scroll pane's own components rather than found widgets, so copies left over
        // from an earlier list are counted along with the current rows. Each visible flag adds 0
        // or 1, and a pane that is missing or of another type gives 0.
        const auto pane = find("lbdwk");
        const auto* scroll = pane ? dynamic_cast<ui::UEPScrollPan*>(pane->node) : nullptr;
        size_t shown = 0;
        if (scroll)
            for (const engine::Node* row : scroll->getUIScrollView()->getComponents())
                shown += row->isVisible();
        return shown;
    }

    /// The component of that name whose tag is `tag`, among several copies.
    template <typename T = engine::Node> T* tagged(const std::string& name, int tag) const {
        // Copies of a row keep the names of its parts, so the tag, set to the row's index, tells
        // them apart. The first widget with both name and tag decides: if it is not a T the result
        // is null and the search does not go on.
        for (const Widget& widget : widgets()) {
            if (widget.name == name && widget.node->getTag() == tag)
                return dynamic_cast<T*>(widget.node);
        }
        return nullptr;
    }
};

// The standing is level 2 with 300 of 500 diamonds, which leaves 200 to go for VIP 3. The left
// block shows the player's own level and the right block the browsed one, whose index in VipState
// is one less than the level in its title.
TEST_F(VipScreen, TheLevelPageShowsTheStandingAndPagesThroughTheOtherLevels) {
    EXPECT_EQ(textOf("cztx"), "Recharge 200 more diamonds for VIP 3");
    EXPECT_EQ(textOf("vipexp2"), "300 / 500");
    EXPECT_EQ(textOf("btqtitle"), "VIP 2 privileges");
    EXPECT_EQ(textOf("lbtitle1"), "VIP 2 gifts");
    EXPECT_TRUE(showsText("Auction house from afar"));
    // Privilege lines stand 5 apart.
    auto* block =
        dynamic_cast<TextShow*>(LayoutView(screen().getEdit()).scrollView("nr1")->getComponentByTag(15));
    ASSERT_TRUE(block && block->getLayer() && block->getLayer()->getLineCount() >= 2);
    // The gap runs from the lower edge of the first line to the top of the second: the second
    // line's y less the first line's y and height.
    const qv::TextLayerLine* line = block->getLayer()->getLine(0);
    EXPECT_FLOAT_EQ(block->getLayer()->getLine(1)->getY() - line->getY() - line->getH(), 5);
    // 300 of 500 is 0.6, and 0.6 of the full bar width of 352 is 211.2. The tolerance of 1 leaves
    // room for rounding.
    EXPECT_NEAR(widthOf("vipexp1"), 0.6f * 352, 1);
    EXPECT_TRUE(isShown("lvnr3"));
    EXPECT_FALSE(isShown("lvnr4"));
    EXPECT_TRUE(isShown("lq"));
    // Each reply lets a gift slot's item take touches again, whatever the slot held before.
    LayoutView(screen().getEdit()).get("lvnr1")->setEnableChildren(false);
    // Going back makes the page ask for its level reply again. The slot was blocked just before,
    // so it can take touches afterwards only if filling the page turned them back on.
    screen().goBack(0, 0);
    waitForReplies();
    EXPECT_TRUE(LayoutView(screen().getEdit()).get("lvnr1")->isEnableChildren());
    // The next level is browsed first.
    EXPECT_EQ(textOf("atqtitle"), "VIP 3 privileges");
    EXPECT_TRUE(showsText("Purchase orders from afar"));
    saveScreenshot("vip_level_page");

    // Browsing starts at index 2, VIP 3. Two steps right reach index 4, VIP 5, the last one, where
    // the arrow to the right has to go; four steps left then reach index 0 and hide the other
    // arrow.
    tap("right");
    tap("right");
    EXPECT_EQ(VipState::m_bVipIndex, 4);
    EXPECT_EQ(textOf("atqtitle"), "VIP 5 privileges");
    EXPECT_FALSE(isShown("right"));
    // The highest level's gifts are not listed under its title.
    EXPECT_FALSE(isShown("lvnr5"));
    for (int step = 0; step < 4; ++step)
        tap("left");
    EXPECT_EQ(VipState::m_bVipIndex, 0);
    EXPECT_FALSE(isShown("left"));
    EXPECT_EQ(textOf("lbtitle2"), "VIP 1 gifts");
    // VIP 1 has two gifts: the slots that VIP 4's four filled show nothing of them under its title.
    EXPECT_TRUE(isShown("lvnr6"));
    EXPECT_FALSE(isShown("lvnr7"));
    EXPECT_FALSE(isShown("lvnr8"));

    // After all the paging, the slot must open the gift of the level browsed now. The goods id in
    // the request shows that the slot's data followed the title and not only its picture.
    tap("lvnr6");
    waitForReplies();
    EXPECT_EQ(server.next(0x2B50).u32(), 6002u) << "the gold pouch";
    EXPECT_NE(findNode<ItemDetail>(), nullptr);
}

// The three badges are found by the tags 10000 to 10002, which the screen gives them on their
// tabs. They share one formula for their place, and only the gift-bag tab adds a shift to it.
TEST_F(VipScreen, TheTabsBadgesEndAtTheirTabsRightEdgeAndTheGiftBagsThirtyBeyond) {
    for (const auto& [tab, tag, shift] :
         {std::tuple("lq", 10000, 30.0f), std::tuple("vip", 10001, 0.0f), std::tuple("yueka", 10002, 0.0f)}) {
        const engine::Node* button = LayoutView(screen().getEdit()).get(tab);
        ASSERT_TRUE(button) << tab;
        const engine::Node* badge = button->getChildByTag(tag);
        ASSERT_TRUE(badge) << tab;
        // The badge's x is the tab's width less the badge's own width plus the shift. For a tab
        // 100 wide and a badge 20 wide that is 80, or 110 with the shift of 30.
        EXPECT_FLOAT_EQ(badge->getPositionX(),
                        button->getContentSize().width - badge->getContentSize().width + shift)
            << tab;
        EXPECT_FLOAT_EQ(badge->getPositionY(), -5) << tab;
    }
}

// The two panels have layouts of their own, so each carries its own badges on its own tab buttons.
// One lambda checks both panels; an ASSERT that fails inside it leaves only the lambda, and the
// case goes on to the next panel.
TEST_F(VipScreen, ThePanelsTabBadgesEndAtTheirTabsRightEdge) {
    const auto badgesOf = [](engine::Node* panel, int layoutTag) {
        ASSERT_TRUE(panel);
        const LayoutView page(panel->getChildByTag(layoutTag));
        for (const auto& [tab, kind] : {std::pair("vip", 6), std::pair("yueka", 7)}) {
            const engine::Node* button = page.get(tab);
            ASSERT_TRUE(button) << tab;
            const BackLog* badge = nullptr;
            // The badge is looked up by type here, not by tag, and its kind is then compared: 6 on
            // the vip tab and 7 on the yueka tab. If a tab held several badges, the last child
            // would be the one checked.
            for (engine::Node* child : button->getChildren()) {
                if (auto* found = dynamic_cast<const BackLog*>(child))
                    badge = found;
            }
            ASSERT_TRUE(badge) << tab;
            EXPECT_EQ(int(badge->getKind()), kind) << tab;
            EXPECT_FLOAT_EQ(badge->getPositionX(),
                            button->getContentSize().width - badge->getContentSize().width)
                << tab;
            EXPECT_FLOAT_EQ(badge->getPositionY(), -5) << tab;
            EXPECT_EQ(badge->getZOrder(), 0) << tab;
        }
    };
    tap("tq");
    waitForReplies();
    badgesOf(QVVipPrivilege::getInstance(false), QVVipPrivilege::kLayoutTag);
    tap("yueka");
    waitForReplies();
    badgesOf(QVVipMonth::getInstance(false), QVVipMonth::kLayoutTag);
}

// Follows one bag list through a refused claim, a successful one, a second touch of the claimed
// bag, an empty list and the closing of the panel. Each part starts from the state that the one
// before it left, so the order of the steps matters.
TEST_F(VipScreen, AClaimedBagMarksTheGiftsOfItsLevelAndIsNotClaimedTwice) {
    tap("lq");
    waitForReplies();
    ASSERT_NE(QVVipGiftBag::getInstance(false), nullptr);
    EXPECT_EQ(QVVipGiftBag::getInstance(false)->rowCount(), 5u);
    EXPECT_TRUE(showsText("VIP 3 gift bag"));
    auto* unavailable = tagged<ui::UEPToggleButton>("b1", 2);
    ASSERT_NE(unavailable, nullptr);
    EXPECT_TRUE(unavailable->getIsChecked());
    saveScreenshot("vip_gift_bags");

    // A refusal without a reason gives the screen's own; the bag stays taken until the next list.
    server.replyTo(0x5606, Packet(0x5607, 2).string(""));
    tap(*tagged<ui::UEPToggleButton>("b1", 0));
    waitForReplies();
    EXPECT_EQ(warningLine(), "That bag cannot be claimed now.");
    // The bag is marked as taken when the claim is sent, and the refusal does not undo it. Only a
    // fresh list from the server can make it claimable again.
    EXPECT_FALSE(QVVipGiftBag::getInstance(false)->bags()->bags[0].claimable);
    server.restore(0x5606);
    // Takes the refused claim off the record. Without this the next look at 0x5606 would find the
    // first bag's request instead of the second's.
    server.next(0x5606);

    auto* second = tagged<ui::UEPToggleButton>("b1", 1);
    ASSERT_NE(second, nullptr);
    tap(*second);
    waitForReplies();
    // The bodies are compared whole, so an extra field after the goods id would fail as surely as
    // a wrong id. The type 0 of the packet built here plays no part, as only its body is used.
    EXPECT_EQ(server.next(0x5606).body, Packet(0).u32(7752).body) << "the goods id alone";
    EXPECT_EQ(warningLine(), "The gift bag is yours.");
    EXPECT_EQ(QVVipGiftBag::getInstance(false)->rowCount(), 5u);
    ASSERT_NE(tagged<ui::UEPToggleButton>("b1", 1), nullptr);
    EXPECT_TRUE(tagged<ui::UEPToggleButton>("b1", 1)->getIsChecked());
    tap(*tagged<ui::UEPToggleButton>("b1", 1));
    waitForReplies();
    // Both earlier claims have been taken off the record, so a request found now could come only
    // from this second touch of the claimed bag.
    EXPECT_FALSE(server.received(0x5606));

    // A list without bags leaves no row of the earlier one.
    push(Packet(0x5603).u8(0));
    // The count, the layout's own first row and the rows left in the pane are checked separately.
    // A count of zero alone would not show that rows of the earlier list are still on display.
    EXPECT_EQ(QVVipGiftBag::getInstance(false)->rowCount(), 0u);
    EXPECT_FALSE(isShown("lbwk1"));
    EXPECT_EQ(shownBagRows(), 0u);

    // Closing asks for the list again, whose answer sets the level page's tab.
    server.forgetRequests();
    tap("close");
    EXPECT_EQ(server.next(0x5602).type, 0x5602);
    waitForReplies();
    EXPECT_EQ(QVVipGiftBag::getInstance(false), nullptr);
    // One step left from index 2 browses index 1, which is VIP 2, the level of the bag 7752
    // claimed above. The fresh list has been read by then, so lq2 is judged by the new data.
    tap("left");
    EXPECT_EQ(textOf("lbtitle2"), "VIP 2 gifts");
    EXPECT_TRUE(isShown("lq2"));
}

// The answer to a claim does not say which bag it is for, so the panel has to match answers to
// claims in the order sent. Bag 1 is claimed first and bag 0 second, and the single answer must
// therefore mark the second level and leave the first alone. Remembering only the latest claim
// would mark the wrong level.
TEST_F(VipScreen, AClaimsAnswerMarksTheLevelOfItsOwnBagThoughAnotherWasClaimedSince) {
    tap("lq");
    waitForReplies();
    ASSERT_NE(QVVipGiftBag::getInstance(false), nullptr);
    // An empty list of packets lets the request arrive and leaves it unanswered, so both claims
    // are open at once when the answer is pushed.
    server.replyTo(0x5606, std::vector<Packet>{});
    tap(*tagged<ui::UEPToggleButton>("b1", 1));
    EXPECT_EQ(server.next(0x5606).u32(), 7752u);
    tap(*tagged<ui::UEPToggleButton>("b1", 0));
    EXPECT_EQ(server.next(0x5606).type, 0x5606);
    // The answer to the first claim.
    push(Packet(0x5607));
    waitForReplies();
    // The outer index is the level less one, so levels[1] holds the gifts of VIP 2. The inner
    // lists are checked for content first, because a loop over an empty one would pass without
    // comparing anything.
    const auto& levels = screen().levelReply()->levelGifts;
    ASSERT_GE(levels.size(), 2u);
    ASSERT_FALSE(levels[0].empty());
    ASSERT_FALSE(levels[1].empty());
    for (const auto& gift : levels[1])
        EXPECT_EQ(gift.mark, 1) << "the level of the bag claimed first";
    for (const auto& gift : levels[0])
        EXPECT_EQ(gift.mark, 0) << "the level of the bag whose answer has not come";
    server.restore(0x5606);
}

// Claims waiting for an answer have to be dropped with the connection. If the claim of bag 1
// stayed first in line, the answer to the claim of bag 0, sent after the reconnect, would be taken
// for it and mark VIP 2 instead of VIP 1.
TEST_F(VipScreen, AClaimAskedBeforeTheConnectionClosedTakesNoAnswerOfTheNewOne) {
    tap("lq");
    waitForReplies();
    ASSERT_NE(QVVipGiftBag::getInstance(false), nullptr);
    server.replyTo(0x5606, std::vector<Packet>{});
    tap(*tagged<ui::UEPToggleButton>("b1", 1));
    EXPECT_EQ(server.next(0x5606).u32(), 7752u);
    ASSERT_TRUE(reconnect());
    // Time passes for the waits of the old connection to run out, so that the next tap is not held
    // up by one of them.
    runFor(21);
    tap(*tagged<ui::UEPToggleButton>("b1", 0));
    EXPECT_EQ(server.next(0x5606).type, 0x5606);
    push(Packet(0x5607));
    waitForReplies();
    const auto& levels = screen().levelReply()->levelGifts;
    ASSERT_GE(levels.size(), 2u);
    ASSERT_FALSE(levels[0].empty());
    for (const auto& gift : levels[0])
        EXPECT_EQ(gift.mark, 1) << "the level of the bag claimed on the new connection";
    for (const auto& gift : levels[1])
        EXPECT_EQ(gift.mark, 0) << "the level of the bag whose claim went with the old connection";
    server.restore(0x5606);
}

// Walks through the states of the claim button and the results of a claim answer: no list yet, a
// bag with nothing to claim, a success that no claim stands behind, and answers with other
// results. After each one it checks both what is shown and what is sent.
TEST_F(VipScreen, AnUnclaimableBagTakesNoTouchAndEachClaimAnswerIsShownByItsResult) {
    // Until the first list comes, the layout's row shows no bag.
    server.replyTo(0x5602, std::vector<Packet>{});
    tap("lq");
    waitForReplies();
    ASSERT_NE(QVVipGiftBag::getInstance(false), nullptr);
    EXPECT_FALSE(isShown("lbwk1"));
    server.restore(0x5602);
    // The list holds a count of 2, then for each bag a number, a claimable byte, the goods id and
    // the name. The bag 7751 can be claimed and the bag 7752 cannot.
    push(Packet(0x5603)
             .u8(2)
             .u16(1)
             .u8(1)
             .u32(7751)
             .string("Copper chest")
             .u16(2)
             .u8(0)
             .u32(7752)
             .string("Silver chest"));
    ASSERT_TRUE(isShown("lbwk1"));

    // The button of the bag that has nothing to claim ignores the touch whole: it sends nothing and chooses
    // no bag, so an answer that no claim of the panel waits for marks no level.
    server.forgetRequests();
    tap(*tagged<ui::UEPToggleButton>("b1", 1));
    waitForReplies();
    EXPECT_FALSE(server.received(0x5606));
    // A success without a waiting claim is still announced and still leads to a new request for
    // the list. Only the marking of a level is left out, since there is no bag to take the level
    // from.
    push(Packet(0x5607));
    EXPECT_EQ(warningLine(), "The gift bag is yours.");
    EXPECT_EQ(warningColour(), 0xff0000u);
    for (const auto& gifts : screen().levelReply()->levelGifts)
        for (const auto& gift : gifts)
            EXPECT_EQ(gift.mark, 0);
    EXPECT_EQ(server.next(0x5602).type, 0x5602) << "the list is asked for again";
    waitForReplies();

    // Result 2 gives the server's reason; any other result shows nothing and asks for no list.
    const std::tuple<uint8_t, std::string, std::string> answers[] = {
        {2, "Come back after the next recharge.", "Come back after the next recharge."},
        {1, "Not a reason to show.", "Come back after the next recharge."},
        {3, "Nor this.", "Come back after the next recharge."},
    };
    // The warning line keeps its last text, so the rows with results 1 and 3 expect the words of
    // the first row again. Their own reasons are different, and would appear if the result were
    // not looked at.
    for (const auto& [result, reason, shown] : answers) {
        SCOPED_TRACE(int(result));
        server.forgetRequests();
        push(Packet(0x5607, result).string(reason));
        EXPECT_EQ(warningLine(), shown);
        EXPECT_FALSE(server.received(0x5602));
    }
}

// The panel starts with five rows and gets a list of two. The first row is filled again in place
// while the copies are made anew, so leftovers would show up as a second name or cell in the first
// row, or as surplus rows in the pane.
TEST_F(VipScreen, AnotherBagListRefillsTheFirstRowAndARefusedOneKeepsTheRowsAndOthersWait) {
    tap("lq");
    waitForReplies();
    const QVVipGiftBag* bags = QVVipGiftBag::getInstance(false);
    ASSERT_NE(bags, nullptr);
    // The first row shows the new first bag alone: one cell, one name.
    push(Packet(0x5603)
             .u8(2)
             .u16(1)
             .u8(1)
             .u32(7760)
             .string("Silver chest")
             .u16(1)
             .u8(0)
             .u32(7761)
             .string("Golden chest"));
    ASSERT_EQ(bags->rowCount(), 2u);
    EXPECT_EQ(shownBagRows(), 2u) << "the copies of the last list are gone";
    const LayoutView first(tagged("lbwk1", 0));
    std::vector<std::string> names;
    // Collects all labels under the holder instead of taking the first one. A label kept from the
    // last list would make the vector longer than the single expected name.
    for (engine::Node* child : first.get("lbsm1")->getChildren())
        if (const auto* label = dynamic_cast<const engine::LabelTTF*>(child))
            names.push_back(label->getString());
    EXPECT_EQ(names, std::vector<std::string>{"Silver chest"});
    size_t cells = 0;
    for (engine::Node* child : first.get("lbicon0")->getChildren())
        cells += dynamic_cast<const ItemShow*>(child) != nullptr;
    EXPECT_EQ(cells, 1u);

    // A refused list is shown in red; the rows stay, and a wait that the panel did not show goes on.
    showNetWait();
    push(Packet::refusal(0x5603, "The gift bags are being restocked."));
    EXPECT_EQ(warningLine(), "The gift bags are being restocked.");
    EXPECT_EQ(bags->rowCount(), 2u);
    EXPECT_TRUE(netWaitShown());
}

// Positions are counted from the first row: x is 5 for the copies, and y grows with the index by
// the row's height plus a gap of 12. With a height of 100, row 1 stands at 112 and row 2 at 224.
TEST_F(VipScreen, BagRowsStandUnderTheFirstAndAnUnclaimableBagSendsNothing) {
    tap("lq");
    waitForReplies();
    auto* first = tagged("lbwk1", 0);
    ASSERT_NE(first, nullptr);
    const float height = first->getContentSize().height;
    for (int index : {1, 2}) {
        auto* row = tagged("lbwk1", index);
        ASSERT_NE(row, nullptr) << index;
        EXPECT_FLOAT_EQ(row->getPositionX(), 5) << index;
        EXPECT_FLOAT_EQ(row->getPositionY(), (height + 12) * float(index)) << index;
    }

    // Bag 2 has nothing to claim: its button is down and takes no touch.
    tap(*tagged<ui::UEPToggleButton>("b1", 2));
    EXPECT_FALSE(server.received(0x5606));
}

// The rows after the first are copies of the file's first row as the file has it; the first is shown.
TEST_F(VipScreen, BagRowsAfterTheFirstAreCopiesOfTheFilesRow) {
    // The file is changed so that its row is hidden. The panel shows its first row itself, and the
    // four copies stay hidden, which proves that they are made from the row in the file and not
    // from the first row after the panel has shown and filled it.
    changeFile("vip/ui_vip3.gui.xml", [](std::string document) {
        const size_t at = document.find(" name=\"lbwk1\"");
        // The search begins at the row's name, so it is the next visible attribute after that name
        // that is replaced. The 15 is the length of the replaced text with its leading space. If
        // nothing is found, the document goes back unchanged and the expectation reports it.
        const size_t visible = document.find(" visible=\"true\"", at);
        EXPECT_NE(visible, std::string::npos);
        return visible == std::string::npos ? document : document.replace(visible, 15, " visible=\"false\"");
    });
    tap("lq");
    waitForReplies();
    ASSERT_NE(QVVipGiftBag::getInstance(false), nullptr);
    ASSERT_EQ(QVVipGiftBag::getInstance(false)->rowCount(), 5u);
    EXPECT_TRUE(isShown("lbwk1"));
    const auto* pane = dynamic_cast<ui::UEPScrollPan*>(find("lbdwk")->node);
    ASSERT_NE(pane, nullptr);
    std::vector<int> hidden;
    // The hidden rows are read from the pane's components, as a search for shown widgets would
    // pass over them. Their tags 1 to 4 name the copies and leave out row 0.
    for (const engine::Node* row : pane->getUIScrollView()->getComponents())
        if (!row->isVisible())
            hidden.push_back(row->getTag());
    EXPECT_EQ(hidden, (std::vector<int>{1, 2, 3, 4}));
}

// The first row comes from the layout and the second is a copy, so checking both covers the two
// ways in which a row is made.
TEST_F(VipScreen, BagRowsShowIconNameAndCellAndAnIconOpensItsBagsContents) {
    tap("lq");
    waitForReplies();
    // The list keeps within its sides, though its file lets it stretch.
    const auto pane = find("lbdwk");
    ASSERT_TRUE(pane);
    const auto* scroll = dynamic_cast<ui::UEPScrollPan*>(pane->node);
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->getUIScrollView()->isEnableElasticity());
    // The first row hides the picture that the copies keep as the file has it.
    EXPECT_EQ(tagged("lbicon1", 0), nullptr);
    EXPECT_NE(tagged("lbicon1", 1), nullptr);

    for (int index : {0, 1}) {
        SCOPED_TRACE(index);
        const LayoutView row(tagged("lbwk1", index));
        const engine::LabelTTF* name = nullptr;
        // Keeps the first label found among the holder's children; once name is set, the later
        // children leave it as it is.
        for (engine::Node* child : row.get("lbsm1")->getChildren())
            name = name ? name : dynamic_cast<const engine::LabelTTF*>(child);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(
            std::tuple(name->getString(), name->getFontName(), name->getFontSize(), name->getColor().rgb()),
            std::tuple("VIP " + std::to_string(index + 1) + " gift bag", "Arial", 14.0f, 0xFFFF00u));
        EXPECT_EQ(name->getAnchorPoint(), engine::Point(0, 1));
        EXPECT_EQ(name->getPosition(), engine::Point(0, 13));
        EXPECT_LT(name->getScaleY(), 0);

        engine::Node* holder = row.get("lbicon0");
        // The holder carries the row's index as its tag. This is how a touch on an icon leads to
        // the right bag, as the tap on the holder tagged 1 shows further down.
        ASSERT_EQ(holder->getTag(), index);
        const ItemShow* cell = nullptr;
        for (engine::Node* child : holder->getChildren())
            cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getContentSize(), holder->getContentSize());
        ASSERT_NE(cell->getData(), nullptr);
        // The icon number is the row's index plus one, and the picture's file name follows from
        // it: row 0 uses 1.png and row 1 uses 2.png. The item data and the loaded texture are both
        // checked, since either could be wrong alone.
        EXPECT_EQ(cell->getData()->iconId, index + 1);
        EXPECT_EQ(cell->getData()->count, 1);
        const auto* icon = dynamic_cast<const engine::Sprite*>(cell->getChildByTag(ItemShow::kIcon));
        ASSERT_NE(icon, nullptr);
        EXPECT_THAT(icon->getTexture()->getPath(),
                    testing::EndsWith("vip_icon/item/" + std::to_string(index + 1) + ".png"));
    }

    tap(*tagged("lbicon0", 1));
    waitForReplies();
    EXPECT_EQ(server.next(0x2B50).u32(), 7752u) << "the second bag's goods";
    // Finding the detail window is not enough: it must also be on top of the screen stack to be
    // the one that gets the input.
    EXPECT_EQ(mainScreenStack()->getController(), findNode<ItemDetail>());
    ASSERT_NE(findNode<ItemDetail>(), nullptr);
}

// A gift bag's icons drawn anywhere report their touches to the VIP screen's layout.
TEST_F(VipScreen, GiftIconsDrawnWhileItIsOpenReportToItsLayout) {
    // Packs a list with one sprite frame, writes it under the writable root and mounts the
    // package, so the frame list can then be loaded by its name like a file of the game.
    const auto frames = PackageBuilder().add("/frames.txt", "mu5.png 0 0 32 32\n").build();
    std::ofstream(writableRoot() / "gifts.mpq", std::ios::binary)
        .write(reinterpret_cast<const char*>(frames.data()), std::streamsize(frames.size()));
    ASSERT_TRUE(qv::loadFileSystem("gifts.mpq"));
    ui::UIResourcesManage::addSpriteFramesWithFile("frames.txt", "ui_edit/mu88.png");

    // A canvas that no layout has bound keeps id 0.
    ASSERT_NE(screen().getEdit()->getId(), 0);
    // The canvas is a plain node added by the case and not a part of the layout, so the icon drawn
    // into it can have the layout's id only if the drawing code gives it that id.
    const QVVIPLevelResponse::VipGiftBagDetailed gifts[] = {{5, 12}};
    engine::Node* canvas = engine::Node::create();
    screen().getEdit()->addChild(canvas);
    engine::create<QVDrawPic>(1, gifts)->drawPic(canvas, false);
    const auto* cell = canvas->getChildByTag<ui::UEPCanvas>(2);
    ASSERT_NE(cell, nullptr);
    // Comparing with the layout's id means something only because that id was found to be nonzero
    // above. Otherwise an icon that was never bound would match as well.
    EXPECT_EQ(cell->getId(), screen().getEdit()->getId());
}

// The sample list has nine privileges, of which entry 0 is open and entry 4 is closed. The case
// compares the place and look of the two and then taps both: the closed one leads to a question
// about recharging, the open one to its service.
TEST_F(VipScreen, AnOpenPrivilegeRunsAndAClosedOneOffersARecharge) {
    tap("tq");
    waitForReplies();
    ASSERT_NE(QVVipPrivilege::getInstance(false), nullptr);
    EXPECT_FALSE(screen().getChildByTag(QVVipMainScene::kLevelPageTag)->isVisible());
    ASSERT_EQ(QVVipPrivilege::getInstance(false)->functions()->functions.size(), 9u);
    saveScreenshot("vip_privileges");

    // Two to a row: the fifth entry opens the third row on the left.
    auto* first = tagged("gnwk", 0);
    auto* fifth = tagged("kuang4", 4);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->getPositionX(), first->getPositionX());
    // Two entries share a row, so each row moves down by the entry's height plus 20, written here
    // as half of that for each index. For a height of 100 and index 4 this gives 60 times 4, or
    // 240, which is two full rows.
    EXPECT_EQ(fifth->getPositionY(),
              first->getPositionY() + (first->getContentSize().height * 0.5f + 10) * 4);

    // The closed entry's level stands from a quarter of its holder's width on the holder's edge.
    const LayoutView closed(fifth);
    auto* holder = closed.get("vip2");
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildrenCount(), 1);
    const engine::Node* level = holder->getChildren()[0];
    // For a holder 40 wide, the level's left end is at x 10. The anchor of 0 and 0.5 puts the
    // middle of its left side on that point.
    EXPECT_EQ(level->getPosition(), engine::Point(holder->getContentSize().width * 0.25f, 0));
    EXPECT_EQ(level->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_LT(level->getScaleY(), 0);
    // A closed entry shows its closed look and no open mark; an open one the reverse, with no level.
    EXPECT_TRUE(closed.isVisible("vip1"));
    EXPECT_FALSE(closed.isVisible("jinru"));
    const LayoutView open(first);
    EXPECT_FALSE(open.isVisible("vip1"));
    EXPECT_TRUE(open.isVisible("jinru"));
    ASSERT_NE(open.get("vip2"), nullptr);
    EXPECT_EQ(open.get("vip2")->getChildrenCount(), 0);

    // Each entry contains a part named kuang0 that takes the touch and carries the entry's index
    // as its tag. The name alone would match all the entries, so the tag 4 picks the closed one.
    tap(*tagged("kuang0", 4));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "That needs VIP 3. Recharge now?");
    cancel();
    EXPECT_EQ(findNode<CardRecharge>(), nullptr);

    tap(*tagged("kuang0", 0));
    waitForReplies();
    EXPECT_NE(findNode<NpcDepot>(), nullptr);
}

// The repair entry works without a smith nearby. The request therefore has a byte of 2 for the
// whole equipment, followed by eight zero bytes where a smith's id would stand.
TEST_F(VipScreen, TheRepairPrivilegeAsksTheFeeForAllEquipmentWithNoSmith) {
    tap("tq");
    waitForReplies();
    ASSERT_NE(QVVipPrivilege::getInstance(false), nullptr);
    tap(*tagged("kuang0", 1));
    EXPECT_EQ(server.next(0x280A).body, Packet(0).u8(2).bytes(Bytes(8, 0)).body);
}

// The stack is checked beside the missing screen. A failed opening that still put something on the
// stack would take the input away from the VIP screen although nothing new is shown.
TEST_F(VipScreen, WithoutTheCardScreensLayoutTheRechargeButtonOpensNothing) {
    loseFile("chongzhi/ui_chongzhi2.gui.xml");
    tap("cz");
    waitForReplies();
    EXPECT_EQ(findNode<CardRecharge>(), nullptr);
    EXPECT_EQ(mainScreenStack()->getController(), &screen());
}

// There are two ways to the card screen: the recharge button, and the confirmation after touching
// a closed privilege. On both, the card screen has to end on top of the stack; the VIP screen
// stays open beneath it.
TEST_F(VipScreen, TheRechargeButtonAndAClosedPrivilegeOpenTheCardScreenAboveIt) {
    tap("cz");
    waitForReplies();
    CardRecharge* recharge = findNode<CardRecharge>();
    ASSERT_NE(recharge, nullptr);
    EXPECT_EQ(mainScreenStack()->getController(), recharge);
    EXPECT_NE(QVVipMainScene::getInstance(false), nullptr);
    recharge->setClosedEvent();
    // Frames are run before looking again, so that the closing has taken effect when the search
    // for the screen is made.
    runFrames(2);
    ASSERT_EQ(findNode<CardRecharge>(), nullptr);

    tap("tq");
    waitForReplies();
    tap(*tagged("kuang0", 4));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    ASSERT_NE(findNode<CardRecharge>(), nullptr);
    EXPECT_EQ(mainScreenStack()->getController(), findNode<CardRecharge>());
}

// Each tab is tried with the layout of its panel lost. The level page may be hidden only once a
// panel has really been made, or the player would see nothing. Requests are checked too, as a
// reply has no use without a page to fill.
TEST_F(VipScreen, APageWithoutItsLayoutOpensNothingAndTheLevelPageStays) {
    for (const char* file : {"vip/ui_vip2.gui.xml", "vip/ui_yueka.gui.xml", "vip/ui_vip3.gui.xml"})
        loseFile(file);
    for (const char* tab : {"tq", "yueka", "lq"}) {
        SCOPED_TRACE(tab);
        tap(tab);
        waitForReplies();
        if (std::string_view(tab) == "yueka") {
            EXPECT_FALSE(server.received(0x7C00))
                << "nothing waits for the cards of a page that is not there";
        }
        EXPECT_TRUE(screen().getChildByTag(QVVipMainScene::kLevelPageTag)->isVisible());
        // The page still pages.
        tap("left");
        // One step left and one step right bring the index back to 2, so the next tab starts from
        // the same place. The steps also prove that the page still takes touches after the failed
        // opening.
        EXPECT_EQ(VipState::m_bVipIndex, 1);
        tap("right");
        EXPECT_EQ(VipState::m_bVipIndex, 2);
    }
    EXPECT_EQ(QVVipPrivilege::getInstance(false), nullptr);
    EXPECT_EQ(QVVipMonth::getInstance(false), nullptr);
    EXPECT_EQ(QVVipGiftBag::getInstance(false), nullptr);
}

// The entry is a node that loads its content from a file of its own. The top of that content gets
// another name here, so the panel cannot rely on finding it by a fixed name and has to reach it
// through the entry.
TEST_F(VipScreen, TheFirstEntrysOwnLayoutShowsWhateverItsTopIsNamed) {
    nestMainRoot("vip/ui_vip2_entry.gui.xml", "entrytop");
    tap("tq");
    waitForReplies();
    auto* entry = dynamic_cast<qv_uiedit::UEFileNode*>(tagged("gnwk", 0));
    ASSERT_TRUE(entry && entry->getContent());
    ASSERT_EQ(entry->getContent()->getName(), "entrytop");
    // The content is hidden by hand first, so it can be visible after the pushed list only if
    // filling the entry showed it again.
    entry->getContent()->setVisible(false);
    push(Packet(0x5605).u8(1).u16(2).u16(2).u8(1).u16(1));
    EXPECT_TRUE(entry->getContent()->isVisible());
}

// A black backdrop, its own tab down and held, a pane that scrolls up and down, and entries that take
// touches, whatever the layout gives.
TEST_F(VipScreen, ThePrivilegePanelSetsItsTabsPaneAndEntriesItself) {
    // The files are set to the opposite of what the panel needs, in its tabs, its scrolling and
    // the touch settings of its entries. Values that come out right can then only have been set by
    // the panel itself.
    setInFile("vip/ui_vip2.gui.xml", "vip", "isChecked", "true");
    setInFile("vip/ui_vip2.gui.xml", "tq", "isChecked", "false");
    setInFile("vip/ui_vip2.gui.xml", "gngd", "EnableScrollV", "false");
    setInFile("vip/ui_vip2_entry.gui.xml", "kuang0", "enable", "false");
    for (const char* look : {"vip1", "vip2"})
        setInFile("vip/ui_vip2_entry.gui.xml", look, "enable", "true");
    tap("tq");
    waitForReplies();
    ASSERT_NE(QVVipPrivilege::getInstance(false), nullptr);
    auto* surface = dynamic_cast<ui::UESurfaceNode*>(
        QVVipPrivilege::getInstance(false)->getChildByTag(QVVipPrivilege::kLayoutTag));
    ASSERT_TRUE(surface);
    EXPECT_TRUE(surface->getIsBackBlack()) << "it spans the display";
    const LayoutView page(surface);
    EXPECT_TRUE(page.isChecked("tq"));
    EXPECT_FALSE(page.isChecked("vip"));
    // A toggle button normally changes its state when touched. The tab of the open page must not,
    // or it would look released while its page is still shown.
    tap("tq");
    runFrames(2);
    EXPECT_TRUE(page.isChecked("tq")) << "the chosen tab ignores touches";
    ASSERT_NE(page.scrollView("gngd"), nullptr);
    EXPECT_TRUE(page.scrollView("gngd")->isEnableScrollY());

    ASSERT_NE(tagged("kuang0", 0), nullptr);
    // The entry gnwk belongs to the layout and kuang4 is a copy, so the setting is checked on both
    // kinds. The two looks must not take touches, as they could otherwise catch a tap meant for
    // kuang0.
    for (engine::Node* entry : {tagged("gnwk", 0), tagged("kuang4", 4)}) {
        ASSERT_NE(entry, nullptr);
        const LayoutView parts(entry);
        for (const char* look : {"vip1", "vip2"}) {
            ASSERT_NE(parts.get(look), nullptr) << look;
            EXPECT_FALSE(parts.get(look)->isEnable()) << look;
        }
    }
    tap(*tagged("kuang0", 0));
    waitForReplies();
    EXPECT_NE(findNode<NpcDepot>(), nullptr) << "the warehouse, from the first entry";
}

// Opens one service after another from a list in which all the entries are open. Each service has
// to close again before the next tap, because its screen would cover the entries.
TEST_F(VipScreen, EachOpenPrivilegeOpensItsServiceFromAfar) {
    // The index of an entry is not its type. Types 1, 3, 4, 7, 8 and 9 stand at entries 0 to 5:
    // the ordinary shop, the market, the supply, the exchange, the arena shop and the honour shop,
    // so the taps below use the index.
    Packet functions = Packet(0x5605).u8(6);
    for (const uint16_t type : {1, 3, 4, 7, 8, 9})
        functions.u16(type).u16(type).u8(1).u16(1);
    server.replyTo(0x5604, functions);
    tap("tq");
    waitForReplies();
    QVVipPrivilege* panel = QVVipPrivilege::getInstance(false);
    ASSERT_NE(panel, nullptr);

    // The shops: of which keeper and kind, and what holds them.
    struct Shop {
        int entry;
        uint32_t keeper;
        eNpcTradeType type;
        const engine::Node* holder;
    };
    // The ordinary shop hangs on the VIP screen itself, while the arena and honour shops hang on
    // the privilege panel. The holder matters because a child node goes away together with its
    // parent.
    for (const Shop& shop :
         {Shop{0, 0, eNpcTradeType::Ordinary, &screen()}, Shop{4, 4, eNpcTradeType::Arena, panel},
          Shop{5, 3, eNpcTradeType::Honour, panel}}) {
        SCOPED_TRACE(shop.entry);
        ASSERT_NE(tagged("kuang0", shop.entry), nullptr);
        tap(*tagged("kuang0", shop.entry));
        waitForReplies();
        NpcTradeUI* opened = NpcTradeUI::getInstance();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->getTradeType(), shop.type);
        EXPECT_EQ(opened->getNpcId(), UnitId(shop.keeper));
        EXPECT_EQ(opened->getParent(), shop.holder);
        tap(*LayoutView(opened->getSurface()).get("close"));
        runFrames(2);
        ASSERT_EQ(NpcTradeUI::getInstance(), nullptr);
    }

    // The others open over the VIP screen, for no keeper, and close back to it.
    const auto closeBack = [this](Screen& opened) {
        EXPECT_EQ(mainScreenStack()->getController(), &opened);
        // The auction house closes the pages that it shows over its own first.
        for (int times = 0; times < 3 && mainScreenStack()->getController() == &opened; ++times) {
            tap(*LayoutView(opened.getSurface()).get("close"));
            runFrames(2);
        }
        EXPECT_EQ(mainScreenStack()->getController(), &screen());
    };
    tap(*tagged("kuang0", 1));
    waitForReplies();
    ASSERT_NE(findNode<NpcMarket>(), nullptr);
    // A null keeper marks a market opened from afar, with no character standing behind it.
    EXPECT_TRUE(NpcMarket::getNpcId()->isNull());
    closeBack(*findNode<NpcMarket>());

    tap(*tagged("kuang0", 2));
    waitForReplies();
    ASSERT_NE(findNode<NpcSupply>(), nullptr);
    EXPECT_TRUE(findNode<NpcSupply>()->getNpcId().isNull());
    closeBack(*findNode<NpcSupply>());

    tap(*tagged("kuang0", 3));
    waitForReplies();
    ASSERT_NE(findNode<CoinExchange>(), nullptr);
    closeBack(*findNode<CoinExchange>());
}

// The two codes set here select an edition without the coin exchange. The list has types 2, 5, 7,
// 1 and 3, so the exchange is entry 2: it is not shown, but the entries behind it keep their
// indexes and places.
TEST_F(VipScreen, AStoreEditionLeavesTheExchangesPlaceEmptyAndTheWarehouseNeedsAVipLevel) {
    PublicConst::getInstance()->setCocode(819);
    PublicConst::getInstance()->setAppid(18);
    Packet functions = Packet(0x5605).u8(5);
    for (const uint16_t type : {2, 5, 7, 1, 3})
        functions.u16(type).u16(type).u8(1).u16(1);
    server.replyTo(0x5604, functions);
    server.replyTo(0x5C0B, Packet(0x5C0C, 2).string("Queue now").u8(0).u8(0).u8(0).u32(0));
    tap("tq");
    waitForReplies();
    EXPECT_EQ(tagged("kuang2", 2), nullptr);
    auto* first = tagged("gnwk", 0);
    const auto second = find("kuang1");
    auto* fourth = tagged("kuang3", 3);
    ASSERT_TRUE(first && second && fourth);
    // Entry 3 stands in the second column, one row below entry 1. If the hidden entry gave up its
    // place, the entry would move up to index 2 and into the first column.
    EXPECT_EQ(fourth->getPositionX(), second->node->getPositionX());
    EXPECT_EQ(fourth->getPositionY(),
              first->getPositionY() + (first->getContentSize().height * 0.5f + 10) * 2);
    // A second list replaces the copies of the first, also past the skipped entry's gap.
    push(functions);
    // Removing the old copies must not stop at the first index that has no entry. With a gap at 2,
    // stopping there would leave the old kuang4 in place and the count would be 2.
    EXPECT_EQ(std::ranges::count(widgets(), std::string("kuang4"), &Widget::name), 1);

    tap(*tagged("kuang0", 1));
    waitForReplies();
    EXPECT_TRUE(server.received(0x5C0B));
    BattlefieldList* battlefields = findNode<BattlefieldList>();
    ASSERT_NE(battlefields, nullptr);
    // The reply has no battlefields in it, so the list consists of its help row and the row for
    // leaving the queue.
    EXPECT_EQ(battlefields->rowTags(),
              (std::vector<int>{BattlefieldList::kHelpRow, BattlefieldList::kLeaveQueueRow}));
    battlefields->setClosedEvent();
    runFrames(2);

    // The entry was listed as open, yet the warehouse checks the player's current level again when
    // it is touched. At level 0 it gives only a warning and opens nothing.
    VipState::setCurVIPLevel(0);
    tap(*tagged("kuang0", 0));
    EXPECT_EQ(warningLine(), "The warehouse from afar needs VIP 1.");
    EXPECT_EQ(findNode<NpcDepot>(), nullptr);
}

// Lists of different lengths follow one another, with the hidden exchange at the end and at the
// beginning. The touchable parts left over must match the newest list exactly, so an entry of an
// older list cannot remain and open its service.
TEST_F(VipScreen, EachPrivilegeListReplacesTheLastWholeAndNoHiddenExchangeStaysTouchable) {
    PublicConst::getInstance()->setCocode(819);
    PublicConst::getInstance()->setAppid(18);
    const auto list = [](std::initializer_list<uint16_t> types) {
        Packet functions = Packet(0x5605).u8(uint8_t(types.size()));
        for (const uint16_t type : types)
            functions.u16(type).u16(type).u8(1).u16(1);
        return functions;
    };
    const auto entriesShown = [this] {
        std::vector<int> tags;
        for (const Widget& widget : widgets()) {
            if (widget.name == "kuang0")
                tags.push_back(widget.node->getTag());
        }
        // The order in which widgets are found is of no interest here, so the tags are sorted
        // before they are compared.
        std::ranges::sort(tags);
        return tags;
    };
    server.replyTo(0x5604, list({2, 5, 1}));
    tap("tq");
    waitForReplies();
    EXPECT_EQ(entriesShown(), (std::vector<int>{0, 1, 2}));

    struct Case {
        std::initializer_list<uint16_t> types;
        std::vector<int> shown;
        const char* why;
    };
    // The list 2, 7 shows only index 0, and 7, 3, 1 shows 1 and 2, since the hidden exchange still
    // uses up an index. In the second case it is the layout's own first entry that is hidden,
    // which a removal of copies alone would not do.
    for (const Case& each :
         {Case{{2}, {0}, "a shorter list"}, Case{{2, 7}, {0}, "the exchange that this edition hides"},
          Case{{7, 3, 1}, {1, 2}, "the hidden exchange first"}, Case{{}, {}, "an empty list"}}) {
        push(list(each.types));
        runFrames(1);
        EXPECT_EQ(entriesShown(), each.shown) << each.why;
    }

    // The first entry was hidden by the lists before this one. It must come back, and its touch
    // must open the warehouse, the service of type 2 that now stands there.
    push(list({2, 7}));
    runFrames(1);
    ASSERT_NE(tagged("gnwk", 0), nullptr);
    tap(*tagged("kuang0", 0));
    waitForReplies();
    EXPECT_NE(findNode<NpcDepot>(), nullptr);
}

// The layout brings a second entry of its own, and entries after it are copies. The panel must
// know its copies by something other than their tags, or replacing the list would throw out a
// component of the layout.
TEST_F(VipScreen, ANewPrivilegeListKeepsThePanesOwnEntriesWhateverTheirTags) {
    Packet functions = Packet(0x5605).u8(3);
    for (const uint16_t type : {2, 5, 1})
        functions.u16(type).u16(type).u8(1).u16(1);
    server.replyTo(0x5604, functions);
    tap("tq");
    waitForReplies();
    qv_uiedit::UEComponent* second = nullptr;
    for (auto* component : findAll<qv_uiedit::UEComponent>())
        second = component->getName() == "kuang1" ? component : second;
    ASSERT_NE(second, nullptr) << "the layout's second entry";
    // A tag that the layout may give it, the same as a copy's.
    second->setTag(2);

    push(functions);
    runFrames(1);
    EXPECT_NE(second->getParent(), nullptr);
    EXPECT_TRUE(second->isVisible());
    std::vector<int> shown;
    for (const Widget& widget : widgets()) {
        if (widget.name == "kuang0")
            shown.push_back(widget.node->getTag());
    }
    std::ranges::sort(shown);
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
}

// Moves one item into the warehouse and back without a keeper. Both requests have to carry the
// all-zero id, and the item has to change places on both sides, in the bag and in the stock.
TEST_F(VipScreen, TheRemoteWarehouseTakesItemsInAndGivesThemBack) {
    tap("tq");
    waitForReplies();
    ASSERT_NE(tagged("kuang0", 0), nullptr);
    tap(*tagged("kuang0", 0));
    waitForReplies();
    NpcDepot* depot = findNode<NpcDepot>();
    ASSERT_NE(depot, nullptr);
    ASSERT_TRUE(depot->getNPCId()->isNull()) << "no keeper stands behind the remote warehouse";
    BagController& stock = *depot->getDepot();
    ItemShow* recipe = Packsack::getInstance()->getBagController()->getItemShow(21);
    ASSERT_TRUE(recipe && recipe->getData());
    // Turns the bag's pane to its second page, so that the slot with the recipe is in view and the
    // drag can start on it.
    LayoutView(depot->getSurface()).scrollView("wk")->setPageIndex(qv::ScrollAxis::Horizontal, 1, false);
    runFrames(2);
    server.forgetRequests();
    // The keeper's id that a warehouse request carries first; empty when none was sent.
    const auto keeperOf = [](const sample::Request& request) {
        return request.body.size() < 8 ? Bytes() : Bytes(request.body.begin(), request.body.begin() + 8);
    };
    drag(viewRect(*recipe).centre(), viewRect(*stock.getItemShow(5)).centre(), kLongTap);
    EXPECT_EQ(keeperOf(server.next(0x2909)), Bytes(8, 0)) << "it goes in for the all-zero keeper";
    // The item leaves the bag only when the server has answered, so the case runs frames until
    // that happens. It is dropped over slot 5 but found in slot 2: the place of the drop does not
    // decide where it is stored.
    ASSERT_TRUE(runUntil([&] { return !userData().getPacksack()->getItem(21); }));
    ASSERT_TRUE(stock.getItemDisplay(2));
    EXPECT_EQ(stock.getItemDisplay(2)->name, "Smith's Recipe");

    drag(viewRect(*stock.getItemShow(2)).centre(), centreOf("packsack"), kLongTap);
    EXPECT_EQ(keeperOf(server.next(0x290B)), Bytes(8, 0)) << "and comes out the same way";
    ASSERT_TRUE(runUntil([&] { return !stock.getItemDisplay(2); }));
    // The recipe is looked up by name, as it need not return to slot 21.
    EXPECT_TRUE(userData().getPacksack()->getItemByItemName("Smith's Recipe"));
}

// Goes through the page with one card held and one not: what each shows, then three answers to a
// claim, and finally the change to other tabs. Only the last answer may change the claim button.
TEST_F(VipScreen, TheMonthlyCardsShowWhatIsHeldAndTodaysPaymentIsClaimedOnce) {
    tap("yueka");
    waitForReplies();
    ASSERT_NE(QVVipMonth::getInstance(false), nullptr);
    EXPECT_EQ(textOf("shijian1"), "13d");
    EXPECT_EQ(textOf("number1"), "100");
    EXPECT_TRUE(isShown("but1"));
    EXPECT_FALSE(isShown("ylq1"));
    // The first card is held and the second is not.
    for (const std::string part : {"shengyushijian", "shijian", "mtlq", "liquan", "number"}) {
        EXPECT_TRUE(isShown(part + "1")) << part;
        EXPECT_FALSE(isShown(part + "2")) << part;
    }
    for (const std::string part : {"nouse", "des"}) {
        EXPECT_FALSE(isShown(part + "1")) << part;
        EXPECT_TRUE(isShown(part + "2")) << part;
    }
    EXPECT_FALSE(isShown("but2"));
    EXPECT_TRUE(showsText("Stacks with the silver card."));
    // The card's item cell can be picked up even while it is busy.
    const LayoutView page(QVVipMonth::getInstance(false)->getChildByTag(QVVipMonth::kLayoutTag));
    auto* cell = dynamic_cast<ItemShow*>(page.get("itemimage1")->getChildByTag(10001));
    ASSERT_TRUE(cell);
    cell->setCurrState(true);
    EXPECT_TRUE(cell->tryStartDragDrop());
    saveScreenshot("vip_month_cards");

    // A reply about a card that the page does not have changes nothing but its text.
    server.replyTo(0x7C04, Packet(0x7C05).u8(3).u8(1).string("Odd card."));
    tap("but1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Odd card.");
    EXPECT_TRUE(isShown("but1"));
    server.restore(0x7C04);
    // Drops the recorded request, so that the last claim below is the one whose card id is read.
    server.next(0x7C04);
    // An answer that the payment is not claimed leaves the card's button as it is.
    server.replyTo(0x7C04, Packet(0x7C05).u8(1).u8(0).string("Try again later."));
    tap("but1");
    waitForReplies();
    EXPECT_EQ(warningLine(), "Try again later.");
    EXPECT_TRUE(isShown("but1"));
    EXPECT_FALSE(isShown("ylq1"));
    server.restore(0x7C04);
    server.next(0x7C04);

    tap("but1");
    waitForReplies();
    // The request carries the id 301, while the answer speaks of the card's place. The button
    // gives way to the claimed mark only after an answer that says the payment is claimed.
    EXPECT_EQ(server.next(0x7C04).u32(), 301u);
    EXPECT_EQ(warningLine(), "You received 100 diamonds.");
    EXPECT_FALSE(isShown("but1"));
    EXPECT_TRUE(isShown("ylq1"));

    // Changing to another tab closes the month-card panel, and the vip tab closes the privilege
    // panel in turn. The level page needs no opening; it was only hidden and is shown again.
    tap("tq");
    waitForReplies();
    EXPECT_EQ(QVVipMonth::getInstance(false), nullptr);
    tap("vip");
    EXPECT_TRUE(screen().getChildByTag(QVVipMainScene::kLevelPageTag)->isVisible());
    EXPECT_EQ(QVVipPrivilege::getInstance(false), nullptr);
}

// Covers two states that the usual list does not have: no cards at all, and a card that is not
// held but marked as claimed. The parts for holding and for claiming have to be decided by their
// own bytes.
TEST_F(VipScreen, ACardNotHeldShowsItsClaimedMarkAloneAndNoClaimGoesBeforeTheCards) {
    server.replyTo(0x7C00, std::vector<Packet>{});
    tap("yueka");
    // The wait runs out with no cards: the claim buttons have no card to claim.
    runFor(21);
    ASSERT_NE(QVVipMonth::getInstance(false), nullptr);
    ASSERT_FALSE(netWaitShown());
    // The taps succeed, which means that the buttons can be reached although no card has come. The
    // check for a missing card must therefore lie in the handler, and no request goes out.
    EXPECT_TRUE(tap("but1"));
    EXPECT_TRUE(tap("but2"));
    runFrames(2);
    EXPECT_FALSE(server.received(0x7C04));

    // The second card is not held but its byte says today's payment is claimed.
    push(Packet(0x7C01)
             .u32(301)
             .u32(33)
             .u8(2)
             .u8(1)
             .u32(3600)
             .u32(100)
             .u8(0)
             .u8(0)
             .u32(302)
             .u32(34)
             .u8(4)
             .u8(0)
             .u32(0)
             .u32(300)
             .u8(1)
             .u8(0));
    // The claimed mark follows its byte alone, while the button needs a card that is held and not
    // yet claimed. Card 302 therefore shows the mark without a button.
    for (const char* part : {"nouse2", "des2", "ylq2"})
        EXPECT_TRUE(isShown(part)) << part;
    for (const char* part : {"shengyushijian2", "shijian2", "mtlq2", "liquan2", "number2", "but2"})
        EXPECT_FALSE(isShown(part)) << part;
    EXPECT_TRUE(isShown("but1"));

    // A claim answer for a card whose button is hidden changes nothing of it, and still says its text.
    push(Packet(0x7C05).u8(2).u8(0).string("Nothing to claim."));
    EXPECT_FALSE(isShown("but2"));
    EXPECT_TRUE(isShown("ylq2"));
    EXPECT_EQ(warningLine(), "Nothing to claim.");
    server.restore(0x7C00);
}

// The page puts up a wait with each of its requests and has to take it down for a refusal too, or
// the player would be kept waiting for nothing. The same steps are gone through for the list and
// for a claim.
TEST_F(VipScreen, TheMonthlyCardsWaitForEachAnswerAndARefusalChangesNothing) {
    server.replyTo(0x7C00, std::vector<Packet>{});
    tap("yueka");
    ASSERT_NE(QVVipMonth::getInstance(false), nullptr);
    EXPECT_TRUE(netWaitShown());
    push(Packet::refusal(0x7C01, "The cards are resting."));
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(std::pair(warningLine(), warningColour()),
              std::pair(std::string("The cards are resting."), 0xFF0000u));
    // Cards are counted from 1 here, and a place without a card gives null. The refusal must not
    // have been read as a list.
    EXPECT_EQ(QVVipMonth::getInstance(false)->card(1), nullptr);
    server.restore(0x7C00);

    push(Packet(0x7C01)
             .u32(301)
             .u32(33)
             .u8(3)
             .u8(1)
             .u32(3600)
             .u32(100)
             .u8(0)
             .u8(1)
             .string("Pays 100 diamonds a day.")
             .u32(302)
             .u32(34)
             .u8(4)
             .u8(0)
             .u32(0)
             .u32(300)
             .u8(0)
             .u8(0));
    ASSERT_NE(QVVipMonth::getInstance(false)->card(1), nullptr);
    const LayoutView page(QVVipMonth::getInstance(false)->getChildByTag(QVVipMonth::kLayoutTag));
    // The descriptions keep within their panes, though the file lets them stretch.
    for (const char* pane : {"huadong1", "huadong2"})
        EXPECT_FALSE(page.scrollView(pane)->isEnableElasticity()) << pane;
    // The card's cell shows its quality and no count, and takes its children's touches itself.
    auto* cell = dynamic_cast<ItemShow*>(page.get("itemimage1")->getChildByTag(10001));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->getData(), nullptr);
    const MonthCardInfo& first = *QVVipMonth::getInstance(false)->card(1);
    // The casts bring the card's numbers to the types that the item data is compared in; the
    // values written here, 33 and 3, fit into them.
    EXPECT_EQ(cell->getData()->iconId, int16_t(first.iconId));
    EXPECT_EQ(cell->getData()->quality, int8_t(first.quality));
    EXPECT_EQ(cell->getData()->count, 0);
    EXPECT_FALSE(cell->isEnableChildren());

    server.replyTo(0x7C04, std::vector<Packet>{});
    tap("but1");
    EXPECT_EQ(server.next(0x7C04).u32(), first.cardId);
    EXPECT_TRUE(netWaitShown());
    push(Packet::refusal(0x7C05, "Not today."));
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(std::pair(warningLine(), warningColour()), std::pair(std::string("Not today."), 0xFF0000u));
    EXPECT_TRUE(isShown("but1"));
    EXPECT_FALSE(isShown("ylq1"));
    server.restore(0x7C04);
}

// A page that covers the whole display needs no world drawn behind it, so the world is hidden
// while the black backdrop stands.
TEST_F(VipScreen, TheMonthlyCardsPageIsBlackBackedWhereItSpansTheDisplay) {
    tap("yueka");
    waitForReplies();
    ASSERT_NE(QVVipMonth::getInstance(false), nullptr);
    auto* page = dynamic_cast<ui::UESurfaceNode*>(
        QVVipMonth::getInstance(false)->getChildByTag(QVVipMonth::kLayoutTag));
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->getIsBackBlack());
    EXPECT_FALSE(world().isVisible());
}

// The second list reverses the first: the payment of card 1 is now claimed, and card 2 is held but
// has no text lines. Old words, cells or buttons that were not replaced would be seen at once.
TEST_F(VipScreen, ASecondCardListRedrawsBothCardsInTheirOwnTextBlocks) {
    tap("yueka");
    waitForReplies();
    ASSERT_NE(QVVipMonth::getInstance(false), nullptr);
    const LayoutView page(QVVipMonth::getInstance(false)->getChildByTag(QVVipMonth::kLayoutTag));
    qv::UIScrollView* pane = page.scrollView("huadong1");
    ASSERT_NE(pane, nullptr);
    engine::Node* block = pane->getComponentByTag(15);
    ASSERT_NE(dynamic_cast<TextShow*>(block), nullptr);
    EXPECT_EQ(dynamic_cast<TextShow*>(block)->getFontSize(), 14);
    EXPECT_EQ(dynamic_cast<TextShow*>(block)->getFontFace(), "Arial");
    // The reference keeps the node alive even if the pane lets go of it, so asking for its parent
    // later is valid. A null parent would mean that the pane had been emptied.
    const engine::Ref<engine::Node> keepsake(engine::Node::create());
    pane->addComponent(keepsake.get());

    push(Packet(0x7C01)
             .u32(301)
             .u32(33)
             .u8(2)
             .u8(1)
             .u32(3600)
             .u32(100)
             .u8(1)
             .u8(1)
             .string("Only this line.")
             .u32(302)
             .u32(34)
             .u8(4)
             .u8(1)
             .u32(61)
             .u32(300)
             .u8(0)
             .u8(0));
    EXPECT_EQ(pane->getComponentByTag(15), block) << "the pane's own text block is written again";
    EXPECT_NE(keepsake->getParent(), nullptr) << "and nothing else of the pane goes";
    EXPECT_TRUE(showsText("Only this line."));
    EXPECT_FALSE(showsText("Pays 100 diamonds a day."));
    EXPECT_FALSE(showsText("Stacks with the silver card."));
    EXPECT_FALSE(isShown("but1"));
    EXPECT_TRUE(isShown("ylq1"));
    EXPECT_TRUE(isShown("but2"));
    EXPECT_FALSE(isShown("nouse2"));
    // The remaining 3600 s still count as 60 minutes, and 61 s are rounded up to 2 minutes.
    EXPECT_EQ(textOf("shijian1"), "60m");
    EXPECT_EQ(textOf("shijian2"), "2m");
    // Each card's canvas holds the new cell alone, not the last list's beneath it.
    for (const char* canvas : {"itemimage1", "itemimage2"}) {
        size_t cells = 0;
        for (engine::Node* child : page.get(canvas)->getChildren())
            cells += dynamic_cast<const ItemShow*>(child) != nullptr;
        EXPECT_EQ(cells, 1u) << canvas;
    }
}

// In this engine a frame can keep touches from its children. The file is changed so that the frame
// around the cards does so, and the tap on the claim button gets through only if the page allows
// the children's touches again.
TEST_F(VipScreen, TheMonthlyCardsAreClaimedOverALayoutWhoseCardsFrameHoldsItsChildrensTouches) {
    changeFile("vip/ui_yueka.gui.xml", [](std::string document) {
        const size_t frame = document.find("name=\"yuekakuang\"");
        // From the name the search goes back to the start of the tag and then forward to the flag,
        // as the attribute may stand before or after the name. The expectation makes sure that the
        // flag belongs to this tag and not to a later one.
        const size_t open = document.rfind('<', frame);
        const size_t flag = document.find("enable_childs=\"", open);
        EXPECT_LT(flag, document.find('>', frame)) << "the frame says whether its children take touches";
        if (frame == std::string::npos || flag == std::string::npos)
            return document;
        const size_t value = flag + std::string_view("enable_childs=\"").size();
        return document.replace(value, document.find('"', value) - value, "false");
    });
    tap("yueka");
    waitForReplies();
    ASSERT_NE(QVVipMonth::getInstance(false), nullptr);
    tap("but1");
    EXPECT_EQ(server.next(0x7C04).u32(), 301u);
}

// The check is made on the level page and on the month-card page, each with the view of its own
// layout, since both have a full set of tabs.
TEST_F(VipScreen, EachPagesOwnTabStaysDownWhenTouchedAgain) {
    // So does the level page's own.
    const LayoutView level(screen().getSurface());
    tap("vip");
    runFrames(2);
    EXPECT_TRUE(level.isChecked("vip"));
    tap("yueka");
    waitForReplies();
    ASSERT_NE(QVVipMonth::getInstance(false), nullptr);
    const LayoutView page(QVVipMonth::getInstance(false)->getChildByTag(QVVipMonth::kLayoutTag));
    ASSERT_TRUE(page.isChecked("yueka"));
    tap("yueka");
    runFrames(2);
    EXPECT_TRUE(page.isChecked("yueka"));
    EXPECT_FALSE(page.isChecked("vip"));
}

// The file marks the wrong tab as chosen. The page must set its own tab and also release the
// others, or two tabs would be down together.
TEST_F(VipScreen, TheMonthlyCardsChooseTheirOwnTabWhateverTheLayoutGives) {
    setInFile("vip/ui_yueka.gui.xml", "vip", "isChecked", "true");
    setInFile("vip/ui_yueka.gui.xml", "yueka", "isChecked", "false");
    tap("yueka");
    waitForReplies();
    ASSERT_NE(QVVipMonth::getInstance(false), nullptr);
    const LayoutView page(QVVipMonth::getInstance(false)->getChildByTag(QVVipMonth::kLayoutTag));
    EXPECT_TRUE(page.isChecked("yueka"));
    EXPECT_FALSE(page.isChecked("vip"));
    EXPECT_FALSE(page.isChecked("tq"));
}

// The flag is cleared first, so its later value can only come from this closing. The gift-bag
// panel's close button returns to the level page, but the one here closes the level page's screen
// as well.
TEST_F(VipScreen, TheMonthlyCardsCloseTakesTheWholeVipScreen) {
    VipState::isMainSceneClose = false;
    tap("yueka");
    waitForReplies();
    ASSERT_NE(QVVipMonth::getInstance(false), nullptr);
    tap("close");
    runFrames(2);
    EXPECT_EQ(QVVipMonth::getInstance(false), nullptr);
    EXPECT_EQ(QVVipMainScene::getInstance(false), nullptr);
    EXPECT_TRUE(VipState::isMainSceneClose);
}

// The tap that opened the panel fell on the level page's own yueka tab. The page is only hidden
// meanwhile, so the view taken at the start is still good, and that tab has to be released when
// the page is shown again.
TEST_F(VipScreen, BackFromTheMonthlyCardsTheLevelPagesOwnTabIsTheOnlyOneDown) {
    const LayoutView page(screen().getSurface());
    tap("yueka");
    waitForReplies();
    ASSERT_NE(QVVipMonth::getInstance(false), nullptr);
    ASSERT_FALSE(screen().getChildByTag(QVVipMainScene::kLevelPageTag)->isVisible());
    tap("vip");
    runFrames(2);
    ASSERT_EQ(QVVipMonth::getInstance(false), nullptr);
    EXPECT_TRUE(screen().getChildByTag(QVVipMainScene::kLevelPageTag)->isVisible());
    EXPECT_TRUE(page.isChecked("vip"));
    EXPECT_FALSE(page.isChecked("tq"));
    EXPECT_FALSE(page.isChecked("yueka"));
}

// A pushed standing goes to VipState and the user data at once, but the open page keeps its texts
// until it is redrawn. The packet has the highest level, the current level, the diamonds and the
// next level's total.
TEST_F(VipScreen, ThePushedStandingReachesThePortraitAndARedrawOfTheOpenScreen) {
    push(Packet(0x5608).u8(5).u8(3).u32(520).u32(1000));
    EXPECT_EQ(VipState::getCurVIPLevel(), 3);
    EXPECT_EQ(userData().getCurVIP(), 3);
    // The browsed level waits for the next level reply.
    EXPECT_EQ(VipState::m_bVipIndex, 2);
    screen().updateVipState();
    // From 520 of 1000, 480 diamonds are missing. The bar is 0.52 of 352, about 183 wide.
    EXPECT_EQ(textOf("cztx"), "Recharge 480 more diamonds for VIP 4");
    EXPECT_EQ(textOf("vipexp2"), "520 / 1000");
    EXPECT_NEAR(widthOf("vipexp1"), 0.52f * 352, 1);

    // Diamonds past the next level's total before the level follows: none are missing.
    push(Packet(0x5608).u8(5).u8(3).u32(1200).u32(1000));
    screen().updateVipState();
    EXPECT_EQ(textOf("cztx"), "Recharge 0 more diamonds for VIP 4");

    // Level 5 of 5 has no next level. The text changes and the bar is full, though 2400 of 2000
    // would make it longer than its frame.
    push(Packet(0x5608).u8(5).u8(5).u32(2400).u32(2000));
    screen().updateVipState();
    EXPECT_EQ(textOf("cztx"), "You have reached the highest VIP level.");
    EXPECT_NEAR(widthOf("vipexp1"), 352, 1);

    tap("close");
    runFrames(2);
    EXPECT_EQ(QVVipMainScene::getInstance(false), nullptr);
    EXPECT_TRUE(VipState::isMainSceneClose);
}

// Replies for level 0 and for the highest level leave one of the two blocks without a level to
// describe, and a notice takes its place. The browsed index goes with them: level 0 of 3 gives
// index 0, while level 3 of 3 stays at index 2, the last one there is.
TEST_F(VipScreen, TheLowestAndTheHighestLevelsHaveTextsOfTheirOwn) {
    Packet none = Packet(0x5601).u8(3).u8(0).u32(0).u32(100).u8(0);
    none.u8(2).u8(1).string("Faster mounts").u8(2).u8(0);
    none.u8(0).u8(1).u8(1).u16(20).u8(1).u32(7701).u8(1).u8(0);
    server.replyTo(0x5600, none);
    // The lowest and the highest level's words go into each pane's text block; the rest of the pane stays.
    const LayoutView page(screen().getEdit());
    // Adds a foreign node to a pane and returns a counted reference to it. The reference lets the
    // case ask for the node's parent after a refill, even if the pane had dropped the node.
    const auto holdsOwn = [](qv::UIScrollView* pane) {
        auto* own = engine::create<engine::Node>();
        pane->addComponent(own);
        return engine::Ref<engine::Node>(own);
    };
    const auto ownOfNr1 = holdsOwn(page.scrollView("nr1"));
    const auto* block = page.scrollView("nr1")->getComponentByTag(15);
    screen().goBack(0, 0);
    waitForReplies();
    EXPECT_NE(ownOfNr1->getParent(), nullptr);
    EXPECT_EQ(page.scrollView("nr1")->getComponentByTag(15), block);
    EXPECT_EQ(textOf("btqtitle"), "No privileges yet");
    EXPECT_EQ(textOf("lbtitle1"), "Gifts come with VIP 1");
    EXPECT_TRUE(showsText("Recharge to become a VIP and enjoy its privileges."));
    EXPECT_FALSE(isShown("lq"));
    EXPECT_FALSE(isShown("lvnr1"));
    EXPECT_EQ(textOf("atqtitle"), "VIP 1 privileges");
    EXPECT_TRUE(showsTextIn("Faster mounts", "nr2"));
    EXPECT_TRUE(isShown("lvnr5"));
    EXPECT_EQ(widthOf("vipexp1"), 0);

    Packet highest = Packet(0x5601).u8(3).u8(3).u32(900).u32(900).u8(1).string("Everything");
    highest.u8(3).u8(0).u8(0).u8(0).u8(0).u8(0);
    server.replyTo(0x5600, highest);
    const auto ownOfNr2 = holdsOwn(page.scrollView("nr2"));
    screen().goBack(0, 0);
    waitForReplies();
    EXPECT_NE(ownOfNr2->getParent(), nullptr);
    EXPECT_EQ(VipState::m_bVipIndex, 2);
    EXPECT_EQ(textOf("cztx"), "You have reached the highest VIP level.");
    // The same sentence stands in cztx as well, so the search is limited to the pane nr2.
    EXPECT_TRUE(showsTextIn("You have reached the highest VIP level.", "nr2"));
    // The notice is one plain white run, in the block's own Arial of 14.
    const auto* notice = dynamic_cast<const TextShow*>(page.scrollView("nr2")->getComponentByTag(15));
    ASSERT_NE(notice, nullptr);
    const qv::TextAttribute& style = notice->getLayer()->getText().attributeAt(0);
    EXPECT_EQ(std::tuple(style.color, style.size, style.face), std::tuple(qv::COLOR_WHITE, 14.0f, "Arial"));
    EXPECT_FALSE(isShown("right"));
    EXPECT_FALSE(isShown("lvnr5"));
    EXPECT_NEAR(widthOf("vipexp1"), 352, 1);
}

// A refusal brings no level data. The page has to show the reason and stop there, as reading on
// would replace 300 / 500 with values that the packet does not have.
TEST_F(VipScreen, ARefusedLevelReplyIsShownInRedAndKeepsThePage) {
    server.replyTo(0x5600, Packet::refusal(0x5601, "The VIP hall is closed."));
    screen().goBack(0, 0);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The VIP hall is closed.");
    EXPECT_EQ(textOf("vipexp2"), "300 / 500");
}

// The level page and the privilege panel show no wait for their lists: a wait that something else shows goes
// on through their replies.
TEST_F(VipScreen, TheLevelAndPrivilegeListsLeaveAWaitThatTheyDidNotShow) {
    showNetWait();
    push(Packet::refusal(0x5601, "The VIP hall is closed."));
    EXPECT_TRUE(netWaitShown()) << "level refused";
    push(Packet(0x5601).u8(3).u8(1).u32(400).u32(500).u8(0).u8(0).u8(0).u8(0));
    EXPECT_EQ(textOf("vipexp2"), "400 / 500");
    EXPECT_TRUE(netWaitShown()) << "level answered";

    // The first wait is taken down before the panel is opened, so the one checked below is the
    // wait put up after the panel's own replies have come.
    closeNetWait();
    tap("tq");
    waitForReplies();
    ASSERT_NE(QVVipPrivilege::getInstance(false), nullptr);
    showNetWait();
    push(Packet::refusal(0x5605, "The privileges are being counted."));
    EXPECT_EQ(warningLine(), "The privileges are being counted.");
    EXPECT_TRUE(netWaitShown()) << "privileges refused";
    push(Packet(0x5605).u8(1).u16(2).u16(2).u8(1).u16(1));
    EXPECT_TRUE(netWaitShown()) << "privileges answered";
}

// The screen is passed to the box as its listener. The buttons but1 and but2 are ok and cancel,
// and each answer needs a box of its own, so the question is asked twice. Cancel comes last
// because it closes the screen that the second question still needs.
TEST_F(VipScreen, ABoxThatItListensToClosesItOnCancelAndLeavesItOnOk) {
    const auto ask = [] {
        return popUpHolder()->createPopUpUI("ok", "cancel", "Leave the VIP hall?", &screen());
    };
    ASSERT_TRUE(ask());
    runFor(1);
    ASSERT_TRUE(tap("but1"));
    runFrames(2);
    ASSERT_NE(QVVipMainScene::getInstance(false), nullptr) << "ok is ignored";

    ASSERT_TRUE(ask());
    runFor(1);
    ASSERT_TRUE(tap("but2"));
    runFrames(2);
    EXPECT_EQ(QVVipMainScene::getInstance(false), nullptr);
}

} // namespace
} // namespace test
