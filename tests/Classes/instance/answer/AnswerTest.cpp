// The quiz map as it is played: the invitation, the start box, the questions with their climbing reward and
// hearts, the revealed tiles, being put out, and the result that leaves the map.

#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/Post.h"
#include "Classes/instance/answer/AnswerUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/event.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/map/GameMap.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include "sample/server/modules/Role.h"

namespace quivane {
namespace {

using test::Packet;

Packet question(uint8_t lives, uint8_t seconds, uint32_t total, const std::string& words = "Two or four?") {
    return Packet(msg::AnswerQuestion).u8(lives).u8(seconds).u32(total).string(words);
}

Packet revealed(uint8_t outcome, uint8_t lives, const std::string& broadcast = "") {
    return Packet(msg::AnswerRevealed).u8(outcome).u8(lives).u16(10).u16(20).u32(300).string(broadcast);
}

class QuizMap : public test::InGame {
protected:
    /// The panel that the game menu builds on the quiz map, here in the town, with its tick stopped.
    AnswerUI* addPanel() {
        AnswerUI* panel = AnswerUI::getInstance();
        GameMenu::current()->addChild(panel);
        runFrames(1);
        return panel;
    }
    /// Animations on the map and in the question's canvas.
    std::pair<size_t, size_t> marks() const {
        std::pair<size_t, size_t> found;
        for (const auto* animation : findAll<ui::SimpleAnimat>()) {
            for (const engine::Node* up = animation->getParent(); up; up = up->getParent()) {
                if (dynamic_cast<const GameMap*>(up)) {
                    ++found.first;
                    break;
                }
                if (dynamic_cast<const AnswerUI*>(up)) {
                    ++found.second;
                    break;
                }
            }
        }
        return found;
    }
    std::vector<std::string> hearts() const {
        std::vector<std::string> shown;
        for (const char* name : {"h1", "h2", "h3", "k1", "k2", "k3", "6"})
            if (isShown(name))
                shown.push_back(name);
        return shown;
    }
};

TEST_F(QuizMap, TheInvitationLeadsThroughTheQuestionsToTheResultAndBack) {
    push(Packet(msg::QuizInvitation).string("Join the quiz?").u8(20));
    confirm();
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::Quiz);
    EXPECT_TRUE(userData().getAnswerFlag());
    AnswerUI* panel = findNode<AnswerUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(showsText("Stand on the tile of your answer!"));
    EXPECT_TRUE(showsText("The quiz is about to begin"));
    ASSERT_TRUE(runUntil([&] { return showsText("Which herb closes a wound fastest?"); }, 6));
    EXPECT_FALSE(showsText("Stand on the tile of your answer!"));
    runFor(2);
    EXPECT_GT(panel->shownReward(), 0);
    EXPECT_LT(panel->shownReward(), 600);
    saveScreenshot("quiz_map_question");

    ASSERT_TRUE(runUntil([&] { return !findAll<Post>().empty(); }, 8));
    EXPECT_EQ(panel->shownReward(), 600);
    EXPECT_EQ(marks(), std::make_pair(size_t(1), size_t(1)));
    saveScreenshot("quiz_map_revealed");

    ASSERT_TRUE(runUntil([&] { return isShown("k1"); }, 12));
    EXPECT_EQ(hearts(), (std::vector<std::string>{"h2", "h3", "k1"}));
    EXPECT_EQ(panel->shownReward(), 600) << "the wrong answer adds nothing";

