// The insect game: played to its end on the manor, and its spawn rules on their own.

#include "Classes/manor/game/ManorGame.h"
#include "Classes/app/widget/LabelDynamic.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/manor/ManorBaseData.h"
#include "Classes/manor/view/Manor.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Manor.h"
#include "tests/Classes/manor/ManorScreen.h"
#include "tests/support/game/GuideActions.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace quivane {
namespace {

using testing::HasSubstr;

// Taken in order: the tap asks for the hunt, the first box starts it, the second shows the rules,
// the start animation lets the game run, and the result box leads back to the own manor. A step
// skipped here leaves the next wait without its box, which is why the waits are asserted.
TEST_F(ManorScreen, TheInsectGameIsPlayedToItsEndAndTakesGrowthOffTheFields) {
    tap("zcz");
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "The insect hunt takes one bottle. Start it?");
    EXPECT_EQ(boxCommands(), (std::pair<std::string, std::string>("enterGameConfirm", "enterGameCancel")));
    confirm();
    waitForReplies();
    // Two requests share this number. The tap on zcz sends the one with 0, whose reply opens the
    // question, and the confirm sends the one with 1, whose reply starts the game.
    EXPECT_EQ(server.next(0x6312).u8(), 0);
    EXPECT_EQ(server.next(0x6312).u8(), 1);
    ASSERT_EQ(manor().viewMode(), ManorUI::kGame);
    auto* game = dynamic_cast<ManorGame*>(manor().getManor());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(manor().getManorBaseData()->getBottleCur(), 1);
    EXPECT_FALSE(isShown("zcz"));
    EXPECT_TRUE(isShown("xxxs"));

    // The rules come first; the game waits for them.
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Touch the insects"));
    ASSERT_FALSE(findAll<PopUpUI>().empty());
    EXPECT_EQ(findAll<PopUpUI>().back()->getTextAnchor(), qv::TextAnchor::Left);
    EXPECT_EQ(boxCommands(), (std::pair<std::string, std::string>("gameRule", "")));
    runFor(2);
    EXPECT_FALSE(game->isRunning());
    confirm();
    // The guide may hold the start animation, and with it the game.
    runFrames(2);
    // The start animation is the one that plays or stops among the stage's animations.
    const auto playing = [this] {
        // Other animations may be playing on the stage too, so the test compares counts before and
        // after a step and does not expect a fixed number.
        const auto animations = findAll<ui::SimpleAnimat>();
        return std::ranges::count_if(animations,
                                     [](const ui::SimpleAnimat* each) { return each->isPlayed(); });
    };
    auto guide = engine::makeRef<NewPlayerHelper>();
    test::applyGuideOption(*guide, "enable:manorGamePause");
    runFor(3);
    EXPECT_FALSE(game->isRunning());
    // Counted while the guide holds the game. Releasing the hold must raise the count by exactly
    // one, the start animation, and holding it again must bring the count back to this value.
    const auto paused = playing();
    test::applyGuideOption(*guide, "disable:manorGamePause");
    EXPECT_EQ(playing(), paused + 1);
    // A guide that ends lets it play too.
    test::applyGuideOption(*guide, "enable:manorGamePause");
    EXPECT_EQ(playing(), paused);
    // Drops the test's reference to the helper without disabling the option first, so the hold has
    // to end with the helper itself.
    guide = nullptr;
    EXPECT_EQ(playing(), paused + 1);
    ASSERT_TRUE(runUntil([game] { return game->isRunning(); }, 5));

    int caught = 0;
    // The condition does the playing as well as the waiting: at each check it taps the insects
    // then shown, and it ends the wait once the result box has a text.
    const bool ended = runUntil(
        [&] {
            // The insect's box and the field's button carry the same number, so an insect seen in
            // cz3 is caught by a tap on t3.
            for (int number = 1; number <= 10; ++number) {
                const std::string insect = "cz" + std::to_string(number);
                if (isShown(insect)) {
                    // True for one insect only, the third to be tapped, because the count goes up
                    // right after. The picture then shows a hunt in progress with a score.
                    if (caught == 2)
                        saveScreenshot("manor_game");
                    tap("t" + std::to_string(number));
                    ++caught;
                }
            }
            return !confirmText().empty();
        },
        60);
    ASSERT_TRUE(ended);
    EXPECT_GT(caught, 0);
    EXPECT_GT(game->getScore(), 0u);
    // Copied while the game is still the manor's view. The confirm below brings the own manor
    // back, and the reported points are checked against this copy.
    const uint32_t score = game->getScore();
    EXPECT_THAT(confirmText(), HasSubstr(std::to_string(score) + " points"));
    // The promise in minutes is the square root of the score, capped at 30 and rounded to the
    // nearest whole. A score of 50 gives 7.07 and so 7 minutes; from 900 points on it stays 30.
    const long promised = std::lround(std::min(std::sqrt(double(score)), 30.0));
    EXPECT_THAT(confirmText(), HasSubstr("grow " + std::to_string(promised) + " minutes faster"));
    saveScreenshot("manor_game_result");

