// The summon screen: its figures and prices, one summon that turns its card over and then shows it, the
// guards of the ten-summons, and the server's refusals.

#include "Classes/pet/summon/PetCardObtain.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pet/PetCardMessages.h"
#include "Classes/pet/detail/PetCardDetail.h"
#include "Classes/pet/summon/PetCardObtatinTen.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Role.h"
#include "tests/Classes/pet/PetCardScreens.h"
#include "tests/support/driver/Widgets.h"

namespace test {
namespace {

using namespace quivane;

// The first summons of the ten go at the month card's price, at most ten of them, and the rest at
// the usual price. With 4 cheaper summons left the sum is 4 * 20 + 6 * 30 = 260; with 15 left the
// count stops at ten, so 200 and not 300.
TEST(SummonSums, TenPriceTakesTheMonthCardsCheaperSummonsFirst) {
    struct Case {
        uint32_t times, expected;
    };
    for (const Case& each : {Case{15, 200}, Case{10, 200}, Case{4, 260}, Case{0, 300}})
        EXPECT_EQ(PetCardObtain::tenPriceOf(20, each.times, 30), each.expected) << each.times;
}

// The arguments are the value before, the full value and the value after. A smaller value after
// means that the bar filled and began again, so 90 to 5 of 100 is 10 to fill it plus 5 more, 15.
// Equal values count as no gain and not as a whole round of the bar.
TEST(SummonSums, ExperienceGainCountsTheRestOfAFullBar) {
    EXPECT_EQ(PetCardObtain::expGain(40, 100, 55), 15u);
    EXPECT_EQ(PetCardObtain::expGain(90, 100, 5), 15u) << "the bar went round";
    EXPECT_EQ(PetCardObtain::expGain(40, 100, 40), 0u);
}

/// The card's icon and its three lines each keep a band of the face of their own, inside the face.
void expectFaceLegible(const engine::Node& face) {
    const engine::Rect whole = test::viewRect(face);
    // Holds one rectangle for each text line and one for the whole icon. Children of other types,
    // such as a background picture, are passed over and may lie under the rest.
    std::vector<engine::Rect> parts;
    for (engine::Node* child : face.getChildren()) {
        if (dynamic_cast<TextShow*>(child)) {
            parts.push_back(test::viewRect(*child));
        } else if (dynamic_cast<ItemShow*>(child)) {
            // The picture and its quality frame, as one.
            float left = whole.maxX(), top = whole.maxY(), right = whole.minX(), bottom = whole.minY();
            // The edges start inside out, left at the face's right edge and right at its left
            // edge, so that the first piece sets all four of them and later pieces can but widen
            // the box.
            for (engine::Node* piece : child->getChildren()) {
                const engine::Rect rect = test::viewRect(*piece);
                left = std::min(left, rect.minX());
                top = std::min(top, rect.minY());
                right = std::max(right, rect.maxX());
                bottom = std::max(bottom, rect.maxY());
            }
            parts.push_back({{left, top}, {right - left, bottom - top}});
        }
    }
    // A fatal failure in this helper returns from the helper alone, so the caller goes on with its
    // next card.
    ASSERT_EQ(parts.size(), 4u) << "the icon, the name, the level and the series";
    for (size_t one = 0; one < parts.size(); ++one) {
        // An empty part overlaps nothing and would pass the checks against its neighbours, so a
        // line without any size has to be caught here.
        EXPECT_FALSE(parts[one].empty()) << one;
        EXPECT_TRUE(whole.intersection(parts[one]) == parts[one]) << one << " leaves the face";
        // Starting past the current part compares each pair once: six comparisons for four parts.
        for (size_t other = one + 1; other < parts.size(); ++other)
            EXPECT_TRUE(parts[one].intersection(parts[other]).empty()) << one << " runs into " << other;
    }
}

/// The two sides of a card being turned on the table, in the order laid: the pictures that are no part of
/// the layout.
std::vector<engine::Sprite*> turningSides(const engine::Node& table) {
    std::vector<engine::Sprite*> sides;
    for (engine::Node* child : table.getChildren()) {
        // The cast to UEComponent sorts out the layout's own pictures, which may be sprites as
        // well. Without it the table would never count as cleared of cards.
        if (auto* side = dynamic_cast<engine::Sprite*>(child);
            side && !dynamic_cast<qv_uiedit::UEComponent*>(child))
            sides.push_back(side);
    }
    return sides;
}

// Fixture for the tests that need a running stage and the sample server. The helpers open the
// summon screen with its first information already taken, and close the result screen of a
// ten-summons, which is reached through its static instance and not through the summon screen.
class Summoning : public OnPetCardStage {
protected:
    PetCardObtain& openSummons() {
        screen_ = open(PetCardObtain::create());
        // The replies have to be in before a test reads a label or taps a button, since the
        // figures and the month card's standing come from the server. The extra frame lets the
        // screen settle on them.
        waitForReplies();
        runFrames(1);
        return *screen_;
    }