    ASSERT_TRUE(runUntil([&] { return findNode<AnswerResult>() != nullptr; }, 6));
    EXPECT_FALSE(userData().getAnswerFlag());
    EXPECT_TRUE(isShown("11"));
    EXPECT_FALSE(isShown("12"));
    EXPECT_EQ(textOf("4"), "600") << "the gold of the right answer";
    EXPECT_EQ(textOf("3"), "2");
    saveScreenshot("quiz_map_result");
    tap("hc");
    waitForMap();
    EXPECT_TRUE(server.received(msg::AnswerExit));
    EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
    EXPECT_EQ(findNode<AnswerUI>(), nullptr);
    EXPECT_EQ(findNode<AnswerResult>(), nullptr);
}

TEST_F(QuizMap, ALeaveAskedOfTheServerIsToldOnTheMapReached) {
    push(Packet(msg::QuizInvitation).string("Join the quiz?").u8(20));
    confirm();
    waitForMap();
    ASSERT_EQ(userData().mapKind, MapKind::Quiz);
    SendHandler::answerExitMap();
    waitForMap();
    EXPECT_EQ(userData().mapKind, MapKind::OpenWorld);
    EXPECT_TRUE(waitForText("You left the quiz.")) << "on the town, after the move";
}

TEST_F(QuizMap, TheMeadowQuizInvitesOverTheOpenHallAndPaysTheGoldThatItFloatsAndNames) {
    const int64_t goldBefore = userData().getMoney();
    uint32_t recordedGold = 0;
    server.with([&](sample::Realm& realm) { recordedGold = realm.state<sample::Role>().money; });
    tap(*MainUI::getInstance()->getMenuButton(MainUI::kActivityButton));
    waitForReplies();
    runFor(1);
    ASSERT_TRUE(tap("shiduan"));
    waitForReplies();
    // The quiz stands last in the list.
    const engine::Rect rows =
        test::viewRect(*LayoutView(CHuoDong::getInstance()->getSurface()).get("huadong"));
    for (int pull = 0; pull < 2; ++pull) {
        drag({rows.centre().x, rows.centre().y + 150}, {rows.centre().x, rows.centre().y - 150});
        runFor(1);
    }
    ASSERT_TRUE(tapText("Meadow quiz"));
    const auto join = [this] {
        return tap(LayoutView(CHuoDong::getInstance()->getSurface()).isVisible("but1") ? "but1" : "but2");
    };
    const auto invited = [this] {
        return runUntil([&] { return confirmText().find("The meadow quiz begins.") != std::string::npos; },
                        3);
    };

    // The invitation comes over the open hall; left alone, it closes as its count reaches 0.
    ASSERT_TRUE(join());
    ASSERT_TRUE(invited());
    EXPECT_NE(CHuoDong::getInstance(), nullptr);
    ASSERT_TRUE(runUntil([&] { return showsText("Seconds left: 0"); }, 25));
    runFor(1.1);
    EXPECT_TRUE(confirmText().empty()) << "the invitation has run out";
    EXPECT_NE(CHuoDong::getInstance(), nullptr) << "the hall stays";

    // Asked again, it is taken. The right answer floats the gold that it pays, by the purse's own word.
    ASSERT_TRUE(join());
    ASSERT_TRUE(invited());
    confirm();
    waitForMap();
    ASSERT_EQ(userData().mapKind, MapKind::Quiz);
    ASSERT_TRUE(runUntil([&] { return showsText("Gold+600"); }, 15));
    saveScreenshot("quiz_map_gold_floats");
    runFrames(2);
    EXPECT_EQ(userData().getMoney(), goldBefore + 600);
    EXPECT_TRUE(showsText("Gold gained: 600"));

    // The result names the gold as the reveal did, and its experience reaches the hero too.
    ASSERT_TRUE(runUntil([&] { return findNode<AnswerResult>() != nullptr; }, 15));
    runFrames(2);
    EXPECT_TRUE(showsText("Gold"));
    EXPECT_EQ(textOf("4"), "600");
    EXPECT_EQ(textOf("2"), "120");
    EXPECT_TRUE(showsText("Experience gained: 120"));
    saveScreenshot("quiz_map_result_paid");
    tap("hc");
    waitForMap();
    server.with([&](sample::Realm& realm) {
        EXPECT_EQ(realm.state<sample::Role>().money, recordedGold + 600);
        EXPECT_EQ(int64_t(realm.state<sample::Role>().money), userData().getMoney());
    });
}

TEST_F(QuizMap, ATapOnThePanelsBackdropBesideItsFiguresWalksTheHero) {
    // A build of the layouts in which every canvas takes touches, the panel's backdrop too.
    useContraryLayouts(test::Contrary::On);
    addPanel();
    const auto backdrop = find("totalcontainers");
    const auto lastFigure = find("6");
    ASSERT_TRUE(backdrop && lastFigure);
    const engine::Point beside{(lastFigure->rect.maxX() + backdrop->rect.maxX()) / 2,
                               lastFigure->rect.centre().y};
    ASSERT_TRUE(backdrop->rect.contains(beside));
    const engine::Point start = user().getPosition();
    tapMap(beside);
    EXPECT_TRUE(runUntil([&] { return user().getPosition() != start; }, 3)) << "the backdrop keeps the tap";
}

TEST_F(QuizMap, TheRewardClimbsInThreePhasesAndEndsOnTheTotal) {
    AnswerUI* panel = addPanel();
    push(question(3, 10, 1000));
    panel->unscheduleAll();
    EXPECT_EQ(award_arry, (std::array<int32_t, 3>{22, 1, 1}));
    // The pushed frame may have ticked already; from here each tick is counted.
    int32_t shown = panel->shownReward();
    float left = 10 - float(shown / 22) * AnswerUI::kTick;
    while (left - AnswerUI::kTick >= 0) {
        left -= AnswerUI::kTick;
        panel->remainTimeUpdate(AnswerUI::kTick);
        const int32_t step = int32_t(left) > 5 ? 22 : 1;
        EXPECT_EQ(panel->shownReward(), std::min(shown + step, 1000)) << left;
        shown = panel->shownReward();
    }
    panel->remainTimeUpdate(AnswerUI::kTick);
    EXPECT_EQ(panel->shownReward(), 1000);

    // No time to answer in: no steps, where the phases would divide by nought, and no count-up either.
    push(question(3, 0, 1500));
    EXPECT_EQ(award_arry, (std::array<int32_t, 3>{0, 0, 0}));
    runFor(1);
    EXPECT_EQ(panel->shownReward(), 1000);
}

TEST_F(QuizMap, TheStepsDivideInDoublePrecision) {
    // Over 3 s the first phase has 3 x 0.4 / 0.1 ticks, a hair above 12 in double precision.
    addPanel();
    push(question(3, 3, 27));
    EXPECT_EQ(award_arry, (std::array<int32_t, 3>{1, 0, 0}));
}

// A start countdown beside a question's: both write the time in each tick, the question's last, so its
// seconds are the ones shown.
TEST_F(QuizMap, BesideAStartCountdownTheTimeShownIsTheQuestions) {
    addPanel();
    push(question(3, 10, 1000));
    push(Packet(msg::AnswerStart).u8(30).u8(2).string("Soon."));
    runFor(0.35);
    const engine::LabelAtlas* time = nullptr;
    for (const auto* digits : findAll<engine::LabelAtlas>())
        if (digits->getTag() == AnswerUI::kTimeDigitsTag)
            time = digits;
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->getString(), "9");
}