    confirm();
    waitForReplies();
    EXPECT_TRUE(server.received(0x6302));
    // The points are reported when the result box is confirmed, not when the hunt ends. The number
    // sent must be the one that the box showed.
    EXPECT_EQ(server.next(0x6313).u32(), score);
    EXPECT_EQ(manor().viewMode(), ManorUI::kOwnManor);
    const std::string promisedCut = "-" + std::to_string(promised) + "min";
    EXPECT_TRUE(runUntil([&] { return showsText(promisedCut); }, 2));
    // A field loses what the box promised, or less when less of its growth was left: one of 11 s loses 11 s.
    std::vector<std::string> lost;
    for (const auto& line : widgets()) {
        // Keeps the texts that begin with a minus and hold no second one, and stores them without
        // it: "-7min " becomes "7min ". Texts with a dash further in are not losses and would
        // spoil the check below.
        if (line.text.rfind("-", 0) == 0 && line.text.find("-", 1) == std::string::npos)
            lost.push_back(line.text.substr(1));
    }
    const std::string promisedLoss = std::to_string(promised) + "min ";
    // At least one field must lose the full promise. Without this, the loop below would also pass
    // if no field had lost anything.
    EXPECT_THAT(lost, testing::Contains(promisedLoss));
    // A shorter loss passes only if it has no minutes in it, so a field that lost some other
    // number of minutes fails here.
    for (const std::string& each : lost)
        EXPECT_TRUE(each == promisedLoss || each.find("min") == std::string::npos) << each;
}

// The clock belongs to the manor's base data, while the view is now the game. The test shows that
// this clock is still advanced when the own manor is not the view.
TEST_F(ManorScreen, TheBottleClockRunsOnThroughTheHunt) {
    ManorGame* game = startTheHunt(5);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(manor().getManor(), game);
    // Clears what was sent on the way into the hunt, so that the request found below can only come
    // from the clock running out during the 0.6 s.
    server.forgetRequests();
    // Half of the time run below, which leaves room for the clock to reach zero and for its
    // request to go out.
    manor().getManorBaseData()->setRecoverTime(0.3f);
    runFor(0.6);
    EXPECT_TRUE(server.received(0x6311)) << "the hunt counts the bottle down";
}

// The end of the start effect is what sets the game running. With its file gone, the question and
// the rules still come and can be confirmed, but no spawn ever follows.
TEST_F(ManorScreen, WithoutItsStartEffectTheInsectGameNeverBegins) {
    loseFile("kaishi.xml");
    tap("zcz");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    confirm();
    auto* game = dynamic_cast<ManorGame*>(manor().getManor());
    ASSERT_NE(game, nullptr);
    // Well beyond the 5 s that the full hunt above allows for the start, so a game that is merely
    // late would be caught.
    runFor(10);
    EXPECT_FALSE(game->isRunning());
    for (int number = 1; number <= 10; ++number)
        EXPECT_FALSE(isShown("cz" + std::to_string(number))) << number;
}

// The hunt itself still runs out and stops, but the result box hangs on the end effect. Without
// the box there is nothing to confirm, so no points are reported and the view remains the game.
TEST_F(ManorScreen, WithoutItsEndEffectTheInsectGameGivesNoResult) {
    loseFile("youxijieshu.xml");
    ManorGame* game = startTheHunt(5);
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(runUntil([game] { return !game->isRunning(); }, 60));
    runFor(3);
    EXPECT_TRUE(confirmText().empty());
    EXPECT_FALSE(server.received(0x6313));
    EXPECT_EQ(manor().viewMode(), ManorUI::kGame);
}

TEST_F(ManorScreen, ASwarmComesHalfASecondAfterTheLastCatchThatReachesItsScoreAndHoldsTheStages) {
    ManorGame* game = startTheHunt(5);
    ASSERT_NE(game, nullptr);
    const auto shownInsects = [&] {
        std::vector<int> shown;
        for (int number = 1; number <= 10; ++number)
            if (isShown("cz" + std::to_string(number)))
                shown.push_back(number);
        return shown;
    };
    // The sample's swarm comes at 40 points, over the game's fields 5 to 9, for 3 s.
    ManorGameSprite catchOfForty;
    // Handing the game a made-up catch sets the score to exactly 40, whatever the hunt happens to
    // spawn and without a tap.
    catchOfForty.score = 40;
    game->spriteTouch(catchOfForty);
    runFor(0.3);
    // A catch without points. It leaves the score at 40 and still restarts the half second: 0.6 s
    // after the first catch the swarm is not there, as only 0.3 s have passed since this one.
    game->spriteTouch(ManorGameSprite{});
    runFor(0.3);
    EXPECT_EQ(game->formationIndex(), 0) << "the second catch starts the wait again";
    runFor(0.3);
    EXPECT_EQ(game->formationIndex(), 1);
    // The game counts its fields from 0 and the layout from 1, so fields 5 to 9 are the boxes cz6
    // to cz10.
    EXPECT_EQ(shownInsects(), (std::vector<int>{6, 7, 8, 9, 10}));
    // The swarm is of the formation's own insect, worth 8 in the sample.
    const uint32_t before = game->getScore();
    tap("t6");
    EXPECT_EQ(game->getScore(), before + 8);
    // Remembered during the swarm. After 2.8 of its 3 seconds the stage must be the same, and the
    // four insects not caught must still be there.
    const uint32_t stage = game->ruleIndex();
    runFor(2.8);
    EXPECT_EQ(shownInsects(), (std::vector<int>{7, 8, 9, 10})) << "no other insect comes meanwhile";
    EXPECT_EQ(game->ruleIndex(), stage);
    // A single insect means both that the swarm's remaining four are gone and that a stage has
    // spawned again.
    ASSERT_TRUE(runUntil([&] { return shownInsects().size() == 1; }, 3)) << "the stages go on";
}

