// The achievement ranking for a player who is not ranked, and for one ranked beyond the rows it lists.

#include "Classes/reward/board/AchievementRank.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/Classes/reward/RewardPages.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceLook.h"

#include <algorithm>
#include <cmath>

namespace test {
namespace {

using namespace quivane;

// Appends entries ranked 1 to rows, so the entry at index i holds rank i + 1, and rows of 0 adds
// none. The own rank is set apart from them: it may be 0, for unranked, or lie beyond the last
// entry, and no entry is marked as the player's own. The 12 comes back in the line of achievement
// points.
void fill(AchievementResponse& reply, int32_t ownRank, int rows) {
    reply.ownRank = ownRank;
    reply.ownFigure = 12;
    for (int rank = 1; rank <= rows; ++rank)
        reply.entries.push_back({.rank = rank, .name = "Player " + std::to_string(rank), .firstFigure = 100});
}

/// The canvas that the code puts on the own-rank line, or null.
const ui::UEPCanvas* linkOf(const LayoutView& page) {
    // Looks through direct children alone and takes the first canvas, so one nested deeper is not
    // found.
    for (const engine::Node* child : page.get("paihang")->getChildren())
        if (const auto* canvas = dynamic_cast<const ui::UEPCanvas*>(child))
            return canvas;
    return nullptr;
}

/// The words that the code puts on the own-rank line, above the label's own text, or null.
const engine::LabelTTF* wordsOf(const LayoutView& page) {
    const engine::LabelTTF* words = nullptr;
    // The z-order of 2 is what tells these words from other labels on the line. The loop does not
    // stop at a match, so the last such child wins.
    for (engine::Node* child : page.get("paihang")->getChildren())
        if (auto* label = dynamic_cast<engine::LabelTTF*>(child); label && label->getZOrder() == 2)
            words = label;
    return words;
}

// Gives the text colour as 0xRRGGBB, to compare with constants such as kOwnColour. The name must
// be that of a UELabel in the row.
uint32_t colourOf(const LayoutView& row, const char* name) {
    return row.get<qv_uiedit::UELabel>(name)->getLabel()->getColor().rgb();
}

constexpr uint32_t kOwnColour = 0xF09600;

using AchievementRankPage = OnBareStage;

TEST_F(AchievementRankPage, AnUnrankedPlayerSeesTheTextOfTheLeaderBoardsAndNoLink) {
    AchievementResponse reply;
    fill(reply, 0, 4);
    // A row without a place is not the unranked player's own.
    reply.entries.push_back({.rank = 0, .name = "Placeless"});
    auto* page = open(AchievementRank::node(&reply));
    ASSERT_TRUE(page);
    EXPECT_TRUE(showsText("Your rank: not ranked yet"));
    EXPECT_FALSE(isShown("LBMyNode"));
    // The canvas is there for an unranked player too. What makes it no link is that it is switched
    // off and lacks the name LBMyNode.
    const ui::UEPCanvas* link = linkOf(viewOf(page));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getName(), "") << "the line's canvas has no name of its own";
    EXPECT_FALSE(link->isEnable());
    EXPECT_TRUE(showsText("Your achievement points: 12"));
    // Four filled entries and the placeless one: an entry of rank 0 still gets its row.
    EXPECT_EQ(copiedRowsOf(viewOf(page), "nrk").size(), 5u);
    // The own rank and the placeless entry's rank are both 0 here, so comparing ranks alone would
    // wrongly pick that row.
    EXPECT_FALSE(page->ownRow());
    // The words are white, and their underline, set while the line was still empty, has no length.
    const engine::LabelTTF* words = wordsOf(viewOf(page));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->getColor().rgb(), 0xFFFFFFu);
    // The underline may be absent, hence the check before it is read. Its first part is the
    // length, its second the colour.
    ASSERT_TRUE(words->getUnderLine());
    EXPECT_EQ(words->getUnderLine()->first, 0);
    for (const LayoutView& row : copiedRowsOf(viewOf(page), "nrk"))
        EXPECT_NE(colourOf(row, "2"), kOwnColour);
    // Its root is off, and yet a touch beside its components goes to the ranking, not beneath it.
    EXPECT_FALSE(viewOf(page).get("root")->isEnable());
    EXPECT_FALSE(page->getSurface()->getMainRoot()->isEnable());
    EXPECT_EQ(takerAt({1, 1}), page);
}