    void closeResults() {
        PetCardObtatinTen* results = PetCardObtatinTen::getIntance();
        ASSERT_NE(results, nullptr);
        // The closing is carried out in the frames that follow, so the instance is looked up again
        // only after two of them. Tests that go on to tap the summon screen call this first, as
        // the results lie over it.
        results->setClosedEvent();
        runFrames(2);
        EXPECT_EQ(PetCardObtatinTen::getIntance(), nullptr);
    }

    // The reference keeps the screen alive after its stack has let it go, so that a test can still
    // ask a closed screen for its state and its parent.
    engine::Ref<PetCardObtain> screen_;
};

TEST_F(Summoning, OneSummonTurnsItsCardAndShowsItUntilTheDetailCloses) {
    PetCardObtain& screen = openSummons();
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(screen.layout().textOf("cs"), "12");
    EXPECT_EQ(screen.layout().textOf("exp"), "40/100");
    EXPECT_TRUE(screen.layout().isVisible("yueka"));
    EXPECT_EQ(screen.layout().textOf("times"), "4");
    // The price is 4 * 20 + 6 * 30, from the 4 cheaper summons that "times" shows just above.
    EXPECT_EQ(screen.tenPrice(), 260u) << "four at the month card's price, six at the usual";
    EXPECT_FLOAT_EQ(screen.layout().get("jingyan")->getContentSize().width, 120)
        << "40 of 100 on a bar of 300";
    saveScreenshot("pet-summon");

    tap("b1");
    // Taking the request out of the server's record here is what lets the later check for another
    // 0x660A stand for a second summon and not for this one.
    EXPECT_EQ(server.next(0x660A).u8(), 1);
    // These two taps come while the reply is still on its way. The screen must drop both: the
    // first would close it, and the second would ask for another card.
    tap("close");
    tap("b3");
    EXPECT_FALSE(server.received(0x660A)) << "touches wait for the card";
    EXPECT_FALSE(screen.getClosed());
    waitForReplies();
    // The reply has ended the wait for the network, but the screen stays busy for as long as the
    // card turns and its detail is open.
    EXPECT_TRUE(screen.busy());
    EXPECT_EQ(screen.layout().textOf("cs"), "11") << "the info refresh came at once";
    EXPECT_EQ(screen.layout().textOf("exp"), "55/100");
    // The label that floats up is found by its tag. Its text comes from the two informations, 40
    // before the summon and 55 after it.
    const auto* gain =
        dynamic_cast<engine::LabelTTF*>(screen.layout().get("wk")->getChildByTag(PetCardObtain::kGainTag));
    ASSERT_NE(gain, nullptr) << "+15 floats up";
    EXPECT_EQ(gain->getString(), "+15");
    EXPECT_FLOAT_EQ(gain->getPositionX(), 190);
    // The exact height depends on how many frames the replies took, so the label is held to its
    // path and not to one point.
    EXPECT_LE(gain->getPositionY(), 350) << "on its way from 350 to 320";
    EXPECT_GE(gain->getPositionY(), 320);
    EXPECT_TRUE(screen.layout().get("jingyan")->isClipBounds()) << "the bar is cut to its own bounds";
    // This outlasts the turning of one card, after which the screen opens the detail by itself.
    // The other tests that wait for a summoned card use the same span.
    runFor(1.2);
    auto* detail = findNode<PetCardDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(turningSides(*screen.layout().get("totalcontainers")).empty()) << "the turned card goes";
    EXPECT_TRUE(server.received(0x6600)) << "the collection is refreshed";
    // The first summon brings a dust mole, of its own kind and with the skills that its kind is born with.
    EXPECT_TRUE(showsText("Dust Mole"));
    EXPECT_TRUE(showsText("Earth"));
    EXPECT_FALSE(showsText("Summoned"));
    EXPECT_FALSE(showsText("Instinct 1"));
    saveScreenshot("pet-summon-detail");
    // Whatever held the single summons while the card was shown, the detail's close frees them.
    for (const char* single : {"b1", "b3"})
        screen.layout().setEnabled(single, false);
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    EXPECT_EQ(findNode<PetCardDetail>(), nullptr);
    EXPECT_FALSE(screen.busy());
    for (const char* single : {"b1", "b3"})
        EXPECT_TRUE(screen.layout().get(single)->isEnable()) << single;

    // Enabled buttons alone would not show that the screen is free, so a second summon is sent to
    // prove that the touch gets through.
    tap("b1");
    EXPECT_EQ(server.next(0x660A).u8(), 1) << "touches work again";
}

// A reply that breaks off in its last figures must not leave the screen with a half-read count.
// The summon before it is paid from the allowance, so the month card still has its 4 cheaper
// summons, and the question for ten must name that number after the broken reply too.
TEST_F(Summoning, ASummonCutShortInItsMonthCardKeepsTheStandingThatTheScreenHad) {
    openSummons();
    tap("b1");
    waitForReplies();
    runFor(1.2);
    auto* detail = findNode<PetCardDetail>();
    ASSERT_NE(detail, nullptr);
    // The first card's detail is closed before the broken reply comes, so that the screen is free
    // again.
    detail->setClosedEvent();
    runFrames(2);
    const std::vector<sample::Packet> sent = server.samples()[0x660B];
    ASSERT_FALSE(sent.empty());
    // The card whole, the month card's flag, and its count cut off.
    sample::Packet cut = sent.back();
    // The reply ends in a flag of one byte and a count of four. Taking 3 bytes off leaves the flag
    // and one byte of the count.
    cut.body.resize(cut.body.size() - 3);
    push(cut);
    runFrames(1);
    tap("b4");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), testing::HasSubstr("Your month card has 4 cheaper summons left."));
}