TEST_F(ManorScreen, AnInsectShowsOnItsBoxsBackgroundAndABedbugsEffectMakesWayForTheNext) {
    ManorGame* game = startTheHunt(5);
    ASSERT_NE(game, nullptr);
    const LayoutView layout(manor().getSurface());
    const ManorGameSprite first = game->getSpriteData().front();
    ASSERT_NE(ManorGame::getSpriteImage(first.resId), nullptr);
    LayoutView::Component* box = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            // Stops at the first box found and keeps it, since the checks below need one box with
            // an insect in it, whichever it is.
            for (int number = 1; number <= 10 && !box; ++number)
                if (auto* shown = layout.find("cz" + std::to_string(number)); shown && shown->isVisible())
                    box = shown;
            return box != nullptr;
        },
        20));
    ASSERT_NE(box->getLayerRect(), nullptr);
    EXPECT_EQ(box->getLayerRect()->style, qv::UILayerStyle::Back4Center);
    EXPECT_NE(box->getLayerRect()->getImage(), nullptr);
    EXPECT_EQ(box->getChildrenCount(), 0u) << "the picture is the box's background, not a child";

    // A second bedbug caught while the first one's effect plays: the stage keeps only the latest.
    ManorGameSprite bedbug;
    bedbug.type = ManorGameSprite::kBedbug;
    // Called directly, as waiting for two bedbugs to be drawn would leave the test to chance. The
    // frames in between let the first effect get onto the stage before the second replaces it.
    game->spriteTouch(bedbug);
    runFrames(2);
    game->spriteTouch(bedbug);
    // While the effect plays, a bedbug drawn at random is no insect; once it is over, it comes again.
    game->setSpriteData({bedbug});
    // The bedbug is the only kind in the list, so while its effect plays there is nothing else to
    // choose and the result is -1. The index 0 below is the same bedbug, allowed again.
    EXPECT_EQ(game->createSprite(), -1);
    ASSERT_TRUE(runUntil([game] { return !game->bedbugShown(); }, 10));
    EXPECT_EQ(game->createSprite(), 0);
    runFrames(2);
    auto* stage = layout.find("dh11");
    ASSERT_NE(stage, nullptr);
    // Counts the animations left on the stage. If the second catch had merely covered the first
    // effect, that one could still be among the children here.
    int effects = 0;
    for (engine::Node* child : stage->getChildren())
        effects += dynamic_cast<ui::SimpleAnimat*>(child) != nullptr;
    EXPECT_EQ(effects, 0);
}

TEST_F(ManorScreen, TheStartAndEndEffectsGoOnTheirLastFrameAndTheHuntMovesOnInThatFrame) {
    tap("zcz");
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    auto* game = dynamic_cast<ManorGame*>(manor().getManor());
    ASSERT_NE(game, nullptr);
    // The reference keeps the stage alive for the whole test, since the condition below walks its
    // children at every check.
    engine::Ref<qv_uiedit::UEComponent> stage(LayoutView(manor().getSurface()).find("dh11"));
    ASSERT_NE(stage.get(), nullptr);
    confirm();
    // Frame by frame: in the frame that an effect reaches its last frame it leaves the stage, and what its
    // end brings is there.
    std::vector<engine::Ref<ui::SimpleAnimat>> heard;
    bool endedThisFrame = false;
    std::vector<std::string> afterEffects;
    ASSERT_TRUE(runUntil(
        [&] {
            int effects = 0;
            for (engine::Node* child : stage->getChildren()) {
                auto* effect = dynamic_cast<ui::SimpleAnimat*>(child);
                if (!effect)
                    continue;
                ++effects;
                // Subscribes to an effect once, when it is first seen. The list holds references,
                // so an effect that has left the stage keeps its address and a later one cannot be
                // mistaken for it.
                if (std::ranges::none_of(heard,
                                         [effect](const auto& each) { return each.get() == effect; })) {
                    // The handler only sets a flag. What the screen shows is read after the frame,
                    // when the other work done at the effect's end has taken place too.
                    effect->endFrameEvent += [&](ui::SimpleAnimat*) { endedThisFrame = true; };
                    heard.emplace_back(effect);
                }
            }
            // Reads and clears the flag, so that one end yields one entry. This must stand before
            // the return: the result box appears in the same frame as the last end, and that check
            // is also the last one.
            if (std::exchange(endedThisFrame, false))
                afterEffects.push_back(effects != 0             ? "still shown"
                                       : game->isRunning()      ? "running"
                                       : !confirmText().empty() ? "result"
                                                                : "nothing");
            return !confirmText().empty();
        },
        60));
    // The start effect must leave a running game and the end effect a result box. An effect that
    // left the stage a frame late would give "still shown" instead.
    EXPECT_EQ(afterEffects, (std::vector<std::string>{"running", "result"}));
}

