/*
 * Tests the number keypad and the one-line text pop-up by tapping their keys and reading what they
 * show and report. The keypad tells a listener, here one that writes down each call, and its close
 * mode decides who removes it after the enter key. The text pop-up is tested through a subclass
 * that supplies its texts and shows the server's refusal. Pop-ups are opened through the menu
 * layer, and a test closes one there before it opens the next where two would be confused.
 */
#include "Classes/app/MenuManage.h"
#include "Classes/app/input/CommonInputComponent.h"
#include "Classes/app/input/NumInput.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace quivane;
using InputPopUps = test::OnBareStage;
using CloseMode = NumInput::CloseMode;

// Writes down the calls in the order they come, so that one string comparison checks their values,
// their order and their number.
struct Opener final : UINumInputListener {
    void getInputNum(int32_t number, uint8_t kind) override {
        // std::to_string takes the uint8_t as an int, so the kind appears as a number and not as a
        // character: 7 of kind 1 becomes "7/1 ".
        heard += std::to_string(number) + '/' + std::to_string(kind) + ' ';
    }
    void inputUIClosed() override { heard += "closed "; }

    std::string heard;
};

TEST_F(InputPopUps, TheKeypadPinsItsNumberToTheMaximum) {
    struct Case {
        int32_t max;
        uint32_t first;
        std::string keys; ///< "<" deletes.
        std::string shown;
    };
    Opener opener;
    // With a maximum of 50, the keys 7, 3, 1 give 7, then 73 cut to 50, then 501 cut to 50. The
    // first digit replaces a preset number, so 12 and 4 give 4, but after a delete it is appended:
    // 12, 1, 14. A maximum of 0 or below sets no limit of its own; 999999999 then holds, even for
    // keys whose number does not fit into 32 bits.
    for (const Case& each : std::initializer_list<Case>{{50, 0, "731", "50"},
                                                        {5, 0, "9", "5"},
                                                        {99, 12, "4", "4"},
                                                        {99, 12, "<4", "14"},
                                                        {99, 0, "<", "0"},
                                                        {0, 0, "4294967297", "999999999"},
                                                        {-5, 0, "12", "12"}}) {
        NumInput* keypad = open(NumInput::node(&opener, 0, each.max));
        keypad->initNum(each.first);
        // The keypad centres the number itself, whatever the layout's label says.
        qv_uiedit::UELabel* display = nullptr;
        for (auto* label : findAll<qv_uiedit::UELabel>())
            display = label->getName() == "shuziinput" ? label : display;
        ASSERT_NE(display, nullptr);
        // Given an unusual anchor on purpose: the number must still sit in the middle after the
        // keys, with this anchor unchanged.
        display->setTextAnchor(qv::ImageAnchor::TopLeft);
        const engine::Point layoutAnchor = display->getLabel()->getAnchorPoint();
        for (const char key : each.keys)
            tap(key == '<' ? "del" : std::string(1, key));
        EXPECT_EQ(textOf("shuziinput"), each.shown) << each.keys;
        const engine::Size box = display->getContentSize();
        EXPECT_EQ(display->getLabel()->getPosition(), engine::Point(box.width / 2, box.height / 2))
            << each.keys;
        // Only the position moves: the anchor stays as the layout's label has it.
        EXPECT_EQ(display->getLabel()->getAnchorPoint(), layoutAnchor) << each.keys;
        if (each.max == 0)
            saveScreenshot("keypad");
        // Closed before the next round, so that the search by name and the taps meet one keypad
        // only.
        screens().closeMenu();
    }

    // Unlike opening with 0, a maximum reset to 0 holds every key at 0.
    auto* keypad = open(NumInput::node(&opener, 0, 0));
    keypad->resetMax(0);
    tap("7");
    EXPECT_EQ(textOf("shuziinput"), "0");
}

