// The two dialogs of the automatic upgrade: the amount, typed on the keypad and sent for a quote, and the
// state of a running upgrade with its speed-up, which the divination screen answers.

#include "Classes/app/UserData.h"
#include "Classes/app/input/NumInput.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/card/swallow/CAutoSwallowUI.h"
#include "Classes/card/swallow/CQuickenUpgradeUI.h"
#include "tests/Classes/card/swallow/SwallowHostForTests.h"
#include "tests/support/game/GameTest.h"

#include <memory>

namespace test {
namespace {

using namespace quivane;

// Across these cases the preset is the smaller of the money and 10'000, and the maximum the
// smaller of the money and 3'000'000. Money of 50'000 therefore gives 10'000 and 50'000, while
// 5'000'000 meets both caps.
TEST(AutoSwallowAmount, KeypadStartsAndStopsByThePlayersMoney) {
    struct Case {
        int32_t money;
        uint32_t preset;
        int32_t maximum; ///< 0 is no limit.
    };
    for (const Case& each :
         {Case{2'500, 2'500, 2'500}, Case{9'999, 9'999, 9'999}, Case{50'000, 10'000, 50'000},
          Case{5'000'000, 10'000, 3'000'000}, Case{0, 0, 0}}) {
        EXPECT_EQ(CAutoSwallowUI::keypadPreset(each.money), each.preset) << each.money;
        EXPECT_EQ(CAutoSwallowUI::keypadMaximum(each.money), each.maximum) << each.money;
    }
}

TEST(AutoSwallowAmount, OnlyDecimalDigitsAreANumber) {
    // A conversion such as strtoul would read a number from each of these but the empty string,
    // for instance 12 from "12a", so refusing them takes a check of the whole text.
    for (const char* refused : {"", "12a", "-5", "+5", " 5", "5 ", "1.5"})
        EXPECT_FALSE(CAutoSwallowUI::isNumber(refused)) << '"' << refused << '"';
    for (const char* accepted : {"0", "0042", "3000000"})
        EXPECT_TRUE(CAutoSwallowUI::isNumber(accepted)) << accepted;
}

// Gives each test a bare stage and a host that stands in for the divination screen, so that a
// dialog opened on the stage finds its tapped card there.
class SwallowDialogs : public OnBareStage {
protected:
    void SetUp() override {
        OnBareStage::SetUp();
        // The host installs itself on construction, so it has to exist before a test opens a
        // dialog. The id set here is the one the quotes must carry.
        host = std::make_unique<SwallowHostForTests>();
        host->clickCard.id = 0x5104;
    }
    void TearDown() override {
        // A test may have dropped the host already to play a screen that is gone; resetting an
        // empty pointer does nothing.
        host.reset();
        OnBareStage::TearDown();
    }

    /// What the rich text that code put into a label shows, or empty.
    static std::string shownIn(const LayoutView& layout, const std::string& name) {
        // The text is a child node of the label, not the label's own string. Other children are
        // passed over and the first TextShow wins, so a caller who needs to know that there is
        // just one must count the children.
        for (engine::Node* child : layout.get(name)->getChildren())
            if (auto* view = dynamic_cast<TextShow*>(child)) {
                std::string shown = view->displayedText();
                // Line breaks at the end are cut off, so "30\n" compares equal to a plain "30".
                while (!shown.empty() && shown.back() == '\n')
                    shown.pop_back();
                return shown;
            }
        return "";
    }

    std::unique_ptr<SwallowHostForTests> host;
};

TEST_F(SwallowDialogs, TheAmountIsTypedThenSentForAQuoteAndKeptWithTheScreen) {
    // 50'000 lies between the preset's cap of 10'000 and the maximum's cap of 3'000'000, so the
    // keypad's start and its stop can be told apart.
    userData().setMoney(50'000);
    engine::Ref<CAutoSwallowUI> dialog = open(CAutoSwallowUI::node());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(showsText("The card feeds by itself"));
    saveScreenshot("card-auto-swallow");

    tap("sr");
    NumInput* keypad = findNode<NumInput>();
    ASSERT_NE(keypad, nullptr);
    EXPECT_EQ(keypad->getNum(), 10'000u);
    // Typed past the player's money, the amount stops at it.
    for (int digit = 0; digit < 6; ++digit)
        tap("9");
    // Six nines make 999'999 even if the first one replaced the preset, so the limit is passed
    // either way.
    EXPECT_EQ(keypad->getNum(), 50'000u);
    tap("enter");
    runFrames(2);
    EXPECT_EQ(findNode<NumInput>(), nullptr);
    EXPECT_EQ(dialog->layout().textOf("sr"), "50000");

    tap("sr");
    // Five deletions empty the keypad whether it opens with the 50'000 in the field or with the
    // preset of 10'000, as both have five digits.
    for (int digit = 0; digit < 5; ++digit)
        tap("del");
    ASSERT_EQ(findNode<NumInput>()->getNum(), 0u);
    tap("enter");
    runFrames(2);
    EXPECT_EQ(dialog->layout().textOf("sr"), "50000") << "a result of 0 changes nothing";

    tap("but0");
    // Reads consume the request in the order it was written: the card's id first, then the amount.
    sample::Request quote = server.next(0x6115);
    EXPECT_EQ(quote.u64(), 0x5104u);
    EXPECT_EQ(quote.u32(), 50'000u);
    // The amount has to outlive the dialog, which closes on sending: the panel takes it from the
    // host when the upgrade is started.
    EXPECT_EQ(host->autoMoney, 50'000);
    EXPECT_TRUE(netWaitShown());
    EXPECT_TRUE(dialog->getClosed());
}

TEST_F(SwallowDialogs, AnAmountThatIsNoNumberIsRefusedAndZeroIsSent) {
    engine::Ref<CAutoSwallowUI> dialog = open(CAutoSwallowUI::node());
    tap("but0");
    EXPECT_EQ(warningLine(), "Enter the amount in digits.") << "an empty field";
    // Written straight into the field, because the keypad's digit keys could not produce a letter.
    dialog->layout().setText("sr", "12a");
    tap("but0");
    EXPECT_FALSE(server.received(0x6115));
    EXPECT_FALSE(dialog->getClosed());

    // A refusal leaves the dialog open, so the same one is corrected and used again. A typed 0
    // goes out, unlike a 0 entered on the keypad, which leaves the field as it was.
    dialog->layout().setText("sr", "0");
    tap("but0");
    sample::Request quote = server.next(0x6115);
    EXPECT_EQ(quote.u64(), 0x5104u);
    EXPECT_EQ(quote.u32(), 0u);

    // The amount kept for the start is the one quoted, all 32 bits of it.
    closeNetWait();
    runFrames(2);
    dialog = open(CAutoSwallowUI::node());
    // Setting the text also goes round the keypad's maximum, which would stop far below this
    // amount.
    dialog->layout().setText("sr", "4000000000");
    tap("but0");
    sample::Request large = server.next(0x6115);
    large.u64();
    EXPECT_EQ(large.u32(), 4'000'000'000u);
    // 4'000'000'000 is above the largest int, 2'147'483'647, so the host's int field holds it as
    // -294'967'296. The cast back to unsigned recovers the amount.
    EXPECT_EQ(uint32_t(host->autoMoney), 4'000'000'000u);
}

TEST_F(SwallowDialogs, TheSpeedUpShowsItsFiguresAndAsksTheScreenToSpeedUp) {
    engine::Ref<CQuickenUpgradeUI> dialog = open(CQuickenUpgradeUI::node());
    // The figures are handed over first and appear with drawData: 125 seconds in "tssj", 30
    // diamonds in "diamondshowed" and 2 speed-ups in "cs". The text is kept for the question
    // behind "but1".
    dialog->setDrawContent(125, 40, 30, 2, "Finish now for 30 diamonds?");
    dialog->drawData();
    LayoutView layout = dialog->layout();
    EXPECT_EQ(shownIn(layout, "tssj"), UtilExt::secondToString(125, TimeUnit::Seconds));
    EXPECT_EQ(shownIn(layout, "diamondshowed"), "30");
    EXPECT_EQ(shownIn(layout, "cs"), "2");
    EXPECT_TRUE(layout.isVisible("csms"));
    EXPECT_FALSE(layout.isVisible("csms1"));
    EXPECT_TRUE(layout.isVisible("but1"));
    EXPECT_FALSE(layout.isVisible("but2"));
    saveScreenshot("card-speed-up");

    // Redraws at 124, 123 and 122 seconds. If each added its text beside the old one, the label
    // would end with four children and still show the first.
    for (int second = 124; second > 121; --second) {
        dialog->setRemainTime(second);
        dialog->drawData();
    }
    EXPECT_EQ(layout.get("tssj")->getChildrenCount(), 1u) << "each redraw replaces the number";
    EXPECT_EQ(shownIn(layout, "tssj"), UtilExt::secondToString(122, TimeUnit::Seconds));

    tap("but1");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Finish now for 30 diamonds?");
    saveScreenshot("card-speed-up-confirm");
    confirm();
    // The yes is passed to the host through quickenConfirmed, which here only counts it.
    EXPECT_EQ(host->speedUpsConfirmed, 1);

    tap("but1");
    ASSERT_TRUE(waitForConfirm());
    // The dialog closes while its second question is still open. The count must stay at 1, since
    // that question was never answered.
    dialog->setClosedEvent();
    dialog.reset();
    runFrames(2);
    EXPECT_EQ(confirmText(), "") << "closing takes the question with it";
    EXPECT_EQ(host->speedUpsConfirmed, 1);
}

TEST_F(SwallowDialogs, TheConfirmActionSpeedsUpTheUpgradingCardThoughAnotherWasTappedSince) {
    // Differs from the tapped card's 0x5104 set in SetUp, so the id in the request tells which of
    // the two the dialog used.
    host->followedCard = 0x5101;
    engine::Ref<CQuickenUpgradeUI> dialog = open(CQuickenUpgradeUI::node());
    dialog->setDrawContent(60, 0, 30, 1, "Finish now?");
    dialog->drawData();
    // The action is handed to itemAction directly, without a tap. The event gets a bare pointer,
    // so the reference in "action" must last until the call is over.
    auto action = engine::makeRef<ui::Action>("confirm");
    ui::ActionEvent event(nullptr, action.get());
    dialog->itemAction(nullptr, &event);
    EXPECT_EQ(server.next(0x611B).u64(), 0x5101u) << "not the tapped card 0x5104";
}

TEST_F(SwallowDialogs, WithoutSpeedUpsLeftTheDeadButtonShowsAndDoesNothing) {
    engine::Ref<CQuickenUpgradeUI> dialog = open(CQuickenUpgradeUI::node());
    dialog->setDrawContent(60, 0, 30, 0, "Finish now?");
    dialog->drawData();
    LayoutView layout = dialog->layout();
    EXPECT_FALSE(layout.isVisible("csms"));
    EXPECT_FALSE(layout.isVisible("cs"));
    EXPECT_TRUE(layout.isVisible("csms1"));
    EXPECT_FALSE(layout.isVisible("but1"));
    EXPECT_TRUE(layout.isVisible("but2"));
    tap("but2");
    // Ten frames give a question time to come up, so the empty text below means that none was
    // asked.
    runFrames(10);
    EXPECT_EQ(confirmText(), "");
    saveScreenshot("card-speed-up-none-left");

    // A speed-up granted again brings the count, its caption and the live button back.
    dialog->setDrawContent(60, 0, 30, 1, "Finish now?");
    dialog->drawData();
    EXPECT_TRUE(layout.isVisible("csms"));
    EXPECT_TRUE(layout.isVisible("cs"));
    EXPECT_FALSE(layout.isVisible("csms1"));
    EXPECT_TRUE(layout.isVisible("but1"));
    EXPECT_FALSE(layout.isVisible("but2"));

    // The host uninstalls itself here, so the dialog has to close with no screen to report to.
    host.reset();
    tap("close");
    EXPECT_TRUE(dialog->getClosed());
    dialog.reset();
    runFrames(2);
    EXPECT_EQ(SwallowHost::divine(), nullptr) << "closing without the screen makes none";
}

} // namespace
} // namespace test
