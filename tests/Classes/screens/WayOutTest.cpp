// The judgement that the game still plays, which the hostile sweep and the screen table rest on: the player's
// own way out takes away what a player can take away, and what it cannot is named as what keeps the touches.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "tests/support/game/ScreenRoads.h"

#include <gtest/gtest-spi.h>

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

/// Far above the HUD and its screens.
constexpr int kOverEverything = 10000;

class WayOut : public OnTheRoads {
protected:
    /// The failures that the judgement reports, without failing this test.
    std::vector<std::string> judged(const std::string& after) {
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            expectStillPlays(after);
        }
        std::vector<std::string> failures;
        for (int index = 0; index < results.size(); ++index)
            failures.emplace_back(results.GetTestPartResult(index).message());
        return failures;
    }
};

TEST_F(WayOut, TakesAwayTheScreensBoxesAndWaitsThatAPlayerCan) {
    // A screen of the main menu, boxes over it and a wait for a reply that never comes.
    openMainMenu();
    tap("1");
    waitForReplies();
    ASSERT_FALSE(GameMenu::current()->getMenuManage()->menuEmpty());
    GameMenu::current()->getPopUpNode()->createPopUpUI("ok", "no", "Leave the guild?", nullptr);
    GameMenu::current()->getPopUpNode()->createPopUpUI("ok", "no", "Leave the team?", nullptr);
    showNetWait(5);
    ASSERT_TRUE(netWaitShown());
    EXPECT_THAT(judged("a screen, two boxes and a wait that ends by itself"), testing::IsEmpty());
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(confirmText(), "");
    EXPECT_TRUE(GameMenu::current()->getMenuManage()->menuEmpty());
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
}

TEST_F(WayOut, NamesAPanelThatKeepsEveryTouchWithNothingToCloseIt) {
    // A window-sized panel that takes the touches, as a modal layer left behind by its window does.
    ui::UIComponent* panel = ui::UIComponent::create(800, 480);
    panel->setEnable(true);
    GameMenu::current()->addChild(panel, kOverEverything);
    runFrames(2);
    const std::vector<std::string> failures = judged("a panel left behind");
    ASSERT_FALSE(failures.empty());
    EXPECT_THAT(failures.front(), HasSubstr("a tap on a tile does not walk the hero there"));
    EXPECT_THAT(failures.front(), HasSubstr("UIComponent"));
    panel->removeFromParent();
    EXPECT_THAT(judged("the panel gone"), testing::IsEmpty());
}

} // namespace
} // namespace test
