// The HUD's openers, the server's buffs on the hero, and what stays safe when its children or the whole scene
// go away.

#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/hud/BufferIcon.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/menu/AppExtendUI.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/reward/hub/GetRewardMainUI.h"
#include "Classes/shop/mall/Shopping.h"
#include "Classes/unit/player/User.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

using testing::HasSubstr;

// The test hangs its animation on the reward button under this tag, and goActive() is expected to
// stop the child found there.
constexpr int kRewardAnimationTag = 3;

class HudLifetime : public test::InGame {
protected:
    // This dereferences the instance, so it may be called only while the HUD stands. After the
    // change to the login screen the tests ask MainUI::getInstance() itself.
    static MainUI& hud() { return *MainUI::getInstance(); }

    // Builds the server's word on one buff of the hero. The number serves as the buff's identity,
    // so a later packet with the same number speaks of the same buff: buff(1, 1) puts it on and
    // buff(1, 1, 1) takes it off.
    test::Packet buff(uint32_t number, uint16_t icon, uint8_t result = 0) {
        const UnitId& bearer = *user().getUnitId();
        test::Packet packet(0x9108, result);
        packet.bytes({bearer.getData(), UnitId::kSize}).id(sample::makeId(9, number)).u8(0);
        // A refusal takes the buff off when no stack of it is left.
        if (result != 0)
            return packet.u32(0);
        return packet.u32(number).u32(1).u16(1).string("").u16(icon).u32(0).u32(0);
    }
};

TEST_F(HudLifetime, TheShopAndTheRewardsCloseTheOpenScreensFirst) {
    openScreen(AppExtendUI::create());
    // Without a screen open at this point, the shop would have nothing to close and the test would
    // prove nothing.
    ASSERT_FALSE(mainScreenStack()->menuEmpty());
    hud().goShop();
    runFrames(2);
    EXPECT_NE(dynamic_cast<Shopping*>(mainScreenStack()->getController()), nullptr);
    closeScreens();
    runFrames(2);

    engine::Node* rewards = hud().getMenuButton(MainUI::kRewardButton);
    ui::SimpleAnimat* glow = loopingAnimation("g2d/effect/liaotian/output/effect.xml", "liaotian");
    ASSERT_NE(glow, nullptr);
    rewards->addChild(glow, 0, kRewardAnimationTag);
    runFor(0.5);
    // The animation must have left frame 0 first, or the check for frame 0 at the end would hold
    // even if nobody had reset it.
    ASSERT_GT(glow->getCurrentFrame(), 0);
    openScreen(AppExtendUI::create());
    hud().goActive();
    runFrames(2);
    ASSERT_NE(GetRewardMainUI::getInstance(), nullptr);
    EXPECT_EQ(mainScreenStack()->getController(), GetRewardMainUI::getInstance()) << "alone on the stack";
    EXPECT_FALSE(glow->isPlayed());
    EXPECT_EQ(glow->getCurrentFrame(), 0);
}

TEST_F(HudLifetime, TheHerosBuffsFollowTheServer) {
    push(buff(1, 1));
    push(buff(2, 2));
    ASSERT_EQ(findAll<BufferIcon>().size(), 2u);
    push(buff(1, 1, 1));
    const auto icons = findAll<BufferIcon>();
    ASSERT_EQ(icons.size(), 1u);
    // The first buff is gone, so the second one's icon has to move up to the start of the row.
    EXPECT_EQ(icons[0]->getPositionX(), 0);
    saveScreenshot("hud_server_buffs");
}

TEST_F(HudLifetime, NothingDanglesWhenAChildIsRemovedOrTheSceneIsTornDown) {
    push(buff(1, 1));
    // The children go first, and the calls after them reach for a HUD that lacks them. Most of
    // this test passes simply by getting through these calls without a crash.
    hud().getTouchChat()->removeFromParent();
    hud().getTouchHeroIcon()->removeFromParent();
    runFrames(2);
    hud().hideUI();
    hud().hideMenuUI(false);
    hud().hideMenuUI(true);
    push(buff(2, 2));

    MainController::getInstance()->goToLoginScreen();
    EXPECT_TRUE(runUntil([] { return MainUI::getInstance() == nullptr; }, 5));
    // A few more frames give anything that still points into the old scene the chance to be used.
    runFrames(3);
}

TEST_F(HudLifetime, TheGamePadSteersTheWheelOnlyWhileTheHudLasts) {
    ASSERT_TRUE(hud().getTouchWheel());
    // The cast turns the wheel into the interface type that the bridge holds, as the address of a
    // base can differ from that of the whole object.
    EXPECT_EQ(ThirdSdkMgr::s2gb_keyMove, static_cast<Sdk2GameBridge_KeyMove*>(hud().getTouchWheel()));

    MainController::getInstance()->goToLoginScreen();
    ASSERT_TRUE(runUntil([] { return MainUI::getInstance() == nullptr; }, 5));
    EXPECT_EQ(ThirdSdkMgr::s2gb_keyMove, nullptr) << "the wheel that went withdrew it";

    // A wheel is the game pad's from its making, before it has its pictures, and a wheel that is made and
    // let go at once withdraws again.
    auto* made = new TouchWheel(64, 64);
    EXPECT_EQ(ThirdSdkMgr::s2gb_keyMove, static_cast<Sdk2GameBridge_KeyMove*>(made));
    // This drops the only reference, so the wheel is destroyed here and has to clear the bridge's
    // pointer as it goes.
    made->release();
    EXPECT_EQ(ThirdSdkMgr::s2gb_keyMove, nullptr);
}

} // namespace
} // namespace quivane