// Walks one screen through the guards in order, with the allowance going from 12 to 2 to 0:
// diamonds ask because of the month card, the allowance asks when it is short of ten, and an empty
// allowance is refused without a request.
TEST_F(Summoning, TenSummonsAreGuardedByTheAllowanceAndTheMonthCard) {
    PetCardObtain& screen = openSummons();
    tap("b4");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Your month card has 4 cheaper summons left. Summon ten for 260 diamonds?");
    ASSERT_NE(findNode<PopUpUI>(), nullptr);
    // The box has to name the screen that asked as its listener, not merely show the right text.
    EXPECT_EQ(findNode<PopUpUI>()->getPListener(), &screen) << "the question is tied to the summons";
    cancel();
    EXPECT_FALSE(server.received(0x660C));

    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 1000; });
    // Twelve cover the ten, so the request goes out at once and leaves the 2 that are read below.
    tap("b2");
    EXPECT_EQ(server.next(0x660C).u8(), 1) << "twelve left: no question";
    waitForReplies();
    EXPECT_FALSE(screen.busy());
    EXPECT_EQ(screen.tenPayKind(), 1);
    EXPECT_TRUE(server.received(0x6600));
    EXPECT_EQ(screen.layout().textOf("cs"), "2") << "the result screen asked for the information anew";
    closeResults();

    // Two are left and ten are wanted, so this time the player is asked. The request still carries
    // 1, the kind of payment of this button, and not that of the diamonds.
    tap("b2");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x660C).u8(), 1);
    EXPECT_EQ(screen.layout().textOf("cs"), "0");
    closeResults();

    // With nothing left there is no question to confirm: the client answers by itself with a line
    // of warning.
    tap("b2");
    EXPECT_EQ(warningLine(), "No summons are left.");
    EXPECT_FALSE(server.received(0x660C));

    tap("close");
    EXPECT_TRUE(screen.getClosed());
    ASSERT_NE(screen.getSurface(), nullptr);
    EXPECT_TRUE(screen.getSurface()->isForceDisableAllTouch()) << "no touch reaches the closing screen";
}

// The month card's standing is taken from the first information and from then on from the results
// of summons. The test sets the two against each other: a result that ends the month card, then an
// information that claims it with 7 cheaper summons.
TEST_F(Summoning, TheMonthCardShownFollowsEachSummonAndNotTheInformation) {
    PetCardObtain& screen = openSummons();
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 1000; });
    tap("b3");
    waitForReplies();
    EXPECT_EQ(screen.layout().textOf("times"), "3") << "the summon took one of the cheaper four";
    runFor(1.2);
    auto* detail = findNode<PetCardDetail>();
    ASSERT_NE(detail, nullptr);
    detail->setClosedEvent();
    runFrames(2);

    // The server's state is changed behind the screen's back; the screen learns of it from the
    // result of the next ten. Those are paid from the allowance, which still has twelve, so no
    // question comes between.
    server.with([](sample::Realm& realm) { realm.state<sample::Summons>().monthCard = false; });
    tap("b2");
    waitForReplies();
    EXPECT_FALSE(screen.layout().isVisible("yueka")) << "the month card ran out";
    EXPECT_FALSE(screen.layout().isVisible("times"));
    closeResults();

    // A later information does not show the month card again.
    sample::Packet info(0x6609);
    // In order: the figure of "xs", the allowance, the month card's price, the figure of "sl", the
    // experience and its full value, the month card's flag, its cheaper summons and the usual
    // price. The 2 agrees with the allowance after ten of twelve, while the flag and the 7
    // contradict what the screen knows.
    info.u32(300).u16(2).u32(20).u32(30).u32(40).u32(100).u8(1).u32(7).u32(30);
    push(info);
    runFrames(1);
    EXPECT_FALSE(screen.layout().isVisible("yueka"));
    EXPECT_FALSE(screen.layout().isVisible("times"));
    // The text is read although the label is hidden: the 7 of the information has not been written
    // there either.
    EXPECT_EQ(screen.layout().textOf("times"), "3");
}

