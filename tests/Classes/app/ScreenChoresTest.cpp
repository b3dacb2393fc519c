/*
 * Exercises the helpers a screen is built from (reply listeners, row lists, tabs, countdowns,
 * question boxes, markup) on a sample screen laid out by one file. The ScreenChores fixture opens
 * a new SampleScreen before each test; a test then pushes packets, taps components by name and
 * runs frames, and compares what the handlers recorded with what the screen shows. A test that
 * closes the screen has to open another before it uses the fixture's pointer again. The plain
 * tests further down cover the markup and clock text functions and the record of the open
 * instance, which need no stage.
 */
#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Countdown.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/RowList.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Tabs.h"
#include "Classes/app/screen/Upright.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/text/Markup.h"
#include "tests/support/game/GameTest.h"

#include <numeric>

namespace {

using namespace quivane;
using test::Packet;
using testing::ElementsAre;
using testing::HasSubstr;

// The types differ so that one test can bind each to another kind of listener and tell from the
// recorded list which of them ran.
constexpr MessageType kPlain = 0x7F01;
constexpr MessageType kAnswer = 0x7F02;
constexpr MessageType kChecked = 0x7F03;

// The using declarations make the members public that the tests reach into. The lists, the tabs
// and the countdown are members so that they end with the screen, which the tests on closing and
// destroying rely on.
class SampleScreen : public Screen {
public:
    using Screen::boxes_;
    using Screen::layout_;
    using Screen::replies_;

    bool init() override { return openLayout("showcase/ui_chores.gui.xml", Presentation::FullScreen); }

    // Row i is filled with the number i, so showRows(2) gives a white "Entry 0" and a yellow
    // "Entry 1". Callers attach the list to its pane and template first.
    void showRows(size_t count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 0);
        rows.show(numbers, [](LayoutView row, int number) {
            row.setText("title", numbered("Entry ", number), number % 2 ? rgb::kYellow : rgb::kWhite);
            row.setPicture("badge", "ui_edit/res/theme/ticked.png");
        });
    }

    RowList rows;
    RowList grid;
    Tabs tabs;
    Countdown countdown;
};

class ScreenChores : public test::OnBareStage {
protected:
    // The base fixture goes first because open needs its stage. A fatal failure in SetUp keeps the
    // test body from running, so the tests use the pointer without checking it.
    void SetUp() override {
        OnBareStage::SetUp();
        screen = open(engine::create<SampleScreen>());
        ASSERT_NE(screen, nullptr);
    }

    void drawFrames(int count) {
        for (int frame = 0; frame < count; ++frame)
            runFrames(1);
    }

    // A raw pointer that does not keep the screen alive. It dangles once the screen is destroyed,
    // until the test assigns the next one.
    SampleScreen* screen = nullptr;
};

// A plain listener gets the refusal and leaves the wait up; an answer listener gets it, ends the
// wait and shows no warning; a success listener is not called for a refusal, which ends the wait
// and becomes the warning line instead.
TEST_F(ScreenChores, RepliesDifferInWhatTheyDoAboutTheWaitAndARefusal) {
    std::vector<MessageType> handled;
    const auto note = [&](NetPackage& package) { handled.push_back(package.getType()); };
    screen->replies_.on(kPlain, note);
    screen->replies_.onAnswer(kAnswer, note);
    screen->replies_.onSuccess(kChecked, note);

    showNetWait();
    push(Packet::refusal(kPlain, "Plain"));
    // The wait has to survive this packet, so that the next one is proved to be what takes it
    // down.
    EXPECT_TRUE(netWaitShown());
    push(Packet::refusal(kAnswer, "Answer"));
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "");

    // The answer above ended the wait, so it is put up again for the third kind of listener.
    showNetWait();
    push(Packet::refusal(kChecked, "Not enough gold"));
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(warningLine(), "Not enough gold");
    push(Packet(kChecked));
    screen->replies_.stop(kPlain);
    push(Packet(kPlain));
    // Five packets were pushed and three handled: the refused kChecked went to the warning line,
    // and the last kPlain came after its listener was stopped.
    EXPECT_THAT(handled, ElementsAre(kPlain, kAnswer, kChecked));
}

