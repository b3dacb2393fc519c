/*
 * Drives the messages that lie over the game on a bare stage: the warning line and information box
 * of TopMessage, the net wait with its spinner, the queue of confirm boxes and the broadcast
 * strip. The tests open each through the call the game would use, move time on with runFor or
 * runFrames, and then read back what is shown, which box answers and where things stand. Much of
 * the timing is counted in frames, because lines and boxes open over several of them and closed
 * ones leave only with a later frame. TopMessage and PopUpNode are reached through getInstance,
 * and a PopUpNode goes away with its last box, so references to it must not outlive its boxes.
 */
#include "Classes/app/screen/Messages.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/message/Post.h"
#include "Classes/hud/message/TopMessage.h"
#include "engine/gl/GLState.h"
#include "engine/scene/Director.h"
#include "engine/texture/Image.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "tests/support/driver/LayoutLook.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/GameTest.h"

namespace {

using namespace quivane;
using testing::HasSubstr;

using MessageOverlay = test::OnBareStage;
using ConfirmBoxQueue = test::OnBareStage;
using BroadcastTicker = test::OnBareStage;

// A warning stands for 3 seconds, and sameWarning tells how many of them are left for the text it
// is given.
TEST_F(MessageOverlay, OnlyANewTextRenewsTheWarningLine) {
    TopMessage::getInstance()->setDrawWarningY(60);
    showError("Your bag is full.");
    showInfo("Level up!\nYou have learned a new skill.");
    showNetWait();
    runFor(2);
    saveScreenshot("messages");

    // Sent again 2 s into its 3 s, the same text must keep its old clock: about 1 s is left. A
    // renewed line would report nearly 3.
    showError("Your bag is full.");
    EXPECT_NEAR(TopMessage::getInstance()->sameWarning("Your bag is full."), 1, 0.2);
    // 2 s and 1.2 s make 3.2 s, past the end of the first showing, so the repeat has added
    // nothing.
    runFor(1.2);
    EXPECT_EQ(warningLine(), "");
    EXPECT_EQ(infoBox(), "");

    // Holds a tag, quotes and an ampersand, the characters that markup would read as its own.
    // Escaped, they must come out on the screen exactly as written here.
    const std::string hostile = R"(<a img="x.png">Tom & 'Co'</a>)";
    showError("First");
    runFor(2);
    showError(escapeMarkup(hostile));
    // An empty text must neither replace nor clear the line. The new text is also 2 s old at the
    // check, 4 s after "First", so it can only still be there if it was given a fresh 3 s.
    showError("");
    runFor(2);
    EXPECT_EQ(warningLine(), hostile);
}

// Another text takes the place of the one showing in the same line, which opens again from nothing; the
// spinner turns while a wait runs and stands once it has ended.
TEST_F(MessageOverlay, ANewTextReopensTheSameLineAndTheSpinnerTurnsOnlyWhileAWaitRuns) {
    TopMessage& overlay = *TopMessage::getInstance();
    // Looks only at direct children. No information box is opened in this test, so the one
    // TextShow found is the warning line.
    const auto lines = [&] {
        std::vector<TextShow*> found;
        for (engine::Node* child : overlay.getChildren()) {
            if (auto* line = dynamic_cast<TextShow*>(child))
                found.push_back(line);
        }
        return found;
    };
    showError("First");
    // The line opens by a quarter of its width a frame, so four frames bring the scale from 0 to
    // 1. The same rate gives 0.5 after two frames further down.
    runFrames(4);
    ASSERT_EQ(lines().size(), 1u);
    TextShow* line = lines().front();
    EXPECT_EQ(line->getScaleX(), 1);
    runFor(1);
    showError("Second");
    ASSERT_EQ(lines().size(), 1u);
    // The same object must be used again, not a second line laid over the first. Its scale falls
    // back to 0 at once, before any frame runs.
    EXPECT_EQ(lines().front(), line);
    EXPECT_EQ(line->getScaleX(), 0);
    // A text that is not showing has 0 seconds left, which is how a caller can tell it apart from
    // the current one.
    EXPECT_EQ(overlay.sameWarning("First"), 0);
    EXPECT_FLOAT_EQ(overlay.sameWarning("Second"), 3);
    runFrames(2);
    EXPECT_EQ(line->getScaleX(), 0.5f);

    ui::SimpleAnimat* spinner = nullptr;
    for (engine::Node* child : overlay.getChildren()) {
        // The spinner sits one level deeper than the lines, inside a child of the overlay. The
        // first one found is kept.
        for (engine::Node* inner : child->getChildren())
            spinner = spinner ? spinner : dynamic_cast<ui::SimpleAnimat*>(inner);
    }
    ASSERT_TRUE(spinner);
    showNetWait();
    const float start = spinner->getRotation();
    runFrames(3);
    // The spinner turns back by 13 degrees a frame, so three frames make 39.
    EXPECT_FLOAT_EQ(spinner->getRotation(), start - 39);
    closeNetWait();
    runFrames(3);
    // Ending the wait stops the turning where it is; the angle is not set back to its start.
    EXPECT_FLOAT_EQ(spinner->getRotation(), start - 39);
}

// Closing a line in the middle of its opening does not cut it off: the text can still be read
// right after the call, and it is gone a few frames later.
TEST_F(MessageOverlay, AClosedLineFinishesOpeningAndGoes) {
    TopMessage& overlay = *TopMessage::getInstance();
    showError("Too far away.");
    showInfo("Saved.");
    // This text is not the one showing, so the line has to be there still when the plain
    // closeWarning below asks for it.
    overlay.closeWarning("Another text.");
    runFrames(1);
    overlay.closeWarning();
    overlay.closeInfo();
    EXPECT_EQ(warningLine(), "Too far away.");
    runFrames(4);
    EXPECT_EQ(warningLine(), "");
    EXPECT_EQ(infoBox(), "");
}

TEST_F(MessageOverlay, AnInformationBoxIsAsWideAsItsWidestLine) {
    // The second line is the longer one. A box measured from its first line would be too narrow
    // for it.
    showInfo("Saved.\nYour new skill waits on the skill pad.");
    runFrames(4);
    EXPECT_EQ(test::describe(test::lookAt(*TopMessage::getInstance())), "");
}

// A box is as wide as its text, and never wider than seven tenths of the screen.
TEST_F(MessageOverlay, AnInformationBoxFitsItsTextUpToSevenTenthsOfTheScreen) {
    const float widest = ui::UEEditDecode::getRealUsedScreenSize().width * 0.7f;
    // Gives the width of the first TextShow, or 0 when there is none. With no warning open that is
    // the information box, and its size is already set when showInfo returns.
    const auto boxWidth = [] {
        for (engine::Node* child : TopMessage::getInstance()->getChildren()) {
            if (auto* box = dynamic_cast<TextShow*>(child))
                return box->getContentSize().width;
        }
        return 0.0f;
    };
    showInfo("Saved.");
    const float shortBox = boxWidth();
    EXPECT_GT(shortBox, 0);
    EXPECT_LT(shortBox, widest / 2);
    // One unbroken run of 400 letters cannot fit on a line, so the box has to stop at the limit
    // instead of following the text.
    showInfo(std::string(400, 'W'));
    EXPECT_GT(boxWidth(), shortBox);
    EXPECT_LE(boxWidth(), widest);
}

TEST_F(MessageOverlay, TheNetWaitSwallowsTouchesUntilItTimesOut) {
    int taps = 0;
    Layout layout;
    ASSERT_TRUE(layout.open(stage(), "showcase/ui_showcase.gui.xml"));
    layout.onTap("go", [&] { ++taps; });

    std::string warningAtTimeOut;
    int32_t typeAtTimeOut = 0;
    NetWait wait;
    // The callback notes what it finds, because the order matters: the warning is already up and
    // msgId already holds the type given to show when the owner is told.
    wait.show(
        [&] {
            warningAtTimeOut = warningLine();
            typeAtTimeOut = TopMessage::msgId;
        },
        2, 0x2004);
    // This tap meets the wait and must not reach the button. Only the tap after the time-out
    // counts, which is why taps ends at 1.
    tap("go");
    runFor(1.5);
    EXPECT_TRUE(netWaitShown());
    // 1.5 s and 0.6 s add up to 2.1 s, just past the 2 s this wait was given.
    runFor(0.6);
    EXPECT_THAT(warningAtTimeOut, HasSubstr("did not answer"));
    EXPECT_EQ(typeAtTimeOut, 0x2004);
    tap("go");
    EXPECT_EQ(taps, 1);
}

TEST_F(MessageOverlay, AWaitWithoutATimeOfItsOwnLastsTwentySeconds) {
    const struct {
        int32_t given;
        float lasts;
    } cases[] = {{0, 20}, {-5, 20}, {7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        int timeOuts = 0;
        NetWait wait;
        wait.show([&] { ++timeOuts; }, c.given);
        runFor(c.lasts - 0.3f);
        EXPECT_TRUE(netWaitShown());
        EXPECT_EQ(timeOuts, 0);
        runFor(0.6f);
        EXPECT_FALSE(netWaitShown());
        EXPECT_EQ(timeOuts, 1);
    }
}

TEST_F(MessageOverlay, AWaitThatWasClosedOrLostItsOwnerCallsNobody) {
    // Fails the test if it is ever called, whichever of the two ways the wait ended.
    const auto unexpected = [] { ADD_FAILURE(); };
    auto wait = std::make_unique<NetWait>();
    wait->show(unexpected, 1);
    closeNetWait();
    runFor(1.2);
    // A closed wait leaves no time-out warning behind either, although its 1 s has passed.
    EXPECT_EQ(warningLine(), "");

    wait->show(unexpected, 1);
    // The wait is still running when its owner goes. The callback must die with the owner, and the
    // wait must be off the screen by the time its second is over.
    wait.reset();
    runFor(1.2);
    EXPECT_FALSE(netWaitShown());
}

TEST_F(ConfirmBoxQueue, ShowsTheHighestPriorityFirstAndLeavesWithTheLastBox) {
    std::string answers;
    // Boxes of equal priority keep the order in which they were opened: b and c, both 2, come
    // before a with 0, though a was opened first. The captures take name by value because the loop
    // variable is gone when the answers arrive.
    for (const auto& [name, priority] : {std::pair{"a", 0}, {"b", 2}, {"c", 2}}) {
        openConfirmBox({.text = name,
                        .onOk = [&, name] { answers += std::string("+") + name; },
                        .onCancel = [&, name] { answers += std::string("-") + name; },
                        .priority = uint8_t(priority)});
    }
    confirm();
    cancel();
    confirm();
    EXPECT_EQ(answers, "+b-c+a");
    runFrames(2);
    EXPECT_EQ(findNode<PopUpNode>(), nullptr);

    // With the order by creation time the newest box wins, so the notice shows ahead of the older
    // box in spite of that one's priority of 9.
    PopUpNode::setOrderByCreateTime(true);
    openConfirmBox({.text = "older", .priority = 9});
    showNoticeBox("The newest box is shown, and its only button is in the middle.");
    EXPECT_THAT(confirmText(), HasSubstr("newest"));
    runFrames(5);
    EXPECT_EQ(centreOf("but1").x, 400);
    saveScreenshot("notice_box");
}

TEST_F(ConfirmBoxQueue, EventsRefuseDuplicatesAndCloseRelatedBoxes) {
    // accepted tells whether a second box with the same event opens beside the first, whose
    // subject is 1. secondStays tells whether a box is left after the event has been closed once.
    struct Case {
        PopUpEvent event;
        intptr_t secondSubject;
        bool accepted;
        bool secondStays;
    };
    // OneAtATime refuses a second box whatever its subject, and TeamInvitation only one with the
    // same subject. Closing takes both boxes of an accepted TeamInvitation or JoinInvitation, but
    // leaves one open for FriendRequest. The value -256 has a low byte of 0 and behaves like None.
    for (const Case& each : std::initializer_list<Case>{{PopUpEvent::None, 1, true, true},
                                                        {PopUpEvent::OneAtATime, 2, false, false},
                                                        {PopUpEvent::TeamInvitation, 1, false, false},
                                                        {PopUpEvent::TeamInvitation, 2, true, false},
                                                        {PopUpEvent::FriendRequest, 2, true, true},
                                                        {PopUpEvent::JoinInvitation, 1, true, false},
                                                        {PopUpEvent{-256}, 1, true, true}}) {
        SCOPED_TRACE(int(each.event));
        ConfirmBoxes boxes;
        ASSERT_TRUE(boxes.open({.text = "first", .event = each.event, .subject = 1}));
        EXPECT_EQ(boxes.open({.text = "second", .event = each.event, .subject = each.secondSubject}) !=
                      nullptr,
                  each.accepted);
        closeConfirmBox(each.event);
        runFrames(2);
        EXPECT_EQ(boxes.anyOpen(), each.secondStays);
        boxes.closeAll();
        runFrames(2);
    }
    // An empty text opens no box, and the caller gets null.
    EXPECT_EQ(showNoticeBox(""), nullptr);

    // An event is looked up by its low byte.
    ConfirmBoxes boxes;
    const PopUpUI* wide = boxes.open({.text = "wide", .event = PopUpEvent{-256}});
    const PopUpUI* narrow = boxes.open({.text = "narrow", .event = PopUpEvent::OneAtATime});
    ASSERT_TRUE(wide && narrow);
    // The low byte of -256 is 0, and a lookup by 0 finds nothing, not even the box opened with
    // that very value.
    EXPECT_EQ(PopUpNode::getInstance()->getPopUIByEvent(PopUpEvent{-256}), nullptr);
    // 0x100 + 9 is 0x109, whose low byte is 9, so it finds the OneAtATime box.
    EXPECT_EQ(PopUpNode::getInstance()->getPopUIByEvent(PopUpEvent{0x100 + 9}), narrow);
    boxes.closeAll();
    runFrames(2);

    // A closed box is over though it leaves with the next frame: it neither refuses the next question nor
    // stands in for an open box that is closed by its event.
    PopUpUI* answered = boxes.open({.text = "answered", .event = PopUpEvent::OneAtATime});
    answered->setIsClosed(true);
    EXPECT_NE(boxes.open({.text = "next", .event = PopUpEvent::OneAtATime}), nullptr);
    boxes.closeAll();
    runFrames(2);
    // Both boxes carry the same event and the closed one was opened first. A search that stopped
    // at it would leave the open box standing.
    answered = boxes.open({.text = "answered", .event = PopUpEvent::QuizOrDungeonReward});
    boxes.open({.text = "open", .event = PopUpEvent::QuizOrDungeonReward});
    answered->setIsClosed(true);
    closeConfirmBox(PopUpEvent::QuizOrDungeonReward);
    runFrames(2);
    EXPECT_FALSE(boxes.anyOpen());
    answered = boxes.open({.text = "answered", .priority = 3});
    boxes.open({.text = "open", .priority = 3});
    answered->setIsClosed(true);
    // Closing by priority has to pass over the closed box in the same way.
    PopUpNode::getInstance()->closePriority(3);
    runFrames(2);
    EXPECT_FALSE(boxes.anyOpen());
}

TEST_F(ConfirmBoxQueue, ABoxTakesNoAnswerWhileGrowingAndStoresItsCheckBoxOnOk) {
    bool answered = false;
    bool checked = false;
    PopUpUI* box = openConfirmBox({.text = "Leave without saving the refreshed values? They will be lost.",
                                   .onOk = [&] { answered = true; },
                                   .okCaption = "Leave",
                                   .withCheckBox = true,
                                   .onCheck = [&](bool on) { checked = on; },
                                   .seconds = 30});
    // One frame in, the box is still growing and the tap on OK must be lost. The four frames that
    // follow let it reach its full size.
    runFrames(1);
    tap(*box->getOkButton());
    EXPECT_FALSE(answered);

    runFrames(4);
    tap("checkbox1");
    EXPECT_TRUE(checked);
    saveScreenshot("confirm_box");
    confirm();
    EXPECT_TRUE(answered);
    // The tick went to onCheck when the check box was tapped; answering with OK also leaves it in
    // GameSetData, which outlives the box.
    EXPECT_TRUE(GameSetData::getInstance()->getCheck());
}

TEST_F(ConfirmBoxQueue, ACountdownEndsOnceAndNotAfterTheOwnerHasGoneOrTheBoxWasAnswered) {
    // Counts the ends it is told of. The box gets only a pointer to it, so it is declared before
    // the box and lives to the end of the test.
    struct Ender : PopUpTimeOverListener {
        void timeOver(PopUpEvent) override { ++calls; }
        int calls = 0;
    } late;
    bool answered = false;
    PopUpUI* box = openConfirmBox({.text = "answered", .onOk = [&] { answered = true; }});
    runFrames(5);
    // It runs out in the frame after the tap, which takes one frame itself.
    box->setTime(float(1.5 * kFrame), &late, true);
    tap(*box->getOkButton());
    runFrames(2);
    EXPECT_TRUE(answered);
    EXPECT_EQ(late.calls, 0);

    std::string ended;
    // Held by pointer so that the owner can go before its 0.01 s countdown has had a frame to run
    // out in.
    auto gone = std::make_unique<ConfirmBoxes>();
    gone->open({.text = "gone", .seconds = 0.01f, .onTimeOver = [&] { ended += "gone "; }});
    gone.reset();
    openConfirmBox({.text = "closes", .seconds = 1, .onTimeOver = [&] { ended += "closes "; }});
    openConfirmBox(
        {.text = "stays", .seconds = 2, .onTimeOver = [&] { ended += "stays"; }, .closeWhenTimeOver = false});
    // Leaves time after both countdowns: one that ended twice would add its word to the string
    // again.
    runFor(3);
    EXPECT_EQ(ended, "closes stays");
    EXPECT_EQ(confirmText(), "stays");
}

// A box with one command has one button, in the middle, and it reads as the usual OK.
TEST_F(ConfirmBoxQueue, ABoxOfOneCommandCentresItsOneButton) {
    const std::string ok = text(TextId{TextFile::Menu, 143});
    const std::string cancel = text(TextId{TextFile::Menu, 201});
    const struct {
        const char* okCommand;
        const char* cancelCommand;
        const char* shown;
        const char* hidden;
    } cases[] = {{"ok", "", "but1", "but2"}, {"", "no", "but2", "but1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // Fetched anew in each pass, because the holder leaves with its last box, as the end of
        // the loop checks. A reference kept from the pass before would dangle.
        PopUpNode& holder = *PopUpHost::current()->getPopUpNode();
        ASSERT_NE(holder.createPopUpUI(c.okCommand, c.cancelCommand, "Only one way out.", nullptr), nullptr);
        runFrames(5);
        EXPECT_FALSE(isShown(c.hidden));
        EXPECT_EQ(centreOf(c.shown).x, 400);
        EXPECT_EQ(textOf(c.shown), ok);
        tap(c.shown);
        runFrames(2);
        EXPECT_EQ(PopUpNode::getInstance(), nullptr);
    }
    PopUpNode& holder = *PopUpHost::current()->getPopUpNode();
    ASSERT_NE(holder.createPopUpUI("ok", "no", "Both ways.", nullptr), nullptr);
    runFrames(5);
    EXPECT_EQ(std::pair(textOf("but1"), textOf("but2")), std::pair(ok, cancel));
    EXPECT_LT(centreOf("but1").x, centreOf("but2").x);
}

// The box that shows brings the black screen it wishes for, and takes it away for a box that wishes none.
TEST_F(ConfirmBoxQueue, TheShownBoxSetsTheBlackScreen) {
    PopUpNode& holder = *PopUpHost::current()->getPopUpNode();
    // Looked up at every call, since the screen is added and taken away as the shown box changes.
    const auto black = [&] { return holder.getChildByTag<ui::UIContainer>(78); };
    ASSERT_NE(holder.createPopUpUI("ok", "", "Behind black.", nullptr, 0, PopUpEvent::None, 0, 0, true),
              nullptr);
    ASSERT_NE(black(), nullptr);
    // Order -1 puts it beneath siblings of order 0 and above, so it darkens the game and not the
    // box.
    EXPECT_EQ(black()->getZOrder(), -1);
    EXPECT_EQ(black()->getColor(), engine::Color3(0, 0, 0));
    EXPECT_EQ(black()->getContentSize(), ui::UEEditDecode::getRealUsedScreenSize());
    EXPECT_EQ(black()->getPosition(), ui::UEEditDecode::getRealZeroPositon());

    // Priority 1 puts this box ahead of the first, and it does not ask for black. The screen goes
    // at once, without waiting for a frame.
    ASSERT_NE(holder.createPopUpUI("ok", "", "In the open.", nullptr, 1), nullptr);
    EXPECT_EQ(black(), nullptr);
    runFrames(5);
    confirm();
    runFrames(2);
    EXPECT_THAT(confirmText(), HasSubstr("Behind black"));
    EXPECT_NE(black(), nullptr);
}

// The text takes the colour it is given, whatever its leading digits.
TEST_F(ConfirmBoxQueue, TheTextTakesItsColour) {
    PopUpNode& holder = *PopUpHost::current()->getPopUpNode();
    PopUpUI* box =
        holder.createPopUpUI("ok", "", "Green.", nullptr, 0, PopUpEvent::None, 0, 0, false, 0x00C000);
    ASSERT_NE(box, nullptr);
    TextShow* found = nullptr;
    // Tag and text together pick out the box's own text among all the TextShow nodes on the stage.
    for (TextShow* each : findAll<TextShow>()) {
        if (each->getTag() == 10 && each->displayedText() == "Green.")
            found = each;
    }
    ASSERT_NE(found, nullptr);
    // The colour is given as 0xRRGGBB and read back with full alpha in front: 0x00C000 becomes
    // 0xFF00C000.
    EXPECT_EQ(found->getLayer()->getText().attributeAt(0).color.toARGB(), 0xFF00C000u);
}

// The pieces rise into the strip from beneath it, and nothing of them shows outside it.
TEST_F(BroadcastTicker, APieceShowsOnlyWithinItsStrip) {
    Post& ticker = *show(Post::getInstanceWithColorWidthHeight({0, 0, 0, 200}, 400, 32));
    ticker.setPosition(200, 200);
    const engine::Rect strip = test::viewRect(ticker);
    // The bare background, read away from the strip, is what the pixels around the strip are
    // compared with.
    const uint32_t ground = colorAt({10, 10});
    ticker.postMessage("WWWWWWWWWWWWWWWWWWWW");
    runFor(0.3 + 0.25);
    colorAt(strip.centre());
    const engine::Image image = engine::gl::readPixels();
    const engine::Viewport view = engine::Director::instance().getViewport();
    int outside = 0;
    // Looks at 40 units above and below the strip. One unit along its edges is left out, where a
    // pixel may belong partly to the strip.
    for (float y = strip.minY() - 40; y < strip.maxY() + 40; ++y) {
        if (y >= strip.minY() - 1 && y <= strip.maxY() + 1)
            continue;
        for (float x = strip.minX() + 1; x < strip.maxX() - 1; ++x) {
            // The picture is addressed in pixels, not in view units, and holds four bytes a pixel,
            // so a pixel starts at (y * width + x) * 4.
            const engine::Point pixel = view.toPixel({x, y});
            const auto rgba = image.getData().subspan(
                (size_t(pixel.y) * size_t(image.getWidth()) + size_t(pixel.x)) * 4, 4);
            // Packs red, green and blue as colorAt gives them and leaves alpha out: bytes 0x10,
            // 0x20, 0x30 make 0x102030. Strays are counted, so a failure gives one number instead
            // of a line per pixel.
            outside += (uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2]) != ground;
        }
    }
    EXPECT_EQ(outside, 0);
}

} // namespace