TEST_F(Summoning, TenWithDiamondsAskFirstOnlyWhileTheMonthCardHasCheaperSummons) {
    PetCardObtain& screen = openSummons();
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 5000; });
    tap("b4");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x660C).u8(), 2);
    waitForReplies();
    EXPECT_EQ(screen.tenPayKind(), 2);
    ASSERT_NE(PetCardObtatinTen::getIntance(), nullptr);
    EXPECT_TRUE(PetCardObtatinTen::getIntance()->layout().isVisible("b1")) << "paid with diamonds";
    closeResults();

    // The four cheaper summons are spent, and the card lapses with the next ten.
    server.with([](sample::Realm& realm) { realm.state<sample::Summons>().monthCard = false; });
    // In the first round the screen knows that the four cheaper summons are used up. That round's
    // result then brings the lapse of the month card, so the second round starts without one.
    // Neither may raise the question.
    for (const char* standing : {"no cheaper summons left", "no month card"}) {
        // Forgetting the earlier requests makes sure that the one read below was sent in this
        // round.
        server.forgetRequests();
        tap("b4");
        EXPECT_EQ(findNode<PopUpUI>(), nullptr) << standing;
        EXPECT_EQ(server.next(0x660C).u8(), 2) << standing;
        waitForReplies();
        closeResults();
    }
}

// A result does not say how its ten were paid: one that comes once its wait has run out and ten were asked
// with diamonds since shows the allowance's results that it answers.
TEST_F(Summoning, ALateTenResultShowsThePaymentOfTheSummonsItAnswers) {
    // The allowance is raised to 40 so that two tens can be asked from it without the question for
    // a short allowance. The first is answered and gives a genuine result to replay, and the
    // second is left unanswered.
    PetCardObtain& screen = openSummons();
    server.with([](sample::Realm& realm) {
        realm.state<sample::Role>().diamonds = 5000;
        realm.state<sample::Summons>().left = 40;
    });
    tap("b2");
    waitForReplies();
    // The packet is copied, because it is sent again later as the late answer.
    const sample::Packet result = server.samples()[0x660D].back();
    closeResults();
    server.forgetRequests();

    // An empty list of replies makes the server take the request and stay silent, so the test can
    // choose when the answer comes.
    server.replyTo(0x660C, std::vector<sample::Packet>{});
    tap("b2");
    EXPECT_EQ(server.next(0x660C).u8(), 1);
    runFor(21); // Until the wait gives up.
    tap("b4");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    EXPECT_EQ(server.next(0x660C).u8(), 2);
    // Two requests are open now, the older with payment 1 and the newer with 2. The result belongs
    // to the older one, so the screen has to remember the payments in the order asked and not just
    // the last of them.
    push(result);
    runFrames(2);
    EXPECT_EQ(screen.tenPayKind(), 1);
    ASSERT_NE(PetCardObtatinTen::getIntance(), nullptr);
    EXPECT_TRUE(PetCardObtatinTen::getIntance()->layout().isVisible("b3")) << "from the allowance";
    EXPECT_FALSE(PetCardObtatinTen::getIntance()->layout().isVisible("b1"));
}

TEST_F(Summoning, NoGainFloatsUpOnTheFirstInformationNorOnAnUnchangedOne) {
    PetCardObtain& screen = openSummons();
    engine::Node* wk = screen.layout().get("wk");
    EXPECT_EQ(wk->getChildByTag(PetCardObtain::kGainTag), nullptr);
    sample::Packet info(0x6609);
    // These are the same figures that the sample server gave on opening, so there is a value to
    // compare with this time, and the gain is 40 - 40 = 0.
    info.u32(300).u16(12).u32(20).u32(30).u32(40).u32(100).u8(1).u32(4).u32(30);
    push(info);
    runFrames(1);
    EXPECT_EQ(wk->getChildByTag(PetCardObtain::kGainTag), nullptr) << "still 40 of 100";
}

