/*
 * Plays the first recharge offer through the running game, from the packet that starts it to the
 * one that ends it. The icon "scrk" opens the screen, which asks for the offer's info with 0x7603
 * and is answered with 0x7604; the button "b2" then asks for a reward's detail with 0x7605, and
 * "b1" leads to the card screen. The time left is kept in the user data, apart from the screen and
 * the icon, so it outlives both. Other cases cover the editions' effects, refused or empty info
 * and a lost layout.
 */
#include "Classes/reward/firstrecharge/FirstRecharge.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/hud/notice/MailRepair.h"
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
        // The tests start by tapping this icon, so they need it on the screen; a failure here
        // keeps the test body from running.
        ASSERT_TRUE(waitFor("scrk"));
    }

    // Counts the node itself and everything below it, so an effect is found at whatever depth it
    // hangs; effectsAt further down looks at direct children alone.
    static size_t effectsIn(const engine::Node& node) {
        size_t count = dynamic_cast<const ui::SimpleAnimat*>(&node) ? 1 : 0;
        for (const engine::Node* child : node.getChildren())
            count += effectsIn(*child);
        return count;
    }

    /// Every effect of the screen loops, a frame each tenth of a second.
    static void expectEffectsLoopAtATenth(const engine::Node& node) {
        if (const auto* effect = dynamic_cast<const ui::SimpleAnimat*>(&node)) {
            EXPECT_TRUE(effect->getEnableCyc());
            EXPECT_FLOAT_EQ(effect->getFrameInterval(), 0.1f);
        }
        for (const engine::Node* child : node.getChildren())
            expectEffectsLoopAtATenth(*child);
    }

    // Opening the screen sends the request for the info, and waiting here lets the answer arrive
    // before a test reads info() or taps a button.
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
    // The 7260 seconds leave a minute above two hours, so the text still says 2h after the time
    // spent opening the screen and the second run here.
    EXPECT_THAT(textOf("2"), HasSubstr("2h"));
    // The same time again in another colour changes the colour alone.
    const std::string shown = textOf("2");
    FirstRecharge::setShowLeftTime(shown, qv::Color::fromARGB(0xff00ff00));
    const auto* label = LayoutView(FirstRecharge::instance()->getSurface()).find<qv_uiedit::UELabel>("2");
    ASSERT_NE(label, nullptr);
    // The mask drops the alpha byte, so 0xff00ff00 compares as 0x00ff00.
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
    // Shortens the countdown in the user data instead of waiting two hours; the two seconds run
    // next carry it past its end, which closes the screen and hides the icon.
    userData().firstRechargeSeconds = 1;
    runFor(2);
    EXPECT_EQ(FirstRecharge::instance(), nullptr);
    EXPECT_FALSE(isShown("scrk"));
    // Without the screen the countdown's calls change nothing.
    FirstRecharge::setShowLeftTime("1s", qv::COLOR_WHITE);
    FirstRecharge::focusCloseUI();
}

TEST_F(FirstRechargeOffer, EachEditionHasItsEffects) {
    // Where the effects of a component stand in it.
    const auto effectsAt = [](const std::string& holder) {
        std::vector<engine::Point> points;
        const auto* node = LayoutView(FirstRecharge::instance()->getSurface()).find(holder);
        // A component that is not in the layout gives an empty list, so the comparison fails with
        // a message instead of reading through null.
        for (const engine::Node* child : node ? node->getChildren() : engine::ChildList())
            if (dynamic_cast<const ui::SimpleAnimat*>(child))
                points.push_back(child->getPosition());
        return points;
    };
    // The list holds a single point, so comparing it with effectsAt also proves that the holder
    // has exactly one effect.
    const auto centreOf = [](const std::string& holder) {
        const engine::Size size = LayoutView(FirstRecharge::instance()->getSurface()).sizeOf(holder);
        return std::vector<engine::Point>{{size.width / 2, size.height / 2}};
    };
    openOffer();
    // Four in "totalcontainers" and one in "1", as the positions below show.
    EXPECT_EQ(effectsIn(*FirstRecharge::instance()), 5u);
    expectEffectsLoopAtATenth(*FirstRecharge::instance());
    EXPECT_EQ(effectsAt("totalcontainers"),
              (std::vector<engine::Point>{{637, 376}, {680, 285}, {102, 255}, {442, 396}}));
    EXPECT_EQ(effectsAt("1"), (std::vector<engine::Point>{{350, 230}}));
    tap("close");
    runFrames(2);

    // The Vietnamese edition frames the reward and leaves two effects out; three stand at their holders'
    // centres.
    PublicConst::getInstance()->setCocode(1288);
    openOffer();
    EXPECT_TRUE(isShown("sc"));
    EXPECT_EQ(effectsIn(*FirstRecharge::instance()), 3u);
    expectEffectsLoopAtATenth(*FirstRecharge::instance());
    for (const char* holder : {"b1", "b2", "sc"})
        EXPECT_EQ(effectsAt(holder), centreOf(holder)) << holder;
    tap("close");
    runFrames(2);

    // The South-East Asian edition frames the reward too, and keeps the two that the Vietnamese one leaves
    // out.
    PublicConst::getInstance()->setCocode(1394);
    openOffer();
    // The three at the centres of "b1", "b2" and "sc", the one in "1", and one of the four that
    // "totalcontainers" holds in the first edition, at 680, 285.
    EXPECT_EQ(effectsIn(*FirstRecharge::instance()), 5u);
    for (const char* holder : {"b1", "b2", "sc"})
        EXPECT_EQ(effectsAt(holder), centreOf(holder)) << holder;
    EXPECT_EQ(effectsAt("1"), (std::vector<engine::Point>{{350, 230}}));
    EXPECT_EQ(effectsAt("totalcontainers"), (std::vector<engine::Point>{{680, 285}}));
}

