/*
 * Drives timers with frames of chosen length, without drawing, and checks when callbacks run and
 * what time they are given. Some timers belong to nodes and run only while the node is in the
 * running scene; others belong to a separate Timers object. Several tests change the schedule or
 * destroy the owner from inside a callback.
 */
#include "tests/engine/scene/SceneFixture.h"

#include <numeric>

namespace test {
namespace {

using namespace engine;

using TimersTest = SceneFixture;

struct Ticker : Node {
    void update(float) override { ++updates; }
    void tick(float seconds) { ticks.push_back(seconds); }

    int updates = 0;
    std::vector<float> ticks;
};

TEST_F(TimersTest, AnIntervalKeepsItsRateAndPassesTheRealTime) {
    // 90 frames of 1/30 s make 3 s. An interval below one frame gives one call per frame. 0.05 s
    // is 1.5 frames, so 60 calls need the remainder carried over; starting from zero after each
    // call would give only 45.
    const struct {
        float interval;
        size_t callsInThreeSeconds;
    } cases[] = {{0, 90}, {0.01f, 90}, {0.05f, 60}, {0.1f, 30}, {0.3f, 10}, {1, 3}};
    for (const auto [interval, calls] : cases) {
        const auto ticker = makeRef<Ticker>();
        scene->addChild(ticker);
        ticker->schedule(&Ticker::tick, interval);
        runFrames(90);
        EXPECT_EQ(ticker->ticks.size(), calls) << interval;
        EXPECT_NEAR(std::accumulate(ticker->ticks.begin(), ticker->ticks.end(), 0.0), 3, 1e-3) << interval;
    }
}

TEST_F(TimersTest, ALongFrameIsOneCallAndNoBurstAfterwards) {
    const auto ticker = makeRef<Ticker>();
    scene->addChild(ticker);
    ticker->schedule(&Ticker::tick, 1);
    // Five intervals have passed, but there is one call, with the full 5.25 s, and the missed ones
    // are not made up later.
    runFrame(5.25f);
    runFrames(3);
    EXPECT_THAT(ticker->ticks, testing::ElementsAre(5.25f));
}

TEST_F(TimersTest, ANodesTimersRunOnlyInTheSceneAndEndWithCleanup) {
    const auto ticker = makeRef<Ticker>();
    const auto updatesInAFrame = [&] {
        runFrame();
        return std::exchange(ticker->updates, 0);
    };
    ticker->scheduleUpdate();
    // Being invisible does not stop updates; being outside the scene does.
    ticker->setVisible(false);
    EXPECT_EQ(updatesInAFrame(), 0);
    scene->addChild(ticker);
    EXPECT_EQ(updatesInAFrame(), 1);
    // Without cleanup the schedule is kept and goes on when the node returns. With cleanup,
    // further down, it is gone for good.
    ticker->removeFromParent(false);
    EXPECT_EQ(updatesInAFrame(), 0);
    scene->addChild(ticker);
    EXPECT_EQ(updatesInAFrame(), 1);
    ticker->removeFromParent(true);
    scene->addChild(ticker);
    EXPECT_EQ(updatesInAFrame(), 0);
}

TEST_F(TimersTest, ReschedulingReplaces) {
    Timers timers;
    timers.schedule("beat", 1, [&] { note("old"); });
    timers.scheduleOnce("once", 1, [&] { note("early"); });
    runFrame(0.5f);
    // A repeating timer keeps the time it has gathered: 0.5 s before and 0.5 s after make the beat
    // due now. The one-shot starts over and is not due until 1.5 s.
    timers.schedule("beat", 1, [&] { note("beat"); });
    timers.scheduleOnce("once", 1, [&] { note("once"); });
    runFrame(0.5f);
    EXPECT_EQ(events(), Events{"beat"});

    timers.schedule("beat", 5, [&] { note("slow"); });
    runFrame(4);
    EXPECT_EQ(events(), Events{"once"});
    runFrame(1);
    EXPECT_EQ(events(), Events{"slow"});
}

TEST_F(TimersTest, AnyObjectCanBeScheduledUntilItIsDestroyed) {
    auto timers = std::make_unique<Timers>(true);
    timers->schedule("first", 0, [&] {
        // Destroys the owner from within its own callback. The callback must be able to finish,
        // and "second", due in the same frame, must not run. The timers were created paused, so
        // the first frame brings nothing.
        timers.reset();
        note("first");
    });
    timers->schedule("second", 0, [&] { note("second"); });
    runFrame();
    EXPECT_EQ(events(), Events{});
    timers->setPaused(false);
    runFrames(2);
    EXPECT_EQ(events(), Events{"first"});
}

TEST_F(TimersTest, ACallBackMayRescheduleItselfAndRemoveNodes) {
    auto* node = add(scene, "node");
    Node* other = add(scene, "other");
    node->scheduleOnce("step", 0, [&] {
        other->removeFromParent();
        // Reuses the name of the callback that is now running; the new one waits for the next
        // frame. "other" is removed before its own timer has its turn, so it never ticks.
        node->scheduleOnce("step", 0, [&] {
            node->removeFromParent();
            // The node must live until its callback returns, hence "still here" before "gone".
            node->note("still here");
        });
    });
    other->schedule("step", 0, [&] { note("other ticks"); });
    events();

    runFrame();
    EXPECT_EQ(events(), (Events{"other exit", "other gone"}));
    runFrame();
    EXPECT_EQ(events(), (Events{"node exit", "node still here", "node gone"}));
}

} // namespace
} // namespace test