// Follows the result screen through one whole deal: the cards turn by themselves, stop at a rare
// one until a touch takes its large picture away, and go on. Afterwards a turned card opens its
// detail, and a further ten is dealt on the same screen.
TEST_F(Summoning, TenCardsTurnOneByOneAndARareOneWaitsForATouch) {
    openSummons();
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 1000; });
    tap("b2");
    waitForReplies();
    PetCardObtatinTen* results = PetCardObtatinTen::getIntance();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->stillFaceDown(), 10u);
    EXPECT_FALSE(results->layout().isVisible("b1")) << "paid from the allowance: only \"b3\"";
    EXPECT_FALSE(results->layout().isVisible("b2"));
    EXPECT_TRUE(results->layout().isVisible("b3")) << "which the layout hides";
    auto* table = results->layout().get("1");
    // The cards carry their index from 0 as their tag, so tag 5 is the sixth card. With five to a
    // row it is the first of the second row, hence x of 0 and half the height of the table.
    const auto* sixth = dynamic_cast<PetCardObtainOne*>(table->getChildByTag(5));
    ASSERT_NE(sixth, nullptr);
    EXPECT_FLOAT_EQ(sixth->getPositionY(), table->getContentSize().height * 0.5f) << "second row";
    EXPECT_FLOAT_EQ(sixth->getPositionX(), 0);

    runFor(3.1); // the sixth card is rare
    EXPECT_FALSE(results->flipping());
    EXPECT_EQ(results->revealed(), 6);
    const engine::Node* large = results->getChildByTag(PetCardObtatinTen::kLargeCardTag);
    ASSERT_NE(large, nullptr);
    const engine::Size used = ui::UEEditDecode::getRealUsedScreenSize();
    EXPECT_EQ(large->getPosition(), engine::Point(used.width * 0.5f, used.height * 0.4f));
    saveScreenshot("pet-summon-rare");
    // Another second would be time enough for a further card, so a count still at 6 shows that the
    // turning has stopped and is not merely slow.
    runFor(1);
    EXPECT_EQ(results->revealed(), 6) << "the turning waits";
    // The same button closes the screen when no large card is shown. Here the touch is used up by
    // the large card, so the screen must still be open below.
    tap("close");
    EXPECT_TRUE(results->flipping()) << "the touch only took the large card away";
    EXPECT_EQ(results->getChildByTag(PetCardObtatinTen::kLargeCardTag), nullptr);
    EXPECT_FALSE(results->getClosed());
    // Four cards are left to turn after the sixth, and none of them may stop the row again.
    runFor(2.6);
    EXPECT_EQ(results->stillFaceDown(), 0u);
    saveScreenshot("pet-summon-ten");
    for (int index = 0; index < 10; ++index) {
        const auto* card = dynamic_cast<PetCardObtainOne*>(table->getChildByTag(index));
        ASSERT_TRUE(card && card->frontCard()) << index;
        SCOPED_TRACE(card->data()->name);
        expectFaceLegible(*card->frontCard());
    }

    const auto* third = dynamic_cast<PetCardObtainOne*>(table->getChildByTag(2));
    ASSERT_NE(third, nullptr);
    ASSERT_NE(third->data(), nullptr);
    const uint64_t thirdId = third->data()->id;
    tap(*third);
    sample::Request asked = server.next(0x6602);
    EXPECT_EQ(asked.u64(), thirdId);
    EXPECT_EQ(asked.u8(), 1);
    waitForReplies();
    if (auto* detail = findNode<PetCardDetail>())
        detail->setClosedEvent();
    runFrames(2);

    // Ten more, with diamonds: the same screen deals anew.
    server.forgetRequests();
    // The request is sent past the buttons, straight to the server, so the test does not depend on
    // which of them may be touched at this moment.
    SendHandler::sendMessage(PetCardObtainTenRequest(PetCardObtain::kWithDiamonds));
    waitForReplies();
    EXPECT_EQ(PetCardObtatinTen::getIntance(), results);
    // The first of the new cards may have turned while the replies were awaited, so one is
    // allowed. The sum of 10 below shows that no card of the former deal is counted along.
    EXPECT_LE(results->revealed(), 1) << "turning starts over";
    EXPECT_FALSE(results->layout().get("b2")->isEnable()) << "held again until the new cards are turned";
    EXPECT_EQ(results->revealed() + int(results->stillFaceDown()), 10);
}

// The glow is narrower than the rarity: of these qualities 3 has both, while 7 and 14 are rare
// without it. 1 and 16 lie outside the rare range on either side.
TEST(SummonResults, RareAndGlowingCardsFollowTheirQuality) {
    struct Case {
        uint8_t quality;
        bool rare, glow;
    };
    for (const Case& each : {Case{1, false, false}, Case{3, true, true}, Case{7, true, false},
                             Case{14, true, false}, Case{16, false, false}}) {
        PetCardSimpleInfo card;
        card.quality = each.quality;
        EXPECT_EQ(PetCardObtainOne::isRare(card), each.rare) << int(each.quality);
        EXPECT_EQ(PetCardObtainOne::hasTopGlow(card), each.glow) << int(each.quality);
    }
}

