/*
 * Checks when the director swaps scenes, runs timers and the update hook, and ends, and how it
 * fits the design size into the window. The scene tests run frames without drawing and compare the
 * notes that spies and callbacks leave; reading the notes also clears them, so each check starts
 * afresh. The viewport test is arithmetic alone, while the drawing tests render and read pixels
 * back.
 */
#include "engine/base/NotificationCenter.h"
#include "engine/gl/GLState.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/sprite/ColorLayer.h"
#include "tests/engine/scene/SceneFixture.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using namespace engine;

class DirectorTest : public SceneFixture {
protected:
    // The caller gets a plain pointer, because the local reference ends on return. It is valid
    // only while the director holds the scene; a scene that is replaced before its turn is
    // destroyed at once.
    Spy<Scene>* replaceScene(const std::string& name, float flipSeconds = 0) {
        const auto next = makeRef<Spy<Scene>>(this, name);
        director.replaceScene(next, flipSeconds);
        return next;
    }
};

TEST_F(DirectorTest, ASceneIsReplacedAtTheFramesEndAndTheOldOneLeavesFirst) {
    director.reset();
    Scene* old = replaceScene("old");
    add(old, "child");
    runFrame();
    EXPECT_EQ(events(), (Events{"old enter", "child enter", "old shown", "child shown"}));

    // The second request displaces the first, so "skipped" goes without ever entering. The swap
    // waits for the end of the frame, which is why the old scene's "later" timer still ticks.
    old->scheduleOnce("leave", 0, [&] {
        replaceScene("skipped");
        replaceScene("new");
    });
    old->scheduleOnce("later", 0, [&] { note("old ticks"); });
    runFrame();
    EXPECT_EQ(events(), (Events{"skipped gone", "old ticks", "old exit", "child exit", "old gone",
                                "child gone", "new enter", "new shown"}));
}

TEST_F(DirectorTest, AFlipSwapsHalfWayAndTakesNoTouchesUntilItIsOver) {
    // The flip takes three frames of 0.5 s. After the first the old scene is squeezed in height;
    // the second, at 1.0 s, is past the half at 0.75 s, so the new scene has entered; the third
    // ends the flip and lets touches in again.
    Scene* next = replaceScene("new", 1.5f);
    runFrame(0.5f);
    EXPECT_EQ(events(), Events{});
    EXPECT_LT(scene->getScaleY(), scene->getScaleX());
    runFrame(0.5f);
    EXPECT_EQ(events(), Events{"new enter"});
    EXPECT_FALSE(TouchDispatcher::instance().isEnabled());

    runFrame(0.5f);
    EXPECT_EQ(events(), Events{"new shown"});
    // The finished flip must leave no scale or offset on the new scene.
    EXPECT_EQ(next->nodeToParentTransform(), Affine{});
    EXPECT_TRUE(TouchDispatcher::instance().isEnabled());
}

TEST_F(DirectorTest, TheHookFollowsTheTimersAndGoesOnWhilePaused) {
    struct Game : Application {
        bool onLaunch() override { return true; }
        void onEnterBackground() override {}
        void onEnterForeground() override {}
        void onUpdate() override { hook(); }
        std::function<void()> hook;
    } game;
    // Constructing game is enough for its onUpdate to be called. The hook must be set before the
    // first frame, since calling an empty std::function throws.
    game.hook = [&] { note("hook"); };
    scene->schedule("tick", 0, [&](float seconds) { note("tick " + std::to_string(int(seconds))); });

    runFrame(2);
    director.pause();
    runFrame(2);
    director.resume();
    // The frame of 2 s reaches the timer in full, but the one of 600 s arrives as less than a
    // second, which int() cuts to 0. The paused frame brings the hook alone.
    runFrame(600);
    EXPECT_EQ(events(), (Events{"tick 2", "hook", "hook", "tick 0", "hook"}));
}

TEST_F(DirectorTest, EndingLeavesTheSceneAtTheFramesEndAndEntersNoOther) {
    replaceScene("late");
    director.end();
    // Ending, too, waits for the frame's end. The scene that was still pending is destroyed
    // without an "enter".
    EXPECT_TRUE(scene->isRunning());
    runFrames(2);
    EXPECT_FALSE(scene->isRunning());
    EXPECT_EQ(events(), Events{"late gone"});
}

