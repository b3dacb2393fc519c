/*
 * Shows a paged list and a drop-down on one screen built from a real layout, and works them by
 * taps. The fixture wires their callbacks to its own records: `taps` and `choices` keep places in
 * order, `closings` and `goes` count. Tests fill the list through `showPage` or open the picker
 * below a tab, then compare rows, sizes and records. Each test gets a fresh screen and empty
 * records from `SetUp`.
 */
#include "Classes/app/screen/DropDown.h"
#include "Classes/app/screen/PagedRows.h"
#include "Classes/app/screen/Screen.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/GameTest.h"

#include <numeric>

namespace {

using namespace quivane;
using test::viewRect;
using testing::ElementsAre;

// Makes the screen's layout public, so that tests can reach its parts by name, and carries the
// list and the picker under test.
class ListScreen : public Screen {
public:
    using Screen::layout_;

    bool init() override { return openLayout("showcase/ui_chores.gui.xml", Presentation::FullScreen); }

    PagedRows rows;
    DropDown picker;
};

class PagingAndPicking : public test::OnBareStage {
protected:
    /// What a paging row's tap records: no record's place, nor a paging row's tag.
    static constexpr int kWentBack = -1;
    static constexpr int kWentOn = -2;

    void SetUp() override {
        // The base prepares the stage that the screen is opened on, so it goes first.
        OnBareStage::SetUp();
        screen = open(engine::create<ListScreen>());
        // A fatal failure in `SetUp` keeps the test body from running, so tests may use `screen`
        // unchecked.
        ASSERT_NE(screen, nullptr);
        // The names refer to parts of the layout; tests use "pick" and "badge" again to find the
        // same parts in each row.
        screen->rows.attach(screen->layout_, {.pane = "rows",
                                              .templateName = "row",
                                              .tapTarget = "pick",
                                              .hiddenOnPageRows = {"badge"},
                                              .previousCaption = "Back",
                                              .nextCaption = "More"});
        screen->rows.onRecord([this](size_t index) { taps.push_back(int(index)); });
        screen->rows.onPrevious([this] { taps.push_back(kWentBack); });
        screen->rows.onNext([this] { taps.push_back(kWentOn); });
        screen->picker.onChoice([this](size_t index) { choices.push_back(int(index)); });
        screen->picker.onClose([this] { ++closings; });
        // The same tab also serves as an anchor for the picker, so this count shows whether a tap
        // got through an open list.
        screen->layout_.onTap("tab1", [this] { ++goes; });
    }

    void showPage(PageFigures page, size_t records) {
        // Each record's number equals its place, so the row at place 1 reads "Record 1".
        std::vector<int> numbers(records);
        std::iota(numbers.begin(), numbers.end(), 0);
        screen->rows.show(page, numbers, [](LayoutView row, int number) {
            row.setText("title", numbered("Record ", number));
        });
        runFrames(1);
    }

    // Captions count from 1 and places from 0: "Entry 2" is the entry at place 1.
    std::vector<std::string> entries(int count) { return numbered("Entry ", 1, count); }

