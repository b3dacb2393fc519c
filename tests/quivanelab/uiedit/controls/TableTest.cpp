/*
 * Drives a table that borrows its cells from a pool through scrolling, selection, refreshing and
 * listeners that call back into it, and checks which items it asks cells for. The fixture's
 * handlers are in place before the table is initialised: one notes the index in `asked` and hands
 * out a pooled or new cell, the other puts recycled cells back. `asked` is thus a trace of the
 * layouts, cleared where earlier ones would blur the result. Expected positions follow from a step
 * of 105 x 45, a cell plus a gap of 5, so the view first shows two columns and five rows, ten
 * cells.
 */
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/uiedit/UIEdit.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPTableControl.h"
#include "tests/quivanelab/uiedit/widget/WidgetFixture.h"

#include <algorithm>

namespace {

using testing::ElementsAre;

/// A table with a view of 210 x 200 at (5, 5), whose 100 x 40 cells come from a pool.
class Table : public test::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        table = readTable(R"(BorderSize="5" EnableScrollV="true" ShowSlider="true")");
        stage->addChild(table);
        // A handler that a test adds later runs after this one and finds in *cell what was put
        // there. For the withheld index *cell is left as it came in, and the table goes on owing
        // that item a cell.
        table->onGetCell.add(unlink, [this](auto*, int index, ui::UEPTableCellPtr* cell) {
            asked.push_back(index);
            if (index != withheld)
                *cell = takeCell();
        });
        // The pool holds references, so a cell lives on after the table has let go of it and can
        // be handed out again.
        table->onCellRecycled.add(unlink, [this](auto*, ui::UEPTableCell* cell) { pool.emplace_back(cell); });
        table->initialise();
        table->setCellSize({100, 40});
    }

    /// A pane of 220 x 210 with these attributes.
    ui::UEPTableControl* readTable(const std::string& attributes) {
        auto* pane = engine::create<ui::UEPTableControl>();
        // The attributes are pasted inside the tag and must be complete name="value" pairs. A
        // BorderSize of 5 takes 10 from each side: 220 x 210 leaves the view 210 x 200.
        pane->onRead(reader, *qv::XMLNode::parseFromText(R"(<pane width="220" height="210" lock=""
            enable_childs="true" visible="true" )" + attributes +
                                                         "/>"));
        return pane;
    }

    ui::UEPTableCellPtr takeCell() {
        if (pool.empty())
            return makeCell();
        // The cell recycled last is reused first. It is copied out before pop_back, which destroys
        // the pool's own reference.
        const ui::UEPTableCellPtr cell = pool.back();
        pool.pop_back();
        return cell;
    }

    // One cell serves several items in turn, so its caption is made when it is bound, from the
    // index it has then. The old children go first, or captions would pile up on a reused node.
    // Red marks the selected cell and blue the others, which lets a test read the selection off
    // the screen.
    ui::UEPTableCellPtr makeCell() {
        auto* node = engine::create<ui::UEPFileNode>();
        node->setSize(100, 40);
        const auto cell = engine::makeRef<ui::UEPTableCell>(node);
        cell->onBind += [node](ui::UEPTableCell* bound) {
            node->removeAllChildren();
            caption(node, "Item " + std::to_string(bound->getIndex()));
        };
        cell->onSelectedChanged +=
            [node](auto*, bool on) { paint(node, on ? qv::COLOR_RED : qv::COLOR_BLUE); };
        cell->setTable(table);
        return cell;
    }

    // The total is set before the columns, so a layout with the former column count may come in
    // between, and `asked` holds the sum of both. For 99 items in 2 columns that is still 0 to 9,
    // once each, because cells already in use are not asked for again.
    void setItems(uint32_t total, uint32_t columns) {
        table->setTotalNum(total);
        table->setColumnNum(columns);
    }

    qv_uiedit::UIEdit reader;
    ui::UEPTableControl* table = nullptr;
    std::vector<ui::UEPTableCellPtr> pool;
    std::vector<int> asked;
    // No item has the index -1, so this value withholds nothing.
    int withheld = -1;
    // Ties the table's handlers to the fixture. As the last member it is destroyed first, before
    // the `asked` and `pool` that those handlers write to.
    quivane::delegates::DelegateUnlink unlink;
};