TEST_F(ScreenChores, AListenerOfEveryPackageOfATypeKnowsWhichOnesGoToAnAskerInTurn) {
    Replies asker;
    Replies hub;
    std::vector<bool> passedOver;
    int answered = 0;
    // The hub registers before the asker, yet it must already see the first package as one that an
    // asker is waiting for.
    hub.on(kPlain, [&](NetPackage& package) { passedOver.push_back(Replies::isAnsweredInTurn(package)); });
    asker.inTurn(kPlain, [&] { ++answered; });
    // Whichever of the two hears it first, the reply is the asker's; the next, which nobody asked for, is
    // not.
    push(Packet(kPlain));
    push(Packet(kPlain));
    // A request made in turn is used up by one reply, so the second package leaves the count at 1.
    EXPECT_EQ(answered, 1);
    EXPECT_THAT(passedOver, ElementsAre(true, false));
}

TEST_F(ScreenChores, APanelCanListenOnlyWhileItIsInTheScene) {
    int heard = 0;
    // The Ref keeps the node alive after removeFromParent, so the last push meets a panel that is
    // out of the scene but not destroyed.
    const engine::Ref panel(engine::Node::create());
    Replies replies;
    replies.onlyWhileInScene(*panel);
    replies.on(kPlain, [&] { ++heard; });
    push(Packet(kPlain));
    show(panel.get());
    push(Packet(kPlain));
    panel->removeFromParent();
    push(Packet(kPlain));
    // Three packets are pushed: before the panel is shown, while it is shown and after it is
    // removed. The middle one alone counts.
    EXPECT_EQ(heard, 1);
}

TEST_F(ScreenChores, AClosedScreenIsNeverCalled) {
    // One failing handler is given to the listener, the countdown and both endings of the box, so
    // a call from any of them fails the test.
    const auto unexpected = [] { ADD_FAILURE(); };
    screen->replies_.on(kPlain, unexpected);
    screen->countdown.start(1, {}, unexpected);
    screen->boxes_.open({.text = "Sure?", .onCancel = unexpected, .seconds = 1, .onTimeOver = unexpected});
    screen->setClosedEvent();
    runFrames(2);
    EXPECT_EQ(confirmText(), "");
    push(Packet(kPlain));
    // Longer than the one second given to both the countdown and the box, so either would have run
    // out by now if closing had not stopped it.
    runFor(1.5);
}

// Each way destroys the screen from inside a callback of one of its own members: a tap, a reply, a
// confirmed question and a countdown tick. The helper that made the call must not touch itself or
// the screen afterwards.
TEST_F(ScreenChores, AHandlerMayDestroyItsScreen) {
    const auto closeAll = [this] { screens().closeMenu(); };
    // The lambdas read the fixture's pointer when they run, so each pass works on the screen
    // opened at the end of the pass before.
    const std::function<void()> ways[] = {
        [&] {
            screen->layout_.onTap("tab1", closeAll);
            tap("tab1");
        },
        [&] {
            screen->replies_.onSuccess(kChecked, closeAll);
            push(Packet(kChecked));
        },
        [&] {
            screen->boxes_.ask("Close?", closeAll);
            confirm();
        },
        [&] {
            // The tick for 0 comes before the end handler, so closing at that tick must also
            // cancel the end, which would fail the test.
            screen->countdown.start(
                0.1, [&](int left) { left == 0 ? closeAll() : void(); }, [] { ADD_FAILURE(); });
            runFor(0.3);
        },
    };
    for (const auto& way : ways) {
        way();
        runFrames(2);
        EXPECT_EQ(findNode<SampleScreen>(), nullptr);
        screen = open(engine::create<SampleScreen>());
    }
}