TEST_F(FirstRechargeOffer, AnOfferThatEndsWhileTheColumnIsDownStaysEnded) {
    // The parent must be taken before the column is removed, since the column has none afterwards;
    // the reference keeps it alive until the new column is added.
    const engine::Ref<engine::Node> hud = MailRepair::getInstance()->getParent();
    MailRepair::getInstance()->removeFromParent();
    runFrames(1);
    ASSERT_EQ(MailRepair::getInstance(), nullptr);
    push(Packet(0x7602));
    EXPECT_EQ(userData().firstRechargeSeconds, 0u);
    // The new column was not there when 0x7602 arrived, so it can learn of the end only from the
    // zero left in the user data.
    hud->addChild(MailRepair::node());
    runFrames(2);
    EXPECT_FALSE(isShown("scrk")) << "the next column shows no offer";
}

TEST_F(FirstRechargeOffer, AnInfoWithoutRewardsLeavesTheDetailShut) {
    // Set before the screen opens, because opening it sends the request that this answers. The
    // info exists but its reward list is empty, which differs from having no info.
    server.replyTo(0x7603, Packet(0x7604).u8(0).u8(0));
    openOffer();
    ASSERT_NE(FirstRecharge::instance()->info(), nullptr);
    EXPECT_TRUE(FirstRecharge::instance()->info()->secondRewards.empty());
    // The tap itself must succeed, or the missing request below would prove nothing about the
    // empty list.
    ASSERT_TRUE(tap("b2"));
    waitForReplies();
    EXPECT_FALSE(server.received(0x7605));
    EXPECT_EQ(findNode<ItemDetail>(), nullptr);
}

TEST_F(FirstRechargeOffer, WithoutItsLayoutTheIconOpensNothingAndKeepsCounting) {
    loseFile("chongzhi/ui_shouchong.gui.xml");
    tap("scrk");
    waitForReplies();
    EXPECT_EQ(FirstRecharge::instance(), nullptr);
    // The request for the info belongs to the opened screen, so a tap that opens none sends none.
    EXPECT_FALSE(server.received(0x7603));
    runFor(1.05);
    EXPECT_TRUE(isShown("scrk"));
}

TEST_F(FirstRechargeOffer, ARefusedInfoIsShownAndLeavesTheDetailShutOrAsItWas) {
    server.replyTo(0x7603, Packet::refusal(0x7604, "The offer is being counted."));
    openOffer();
    EXPECT_EQ(warningLine(), "The offer is being counted.");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    tap("b2");
    waitForReplies();
    EXPECT_FALSE(server.received(0x7605));
    EXPECT_TRUE(FirstRecharge::instance() != nullptr);

    // A refusal after an info keeps the rewards that the info gave.
    push(Packet(0x7604).u8(0).u8(1).u16(2).u16(1).u32(7801).u8(4));
    push(Packet::refusal(0x7604, "The offer is being counted."));
    tap("b2");
    waitForReplies();
    EXPECT_EQ(server.next(0x7605).u32(), 7801u);
}

} // namespace
} // namespace test