TEST_F(Table, ScrollingReusesTheCellsThatLeaveTheView) {
    table->onEdgeState.add(unlink, [this](bool start, bool end) {
        events.push_back(start ? "start" : end ? "end" : "middle");
    });
    setItems(99, 2);
    EXPECT_THAT(std::exchange(asked, {}), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));

    // The finger travels 110 upwards. Rows start every 45, so for an offset from 90 to 110 rows 2
    // to 6 are in view, items 4 to 13. Items 0 to 3 give up four cells and 10 to 13 take them,
    // which keeps the component count at 10.
    touchDown({50, 190});
    touchMove({50, 170});
    touchMove({50, 80});
    runFrame();
    EXPECT_THAT(asked, ElementsAre(10, 11, 12, 13));
    EXPECT_EQ(table->getComponentCount(), 10);
    EXPECT_EQ(table->getCellAt(3), nullptr);
    EXPECT_EQ(table->getCellAtPoint({150, 10}), table->getCellAt(5));
    EXPECT_EQ(table->getCellAtPoint({217, 10}), nullptr) << "right of the last column";
    // Moving to the same point again leaves the finger at rest when it lifts.
    touchMove({50, 80});
    touchUp({50, 80});

    // Item 98 stands alone in row 49, from 2205 to 2245. Shown at the end of the content, it
    // covers the lowest 40 points of the view, where the red is looked for.
    table->setSelectIndex(98, true);
    runFrame();
    saveScreenshot("table");
    EXPECT_THAT(colorAt({8, 200}), test::IsColor(0xFF0000));
    // This is the second column of the last row, the place of an item 99 that a total of 99 does
    // not have.
    EXPECT_EQ(table->getCellAtPoint({150, 190}), nullptr);
    EXPECT_THAT(events, ElementsAre("start", "middle", "end"));

    table->refresh(true);
    EXPECT_EQ(table->getCellAtPoint({-20, -20})->getIndex(), 0u);
    // The cells stay where they were laid out, but a width that is no longer set is no step to find them by.
    table->setCellSize({0, 40});
    EXPECT_EQ(table->getCellAtPoint({10, 60}), nullptr) << "a step of the gap alone names the second column";
}

TEST_F(Table, AMissingCellIsAskedForOnceAFrameUntilItComes) {
    withheld = 1;
    setItems(3, 1);
    table->insertItem(3);
    asked.clear();
    // Two frames with the cell withheld ask for item 1 twice. Of the next four only the first
    // asks, since it gets the cell: three requests in all.
    runFrames(2);
    withheld = -1;
    runFrames(4);
    EXPECT_THAT(asked, ElementsAre(1, 1, 1));
    EXPECT_EQ(table->getCellAt(1)->getSurfaceNode()->getPosition(), engine::Point(0, 45));

    // A cell still owed is asked for again after the table was cleared, without waiting for a layout.
    withheld = 2;
    table->refresh(false);
    table->clear(false);
    asked.clear();
    runFrame();
    EXPECT_THAT(asked, ElementsAre(2));
}

TEST_F(Table, ScrollingToACellLongerThanTheViewShowsItsEndUnlessItIsToComeFirst) {
    table->setCellSize({100, 300});
    setItems(3, 1);
    EXPECT_THAT(asked, ElementsAre(0)) << "a column past the only one would name the next row's item";
    table->getUIScrollView()->lookAt(0, 400);
    // Item 1 spans 305 to 605 and ends below the view, so its end is lined up: 605 - 200 = 405.
    // Item 0 then lies wholly above the view and is shown from its start. Passing true puts the
    // start first in either case, here 305.
    table->scrollToIndex(1, false);
    EXPECT_EQ(table->getContentPosition().y, 405);
    table->scrollToIndex(0, false);
    EXPECT_EQ(table->getContentPosition().y, 0);
    table->scrollToIndex(1, true);
    EXPECT_EQ(table->getContentPosition().y, 305);
    // Item 2 ends at 910, so 910 - 200 = 710, which is also as far as the content reaches.
    table->scrollToIndex(2, false);
    EXPECT_EQ(table->getContentPosition().y, 710);
    EXPECT_NE(table->getCellAt(2), nullptr) << "asked for without waiting for the view to move";
    EXPECT_EQ(table->getCellRect(3), engine::Rect());
    table->scrollToIndex(3, true);
    EXPECT_EQ(table->getContentPosition().y, 710) << "past the last item";
}