TEST_F(QuizMap, HeartsRevealsAndBeingPutOut) {
    AnswerUI* panel = addPanel();
    for (int lives : {3, 5, -1})
        panel->heartChange(lives);
    EXPECT_EQ(hearts(), (std::vector<std::string>{"h1", "h2", "h3"}));
    push(question(1, 4, 100));
    EXPECT_EQ(hearts(), (std::vector<std::string>{"h3", "k1", "k2"}));

    // A missed answer marks the tile and shows the number, but nothing in the question's place; a blank
    // broadcast posts nothing.
    const size_t onTheTown = marks().first;
    push(revealed(2, 1));
    EXPECT_EQ(marks(), std::make_pair(onTheTown + 1, size_t(0)));
    // Tile (10, 20) is marked at its centre.
    const auto animations = findAll<ui::SimpleAnimat>();
    EXPECT_TRUE(std::ranges::any_of(animations, [](const ui::SimpleAnimat* mark) {
        return mark->getPositionX() == 336 && mark->getPositionY() == 656;
    }));
    EXPECT_TRUE(findAll<Post>().empty());
    // Each mark plays once and goes.
    runFor(1);
    EXPECT_EQ(marks(), std::make_pair(onTheTown, size_t(0)));
    push(revealed(0, 1, "Four it was."));
    EXPECT_EQ(marks(), std::make_pair(onTheTown + 1, size_t(1)));
    EXPECT_EQ(findAll<Post>().size(), 1u);

    // A refused question changes nothing; being put out empties every heart, whatever the result.
    push(Packet::refusal(msg::AnswerQuestion, "No quiz now."));
    EXPECT_EQ(warningLine(), "No quiz now.");
    EXPECT_EQ(hearts(), (std::vector<std::string>{"h3", "k1", "k2"}));
    push(Packet(msg::AnswerExitMapReply, 1).string("You are out.").u8(3));
    EXPECT_TRUE(showsText("You are out."));
    EXPECT_EQ(hearts(), (std::vector<std::string>{"k1", "k2", "k3", "6"}));
    runFor(4);
    EXPECT_FALSE(showsText("You are out."));
}

