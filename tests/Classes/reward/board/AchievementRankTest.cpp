// The achievement ranking for a player who is not ranked, and for one ranked beyond the rows it lists.

#include "Classes/reward/board/AchievementRank.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "tests/Classes/reward/RewardPages.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceLook.h"

namespace test {
namespace {

using namespace quivane;

void fill(AchievementResponse& reply, int32_t ownRank, int rows) {
    reply.ownRank = ownRank;
    reply.ownFigure = 12;
    for (int rank = 1; rank <= rows; ++rank)
        reply.entries.push_back({.rank = rank, .name = "Player " + std::to_string(rank), .firstFigure = 100});
}

/// The canvas that the code puts on the own-rank line, or null.
const ui::UEPCanvas* linkOf(const LayoutView& page) {
    for (const engine::Node* child : page.get("paihang")->getChildren())
        if (const auto* canvas = dynamic_cast<const ui::UEPCanvas*>(child))
            return canvas;
    return nullptr;
}

using AchievementRankPage = OnBareStage;

TEST_F(AchievementRankPage, AnUnrankedPlayerSeesTheTextOfTheLeaderBoardsAndNoLink) {
    AchievementResponse reply;
    fill(reply, 0, 4);
    auto* page = open(AchievementRank::node(&reply));
    ASSERT_TRUE(page);
    EXPECT_TRUE(showsText("Your rank: not ranked yet"));
    EXPECT_FALSE(isShown("LBMyNode"));
    const ui::UEPCanvas* link = linkOf(viewOf(page));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getName(), "") << "the line's canvas has no name of its own";
    EXPECT_FALSE(link->isEnable());
    EXPECT_TRUE(showsText("Your achievement points: 12"));
    EXPECT_EQ(rowsOf(viewOf(page), "nrk").size(), 4u);
    EXPECT_FALSE(page->ownRow());
    // Its root is off, and yet a touch beside its components goes to the ranking, not beneath it.
    EXPECT_FALSE(viewOf(page).get("root")->isEnable());
    EXPECT_EQ(takerAt({1, 1}), page);
}

TEST_F(AchievementRankPage, TheOwnRankScrollsTheListToTheOwnRow) {
    AchievementResponse reply;
    fill(reply, 80, 100);
    auto* page = open(AchievementRank::node(&reply));
    ASSERT_TRUE(page);
    const auto rows = rowsOf(viewOf(page), "nrk");
    ASSERT_EQ(page->ownRow(), rows.at(79).root());
    // What takes the tap is a canvas on the line, twice its width.
    const ui::UEPCanvas* link = linkOf(viewOf(page));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getName(), "LBMyNode");
    const engine::Size line = viewOf(page).sizeOf("paihang");
    EXPECT_EQ(link->getContentSize(), (engine::Size{2 * line.width, line.height}));
    qv::UIScrollView* list = viewOf(page).scrollView("nrk");
    tap("LBMyNode");
    runFor(1);
    const qv::Rectangle2D shown = list->getViewPortRect();
    const float middle = rows[79].root()->getPositionY() - shown.y;
    EXPECT_NEAR(middle, shown.height / 2, 1) << "the row's top stands in the middle";
}

TEST_F(AchievementRankPage, ARankBeyondTheListLinksToNoRow) {
    AchievementResponse reply;
    fill(reply, 150, 100);
    auto* page = open(AchievementRank::node(&reply));
    ASSERT_TRUE(page);
    EXPECT_TRUE(showsText("Your rank: 150"));
    ASSERT_TRUE(isShown("LBMyNode"));
    EXPECT_FALSE(page->ownRow());
    qv::UIScrollView* list = viewOf(page).scrollView("nrk");
    const float before = list->getViewPortRect().y;
    tap("LBMyNode");
    runFor(1);
    EXPECT_EQ(list->getViewPortRect().y, before);

    AchievementResponse empty;
    fill(empty, 0, 0);
    auto* bare = open(AchievementRank::node(&empty));
    EXPECT_FALSE(viewOf(bare).scrollView("nrk")->isEnableScrollY()) << "nothing to scroll";
}

} // namespace
} // namespace test