TEST_F(Table, AListenerMayEmptyTheTableWhileItHearsOfACellLeaving) {
    setItems(99, 2);
    bool emptied = false;
    std::map<ui::UEPTableCell*, int> recycled;
    table->onCellRecycled.add(unlink, [&](auto*, ui::UEPTableCell* cell) {
        ++recycled[cell];
        // Clearing recycles the remaining cells and so calls this handler again from within. The
        // flag keeps those inner calls from clearing once more.
        if (!std::exchange(emptied, true))
            table->clear(false);
    });
    // At 90 the first two rows have left, which alone would recycle four cells. The clear in the
    // first call gives back the rest too: ten different cells, each reported once, after which
    // items 4 to 13 must still be filled in.
    table->getUIScrollView()->lookAt(0, 90);
    table->notifyScroll(table->getUIScrollView());
    EXPECT_EQ(recycled.size(), 10u);
    for (const auto& [cell, times] : recycled)
        EXPECT_EQ(times, 1);
    EXPECT_NE(table->getCellAt(4), nullptr);
    EXPECT_NE(table->getCellAt(13), nullptr);
}

TEST_F(Table, ASidewaysTableFillsColumnsAndReportsItsPages) {
    table->onTablePageChanged.add(unlink, [this](auto*, int page, int pages) {
        events.push_back(std::to_string(page) + " of " + std::to_string(pages));
    });
    table->setEnableScrollY(false);
    table->setEnableScrollX(true);
    table->setViewPortAlignPage(true);
    table->setPageViewAttribute(true, true, 0);
    table->setTotalNum(18);
    // Three rows put 18 items in six columns. Items run down a column first, so item 4 is the
    // second in column 1. The view holds two columns, which makes three pages.
    table->setRowNum(3);
    EXPECT_EQ(table->getCellRect(4), engine::Rect(105, 45, 100, 40));

    drag({180, 50}, {100, 50});
    for (int frame = 0; frame < 30; ++frame)
        runFrame();
    EXPECT_THAT(events, ElementsAre("1 of 3"));
    // Page 1 starts at 210, the left edge of column 2, whose first item is 2 * 3 = 6. The drag of
    // 80 was enough to turn the page, though it is less than half its width.
    EXPECT_EQ(table->getCellAtPoint({10, 10})->getIndex(), 6u);
}

TEST_F(Table, ASidewaysTablePulledWhollyPastItsStartLetsGoOfItsCellsUntilItSpringsBack) {
    table->setEnableScrollY(false);
    table->setEnableScrollX(true);
    table->setEnableElasticity(true);
    table->setTotalNum(18);
    table->setRowNum(3);
    ASSERT_NE(table->getCellAt(0), nullptr);
    touchDown({10, 50});
    touchMove({30, 50});
    touchMove({300, 50});
    runFrame();
    EXPECT_LT(table->getContentPosition().x, -210);
    EXPECT_EQ(table->getCellAt(0), nullptr);
    touchMove({300, 50});
    touchUp({300, 50});
    // The frame limit ends the loop if the table never springs back; the check after it then fails
    // instead of the test hanging.
    for (int frame = 0; frame < 600 && table->getContentPosition().x < 0; ++frame)
        runFrame();
    EXPECT_EQ(table->getContentPosition().x, 0);
    EXPECT_NE(table->getCellAt(0), nullptr);
}