TEST_F(ManorScreen, TheGameLaysOutItsOwnPanelsOverTheManorsWhateverTheyShowed) {
    const LayoutView layout(manor().getSurface());
    const std::vector<std::string> hidden{"button1", "button2", "button3", "back", "hyname", "hylevel",
                                          "jtsj",    "csxs1",   "hfsj1",   "yj1",  "dh11",   "hykb"};
    const std::vector<std::string> shown{"zck", "zckb", "xxxs", "xxxsts"};
    // Puts the panels into the opposite of what the game needs, and the score to 77, so that the
    // checks below cannot pass on a state the manor had already.
    for (const std::string& name : hidden)
        layout.setVisible(name, true);
    for (const std::string& name : shown)
        layout.setVisible(name, false);
    layout.setText("xxxs", "77");
    ManorGame* game = startTheHunt(5);
    ASSERT_NE(game, nullptr);
    for (const std::string& name : hidden)
        EXPECT_FALSE(layout.isVisible(name)) << name;
    for (const std::string& name : shown)
        EXPECT_TRUE(layout.isVisible(name)) << name;
    EXPECT_EQ(layout.textOf("xxxs"), "0");
    EXPECT_THAT(textOf("gzztsk"), HasSubstr("Touch the insects")) << "the rules stay on the board";
}

TEST_F(ManorScreen, ACatchFliesItsPointsToTheScoreWhichChangesOnlyWhenTheyArrive) {
    ManorGame* game = startTheHunt(5);
    ASSERT_NE(game, nullptr);
    int caught = 0;
    ASSERT_TRUE(runUntil(
        [&] {
            // Ends at the first catch. A second one would add its own points and its own flying
            // label, and the score below would no longer be that of one insect.
            for (int number = 1; number <= 10 && !caught; ++number)
                if (isShown("cz" + std::to_string(number))) {
                    tap("t" + std::to_string(number));
                    caught = number;
                }
            return caught != 0;
        },
        20));
    // The first insect of a stage is the least likely kind, which the server lists last.
    const uint32_t score = game->getScore();
    ASSERT_EQ(score, 5u);
    // The game's own score counts the catch at once, while the label waits for the flight. The two
    // differ until the points arrive.
    EXPECT_EQ(textOf("xxxs"), "0") << "the points are still on their way";
    // The flying label holds one small label per character, so the characters are joined before
    // the comparison: "+" and "5" make "+5". The result is null when no such label is on the
    // screen.
    const auto flying = [&, text = "+" + std::to_string(score)]() -> LabelDynamicSin* {
        for (LabelDynamicSin* label : findAll<LabelDynamicSin>()) {
            std::string shown;
            for (const auto& character : label->getLabels())
                shown += character->getString();
            if (shown == text)
                return label;
        }
        return nullptr;
    };
    LabelDynamicSin* points = flying();
    ASSERT_NE(points, nullptr);
    ASSERT_FALSE(points->getLabels().empty());
    EXPECT_EQ(points->getLabels()[0]->getColor().rgb(), 0x00FF00u);
    EXPECT_EQ(points->getLabels()[0]->getFontSize(), 24);
    ASSERT_TRUE(runUntil([&] { return textOf("xxxs") == std::to_string(score); }, 3));
    // The label may still be there in the frame in which the score changes, so its removal gets
    // two frames.
    runFrames(2);
    EXPECT_EQ(flying(), nullptr) << "the flying points are gone at their arrival";
}

TEST_F(ManorScreen, AHuntWithoutACatchSaysSoAndReportsNoPoints) {
    ManorGame* game = startTheHunt(5);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(manor().getSurface()->isEnableChildrenMutiTouch()) << "insects are caught with many fingers";
    // Nothing is tapped, so the hunt runs to its end with a score of 0.
    ASSERT_TRUE(runUntil([&] { return !confirmText().empty(); }, 60));
    EXPECT_FALSE(manor().getSurface()->isEnableChildrenMutiTouch());
    EXPECT_EQ(confirmText(), "You caught no insects this time.");
    EXPECT_EQ(textOf("xxxs"), "0");
    confirm();
    waitForReplies();
    // A hunt without points is reported like any other. The request goes out with 0, and the manor
    // returns as usual.
    EXPECT_EQ(server.next(0x6313).u32(), 0u);
    EXPECT_EQ(manor().viewMode(), ManorUI::kOwnManor);
}

TEST_F(ManorScreen, ARefusedGameIsToldAndTheOwnManorStays) {
    // Set before the tap because the tap itself sends this request. The refusal therefore comes
    // before any question is shown, and the view never changes.
    server.replyTo(0x6312, test::Packet::refusal(0xD072, "You have no bottle left."));
    tap("zcz");
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have no bottle left.");
    EXPECT_EQ(manor().viewMode(), ManorUI::kOwnManor);
}