    ListScreen* screen = nullptr;
    std::vector<int> taps;
    std::vector<int> choices;
    int closings = 0;
    int goes = 0;
};

TEST_F(PagingAndPicking, PagingRowsStandOnlyWhereThereIsAPageToGoTo) {
    struct Case {
        PageFigures page;
        bool previous;
        bool next;
    };
    // Pages count from 0, so {1, 3} is the middle one and has both rows. With no pages at all
    // there is neither row, and an index past the end, {5, 3}, offers only the way back.
    for (const auto& [page, previous, next] :
         {Case{{0, 1}, false, false}, Case{{0, 3}, false, true}, Case{{1, 3}, true, true},
          Case{{2, 3}, true, false}, Case{{0, 0}, false, false}, Case{{5, 3}, true, false}}) {
        SCOPED_TRACE(testing::Message() << "page " << page.index << " of " << page.count);
        showPage(page, 4);
        EXPECT_EQ(bool(screen->rows.previousRow()), previous);
        EXPECT_EQ(bool(screen->rows.nextRow()), next);
        // The paging rows are not counted: four records give 4 whichever of them stand.
        EXPECT_EQ(screen->rows.size(), 4u);
    }
}

TEST_F(PagingAndPicking, ARowTellsWhetherItIsARecordOrAPagingRow) {
    // A middle page, since it has both paging rows.
    showPage({1, 3}, 3);
    const LayoutView previous = screen->rows.previousRow();
    EXPECT_EQ(previous.root()->getTag(), PagedRows::kPreviousTag);
    EXPECT_EQ(screen->rows.nextRow().root()->getTag(), PagedRows::kNextTag);
    EXPECT_FALSE(previous.isVisible("badge"));
    EXPECT_TRUE(showsText("Back"));
    EXPECT_TRUE(showsText("More"));
    // The record rows stand between the paging rows, in order.
    EXPECT_LT(previous.root()->getPositionY(), screen->rows.record(0).root()->getPositionY());
    EXPECT_LT(screen->rows.record(2).root()->getPositionY(), screen->rows.nextRow().root()->getPositionY());
    saveScreenshot("paged_rows");

    tap(*previous.get("pick"));
    tap(*screen->rows.record(1).get("pick"));
    tap(*screen->rows.nextRow().get("pick"));
    // A record's tap reports its place, and the paging rows report through their own callbacks.
    EXPECT_THAT(taps, ElementsAre(kWentBack, 1, kWentOn));
}

TEST_F(PagingAndPicking, APageOfMoreRecordsThanThePagingTagsStillKnowsItsRows) {
    // The records at the paging rows' tags stand between both paging rows.
    showPage({1, 3}, 250);
    for (const int tag : {PagedRows::kPreviousTag, PagedRows::kNextTag}) {
        // Takes the record whose place equals the tag's number, where mistaking one for the other
        // would show.
        const LayoutView record = screen->rows.record(size_t(tag));
        // With 250 rows the record may lie outside the pane, and a tap must land on something in
        // view.
        screen->rows.scrollView()->lookAt(0, record.root()->getPositionY());
        runFrames(1);
        tap(*record.get("pick"));
    }
    // Had the tags decided, `kWentBack` and `kWentOn` would stand here instead of the places.
    EXPECT_THAT(taps, ElementsAre(PagedRows::kPreviousTag, PagedRows::kNextTag));

    showPage({0, 1}, 0);
    EXPECT_EQ(screen->rows.size(), 0u);
    // Asking for a row that does not exist gives an empty view.
    EXPECT_FALSE(screen->rows.record(0));
}

TEST_F(PagingAndPicking, TheDropDownFitsItsFrameToItsEntriesOrScrolls) {
    struct Case {
        int entries;
        float frame;
    };
    const Layout::Component* anchor = screen->layout_.get("tab1");
    ASSERT_NE(anchor, nullptr);
    // Measured on a list of one entry, so the expected frames follow the layout instead of fixed
    // numbers.
    const float entryHeight = [&] {
        EXPECT_TRUE(screen->picker.openBelow(*screen, entries(1), *anchor));
        return float(screen->picker.row(0).root()->getContentSize().height);
    }();
    // The division drops the fraction. With entries 60 high and a limit of 400, 6 would fit in a
    // frame of 6 * 60 + 10 = 370, and a seventh would make the list scroll.
    const int fitting = int(DropDown::kFrameHeight / entryHeight);
    for (const auto& [count, frame] :
         {Case{2, 2 * entryHeight + 10}, Case{fitting, fitting * entryHeight + 10},
          Case{fitting + 1, DropDown::kScrollingHeight}}) {
        SCOPED_TRACE(count);
        // Each turn opens over the list that the last one left open, so a new list must replace
        // the old one entirely.
        ASSERT_TRUE(screen->picker.openBelow(*screen, entries(count), *anchor));
        EXPECT_EQ(screen->picker.frame()->getHeigh(), frame);
        EXPECT_EQ(screen->picker.pane()->getHeigh(), frame - 10);
        // A frame that fits its entries clips them itself; a scrolling one leaves the clipping to
        // the pane.
        EXPECT_EQ(screen->picker.frame()->isClipBounds(), frame != DropDown::kScrollingHeight);
        EXPECT_TRUE(screen->picker.pane()->isClipBounds());
        EXPECT_EQ(screen->picker.size(), size_t(count));
        EXPECT_FALSE(screen->picker.row(size_t(count - 1)).isVisible("xian"));
        // The last entry hides this part, so the first shows it only when another entry follows.
        EXPECT_EQ(screen->picker.row(0).isVisible("xian"), count > 1);
        // The first entry is the layout's own, and each entry's button carries its place.
        const LayoutView list(ui::UESurfaceNode::above(screen->picker.frame()));
        EXPECT_EQ(screen->picker.row(0).root(), list.get("kuang1"));
        for (int entry = 0; entry < count; ++entry)
            EXPECT_EQ(screen->picker.row(size_t(entry)).get("pindao")->getTag(), entry);
    }
    // A list without entries is refused.
    EXPECT_FALSE(screen->picker.openBelow(*screen, {}, *anchor));
}

TEST_F(PagingAndPicking, ADropDownOpensUnderItsAnchor) {
    const Layout::Component* anchor = screen->layout_.get("tab2");
    ASSERT_TRUE(anchor);
    const auto frameCorner = [&] { return viewRect(*screen->picker.frame()).origin; };

    ASSERT_TRUE(screen->picker.openBelow(*screen, entries(3), *anchor));
    const engine::Rect under = viewRect(*anchor);
    // Y grows downwards here: an anchor at y 20 with height 30 puts the list's corner at y 50,
    // with the same x.
    EXPECT_EQ(frameCorner(), (engine::Point{under.origin.x, under.origin.y + under.size.height}));
}

TEST_F(PagingAndPicking, ADropDownEntryIsChosenAndATapBesideItOnlyClosesIt) {
    const Layout::Component* anchor = screen->layout_.get("tab1");
    ASSERT_TRUE(screen->picker.openBelow(*screen, entries(3), *anchor));
    runFrames(1);
    saveScreenshot("drop_down");
    ASSERT_TRUE(tapText("Entry 2"));
    EXPECT_THAT(choices, ElementsAre(1));
    EXPECT_FALSE(screen->picker.isOpen());
    EXPECT_EQ(closings, 1);

    ASSERT_TRUE(screen->picker.openBelow(*screen, entries(3), *anchor));
    runFrames(1);
    // The tap lands on the tab but is used up by closing the list, so `goes` stays 0 until the
    // next tap.
    tap(*anchor);
    EXPECT_FALSE(screen->picker.isOpen());
    EXPECT_EQ(closings, 2);
    EXPECT_EQ(goes, 0);
    tap(*anchor);
    EXPECT_EQ(goes, 1);
    EXPECT_THAT(choices, ElementsAre(1));

    screen->picker.close();
    // Closing a picker that is already closed reports nothing.
    EXPECT_EQ(closings, 2);
}

} // namespace
