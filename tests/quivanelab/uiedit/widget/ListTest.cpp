/*
 * Exercises lists of lines in plain, grid, paged, buffered, button and swiped forms, and the
 * scroll view that carries some of them. The fixture is the listener for selections, page requests
 * and page changes and writes them to `events` as text, so a test checks both what was reported
 * and in which order. Buffered lists hold only a window of pages: a turn past its edge returns
 * false and sends a request, which the test answers through reply(). Lines carry their number in
 * the whole list, so the numbers on show reveal which page and window is up.
 */
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "quivanelab/uiedit/widget/UIScrollCacheList.h"
#include "quivanelab/uiedit/widget/UIScrollList.h"
#include "quivanelab/uiedit/widget/UIScrollViewExt.h"
#include "tests/quivanelab/uiedit/widget/WidgetFixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lists : public test::WidgetFixture,
              public ui::PageRequest,
              public ui::PageChanged,
              public ui::SelectedListner {
protected:
    void itemSelected(ui::UIListItem* item) override {
        events.push_back("selected " + std::to_string(item->getEventActionTag()));
    }

    // Written as pages x lines, so "3x4 from 6" asks for three pages of four lines, beginning with
    // page 6.
    void requestPage(int lines, int pages, int start) override {
        events.push_back("request " + std::to_string(pages) + "x" + std::to_string(lines) + " from " +
                         std::to_string(start));
    }

    void onPageChanged(ui::UIScrollCacheList* list) override {
        events.push_back("page " + std::to_string(list->getPageIndex()));
    }

    void fill(ui::UIBaseList* list, int count, int first = 0) {
        list->removeAll();
        for (int number = first; number < first + count; ++number)
            list->addLineNode(line(number));
    }

    // The lines must be in the list before onRequestSuccess, which picks the page to show from
    // them. Numbering starts at the first line of the window: for page 3 with four lines to a page
    // it is 12.
    void reply(ui::UIBufferList* list, int count, int startPage, int pageCount) {
        fill(list, count, startPage * list->getSizeInPage());
        list->onRequestSuccess(count, startPage, pageCount, false);
    }

    /// The numbers of the lines that are shown, by tag.
    static std::vector<int> shown(const ui::UIBaseList* list) {
        // Tags are expected to run from 0 without a gap. Where no list item has the tag, -1 is
        // entered, so a hole makes the comparison fail instead of going unseen.
        std::vector<int> numbers;
        for (int tag = 0; tag < list->getChildrenCount(); ++tag) {
            const auto* item = list->getChildByTag<ui::UIListItem>(tag);
            numbers.push_back(item ? int(item->getEventActionTag()) : -1);
        }
        return numbers;
    }

    ui::UIScrollViewExt* addView(const engine::Rect& bounds, qv::ScrollAxis axis) {
        auto* view = add<ui::UIScrollViewExt>(bounds);
        view->setEnableScrollX(axis == qv::ScrollAxis::Horizontal);
        view->setEnableScrollY(axis == qv::ScrollAxis::Vertical);
        return view;
    }

    void addPages(qv::UIScrollView* view, int count, engine::Size size) {
        // Even pages are red and odd ones blue, which lets the drawing tests tell from a pixel
        // which page covers it.
        for (int index = 0; index < count; ++index) {
            auto* page = ui::UIComponent::create(uint16_t(size.width), uint16_t(size.height));
            paint(page, index % 2 ? qv::COLOR_BLUE : qv::COLOR_RED);
            caption(page, "Page " + std::to_string(index));
            page->setPositionX(float(index) * size.width);
            view->addComponent(page);
        }
    }

    /// Motion advances only in frames that are drawn.
    void settle() {
        for (int frame = 0; frame < 30; ++frame)
            runFrame();
    }
};