TEST_F(ManorScreen, AHuntWithNoStagesStartsNothingAndNeverEnds) {
    tap("zcz");
    ASSERT_TRUE(waitForConfirm());
    // One kind of insect, but no stage to spawn it.
    test::Packet start(0xD072);
    start.u8(1).u32(600).u32(0).u8(1).string("Touch the insects.");
    start.u8(0);
    start.u8(1).u8(0).u32(1).u8(100).u16(5);
    start.u8(12).u8(0).u16(500).u16(30);
    // Set only after the question is up. The tap's request has had its usual reply by then, and
    // this packet answers the one sent by the confirm.
    server.replyTo(0x6312, start);
    confirm();
    waitForReplies();
    ASSERT_TRUE(waitForConfirm());
    confirm();
    auto* game = dynamic_cast<ManorGame*>(manor().getManor());
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(runUntil([&] { return !isShown("dh11"); }, 5)) << "the start effect plays out";
    runFor(20);
    // The start effect has played out here, so it is the lack of stages that keeps the game from
    // running. With no run there is no end, no result box and no report.
    EXPECT_FALSE(game->isRunning());
    EXPECT_FALSE(manor().getSurface()->isEnableChildrenMutiTouch());
    for (int number = 1; number <= 10; ++number)
        EXPECT_FALSE(isShown("cz" + std::to_string(number))) << number;
    EXPECT_TRUE(confirmText().empty());
    EXPECT_FALSE(server.received(0x6313));
    EXPECT_EQ(manor().viewMode(), ManorUI::kGame);
}

TEST_F(ManorScreen, LeavingTheHuntTakesItsEffectsItsManyFingersAndItsPicturesWithIt) {
    // A picture that failed stays failed while the game lasts, even once the file is back.
    loseFile("chongzi_3.png");
    ManorGame* game = startTheHunt(5);
    ASSERT_NE(game, nullptr);
    // This first look-up fails and the failure is remembered. The file comes back right after, so
    // the second null can only come from the cache.
    EXPECT_EQ(ManorGame::getSpriteImage(3), nullptr);
    restoreFile("chongzi_3.png");
    EXPECT_EQ(ManorGame::getSpriteImage(3), nullptr);

    // The screen is closed below. These references keep its surface and stage alive, so that they
    // can still be asked what the game left behind.
    engine::Ref<ui::UESurfaceNode> surface(manor().getSurface());
    engine::Ref<qv_uiedit::UEComponent> stage(LayoutView(surface.get()).find("dh11"));
    ASSERT_NE(stage.get(), nullptr);
    const auto effects = [&] {
        int count = 0;
        for (auto* child : stage->getChildren())
            count += dynamic_cast<ui::SimpleAnimat*>(child) != nullptr;
        return count;
    };
    ASSERT_TRUE(surface->isEnableChildrenMutiTouch());
    // The hunt goes with the screen, its end effect still playing.
    ASSERT_TRUE(runUntil([&] { return effects() == 1 && !game->isRunning(); }, 60));
    // Closed while the end effect is on the stage, so the game cannot rely on the effect's end to
    // remove it and has to do so on its way out.
    tap("close");
    ASSERT_TRUE(runUntil([] { return ManorUI::getInstance() == nullptr; }, 2));
    runFrames(2);
    EXPECT_FALSE(surface->isEnableChildrenMutiTouch());
    EXPECT_EQ(effects(), 0);
    EXPECT_NE(ManorGame::getSpriteImage(3), nullptr) << "the cache went with the game";
}

// Here the screen closes in the middle of the run, before the hunt's own end could switch the many
// fingers off. Leaving has to do it.
TEST_F(ManorScreen, LeavingARunningHuntTakesItsManyFingersAway) {
    ManorGame* game = startTheHunt(5);
    ASSERT_NE(game, nullptr);
    engine::Ref<ui::UESurfaceNode> surface(manor().getSurface());
    ASSERT_TRUE(surface->isEnableChildrenMutiTouch());
    tap("close");
    ASSERT_TRUE(runUntil([] { return ManorUI::getInstance() == nullptr; }, 2));
    runFrames(2);
    EXPECT_FALSE(surface->isEnableChildrenMutiTouch());
}

/// Wheat that ripens in two minutes, so that the hunt's smallest reward ripens what is sown before it.
class ManorOfQuickWheat : public ManorScreen {
protected:
    void prepare(sample::Realm& realm) override {
        ManorScreen::prepare(realm);
        // Changed after the base has prepared the realm, so that this value is the one that stays.
        // The 120 seconds are the "0:2:0" expected on the fields.
        realm.state<sample::Manor>().seeds[0].growSeconds = 120;
    }
};