TEST_F(ScreenChores, RowsReportTheirIndexAndKeepTheScrollPositionWhenRefilled) {
    std::vector<size_t> picked;
    screen->rows.attach(screen->layout_, "rows", "row");
    // checkOnly leaves the tapped row as the one that is checked: after taps on rows 1 and 3, row
    // 1 is unchecked again.
    screen->rows.onTap("pick", [&](size_t index) {
        picked.push_back(index);
        screen->rows.checkOnly(index, "pick");
    });
    screen->showRows(30);

    screen->grid.attach(screen->layout_, "grid", "cell");
    screen->grid.setColumns(3);
    screen->grid.setSpacing({10, 10}, {8, 12});
    screen->grid.onTap("cell", [&](size_t index) { picked.push_back(index); });
    screen->grid.show(numbered("No. ", 1, 5),
                      [](LayoutView cell, const auto& name) { cell.setText("cell", name); });
    // With three columns, index 4 is the second cell of the second line. Its x is margin 10 + cell
    // width 88 + gap 8 = 106, and its y is 10 + 38 + 12 = 60.
    EXPECT_EQ(screen->grid.row(4).root()->getPosition(), (engine::Point{10 + 88 + 8, 10 + 38 + 12}));

    screen->layout_.setMarkup("story", "Replaced.", rgb::kWhite);
    // Setting the markup again replaces the earlier text, so with the label placed on top the
    // component holds two children and not three.
    screen->layout_.setMarkup("story", "Rich text with<p/>" + colored("colour", rgb::kGreen), rgb::kWhite);
    place(screen->layout_.get("story"), outlinedLabel("Bottom right", 18, rgb::kYellow), align::kBottomRight);
    EXPECT_EQ(screen->layout_.get("story")->getChildrenCount(), 2);

    runFrames(1);
    tap(*screen->rows.row(1).get("pick"));
    tap(*screen->rows.row(3).get("pick"));
    // The names count from 1 and the indices from 0, so "No. 5" reports index 4.
    tapText("No. 5");
    EXPECT_THAT(picked, ElementsAre(1, 3, 4));
    EXPECT_FALSE(screen->rows.row(1).isChecked("pick"));
    saveScreenshot("chores");

    qv::UIScrollView& view = *screen->rows.scrollView();
    // A position well away from the top, so that a refill that jumped back to the start would
    // show.
    view.lookAt(0, 500);
    screen->showRows(30);
    drawFrames(3);
    EXPECT_EQ(view.getViewPortRect().y, 500);
    // A shorter list leaves the pane where it was, its range fitted to the rows, and the player's next drag
    // springs back to them.
    screen->showRows(2);
    drawFrames(3);
    EXPECT_EQ(view.getViewPortRect().y, 500);
    EXPECT_EQ(view.getLocalBounds().height, view.getContentSize().height);
    // The range is now exactly as tall as the view, which leaves 0 as the place to rest. The short
    // drag starts the spring, and two seconds let it finish.
    const engine::Point middle = test::viewRect(view).centre();
    drag(middle, middle + engine::Point{0, 40});
    runFor(2);
    EXPECT_EQ(view.getViewPortRect().y, 0);
}