TEST_F(Lists, ATapSelectsActivatesAndFiresButADragDoesNot) {
    auto* list = place(ui::UIBaseList::node(), {0, 0});
    list->initList(200, 40);
    fill(list, 3);
    list->setSelect(-5, true);
    list->insertLineNode(line(9), 0);
    // The handler checks the order of steps: the item has to be selected by the time it is
    // activated.
    list->getListItem(2)->setActiveHandle(
        [&](ui::UIListItem* item) { events.push_back(item->selected() ? "activated" : "too early"); });

    drag({50, 100}, {71, 100});
    EXPECT_THAT(events, IsEmpty());
    tap({50, 100});
    EXPECT_THAT(events, ElementsAre("activated", "line 1"));
    EXPECT_EQ(list->getSelectedIndex(), 2);
    EXPECT_FALSE(list->getListItem(1)->selected());

    // The line removes itself from inside its own activation. The selection was on index 3, which
    // no longer exists, and falls back to the new last index, 2.
    list->getListItem(3)->setActiveHandle([&](ui::UIListItem*) { list->removeLineNode(3); });
    tap({50, 140});
    EXPECT_THAT(shown(list), ElementsAre(9, 0, 1));
    EXPECT_EQ(list->getSelectedIndex(), 2);
    EXPECT_EQ(list->getContentSize(), engine::Size(200, 120));
}

TEST_F(Lists, OnlyTheLowByteOfALineHeightPlacesTheLines) {
    auto* lines = ui::UIBaseList::node();
    // 300 is 256 + 44, so the low byte is 44 and the second line starts there.
    lines->initList(200, 300);
    fill(lines, 2);
    EXPECT_EQ(lines->getListItem(1)->getPosition(), engine::Point(0, 44));
    EXPECT_EQ(lines->getListItem(1)->getContentSize(), engine::Size(200, 44));

    // The page counts its lines by the whole height.
    auto* pages = ui::UIBaseList::node();
    // 300 / 300 gives one line to a page. Counting by the low byte would give 300 / 44 = 6 and a
    // single page. The one line on show still has the height of 44.
    pages->initListWithPageMode({200, 300}, 300);
    fill(pages, 2);
    EXPECT_EQ(pages->getSizeInPage(), 1);
    EXPECT_EQ(pages->getPageMax(), 2);
    EXPECT_EQ(pages->getContentSize(), engine::Size(200, 44));
}

TEST_F(Lists, ReinitialisingDropsTheGridAndTheListenerAndASecondSelectionIsTold) {
    auto* list = ui::UIBaseList::node();
    list->initList(200, 40);
    list->setGridMode({50, 30}, {60, 40}, 2);
    list->initList(200, 40);
    fill(list, 2);
    EXPECT_EQ(list->getListItem(1)->getPosition(), engine::Point(0, 40)) << "lines again, not a grid";

    auto* pages = ui::UIBaseList::node();
    // The listener is added before the list is initialised, which drops it; it has to be added
    // afterwards to hear anything.
    pages->addListner(this);
    pages->initListWithPageMode({200, 120}, 40);
    fill(pages, 2);
    pages->setSelect(1, false);
    EXPECT_THAT(events, IsEmpty());

    struct Again : ui::UIListBaseItem {
        int count = 0;
        void selectAgain() override { ++count; }
    };
    auto* again = engine::create<Again>();
    ASSERT_TRUE(again->initNode(ui::UIComponent::create(200, 38), {0, 0}, true));
    list->addLineNode(again);
    // The first selection is an ordinary one. Only selecting the item that is already selected
    // reaches selectAgain.
    list->setSelect(2, false);
    EXPECT_EQ(again->count, 0);
    list->setSelect(2, false);
    EXPECT_EQ(again->count, 1);
}

TEST_F(Lists, ASelectedItemShowsItsSelectedNodeByItsAnchorAndKeepsWhereItWasTapped) {
    auto* list = place(ui::UIBaseList::node(), {0, 0});
    list->initList(200, 40);
    fill(list, 2);
    auto* upright = ui::UIListBaseItem::getListItem(engine::Node::create(), {0.5f, 0.25f}, false);
    list->addLineNode(upright);
    const auto item = [&](int index) { return static_cast<ui::UIListBaseItem*>(list->getListItem(index)); };
    engine::Node* marks[] = {engine::Node::create(), engine::Node::create(), engine::Node::create()};
    // With false the content is hidden while the item is selected, and with true it stays visible
    // beneath the selected node. The last two numbers move the node from its place.
    item(0)->setSelectedNode(marks[0], false, 5, 3);
    item(1)->setSelectedNode(marks[1], true);
    upright->setSelectedNode(marks[2], false);

    tap({50, 20});
    EXPECT_TRUE(marks[0]->isVisible());
    EXPECT_EQ(marks[0]->getPosition(), engine::Point(5, 3)) << "the content's corner, moved by the offset";
    EXPECT_EQ(item(0)->getItemTouchPoint(), engine::Point(50, 20));

    list->setSelect(1, false);
    EXPECT_FALSE(marks[0]->isVisible());
    EXPECT_TRUE(item(0)->getContentNode()->isVisible());
    EXPECT_TRUE(marks[1]->isVisible());
    EXPECT_TRUE(item(1)->getContentNode()->isVisible()) << "kept under its selected node";
    list->setSelect(0, false);
    EXPECT_FALSE(item(0)->getContentNode()->isVisible());

    // Content that is not a component stands flipped, so its anchor is measured from the other side.
    list->setSelect(2, false);
    EXPECT_EQ(marks[2]->getPosition(), engine::Point(100, 20));
}

