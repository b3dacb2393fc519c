#include "quivanelab/ui/UIScrollView.h"

#include "quivanelab/g2d/IImage.h"

#include "tests/quivanelab/ui/StageFixture.h"

namespace qv {
namespace {

using State = UIScrollView::State;
using test::IsColor;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes what it is told, in one log with the view's delegate.
class Item : public UICompoment {
public:
    Item(uint16_t width, uint16_t height, std::vector<std::string>& log)
        : UICompoment(width, height), log_(log) {}

    void onTouchEnded(const TouchEvent*) override { log_.push_back("tap " + std::to_string(getTag())); }
    void onNodeTouchForceCancel() override { log_.push_back("cancel " + std::to_string(getTag())); }
    void onStopDragDrop(UICompoment* target) override { log_.push_back(target ? "dropped" : "lost"); }

private:
    std::vector<std::string>& log_;
};

/// The view is 200 x 200 at (100, 100).
class ScrollView : public test::StageFixture, public UIScrollViewDelegate {
protected:
    /// Ten rows of 100, red and blue in turn.
    void makeList() { make(ScrollAxis::Vertical, 10, {200, 100}); }

    void makePages() {
        make(ScrollAxis::Horizontal, 3, {200, 200});
        view->setViewPortAlignPage(true);
        view->onScrollPageComplete += [this](int page) { log.push_back("page " + std::to_string(page)); };
    }

    void make(ScrollAxis axis, int count, engine::Size size) {
        const bool across = axis == ScrollAxis::Horizontal;
        view = add<UIScrollView>({100, 100, 200, 200});
        view->setEnableScrollX(across);
        view->setEnableScrollY(!across);
        view->setDelegate(this);
        for (int index = 0; index < count; ++index) {
            auto* item = engine::create<Item>(uint16_t(size.width), uint16_t(size.height), log);
            item->setTag(index);
            item->setEnable(true);
            item->setPosition(engine::Point(across ? size.width : 0, across ? 0 : size.height) *
                              float(index));
            paint(item, index % 2 ? COLOR_BLUE : COLOR_RED);
            view->addComponent(item);
        }
        runFrame();
    }

    /// Presses at the first point and moves through the others, a frame each.
    void stroke(std::initializer_list<engine::Point> points) {
        touchDown(*points.begin());
        for (const engine::Point point : std::span(points).subspan(1)) {
            touchMove(point);
            runFrame();
        }
    }

    void swipe(std::initializer_list<engine::Point> points) {
        stroke(points);
        touchUp(*std::rbegin(points));
    }

    void comeToRest() {
        for (int frame = 0; frame < 100 && view->getState() != State::Idle; ++frame)
            runFrame();
        ASSERT_EQ(view->getState(), State::Idle);
    }

    UICompoment* item(int index) { return dynamic_cast<UICompoment*>(view->getComponentByTag(index)); }
    float left() const { return view->getViewPortRect().x; }
    float top() const { return view->getViewPortRect().y; }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    bool scrollViewCanMoveStart(UIScrollView*, float, float) override { return mayMove; }
    void scrollViewMoveStart(UIScrollView*) override { log.push_back("start"); }
    void scrollViewMoveComplete(UIScrollView*) override { log.push_back("complete"); }
    void scrollViewMoveNull(UIScrollView*) override { log.push_back("null"); }