// On a layout whose top node is not the component named root, both are switched off.
TEST_F(AchievementRankPage, TheTopNodeAndTheRootComponentTakeNoTouchWhateverTheLayoutCallsThem) {
    useContraryLayouts(Contrary::On);
    AchievementResponse reply;
    fill(reply, 0, 4);
    auto* page = open(AchievementRank::node(&reply));
    ASSERT_TRUE(page);
    const ui::UEPRoot* top = page->getSurface()->getMainRoot();
    ASSERT_TRUE(top);
    // The premise of the test: if both were one node, the checks below would say no more than
    // those on the ordinary layout.
    ASSERT_NE(top, viewOf(page).get("root"));
    EXPECT_FALSE(top->isEnable());
    EXPECT_FALSE(viewOf(page).get("root")->isEnable());
    EXPECT_FALSE(viewOf(page).get("totalcontainers")->isEnable());
}

TEST_F(AchievementRankPage, TheOwnRankScrollsTheListToTheOwnRow) {
    AchievementResponse reply;
    fill(reply, 80, 100);
    auto* page = open(AchievementRank::node(&reply));
    ASSERT_TRUE(page);
    const auto rows = copiedRowsOf(viewOf(page), "nrk");
    // Rows are counted from 0, so rank 80 is row 79.
    ASSERT_EQ(page->ownRow(), rows.at(79).root());
    // The line is green and underlined under its whole text; the own row is drawn in the own colour.
    const engine::LabelTTF* words = wordsOf(viewOf(page));
    ASSERT_TRUE(words);
    EXPECT_EQ(words->getString(), "Your rank: 80");
    EXPECT_EQ(words->getFontSize(), 22);
    EXPECT_EQ(words->getColor().rgb(), 0x00FF00u);
    ASSERT_TRUE(words->getUnderLine());
    EXPECT_GT(words->getUnderLine()->first, 0);
    EXPECT_EQ(words->getUnderLine()->second.rgb(), 0x00FF00u);
    for (const char* column : {"1", "2", "5"})
        EXPECT_EQ(colourOf(rows[79], column), kOwnColour) << column;
    // Row 4 is rank 5, neither the player's own nor among the first three, so it shows the
    // ordinary colours and its place as a number.
    EXPECT_EQ(colourOf(rows[4], "1"), 0xF5F5A0u);
    EXPECT_EQ(colourOf(rows[4], "2"), 0xFFFFFFu);
    EXPECT_EQ(rows[4].textOf("1"), "5");
    // What takes the tap is a canvas on the line, twice its width.
    const ui::UEPCanvas* link = linkOf(viewOf(page));
    ASSERT_TRUE(link);
    EXPECT_EQ(link->getName(), "LBMyNode");
    const engine::Size line = viewOf(page).sizeOf("paihang");
    EXPECT_EQ(link->getContentSize(), (engine::Size{2 * line.width, line.height}));
    qv::UIScrollView* list = viewOf(page).scrollView("nrk");
    tap("LBMyNode");
    // Gives the scrolling that the tap starts time to end before the view is measured.
    runFor(1);
    const qv::Rectangle2D shown = list->getViewPortRect();
    // The row's position is in the list's content, so taking away the view's top gives its
    // distance from the top of the pane.
    const float middle = rows[79].root()->getPositionY() - shown.y;
    EXPECT_NEAR(middle, shown.height / 2, 1) << "the row's top stands in the middle";
}