TEST_F(ManorOfQuickWheat, AFriendsManorShowsNoneOfTheOwnCropsAndAfterTheHuntTheOwnWheatIsRipe) {
    tap("button1");
    waitForReplies();
    // In the layout the field's number written twice names the label with the crop's time, and
    // written three times the one with its name: w44 and w444 for field 4.
    for (const char* field : {"4", "5", "7"}) {
        EXPECT_EQ(textOf(std::string("w") + field + field + field), "Wheat");
        EXPECT_EQ(textOf(std::string("w") + field + field), "0:2:0") << field;
    }

    // Brenna has four fields; the others are not hers to show, neither the own wheat nor its times.
    visit("Brenna");
    const LayoutView components(manor().getSurface());
    // The own wheat stands on fields 5 and 7, which Brenna does not have. These are where
    // something of the own manor could be left showing.
    for (const std::string field : {"5", "6", "7", "8"}) {
        EXPECT_FALSE(isShown("w" + field + field)) << field;
        EXPECT_FALSE(isShown("w" + field + field + field)) << field;
        EXPECT_FALSE(isShown(field + field + field)) << "the own condition of " << field;
        EXPECT_TRUE(isShown(field + field)) << "locked: " << field;
        // The crop is looked up as a child of the field's canvas because it has no name in the
        // layout. A crop left there would not be noticed by the label checks above.
        engine::Node* canvas = components.find(field);
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->getChildByTag(ManorField::kCropTag), nullptr) << "the own crop on " << field;
    }
    saveScreenshot("manor_friend_beside_the_own_wheat");

    // The hunt, taken from her manor as the player may: the own wheat ripens by it.
    ManorGame* game = startTheHunt(5);
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(isShown("w55")) << "the game's fields show no crop's time";
    ASSERT_TRUE(runUntil(
        [&] {
            for (int number = 1; number <= 10; ++number)
                if (isShown("cz" + std::to_string(number)))
                    tap("t" + std::to_string(number));
            return !confirmText().empty();
        },
        60));
    ASSERT_GT(game->getScore(), 0u);
    EXPECT_THAT(confirmText(), HasSubstr("minutes faster"));
    confirm();
    waitForReplies();
    ASSERT_EQ(manor().viewMode(), ManorUI::kOwnManor);
    EXPECT_TRUE(runUntil(
        [&] { return textOf("w44") == "Ripe" && textOf("w55") == "Ripe" && textOf("w77") == "Ripe"; }, 5));
    // Gives the labels time to fall back to a remaining time, should the state they get later
    // disagree with the ripening shown first.
    runFor(2);
    EXPECT_EQ(textOf("w55"), "Ripe") << "and it stays so";
    saveScreenshot("manor_ripe_after_the_hunt");

    // The server agrees: a tap harvests the field, with no fee asked.
    server.forgetRequests();
    tap("t5");
    waitForReplies();
    sample::Request harvest = server.next(0x630B);
    // The second byte names the field that was tapped.
    EXPECT_EQ(harvest.u8(), 1);
    EXPECT_EQ(harvest.u8(), 5);
    EXPECT_TRUE(runUntil([&] { return !isShown("w55"); }, 3)) << "harvested";
}

// The game on its own, without a manor or its layout. The tests feed it rules and insects and call
// its steps themselves, so no spawn depends on a screen or on real time.
class InsectGame : public test::InGame {
protected:
    static ManorGameSprite sprite(uint8_t type, float probability) {
        ManorGameSprite kind;
        kind.setType(type);
        kind.setResId(1);
        kind.setProbability(probability);
        kind.setScore(1);
        return kind;
    }
    // The frequency is the wait in seconds between two spawns, not a rate, and the show count is
    // how many spawns the stage has before the next one begins.
    static ManorGameRule rule(float frequency, uint32_t showCount, float remainTime) {
        ManorGameRule stage;
        stage.setFrequency(frequency);
        stage.setShowCount(showCount);
        stage.setRemainTime(remainTime);
        return stage;
    }

    engine::Ref<ManorGame> game{ManorGame::create()};
};

TEST_F(InsectGame, SortsItsInsectsByChanceAndStartsEveryStageWithTheFirst) {
    std::vector sprites{sprite(0, 0.5f), sprite(3, 0.1f), sprite(4, 0.5f), sprite(2, 0.3f)};
    ManorGame::sortByProbability(sprites);
    // The chances come out as 0.1, 0.3, 0.5, 0.5. The two equal ones must keep the order they were
    // given in, type 0 before type 4, so the sort has to be stable.
    EXPECT_EQ(sprites[0].type, 3);
    EXPECT_EQ(sprites[1].type, 2);
    EXPECT_EQ(sprites[2].type, 0);
    EXPECT_EQ(sprites[3].type, 4);

    game->setSpriteData({sprite(0, 0.1f), sprite(0, 1.0f)});
    game->setRule({rule(1, 4, 1)});
    // A limit that the 20 draws cannot reach, so that no forced bedbug mixes with the ordinary
    // choice.
    game->setBedbugLimit(200);
    // No spawn of the stage is past, so the chances count for nothing yet: 0 of 4 turns even the
    // second insect's 1.0 into 0, and the first insect comes.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(game->createSprite(), 0);
}

