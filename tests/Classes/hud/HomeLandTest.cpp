// The homeland, the notice board of the day and the links screen, as they are played.

#include "Classes/hud/menu/HomeLand.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/menu/AppExtendUI.h"
#include "Classes/hud/menu/DailyNotic.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/hud/notice/BackLog.h"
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

// Every test of this fixture starts inside the homeland at level 30, reached by taps through the
// main menu. A failed ASSERT in SetUp() keeps the test body from running, so a broken way in does
// not show up as a string of unrelated failures.
class Homeland : public test::InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        user().setLevel(30);
        tap("nk2");
        // The menu has to be fully visible before its entry "5" is tapped, hence the wait of at
        // most 1 rather than a fixed number of frames.
        ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
        ASSERT_TRUE(world().isVisible()) << "the hub, not the menu, is to hide the world";
        tap("5");
        ASSERT_NE(findNode<HomeLand>(), nullptr);
        EXPECT_TRUE(MainMenuUI::getInstance()->isVisible()) << "the menu stays shown beneath the homeland";
    }

    /// What a tap on the building did: the text of the box that it opened, or else the screen it asked for.
    std::string outcomeOf(const std::string& building, int level) {
        user().setLevel(level);
        // The log is only ever appended to here, so its length before the tap marks where this
        // tap's own lines begin. Without the mark, the outcome of an earlier building could
        // satisfy a later case.
        const size_t before = logged().size();
        tap(building);
        // An empty confirmText() means that no box came up, and the log's tail is the answer
        // instead.
        if (std::string box = confirmText(); !box.empty()) {
            const auto* popUp = findNode<PopUpUI>();
            // The action of the OK button is added in square brackets, so that one string lets a
            // case match either the wording or the action, as "[yld]" does. It is read before
            // confirm(), while the box is still up.
            if (popUp && popUp->getOkAction())
                box += " [" + popUp->getOkAction()->toString() + "]";
            confirm();
            return box;
        }
        return logged().substr(before);
    }

    /// The badge that hangs on the named component, or null.
    BackLog* badgeOn(const std::string& name) const {
        // An unknown name leaves the widget null, and then no badge matches. Only a direct child
        // counts: a badge nested deeper below the component is not found.
        const auto widget = find(name);
        for (BackLog* badge : findAll<BackLog>()) {
            if (widget && badge->getParent() == widget->node)
                return badge;
        }
        return nullptr;
    }
};

TEST_F(Homeland, EachBuildingCarriesTheBadgeOfWhatWaitsThere) {
    const struct {
        const char* holder;
        tEBackLogType kind;
    } holders[] = {{"zpjb", tEBackLogType(12)},
                   {"zyjb", tEBackLogType(3)},
                   {"yldjb", tEBackLogType(14)},
                   {"myztjb", tEBackLogType(4)},
                   {"dtjb", tEBackLogType(22)}};
    for (const auto& [holder, kind] : holders) {
        const BackLog* badge = badgeOn(holder);
        ASSERT_NE(badge, nullptr) << holder;
        EXPECT_EQ(badge->getKind(), kind) << holder;
        EXPECT_EQ(badge->getAnchorPoint(), engine::Point(0.5f, 0.5f)) << holder;
        // With the anchor at (0.5, 0.5), this position puts the badge's middle on the middle of
        // its holder.
        EXPECT_EQ(badge->getPosition(), badge->getParent()->getContentSize().centre()) << holder;
    }

    const struct {
        const char* button;
        tEBackLogType kind;
        float y;
    } buttons[] = {{"ps", tEBackLogType(23), 175}, {"gc", tEBackLogType(24), 95}};
    for (const auto& [button, kind, y] : buttons) {
        const BackLog* badge = badgeOn(button);
        ASSERT_NE(badge, nullptr) << button;
        EXPECT_EQ(badge->getKind(), kind) << button;
        const float width = badge->getParent()->getContentSize().width;
        // The x follows both widths: a button 200 wide with a badge 40 wide expects 200 - 40 - 30
        // = 130. The y is a fixed height for each button.
        EXPECT_EQ(badge->getPosition(), engine::Point(width - badge->getContentSize().width - 30, y))
            << button;
    }
}

