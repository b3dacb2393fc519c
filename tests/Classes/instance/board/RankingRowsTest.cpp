// The ranking rows: medals for the first three places, the player's own row in its colour, and the own-rank
// line that brings it into view.

#include "Classes/instance/board/RankingRows.h"
#include "Classes/app/screen/Screen.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIComponent.h"
#include "tests/support/game/GameTest.h"

#include <numeric>

namespace test {
namespace {

using namespace quivane;

/// A board on the layout of the achievement ranking, which has every component that the rows ask for.
class Board : public Screen {
public:
    bool init() override {
        if (!openLayout("paihangbang/ui_paihangbang_chengjiu.gui.xml", Presentation::Modal))
            return false;
        rows.attach(layout_, "nrk", "1");
        line.attach(layout_, "paihang", "LBMyNode");
        return true;
    }

    /// Rows of the places 1 to `count`, with the player at `ownRank`.
    void fill(int count, int64_t ownRank) {
        std::vector<int64_t> places(static_cast<size_t>(count));
        std::iota(places.begin(), places.end(), 1);
        rows.show(
            places, ownRank, [](int64_t place) { return place; },
            [](LayoutView row, int64_t place, Rgb color) {
                row.setText("2", "Player " + std::to_string(place), color);
            });
        line.show(rows, "Your rank: ", ownRank, "not ranked yet");
    }

    RankingRows rows;
    OwnRankLine line;
};

uint32_t colorOf(const LayoutView& row, const std::string& label) {
    return row.get<qv_uiedit::UELabel>(label)->getLabel()->getColor().rgb();
}

/// The medal that the row holds beside its place, or null.
const engine::Node* medalOf(const LayoutView& row) {
    for (engine::Node* child : row.root()->getChildren())
        if (dynamic_cast<ui::UIComponent*>(child))
            return child;
    return nullptr;
}

bool hasMedal(const LayoutView& row) {
    return medalOf(row) != nullptr;
}

TEST(RankingMedals, OnlyTheFirstThreePlacesHaveFramesOfTheirOwn) {
    const std::pair<int64_t, int> cases[] = {{1, 20}, {2, 21}, {3, 22}, {0, 0}, {4, 0}, {-1, 0}, {259, 0}};
    for (const auto& [place, frame] : cases)
        EXPECT_EQ(ranking::medalFrame(place), frame) << place;
}

class RankingRowsOnStage : public OnBareStage {
protected:
    Board* board = nullptr;

    void SetUp() override {
        OnBareStage::SetUp();
        board = open(engine::create<Board>());
        ASSERT_TRUE(board);
    }

    /// Where the own row's top stands in the view, over the view's height.
    float ownRowInView() const {
        const qv::Rectangle2D shown = board->rows.scrollView()->getViewPortRect();
        return (board->rows.ownRow()->getPositionY() - shown.y) / shown.height;
    }
};

TEST_F(RankingRowsOnStage, PlacesAreShownInFullWidthAndTheOwnRowIsBroughtIntoView) {
    board->fill(300, 257);
    runFrames(1);
    ASSERT_EQ(board->rows.size(), 300u);
    for (size_t index : {0, 1, 2}) {
        EXPECT_TRUE(hasMedal(board->rows.row(index))) << index;
        EXPECT_EQ(board->rows.row(index).textOf("1"), "");
    }
    EXPECT_FALSE(hasMedal(board->rows.row(3)));
    EXPECT_EQ(board->rows.row(3).textOf("1"), "4");
    // Beside the place column, from its width, centred on its height and 7 lower.
    const LayoutView first = board->rows.row(0);
    const engine::Node* medal = medalOf(first);
    ASSERT_TRUE(medal);
    const engine::Size column = first.get("1")->getContentSize();
    EXPECT_EQ(medal->getAnchorPoint(), (engine::Point{0, 0}));
    EXPECT_EQ(medal->getPositionX(), column.width);
    EXPECT_EQ(medal->getPositionY(), (column.height - medal->getContentSize().height) / 2 + 7);
    EXPECT_EQ(board->rows.row(255).textOf("1"), "256");

    const LayoutView own = board->rows.row(256);
    EXPECT_EQ(board->rows.ownRow(), own.root());
    EXPECT_EQ(colorOf(own, "1"), ranking::kOwnColor);
    EXPECT_EQ(colorOf(own, "2"), ranking::kOwnColor);
    EXPECT_EQ(colorOf(board->rows.row(3), "1"), ranking::kPlaceColor);
    EXPECT_EQ(colorOf(board->rows.row(3), "2"), ranking::kTextColor);
    EXPECT_EQ(board->rows.row(1).root()->getPositionY() - board->rows.row(0).root()->getPositionY(),
              board->rows.row(0).root()->getContentSize().height);

    EXPECT_TRUE(showsText("Your rank: 257"));
    const auto labels = findAll<engine::LabelTTF>();
    const auto line = std::ranges::find_if(
        labels, [](const engine::LabelTTF* label) { return label->getString() == "Your rank: 257"; });
    ASSERT_NE(line, labels.end());
    EXPECT_EQ((*line)->getFontName(), "song");
    saveScreenshot("ranking_rows");
    tap("LBMyNode");
    runFor(1);
    EXPECT_NEAR(ownRowInView(), 0.5, 0.05);
}

TEST_F(RankingRowsOnStage, WithoutAnOwnRowTheLineDoesNotScroll) {
    // Not ranked: the line is white and cannot be tapped.
    board->fill(40, 0);
    EXPECT_TRUE(showsText("Your rank: not ranked yet"));
    EXPECT_FALSE(isShown("LBMyNode"));
    EXPECT_FALSE(board->line.isRanked());

    // Ranked beyond the rows: the line can be tapped, but there is no row to go to.
    board->fill(40, 57);
    EXPECT_TRUE(showsText("Your rank: 57"));
    ASSERT_TRUE(isShown("LBMyNode"));
    EXPECT_FALSE(board->rows.ownRow());
    const float before = board->rows.scrollView()->getViewPortRect().y;
    tap("LBMyNode");
    runFor(1);
    EXPECT_EQ(board->rows.scrollView()->getViewPortRect().y, before);
    EXPECT_FALSE(showsText("Your rank: not ranked yet")) << "the line was replaced";
    // What the label itself says is the layout's: the line lies over it and leaves it.
    LayoutView(board->getSurface()).setText("paihang", "Ranks");
    board->fill(40, 57);
    EXPECT_EQ(LayoutView(board->getSurface()).textOf("paihang"), "Ranks");
    for (size_t index = 0; index < board->rows.size(); ++index)
        ASSERT_NE(colorOf(board->rows.row(index), "2"), ranking::kOwnColor) << index;

    // Unranked, and rows of no place: none of them is the player's.
    const std::vector<int64_t> unplaced{0, -1, 1};
    for (const int64_t ownRank : {0, -1}) {
        board->rows.show(
            unplaced, ownRank, [](int64_t place) { return place; }, [](LayoutView, int64_t, Rgb) {});
        for (size_t index = 0; index < unplaced.size(); ++index)
            EXPECT_EQ(colorOf(board->rows.row(index), "1"), ranking::kPlaceColor) << ownRank << " " << index;
    }

    // A board that no longer has the player forgets the row it had.
    board->fill(10, 7);
    ASSERT_TRUE(board->rows.ownRow());
    board->fill(10, 0);
    EXPECT_EQ(board->rows.size(), 10u);
    EXPECT_FALSE(board->rows.ownRow());
}

} // namespace
} // namespace test