TEST_F(Lists, AnItemThatTheScrollViewTakesTheTouchFromLosesItsHighlight) {
    auto* list = ui::UIBaseList::node();
    list->initList(200, 40);
    fill(list, 10);
    auto* item = static_cast<ui::UIListBaseItem*>(list->getListItem(2));
    item->setEffectNode(engine::Node::create());
    addView({0, 0, 200, 200}, qv::ScrollAxis::Vertical)->addComponent(list);
    // The touch at 110 lands on item 2, which spans 80 to 120, and its effect node replaces the
    // content. At 93 the finger is still over that item whether or not the content has followed
    // it, so the missing event comes from the scroll view taking the touch.
    touchDown({50, 110});
    EXPECT_FALSE(item->getContentNode()->isVisible());
    touchMove({50, 93});
    touchUp({50, 93});
    EXPECT_TRUE(item->getContentNode()->isVisible());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Lists, ThePageFollowsChangesBeforeOnAndAfterIt) {
    auto* list = place(ui::UIBaseList::node(), {0, 0});
    list->initListWithPageMode({200, 120}, 40);
    EXPECT_EQ(list->getPageMax(), 0) << "counted with the first item";
    list->addListner(this);
    fill(list, 7);
    EXPECT_EQ(list->getPageMax(), 3);
    // Pages hold 120 / 40 = 3 lines, so the next page starts at index 3. Passing true also selects
    // its first line.
    ASSERT_TRUE(list->nextPage(true));
    EXPECT_EQ(list->getSelectedIndex(), 3);
    list->setSelect(0, false);
    EXPECT_EQ(list->getSelectedIndex(), 0) << "an item of another page is chosen by its place in the list";
    list->setSelect(3, false);

    list->insertLineNode(line(10), 0);
    EXPECT_THAT(shown(list), ElementsAre(2, 3, 4));
    // The replacement takes over the selection of the line it replaces. Removing index 3 then
    // moves it up to the head of the page.
    list->setLineNode(line(11), 4);
    list->removeLineNode(3);
    EXPECT_THAT(shown(list), ElementsAre(11, 4, 5));
    EXPECT_EQ(list->getSelectedItem()->getEventActionTag(), 11);
    EXPECT_FALSE(list->removeLineNode(7));
    EXPECT_FALSE(list->insertLineNode(line(12), -1));

    ASSERT_TRUE(list->nextPage(false));
    EXPECT_FALSE(list->nextPage(false));
    takeEvents();
    list->removeLineNode(6);
    EXPECT_EQ(list->getPageIndex(), 1);
    EXPECT_THAT(shown(list), ElementsAre(11, 4, 5));
    EXPECT_THAT(events, ElementsAre("selected 11", "selected 11")) << "the page turned back selects again";

    // A page past the items held shows none, and then no item is the selected one.
    list->resetPageWithoutLineNode(12);
    ASSERT_TRUE(list->setPageIndex(3));
    EXPECT_EQ(list->getSelectedItem(), nullptr);
}