    UIScrollView* view = nullptr;
    std::vector<std::string> log;
    bool mayMove = true;
};

TEST_F(ScrollView, ATouchIsTheContentsUntilItHasMovedFifteenPoints) {
    makeList();
    swipe({{150, 250}, {190, 236}});
    EXPECT_THAT(takeLog(), ElementsAre("tap 1"));
    EXPECT_EQ(view->getState(), State::Idle);

    stroke({{150, 250}, {150, 235}});
    EXPECT_THAT(takeLog(), ElementsAre("start", "cancel 1"));
    EXPECT_EQ(top(), 0) << "no jump by the threshold";
    touchMove({150, 205});
    EXPECT_EQ(top(), 30);
    touchMove({150, 5});
    EXPECT_EQ(top(), 100) << "one drag reaches half the view's height";
    touchUp({150, 5});
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ScrollView, CoastsAfterAReleaseAndReportsWhenAtRest) {
    makeList();
    view->setMoveComplete(
        [this](engine::Node*, bool withoutDrag) { log.push_back(withoutDrag ? "code" : "drag"); });
    swipe({{150, 280}, {150, 260}, {150, 240}});
    runFrame();
    EXPECT_FLOAT_EQ(top(), 40);
    runFrame();
    EXPECT_FLOAT_EQ(top(), 58);
    comeToRest();
    EXPECT_NEAR(top(), 210.6, 0.1);
    view->lookAt(item(5), ScrollAxis::Vertical);
    comeToRest();
    EXPECT_EQ(top(), 400);
    EXPECT_THAT(log, ElementsAre("start", "cancel 1", "complete", "drag", "complete", "code"));
}

TEST_F(ScrollView, SpringsBackFromAnEdgeOrStopsDeadThere) {
    makeList();
    swipe({{150, 120}, {150, 140}, {150, 200}, {150, 220}});
    runFrame();
    EXPECT_EQ(top(), -100);
    runFrame();
    EXPECT_EQ(top(), -75);
    comeToRest();
    EXPECT_EQ(top(), 0);

    view->setEnableElasticity(false);
    view->lookAt(0, 5000);
    swipe({{150, 280}, {150, 260}, {150, 200}});
    EXPECT_EQ(top(), 800);
    runFrame();
    runFrame();
    EXPECT_EQ(view->getState(), State::Idle);
    EXPECT_EQ(view->getEdgeOfBottom(), 0);
}

TEST_F(ScrollView, ContentThatShrinksUnderThePortStaysOutOfSightUntilADragSpringsBack) {
    makeList();
    view->lookAt(0, 800);
    for (int tag = 5; tag < 10; ++tag)
        view->removeComponentByTag(tag);
    EXPECT_EQ(view->getLocalBounds().height, 500);
    runFrame();
    runFrame();
    EXPECT_EQ(top(), 800) << "nothing moves the view by itself";
    swipe({{150, 250}, {150, 250}});
    runFrame();
    EXPECT_EQ(top(), 800) << "nor does a tap";
    swipe({{150, 200}, {150, 220}, {150, 240}});
    comeToRest();
    EXPECT_EQ(top(), 300) << "a drag springs back to the last rows";
}

TEST_F(ScrollView, ComesToRestOnItsSteps) {
    makeList();
    view->setShowItemNum(0, 50);
    swipe({{150, 280}, {150, 260}, {150, 195}, {150, 190}});
    comeToRest();
    EXPECT_EQ(top(), 50);
}

TEST_F(ScrollView, ShowsAndOffersOnlyWhatMeetsTheViewPort) {
    makeList();
    view->lookAt(700, 250, true);
    runFrame();
    EXPECT_EQ(view->getRenderChildsNum(), 3u) << "an axis that does not scroll culls nothing";
    for (const auto& [y, color] :
         {std::pair(98, 0), {101, 0x0000FF}, {200, 0xFF0000}, {298, 0x0000FF}, {301, 0}})
        EXPECT_THAT(colorAt({150, y}), IsColor(color)) << y;
    tap({150, 90});
    tap({150, 110});
    EXPECT_THAT(log, ElementsAre("tap 1"));

    view->setClipBounds(false);
    runFrame();
    EXPECT_THAT(colorAt({150, 20}), IsColor(0xFF0000)) << "unclipped, every row is drawn";
    EXPECT_EQ(view->getRenderChildsNum(), 3u) << "and none is counted";
    view->setClipBounds(true);
    view->lookAt(0, 100);
    runFrame();
    EXPECT_EQ(view->getRenderChildsNum(), 4u) << "rows that only touch the view port count";
}

TEST_F(ScrollView, TheBarShowsTheVisibleShareAndABarOfAPictureFades) {
    makeList();
    view->setScrollFadeTime(10);
    const auto barAtRest = [&](int frames) {
        view->lookAt(0, 400);
        swipe({{150, 280}, {150, 260}, {150, 260}});
        runFrame();
        EXPECT_THAT(colorAt({296, 182}), IsColor(0xFFFFFF));
        EXPECT_THAT(colorAt({296, 178}), IsColor(0xFF0000));
        EXPECT_THAT(colorAt({296, 222}), IsColor(0x0000FF));
        comeToRest();
        for (int frame = 0; frame < frames; ++frame)
            runFrame();
        return colorAt({296, 182});
    };
    EXPECT_THAT(barAtRest(4), IsColor(0xFFFFFF)) << "a filled bar takes no alpha";
    EXPECT_THAT(barAtRest(9), IsColor(0xFF0000)) << "and goes once the fade is over";

    writePicture("bar.png", 4, 4, 0xFFFFFFFF);
    view->setScrollLayout(
        UILayerRect::createWithImage(IImage::createFromFile("res://bar.png"), UILayerStyle::Back4, 0),
        nullptr);
    EXPECT_THAT(barAtRest(4), IsColor(0xFF8080));
    EXPECT_THAT(barAtRest(9), IsColor(0xFF0000));
}

TEST_F(ScrollView, TheRangeCoversTheOriginTheChildrenAndTheView) {
    view = add<UIScrollView>({0, 0, 200, 100});
    EXPECT_EQ(view->getUsedLocalBounds(), Rectangle2D(0, 0, 0, 0));
    auto* child = engine::create<UICompoment>(20, 20);
    child->setPosition(-50, 130);
    view->addChild(child);
    EXPECT_EQ(child->getParent(), nullptr);
    view->addComponent(child);
    EXPECT_EQ(view->getUsedLocalBounds(), Rectangle2D(-50, 0, 50, 150));
    EXPECT_EQ(view->getLocalBounds(), Rectangle2D(-50, 0, 200, 150));
    view->setMaxBounds({0, 0, 500, 1});
    EXPECT_EQ(view->getLocalBounds(), Rectangle2D(-50, 0, 500, 150));

    view->setTarget(0, 50);
    view->lookAt(0, 0);
    EXPECT_NEAR(view->getTargetDegree(), 270, 0.01);
}

TEST_F(ScrollView, AFastSwipeTurnsThePageAndASlowOneSettlesOnTheNearest) {
    makePages();
    const struct {
        int lastButOne, last, expectedLeft;
    } swipes[] = {{190, 180, 0}, {200, 149, 200}, {95, 90, 400}, {200, 120, 400}, {210, 280, 200}};
    for (const auto& [lastButOne, last, expectedLeft] : swipes) {
        swipe({{220, 200}, {200, 200}, {lastButOne, 200}, {last, 200}});
        comeToRest();
        EXPECT_EQ(left(), expectedLeft) << last;
        EXPECT_THAT(takeLog(), testing::Contains("page " + std::to_string(expectedLeft / 200)));
    }
}

TEST_F(ScrollView, APageCanTurnInTheMiddleOfAGestureUnlessTheDelegateRefuses) {
    makePages();
    view->setPageViewAttribute(true, true, 0);
    stroke({{250, 200}, {230, 200}, {290, 200}});
    comeToRest();
    touchUp({290, 200});
    EXPECT_EQ(left(), 200);
    EXPECT_THAT(takeLog(), ElementsAre("cancel 0", "start", "page 1", "complete"));

    mayMove = false;
    swipe({{250, 200}, {230, 200}});
    EXPECT_EQ(left(), 200);
    EXPECT_THAT(log, ElementsAre("cancel 1", "null"));
}

TEST_F(ScrollView, ARefusedPageStaysWhereTheLastMoveLeftItEvenWithoutAFrameBetween) {
    makePages();
    mayMove = false;
    stroke({{250, 200}, {230, 200}});
    touchMove({200, 200});
    touchUp({200, 200});
    runFrame();
    EXPECT_EQ(left(), 30);
    EXPECT_EQ(view->getPanContainer()->getPositionX(), -30) << "the content is drawn where the view port is";
    EXPECT_THAT(log, ElementsAre("start", "cancel 0", "null"));
}

TEST_F(ScrollView, PagesTurnByCodeAndATouchFinishesTheTurn) {
    makePages();
    EXPECT_EQ(view->getMaxPageNum(ScrollAxis::Horizontal), 3);
    EXPECT_EQ(view->getPageIndexWithNode(ScrollAxis::Horizontal, item(2)), 2);
    view->setNextPage(ScrollAxis::Horizontal, true);
    view->setNextPage(ScrollAxis::Horizontal, true);
    runFrame();
    EXPECT_EQ(left(), 50);
    tap({150, 200});
    EXPECT_EQ(left(), 200);
    EXPECT_THAT(log, ElementsAre("page 1", "complete", "tap 1"));

    view->setPageIndex(ScrollAxis::Horizontal, 9, false);
    EXPECT_EQ(left(), 400);
    comeToRest();
    view->setSize(0, 0);
    view->setPageIndex(ScrollAxis::Horizontal, 1, false);
    EXPECT_EQ(view->getMaxPageNum(ScrollAxis::Horizontal), 0);
}

TEST_F(ScrollView, AListThatDoesNotSnapIsNotTurnedByPages) {
    makeList();
    view->lookAt(0, 200);
    view->setNextPage(ScrollAxis::Vertical, true);
    view->setNextPage(ScrollAxis::Vertical, false);
    view->setPrePage(ScrollAxis::Vertical, false);
    runFrame();
    EXPECT_EQ(top(), 200);
    EXPECT_EQ(view->getState(), State::Idle);
}

TEST_F(ScrollView, ALongHoldCarriesContentOutToADropTarget) {
    makeList();
    item(1)->setEnableDragDrop(true, 0, true);
    add({500, 0, 100, 100})->setEnableAcceptDragDrop(true);
    touchDown({150, 250});
    for (int frame = 0; frame < 3; ++frame)
        runFrame(0.6);
    ASSERT_EQ(stage->getDraggedObject(), item(1));
    touchMove({550, 50});
    runFrame();
    EXPECT_THAT(colorAt({550, 50}), IsColor(0x0000FF));
    touchUp({550, 50});
    EXPECT_THAT(log, ElementsAre("dropped"));
    EXPECT_EQ(top(), 0);
}

TEST_F(ScrollView, AGestureSurvivesInterruptions) {
    makeList();
    touchDown({150, 150});
    view->getPanContainer()->removeChild(item(0));
    touchUp({150, 150});
    EXPECT_THAT(takeLog(), IsEmpty()) << "a child that has left is told nothing";

    stroke({{150, 220}, {150, 240}});
    touchDown({250, 110}, 1);
    touchMove({150, 270});
    EXPECT_EQ(top(), -30) << "a second finger changes nothing";
    director().freeAllNodeTouches(true);
    comeToRest();
    EXPECT_EQ(top(), 0) << "a touch that is taken away still springs back";
}

TEST_F(ScrollView, AGestureEndsAsOneWhenScrollingStopsOrTheViewJumpsUnderTheFinger) {
    makeList();
    touchDown({150, 250});
    view->setEnableScrollY(false);
    touchUp({150, 250});
    EXPECT_THAT(takeLog(), ElementsAre("tap 1"));
    EXPECT_EQ(view->getState(), State::Idle);
    view->removeFromParent();

    makePages();
    stroke({{250, 200}, {230, 200}});
    view->lookAt(200, 0);
    touchMove({225, 200});
    touchUp({225, 200});
    comeToRest();
    EXPECT_EQ(left(), 200);
}

TEST_F(ScrollView, ASpringFarDownALongListStillLands) {
    makeList();
    view->setMaxBounds({0, 0, 200, 4e8f});
    view->lookAt(0, 3e8f);
    stroke({{150, 250}, {150, 230}, {150, 190}});
    ASSERT_NE(top(), 3e8f);
    view->cancelInertiaMoving(false, true);
    touchUp({150, 190});
    comeToRest();
    EXPECT_EQ(top(), 3e8f);
}

/// Says which call-back reached it.
struct Finisher {
    std::vector<std::string>& log;
    std::string name;

    void done(engine::Node*) { log.push_back(name); }
    void doneAfter(engine::Node*, bool) { log.push_back(name + " after"); }
};

TEST_F(ScrollView, EachCallBackReachesItsOwnTarget) {
    makeList();
    Finisher first{log, "first"};
    Finisher second{log, "second"};
    view->setMoveComplete(&first, &Finisher::done);
    view->setMoveComplete(&second, &Finisher::doneAfter);
    view->cancelInertiaMoving(true, false);
    runFrame();
    EXPECT_THAT(log, ElementsAre("complete", "first", "second after"));
}

TEST_F(ScrollView, ACallBackMayRemoveTheView) {
    makeList();
    view->setMoveComplete([](engine::Node* done) { done->removeFromParent(); });
    view->cancelInertiaMoving(true, false);
    runFrame();
    EXPECT_EQ(stage->getChildrenCount(), 0);
}

} // namespace
} // namespace qv