// Clearing takes out only what code put in; emptying takes the layout's components too, and leaves what a
// kind draws of itself, such as a toggle's caption.
TEST_F(ScreenChores, EmptyingTakesTheLayoutsComponentsWhereClearingLeavesThem) {
    const Layout& layout = screen->layout_;
    // Held by a Ref because emptying the grid takes the cell out, and its parent is still asked
    // for after that.
    const engine::Ref<Layout::Component> cell(layout.get("cell"));
    ASSERT_TRUE(cell);
    // Returns a Ref for the same reason: the sprite must outlive its removal so that its missing
    // parent can be checked.
    const auto added = [](const Layout::Component& holder) {
        engine::Sprite* picture = uprightSprite("ui_edit/res/theme/ticked.png");
        const_cast<Layout::Component&>(holder).addChild(picture);
        return engine::Ref<engine::Sprite>(picture);
    };
    const auto first = added(*layout.get("grid"));
    layout.clear("grid");
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(cell->getParent(), layout.get("grid"));

    const auto second = added(*layout.get("grid"));
    layout.empty("grid");
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(cell->getParent(), nullptr);
    EXPECT_EQ(layout.get("grid")->getChildrenCount(), 0);

    // Counted before the picture is added, as the number of children that must be left once the
    // button is emptied.
    const size_t ownPieces = layout.get("tab1")->getChildrenCount();
    const auto onButton = added(*layout.get("tab1"));
    layout.empty("tab1");
    EXPECT_EQ(onButton->getParent(), nullptr);
    EXPECT_EQ(layout.get("tab1")->getChildrenCount(), ownPieces);
    EXPECT_EQ(layout.textOf("tab1"), "Tab 1");
}

// A row that the screen makes taller as it fills it still lies within the list's range, so that a drag
// reaches its end.
TEST_F(ScreenChores, RowsThatGrowAsTheyAreFilledStayWithinTheListsRange) {
    constexpr float kTall = 600;
    screen->rows.attach(screen->layout_, "rows", "row");
    screen->rows.show(std::vector<int>{0, 1, 2}, [](LayoutView row, int) {
        row.root()->setContentSize({row.root()->getContentSize().width, kTall});
    });
    // The range has to be measured after the rows are filled. Taken from the template's height, it
    // would end above the bottom of the third row, which is 600 tall.
    const qv::Rectangle2D range = screen->rows.scrollView()->getLocalBounds();
    EXPECT_EQ(range.y + range.height, screen->rows.row(2).root()->getPositionY() + kTall);
}

// A list told to empty its pane takes the template out with the rows; otherwise the template stays.
TEST_F(ScreenChores, AListThatEmptiesItsPaneTakesTheTemplateToo) {
    for (const bool emptiesPane : {false, true}) {
        SCOPED_TRACE(emptiesPane);
        RowList& rows = screen->rows;
        rows.attach(screen->layout_, "rows", "row");
        // Keeps the template alive when the list takes it out of the pane, so that its parent can
        // be read in both passes.
        const engine::Ref<Layout::Component> model(screen->layout_.find("row"));
        ASSERT_TRUE(model);
        if (emptiesPane)
            rows.emptyPaneOnClear();
        screen->showRows(3);
        // The second fill makes the list clear its first rows, which is the moment the template
        // either goes or stays.
        screen->showRows(2);
        EXPECT_EQ(model->getParent() != nullptr, !emptiesPane);
        // Two rows are left from the second fill; the template, where it stays, is the third
        // component.
        EXPECT_EQ(rows.scrollView()->getComponentCount(), emptiesPane ? 2 : 3);
        EXPECT_EQ(rows.row(1).textOf("title"), "Entry 1");
        screens().closeMenu();
        runFrames(2);
        screen = open(engine::create<SampleScreen>());
    }
}