TEST_F(Lists, AnItemReleasedOffAMovingContainerPutsItsContentBack) {
    auto* container = place(ui::UIContainer::containerWithSize(200, 100), {100, 100});
    container->setMoveType(ui::uiContainerMoveType::Horizontal);
    container->setClipBounds(false);
    ui::UIListBaseItem* item = place(line(0), {100, 0}, container);
    item->setEnable(true);
    item->setEffectNode(engine::Node::create());
    // The container spans x 100 to 300, so the touch begins inside it and the release at 350 is
    // outside. The item must still hear of the end, or its effect node would stay in place of the
    // content.
    touchDown({250, 120});
    ASSERT_FALSE(item->getContentNode()->isVisible());
    container->moving(-10, 0);
    touchUp({350, 120});
    EXPECT_TRUE(item->getContentNode()->isVisible());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Lists, GridsAreFittedAndCentred) {
    // In the first case two steps of 60 leave 40 on either side of the 200, and a 50 wide cell is
    // centred in its step: 40 + 60 + 5 = 105. In the second, three cells of 60 leave 20 for two
    // gaps of 10, and the same gap parts the rows, hence 40. In the third one column fits, with 25
    // at each side. An empty cell falls on the middle, 100.
    const struct {
        engine::Size cell, step;
        int columns;
        engine::Point fourth;
        float height;
    } cases[] = {
        {{50, 30}, {60, 40}, 2, {105, 40}, 120},
        {{60, 30}, {}, 0, {0, 40}, 80},
        {{150, 30}, {}, 0, {25, 90}, 150},
        {{}, {}, 0, {100, 0}, 0},
    };
    for (const auto& each : cases) {
        auto* list = ui::UIBaseList::node();
        list->initList(200, 0);
        list->setGridMode(each.cell, each.step, each.columns);
        fill(list, 4);
        EXPECT_EQ(list->getListItem(3)->getPosition(), each.fourth) << "case " << &each - cases;
        // The expected heights come to 4 / columns + 1 rows, in whole numbers: 3 * 40, 2 * 40 and
        // 5 * 30.
        EXPECT_EQ(list->getContentSize().height, each.height) << "case " << &each - cases;
    }
}

TEST_F(Lists, ABufferListAsksForTheNeighbouringWindowAtItsEdges) {
    auto* list = place(ui::UIBufferList::node(), {0, 0});
    list->initPageBufferList({200, 160}, 40, 7, 3, this);
    reply(list, 12, 0, 7);
    EXPECT_FALSE(list->prePage(false)) << "nothing lies before the first window";
    reply(list, 12, 3, 7);
    EXPECT_FALSE(list->prePage(false));
    reply(list, 12, 0, 7);
    EXPECT_THAT(shown(list), ElementsAre(8, 9, 10, 11));

    EXPECT_FALSE(list->nextPage(false));
    reply(list, 12, 3, 7);
    // From page 3 to 4 the turn stays within the window and needs no request. The first line of
    // page 4 is 4 * 4 = 16.
    EXPECT_TRUE(list->nextPage(true));
    EXPECT_EQ(list->getSelectedItem()->getEventActionTag(), 16);
    EXPECT_TRUE(list->nextPage(false));
    EXPECT_FALSE(list->nextPage(false));
    // The last window holds one line, number 24 on page 6. There is no page 7, so the turn below
    // sends nothing.
    reply(list, 1, 6, 7);
    EXPECT_FALSE(list->nextPage(false));
    // A line is addressed by its number in the whole list, not by its place in the window.
    // Removing the only one empties the window, so the one before it is asked for and opens on its
    // last page, 5.
    EXPECT_TRUE(list->removeLineNode(24));
    reply(list, 12, 3, 6);
    EXPECT_EQ(list->getPageIndex(), 5);
    EXPECT_THAT(events, ElementsAre("request 3x4 from 0", "request 3x4 from 3", "request 3x4 from 6",
                                    "request 3x4 from 3"));

    // A reply of no entries shows the page it starts at and leaves the request open for the next reply.
    reply(list, 12, 0, 10);
    ASSERT_EQ(list->getPageIndex(), 2) << "the last page of its window";
    EXPECT_FALSE(list->nextPage(false));
    reply(list, 0, 6, 10);
    EXPECT_EQ(list->getPageIndex(), 6);
    // The request was for a later page, so the window opens on its first page; the empty reply in
    // between has not changed that direction.
    reply(list, 12, 3, 10);
    EXPECT_EQ(list->getPageIndex(), 3) << "the first page of the next window";
}

