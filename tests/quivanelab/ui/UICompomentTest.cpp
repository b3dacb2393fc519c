/*
 * Drives components on a running stage through simulated taps, drags and frames, then checks the
 * call-backs they got, the state they report and the pixels they drew. Probe keeps its call-backs
 * as a string of words that reading empties, so each check covers just what happened since the one
 * before. Listener sees touches and drops from outside, through the two listener interfaces.
 * Points are view coordinates, which the flipped stage shares, and a child's place is the sum of
 * its own position and those above it.
 */
#include "quivanelab/ui/UICompoment.h"

#include "engine/sprite/Sprite.h"
#include "quivanelab/g2d/IImage.h"
#include "quivanelab/ui/UILayerRectManager.h"
#include "tests/quivanelab/ui/StageFixture.h"

namespace qv {
namespace {

using test::IsColor;

// Writes down every call-back that it gets.
class Probe : public UICompoment {
public:
    using UICompoment::UICompoment;

    // Hands over the record and empties it in one step, so a second call straight after gives "".
    std::string heard() { return std::exchange(calls_, {}); }

    // Decides whether a release ends the touch or cancels it. As it stands any place will do; with
    // endsInsideOnly set, the release must pass the same test as a press.
    bool testCacheTouchEnded(const TouchEvent& event) override {
        return !endsInsideOnly || testCacheTouch(event);
    }
    void onTouchBegan(const TouchEvent*) override { note("began"); }
    void onTouchMoved(const TouchEvent*) override { note("moved"); }
    void onTouchEnded(const TouchEvent*) override { note("ended"); }
    void onTouchCancelled(const TouchEvent*) override { note("cancelled"); }
    void onFocused() override { note("focused"); }
    void onLostFocus() override { note("blurred"); }
    void onStartDragDrop() override { note("lifted"); }
    // A null target means that the drag ended without a drop.
    void onStopDragDrop(UICompoment* target) override { note(target ? "dropped" : "lost"); }
    void onAcceptDragDrop(UICompoment*) override { note("accepted"); }

    bool endsInsideOnly = false;

private:
    // One space between words and none in front lets a test compare a whole sequence, order
    // included, with a single string such as "began focused ended".
    void note(const std::string& call) { calls_ += calls_.empty() ? call : " " + call; }

    std::string calls_;
};

// Counts releases and stores drops, while the begin of a touch goes to a function through which a
// test can act in the middle of the call. That function is empty unless a test sets it, hence the
// check: calling an empty std::function throws.
struct Listener final : ITouchListener, IDragDropListener {
    void onTouchBegan(UICompoment* component, const TouchEvent*) override {
        if (began)
            began(component);
    }
    void onTouchMoved(UICompoment*, const TouchEvent*) override {}
    void onTouchEnded(UICompoment*, const TouchEvent*) override { ++ends; }
    void onStartDragDrop(UICompoment*) override {}
    // The target comes first in each pair, as in the parameters.
    void onStopDragDrop(UICompoment* target, UICompoment* source) override {
        drops.emplace_back(target, source);
    }

