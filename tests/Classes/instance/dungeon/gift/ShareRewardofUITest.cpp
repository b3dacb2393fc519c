// Sharing the dungeon gifts: the screen waits hidden for the list, lays out its rows and reward slots, opens
// a reward's detail, and shares.

#include "Classes/instance/dungeon/gift/ShareRewardofUI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

namespace test {
namespace {

using namespace quivane;
using sample::Packet;

// These tests open the gift screen either directly through openGifts or by the dungeon's own
// button, then let the 0x4373 answer to its 0x4372 request arrive. After that they read the rows
// through LayoutView, or check the 0x4374 message that sharing sends. The screen member holds the
// one openGifts made last, so a test that opens several in turn works on the newest. Canned
// replies and layout changes have to be in place before opening, because opening is what loads the
// layout and asks for the list.
class SharedGifts : public InGame {
protected:
    ShareRewardofUI* screen = nullptr;

    // Checks the screen between its opening and the reply: it must be hidden with the net wait up
    // before waitForReplies delivers the list. What follows depends on the reply, so visibility
    // afterwards is left to each caller.
    void openGifts() {
        screen = ShareRewardofUI::create();
        ASSERT_NE(screen, nullptr);
        openScreen(screen);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_TRUE(isNetWaiting());
        waitForReplies();
    }
    // Returns null both when the row lacks the canvas and when the canvas holds no item slot, so a
    // caller that needs the slot asserts on it first. With several slots in one canvas the last
    // child wins.
    static const ItemShow* slotIn(LayoutView row, const std::string& canvas) {
        const ItemShow* found = nullptr;
        if (auto* holder = row.find(canvas))
            for (engine::Node* child : holder->getChildren())
                if (auto* slot = dynamic_cast<const ItemShow*>(child))
                    found = slot;
        return found;
    }
};

TEST_F(SharedGifts, RowsShowTheirPackagesWithASlotForEachRewardThatHasACanvas) {
    openGifts();
    ASSERT_TRUE(screen->isVisible());
    EXPECT_FALSE(isNetWaiting());
    ASSERT_EQ(screen->rowCount(), 2u);
    EXPECT_TRUE(showsText("Cellar Explorer pack"));
    EXPECT_TRUE(showsText("For a friend's first run of the Sunken Hall."));
    const LayoutView first = screen->row(0);
    const LayoutView second = screen->row(1);
    // Y grows downwards here: the first row sits at 0, so the second one's offset is exactly one
    // row height, with no gap.
    EXPECT_EQ(second.root()->getPositionY() - first.root()->getPositionY(),
              first.root()->getContentSize().height);
    // Tags count from 1 while row indexes count from 0, so row(0) carries tag 1 and row(1) carries
    // tag 2.
    for (const auto& [row, tag] : {std::pair{first, 1}, std::pair{second, 2}}) {
        EXPECT_EQ(row.root()->getTag(), tag);
        EXPECT_EQ(row.get("5")->getTag(), tag) << "its components carry the row's tag";
    }
    // The name is rich text laid inside its label, a little narrower than the label.
    const TextShow* name = nullptr;
    for (engine::Node* child : first.get("4")->getChildren())
        if (auto* view = dynamic_cast<const TextShow*>(child))
            name = view;
    ASSERT_NE(name, nullptr);
    EXPECT_THAT(name->displayedText(), testing::HasSubstr("Cellar Explorer pack"));
    EXPECT_EQ(name->getContentSize().width, first.get("4")->getContentSize().width - 10);
    for (const char* canvas : {"1", "2", "3"}) {
        ASSERT_NE(slotIn(first, canvas), nullptr) << canvas;
        EXPECT_TRUE(first.isVisible(canvas));
    }
    EXPECT_EQ(slotIn(first, "1")->getData()->iconId, 20);
    EXPECT_EQ(slotIn(first, "1")->getData()->count, 5);
    EXPECT_EQ(slotIn(first, "3")->getData()->iconId, 26) << "the fourth reward has no canvas";
    EXPECT_NE(slotIn(second, "1"), nullptr);
    // The second package fills canvas 1 alone, and a canvas left without a reward is hidden rather
    // than shown empty.
    EXPECT_FALSE(second.isVisible("2"));
    saveScreenshot("dungeon_gifts");

    // The second slot asks the server for item 6002, and the detail opens once that reply is in,
    // hence the wait before looking for it.
    tap(*first.get("2"));
    EXPECT_EQ(server.next(0x2B50).u32(), 6002u) << "the gold pouch";
    waitForReplies();
    EXPECT_NE(findNode<ItemDetail>(), nullptr);
}

TEST_F(SharedGifts, SharingSendsClosesHidesTheDungeonsShareButtonAndTheServersAnswerShowsAsANotice) {
    // The share button is looked for on the dungeon screen's second list, so the mode is set
    // before the screen opens.
    userData().undercityListMode = UndercityUI::kSecondList;
    findNode<MainUI>()->goUnderCityUI();
    waitForReplies();
    ASSERT_TRUE(isShown("libaodonghua"));
    tap("libaodonghua");
    waitForReplies();
    ASSERT_NE(findNode<ShareRewardofUI>(), nullptr);
    tap("b2");
    // Sharing carries no body: the request names neither a package nor a friend.
    EXPECT_TRUE(isEmptyRequest(server.next(0x4374)));
    // Closing takes effect over the next frames, so the screen is looked for after they have run.
    runFrames(2);
    EXPECT_EQ(findNode<ShareRewardofUI>(), nullptr);
    EXPECT_FALSE(isShown("libaodonghua"));
    EXPECT_TRUE(waitForText("Your friends have your gifts."));
}

TEST_F(SharedGifts, WithoutItsLayoutTheDungeonsGiftButtonOpensNothing) {
    loseFile("fuben/ui_fenxiang.gui.xml");
    userData().undercityListMode = UndercityUI::kSecondList;
    findNode<MainUI>()->goUnderCityUI();
    waitForReplies();
    ASSERT_TRUE(isShown("libaodonghua"));
    tap("libaodonghua");
    runFrames(2);
    EXPECT_EQ(findNode<ShareRewardofUI>(), nullptr);
    // The layout is missed before the list is asked for, so no request goes out and no net wait is
    // left behind.
    EXPECT_FALSE(server.received(0x4372));
    EXPECT_NE(findNode<UndercityUI>(), nullptr);
}

TEST_F(SharedGifts, AnEmptyListStillSharesAndARefusedOneClosesUnseen) {
    // The reply is replaced before openGifts, as the request goes out during opening. A count of
    // zero is a valid list, so the screen shows itself with no rows.
    server.replyTo(0x4372, Packet(0x4373).u8(0));
    openGifts();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->rowCount(), 0u);
    tap("b2");
    EXPECT_EQ(server.next(0x4374).type, 0x4374);
    runFrames(2);