TEST_F(Summoning, EachFigureOfTheInformationHasItsOwnLabel) {
    sample::Packet info(0x6609);
    // No two fields share a value, so a figure written to the wrong label cannot pass by chance.
    // The reply is put in place before the screen opens, because the first information is asked
    // for then.
    info.u32(301).u16(7).u32(21).u32(33).u32(45).u32(90).u8(1).u32(3).u32(38);
    server.replyTo(0x6608, info);
    PetCardObtain& screen = openSummons();
    EXPECT_EQ(screen.layout().textOf("xs"), "301");
    EXPECT_EQ(screen.layout().textOf("cs"), "7");
    EXPECT_EQ(screen.layout().textOf("xs1"), "21");
    EXPECT_EQ(screen.layout().textOf("sl"), "33");
    EXPECT_EQ(screen.layout().textOf("exp"), "45/90");
    EXPECT_EQ(screen.layout().textOf("times"), "3");
    EXPECT_EQ(screen.tenPrice(), 3 * 21 + 7 * 38u) << "the month card's price, then the usual one";
    EXPECT_FLOAT_EQ(screen.layout().get("jingyan")->getContentSize().width, 150) << "45 of 90 on 300";

    // A share past the full bar is drawn as it stands, and none without a full value.
    for (const auto& [exp, full, width] : {std::tuple{135u, 90u, 450.0f}, {5u, 0u, 0.0f}}) {
        // With 135 of 90 the bar is 300 * 135 / 90 = 450 wide, past its usual 300. A full value of
        // 0 gives a width of 0, so the share must not be divided by it.
        sample::Packet later(0x6609);
        later.u32(301).u16(7).u32(21).u32(33).u32(exp).u32(full).u8(1).u32(3).u32(38);
        push(later);
        runFrames(1);
        EXPECT_FLOAT_EQ(screen.layout().get("jingyan")->getContentSize().width, width) << exp << "/" << full;
    }
}

TEST_F(Summoning, ACardAnsweredLateStillTurnsAndShowsBeforeAnotherSummons) {
    PetCardObtain& screen = openSummons();
    server.replyTo(0x660A, std::vector<sample::Packet>{});
    tap("b1");
    EXPECT_EQ(server.next(0x660A).u8(), 1);
    // This stops just short of the end of the wait. The card arrives in time, and the wait then
    // runs out in the 0.7 s that follow, which must neither free the screen nor stop the card.
    runFor(19.5);
    // Whatever the server says the detail was asked from, it shows a summoned card.
    sample::Packet late(0x660B);
    sample::writePetCardDetail(late, storeCard(9001), 0).u8(1).u32(4);
    pushAndTake(late);
    // The card lies on its back at the middle of the table, and shows its face there once the back has
    // turned.
    engine::Node* table = screen.layout().get("totalcontainers");
    // The sprites are held by reference because they are asked again after further frames, in
    // which the screen may take them off the table.
    std::vector<engine::Ref<engine::Sprite>> sides;
    for (engine::Sprite* side : turningSides(*table))
        sides.emplace_back(side);
    ASSERT_EQ(sides.size(), 2u) << "its back and its face";
    for (const auto& side : sides)
        EXPECT_EQ(side->getPosition(), table->getContentSize().centre());
    EXPECT_TRUE(sides[0]->isVisible());
    EXPECT_FALSE(sides[1]->isVisible()) << "the face waits for the back to turn";
    // The summons' own wait runs out while its card turns.
    runFor(0.7);
    EXPECT_FALSE(sides[0]->isVisible());
    EXPECT_TRUE(sides[1]->isVisible());
    ASSERT_EQ(findNode<PetCardDetail>(), nullptr) << "the card is still turning";
    // The screen is tapped after the wait has run out but before the card is done, the moment at
    // which a screen that tied its hold to the wait alone would let a second summon through.
    tap("b3");
    EXPECT_FALSE(server.received(0x660A)) << "no second summons starts under the turning card";
    runFor(0.5);
    auto* detail = findNode<PetCardDetail>();
    ASSERT_NE(detail, nullptr);
    for (const char* ownCardButton : {"but1", "but3"})
        EXPECT_FALSE(LayoutView(detail->getSurface()).isVisible(ownCardButton)) << ownCardButton;
    EXPECT_TRUE(screen.busy());
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    EXPECT_EQ(findNode<PetCardDetail>(), nullptr);
    EXPECT_FALSE(screen.busy());
}

// The wait for a summons runs out, the player asks again, and then both cards come at once.
TEST_F(Summoning, TwoCardsThatComeTogetherTurnAndShowOneAfterTheOther) {
    PetCardObtain& screen = openSummons();
    server.replyTo(0x660A, std::vector<sample::Packet>{});
    tap("b1");
    EXPECT_EQ(server.next(0x660A).u8(), 1);
    runFor(21);
    tap("b1");
    EXPECT_EQ(server.next(0x660A).u8(), 1) << "asked again";
    const std::pair<uint64_t, const char*> cards[] = {{9101, "Late Lynx"}, {9102, "Quick Quail"}};
    std::vector<sample::Packet> answers;
    for (const auto& [id, name] : cards) {
        // Both cards are copies of one stored card with their own id and name, so the name in the
        // detail tells which of them is being shown.
        sample::PetCard card = storeCard(9001);
        card.id = id;
        card.name = name;
        sample::writePetCardDetail(answers.emplace_back(0x660B), card, 0).u8(1).u32(4);
    }
    // Both answers are taken before the first card has finished turning, so the second has to wait
    // in line.
    for (const sample::Packet& answer : answers)
        pushAndTake(answer);
    engine::Node* table = screen.layout().get("totalcontainers");
    for (const auto& [id, name] : cards) {
        SCOPED_TRACE(name);
        // The turning is split into two halves of 0.6 s so that the tap falls in the middle of it,
        // for the second card as well as for the first.
        runFor(0.6);
        tap("b3");
        EXPECT_FALSE(server.received(0x660A)) << "held while a card turns";
        runFor(0.6);
        auto* detail = findNode<PetCardDetail>();
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(showsText(name));
        // The second card must not be laid on the table while the first one's detail is open; it
        // starts once that detail has closed.
        EXPECT_TRUE(turningSides(*table).empty()) << "no side of a card is left on the table";
        detail->setClosedEvent();
        runFrames(2);
    }
    EXPECT_FALSE(screen.busy());
}