TEST_F(ScreenChores, CopiesAndRowsAreAsVisibleAsTheTemplateInTheFile) {
    // The layout is read again once no screen holds it.
    screens().closeMenu();
    runFrames(2);
    // The file has to change while no screen is open, so that the next one reads the row as
    // hidden.
    setVisibleInFile("showcase/ui_chores.gui.xml", "row", false);
    screen = open(engine::create<SampleScreen>());
    ASSERT_NE(screen, nullptr);
    const engine::Ref<Layout::Component> hidden(screen->layout_.copy("row"));
    const engine::Ref<Layout::Component> shown(screen->layout_.copy("cell"));
    ASSERT_TRUE(hidden && shown);
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_TRUE(shown->isVisible());

    screen->rows.attach(screen->layout_, "rows", "row");
    screen->showRows(3);
    for (size_t index = 0; index < 3; ++index)
        EXPECT_FALSE(screen->rows.row(index).root()->isVisible()) << index;
    // Makes the rows visible whatever the template says. The list is filled again before they are
    // checked.
    screen->rows.showEachRow();
    screen->showRows(3);
    for (size_t index = 0; index < 3; ++index)
        EXPECT_TRUE(screen->rows.row(index).root()->isVisible()) << index;

    // The template as the first row: the list hides it when the rows go and shows it again, but leaves it
    // as the screen set it otherwise.
    const auto fill = [](LayoutView cell, const std::string& name) { cell.setText("cell", name); };
    screen->grid.attach(screen->layout_, "grid", "cell");
    // From here the template itself stands for row 0, so "cell" is the first of the two rows and
    // its visibility is that of the row.
    screen->grid.firstRowIsTemplate();
    screen->layout_.hide("cell");
    screen->grid.show(numbered("No. ", 1, 2), fill);
    EXPECT_FALSE(screen->layout_.isVisible("cell"));
    screen->layout_.show("cell");
    screen->grid.show(numbered("No. ", 1, 2), fill);
    EXPECT_TRUE(screen->layout_.isVisible("cell"));
    screen->grid.clear();
    EXPECT_FALSE(screen->layout_.isVisible("cell"));
}

TEST_F(ScreenChores, TabsTurnPagesAndFollowThem) {
    std::vector<int> selections;
    screen->tabs.attach(screen->layout_, numbered("tab", 1, 3),
                        [&](int index) { selections.push_back(index); });
    screen->tabs.turnPagesOf("pages");
    // Selecting from code reports the index just as a tap does, hence the leading 0 in the
    // expected list.
    screen->tabs.select(0);
    drawFrames(5);
    tap("tab3");
    drawFrames(30);
    // Tapping the tab that is already selected reports it again and leaves it checked, hence the
    // second 2.
    tap("tab3");
    drawFrames(5);
    EXPECT_THAT(selections, ElementsAre(0, 2, 2));
    EXPECT_TRUE(screen->layout_.isChecked("tab3"));
    EXPECT_FALSE(screen->layout_.isChecked("tab1"));
    EXPECT_EQ(screen->layout_.scrollView("pages")->getPageIndex(qv::ScrollAxis::Horizontal), 2);

    const engine::Point centre = centreOf("pages");
    // Dragging 240 points to the right goes back one page, from index 2 to 1, and the tabs have to
    // follow without a tap.
    drag(centre - engine::Point{120, 0}, centre + engine::Point{120, 0});
    drawFrames(30);
    EXPECT_EQ(screen->tabs.selected(), 1);
    EXPECT_TRUE(screen->layout_.isChecked("tab2"));
}

TEST_F(ScreenChores, AMissingComponentIsReportedUnlessItIsOptional) {
    allowMissing("nowhere");
    EXPECT_FALSE(screen->layout_.has("optional"));
    // Setting a text inside a component that does not exist has no effect on the screen, but the
    // log names the component and the layout file.
    screen->layout_.inside("nowhere").setText("title", "Lost");
    EXPECT_THAT(logged(), HasSubstr(R"("nowhere" in showcase/ui_chores.gui.xml)"));
}

TEST_F(ScreenChores, ACountdownTellsEachWholeSecondAndThenItsEnd) {
    std::string told;
    // The time left is rounded up to whole seconds, so 2.5 is first told as 3. Zero is told as a
    // tick of its own before the end handler runs.
    screen->countdown.start(
        2.5, [&](int left) { told += clockText(left) + ' '; }, [&] { told += "end"; });
    runFor(4);
    EXPECT_EQ(told, "00:03 00:02 00:01 00:00 end");
    EXPECT_FALSE(screen->countdown.running());
}

