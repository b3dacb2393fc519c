// What the HUD's openers do that other screens rely on: the mall and the reward hub clear the way for
// themselves, and the reward button's animation stops once the rewards are opened.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/MainUI.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/shop/mall/Shopping.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

class Plain : public Screen {
public:
    bool init() override { return true; }
};

class HudOpeners : public test::InGame {
protected:
    static MainUI& hud() { return *MainUI::getInstance(); }
};

TEST_F(HudOpeners, TheMallAndTheRewardHubCloseTheScreensOfTheMainChain) {
    const std::pair<void (MainUI::*)(), bool (*)(MenuController*)> openers[] = {
        {&MainUI::goShop, [](MenuController* top) { return dynamic_cast<Shopping*>(top) != nullptr; }},
        {&MainUI::goActive,
         [](MenuController* top) { return dynamic_cast<GetRewardMainUI*>(top) != nullptr; }},
    };
    for (const auto& [open, opened] : openers) {
        openScreen(engine::create<Plain>());
        openScreen(engine::create<Plain>());
        ASSERT_FALSE(mainScreenStack()->menuEmpty());
        (hud().*open)();
        runFrames(3);
        ASSERT_TRUE(opened(mainScreenStack()->getController()));
        waitForReplies();
        tap("close");
        runFrames(2);
        EXPECT_TRUE(mainScreenStack()->menuEmpty()) << "nothing was left beneath";
    }
}

TEST_F(HudOpeners, TheRewardButtonsAnimationStopsOnItsFirstFrame) {
    constexpr int kAnimationTag = 3;
    ui::SimpleAnimat* animation = loopingAnimation("uieffect/jinengcao/jinengcao.xml", "gif");
    ASSERT_NE(animation, nullptr);
    hud().getMenuButton(MainUI::kRewardButton)->addChild(animation, 0, kAnimationTag);
    runFor(0.5);
    ASSERT_NE(animation->getCurrentFrame(), 0);

    // Another tag, or a button that is not there, changes nothing.
    hud().StopHuodongAction(MainUI::kRewardButton, kAnimationTag + 1);
    hud().StopHuodongAction(40, kAnimationTag);
    EXPECT_TRUE(animation->isPlayed());

    hud().goActive();
    EXPECT_FALSE(animation->isPlayed());
    EXPECT_EQ(animation->getCurrentFrame(), 0);
    runFor(0.5);
    EXPECT_EQ(animation->getCurrentFrame(), 0);
}

} // namespace
} // namespace quivane