TEST_F(Table, ADownwardTablePulledPastItsLeftEdgeAsksOnlyForTheCellsInView) {
    setItems(100, 2);
    table->getUIScrollView()->setEnableScrollX(true);
    table->setEnableElasticity(true);
    ASSERT_NE(table->getCellAt(1), nullptr);
    touchDown({10, 100});
    touchMove({30, 100});
    touchMove({180, 100});
    runFrame();
    // A column's width before the content: the second column has left the view, and no item lies before the
    // first, whatever its row.
    const float left = table->getContentPosition().x;
    // Column 1 begins at 105 and is out of the 210 wide view once the offset is -105 or less.
    // Column 0 stays in view until -210.
    ASSERT_TRUE(left <= -105 && left > -210) << left;
    // Counting a column of -1 would give row * 2 - 1, that is 1, 3, 5 and 7 for rows 1 to 4: real
    // items, but each belonging to the row above.
    for (const uint32_t index : {1u, 3u, 5u, 7u})
        EXPECT_EQ(table->getCellAt(index), nullptr) << index;
    EXPECT_NE(table->getCellAt(2), nullptr);
    touchUp({180, 100});
}

TEST_F(Table, APaneThatScrollsBothWaysFlowsDownAndACellMovedToItLeavesItsFirstTable) {
    ui::UEPTableControl* both = readTable(R"(EnableScrollH="true" EnableScrollV="true")");
    stage->addChild(both);
    both->addComponent(ui::UIComponent::create(10, 10));
    both->initialise();
    EXPECT_EQ(both->getComponentCount(), 0) << "what the pane held goes";
    both->setTotalNum(10);
    both->setRowNum(5);
    EXPECT_EQ(both->getColumnNum(), 1u) << "a row count sets only a sideways table";
    both->setColumnNum(2);
    EXPECT_EQ(both->getRowNum(), 5u);
    both->setEnableScrollX(true);
    both->setColumnNum(5);
    EXPECT_EQ(both->getRowNum(), 2u) << "a column count sets only a downward table";

    setItems(2, 1);
    const ui::UEPTableCellPtr cell = table->getCellAt(0);
    // The cell changes its owner and leaves the first table's components, yet the new table does
    // not show it: belonging to a table and being laid out in it are separate.
    cell->setTable(both);
    EXPECT_EQ(table->getComponentCount(), 1);
    EXPECT_EQ(both->getComponentCount(), 0);
    EXPECT_EQ(cell->getTable(), both);
}

// A pane scrolled away from its start, as one filled by hand and then made a table: the table starts at the
// content's origin, flows the way the pane scrolls, and tells its listeners where it stands at once.
TEST_F(Table, APaneMadeATableStartsAtItsOriginFlowingTheWayItScrollsAndReportsItsEdges) {
    ui::UEPTableControl* sideways = readTable(R"(EnableScrollH="true")");
    stage->addChild(sideways);
    sideways->addComponent(ui::UIComponent::create(600, 10));
    // The bounds must take in the 600 wide content before lookAt, or there might be no range to
    // move in; the assertion guards that starting point.
    sideways->getUIScrollView()->resetBounds();
    sideways->getUIScrollView()->lookAt(300, 0);
    ASSERT_EQ(sideways->getContentPosition().x, 300);
    std::vector<std::string> edges;
    sideways->onEdgeState.add(unlink, [&](bool start, bool end) {
        edges.push_back(std::string(start ? "start" : "") + (end ? "end" : ""));
    });

    sideways->initialise();
    EXPECT_EQ(sideways->getContentPosition(), engine::Point());
    EXPECT_THAT(edges, ElementsAre("start")) << "at the left edge, with the kept range still to its right";
    sideways->setTotalNum(10);
    sideways->setRowNum(2);
    EXPECT_EQ(sideways->getColumnNum(), 5u);
}

