// The reward hub as the player reaches it: from HUD button 0, from a reward notice and from the coupon box,
// its four tabs, and the screens that close it.

#include "Classes/app/GameScene.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/menu/AppExtendUI.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/notice/BackLog.h"
#include "Classes/reward/board/JiangliUI.h"
#include "Classes/reward/code/CDKeyExchange.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/reward/points/CActiveUI.h"
#include "Classes/reward/signin/SignIn.h"
#include "Classes/shop/npc/CouponWarning.h"
#include "Classes/world/GameWorld.h"
#include "tests/Classes/reward/RewardPages.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

// Opens the reward hub by each of its routes in a running game and checks the page it holds, the
// tab that is marked, the requests that reach the server and whether the world is visible behind
// it. Some tests go through the HUD button, others create the hub with a starting tab number.
// Taking a request with server.next removes it, so a later server.received tells only of newer
// ones. Replies and removals need frames to pass, which is why most checks follow waitForReplies
// or runFrames.
class RewardHub : public InGame {
protected:
    void tapRewardButton() {
        tap(*MainUI::getInstance()->getMenuButton(MainUI::kRewardButton));
        waitForReplies();
        ASSERT_TRUE(hub());
    }
    bool worldShown() const { return GameScene::getInstance()->getGameWorld()->isVisible(); }
    bool checked(const std::string& tab) const { return viewOf(hub()).isChecked(tab); }
};

TEST_F(RewardHub, HudButtonZeroOpensTheBoardOnItsFirstCategory) {
    tapRewardButton();
    auto* board = pageOf<JiangliUI>();
    ASSERT_TRUE(board);
    EXPECT_EQ(board->selectedCategory(), 0u);
    // Only the bodies are compared, so the expected packet has the type 0. The 11 is the id of the
    // first category, requested without a tap on it.
    EXPECT_EQ(server.next(0x5302).body, Packet(0).u32(11).body);
    EXPECT_TRUE(checked("jiangli"));
    EXPECT_FALSE(checked("hyd"));
    EXPECT_TRUE(showsText("First blood"));
    EXPECT_FALSE(worldShown());
    saveScreenshot("reward_hub_board");

    tap("close");
    runFrames(2);
    EXPECT_FALSE(hub());
    EXPECT_TRUE(worldShown());
}

TEST_F(RewardHub, TheSignInTabCarriesItsBadgeAtItsTopRightCorner) {
    tapRewardButton();
    const engine::Node* tab = viewOf(hub()).get("qiandao");
    ASSERT_TRUE(tab);
    const BackLog* badge = nullptr;
    // The badge is looked for by its type among the tab's children, so the test needs no name for
    // it.
    for (engine::Node* child : tab->getChildren()) {
        if (auto* found = dynamic_cast<const BackLog*>(child))
            badge = found;
    }
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->getKind(), kBackLogW);
    // Flush with the tab's right edge and then 8 further: for a tab 100 wide and a badge 20 wide,
    // x would be 88 and the badge would reach to 108.
    EXPECT_FLOAT_EQ(badge->getPositionX(), tab->getContentSize().width - badge->getContentSize().width + 8);
    EXPECT_FLOAT_EQ(badge->getPositionY(), -3);
}

TEST_F(RewardHub, EachTabStartsAfreshAndTheSelectedOneIgnoresTouches) {
    tapRewardButton();
    tap("hyd");
    waitForReplies();
    EXPECT_TRUE(pageOf<CActiveUI>());
    EXPECT_TRUE(checked("hyd"));
    EXPECT_FALSE(checked("jiangli"));
    EXPECT_EQ(server.next(0x5400).type, 0x5400);
    tap("hyd");
    waitForReplies();
    // The request of the first tap was taken above, so one found here could only come from the
    // second tap.
    EXPECT_FALSE(server.received(0x5400)) << "no reload";

    tap("cdkey");
    runFrames(2);
    EXPECT_TRUE(pageOf<CDKeyExchange>());
    tap("qiandao");
    waitForReplies();
    EXPECT_TRUE(pageOf<SignIn>());
    EXPECT_TRUE(server.received(0x5310));
    tap("jiangli");
    waitForReplies();
    EXPECT_EQ(pageOf<JiangliUI>()->selectedCategory(), 0u);
    // The replaced page gets two more frames to go before the search for leftovers.
    runFrames(2);
    EXPECT_EQ(findAll<SignIn>().size(), 0u) << "the old page is gone";
}

TEST_F(RewardHub, AHubOnAnotherTabNumberOpensNoPage) {
    // No tab answers to 3: the hub itself opens, but without a page and with no tab marked.
    openScreen(GetRewardMainUI::create(3));
    runFrames(2);
    ASSERT_TRUE(hub());
    EXPECT_FALSE(hub()->page());
    for (const char* tab : {"hyd", "jiangli", "cdkey", "qiandao"})
        EXPECT_FALSE(checked(tab)) << tab;
    closeScreens();
    openScreen(GetRewardMainUI::create(GetRewardMainUI::kActivePointsFirst));
    runFrames(2);
    EXPECT_TRUE(pageOf<CActiveUI>());
}