// The panel's actions close the quiz's box, whichever of its two actions comes, and no other action does.
TEST_F(QuizMap, TheQuizsBoxGoesOnEitherOfItsActions) {
    AnswerUI* panel = addPanel();
    push(Packet(msg::AnswerStart).u8(5).u8(9).string("Soon."));
    ASSERT_TRUE(runUntil([&] { return confirmText() == "Soon."; }));
    const auto act = [&](const std::string& name) {
        auto action = engine::makeRef<ui::Action>(name);
        ui::ActionEvent event(nullptr, action.get());
        panel->itemAction(nullptr, &event);
        runFrames(2);
    };
    act("answer_join_ok");
    EXPECT_EQ(confirmText(), "Soon.") << "another action leaves it";
    act("kickout_ok");
    EXPECT_EQ(confirmText(), "");
}

TEST_F(QuizMap, ThePushesOfTheQuizLeaveTheWaitForAnotherReplyStanding) {
    addPanel();
    showNetWait();
    for (const Packet& pushed : {Packet(msg::AnswerStart).u8(5).u8(2).string("Soon."), question(3, 10, 1000),
                                 revealed(1, 3), Packet::refusal(msg::AnswerQuestion, "No quiz now.")}) {
        push(pushed);
        EXPECT_TRUE(netWaitShown()) << std::hex << pushed.type;
    }
    EXPECT_EQ(warningLine(), "No quiz now.");
    closeNetWait();
}

TEST_F(QuizMap, TheResultShowsItsVerdictAndAShortOneNothing) {
    for (uint8_t flag : {0, 1, 2}) {
        push(Packet(msg::QuizResultScreen).u8(flag).u8(3).u8(1).u32(0x80000000u).u32(7));
        ASSERT_NE(findNode<AnswerResult>(), nullptr);
        EXPECT_EQ(isShown("11"), flag == 1);
        EXPECT_EQ(isShown("12"), flag != 1);
        EXPECT_EQ(textOf("2"), "-2147483648");
        findNode<AnswerResult>()->setClosedEvent();
        runFrames(2);
    }
    // Only its button leaves: any other, a "close" of its layout too, leaves it open and sends nothing.
    push(Packet(msg::QuizResultScreen).u8(1).u8(3).u8(1).u32(5).u32(7));
    ASSERT_NE(findNode<AnswerResult>(), nullptr);
    auto* button = LayoutView(findNode<AnswerResult>()->getSurface()).get("hc");
    ASSERT_NE(button, nullptr);
    server.forgetRequests();
    for (const char* other : {"close", "b9"}) {
        button->changeName(other);
        tap(other);
        runFrames(2);
        EXPECT_NE(findNode<AnswerResult>(), nullptr) << other;
    }
    EXPECT_FALSE(server.received(msg::AnswerExit));
    button->changeName("hc");
    tap("hc");
    EXPECT_TRUE(test::isEmptyRequest(server.next(msg::AnswerExit)));
    runFrames(2);
    EXPECT_EQ(findNode<AnswerResult>(), nullptr);

    push(Packet(msg::QuizResultScreen).u8(1).u8(3).u8(1).u32(5));
    EXPECT_EQ(findNode<AnswerResult>(), nullptr);
    // A refused result is only its warning: the player stays in the quiz.
    userData().setAnswerFlag(true);
    push(Packet::refusal(msg::QuizResultScreen, "No results yet."));
    EXPECT_EQ(warningLine(), "No results yet.");
    EXPECT_EQ(findNode<AnswerResult>(), nullptr);
    EXPECT_TRUE(userData().getAnswerFlag());
}

} // namespace
} // namespace quivane