TEST_F(Table, ARemovedItemKeepsItsCellUntilARefreshAndACellSurvivesItsTable) {
    setItems(2, 0);
    const ui::UEPTableCellPtr last = table->getCellAt(1);
    last->setStateSelected(true);
    EXPECT_EQ(table->getSelectIndex(), 1u);
    last->setStateSelected(false);
    EXPECT_EQ(table->getSelectIndex(), ui::UEPTableControl::kInvalidIndex);

    // Only the total drops to 1. The cell of index 1 stays in use and visible until the refresh
    // below, which is why refreshing that index by itself must do nothing.
    table->removeItem(0);
    EXPECT_EQ(table->getCellAt(1), last);
    EXPECT_TRUE(last->getSurfaceNode()->isVisible());
    int redrawn = 0;
    last->onShow += [&](auto*) { ++redrawn; };
    table->refreshItemByIndex(1);
    EXPECT_EQ(redrawn, 0) << "past the total";
    table->getCellAt(0)->onShow += [&](auto*) { ++redrawn; };
    table->refreshItemByIndex(0);
    EXPECT_EQ(redrawn, 1);

    bool heardWhileInUse = false;
    table->onRefresh.add(unlink, [&](auto*) { heardWhileInUse = table->getCellAt(1) != nullptr; });
    table->refresh(false);
    EXPECT_TRUE(heardWhileInUse);
    EXPECT_EQ(table->getCellAt(1), nullptr);
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_FALSE(pool.back()->getSurfaceNode()->isVisible()) << "recycled";
    const ui::UEPTableCellPtr kept = table->getCellAt(0);
    bool hidden = false;
    kept->onHide += [&](auto*) { hidden = true; };
    std::vector<ui::UEPTableCell*> handedBack;
    table->onCellRecycled.add(unlink, [&](auto*, ui::UEPTableCell* cell) { handedBack.push_back(cell); });
    // Only the cells are looked at from here on, through the references held in `last` and `kept`;
    // `table` is not used again. The cell in use is handed back, but not the one already in the
    // pool.
    table->removeFromParent();
    runFrame();
    EXPECT_EQ(last->getTable(), nullptr);
    EXPECT_TRUE(hidden) << "the cells in use go with their table";
    EXPECT_THAT(handedBack, ElementsAre(kept.get()));
}

// The margins are kept as given; the view is inset by them only where they leave it room, and then shows as
// many cells as fit.
TEST_F(Table, MarginsInsetTheViewWhereTheyLeaveItRoom) {
    setItems(100, 2);
    ASSERT_NE(table->getCellAt(9), nullptr);
    qv::UIScrollView& view = *table->getUIScrollView();
    const engine::Point position = view.getPosition();

    // The margins are given as left, top, right and bottom, and getMarginRect returns them as a
    // position and the differences, so the width is 110 - 110 = 0. They are measured on the whole
    // pane: 220 - 110 - 110 leaves nothing, and the view stays as it was.
    table->setMarginRect(110, 0, 110, 0);
    EXPECT_EQ(table->getMarginRect(), engine::Rect(110, 0, 0, 0));
    EXPECT_EQ(view.getPosition(), position);
    EXPECT_EQ(view.getContentSize(), engine::Size(210, 200));
    table->setMarginRect(0, 100, 0, 110);
    EXPECT_EQ(view.getContentSize(), engine::Size(210, 200)) << "no room in height";

    table->setMarginRect(10, 20, 30, 80);
    EXPECT_EQ(table->getMarginRect(), engine::Rect(10, 20, 20, 60));
    EXPECT_EQ(view.getPosition(), engine::Point(10, 20));
    // 220 - 10 - 30 = 180 and 210 - 20 - 80 = 110. The margins replace the border rather than add
    // to it. Rows at 0, 45 and 90 begin inside the 110; the next would begin at 135.
    EXPECT_EQ(view.getContentSize(), engine::Size(180, 110));
    EXPECT_NE(table->getCellAt(5), nullptr);
    EXPECT_EQ(table->getCellAt(6), nullptr) << "the fourth row lies below the inset view";
    EXPECT_EQ(table->getCellAtPoint({15, 70})->getIndex(), 2u);
}