TEST_F(InsectGame, LaterInAStageTheFirstInsectWhoseRisingChanceBeatsTheDrawComes) {
    // Frequency 0 spawns on every tick; without fields nothing shows, but the stage counts its spawns.
    game->setRule({rule(0, 4, 1)});
    game->setBedbugLimit(200);
    // These two ticks are the spawns that count. The draws below do not move the stage on, so they
    // can be repeated at the same odds.
    game->updateGame(0.01f);
    game->updateGame(0.01f);
    // Two of four spawns are past: every chance counts half. A chance of 2 beats any draw, one of 0 none.
    const struct {
        std::vector<ManorGameSprite> sprites;
        int kind;
    } cases[] = {
        {{sprite(0, 0), sprite(0, 0), sprite(3, 2)}, 2},
        {{sprite(0, 0), sprite(3, 2), sprite(4, 2)}, 1},
        {{sprite(0, 0), sprite(3, 0.01f)}, 0}, // a chance below one in a hundred is none
    };
    // Where two kinds would beat the draw, the earlier one in the list comes, and where none does,
    // the first insect does. In the last case 0.01 is halved to 0.005.
    for (const auto& [sprites, kind] : cases) {
        game->setSpriteData(sprites);
        for (int draw = 0; draw < 20; ++draw)
            EXPECT_EQ(game->createSprite(), kind) << sprites.size();
    }

    // The same two spawns of a stage of eight: a chance of 1 comes about once in four.
    game->setRule({rule(0, 8, 1)});
    // Setting the rule anew keeps the two spawns already counted, so the chance of 1 now weighs 2
    // / 8 = 0.25.
    game->setSpriteData({sprite(0, 0), sprite(3, 1)});
    int second = 0;
    for (int draw = 0; draw < 1000; ++draw)
        second += game->createSprite() == 1;
    // About 250 of 1000 draws are expected, with a standard deviation near 14. The bounds lie 80
    // away on either side, so a chance failure is very unlikely.
    EXPECT_GT(second, 170);
    EXPECT_LT(second, 330);
}

TEST_F(InsectGame, CountsTheOtherInsectsTowardsTheNextBedbug) {
    // With a chance of 0 the bedbug in second place never wins a draw, so an index of 1 can only
    // mean that it was forced.
    const std::vector others{sprite(0, 0), sprite(2, 0)};
    const std::vector bedbugs{sprite(2, 0), sprite(2, 0)};
    const struct {
        const std::vector<ManorGameSprite>& sprites;
        int kind;
    } spawns[] = {
        {others, 0}, {others, 0},  {others, 1}, // two others, then the bedbug is forced
        {others, 0}, {bedbugs, 0},              // a bedbug drawn at random starts the count again
        {others, 0}, {others, 0},  {others, 1},
    };
    // The stage never advances in this test, so the order of the results comes from the bedbug
    // count alone. If the random bedbug did not reset that count, the seventh spawn would already
    // be forced.
    game->setRule({rule(1, 4, 1)});
    game->setBedbugLimit(2);
    for (size_t index = 0; index < std::size(spawns); ++index) {
        game->setSpriteData(spawns[index].sprites);
        EXPECT_EQ(game->createSprite(), spawns[index].kind) << index;
    }
}

TEST_F(InsectGame, ForcesABedbugAtItsLimitAndNoneWithoutOne) {
    game->setRule({rule(1, 0, 1)});
    game->setSpriteData({sprite(0, 0.1f), sprite(2, 0.5f)});
    // A limit of 0 is reached before any other insect has come, so the bedbug is forced at each
    // spawn, though it is not the first in the list.
    game->setBedbugLimit(0);
    EXPECT_EQ(game->createSprite(), 1);
    EXPECT_EQ(game->createSprite(), 1);

    // Now the bedbug stands first. The forced spawn then yields -1 and does not fall back to the
    // other insect.
    game->setSpriteData({sprite(2, 0.1f), sprite(0, 0.5f)});
    EXPECT_EQ(game->createSprite(), -1);

    game->setSpriteData({});
    EXPECT_EQ(game->createSprite(), -1);
    EXPECT_FALSE(game->showSprite(1));
}

TEST_F(InsectGame, RunsItsStagesInOrderAndAFormationHoldsThem) {
    // The second stage has neither a wait nor a count, to show that such a stage still spawns once
    // and then ends.
    game->setRule({rule(0.5f, 2, 1), rule(0, 0, 1)});
    ManorGameFormation everyFieldFree;
    everyFieldFree.setKillNum(40);
    everyFieldFree.setRemainTime(1);
    game->setFormation({everyFieldFree});
    ManorGameSprite catchOfForty;
    catchOfForty.score = 40;
    const struct {
        // The steps that meet at a threshold are quarters of a second, which a float holds
        // exactly, so whether a sum reaches 0.5 does not depend on rounding.
        float seconds;
        bool catchFirst;
        uint32_t stage;
        uint8_t formation;
    } steps[] = {
        {0.25f, false, 0, 0}, // the first spawn comes one frequency after the stage began
        {0.25f, true, 0, 0},  // the catch brings the formation half a second later
        {0.25f, false, 0, 1}, // it holds the stages for its time and 0.3 s more
        {1.25f, false, 0, 1}, {0.25f, false, 0, 1}, {0.25f, false, 0, 1}, // the first spawn
        {0.5f, false, 1, 1},                                              // the second ends the stage
        {0.01f, false, 2, 1}, // frequency 0 spawns at once, and a count of 0 ends after it
    };
    for (size_t index = 0; index < std::size(steps); ++index) {
        // The catch comes before the update, so that this tick already counts: 0.25 s here and
        // 0.25 s in the next step make the half second. The hold is then 1 + 0.3 s, which the 1.25
        // s step does not use up.
        if (steps[index].catchFirst)
            game->spriteTouch(catchOfForty);
        game->updateGame(steps[index].seconds);
        EXPECT_EQ(game->ruleIndex(), steps[index].stage) << index;
        EXPECT_EQ(game->formationIndex(), steps[index].formation) << index;
    }
}