TEST(ViewportTest, FitsAndCentresWithNoOffsetAlongTheFilledAxis) {
    // The smaller of the two ratios sets the scale. For 1280 x 720 these are 1.6 and 1.5, so the
    // area is 1200 x 720 with (1280 - 1200) / 2 = 40 on each side. For 961 x 700 the height 576.6
    // is rounded to 577, and the offset 61.5 is cut to 61.
    const struct {
        Size frame;
        Rect area;
    } cases[] = {{{800, 480}, {0, 0, 800, 480}},
                 {{1280, 720}, {40, 0, 1200, 720}},
                 {{1024, 768}, {0, 77, 1024, 614}},
                 {{2340, 1080}, {270, 0, 1800, 1080}},
                 {{961, 700}, {0, 61, 961, 577}}};
    for (const auto& [frame, area] : cases) {
        const Viewport viewport(frame, {800, 480});
        EXPECT_EQ(viewport.area, area) << frame.width;
        // The area's y counts from below and toView's from above, so frame.height - minY is the
        // lower edge: for 961 x 700, y = 639 gives 480.
        EXPECT_THAT(viewport.toView({area.maxX(), frame.height - area.minY()}), IsAt(800, 480));
    }
}

using DirectorDrawingTest = EngineTest;

TEST_F(DirectorDrawingTest, MarginsAreDrawnInAndTheScissorFollowsTheLetterbox) {
    struct Clip : Node {
        void visit() override {
            Director::instance().setScissorInView(100, 380, 50, 50);
            gl::setScissorEnabled(true);
            Node::visit();
            gl::setScissorEnabled(false);
        }
    };
    director().setDesignSize({800, 480});
    show(ColorLayer::create({0, 0, 255, 255}, 100, 480))->setPositionX(-100);
    show(create<Clip>())->addChild(ColorLayer::create({255, 0, 0, 255}));
    // 500 x 240 gives a scale of 0.5 and an area 400 wide, so each margin is 50 pixels or 100
    // design units. The blue layer, from -100 to 0, fills the left one.
    resize({500, 240});

    EXPECT_EQ(director().getViewPosition(), Point(50, 0));
    EXPECT_THAT(colorAt({-98, 240}), IsColor(0x0000FF));
    // The scissor's y counts from below and colorAt's from above: 380 to 430 becomes 50 to 100.
    // The points lie one unit to either side of the edges.
    for (const Point inside : {Point{101, 51}, Point{149, 99}})
        EXPECT_THAT(colorAt(inside), IsColor(0xFF0000));
    for (const Point outside : {Point{99, 51}, Point{101, 49}, Point{151, 99}, Point{149, 101}})
        EXPECT_THAT(colorAt(outside), IsColor(0x000000));
}

TEST_F(DirectorDrawingTest, ClipsThatMeetLeaveNoSeamAndCutNoPixelInsideThem) {
    struct Clip : Node {
        float left = 0;
        void visit() override {
            Director::instance().setScissorInView(left, 0, 9.9f, 480);
            gl::setScissorEnabled(true);
            Node::visit();
            gl::setScissorEnabled(false);
        }
    };
    // The two meet at 10.8; a pixel wholly inside either is drawn, and only those.
    for (const float left : {0.9f, 10.8f}) {
        auto* clip = show(create<Clip>());
        clip->left = left;
        clip->addChild(ColorLayer::create({255, 0, 0, 255}));
    }
    runFrame();
    // The join at 10.8 runs through column 10, which must still be red. Column 0 reaches only 0.1
    // into the first clip, from 0.9 to 1, and stays black.
    for (int column = 1; column < 20; ++column)
        EXPECT_THAT(colorAt({column + 0.5f, 240}), IsColor(0xFF0000)) << column;
    for (const int column : {0, 21})
        EXPECT_THAT(colorAt({column + 0.5f, 240}), IsColor(0x000000)) << column;
}

TEST_F(DirectorDrawingTest, TheDebugLineIsDrawnAndComesBackAfterAContextLoss) {
    show(ColorLayer::create({0, 60, 0, 255}));
    director().setDebugLine("r MEM : Free=312M Self=85M");
    runFrame();
    const Image plain = screenshot();

    director().setDisplayDebugLine(true);
    director().setDisplayStats(true);
    runFrame(0.5);
    const Image withOverlay = screenshot();
    EXPECT_NE(withOverlay, plain);
    saveScreenshot("debug-overlay");

    int notified = 0;
    const auto subscription = NotificationCenter::instance().observe(kComeToForeground, [&] { ++notified; });
    // The overlay has to come back pixel for pixel, and the foreground notice must arrive exactly
    // once.
    loseContext();
    EXPECT_EQ(screenshot(), withOverlay);
    EXPECT_EQ(notified, 1);
}

} // namespace
} // namespace test