TEST_F(Table, ASelectionThatAListenerMovesOnMarksOnlyTheCellItEndsOn) {
    setItems(3, 1);
    std::vector<int> changes;
    table->onSelectIndexChanged.add(unlink, [&](auto*, int index) {
        // The call for 1 is still running when the listener selects 2. The outer call must not
        // mark cell 1 afterwards, or two cells would be red.
        changes.push_back(index);
        if (index == 1)
            table->setSelectIndex(2, false);
    });
    table->setSelectIndex(1, false);
    EXPECT_EQ(table->getSelectIndex(), 2u);
    EXPECT_FALSE(table->getCellAt(1)->getStateSelected());
    EXPECT_TRUE(table->getCellAt(2)->getStateSelected());
    table->getCellAt(0)->setStateSelected(false);
    EXPECT_EQ(table->getSelectIndex(), 2u) << "a cell that is not selected clears nothing";

    table->setSelectIndex(0, false);
    table->getCellAt(0)->setStateSelected(true);
    EXPECT_FALSE(table->getCellAt(2)->getStateSelected());
    EXPECT_TRUE(table->getCellAt(0)->getStateSelected());
    EXPECT_THAT(changes, ElementsAre(1, 2, 0)) << "selecting the selected item again changes nothing";
}

// A listener may lay the table out again while a cell it was given is bound, shown or marked: the cell
// already stands for its index then, so that no second one is asked for, marked and scrolled to in turn.
TEST_F(Table, ACellThatBringsItselfIntoViewAsItIsMarkedIsAskedForOnce) {
    setItems(100, 2);
    table->setSelectIndex(20, false);
    table->onGetCell.add(unlink, [this](auto*, int index, ui::UEPTableCellPtr* cell) {
        if (index == 20 && *cell)
            (*cell)->onSelectedChanged += [this](ui::UEPTableCell* marked, bool on) {
                if (on)
                    table->scrollToIndex(marked->getIndex(), false);
            };
    });
    asked.clear();
    // The view covers 280 to 480 and cuts item 20, which spans 450 to 490. Marking it scrolls to
    // 490 - 200 = 290 in the middle of the layout. The same rows are in view at both offsets, so
    // ten requests and ten visible cells are right.
    table->getUIScrollView()->lookAt(0, 280);
    table->notifyScroll(table->getUIScrollView());
    EXPECT_EQ(table->getContentPosition().y, 290) << "the marked cell came wholly into view";
    EXPECT_THAT(asked, ElementsAre(12, 13, 14, 15, 16, 17, 18, 19, 20, 21));
    const engine::ChildList shown = table->getComponents();
    EXPECT_EQ(std::ranges::count_if(shown, [](const engine::Node* node) { return node->isVisible(); }), 10);
}

TEST_F(Table, ChangesBetweenBeginAndEndUpdateAreLaidOutOnceAtTheEnd) {
    // The fixture's handler leaves item 0 to the one below, which attaches its listeners before
    // the table binds the cell.
    withheld = 0;
    std::vector<std::string> heard;
    table->onGetCell.add(unlink, [&](auto*, int index, ui::UEPTableCellPtr* cell) {
        if (index != 0)
            return;
        *cell = makeCell();
        (*cell)->onBind += [&](auto*) { heard.push_back("bind"); };
        (*cell)->onShow += [&](auto*) { heard.push_back("show"); };
        (*cell)->onSelectedChanged += [&](auto*, bool) { heard.push_back("selected"); };
    });
    table->endUpdate();
    table->beginUpdate();
    setItems(100, 2);
    table->removeItem(7);
    EXPECT_THAT(asked, testing::IsEmpty()) << "an end without a beginning does not undo the next one";
    table->endUpdate();
    EXPECT_EQ(table->getTotalNum(), 99u);
    EXPECT_THAT(asked, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    EXPECT_THAT(heard, ElementsAre("bind", "show", "selected"));

    table->setTotalNum(0);
    // The total is unsigned, so taking one from 0 would wrap round to a huge count.
    table->removeItem(0);
    EXPECT_EQ(table->getTotalNum(), 0u);
}

} // namespace