TEST_F(Lists, SizesOfZeroStillGiveAWorkingList) {
    auto* list = ui::UIBufferList::node();
    list->initPageBufferList({}, 0, 0, 0, this);
    // Two lines arrive but one is shown: a page with no height still holds one line.
    reply(list, 2, 0, 2);
    EXPECT_THAT(shown(list), ElementsAre(0));

    // A window of 256 pages is an empty byte, and 258 keeps its low byte.
    for (const auto& [asked, held] : {std::pair{256, 1}, {258, 2}}) {
        list->initPageBufferList({200, 160}, 40, 10, asked, this);
        EXPECT_EQ(list->getBufPageSize(), held) << asked;
    }

    // A page-cache list asked for no lines, or for more than its side has points, still pages.
    auto* view = addView({0, 0, 300, 200}, qv::ScrollAxis::Horizontal);
    for (const auto& [asked, held] : {std::pair{0, 1}, {4, 4}, {250, 100}}) {
        engine::Ref cached = ui::UIScrollCacheList::create(view);
        cached->initCachePageList(asked, 8, 4, 2, this);
        EXPECT_EQ(cached->getSizeInPage(), held) << asked;
    }
}

TEST_F(Lists, PageNumbersBeyondSixteenBitsOrBelowZeroStillLeaveAListThatPages) {
    auto* list = place(ui::UIBufferList::node(), {0, 0});
    list->initPageBufferList({200, 160}, 40, 1, 1, this);
    // As a signed 16-bit number 40000 would read as -25536, below which no page could be turned
    // to. It is capped at 32767 instead.
    reply(list, 4, 0, 40000);
    EXPECT_EQ(list->getPageMax(), INT16_MAX) << "a count that wrapped would be negative";
    EXPECT_FALSE(list->nextPage(false));
    // A start below zero is taken as page 0, so the next turn asks for page 1 again and not for
    // page -1.
    reply(list, 4, -2, 10);
    EXPECT_EQ(list->getPageIndex(), 0);
    EXPECT_EQ(list->getStartPage(), 0);
    EXPECT_FALSE(list->nextPage(false));
    EXPECT_THAT(events, ElementsAre("request 1x4 from 1", "request 1x4 from 1"));
}

TEST_F(Lists, AListLongerThanSixteenBitsOfHeightKeepsItsWholeHeightAndItsPages) {
    const auto plain = [] {
        return ui::UIListBaseItem::getListItemByComponent(ui::UIComponent::create(1, 1), {});
    };
    auto* lines = ui::UIBaseList::node();
    lines->initList(200, 255);
    for (int number = 0; number < 300; ++number)
        lines->addLineNode(plain());
    // 300 * 255 is 76500, above the 65535 that 16 bits can hold; cut to 16 bits it would be 10964.
    EXPECT_EQ(lines->getContentSize().height, 300 * 255) << "so that it can be scrolled to its end";

    // 256 lines fit; a page holds as many as its count can.
    auto* pages = ui::UIBaseList::node();
    // 2560 / 10 is 256, one more than a byte holds, and would wrap to 0 lines. The page takes 255,
    // which leaves 45 of the 300 lines for a second page.
    pages->initListWithPageMode({200, 2560}, 10);
    EXPECT_EQ(pages->getSizeInPage(), 255);
    for (int number = 0; number < 300; ++number)
        pages->addLineNode(plain());
    EXPECT_EQ(pages->getPageMax(), 2);
    EXPECT_EQ(pages->getChildrenCount(), 255);
}