// A catch that passes two kill numbers at once brings the next formation only; the one after it waits for
// another catch.
TEST_F(InsectGame, ACatchBringsOneFormationHoweverManyScoresItPasses) {
    // The wait of 100 s is far longer than the test runs, so no stage spawns and only the
    // formations move.
    game->setRule({rule(100, 1, 1)});
    ManorGameFormation first;
    first.setKillNum(10);
    first.setRemainTime(0.5f);
    // Copied from the first, so the two differ in their kill number alone: 10 and 20, both passed
    // by the catch of 30.
    ManorGameFormation second = first;
    second.setKillNum(20);
    game->setFormation({first, second});
    ManorGameSprite catchOfThirty;
    catchOfThirty.score = 30;
    game->spriteTouch(catchOfThirty);
    // Three seconds cover the half-second wait and the first formation's 0.5 + 0.3 s with time to
    // spare. A second formation that needed no new catch would have come by then.
    for (int tick = 0; tick < 30; ++tick)
        game->updateGame(0.1f);
    EXPECT_EQ(game->formationIndex(), 1);
    // This catch has no points. The score has been past 20 since the first one, and it is the
    // catch itself that was still needed.
    game->spriteTouch(ManorGameSprite{});
    for (int tick = 0; tick < 6; ++tick)
        game->updateGame(0.1f);
    EXPECT_EQ(game->formationIndex(), 2) << "the next catch brings the second";
}

// The records are counted objects that the game copies as values: a copy takes every field, not the count.
TEST_F(InsectGame, ItsRecordsCopyEveryFieldAndKeepACountOfTheirOwn) {
    ManorGameSprite bedbug = sprite(ManorGameSprite::kBedbug, 0.4f);
    bedbug.setResId(7);
    bedbug.setScore(9);
    // Raises the source's count to 2, so that a copy which took the count along would show 2
    // instead of its own 1.
    bedbug.retain();
    ManorGameSprite copied;
    // Assignment to an existing record and construction from one are separate operations, so both
    // are tried.
    copied = bedbug;
    EXPECT_EQ(copied.getType(), ManorGameSprite::kBedbug);
    EXPECT_EQ(copied.getResId(), 7u);
    EXPECT_FLOAT_EQ(copied.getProbability(), 0.4f);
    EXPECT_EQ(copied.getScore(), 9);
    const ManorGameSprite constructed(bedbug);
    EXPECT_EQ(constructed.getResId(), 7u);
    EXPECT_EQ(copied.retainCount(), 1u);
    EXPECT_EQ(constructed.retainCount(), 1u);
    EXPECT_EQ(bedbug.retainCount(), 2u);
    // Gives back the extra count taken above before the record, a local variable, goes out of
    // scope.
    bedbug.release();

    const ManorGameRule stage = rule(0.5f, 3, 2);
    ManorGameRule stageCopy;
    stageCopy = stage;
    EXPECT_EQ(std::tuple(stageCopy.getFrequency(), stageCopy.getShowCount(), stageCopy.getRemainTime()),
              std::tuple(0.5f, 3u, 2.0f));
    ManorGameFormation swarm;
    swarm.setKillNum(40);
    swarm.setValue(0x3e0);
    swarm.setRemainTime(3);
    const ManorGameFormation swarmCopy(swarm);
    EXPECT_EQ(std::tuple(swarmCopy.getKillNum(), swarmCopy.getValue(), swarmCopy.getRemainTime()),
              std::tuple(uint16_t{40}, uint16_t{0x3e0}, 3.0f));
}

TEST_F(InsectGame, TurnsTheScoreIntoItsReward) {
    // The reward is the score raised to the rate and capped at the limit. 100 to the power 0.5 is
    // 10; 3600 gives 60 and is cut to 30; a rate of 0 gives 1 for a score of 7.
    const struct {
        uint32_t score;
        float rate;
        float limit;
        float reward;
    } cases[] = {{100, 0.5f, 30, 10}, {3600, 0.5f, 30, 30}, {7, 0, 30, 1}, {1, 2, 30, 1}};
    for (const auto& [score, rate, limit, reward] : cases)
        EXPECT_FLOAT_EQ(ManorGame::rewardOf(score, rate, limit), reward) << score << " at " << rate;
}

} // namespace
} // namespace quivane
