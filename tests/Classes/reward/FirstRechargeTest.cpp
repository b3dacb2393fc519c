#include "Classes/reward/firstrecharge/FirstRecharge.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

class FirstRechargeOffer : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Two hours and a minute.
        push(Packet(0x7601).u64(7260));
        ASSERT_TRUE(waitFor("scrk"));
    }

    static size_t effectsIn(const engine::Node& node) {
        size_t count = dynamic_cast<const ui::SimpleAnimat*>(&node) ? 1 : 0;
        for (const engine::Node* child : node.getChildren())
            count += effectsIn(*child);
        return count;
    }

    void openOffer() {
        tap("scrk");
        waitForReplies();
        ASSERT_NE(FirstRecharge::instance(), nullptr);
    }
};

TEST_F(FirstRechargeOffer, TheScreenShowsTheIconsTimeAndTheMainRewardsDetail) {
    openOffer();
    EXPECT_TRUE(server.received(0x7603));
    ASSERT_NE(FirstRecharge::instance()->info(), nullptr);
    EXPECT_EQ(FirstRecharge::instance()->info()->secondRewards.size(), 2u);
    runFor(1.05);
    EXPECT_EQ(textOf("2"), textOf("scdjs"));
    EXPECT_THAT(textOf("2"), HasSubstr("2h"));
    // The same time again in another colour changes the colour alone.
    const std::string shown = textOf("2");
    FirstRecharge::setShowLeftTime(shown, 0x00ff00);
    const auto* label = LayoutView(FirstRecharge::instance()->getSurface()).find<qv_uiedit::UELabel>("2");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getTextColor().toARGB() & 0xFFFFFF, 0x00ff00u);
    EXPECT_EQ(textOf("2"), shown);
    saveScreenshot("first_recharge");

    tap("b2");
    waitForReplies();
    EXPECT_EQ(server.next(0x7605).u32(), 7801u);
    EXPECT_NE(findNode<ItemDetail>(), nullptr);
    EXPECT_TRUE(showsText("Ember Blade"));
}

TEST_F(FirstRechargeOffer, RechargingLeavesTheScreenAndTheEndOfTheOfferClosesIt) {
    openOffer();
    FirstRecharge* first = FirstRecharge::instance();
    EXPECT_EQ(FirstRecharge::getInstance(), first);
    tap("b1");
    runFrames(2);
    // The card screen takes the offer's place.
    EXPECT_EQ(FirstRecharge::instance(), nullptr);
    CardRecharge* recharge = findNode<CardRecharge>();
    ASSERT_NE(recharge, nullptr);
    EXPECT_EQ(mainScreenStack()->getController(), recharge);
    recharge->setClosedEvent();
    runFrames(2);
    EXPECT_TRUE(mainScreenStack()->menuEmpty());

    openOffer();
    userData().firstRechargeSeconds = 1;
    runFor(2);
    EXPECT_EQ(FirstRecharge::instance(), nullptr);
    EXPECT_FALSE(isShown("scrk"));
    // Without the screen the countdown's calls change nothing.
    FirstRecharge::setShowLeftTime("1s", rgb::kRed);
    FirstRecharge::focusCloseUI();
}

TEST_F(FirstRechargeOffer, EachEditionHasItsEffects) {
    openOffer();
    EXPECT_EQ(effectsIn(*FirstRecharge::instance()), 5u);
    tap("close");
    runFrames(2);

    // The Vietnamese edition frames the reward and leaves two effects out.
    PublicConst::getInstance()->setCocode(1288);
    openOffer();
    EXPECT_TRUE(isShown("sc"));
    EXPECT_EQ(effectsIn(*FirstRecharge::instance()), 3u);
}

TEST_F(FirstRechargeOffer, WithoutItsLayoutTheIconOpensNothingAndKeepsCounting) {
    loseFile("chongzhi/ui_shouchong.gui.xml");
    tap("scrk");
    waitForReplies();
    EXPECT_EQ(FirstRecharge::instance(), nullptr);
    EXPECT_FALSE(server.received(0x7603));
    runFor(1.05);
    EXPECT_TRUE(isShown("scrk"));
}

TEST_F(FirstRechargeOffer, ARefusedInfoIsShownAndLeavesTheDetailShut) {
    server.replyTo(0x7603, Packet::refusal(0x7604, "The offer is being counted."));
    openOffer();
    EXPECT_EQ(warningLine(), "The offer is being counted.");
    tap("b2");
    waitForReplies();
    EXPECT_FALSE(server.received(0x7605));
    EXPECT_TRUE(FirstRecharge::instance() != nullptr);
}

} // namespace
} // namespace test