    std::function<void(UICompoment*)> began;
    int ends = 0;
    std::vector<std::pair<UICompoment*, UICompoment*>> drops;
};

class Component : public test::StageFixture {
protected:
    Listener listener;
};

TEST_F(Component, TakesATouchOnlyWhereItIsEnabledAndNotClippedAway) {
    auto* window = add({100, 100, 100, 100});
    // It covers 150 to 250 on both axes: the window's 100, its own 50 and a size of 100. The
    // window ends at 200, so half of the probe's width and height sticks out.
    auto* probe = add<Probe>({50, 50, 100, 100}, window);
    const auto takes = [&](engine::Point point) {
        tap(point);
        // Only the first word is compared, since the rest changes from tap to tap: an accepted tap
        // focuses the probe and the next one blurs it.
        return probe->heard().starts_with("began");
    };
    EXPECT_TRUE(takes({250, 250})) << "the edge counts";
    EXPECT_FALSE(takes({251, 250}));
    // The point is relative to the probe's corner at (150, 150), so (251, 250) gives (101, 100).
    EXPECT_EQ(probe->getTouchBeginPoint(), Point2D(101, 100)) << "written for a refused touch too";

    window->setClipBounds(true);
    // Inside the probe but past the window's edge at 200, so the clip cuts off touches as well as
    // drawing.
    EXPECT_FALSE(takes({220, 220}));
    EXPECT_TRUE(takes({160, 170}));
    EXPECT_EQ(probe->getTouchBeginPoint(), Point2D(10, 20));

    // A component's own switch does not reach its children; the separate one for children does.
    window->setEnable(false);
    EXPECT_TRUE(takes({160, 170}));
    window->setEnableChildren(false);
    EXPECT_FALSE(takes({160, 170}));
    EXPECT_FALSE(probe->isEnableInSceneGraph()) << "for those that ask it directly, as a drop does";

    // Made without add(), which would enable it.
    auto* fresh = engine::create<Probe>(uint16_t(50), uint16_t(50));
    stage->addChild(fresh);
    tap({10, 10});
    EXPECT_EQ(fresh->heard(), "") << "a component takes touches only once it is enabled";
}

TEST_F(Component, FocusFollowsTapsAndASecondTapClearsIt) {
    auto* left = add<Probe>({0, 0, 50, 50});
    auto* right = add<Probe>({100, 0, 50, 50});
    tap({10, 10});
    tap({110, 10});
    tap({110, 10});
    // The focus changes between the begin and the end of a tap. The "blurred" here comes from the
    // first tap on the right component, after this one's own touch had ended.
    EXPECT_EQ(left->heard(), "began focused ended blurred");
    EXPECT_EQ(right->heard(), "began focused ended began blurred ended");
    EXPECT_EQ(stage->getFocuse(), nullptr);
}

TEST_F(Component, AFocusThatALostFocusCallBackMovesOnIsNotTakenBack) {
    // Passes the focus on from inside its own lost-focus call-back. The exchange clears next
    // before setFocuse runs, so losing the focus again hands nothing on.
    struct HandsOn : Probe {
        using Probe::Probe;
        void onLostFocus() override {
            Probe::onLostFocus();
            if (next)
                getUIStage()->setFocuse(std::exchange(next, nullptr));
        }
        UICompoment* next = nullptr;
    };
    auto* first = add<HandsOn>({0, 0, 50, 50});
    auto* tapped = add<Probe>({100, 0, 50, 50});
    auto* handedTo = add<Probe>({200, 0, 50, 50});
    tap({10, 10});
    first->next = handedTo;
    // The call-back of first runs in the middle of the change to tapped, and its choice must win.
    // So handedTo hears "focused" with no "blurred" after it, and tapped hears "blurred" with no
    // "focused" before it.
    tap({110, 10});
    EXPECT_EQ(stage->getFocuse(), handedTo);
    EXPECT_EQ(handedTo->heard(), "focused");
    EXPECT_EQ(tapped->heard(), "began blurred ended") << "it never held the focus";
}

TEST_F(Component, ARefusedReleaseIsCancelledAndReachesNoListener) {
    auto* probe = add<Probe>({0, 0, 50, 50});
    probe->endsInsideOnly = true;
    probe->addTouchListener(&listener);
    // The press is inside the probe's 50 points and the release at 200 is outside, so
    // testCacheTouchEnded turns it down.
    drag({10, 10}, {200, 10}, 1);
    EXPECT_EQ(probe->heard(), "began focused moved cancelled");
    EXPECT_EQ(listener.ends, 0);
    EXPECT_EQ(director().getLatestTouchUpNode(), nullptr);
}

TEST_F(Component, AListenerMayDestroyTheComponentThatCallsIt) {
    add({0, 0, 50, 50})->addTouchListener(&listener);
    runFrame();
    // The component goes away while its own touch is still being handled, so whatever runs after
    // the listener must not rely on it. The touch stops there, with neither a focus nor an end.
    listener.began = [](UICompoment* component) { component->removeFromParent(); };
    tap({10, 10});
    EXPECT_EQ(stage->getFocuse(), nullptr);
    EXPECT_EQ(listener.ends, 0);
}

TEST_F(Component, ATouchThatClosesItsScreenLeavesNothingFocusedThere) {
    auto* probe = add<Probe>({0, 0, 50, 50});
    probe->addTouchListener(&listener);
    runFrame();
    // This reference keeps the stage alive after its removal, so that its focus can still be read.
    const engine::Ref<UIStage> screen = stage;
    listener.began = [&](UICompoment*) { screen->removeFromParent(); };
    tap({10, 10});
    EXPECT_EQ(screen->getFocuse(), nullptr);
    EXPECT_EQ(probe->heard(), "began") << "a text input would take the keyboard for a screen that is gone";
}

TEST_F(Component, ASizeBeyondSixteenBitsReadsAsTheLargestItCanHold) {
    auto* tall = add({0, 0, 200, 10});
    // Set afterwards because add() itself casts to 16 bits. 76500 is 65536 + 10964, so a plain
    // cast would give 10964, where the getter must stop at 65535.
    tall->setContentSize({200, 76500});
    EXPECT_EQ(tall->getHeigh(), UINT16_MAX) << "a wrapped height would clip it to its first 10964 points";
    EXPECT_EQ(tall->getWidth(), 200);
}

TEST_F(Component, DraggingKeepsTheGrabbedPointUnderTheFinger) {
    auto* component = add({100, 100, 50, 50});
    component->setEnableDragging(true);
    // The press is (10, 20) into the component, so a release at (310, 220) puts its corner at
    // (300, 200).
    drag({110, 120}, {310, 220});
    EXPECT_EQ(component->getPosition(), engine::Point(300, 200));
}

TEST_F(Component, ADragStartsAtSixteenPointsAndDropsOnTheTopmostTarget) {
    // All three targets share one place and a later one lies over an earlier, so a drop at (250,
    // 50) meets sealedIn first, then above, then below.
    auto* below = add<Probe>({200, 0, 100, 100});
    auto* above = add<Probe>({200, 0, 100, 100});
    auto* sealed = add({200, 0, 100, 100});
    auto* sealedIn = add<Probe>({0, 0, 100, 100}, sealed);
    sealed->setEnableChildren(false);
    auto* source = add<Probe>({0, 0, 40, 40});
    below->setEnableAcceptDragDrop(true);
    above->setEnableAcceptDragDrop(true);
    sealedIn->setEnableAcceptDragDrop(true);
    source->setEnableDragDrop(true);
    paint(source, COLOR_RED);
    stage->addDragDropListener(&listener);

    touchDown({10, 10});
    // Fifteen points from the press is still a plain move. The next one, at 26, makes sixteen and
    // lifts the source, which from then on hears no "moved" for the far moves.
    touchMove({25, 10});
    EXPECT_EQ(source->heard(), "began focused moved");
    touchMove({26, 10});
    touchMove({250, 50});
    runFrame();
    // At its own size the 40-point image, held 10 points in, would end at (280, 80), so red at
    // (285, 85) shows that it is enlarged.
    EXPECT_THAT(colorAt({285, 85}), IsColor(0xFF0000)) << "the enlarged image is at the finger";
    touchUp({250, 50});

    EXPECT_EQ(source->heard(), "lifted dropped");
    EXPECT_EQ(above->heard(), "accepted");
    EXPECT_EQ(below->heard(), "");
    EXPECT_EQ(sealedIn->heard(), "") << "on top, but inside a component whose children take nothing";
    EXPECT_THAT(listener.drops, testing::ElementsAre(testing::Pair(above, source)));
}

TEST_F(Component, ADraggedImageMovesOnlyWhileTheFingerIsFarFromWhereItGrabbed) {
    auto* source = add<Probe>({0, 0, 40, 40});
    source->setEnableDragDrop(true);
    paint(source, COLOR_RED);
    touchDown({10, 10});
    touchMove({26, 10});
    touchMove({250, 50});
    EXPECT_EQ(source->heard(), "began focused lifted");
    // Two points from the press is less than the sixteen that start a drag, so the source hears a
    // plain "moved" and the image stays at (250, 50), though the drag goes on.
    touchMove({12, 10});
    runFrame();
    EXPECT_THAT(colorAt({250, 50}), IsColor(0xFF0000)) << "a move back near the grab point leaves the image";
    EXPECT_EQ(source->heard(), "moved");
    // The finger is over the source, which does not accept drops here, so the drag ends without a
    // target.
    touchUp({12, 10});
    EXPECT_EQ(source->heard(), "lost");
}

TEST_F(Component, ACopyTakesTheLookAndTheTouchFlagsButNotTheDragging) {
    ITouchListener* heard = &listener;
    auto* source = add({30, 40, 60, 20});
    paint(source, COLOR_RED);
    source->setClipBounds(true);
    source->setEnableChildren(false);
    source->setEnableDragDrop(true, 7, true);
    source->setEnableAcceptDragDrop(true, 9);
    source->setEnableDragging(true);
    source->setLongTapSeconds(3);
    source->setAlpha(0.5f);
    source->setSupportNativeAlpha(true);
    source->addTouchListener(heard);

    // A size of one by one, so that 60 by 20 can only have come from copyTo.
    auto* copy = engine::create<Probe>(uint16_t(1), uint16_t(1));
    source->copyTo(copy);
    EXPECT_EQ(copy->getContentSize(), engine::Size(60, 20));
    EXPECT_EQ(copy->getPosition(), engine::Point(30, 40));
    EXPECT_TRUE(copy->isClipBounds());
    EXPECT_TRUE(copy->isEnable());
    EXPECT_FALSE(copy->isEnableChildren());
    EXPECT_TRUE(copy->isEnableDragDrop());
    EXPECT_EQ(copy->getDragDropTag(), 7);
    EXPECT_TRUE(copy->isEnableAcceptDragDrop());
    ASSERT_NE(copy->getLayerRect(), nullptr);
    EXPECT_NE(copy->getLayerRect(), source->getLayerRect()) << "a copy of its own";

    // From here on come the things that copyTo leaves alone: the copy keeps its own values for
    // them.
    EXPECT_FALSE(copy->isEnableDragging());
    EXPECT_EQ(copy->getAcceptDragDropTag(), 0);
    EXPECT_EQ(copy->getAlpha(), 1);
    EXPECT_FALSE(copy->isSupportNativeAlpha());
    stage->addChild(copy);
    touchDown({31, 41});
    // Two seconds is more than a new component's hold time, which lies between 1.4 and 1.6
    // seconds, but less than the source's 3. A long tap here shows that the 3 was not copied.
    runFrame(2);
    EXPECT_TRUE(copy->isLongTap()) << "it keeps its own hold time";
    EXPECT_EQ(stage->getDraggedObject(), nullptr) << "and its long tap lifts nothing";
    touchUp({31, 41});
    EXPECT_EQ(listener.ends, 0);
    EXPECT_EQ(copy->heard(), "began focused ended");

    // A missing background is copied too, and removes the one that the copy got before.
    source->setLayerRect(nullptr);
    source->copyTo(copy);
    EXPECT_EQ(copy->getLayerRect(), nullptr);
}

TEST_F(Component, ADragImageIsClippedToTheStageAndMayDropOnItsOwnSource) {
    auto* source = add<Probe>({0, 0, 40, 40});
    source->setEnableDragDrop(true);
    source->setEnableAcceptDragDrop(true);
    paint(source, COLOR_RED);
    stage->setClip(stage, 0, 0, 200, 200);
    touchDown({10, 10});
    touchMove({30, 10});
    // With the finger at (250, 50) the image lies past the stage's clip at 200, so nothing of it
    // shows; the move to 150 brings it back.
    touchMove({250, 50});
    runFrame();
    EXPECT_THAT(colorAt({260, 60}), IsColor(0)) << "beyond the stage's clip";
    touchMove({150, 50});
    runFrame();
    EXPECT_THAT(colorAt({160, 60}), IsColor(0xFF0000));
    touchMove({30, 30});
    touchUp({30, 30});
    // The target hears "accepted" before the source hears "dropped", and here they are one
    // component. No "moved" appears because every move ends at least sixteen points from the
    // press.
    EXPECT_EQ(source->heard(), "began focused lifted accepted dropped");
}

TEST_F(Component, ALongTapLiftsItAndItsDeathEndsTheDragSilently) {
    auto* source = add<Probe>({0, 0, 40, 40});
    source->setEnableDragDrop(true, 0, true);
    stage->addDragDropListener(&listener);
    touchDown({10, 10});
    // The hold adds up over frames: 1.4 seconds is too short, and 0.2 more makes 1.6, which is
    // enough.
    runFrame(1.4);
    EXPECT_EQ(stage->getDraggedObject(), nullptr);
    runFrame(0.2);
    EXPECT_EQ(stage->getDraggedObject(), source);

    // With the source gone, the release that follows must find no dragged object and report no
    // drop.
    source->removeFromParent();
    runFrame();
    touchUp({10, 10});
    EXPECT_EQ(stage->getDraggedObject(), nullptr);
    EXPECT_TRUE(listener.drops.empty());
}

TEST_F(Component, ALongTapLiftWithoutDragAndDropEndsAtTheRelease) {
    auto* source = add<Probe>({0, 0, 40, 40});
    // The last argument alone allows the lift by a long tap. With drag and drop off the release
    // must still clear the dragged object, and the source hears "lost".
    source->setEnableDragDrop(false, 0, true);
    touchDown({10, 10});
    runFrame(1.6);
    ASSERT_EQ(stage->getDraggedObject(), source);
    touchUp({10, 10});
    EXPECT_EQ(stage->getDraggedObject(), nullptr);
    EXPECT_EQ(source->heard(), "began focused lifted lost");
}

TEST_F(Component, ClipsNestAndComeBackAfterAnInnerClipOrStage) {
    auto* outer = add({100, 100, 100, 100});
    outer->setClipBounds(true);
    // It covers 150 to 250, of which the outer clip leaves 150 to 200. The red child is larger
    // than both, so the red that shows is exactly where the two clips overlap.
    auto* inner = add({50, 50, 100, 100}, outer);
    inner->setClipBounds(true);
    paint(add({-200, -200, 600, 600}, inner), COLOR_RED);
    // An empty stage drawn between the inner clip and the green strip: after both, the outer clip
    // must be in force again, or the strip, which runs from 50 to 350, would show outside 100 to
    // 200.
    outer->addChild(engine::create<UIStage>());
    paint(add({-50, 0, 300, 10}, outer), COLOR_GREEN);

    const auto expectClipped = [&](const char* where) {
        runFrame();
        const std::pair<engine::Point, uint32_t> samples[] = {
            {{150, 150}, 0xFF0000}, {{199, 199}, 0xFF0000}, {{149, 160}, 0}, {{200, 160}, 0},
            {{160, 200}, 0},        {{100, 105}, 0x00FF00}, {{99, 105}, 0},  {{200, 105}, 0},
        };
        for (const auto& [point, color] : samples)
            EXPECT_THAT(colorAt(point), IsColor(color)) << where << " at " << point.x << "," << point.y;
    };
    expectClipped("on a stage");

    // Flipped by hand as the fixture flips its stage, so the same sample points hold for the same
    // tree.
    auto* plain = show(engine::Node::create());
    plain->setScaleY(-1);
    plain->setPosition(stage->getPosition());
    plain->addChild(outer);
    expectClipped("without a stage");
}

TEST_F(Component, AScaledClipKeepsTheWholeWidthThatTheScaleGivesIt) {
    // At these scales and places a width of 100 comes out of the transform a hair short of a whole number.
    for (const float scale : {0.53f, 1.05f, 1.17f}) {
        for (const float left : {37.3f, 91.7f, 123.1f, 250.9f}) {
            auto* scaled = engine::Node::create();
            scaled->setScale(scale);
            scaled->setPosition(left, 100);
            stage->addChild(scaled);
            auto* window = place(engine::create<UICompoment>(uint16_t(100), uint16_t(100)), {0, 0}, scaled);
            window->setClipBounds(true);
            paint(add({-50, -50, 400, 400}, window), COLOR_RED);
            runFrame();
            // Scale 0.53 at 37.3 puts the edge at 90.3, so 89.8 must be red and 90.8 must not.
            // Rounding a hair-short width down would lose the last column.
            const float right = left + 100 * scale;
            EXPECT_THAT(colorAt({right - 0.5f, 110}), IsColor(0xFF0000)) << scale << " at " << left;
            EXPECT_THAT(colorAt({right + 0.5f, 110}), IsColor(0)) << scale << " at " << left;
            // Otherwise this window would still be drawn when the next place is sampled.
            scaled->removeFromParent();
        }
    }
}

TEST_F(Component, AlphaMultipliesDownTheTreeAndReachesSpritesOnRequest) {
    writePicture("white.png", 8, 8, 0xFFFFFFFF);
    auto* parent = add({0, 0, 100, 100});
    auto* child = add({0, 0, 50, 50}, parent);
    child->setLayerRect(
        UILayerRect::createWithImage(IImage::createFromFile("res://white.png"), UILayerStyle::Back4, 0));
    auto* sprite = engine::Sprite::create();
    parent->addChild(sprite);
    parent->setSupportNativeAlpha(true);
    parent->setAlpha(0.5f);
    child->setAlpha(0.5f);
    runFrame();
    // Half of half of 255 is 63.75, which shows as 0x40. The sprite has only its parent's half,
    // 127.5, cut to 127.
    EXPECT_THAT(colorAt({20, 20}), IsColor(0x404040));
    EXPECT_EQ(sprite->getOpacity(), 127);

    // Whole alpha leaves the sprite's own opacity; one above whole reads as whole.
    const std::pair<float, int> cases[] = {{1, 100}, {2, 255}};
    for (const auto& [alpha, opacity] : cases) {
        // Set anew each time, so that an opacity left alone (100) can be told from one written as
        // whole (255).
        sprite->setOpacity(100);
        parent->setAlpha(alpha);
        runFrame();
        EXPECT_EQ(sprite->getOpacity(), opacity) << alpha;
    }
}

TEST_F(Component, StartsWithItsOwnCopyOfTheDefaultBackground) {
    EXPECT_EQ(add({0, 0, 1, 1})->getLayerRect(), nullptr);
    // Constructing a manager makes it the current instance, so components made from now on find
    // its "default"; the one above found none.
    UILayerRectManager manager;
    manager.addRect("default", std::make_unique<UILayerRect>());
    auto* component = add({0, 0, 100, 40});
    UILayerRect* background = component->getLayerRect();
    // The component owns this pointer already. A setter that freed the old background before
    // taking the new one would be left with a dead object.
    component->setLayerRect(std::unique_ptr<UILayerRect>(background));
    EXPECT_EQ(component->getLayerRect(), background) << "set again, it is kept";
    // Frees the registered background; the component must still draw, from its copy. The white at
    // (1, 1) is the border, and (2, 2) is already inside it.
    manager.destoryAll();
    runFrame();
    EXPECT_THAT(colorAt({1, 1}), IsColor(0xFFFFFF));
    EXPECT_THAT(colorAt({2, 2}), IsColor(0x808080));
}

} // namespace
} // namespace qv