TEST_F(Lists, AScrollListShowsOnlyTheButtonsThatLeadSomewhere) {
    auto* view = addView({20, 20, 200, 300}, qv::ScrollAxis::Vertical);
    const auto button = [](const char* text) {
        auto* made = engine::create<qv_uiedit::UEComponent>();
        made->setSize(200, 30);
        caption(made, text);
        return made;
    };
    auto* up = button("Earlier");
    auto* down = button("Later");
    auto* list = ui::UIScrollList::node(view);
    // The list takes a button out when there is nowhere to go and puts it back later. Both
    // pointers are still read while a button is out, so the list has to hold on to them.
    list->setButtonNode(up, down);
    list->initPageBufferList({200, 160}, 40, 3, 1, this);

    reply(list, 4, 0, 3);
    EXPECT_EQ(up->getParent(), nullptr);
    EXPECT_EQ(down->getPositionY(), 160);

    // An unknown name is refused, so that another handler may still take it.
    EXPECT_FALSE(list->onTouchFromUEComp("close", nullptr));
    EXPECT_TRUE(list->onTouchFromUEComp("downbutton", down));
    reply(list, 4, 1, 3);
    EXPECT_EQ(down->getPositionY(), 190);
    runFrame();
    saveScreenshot("scroll-list");

    list->onTouchFromUEComp("downbutton", down);
    reply(list, 2, 2, 3);
    EXPECT_NE(up->getParent(), nullptr);
    EXPECT_EQ(down->getParent(), nullptr);
    list->removeLineNode(8);
    list->removeLineNode(8);
    EXPECT_THAT(events, ElementsAre("request 1x4 from 1", "request 1x4 from 2", "request 1x4 from 1"));

    // Turns within a window of three pages get no reply, and still lay the buttons out.
    list->initPageBufferList({200, 160}, 40, 3, 3, this);
    // The two steps of reply() are written out here, because the last argument has to be true.
    fill(list, 12);
    list->onRequestSuccess(12, 0, 3, true);
    ASSERT_EQ(up->getParent(), nullptr);
    takeEvents();
    list->onTouchFromUEComp("downbutton", down);
    EXPECT_EQ(list->getPageIndex(), 1);
    EXPECT_NE(up->getParent(), nullptr) << "a way back";
    list->onTouchFromUEComp("downbutton", down);
    EXPECT_EQ(down->getParent(), nullptr) << "on the last page";
    list->onTouchFromUEComp("upbutton", up);
    EXPECT_NE(down->getParent(), nullptr);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Lists, ARemovedLineLeavesTheLinesBelowItWhereTheyWereAndANewWindowIsShownFromTheTop) {
    auto* view = addView({20, 20, 200, 100}, qv::ScrollAxis::Vertical);
    auto* list = ui::UIScrollList::node(view);
    list->initPageBufferList({200, 160}, 40, 1, 1, this);
    reply(list, 4, 0, 1);
    // The list is 160 high in a view of 100, so it can scroll by 60 at most and 50 is within
    // range.
    view->lookAt(0, 50);
    ASSERT_EQ(view->getViewPortRect().y, 50);
    EXPECT_TRUE(list->removeLineNode(0));
    // The removed line was 40 high and lay above the view, so the view moves from 50 to 10 and the
    // same lines stay in sight.
    EXPECT_EQ(view->getViewPortRect().y, 10);
    EXPECT_THAT(takeEvents(), IsEmpty()) << "a window that still holds lines is not asked for again";
    reply(list, 4, 0, 1);
    EXPECT_EQ(view->getViewPortRect().y, 0);
}

TEST_F(Lists, SwipingACacheListTurnsPagesAndThenAsksForMore) {
    auto* view = addView({0, 0, 300, 200}, qv::ScrollAxis::Horizontal);
    addPages(view, 2, {300, 200});
    // Held by a reference so that the list can be destroyed on its own below, while the view lives
    // on.
    engine::Ref list = ui::UIScrollCacheList::create(view);
    list->initCachePageList(4, 8, 4, 2, this);
    list->setPageChangeCallback(this);
    EXPECT_FALSE(list->isVisible()) << "the pages in the view are what shows";
    const auto swipeLeft = [this] {
        drag({250, 100}, {100, 100});
        settle();
    };

    // A finger must move 50 points before the view follows it.
    drag({250, 100}, {210, 100});
    settle();
    EXPECT_EQ(view->getViewPortRect().x, 0);
    EXPECT_THAT(takeEvents(), IsEmpty());
    swipeLeft();
    EXPECT_EQ(view->getViewPortRect().x, 300);
    EXPECT_THAT(takeEvents(), ElementsAre("page 1"));
    // The view is at page 1, the end of the two pages held, so the swipe cannot turn the page and
    // asks for pages 2 and 3 instead.
    swipeLeft();
    EXPECT_THAT(takeEvents(), ElementsAre("request 2x4 from 2"));
    list->onRequestSuccess(8, 2, 4, false);
    settle();
    EXPECT_EQ(list->getPageIndex(), 2);
    // The new window begins at the left edge again: page 2 of the list is the first page in the
    // view.
    EXPECT_EQ(view->getViewPortRect().x, 0);
    // Back past the first page of a window that is not the first.
    drag({100, 100}, {250, 100});
    settle();
    EXPECT_THAT(takeEvents(), ElementsAre("request 2x4 from 0"));

    // The view must not call a list that is gone. A further swipe with the view still in place
    // shows that the link was cut.
    list.reset();
    swipeLeft();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Lists, PageButtonsMakeRoomAndActWhenTheFingerComesDown) {
    auto* view = addView({0, 0, 200, 200}, qv::ScrollAxis::Vertical);
    // With no callback set a button would do nothing, so none is made. The callbacks have to be
    // set before the buttons.
    view->setBeginButton("Earlier");
    EXPECT_EQ(view->getComponentCount(), 0);
    view->setPageButtonCallBack([&](engine::Node*) { view->removeAllComponent(); }, nullptr);
    view->setBeginButton("Earlier");
    engine::Node* content = line(0);
    view->addComponent(content);
    EXPECT_EQ(content->getPositionY(), 50);

    // The touch falls within the button's height of 50. Its callback removes all components, the
    // button included, while the touch is being handled, and the release after it must find
    // nothing left to act on.
    touchDown({100, 25});
    EXPECT_EQ(view->getComponentCount(), 0);
    touchUp({100, 25});
}

