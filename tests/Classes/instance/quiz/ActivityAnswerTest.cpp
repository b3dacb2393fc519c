// The activity quiz, played as a player plays it: the set, its start box and countdown, answers, a time-out,
// quitting half-way, and the summary of the server's reply.

#include "Classes/instance/quiz/ActivityAnswer.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/TextParse.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/hud/menu/HomeLand.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/platform/Host.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/kinds/UEButton.h"
#include "quivanelab/uiedit/screen/SimpleMessageBox.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include "sample/server/modules/Role.h"

#include <algorithm>
#include <cmath>

namespace test {
namespace {

using namespace quivane;
using sample::Packet;
using testing::HasSubstr;

// Drives the real screen against the test server. The helpers look the quiz up anew on each call,
// because it can close itself between two steps and an older pointer would then be stale.
class ActivityQuiz : public InGame {
protected:
    // With false the call does not create a quiz, so null here means that none is open. Many tests
    // use that as their sign that the quiz has closed.
    ActivityAnswer* quiz() const { return ActivityAnswer::getInstance(false); }
    // A missing quiz gives a view over a null surface instead of a call through a null pointer.
    LayoutView view() const { return LayoutView(quiz() ? quiz()->getSurface() : nullptr); }

    // Opens the screen directly, without the way through the menus, and returns once the server's
    // set, or its refusal, has been handled. Whether a start box is then up depends on the set's
    // start-at-once byte.
    void openQuiz() {
        openScreen(ActivityAnswer::getInstance(true));
        waitForReplies();
    }
    // Each option has its own part of the layout, named by its letter, and the button in it has
    // the same name in all of them. The search must therefore start inside the letter's part.
    void answer(char letter) { tap(*view().inside(std::string(1, letter)).get("dati")); }
    std::string label(const std::string& name) const { return view().textOf(name); }
    // Questions are numbered from 1 here and from 0 in the quiz, so shows(1) waits for index 0.
    // The state is checked too, since the index alone does not tell whether the question takes an
    // answer yet.
    bool shows(int question) {
        return runUntil([&] {
            return quiz() && quiz()->state() == ActivityAnswer::kWaiting &&
                   quiz()->currentIndex() == question - 1;
        });
    }
};

// One run with all the ways a question can end. The server's set has four questions, worth 50 when
// right and 10 when missed: right gives 50, wrong 0, the time-out 10, and the last one, left by
// quitting, 10 more, which makes the 70 sent at the end.
TEST_F(ActivityQuiz, FromTheHomeLandAQuizIsAnsweredTimedOutAndLeftHalfWay) {
    user().setLevel(30);
    uint32_t recordedExperience = 0;
    // Taken from the server's own record before the quiz, so that the gain at the end is measured
    // against what the server held.
    server.with([&](sample::Realm& realm) { recordedExperience = realm.state<sample::Role>().exp; });
    tap("nk2");
    ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
    tap("5");
    ASSERT_NE(findNode<HomeLand>(), nullptr);
    tap("dt");
    EXPECT_TRUE(isEmptyRequest(server.next(0x6200)));
    waitForReplies();
    EXPECT_EQ(confirmText(), "The quiz of the day begins. Join in?");
    const auto* startBox = findNode<PopUpUI>();
    ASSERT_NE(startBox, nullptr);
    const auto caption = [](const engine::Node* button) {
        const auto* shown = dynamic_cast<const qv_uiedit::UEButton*>(button);
        return shown ? shown->getText() : std::string();
    };
    EXPECT_EQ(caption(startBox->getOkButton()), "OK");
    EXPECT_EQ(caption(startBox->getCancelButton()), "Not now");
    // The start box alone does not count as being in the quiz; this turns true only when the
    // player confirms.
    EXPECT_FALSE(ActivityAnswer::isInAnswerQuestion());
    confirm();
    ASSERT_TRUE(ActivityAnswer::isInAnswerQuestion());
    EXPECT_EQ(quiz()->state(), ActivityAnswer::kCountdown);
    EXPECT_TRUE(quiz()->getSurface()->getIsBackBlack());
    EXPECT_FALSE(GameScene::getInstance()->getGameWorld()->isVisible()) << "the quiz covers the world";
    runFor(2.5);
    EXPECT_EQ(quiz()->state(), ActivityAnswer::kCountdown) << "three seconds and the start";
    saveScreenshot("activity_quiz_countdown");

    // Right: its mark, the tallies and the right answer's experience.
    ASSERT_TRUE(shows(1));
    // Four questions in all, with the first on show, leave three.
    EXPECT_EQ(label("shengyutishu"), "3");
    EXPECT_TRUE(showsText("Questions after this")) << "the count leaves out the question on show";
    EXPECT_EQ(label("bentijingyan"), "50");
    // Other sounds have been played before, so the count is taken first and the newest effect is
    // looked at only after it has grown.
    const size_t heard = host.audio().effects.size();
    answer('a');
    ASSERT_GT(host.audio().effects.size(), heard) << "the right answer's sound";
    EXPECT_THAT(host.audio().effects.back().path, HasSubstr("right_answer"));
    EXPECT_TRUE(view().isVisible("e"));
    EXPECT_TRUE(view().isVisible("zhengque0"));
    EXPECT_EQ(label("daduitishu"), "1");
    EXPECT_EQ(label("leijijingyan"), "50");
    saveScreenshot("activity_quiz_right");
    // A second tap on the same question must be ignored, even one on another option while the
    // effect still plays.
    answer('b');
    EXPECT_EQ(label("daduitishu"), "1") << "one answer a question";

    // Wrong: the right one is marked, nothing counted, however long the effect takes.
    ASSERT_TRUE(shows(2));
    EXPECT_FALSE(view().isVisible("zhengque0"));
    // The right option here is the second, so its mark has index 1 although the first was tapped.
    answer('a');
    EXPECT_TRUE(view().isVisible("zhengque1"));
    EXPECT_EQ(label("leijijingyan"), "50");

    // A question of three options, which runs out: one missed question.
    ASSERT_TRUE(shows(3));
    EXPECT_FALSE(view().isVisible("d"));
    EXPECT_EQ(quiz()->missedCount(), 0);
    // The fourth option is hidden for this question, and a tap where it would be must not count as
    // an answer. The question then stays open until its time runs out.
    answer('d');
    ASSERT_TRUE(runUntil([this] { return quiz()->missedCount() == 1; }, 11));
    // 50 from the first question and 10 for the missed one; the wrong answer in between added
    // nothing.
    EXPECT_EQ(label("leijijingyan"), "60");
    EXPECT_TRUE(view().isVisible("zhengque0"));

    // Pop-ups wait while the quiz runs.
    ASSERT_TRUE(shows(4));
    EXPECT_EQ(label("shengyutishu"), "0") << "the last question";
    EXPECT_TRUE(view().isVisible("d"));
    // The notice is asked for while the quiz is open. It must be held back, not lost: it is looked
    // for again once the quiz has gone.
    showNoticeBox("A parcel has come.");
    runFrames(2);
    EXPECT_FALSE(PopUpNode::getInstance()->isVisible());

    tap("close");
    runFrames(2);
    saveScreenshot("activity_quiz_quit");
    // The close button only asks; the left button of the box is what really quits.
    tap(ui::SimpleMessageBox::getLeftBtnName());
    // The totals are the right answers and the missed questions as bytes, then the experience in
    // 32 bits. The wrong answer is in neither count.
    sample::Request totals = server.next(0x6202);
    EXPECT_EQ(totals.u8(), 1);
    EXPECT_EQ(totals.u8(), 2) << "the time-out and the question not answered";
    EXPECT_EQ(totals.u32(), 70u);
    EXPECT_TRUE(isShown(ui::SimpleMessageBox::getLeftBtnName())) << "the box stays until the totals' reply";
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(quiz(), nullptr);
    EXPECT_TRUE(PopUpNode::getInstance()->isVisible());
    EXPECT_EQ(confirmText(), "A parcel has come.");
    // The held notice comes first and the summary waits behind it, so the notice must be confirmed
    // before the summary can show.
    confirm();
    EXPECT_TRUE(runUntil([this] { return confirmText() == "Quiz over: 1 right answers, 70 experience."; }));
    saveScreenshot("activity_quiz_summary");
    // The summary's experience is the hero's, and the chat tells of it as of any other gain.
    EXPECT_EQ(user().getExp(), recordedExperience + 70);
    EXPECT_TRUE(showsText("Experience gained: 70"));
}

TEST_F(ActivityQuiz, TheQuizOfTheDayIsAnsweredOnceAndComesAgainAtDawn) {
    user().setLevel(30);
    tap("nk2");
    ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
    tap("5");
    tap("dt");
    waitForReplies();
    confirm();
    // These letters are the right answers of the server's four questions, so the total is 4 x 50 =
    // 200.
    for (const auto& [question, letter] : {std::pair{1, 'a'}, {2, 'b'}, {3, 'a'}, {4, 'a'}}) {
        ASSERT_TRUE(shows(question));
        answer(letter);
    }
    ASSERT_TRUE(runUntil([this] { return !confirmText().empty(); }, 5));
    EXPECT_EQ(confirmText(), "Quiz over: 4 right answers, 200 experience.");
    confirm();
    const uint64_t experience = user().getExp();

    // At once again, from the same building: the day's quiz is over, and nothing more is paid.
    ASSERT_NE(findNode<HomeLand>(), nullptr);
    // Drops the totals sent by the first quiz; without this the check below that no 0x6202 was
    // sent would find the old one.
    server.forgetRequests();
    tap("dt");
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(confirmText(), "You have answered today's quiz. A new one comes at dawn.");
    // The refusal closes the quiz by itself; the player has only the message to confirm.
    EXPECT_EQ(quiz(), nullptr);
    saveScreenshot("activity_quiz_of_the_day_taken");
    confirm();
    EXPECT_FALSE(server.received(0x6202));
    EXPECT_EQ(user().getExp(), experience);

    // After dawn the next one is offered.
    server.advance(20.5 * 3600 + 60);
    tap("dt");
    waitForReplies();
    EXPECT_EQ(confirmText(), "The quiz of the day begins. Join in?");
}

// A countdown of n seconds shows n + 1 tiles, one a second, the last being the start. With 5
// seconds left, 4 and 3 share tile 14, then come 13 for 2, 12 for 1 and 4 for the start.
TEST_F(ActivityQuiz, TheCountdownShowsItsSecondsThenTheStartThenTheFirstQuestion) {
    // Tiles 12 to 14 stand for 1 to 3 seconds and more, tile 4 for the start.
    const struct {
        uint8_t seconds;
        std::vector<int> tiles;
    } cases[] = {{3, {14, 13, 12, 4}}, {5, {14, 14, 14, 13, 12, 4}}};
    for (const auto& [seconds, tiles] : cases) {
        Packet set(0x6201);
        // The third byte is 1, so the quiz begins without a start box, and the countdown is the
        // only field that differs between the cases.
        set.u8(0).u8(0).u8(1).string("").string("").u8(seconds).u8(20).u32(30).u32(3).u8(1);
        set.string("Ready?").u8(2).string("Yes").u8(1).string("No").u8(0);
        server.replyTo(0x6200, set);
        // The quiz counts in whole seconds of the wall clock: it starts just after one begins, so that each
        // look below falls inside a second.
        const double now = engine::Host::current().wallTime();
        // At 100.3, for example, this waits 101 - 100.3 + 0.05 = 0.75 seconds and starts at
        // 101.05. That leaves most of a second for the extra frames run in the loop below.
        runFor(std::ceil(now) - now + 0.05);
        openQuiz();
        // The tile has no name to ask for, so it is found by its type and its size of 40 by 60
        // among the holder's children. The lookup is repeated for each second, since the node may
        // be a new one.
        const auto countdown = [this]() -> const qv::UICompoment* {
            const auto* holder = view().get("zhuangtai");
            if (!holder)
                return nullptr;
            for (const engine::Node* child : holder->getChildren())
                if (const auto* shown = dynamic_cast<const qv::UICompoment*>(child);
                    shown && shown->getLayerRect() && shown->getContentSize() == engine::Size{40, 60})
                    return shown;
            return nullptr;
        };
        for (size_t second = 0; second < tiles.size(); ++second) {
            runFrames(1);
            const qv::UICompoment* shown = countdown();
            ASSERT_TRUE(shown) << int(seconds) << " at " << second;
            // The expected tile is cut from the same atlas and only its region is compared, which
            // tells which picture is shown.
            const auto wanted = ui::UEEditDecode::getInstance()->createUILayoutRectFromAtlas(
                "atlas_game/output/game1.xml", "game_1", tiles[second], qv::UILayerStyle{10}, 8);
            ASSERT_TRUE(wanted);
            EXPECT_EQ(shown->getLayerRect()->region, wanted->region) << int(seconds) << " at " << second;
            EXPECT_EQ(quiz()->state(), ActivityAnswer::kCountdown);
            runFor(1);
        }
        runFrames(1);
        EXPECT_EQ(countdown(), nullptr) << "gone once the first question shows";
        EXPECT_EQ(quiz()->state(), ActivityAnswer::kWaiting);
        EXPECT_TRUE(showsText("Ready?"));
        // The empty totals reply lets the quiz close, so that the next case starts with a new one.
        // The summary it brings is confirmed at the end of the loop.
        server.replyTo(0x6202, Packet(0x6203));
        tap("close");
        runFrames(2);
        tap(ui::SimpleMessageBox::getLeftBtnName());
        waitForReplies();
        runFrames(2);
        ASSERT_EQ(quiz(), nullptr);
        confirm();
    }
}

// With a single question the last answer is also the first, which shows the order at the end: the
// answer, its effect, then the totals.
TEST_F(ActivityQuiz, TheLastAnswerSendsTheTotalsAndTheSummaryFollows) {
    Packet set(0x6201);
    set.u8(0).u8(0).u8(1).string("").string("").u8(1).u8(5).u32(30).u32(3).u8(1);
    set.string("Last?").u8(2).string("Yes").u8(1).string("No").u8(0);
    server.replyTo(0x6200, set);
    openQuiz();
    EXPECT_TRUE(confirmText().empty()) << "it starts at once";
    ASSERT_TRUE(shows(1));
    answer('a');
    // The quiz has moved on to index 1, one past its only question, and is idle while the effect
    // plays. The totals have not been awaited yet at this point.
    EXPECT_EQ(quiz()->state(), ActivityAnswer::kIdle);
    EXPECT_EQ(quiz()->currentIndex(), 1);
    ASSERT_TRUE(runUntil([this] { return server.received(0x6202); })) << "after the effect";
    sample::Request totals = server.next(0x6202);
    EXPECT_EQ(totals.u8(), 1);
    EXPECT_EQ(totals.u8(), 0);
    // One right answer at 30, the value given in the set.
    EXPECT_EQ(totals.u32(), 30u);
}

// The buttons must be off outside the waiting state, or a tap in the countdown or during an effect
// could answer a question. Two questions are needed to see them turned off and on again.
TEST_F(ActivityQuiz, TheAnswersTakeTouchesOnlyWhileAQuestionWaitsAndItsTextsKeepTheirStyle) {
    Packet set(0x6201);
    set.u8(0).u8(0).u8(1).string("").string("").u8(2).u8(20).u32(30).u32(3).u8(2);
    set.string("First?").u8(2).string("Yes").u8(1).string("No").u8(0);
    set.string("Second?").u8(2).string("Yes").u8(1).string("No").u8(0);
    server.replyTo(0x6200, set);
    openQuiz();
    // An ASSERT in here leaves only the lambda, so the test itself goes on after a missing button.
    // The letter and the moment in the message tell which check failed.
    const auto answersTakeTouches = [this](bool expected, const char* when) {
        for (const char letter : {'a', 'b'}) {
            const auto* button = view().inside(std::string(1, letter)).get("dati");
            ASSERT_NE(button, nullptr);
            // Asks about the whole chain of parents, so it does not matter whether the button
            // itself or a node above it was turned off.
            EXPECT_EQ(button->isEnableInSceneGraph(), expected) << letter << " " << when;
        }
    };
    runFrames(1);
    ASSERT_EQ(quiz()->state(), ActivityAnswer::kCountdown);
    answersTakeTouches(false, "in the countdown");

    ASSERT_TRUE(shows(1));
    answersTakeTouches(true, "while the question waits");
    // The layout names a canvas and the text is a label among its children; the first such label
    // is taken, or null if there is none.
    const auto shownText = [this](const std::string& name) -> const engine::LabelTTF* {
        const auto* canvas = view().get(name);
        if (!canvas)
            return nullptr;
        for (const engine::Node* child : canvas->getChildren())
            if (const auto* text = dynamic_cast<const engine::LabelTTF*>(child))
                return text;
        return nullptr;
    };
    for (const char* name : {"tihao", "daojishi", "timu", "neirong0", "neirong1"}) {
        const engine::LabelTTF* text = shownText(name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_EQ(text->getFontName(), "song") << name;
        EXPECT_EQ(text->getFontSize(), 16) << name;
        EXPECT_EQ(text->getColor(), (engine::Color3{255, 255, 255})) << name;
    }
    // The number of the question on show, from 1, and the seconds it has left, in decimal.
    EXPECT_EQ(shownText("tihao")->getString(), "1");
    const std::string seconds = shownText("daojishi")->getString();
    EXPECT_TRUE(!seconds.empty() && std::ranges::all_of(seconds, [](char c) { return c >= '0' && c <= '9'; }))
        << seconds;
    // An empty text is replaced by "0", because stoi throws on an empty string; the check then
    // fails in the normal way.
    EXPECT_GT(std::stoi(seconds.empty() ? "0" : seconds), 0);
    // The question and its options wrap, aligned left and outlined; a label's line has no outline.
    for (const char* name : {"timu", "neirong0", "neirong1"}) {
        const engine::LabelTTF* text = shownText(name);
        ASSERT_NE(text, nullptr) << name;
        EXPECT_TRUE(text->isOutlined()) << name;
        EXPECT_EQ(text->getHorizontalAlignment(), engine::TextAlignment::Left) << name;
        // The label is as wide as its canvas, and that width is where the lines wrap.
        EXPECT_EQ(text->getDimensions().width, view().get(name)->getContentSize().width) << name;
    }

    answer('a');
    answersTakeTouches(false, "after an answer, while its effect plays");
    ASSERT_TRUE(shows(2));
    answersTakeTouches(true, "once the next question waits");
}

TEST_F(ActivityQuiz, AQuitDuringTheLastEffectSendsTheTotalsAndTheEffectsEndSendsThemAgain) {
    Packet set(0x6201);
    set.u8(0).u8(0).u8(1).string("").string("").u8(1).u8(5).u32(30).u32(3).u8(1);
    set.string("Last?").u8(2).string("Yes").u8(1).string("No").u8(0);
    server.replyTo(0x6200, set);
    // An empty list means that the server gives no reply to the totals. The quiz therefore stays
    // open after the quit, and the effect can reach its end.
    server.replyTo(0x6202, std::vector<Packet>{});
    openQuiz();
    ASSERT_TRUE(shows(1));
    answer('a');
    tap("close");
    runFrames(2);
    tap(ui::SimpleMessageBox::getLeftBtnName());
    // Takes the quit's request out first, so that the wait below can only be ended by a second
    // one.
    sample::Request quit = server.next(0x6202);
    EXPECT_EQ(quit.u8(), 1);
    EXPECT_EQ(quit.u8(), 0);
    EXPECT_EQ(quit.u32(), 30u);
    ASSERT_TRUE(runUntil([this] { return server.received(0x6202); }, 3)) << "the effect's end sends again";
    sample::Request again = server.next(0x6202);
    // The numbers are the same as before: the quit added no missed question, since the only one
    // was already answered.
    EXPECT_EQ(again.u8(), 1);
    EXPECT_EQ(again.u8(), 0);
    EXPECT_EQ(again.u32(), 30u);
}

// The totals go out three times here: at each of two presses and once more when the quiz closes
// with the hero dead. Each carries the same numbers, and the server must pay for only one.
TEST_F(ActivityQuiz, AHeroWhoDiesInTheQuizReportsItsTotalsAgainAndIsPaidOnce) {
    uint32_t recordedExperience = 0;
    server.with([&](sample::Realm& realm) { recordedExperience = realm.state<sample::Role>().exp; });
    openQuiz();
    confirm();
    ASSERT_TRUE(shows(1));
    // Set before the quit, because the quiz looks at the hero's life when it goes away.
    GameWorld::localUser()->setHP(0);
    tap("close");
    runFrames(2);
    tap(ui::SimpleMessageBox::getLeftBtnName());
    sample::Request quit = server.next(0x6202);
    // No question was answered, so all four count as missed: 4 x 10 = 40.
    EXPECT_EQ(quit.u8(), 0);
    EXPECT_EQ(quit.u8(), 4);
    EXPECT_EQ(quit.u32(), 40u);
    // Pressed again, the box sends the same totals: the questions left are counted once.
    tap(ui::SimpleMessageBox::getLeftBtnName());
    // Counting the remaining questions again at the second press would give 8 and 80.
    sample::Request twice = server.next(0x6202);
    EXPECT_EQ(twice.u8(), 0);
    EXPECT_EQ(twice.u8(), 4);
    EXPECT_EQ(twice.u32(), 40u);
    waitForReplies();
    runFrames(2);
    ASSERT_EQ(quiz(), nullptr);
    sample::Request again = server.next(0x6202);
    EXPECT_EQ(again.type, 0x6202) << "the quiz gone with the hero dead sends its totals again";
    EXPECT_EQ(again.u8(), 0);
    EXPECT_EQ(again.u8(), 4);
    EXPECT_EQ(again.u32(), 40u);
    runFor(1);
    EXPECT_EQ(confirmText(), "Quiz over: 0 right answers, 40 experience.");
    uint32_t experience = 0;
    server.with([&](sample::Realm& realm) { experience = realm.state<sample::Role>().exp; });
    // One payment adds 40; paying for each of the three requests would add 120.
    EXPECT_EQ(experience, recordedExperience + 40);
    EXPECT_EQ(user().getExp(), experience);
    EXPECT_TRUE(warningLine().empty());
}

// The new set replaces the questions and their values, but the position and the experience
// gathered so far are kept.
TEST_F(ActivityQuiz, ASetThatComesAfterTheStartTakesThePlaceOfTheHeldOne) {
    Packet first(0x6201);
    first.u8(0).u8(0).u8(1).string("").string("").u8(1).u8(20).u32(30).u32(3).u8(2);
    first.string("Old one?").u8(2).string("Yes").u8(1).string("No").u8(0);
    first.string("Old two?").u8(2).string("Yes").u8(1).string("No").u8(0);
    server.replyTo(0x6200, first);
    openQuiz();
    ASSERT_TRUE(shows(1));
    answer('a');
    ASSERT_TRUE(shows(2));
    EXPECT_TRUE(showsText("Old two?"));

    Packet second(0x6201);
    second.u8(0).u8(0).u8(1).string("").string("").u8(2).u8(20).u32(80).u32(3).u8(2);
    second.string("New one?").u8(2).string("Yes").u8(1).string("No").u8(0);
    second.string("New two?").u8(2).string("Yes").u8(1).string("No").u8(0);
    // Arrives unasked while the second question waits, with a countdown of 2 seconds and 80 for a
    // right answer.
    push(second);
    EXPECT_EQ(quiz()->state(), ActivityAnswer::kCountdown) << "its start counts down again";
    // The quiz goes on at the second question of the new set. Had it gone back to the first, a
    // time-out there would have added 3, and the sum below would be 113.
    ASSERT_TRUE(shows(2));
    EXPECT_TRUE(showsText("New two?"));
    answer('a');
    // 30 from the old set's first question and 80 from the new set's second.
    EXPECT_EQ(label("leijijingyan"), "110") << "the new set's experience";
}

TEST_F(ActivityQuiz, WithoutItsLayoutTheQuizClosesAtItsStartAndPopUpsShowAgain) {
    // The file has to be gone before the quiz opens. The start box does not need it and still
    // comes up; the lack shows only when the quiz starts.
    loseFile("dati/ui_dati.gui.xml");
    openQuiz();
    confirm();
    runFrames(2);
    EXPECT_EQ(quiz(), nullptr);
    // This must be false again after the failed start, because pop-ups are held back while the
    // quiz runs.
    EXPECT_FALSE(ActivityAnswer::isInAnswerQuestion());
    EXPECT_FALSE(server.received(0x6202));
    showNoticeBox("A parcel has come.");
    EXPECT_TRUE(runUntil([this] { return confirmText() == "A parcel has come."; }));
}

TEST_F(ActivityQuiz, RefusalsAndACancelledStartCloseTheQuizWithNothingSent) {
    openQuiz();
    cancel();
    runFrames(2);
    EXPECT_EQ(quiz(), nullptr);
    EXPECT_FALSE(server.received(0x6202));

    // A refusal carries a text and a byte. With 1 the text is shown in a box, with 0 on the
    // warning line. The colour mark-up of the first text is not part of what the box shows.
    const struct {
        Packet reply;
        std::string box;
        std::string warning;
    } cases[] = {
        {Packet(0x6201, 1).string("<f color=\"ffff0000\">The quiz opens at eight.</f>").u8(1),
         "The quiz opens at eight.", ""},
        {Packet(0x6201, 1).string("You have played today.").u8(0), "", "You have played today."},
    };
    for (const auto& [reply, box, warning] : cases) {
        server.replyTo(0x6200, reply);
        openQuiz();
        runFrames(2);
        EXPECT_EQ(quiz(), nullptr);
        EXPECT_EQ(confirmText(), box);
        // The warning line is compared only where one is expected; the box text is compared in
        // both cases, and is empty for the second.
        if (!warning.empty()) {
            EXPECT_EQ(warningLine(), warning);
        }
        if (box.empty())
            continue;
        // The box's one button is "answer_ok", which only takes the box away.
        const auto* shown = findNode<PopUpUI>();
        ASSERT_TRUE(shown && shown->getOkAction());
        EXPECT_EQ(shown->getOkAction()->toString(), "answer_ok");
        // openQuiz has sent a 0x6200 of its own, which must be forgotten before checking that the
        // button sends none.
        server.forgetRequests();
        confirm();
        runFrames(2);
        EXPECT_EQ(confirmText(), "");
        EXPECT_EQ(quiz(), nullptr);
        EXPECT_FALSE(server.received(0x6200));
        EXPECT_FALSE(server.received(0x6202));
    }

    // No set at all: the start shows no wait, and the quiz does not keep the window's touches for ever.
    server.replyTo(0x6200, std::vector<Packet>{});
    openQuiz();
    ASSERT_NE(quiz(), nullptr);
    EXPECT_FALSE(netWaitShown());
    tap("nk2");
    runFrames(2);
    const MainMenuUI* menu = MainMenuUI::getInstance();
    EXPECT_FALSE(menu && menu->isFullVisible()) << "the quiz takes every touch from its start";
    runFor(21);
    EXPECT_EQ(quiz(), nullptr);
    EXPECT_FALSE(warningLine().empty());
}

// A refused total brings the server's text on the warning line, and the quiz still closes: it must
// not stay open waiting for totals that were turned down.
TEST_F(ActivityQuiz, ARefusedTotalIsShownAndClosesTheQuiz) {
    server.replyTo(0x6202, Packet::refusal(0x6203, "The quiz is over."));
    openQuiz();
    confirm();
    ASSERT_TRUE(shows(1));
    tap("close");
    runFrames(2);
    tap(ui::SimpleMessageBox::getLeftBtnName());
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(warningLine(), "The quiz is over.");
    EXPECT_EQ(quiz(), nullptr);
}

TEST_F(ActivityQuiz, ATotalsReplyAfterTheQuizHasGoneShowsTheKeptTotals) {
    // These two are static, so they outlast the quiz and a late reply can still be summed up from
    // them. The reply itself carries no numbers.
    ActivityAnswer::m_gRightNum = 2;
    ActivityAnswer::m_gAllExp = 90;
    push(Packet(0x6203));
    EXPECT_EQ(confirmText(), "Quiz over: 2 right answers, 90 experience.");
    confirm();

    // While a quiz is open, its own handler answers.
    openQuiz();
    push(Packet(0x6203));
    runFrames(2);
    EXPECT_EQ(quiz(), nullptr);
    // The 2 and 90 set above are gone: the newly opened quiz starts its totals at zero.
    EXPECT_EQ(confirmText(), "Quiz over: 0 right answers, 0 experience.");
}

// The "é" takes two bytes. With 199 letters before it, byte 200 is its first half; with 1022, its
// first half is byte 1023 and the end mark takes 1024. In both cases the half must be dropped too,
// which leaves just the letters.
TEST_F(ActivityQuiz, ALongTotalsLineIsCutAtItsLimitAndNeverInsideACharacter) {
    // Shown by the world once the quiz has gone, the line keeps to 200 bytes; by the quiz, to its buffer of
    // 1024, the end included. Each limit falls inside the "é".
    for (const auto& [quizOpen, kept] : {std::pair{false, size_t(199)}, std::pair{true, size_t(1022)}}) {
        const std::string longLine = std::string(kept, 'x') + "\xC3\xA9{0%d}{1%d}";
        changeFile("txt/warning.txt", [&](std::string file) {
            // The search includes the line break before the key, so that a longer key ending in
            // 150 is not taken for it; adding 1 steps over that break.
            const size_t line = file.find("\n150=") + 1;
            file.replace(line, file.find('\n', line) - line, "150=" + longLine);
            return file;
        });
        // The texts already read are dropped, so that the changed file is read again on the next
        // use. This is needed in each round, as the line differs.
        quivane::TextParse::release();
        if (quizOpen)
            openQuiz();
        push(Packet(0x6203));
        runFrames(2);
        EXPECT_EQ(confirmText(), std::string(kept, 'x'));
        confirm();
    }
}

} // namespace
} // namespace test