    server.replyTo(0x4372, Packet::refusal(0x4373, "No gifts for you."));
    openGifts();
    runFrames(2);
    // A refusal closes the screen, so it is looked up by type here and not reached through the
    // screen pointer.
    EXPECT_EQ(findNode<ShareRewardofUI>(), nullptr);
    EXPECT_FALSE(showsText("No gifts for you."));

    // A list shorter than its count shows nothing and keeps the screen hidden.
    server.replyTo(0x4372, Packet(0x4373).u8(2).string("Alone").string("").u8(0));
    openGifts();
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(screen->packages().empty());
}

TEST_F(SharedGifts, RowsStackFromTheTopWhileTheTemplateThatTheLayoutShowsIsHidden) {
    openGifts();
    ASSERT_EQ(screen->rowCount(), 2u);
    const engine::Node* first = screen->row(0).root();
    EXPECT_EQ(first->getPositionX(), 0);
    EXPECT_EQ(first->getPositionY(), 0);
    // The layout shows its template; the screen hides it, and its copies stay as the file has them.
    size_t templates = 0;
    for (const auto* component : findAll<qv_uiedit::UEComponent>()) {
        // Rows are copies of the template and share its name and parent, so the two known rows are
        // left out by address. What remains must be the template, exactly one.
        if (component->getName() != "1" || component->getParent() != first->getParent() ||
            component == first || component == screen->row(1).root())
            continue;
        ++templates;
        EXPECT_FALSE(component->isVisible());
    }
    EXPECT_EQ(templates, 1u);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(SharedGifts, TheListScrollsOnlyUpAndDownWhateverItsLayoutGivesThePane) {
    // Both contrary builds are tried, so that whichever way a layout sets the pane's scroll flags,
    // the screen has to set them itself.
    for (const Contrary build : {Contrary::On, Contrary::Off}) {
        useContraryLayouts(build);
        openGifts();
        const qv::UIScrollView* list = LayoutView(screen->getSurface()).scrollView("xhgdk");
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(list->isEnableScrollX()) << int(build);
        EXPECT_TRUE(list->isEnableScrollY()) << int(build);
        // The screen is closed before the next round, so that the second build is checked on a
        // newly loaded layout.
        tap("close");
        runFrames(2);
    }
}

} // namespace
} // namespace test
