// The race-to-first screen and its rewards pop-up, as they are played.

#include "Classes/instance/board/first/FirstRank.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/unit/player/Player.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"
#include "tests/support/game/ScreenRoads.h"

#include <algorithm>

namespace test {
namespace {

using namespace quivane;

class RaceToFirstFromTheBoards : public OnTheRoads {};

// In the world, where the rewards open on the game's own stack of screens.
class RaceToFirst : public InGame {
protected:
    FirstRank& openRace() {
        FirstRank* race = FirstRank::node();
        openScreen(race);
        waitForReplies();
        return *race;
    }

    /// The figure that stands on a step of a page, or null.
    Player* figureOn(const std::string& page, int step) const {
        const LayoutView view = LayoutView(findNode<FirstRank>()->getSurface()).inside(page);
        auto* canvas = view.get(numbered("step", step));
        for (engine::Node* child : canvas->getChildren())
            if (auto* figure = dynamic_cast<Player*>(child))
                return figure;
        return nullptr;
    }
};

// The boards' frame leads to the race beside its tabs, and the race closes back onto the boards.
TEST_F(RaceToFirstFromTheBoards, TheLeaderBoardsOpenItAndItAsksForItsGroups) {
    const auto boards =
        std::ranges::find(kScreenTable, std::string_view("LeaderBoardContainer"), &ScreenRow::screen);
    ASSERT_NE(boards, std::end(kScreenTable));
    follow(kScreenTable, *boards);
    ASSERT_TRUE(runUntil([&] { return isOpen("LeaderBoardContainer"); }));
    waitForReplies();
    EXPECT_FALSE(server.received(0x3C26));

    tap("lizheng");
    ASSERT_TRUE(runUntil([&] { return isOpen("FirstRank"); }));
    EXPECT_TRUE(server.received(0x3C26));
    waitForReplies();
    ASSERT_NE(findNode<FirstRank>(), nullptr);
    ASSERT_NE(findNode<FirstRank>()->info(), nullptr);
    EXPECT_EQ(findNode<FirstRank>()->info()->groups.size(), 3u);
    EXPECT_EQ(textOf("time1"), "Tamsin");

    tap("close");
    runFrames(2);
    EXPECT_FALSE(isOpen("FirstRank"));
    EXPECT_TRUE(isOpen("LeaderBoardContainer"));
}

TEST_F(RaceToFirst, EachStepShowsWhoGotThereFirstInTheLookOfItsPlace) {
    openRace();
    EXPECT_FALSE(netWaitShown());
    saveScreenshot("race_to_first");
    const LayoutView levels = LayoutView(findNode<FirstRank>()->getSurface()).inside("11");
    EXPECT_EQ(levels.textOf("time1"), "Tamsin");
    EXPECT_EQ(levels.textOf("name5"), "Level 45");
    EXPECT_FALSE(levels.isVisible("moxing1"));
    // The looks come round again from the fifth step.
    const struct {
        uint8_t nation;
        uint8_t gender;
        uint8_t profession;
    } looks[] = {{2, 1, 13}, {1, 0, 12}, {2, 0, 14}, {1, 0, 10}, {2, 1, 13}};
    for (int step = 1; step <= 5; ++step) {
        const Player* figure = figureOn("11", step);
        ASSERT_NE(figure, nullptr) << step;
        EXPECT_EQ(figure->getNation(), looks[step - 1].nation) << step;
        EXPECT_EQ(figure->getGender(), looks[step - 1].gender) << step;
        EXPECT_EQ(figure->getPro(), looks[step - 1].profession) << step;
        EXPECT_EQ(figure->getPlayerName(), levels.textOf(numbered("time", step))) << step;
    }
    // The third group has two steps: the others keep their statues.
    EXPECT_NE(figureOn("33", 2), nullptr);
    EXPECT_EQ(figureOn("33", 3), nullptr);
    EXPECT_TRUE(LayoutView(findNode<FirstRank>()->getSurface()).inside("33").isVisible("moxing3"));
}

// The backdrops of both screens take no touches of their own: the race's top node, its "total" and its
// "waikuang", and the rewards' top node, over layouts whose every root and canvas takes touches.
TEST_F(RaceToFirst, TheBackdropsTakeNoTouches) {
    useContraryLayouts();
    FirstRank& race = openRace();
    const LayoutView view(race.getSurface());
    const auto enabled = [](const engine::Node* node) {
        const auto* component = dynamic_cast<const qv::UICompoment*>(node);
        return component && component->isEnable();
    };
    EXPECT_FALSE(enabled(race.getSurface()->getMainRoot()));
    EXPECT_FALSE(enabled(view.get("total")));
    EXPECT_FALSE(enabled(view.get("waikuang")));

    tap("reward1");
    waitForReplies();
    ASSERT_TRUE(waitFor("tx11"));
    auto* rewards = findNode<FirstRankAward>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_FALSE(enabled(rewards->getSurface()->getMainRoot()));
}

TEST_F(RaceToFirst, WithoutGroupsNoPageIsFilled) {
    server.replyTo(0x3C26, Packet(0x3C27).u8(0));
    openRace();
    EXPECT_EQ(figureOn("11", 1), nullptr);
    EXPECT_TRUE(LayoutView(findNode<FirstRank>()->getSurface()).inside("11").isVisible("moxing1"));
}

TEST_F(RaceToFirst, APageButtonTurnsToItsPageAndMarksIt) {
    FirstRank& race = openRace();
    const LayoutView view(race.getSurface());
    // A button turns to the page of its tag, wherever it stands: the first one, tagged for the third page.
    ASSERT_NE(view.find("but6"), nullptr);
    view.find("but6")->setUEUserTag(3);
    tap("but6");
    runFor(3);
    EXPECT_EQ(race.currentPage(), 2);
    EXPECT_TRUE(view.isChecked("ye3"));
    tap("but7");
    runFor(3);
    EXPECT_EQ(race.currentPage(), 1);
    EXPECT_FALSE(isShown("time1") && textOf("time1") == "Isolde");
    EXPECT_FALSE(view.isChecked("ye1"));
    EXPECT_TRUE(view.isChecked("ye2"));

    // Dragged back, the pages come to rest on the first, and the marks follow.
    const auto pages = find("right");
    ASSERT_TRUE(pages);
    drag(pages->rect.centre(), pages->rect.centre() + engine::Point{300, 0});
    runFor(3);
    EXPECT_EQ(race.currentPage(), 0);
    EXPECT_TRUE(view.isChecked("ye1"));
    EXPECT_FALSE(view.isChecked("ye2"));

    // A drag must go 50 points before the pages move; past that, a short one turns a page.
    drag(pages->rect.centre(), pages->rect.centre() - engine::Point{40, 0});
    runFor(3);
    EXPECT_EQ(race.currentPage(), 0);
    drag(pages->rect.centre(), pages->rect.centre() - engine::Point{80, 0});
    runFor(3);
    EXPECT_EQ(race.currentPage(), 1);
    EXPECT_TRUE(view.isChecked("ye2"));
}

TEST_F(RaceToFirst, ARewardButtonAsksForThePagesRewardsAndTheirDetailOpens) {
    FirstRank& race = openRace();
    tap("but7");
    runFor(3);
    // A reward button asks for the step of its tag, whatever its name: "reward3" tagged for the second.
    LayoutView(race.getSurface()).find("reward3")->setUEUserTag(2);
    tap("reward3");
    EXPECT_EQ(server.next(0x3C28).body, fromHex("0202"));
    waitForReplies();
    ASSERT_TRUE(waitFor("tx11"));
    saveScreenshot("race_to_first_rewards");
    EXPECT_EQ(textOf("tx11"), "Battle score: the first's rewards");
    EXPECT_EQ(race.currentPage(), 1);

    tap("reward2");
    EXPECT_EQ(server.next(0x2B50).body, fromHex("b91c0000"));
    waitForReplies();
    EXPECT_NE(findNode<ItemDetail>(), nullptr);
}

TEST_F(RaceToFirst, ARewardButtonWithoutAStepAsksForNothing) {
    FirstRank& race = openRace();
    auto* button = LayoutView(race.getSurface()).find("reward1");
    ASSERT_NE(button, nullptr);
    for (const int tag : {0, -1}) {
        button->setUEUserTag(tag);
        tap("reward1");
        runFrames(2);
        EXPECT_FALSE(server.received(0x3C28)) << tag;
        EXPECT_FALSE(netWaitShown()) << tag;
    }
}

TEST_F(RaceToFirst, ARewardThatTheServerRefusesIsShownInRed) {
    openRace();
    tap("but7");
    runFor(3);
    tap("reward3");
    waitForReplies();
    EXPECT_EQ(warningLine(), "This step has no reward yet.");
}

TEST_F(RaceToFirst, RewardsThatComeUnaskedOpenNothingButTheirRefusalShows) {
    openRace();
    server.push(Packet(0x3C29).string("Wealth: the first's rewards").u8(0).u8(0));
    runFor(1);
    EXPECT_FALSE(isShown("tx11"));
    server.push(Packet::refusal(0x3C29, "The race is over."));
    runFor(1);
    EXPECT_EQ(warningLine(), "The race is over.");
    // A refused request leaves nothing armed for the next reply.
    tap("but7");
    runFor(3);
    tap("reward3");
    waitForReplies();
    server.push(Packet(0x3C29).string("Wealth: the first's rewards").u8(0).u8(0));
    runFor(1);
    EXPECT_FALSE(isShown("tx11"));

    // Nor does a request that got no answer, once its wait has run out, though another reply took the
    // spinner down before then.
    server.replyTo(0x3C28, std::vector<Packet>{});
    tap("reward2");
    server.push(Packet(0x3C27).u8(0));
    runFor(21);
    server.push(Packet(0x3C29).string("Wealth: the first's rewards").u8(0).u8(0));
    runFor(1);
    EXPECT_FALSE(isShown("tx11"));
}

} // namespace
} // namespace test