TEST_F(AchievementRankPage, RowsFollowTheTemplateWithTheirIndexAsTagAndMedalsForTheFirstThree) {
    AchievementResponse reply;
    fill(reply, 2, 5);
    auto* page = open(AchievementRank::node(&reply));
    ASSERT_TRUE(page);
    const LayoutView view = viewOf(page);
    // The component named 1 is the template of the rows, and a label inside it bears the same
    // name. The label's text is read from the template, as a row with a medal keeps it.
    auto* shape = view.get("1");
    ASSERT_TRUE(shape);
    const std::string laidOut = LayoutView(shape).textOf("1");
    const auto rows = copiedRowsOf(view, "nrk");
    ASSERT_EQ(rows.size(), 5u);
    for (size_t index = 0; index < rows.size(); ++index) {
        const engine::Node* row = rows[index].root();
        EXPECT_EQ(row->getTag(), int(index));
        EXPECT_EQ(row->getPositionX(), std::trunc(shape->getPositionX())) << index;
        // The fraction is cut from the template's own position, not from the step. A template at
        // 10.6 with a height of 50 would put row 2 at 10 + 100 = 110.
        EXPECT_EQ(row->getPositionY(),
                  std::trunc(shape->getPositionY()) + float(index) * shape->getContentSize().height)
            << index;
        // A medal is known by its anchor at the origin, among the row's direct children. The rows
        // from index 3 on must have no such component, which shows that the template's own parts
        // do not match.
        const bool medal = std::ranges::any_of(row->getChildren(), [](const engine::Node* child) {
            return dynamic_cast<const ui::UIComponent*>(child) && child->getAnchorPoint() == engine::Point{};
        });
        EXPECT_EQ(medal, index < 3) << index;
        if (index == 0) {
            // The medal is added after the copied parts, so it is the last child.
            const engine::Node* icon = row->getChildren()[row->getChildrenCount() - 1];
            const engine::Size place = rows[index].get("1")->getContentSize();
            // With a place 40 high and an icon 30 high, y is (40 - 30) / 2 + 7 = 12.
            EXPECT_EQ(icon->getPosition(),
                      (engine::Point{place.width, (place.height - icon->getContentSize().height) / 2 + 7}))
                << "beside the place, a little below its middle";
        }
        EXPECT_EQ(rows[index].textOf("1"), index < 3 ? laidOut : std::to_string(index + 1)) << index;
    }
    // A medal does not keep a row from being the player's own: rank 2 is row 1.
    EXPECT_EQ(page->ownRow(), rows[1].root());
}

TEST_F(AchievementRankPage, ARankBeyondTheListLinksToNoRow) {
    AchievementResponse reply;
    // Rank 150 among 100 entries: the line looks and is named like a working link, yet there is no
    // row to lead to.
    fill(reply, 150, 100);
    auto* page = open(AchievementRank::node(&reply));
    ASSERT_TRUE(page);
    EXPECT_TRUE(showsText("Your rank: 150"));
    ASSERT_TRUE(isShown("LBMyNode"));
    EXPECT_FALSE(page->ownRow());
    EXPECT_EQ(wordsOf(viewOf(page))->getColor().rgb(), 0x00FF00u);
    for (const LayoutView& row : copiedRowsOf(viewOf(page), "nrk"))
        EXPECT_NE(colourOf(row, "2"), kOwnColour);
    qv::UIScrollView* list = viewOf(page).scrollView("nrk");
    const float before = list->getViewPortRect().y;
    tap("LBMyNode");
    runFor(1);
    // Compared exactly, since a tap without an own row must not move the list at all.
    EXPECT_EQ(list->getViewPortRect().y, before);

    AchievementResponse empty;
    // No entries at all, so the list has no rows and its vertical scrolling is off.
    fill(empty, 0, 0);
    auto* bare = open(AchievementRank::node(&empty));
    EXPECT_FALSE(viewOf(bare).scrollView("nrk")->isEnableScrollY()) << "nothing to scroll";
}

} // namespace
} // namespace test