TEST_F(Homeland, CoversTheWorldAndLetsPlayersInByLevel) {
    // SetUp() saw the world still visible beneath the menu, so it is the homeland that has hidden
    // it by now.
    EXPECT_FALSE(world().isVisible());
    saveScreenshot("homeland");

    // The levels lie below the limit named in the message, mostly by just one: 33 against 34, 40
    // against 41, 29 against 30. A building listed twice is tapped twice, once to check the
    // wording and once to check the action behind OK.
    const struct {
        const char* building;
        int level;
        const char* outcome;
    } cases[] = {
        {"ps", 33, "traders from level 34"},
        {"ps", 33, "[paoshang_ok]"},
        {"zp", 40, "roulette opens at level 41"},
        {"zp", 40, "[paoshang_ok]"},
        {"gc", 29, "mystery shop opens at level 30"},
        {"gc", 29, "[yld]"},
        {"yld", 1, "hall of heroes opens at level 20"},
    };
    for (const auto& [building, level, outcome] : cases)
        EXPECT_THAT(outcomeOf(building, level), HasSubstr(outcome)) << building << " at " << level;
    // Neither the refusals nor the confirmed boxes may have closed the homeland.
    EXPECT_NE(findNode<HomeLand>(), nullptr);

    // From here on the levels are exactly the limits, 20, 34, 41 and 30, which shows that the
    // limit itself already lets the player in. Each screen is closed before the next building is
    // tapped, so that it does not lie over the homeland.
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
    EXPECT_EQ(NpcTradeUI::getInstance()->getNpcId(), UnitId(1u)) << "the homeland's own shop";
    // The shop hangs on the homeland node itself, so closing it has to leave the homeland in place
    // for the taps that follow.
    EXPECT_EQ(NpcTradeUI::getInstance()->getParent(), findNode<HomeLand>());
    tap("close");
    runFrames(2);
    EXPECT_FALSE(NpcTradeUI::getInstance());

    tap("cbg");
    EXPECT_EQ(warningLine(), "This is not available yet.");
    EXPECT_EQ(warningColour(), 0xFF0000u);

    // The daily board opens above it.
    tap("myzt");
    // With false the call may answer null, so the instance is tested before its surface is asked
    // for. The same call after closing has to give null, which is why it must not create a board.
    ASSERT_TRUE(runUntil(
        [] { return DailyTaskUI::getInstance(false) && DailyTaskUI::getInstance(false)->getSurface(); }));
    tap("close");
    runFrames(2);
    EXPECT_FALSE(DailyTaskUI::getInstance(false));
    // The first "close" took away the daily board; this one reaches the homeland beneath it.
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<HomeLand>(), nullptr);
}

TEST_F(Homeland, TheCaravanStaysShutWhereTheMapForbidsIt) {
    userData().mapKind = MapKind::Dungeon;
    const int why = userData().checkMap();
    // The code from checkMap() also picks the warning text below, so a zero here would leave
    // nothing to compare.
    ASSERT_NE(why, 0);
    // Level 40 is above the caravan's limit of 34, so a refusal can only come from the map.
    user().setLevel(40);
    tap("ps");
    EXPECT_THAT(logged(), Not(HasSubstr("RunBusiness")));
    EXPECT_EQ(warningLine(), text(TextId{TextFile::Warning, why}));
    EXPECT_EQ(warningColour(), 0xFF0000u);
}

// No homeland is opened here: the board has to come up from the server's packet alone.
class NoticeBoard : public test::InGame {};

TEST_F(NoticeBoard, TheServerOpensTheDaysPictureWhichScrollsOnlyUpAndDown) {
    // A result of 1 with a text is a refusal, and it must not open a board.
    push(test::Packet(0x3C11, 1).string("No"));
    runFrames(2);
    EXPECT_EQ(findNode<DailyNotic>(), nullptr);

    push(test::Packet(0x3C11).u32(3));
    runFrames(2);
    ASSERT_NE(findNode<DailyNotic>(), nullptr);
    auto* pane = findNode<qv::UIScrollView>();
    ASSERT_NE(pane, nullptr);
    EXPECT_FALSE(pane->isEnableScrollX());
    EXPECT_EQ(pane->getComponentCount(), 1);
    saveScreenshot("notice_board");

    // The picture stands the right way up with its top left corner at the pane's.
    const engine::Rect before = test::viewRect(*pane->getComponents()[0]);
    EXPECT_TRUE(test::standsUpright(*pane->getComponents()[0]));
    EXPECT_EQ(before.origin.x, test::viewRect(*pane).origin.x);
    EXPECT_EQ(before.origin.y, test::viewRect(*pane).origin.y);
    // The drag is slanted on purpose, 120 sideways and 150 upwards. A purely upright drag would
    // leave x unchanged even if sideways scrolling were on.
    drag(centreOf("gundong"), centreOf("gundong") + engine::Point{-120, -150});
    runFor(1);
    const engine::Rect after = test::viewRect(*pane->getComponents()[0]);
    // Only the direction is checked, not the distance, since the pane may stop before the full
    // 150.
    EXPECT_LT(after.origin.y, before.origin.y);
    EXPECT_EQ(after.origin.x, before.origin.x);

    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<DailyNotic>(), nullptr);

    // A billboard without its picture opens an empty board, which still closes.
    allowMissing("billboard99.png");
    push(test::Packet(0x3C11).u32(99));
    runFrames(2);
    ASSERT_NE(findNode<DailyNotic>(), nullptr);
    EXPECT_EQ(findNode<qv::UIScrollView>()->getComponentCount(), 0);
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<DailyNotic>(), nullptr);
}

class Links : public test::OnBareStage {};

TEST_F(Links, EachButtonOpensItsPageAndTheScreenStays) {
    open(AppExtendUI::create());
    // The first button is tapped twice to show that it keeps working after its page has opened.
    // ElementsAre then checks the number and the order of the pages as well as their addresses.
    tap("bt1");
    tap("bt1");
    tap("bt2");
    EXPECT_THAT(host.openedUrls(), ElementsAre(HasSubstr("guide"), HasSubstr("guide"), HasSubstr("forum")));
    EXPECT_NE(findNode<AppExtendUI>(), nullptr);
    saveScreenshot("links");
    tap("close");
    runFrames(2);
    EXPECT_EQ(findNode<AppExtendUI>(), nullptr);
}

} // namespace
} // namespace quivane
