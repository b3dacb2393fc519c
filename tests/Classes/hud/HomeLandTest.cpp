// The homeland, the notice board of the day and the links screen, as they are played.

#include "Classes/hud/menu/HomeLand.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/menu/AppExtendUI.h"
#include "Classes/hud/menu/DailyNotic.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/reward/roulette/RouletteUI.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/shop/mystery/MysteryShop.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/ui/UIScrollView.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Homeland : public test::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        user().setLevel(30);
        tap("nk2");
        ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
        ASSERT_TRUE(world().isVisible()) << "the hub, not the menu, is to hide the world";
        tap("5");
        ASSERT_NE(findNode<HomeLand>(), nullptr);
    }

    /// What a tap on the building did: the text of the box that it opened, or else the screen it asked for.
    std::string outcomeOf(const std::string& building, int level) {
        user().setLevel(level);
        const size_t before = logged().size();
        tap(building);
        if (std::string box = confirmText(); !box.empty()) {
            confirm();
            return box;
        }
        return logged().substr(before);
    }
};

TEST_F(Homeland, CoversTheWorldAndLetsPlayersInByLevel) {
    EXPECT_FALSE(world().isVisible());
    saveScreenshot("homeland");

    const struct {
        const char* building;
        int level;
        const char* outcome;
    } cases[] = {
        {"ps", 33, "traders from level 34"},
        {"zp", 40, "roulette opens at level 41"},
        {"gc", 29, "mystery shop opens at level 30"},
        {"yld", 1, "hall of heroes opens at level 20"},
    };
    for (const auto& [building, level, outcome] : cases)
        EXPECT_THAT(outcomeOf(building, level), HasSubstr(outcome)) << building << " at " << level;
    EXPECT_NE(findNode<HomeLand>(), nullptr);

    user().setLevel(20);
    tap("yld");
    waitForReplies();
    EXPECT_NE(findNode<PKRobotManage>(), nullptr);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<PKRobotManage>(), nullptr);

    user().setLevel(34);
    tap("ps");
    waitForReplies();
    ASSERT_NE(findNode<RunBusiness>(), nullptr);
    tap("close");
    runFrames(2);

    user().setLevel(41);
    tap("zp");
    waitForReplies();
    ASSERT_NE(findNode<RouletteUI>(), nullptr);
    tap("close");
    runFrames(2);

    user().setLevel(30);
    tap("gc");
    waitForReplies();
    ASSERT_NE(findNode<MysteryShop>(), nullptr);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<MysteryShop>(), nullptr);

    // The coupon shop lies over the homeland.
    tap("lqsd");
    waitForReplies();
    ASSERT_TRUE(NpcTradeUI::getInstance());
    EXPECT_EQ(NpcTradeUI::getInstance()->getTradeType(), eNpcTradeType::Coupon);
    EXPECT_EQ(NpcTradeUI::getInstance()->getParent(), findNode<HomeLand>());
    tap("close");
    runFrames(2);
    EXPECT_FALSE(NpcTradeUI::getInstance());

    tap("cbg");
    EXPECT_EQ(warningLine(), "This is not available yet.");

    // The daily board opens above it.
    tap("myzt");
    ASSERT_TRUE(runUntil(
        [] { return DailyTaskUI::getInstance(false) && DailyTaskUI::getInstance(false)->getSurface(); }));
    tap("close");
    runFrames(2);
    EXPECT_FALSE(DailyTaskUI::getInstance(false));
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<HomeLand>(), nullptr);
}

TEST_F(Homeland, TheCaravanStaysShutWhereTheMapForbidsIt) {
    userData().mapKind = MapKind::Dungeon;
    ASSERT_NE(userData().checkMap(), 0);
    user().setLevel(40);
    tap("ps");
    EXPECT_THAT(logged(), Not(HasSubstr("RunBusiness")));
    EXPECT_FALSE(warningLine().empty());
}

class NoticeBoard : public test::InGame {};

TEST_F(NoticeBoard, TheServerOpensTheDaysPictureWhichScrollsOnlyUpAndDown) {
    push(test::Packet(0x3C11, 1).string("No"));
    runFrames(2);
    EXPECT_EQ(findNode<DailyNotic>(), nullptr);

    push(test::Packet(0x3C11).u32(3));
    runFrames(2);
    ASSERT_NE(findNode<DailyNotic>(), nullptr);
    auto* pane = findNode<qv::UIScrollView>();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isEnableScrollX());
    EXPECT_TRUE(pane->isEnableScrollY());
    EXPECT_EQ(pane->getComponentCount(), 1);
    saveScreenshot("notice_board");

    const engine::Rect before = test::viewRect(*pane->getComponents()[0]);
    drag(centreOf("gundong"), centreOf("gundong") + engine::Point{-120, -150});
    runFor(1);
    const engine::Rect after = test::viewRect(*pane->getComponents()[0]);
    EXPECT_LT(after.origin.y, before.origin.y);
    EXPECT_EQ(after.origin.x, before.origin.x);

    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<DailyNotic>(), nullptr);
}

class Links : public test::OnBareStage {};

TEST_F(Links, EachButtonOpensItsPageAndTheScreenStays) {
    open(AppExtendUI::create());
    tap("bt1");
    tap("bt1");
    tap("bt2");
    EXPECT_THAT(host.openedUrls(), ElementsAre(HasSubstr("guide"), HasSubstr("guide"), HasSubstr("forum")));
    EXPECT_NE(findNode<AppExtendUI>(), nullptr);
    saveScreenshot("links");
}

} // namespace
} // namespace quivane