TEST_F(InputPopUps, TheKeypadReportsAndClosesAsItWasAsked) {
    // Held by a pointer so that it can be destroyed while the keypad is still open.
    auto opener = std::make_unique<Opener>();
    for (const CloseMode mode : {CloseMode::ReleaseAtOnce, CloseMode::MarkClosed, CloseMode::LeaveToOpener}) {
        // The mode's own number is passed as the kind, so the record shows which keypad each
        // report came from.
        NumInput* keypad = open(NumInput::node(opener.get(), uint8_t(mode), 9, mode));
        // It takes every touch of the window, and goes back as a keypad does.
        EXPECT_TRUE(keypad->isEnable());
        EXPECT_EQ(keypad->getContentSize(), engine::Director::instance().getWinSize());
        EXPECT_EQ(keypad->getBackUIType(), 1);
        tap("7");
        tap("enter");
        runFrames(1);
        // LeaveToOpener comes last in the list, so its keypad is still there for the close key
        // below.
        EXPECT_EQ(isShown("enter"), mode == CloseMode::LeaveToOpener);
    }
    // The enter key leaves the back flag alone; only the close key sets it.
    EXPECT_EQ(screens().getController()->getBackFlag(), 0);
    tap("close");
    // The enter key reported three numbers and no closing; the single "closed" comes from the
    // close key.
    EXPECT_EQ(opener->heard, "7/0 7/1 7/2 closed ");
    EXPECT_EQ(screens().getController()->getBackFlag(), 1);

    // The keypad is still on the screen and has now outlived its listener. Pressing enter must
    // work without calling it.
    opener.reset();
    tap("enter");
}

class Rename : public CommonInputComponent {
public:
    std::string getTitle() override { return "Rename"; }
    std::string getDescription() override { return "What shall your role be called?"; }
    std::string getButtonName() override { return "Change"; }
    std::string getPlaceHolder() override { return "New name"; }
    // Shows the first string of the package, which is where the text of a refusal arrives.
    void onReceived(NetPackage& package) override { layout_.setText("tx0", package.popString()); }
};

TEST_F(InputPopUps, TheOneLinePopUpShowsItsTextsAndTakesFortyCharacters) {
    auto* popUp = open(engine::create<Rename>());
    EXPECT_EQ(textOf("bt"), "Rename");
    EXPECT_EQ(textOf("button1"), "Change");
    EXPECT_EQ(textOf("tx"), "What shall your role be called?");
    EXPECT_EQ(popUp->getInputNode()->getTextField()->getTextField()->getPlaceHolder(), "New name");
    push(test::Packet::refusal(0x4C0D, "That will not do."));
    EXPECT_EQ(textOf("tx0"), "That will not do.");
    saveScreenshot("one_line_input");

    // The field has to be tapped before it takes any typing.
    tap("sr");
    // Typed one at a time, so the limit is met in the middle of the input: the first forty stay
    // and the last two are dropped.
    for (int typed = 0; typed < 42; ++typed)
        type("x");
    EXPECT_EQ(popUp->inputText(), std::string(40, 'x'));
}

/// A page of the gift-code screen rather than a pop-up of its own.
class GiftCodePage : public Rename {
public:
    // Set in the constructor, so the flag is in place before any later step of creating the page
    // can ask for it.
    GiftCodePage() { setCDKeyParent(true); }
};

TEST_F(InputPopUps, OnlyTheOneLinePopUpOfItsOwnTakesTheWholeWindowsTouches) {
    const engine::Size window = engine::Director::instance().getWinSize();
    auto* popUp = open(engine::create<Rename>());
    EXPECT_TRUE(popUp->isEnable());
    EXPECT_EQ(popUp->getContentSize(), window);
    screens().closeMenu();
    runFrames(1);

    auto* page = open(engine::create<GiftCodePage>());
    ASSERT_NE(page, nullptr);
    // As part of another screen, the page must leave touches outside it to that screen, though it
    // shows the same texts.
    EXPECT_FALSE(page->isEnable());
    EXPECT_EQ(textOf("bt"), "Rename");
}

} // namespace