// A late ten-summons' result ends only its own wait: the card that turns keeps the table, and a card that
// comes after it still waits for its turn.
TEST_F(Summoning, ATenResultBetweenTwoCardsLeavesTheTurningCardHoldingTheTable) {
    PetCardObtain& screen = openSummons();
    server.replyTo(0x660A, std::vector<sample::Packet>{});
    server.replyTo(0x660C, std::vector<sample::Packet>{});
    tap("b2");
    EXPECT_EQ(server.next(0x660C).u8(), 1);
    // Each round first lets the former wait run out and then asks for one card. The server ends up
    // with one ten and two single summons, all unanswered.
    for (int asked = 0; asked < 2; ++asked) {
        runFor(21);
        tap("b1");
        EXPECT_EQ(server.next(0x660A).u8(), 1) << asked;
    }
    const sample::PetCard drawn = storeCard(9001);
    const std::pair<uint64_t, const char*> cards[] = {{9101, "Late Lynx"}, {9102, "Quick Quail"}};
    std::vector<sample::Packet> answers;
    for (const auto& [id, name] : cards) {
        sample::PetCard card = drawn;
        card.id = id;
        card.name = name;
        sample::writePetCardDetail(answers.emplace_back(0x660B), card, 0).u8(1).u32(4);
    }
    sample::Packet ten(0x660D);
    ten.u16(2);
    for (const uint64_t id : {9201u, 9202u})
        ten.u64(id)
            .u8(1)
            .u8(1)
            .u16(drawn.icon)
            .string("Dealt")
            .string(drawn.series)
            .u8(drawn.seriesColour)
            .u32(10);
    ten.u8(1).u32(4);

    // The order is the point of the test: the first card starts to turn, the ten's result comes
    // 0.3 s into it, and the second card comes after that. If the result cleared the screen's
    // hold, the second card would be laid over the first.
    pushAndTake(answers[0]);
    runFor(0.3);
    pushAndTake(ten);
    ASSERT_NE(PetCardObtatinTen::getIntance(), nullptr);
    EXPECT_TRUE(screen.busy()) << "the first card still turns";
    pushAndTake(answers[1]);
    engine::Node* table = screen.layout().get("totalcontainers");
    for (const auto& [id, name] : cards) {
        SCOPED_TRACE(name);
        runFor(1.2);
        auto* detail = findNode<PetCardDetail>();
        ASSERT_NE(detail, nullptr);
        EXPECT_TRUE(showsText(name));
        EXPECT_TRUE(turningSides(*table).empty()) << "no side of a card is left on the table";
        detail->setClosedEvent();
        runFrames(2);
    }
    EXPECT_EQ(findNode<PetCardDetail>(), nullptr);
    EXPECT_FALSE(screen.busy());
}

TEST_F(Summoning, ARefusalIsShownAndFreesTheScreen) {
    PetCardObtain& screen = openSummons();
    // Without diamonds the server refuses the summon. The screen must come free by the refusal
    // itself, with no card to turn and no detail to close.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 0; });
    tap("b3");
    waitForReplies();
    EXPECT_EQ(warningLine(), "You need 20 diamonds to summon.");
    EXPECT_FALSE(screen.busy());
    EXPECT_FALSE(netWaitShown());

    // A summon that nothing answers frees the screen when its wait runs out.
    server.replyTo(0x660A, std::vector<sample::Packet>{});
    tap("b1");
    EXPECT_TRUE(screen.busy());
    // The wait gives up after about 20 s, so 21 is past it.
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    EXPECT_FALSE(screen.busy());

    // So it does where a short information took the spinner down before then.
    tap("b1");
    EXPECT_TRUE(screen.busy());
    // An information without a body ends the display of the wait but answers no summon. The
    // screen's hold must still end by its own time, or it would stay busy for good.
    push(sample::Packet(0x6609));
    runFor(21);
    EXPECT_FALSE(screen.busy());
}

TEST_F(Summoning, ARefusedInformationLeavesTheSummonedCardHoldingTheScreen) {
    PetCardObtain& screen = openSummons();
    // The refusal is set after the screen has opened, so it meets the refresh that follows the
    // summon and not the first information.
    server.replyTo(0x6608, sample::Packet::refusal(0x6609, "The summoning hall is closed."));
    tap("b1");
    EXPECT_EQ(server.next(0x660A).u8(), 1);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The summoning hall is closed.");
    tap("b3");
    EXPECT_FALSE(server.received(0x660A)) << "no second summons starts under the turning card";
    runFor(1.2);
    auto* detail = findNode<PetCardDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(screen.busy());
    ASSERT_TRUE(tap("close"));
    runFrames(2);
    EXPECT_EQ(findNode<PetCardDetail>(), nullptr);
    EXPECT_FALSE(screen.busy());
}