TEST_F(RewardHub, ARewardNoticeOpensTheHubOnItsRowOnce) {
    openScreen(AppExtendUI::create());
    runFrames(2);
    ASSERT_EQ(findAll<AppExtendUI>().size(), 1u);
    // The leading 2 takes the hub to the category at index 1, whose id 12 is then the one
    // requested.
    push(Packet(0x5316).u32(2).u32(7).string("New rewards await"));
    runFor(1);
    tap("totalcontainers");
    waitForReplies();
    ASSERT_TRUE(hub());
    runFrames(2);
    EXPECT_TRUE(findAll<AppExtendUI>().empty()) << "the screens of the main chain are closed first";
    EXPECT_EQ(pageOf<JiangliUI>()->selectedCategory(), 1u);
    EXPECT_EQ(server.next(0x5302).body, Packet(0).u32(12).body);

    // While the hub is open, another notice leaves it as it is.
    GetRewardMainUI* first = hub();
    push(Packet(0x5316).u32(3).u32(0).string("More rewards await"));
    runFor(1);
    tap("totalcontainers");
    waitForReplies();
    // Comparing pointers tells the same hub from a new one that looks alike. The second notice
    // names another row, yet no category is requested for it.
    EXPECT_EQ(hub(), first);
    EXPECT_FALSE(server.received(0x5302));
}

TEST_F(RewardHub, TheCouponBoxWarnsInsteadOfASecondHub) {
    tapRewardButton();
    GetRewardMainUI* first = hub();
    GameMenu::current()->addChild(CouponWarning::create(true), 200);
    runFrames(2);
    tap("b1");
    // The box's own warning, which it shares with the locked magic array.
    EXPECT_EQ(warningLine(), "You cannot open that now.");
    EXPECT_EQ(hub(), first);
}

TEST_F(RewardHub, ATabWhosePageLayoutIsMissingOpensNoPage) {
    // The layouts go missing before the hub is opened, so its first page fails as well as those
    // reached by tapping. The hub's own layout stays, which keeps the tabs and the close button
    // working.
    for (const char* file :
         {"ui_jiangli.gui.xml", "ui_huoyuedu.gui.xml", "ui_cdkey.gui.xml", "ui_qiandao.gui.xml"})
        loseFile(file);
    tapRewardButton();
    EXPECT_FALSE(hub()->page());
    // The hub starts on jiangli and a selected tab ignores touches, so that tab comes last, when
    // tapping it is a real change again.
    for (const char* tab : {"hyd", "cdkey", "qiandao", "jiangli"}) {
        tap(tab);
        waitForReplies();
        ASSERT_TRUE(hub()) << tab;
        EXPECT_FALSE(hub()->page()) << tab;
        EXPECT_TRUE(checked(tab)) << tab;
        EXPECT_FALSE(netWaitShown()) << tab;
    }
    tap("close");
    runFrames(2);
    EXPECT_FALSE(hub());
}

TEST_F(RewardHub, APageThatHasGoneIgnoresItsLateReplies) {
    // With no reply prepared, the page closes while its request is still open; the answers are
    // pushed only after the hub has gone.
    server.replyTo(0x5400, {});
    openScreen(GetRewardMainUI::create(GetRewardMainUI::kActivePointsFirst));
    runFrames(2);
    ASSERT_TRUE(pageOf<CActiveUI>());
    hub()->setClosedEvent();
    runFrames(3);
    ASSERT_FALSE(hub());
    push(Packet(0x5401).u32(30).u8(0).u32(0));
    // A list of board entries with a count of 0, for a page that was not opened in this test.
    push(Packet(0x5303).u32(0).u8(1).u8(1).u8(2).u16(0));
    runFrames(2);
    EXPECT_FALSE(findAll<CActiveUI>().size());
    EXPECT_EQ(warningLine(), "");
}

TEST_F(RewardHub, ClosingShowsTheWorldAtOnce) {
    tapRewardButton();
    ASSERT_FALSE(worldShown());
    hub()->setClosedEvent();
    // No frame runs between the close and this check, so the close itself has to show the world,
    // not the later removal of the hub.
    EXPECT_TRUE(worldShown()) << "before the hub is let go";
}

TEST_F(RewardHub, ScreensThatLeadElsewhereCloseIt) {
    tapRewardButton();
    // A frame that is made and let go, as the go buttons' screens are when they close.
    ChildMenuUI::node(ChildMenuUI::kCharacterFrame);
    // The returned frame is neither kept nor put on a screen here, so the hub has to close without
    // that frame being shown.
    runFrames(2);
    EXPECT_FALSE(hub());
    EXPECT_TRUE(worldShown());
}

} // namespace
} // namespace test
