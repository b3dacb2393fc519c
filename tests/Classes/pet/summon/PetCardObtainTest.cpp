// The summon screen: its figures and prices, one summon that turns its card over and then shows it, the
// guards of the ten-summons, and the server's refusals.

#include "Classes/pet/summon/PetCardObtain.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "sample/server/modules/Role.h"
#include "tests/Classes/pet/PetCardScreens.h"

namespace test {
namespace {

using namespace quivane;

TEST(SummonSums, TenPriceTakesTheMonthCardsCheaperSummonsFirst) {
    struct Case {
        uint32_t times, expected;
    };
    for (const Case& each : {Case{15, 200}, Case{10, 200}, Case{4, 260}, Case{0, 300}})
        EXPECT_EQ(PetCardObtain::tenPriceOf(20, each.times, 30), each.expected) << each.times;
}

TEST(SummonSums, ExperienceGainCountsTheRestOfAFullBar) {
    EXPECT_EQ(PetCardObtain::expGain(40, 100, 55), 15u);
    EXPECT_EQ(PetCardObtain::expGain(90, 100, 5), 15u) << "the bar went round";
    EXPECT_EQ(PetCardObtain::expGain(40, 100, 40), 0u);
}

class Summoning : public OnPetCardStage {
protected:
    PetCardObtain& openSummons() {
        screen_ = open(PetCardObtain::create());
        waitForReplies();
        runFrames(1);
        return *screen_;
    }

    engine::Ref<PetCardObtain> screen_;
};

TEST_F(Summoning, OneSummonTurnsItsCardAndShowsItUntilTheDetailCloses) {
    PetCardObtain& screen = openSummons();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(screen.layout().textOf("cs"), "12");
    EXPECT_EQ(screen.layout().textOf("exp"), "40/100");
    EXPECT_TRUE(screen.layout().isVisible("yueka"));
    EXPECT_EQ(screen.layout().textOf("times"), "4");
    EXPECT_EQ(screen.tenPrice(), 260u) << "four at the month card's price, six at the usual";
    EXPECT_FLOAT_EQ(screen.layout().get("jingyan")->getContentSize().width, 120)
        << "40 of 100 on a bar of 300";
    saveScreenshot("pet-summon");

    tap("b1");
    EXPECT_EQ(server.next(0x660A).u8(), 1);
    tap("close");
    tap("b3");
    EXPECT_FALSE(server.received(0x660A)) << "touches wait for the card";
    EXPECT_FALSE(screen.getClosed());
    waitForReplies();
    EXPECT_TRUE(screen.busy());
    EXPECT_EQ(screen.layout().textOf("cs"), "11") << "the info refresh came at once";
    runFor(1.2);
    auto* detail = findNode<PetCardDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(server.received(0x6600)) << "the collection is refreshed";
    saveScreenshot("pet-summon-detail");
    detail->setClosedEvent();
    runFrames(2);
    EXPECT_FALSE(screen.busy());

    tap("b1");
    EXPECT_EQ(server.next(0x660A).u8(), 1) << "touches work again";
}

TEST_F(Summoning, TenSummonsAreGuardedByTheAllowanceAndTheMonthCard) {
    PetCardObtain& screen = openSummons();
    tap("b4");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Your month card has 4 cheaper summons left. Summon ten for 260 diamonds?");
    cancel();
    EXPECT_FALSE(server.received(0x660C));

    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 1000; });
    tap("b2");
    EXPECT_EQ(server.next(0x660C).u8(), 1) << "twelve left: no question";
    waitForReplies();
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(screen.tenPayKind(), 1);
    EXPECT_TRUE(server.received(0x6600));
    // The result screen asks for the information anew as it deals.
    SendHandler::sendMessage(PetCardObtainInfoRequest());
    waitForReplies();
    EXPECT_EQ(screen.layout().textOf("cs"), "2");

    tap("b2");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x660C).u8(), 1);
    SendHandler::sendMessage(PetCardObtainInfoRequest());
    waitForReplies();
    EXPECT_EQ(screen.layout().textOf("cs"), "0");

    tap("b2");
    EXPECT_EQ(warningLine(), "No summons are left.");
    EXPECT_FALSE(server.received(0x660C));
}

TEST_F(Summoning, ARefusalIsShownAndFreesTheScreen) {
    PetCardObtain& screen = openSummons();
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 0; });
    tap("b3");
    waitForReplies();
    EXPECT_EQ(warningLine(), "You need 20 diamonds to summon.");
    EXPECT_FALSE(screen.busy());
    EXPECT_FALSE(netWaitShown());
}

} // namespace
} // namespace test