TEST(EscapedMarkup, ShowsThePlainTextWithEverySpaceBetweenItsElements) {
    // The text is wrapped in one root element because several coloured pieces stand side by side,
    // and parsed back to the plain text a player would read.
    const auto shown = [](const std::string& markup) {
        return qv::parseMarkup("<r>" + markup + "</r>").value().toString();
    };
    // colored takes markup, so plain text is escaped first. The space that ends the first piece
    // must not be lost where the next element begins.
    EXPECT_EQ(shown(colored(escapeMarkup("Points "), rgb::kWhite) + colored("-3", rgb::kRed)), "Points -3");
    EXPECT_EQ(shown(colored(escapeMarkup("  two  apart <b> & "), rgb::kWhite)), "  two  apart <b> & ");
}

TEST(ClockText, ShowsHoursOnlyFromOneHourOn) {
    // A negative time is shown as zero. Below 3600 there are two fields; from there on the hours
    // come in front and may take more than two digits, as with 100 hours, 1 minute and 1 second.
    EXPECT_EQ(clockText(-5), "00:00");
    EXPECT_EQ(clockText(3599), "59:59");
    EXPECT_EQ(clockText(3600), "01:00:00");
    EXPECT_EQ(clockText(100 * 3600 + 61), "100:01:01");
}

// With the default way of opening, constructing a Panel is enough to make it the open one.
class Panel : public OpenInstance<Panel> {
public:
    using OpenInstance::openInstance;
    using OpenInstance::stopBeingOpen;
};

TEST(OpenInstance, IsTheNewestUntilItEndsAndOutlivesTheEndOfAnOlderOne) {
    EXPECT_EQ(Panel::openInstance(), nullptr);
    auto older = std::make_unique<Panel>();
    auto newer = std::make_unique<Panel>();
    EXPECT_EQ(Panel::openInstance(), newer.get());
    // Ending the older panel must not clear the record, since that already points to the newer
    // one.
    older.reset();
    EXPECT_EQ(Panel::openInstance(), newer.get());
    newer->stopBeingOpen();
    EXPECT_EQ(Panel::openInstance(), nullptr);
    // The new panel takes the free place while the withdrawn one still lives, so the later end of
    // that one must leave the record alone.
    older = std::make_unique<Panel>();
    newer.reset();
    EXPECT_EQ(Panel::openInstance(), older.get());
    older.reset();
    EXPECT_EQ(Panel::openInstance(), nullptr);
}

// With Opens::OnCall, construction alone opens nothing: an instance calls becomeOpen, or
// openOrMake does it for the one it has made.
class LatePanel : public OpenInstance<LatePanel, Opens::OnCall> {
public:
    using OpenInstance::becomeOpen;
    using OpenInstance::openInstance;
    using OpenInstance::openOrMake;
};

TEST(OpenInstance, OnCallIsOpenOnlyOnceItSaysSoOrOnceMadeForTheCaller) {
    std::vector<std::unique_ptr<LatePanel>> made;
    // The vector owns the panels and its size tells how often the factory ran. The pointers handed
    // out stay valid when the vector grows, because the panels live on the heap.
    const auto make = [&] { return made.emplace_back(std::make_unique<LatePanel>()).get(); };
    const auto fail = [] { return static_cast<LatePanel*>(nullptr); };

    auto unopened = std::make_unique<LatePanel>();
    EXPECT_EQ(LatePanel::openInstance(), nullptr);
    // A factory may fail: the null pointer is passed on and nothing counts as open, so the next
    // call tries its own factory.
    EXPECT_EQ(LatePanel::openOrMake(fail), nullptr);
    LatePanel* first = LatePanel::openOrMake(make);
    EXPECT_EQ(first, made.back().get());
    EXPECT_EQ(LatePanel::openOrMake(make), first) << "the open one is kept";
    EXPECT_EQ(made.size(), 1u);
    unopened->becomeOpen();
    EXPECT_EQ(LatePanel::openInstance(), unopened.get());
    // The first panel is still alive in the vector, but the record keeps no history to fall back
    // on.
    unopened.reset();
    EXPECT_EQ(LatePanel::openInstance(), nullptr) << "the one it took the place of is not open again";
}

} // namespace
