// What the HUD's openers do that other screens rely on: the mall clears the way for itself, and the reward
// button's animation stops once the rewards are opened.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/MainUI.h"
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

TEST_F(HudOpeners, TheMallClosesTheScreensOfTheMainChain) {
    openScreen(engine::create<Plain>());
    openScreen(engine::create<Plain>());
    ASSERT_FALSE(mainScreenStack()->menuEmpty());
    hud().goShop();
    runFrames(3);
    ASSERT_NE(dynamic_cast<Shopping*>(mainScreenStack()->getController()), nullptr);
    waitForReplies();
    tap("close");
    runFrames(2);
    EXPECT_TRUE(mainScreenStack()->menuEmpty()) << "nothing was left beneath the mall";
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