TEST_F(Lists, APageButtonIsAnUprightGreenUnderlinedCaptionAndGoesOnReset) {
    auto* view = addView({0, 0, 200, 200}, qv::ScrollAxis::Vertical);
    view->setPageButtonCallBack([](engine::Node*) {}, [](engine::Node*) {});
    view->setBeginButton("Earlier");
    ASSERT_EQ(view->getComponentCount(), 1);
    const engine::Node* button = view->getComponents()[0];
    EXPECT_EQ(button->getContentSize(), engine::Size(200, 50));
    ASSERT_EQ(button->getChildrenCount(), 1);
    const auto* label = dynamic_cast<const engine::LabelTTF*>(button->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Earlier");
    EXPECT_EQ(label->getFontName(), "song");
    EXPECT_EQ(label->getFontSize(), 30);
    // The label is a plain node and not a component, so it is mirrored in height to read upright.
    // With its anchor in the middle, (100, 25) centres it on the 200 x 50 button.
    EXPECT_EQ(label->getScaleY(), -1);
    EXPECT_EQ(label->getColor(), engine::Color3(0, 255, 0));
    ASSERT_TRUE(label->getUnderLine());
    EXPECT_EQ(label->getUnderLine()->second, engine::Color3(0, 255, 0));
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(label->getPosition(), engine::Point(100, 25));
    view->setEndButton("Later");
    ASSERT_EQ(view->getComponentCount(), 2);

    // Both buttons go, and with them the 50 points kept free above the content; otherwise the line
    // added next would be placed lower.
    view->resetPageButton();
    EXPECT_EQ(view->getComponentCount(), 0);
    engine::Node* content = line(0);
    view->addComponent(content);
    EXPECT_EQ(content->getPositionY(), 0) << "the begin button is forgotten";
}

TEST_F(Lists, TheEndButtonFollowsTheContentAndADragFromAPageButtonStillScrolls) {
    auto* view = addView({0, 0, 200, 200}, qv::ScrollAxis::Vertical);
    int earlier = 0;
    int later = 0;
    view->setPageButtonCallBack([&](engine::Node*) { ++earlier; }, [&](engine::Node*) { ++later; });
    view->setBeginButton("Earlier");
    for (int number = 0; number < 6; ++number) {
        engine::Node* row = line(number);
        row->setPositionY(float(number) * 40);
        view->addComponent(row);
    }
    // Read before the end button is added, which is itself a component and could enlarge the
    // bounds.
    const float contentHeight = view->getLocalBounds().height;
    view->setEndButton("Later");
    const engine::ChildList content = view->getComponents();
    EXPECT_EQ(content[content.size() - 1]->getPositionY(), contentHeight + 50);

    // The finger comes down at 45, inside the begin button, and travels 40 upwards. The button
    // acts once at the touch, and the same gesture goes on to scroll the view.
    drag({100, 45}, {100, 5});
    settle();
    EXPECT_EQ(earlier, 1);
    EXPECT_GT(view->getViewPortRect().y, 0);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Lists, AViewToldOfGesturesMeasuresThemFromWhereTheFingerCameDown) {
    struct Gestures final : ui::UIScrollViewExtListener {
        void scrollViewOnTouchBegan(ui::UIScrollViewExt*) override { heard.push_back("began"); }
        void scrollViewOnTouchMoved(ui::UIScrollViewExt*, engine::Point offset) override { last = offset; }
        void scrollViewOnTouchEnded(ui::UIScrollViewExt*, engine::Point offset) override {
            heard.push_back("ended " + std::to_string(int(offset.x)) + " " + std::to_string(int(offset.y)));
        }
        std::vector<std::string> heard;
        engine::Point last;
    } gestures;
    auto* view = addView({0, 0, 200, 200}, qv::ScrollAxis::Vertical);
    view->setTouchListener(&gestures);
    touchDown({100, 100});
    touchMove({130, 60});
    // Offsets are taken from the first touch at (100, 100), not from the previous move, so the
    // release at (140, 50) gives 40 and -50.
    EXPECT_EQ(gestures.last, engine::Point(30, -40));
    touchUp({140, 50});
    EXPECT_THAT(gestures.heard, ElementsAre("began", "began", "ended 40 -50")) << "no content took the touch";
    // The listener is a local that is destroyed at the end of the test, before the view, so the
    // view has to forget it first.
    view->setTouchListener(nullptr);
}

TEST_F(Lists, APageWithoutAWidthOfItsOwnIsDrawnWhereItStands) {
    auto* view = addView({0, 0, 600, 300}, qv::ScrollAxis::Horizontal);
    view->setViewPortAlignPage(true);
    view->setPageViewRect({150, 0, 300, 300}, 1.5f);
    auto* holder = engine::Node::create();
    // The holder has no size and its child covers x 250 to 350. The point at 300 is red only if
    // the holder is neither moved towards the focus nor enlarged.
    holder->setPositionX(250);
    auto* page = ui::UIComponent::create(100, 100);
    paint(page, qv::COLOR_RED);
    holder->addChild(page);
    view->addComponent(holder);
    runFrame();
    EXPECT_THAT(colorAt({300, 50}), test::IsColor(0xFF0000));
    EXPECT_EQ(holder->getScale(), 1);
}

TEST_F(Lists, AnEnlargedPageShortensTheRangeAndAVerticalViewDrawsNoPages) {
    auto* view = addView({0, 0, 600, 300}, qv::ScrollAxis::Horizontal);
    view->setViewPortAlignPage(true);
    view->setPageViewRect({150, 0, 300, 300}, 1.5f);
    addPages(view, 5, {200, 200});
    // Five pages of 200 make 1000, less the width of one enlarged page, 1.5 * 200 = 300. That
    // leaves 700 for both the bounds and the used bounds.
    EXPECT_EQ(view->getPanContainer()->getLocalBounds().width, 1000 - 1.5f * 200);
    EXPECT_EQ(view->getPanContainer()->getUsedLocalBounds().width, 1000 - 1.5f * 200);

    // The view now scrolls both ways, and being able to scroll vertically is enough to stop the
    // pages from being drawn. The points below are the centres of the first three pages.
    view->setEnableScrollY(true);
    runFrame();
    for (const engine::Point at :
         {engine::Point(100, 100), engine::Point(300, 100), engine::Point(500, 100)}) {
        EXPECT_THAT(colorAt(at), testing::Not(test::IsColor(0xFF0000)));
        EXPECT_THAT(colorAt(at), testing::Not(test::IsColor(0x0000FF)));
    }
}

TEST_F(Lists, ThePageInFocusIsDrawnEnlarged) {
    auto* view = addView({0, 0, 600, 300}, qv::ScrollAxis::Horizontal);
    view->setViewPortAlignPage(true);
    view->setPageViewRect({150, 0, 300, 300}, 1.5f);
    addPages(view, 5, {200, 200});
    runFrame();
    saveScreenshot("page-scale");
    // Page 1, a blue one, is in focus at the start. Pages are 200 high, so blue at a height of 260
    // needs the enlargement to 300. Near the right edge a page out of focus keeps its size and
    // does not reach that far down.
    EXPECT_THAT(colorAt({300, 260}), test::IsColor(0x0000FF));
    EXPECT_THAT(colorAt({590, 260}), testing::Not(test::IsColor(0xFF0000)));
    // The enlargement exists only while drawing. A scale left on the nodes would change their
    // bounds and the range worked out from them.
    for (const engine::Node* page : view->getComponents())
        EXPECT_EQ(page->getScale(), 1);
}

} // namespace