TEST_F(Summoning, WithoutItsLayoutTheScreenClosesOnTheFirstInformation) {
    // The layout has to be gone before the screen is created, since that is when it would be
    // loaded.
    loseFile(PetCardObtain::kLayout);
    screen_ = PetCardObtain::create();
    open(screen_.get());
    waitForReplies();
    runFrames(1);
    EXPECT_TRUE(screen_->getClosed());
    EXPECT_EQ(screen_->getParent(), nullptr) << "its stack let it go";
    EXPECT_FALSE(netWaitShown());
}

TEST_F(Summoning, ATapOnARareLastCardTakesItAwayAndOpensTheTappedCard) {
    auto reply = engine::makeRef<PetCardObtainTenResponse>();
    // The reply is built by hand so that the rare card comes last. No card is left to turn after
    // it, and the end of the deal hangs on the touch alone.
    for (const auto& [id, quality] : {std::pair{7001u, 1u}, std::pair{7002u, 7u}}) {
        auto card = std::make_unique<PetCardSimpleInfo>();
        card->id = id;
        card->quality = uint8_t(quality);
        card->name = "Dealt";
        reply->cards.push_back(std::move(card));
    }
    PetCardObtatinTen* results = open(PetCardObtatinTen::create(reply.get(), PetCardObtain::kWithDiamonds));
    ASSERT_NE(results, nullptr);
    waitForReplies();
    closeNetWait(); // the card list that a summon sends ends it
    EXPECT_FALSE(results->layout().get("b2")->isEnable()) << "held until every card is turned";
    tap("close");
    runFrames(1);
    EXPECT_FALSE(results->getClosed()) << "the buttons wait for the cards";
    runFor(1.1);
    ASSERT_EQ(results->revealed(), 2);
    ASSERT_FALSE(results->flipping()) << "the last card is rare";
    ASSERT_NE(results->getChildByTag(PetCardObtatinTen::kGlowTag), nullptr);
    // The glow must not run out by itself while the large card is still waiting for a touch.
    runFor(5);
    EXPECT_NE(results->getChildByTag(PetCardObtatinTen::kGlowTag), nullptr) << "the glow stays with the card";
    server.forgetRequests();

    auto* first = dynamic_cast<PetCardObtainOne*>(results->layout().get("1")->getChildByTag(0));
    ASSERT_NE(first, nullptr);
    // One tap does two things here: it clears the large card with its glow and veil, and it
    // reaches the card below, whose detail is asked for.
    tap(*first);
    EXPECT_EQ(server.next(0x6602).u64(), 7001u);
    for (int tag :
         {PetCardObtatinTen::kLargeCardTag, PetCardObtatinTen::kGlowTag, PetCardObtatinTen::kVeilTag})
        EXPECT_EQ(results->getChildByTag(tag), nullptr) << tag;
    waitForReplies();
    if (auto* detail = findNode<PetCardDetail>())
        detail->setClosedEvent();
    // With the last rare card put away the deal is over, and a short time later the buttons come
    // free and "close" works as usual.
    runFor(0.6);
    EXPECT_TRUE(results->layout().get("b2")->isEnable()) << "the buttons are free again";
    tap("close");
    runFrames(2);
    EXPECT_EQ(PetCardObtatinTen::getIntance(), nullptr);
}

TEST_F(Summoning, TenMoreThatComeWhileCardsTurnDealAnewWithoutTheLargeCard) {
    openSummons();
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().diamonds = 1000; });
    tap("b2");
    waitForReplies();
    PetCardObtatinTen* results = PetCardObtatinTen::getIntance();
    ASSERT_NE(results, nullptr);
    runFor(3.1); // the sixth card is rare
    ASSERT_NE(results->getChildByTag(PetCardObtatinTen::kLargeCardTag), nullptr);

    // New cards arrive while the old deal stands still at its sixth card. The large card and its
    // veil have to go with that deal, and the four cards that were not yet turned must not be
    // added to the new ten.
    SendHandler::sendMessage(PetCardObtainTenRequest(PetCardObtain::kWithDiamonds));
    waitForReplies();
    ASSERT_EQ(PetCardObtatinTen::getIntance(), results);
    EXPECT_EQ(results->getChildByTag(PetCardObtatinTen::kLargeCardTag), nullptr);
    EXPECT_EQ(results->getChildByTag(PetCardObtatinTen::kVeilTag), nullptr);
    EXPECT_EQ(results->revealed() + int(results->stillFaceDown()), 10) << "only the new cards are to turn";
}

} // namespace
} // namespace test
