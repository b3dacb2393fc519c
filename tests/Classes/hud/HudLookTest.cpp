// The HUD at its fullest, on displays of three shapes.

#include "Classes/app/UserData.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/message/BottomMessage.h"
#include "Classes/hud/message/Post.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SkillButton.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

// Runs the same checks once for each display size listed at the end of the file. The HUD is filled
// as far as it goes, since widgets that overlap only when everything is shown would otherwise be
// missed.
class HudOnDisplay : public testing::WithParamInterface<engine::PixelSize>, public test::InGame {
protected:
    // GetParam() is usable this early because googletest sets the parameter before it constructs
    // the fixture. The size has to reach the base constructor, so that the game starts on that
    // display.
    HudOnDisplay() : InGame(GetParam()) {}

    // Sets the role's state on the sample server so that souls are open; the soul button is one of
    // the widgets measured below.
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().soulsOpen = true; }

    // The width becomes part of the name, as in "hud_800" and "hud_1280", so the shapes do not
    // overwrite each other's pictures. This needs the widths to differ.
    void shoot(const std::string& name) { saveScreenshot(name + "_" + std::to_string(GetParam().width)); }

    /// Every icon of the notification column that the open world shows.
    void fillNotificationColumn() {
        MailRepair& column = *MailRepair::getInstance();
        // Several icons here depend on user data as well as on the call to the column. Such data
        // is set just before its call, as with this flag and updateEquipIcon(), and the order
        // should be kept.
        userData().noticeFlags[2] = 2;
        column.updateEquipIcon();
        column.setMailIcon(true);
        column.setLvUpShow(true);
        column.showManorMatureIcon(true);
        column.setMysteryShopIconShow(1);
        column.setRunBusinessIconShow(1);
        userData().setLoginReward(true);
        column.setHaveLoginRewardReward();
        column.setHaveOnLineReward(0, 600, 900);
        userData().firstRechargeSeconds = 7200;
        column.showFirstRechargeIcon(true, false);
        userData().setActivityOpenState(1);
        column.setSlicedDownRewardAvailable(true);
        column.setShowSlicedDownBtn(true);
        column.showTOFReviveCount(2, 3);
    }
};

TEST_P(HudOnDisplay, ItsWidgetsAreApartAndWithinReach) {
    MainUI& hud = *MainUI::getInstance();
    hud.getTouchHeroIcon()->updateVipLevel(8);
    hud.getTouchHeroIcon()->setLeaderIcon(true);
    hud.createQuanQuanByParentTag(MainUI::kRewardButton);
    hud.getTouchChat()->addMessage("You have found 20 gold.", rgb::kYellow);
    hud.getTouchChat()->showPrivateTip(true);
    // Partly filled bars show both their filled and their empty share in the picture.
    user().setExp(user().getMaxExp() / 3 * 2);
    user().setHP(user().getMaxHP() / 2);
    user().setAim(world().getAllSprite().at(1));
    fillNotificationColumn();
    GameMenu::current()->postMessage("The boss has awoken!");
    BottomMessage::getInstance()->setBossShout("Who dares wake me?", rgb::kRed, 5);
    // The task panel has to be unfolded, because its row list is among the widgets measured below.
    TouchTaskTeam::getInstance()->Fold(false);
    // Time passes before the picture and the measuring, so that both see the widgets after they
    // have been laid out and any opening movement has run.
    runFor(1.5);
    shoot("hud");

    const engine::Node& plate = *hud.getTouchWheel()->getTouchWheelBackNode();
    // All rectangles are in view coordinates, whether they come from find() or from viewRect(),
    // and so can be compared directly. A name that find() does not know would be dereferenced as
    // null here, so every icon named must have been switched on above.
    const std::vector<engine::Rect> widgets{find("nk2")->rect,
                                            test::viewRect(*hud.getMenuButton(MainUI::kRewardButton)),
                                            test::viewRect(*hud.getMenuButton(MainUI::kAutoFightButton)),
                                            test::viewRect(plate),
                                            test::viewRect(*hud.getTouchChat()),
                                            test::viewRect(*hud.getRightPad()->getOkButton()),
                                            test::viewRect(*hud.getRightPad()->getSkillButton(0)),
                                            test::viewRect(*hud.getRightPad()->getSkillButton(4)),
                                            test::viewRect(*hud.getSoulButton()),
                                            find("naijiu")->rect,
                                            find("paoshang")->rect,
                                            find("zxljkuang")->rect,
                                            find("hdsd")->rect,
                                            find("yjfbk")->rect,
                                            test::viewRect(*TaskListDispatcher::getInstance()->rowList()),
                                            find("renwu")->rect};
    for (size_t i = 0; i < widgets.size(); ++i) {
        // Starting j below i compares each pair once and never a widget with itself; the 16
        // widgets make 16 * 15 / 2 = 120 pairs. The two numbers in a failure are positions in the
        // list above.
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(widgets[i].intersects(widgets[j])) << i << " and " << j;
    }

    // The ticker lies where the portrait's messages start, whatever the display's shape.
    const Post& ticker = *findNode<Post>();
    const engine::Point start = hud.getTouchHeroIcon()->getPostStartPosition();
    EXPECT_EQ(ticker.getPosition(), start);
    // The ticker keeps the same margin on both sides: a window 800 wide with a start at x = 150
    // would leave 800 - 2 * 150 = 500.
    EXPECT_EQ(ticker.getContentSize().width, engine::Director::instance().getWinSize().width - 2 * start.x);

    // On a display of another shape, the plate's far corner lies outside the design area.
    const engine::Point corner = test::viewRect(plate).centre() + engine::Point{-60, 60};
    touch(engine::TouchPhase::Began, corner);
    EXPECT_TRUE(user().getMoveData().moving);
    // The finger is lifted again so that the hero is no longer being steered when the menu is
    // tapped.
    touch(engine::TouchPhase::Ended, corner);

    tap("nk2");
    runFor(1);
    shoot("main_menu");
    tap("1");
    EXPECT_TRUE(isShown("uimenulist"));
    shoot("character_frame");
}

// The sizes have the proportions 5:3, 16:9 and 4:3. The width also names the test instance, and
// googletest requires those names to be unique, so another size needs a width not used yet.
INSTANTIATE_TEST_SUITE_P(Shapes, HudOnDisplay,
                         testing::Values(engine::PixelSize{800, 480}, engine::PixelSize{1280, 720},
                                         engine::PixelSize{1024, 768}),
                         [](const auto& info) { return std::to_string(info.param.width); });

} // namespace
} // namespace quivane
