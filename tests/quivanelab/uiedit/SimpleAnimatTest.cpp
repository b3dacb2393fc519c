/*
 * Plays a three-frame sprite in a scene with ticks of fixed length and checks which frame each
 * tick leaves, when the callbacks fire and who keeps the sprite's resource. The trace helper turns
 * a whole run into one string, so a change in timing shows as a shifted character. The restart
 * test reads the random waits back from the log and compares them with the frames seen. The later
 * tests go through a resource manager and look at what remains when the animation or the resource
 * goes first.
 */
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "engine/base/Log.h"
#include "quivanelab/res/MyResInfo.h"
#include "quivanelab/res/ResourceManager.h"
#include "tests/quivanelab/res/EditorTest.h"

#include <cstdio>

namespace test {
namespace {

using ui::SimpleAnimat;

class SimpleAnimatTest : public EditorTest {
protected:
    /// What each of nine ticks of 0.1 s leaves: the frame, after "E" when a play ended and "L" when the life
    /// did. A stopped animation leaves ".", a removed one "x".
    std::string trace(const std::function<void(SimpleAnimat&)>& configure) {
        // The reference keeps the node alive after the end of its life has taken it out of the
        // scene, as the loop goes on asking it for its frame and parent.
        const engine::Ref<SimpleAnimat> animation = show(SimpleAnimat::createFromPathAndSrcId(path, "blink"));
        std::string seen;
        animation->setAnimateWithIndex(-1);
        animation->setEndFrameCallback([&](engine::Node*) { seen += 'E'; });
        animation->endLifeEvent += [&](SimpleAnimat*) { seen += 'L'; };
        // Comes before play(), so that the settings already hold on the first tick.
        configure(*animation);
        animation->play(true);
        for (int tick = 0; tick < 9; ++tick) {
            runFrame(0.1);
            // One character per frame, which works for frame numbers up to 9.
            const char frame = char('0' + animation->getCurrentFrame());
            // The parent is asked first: an animation that has left the scene is also no longer
            // played and would otherwise read as stopped.
            seen += !animation->getParent() ? 'x' : animation->isPlayed() ? frame : '.';
        }
        // A test calls this several times in one scene, and the callbacks write to a string that
        // is local to this call.
        animation->removeFromParent();
        return seen;
    }

    // Written while the fixture is constructed, so the path is ready in each test body.
    const std::string path = writeResource();
};

TEST_F(SimpleAnimatTest, StepsCountsPlaysAndEndsAsItIsSetUp) {
    // One step per tick from frame 0: the third tick ends the play but still counts as played, and
    // the other six read as stopped.
    EXPECT_EQ(trace([](auto&) {}), "12E2......");
    // The end of the first play goes straight back to frame 0 in the same tick, while the last
    // play rests on frame 2.
    EXPECT_EQ(trace([](auto& it) { it.setPlayNum(2); }), "12E012E2...");
    EXPECT_EQ(trace([](auto& it) { it.setReversePlay(true); }), "10E0......");
    // The life ends one tick after the play does, and the tick after that finds the node removed.
    EXPECT_EQ(trace([](auto& it) { it.setLifeEndWithPlayEnd(true); }), "12E2L.xxxxx");
    EXPECT_EQ(trace([](auto& it) {
                  it.setLifeEndWithPlayEnd(true);
                  it.setEnableCyc(true);
              }),
              "12E012E012E0");
    // The life runs out on the second tick, at 0.2 s. The pattern leaves open whether the end of
    // the play is still reported before the removal.
    EXPECT_THAT(trace([](auto& it) { it.setLife(0.15f); }), testing::MatchesRegex("1L2E?x+"));
    int starts = 0;
    int steps = 0;
    int ends = 0;
    EXPECT_EQ(trace([&](auto& it) {
                  it.setEnableCyc(true);
                  // Frame 2 is seen on ticks 2 to 4, with the end reported on tick 3, and frame 0
                  // returns on tick 5.
                  it.setRestartInterval(0.25f);
                  it.setPlayStartCallback([&](SimpleAnimat*) { ++starts; });
                  it.frameStepEvent += [&](SimpleAnimat*) { ++steps; };
                  it.endFrameEvent += [&](SimpleAnimat*) { ++ends; };
              }),
              "12E22012E22");
    EXPECT_EQ(starts, 2) << "each step off frame 0";
    // The changes 0-1, 1-2, 2-0, 0-1 and 1-2; ticks spent waiting on frame 2 add nothing.
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(ends, 2);
}

TEST_F(SimpleAnimatTest, EachRestartWaitsTheWholeSecondsDrawnBeforeIt) {
    std::vector<int> drawn;
    // Set before the animation enters the scene, because the first draw is logged there. It is put
    // back ahead of the assertions, since a failing ASSERT leaves the test at once and the sink
    // refers to a local vector.
    const engine::LogSink before = engine::setLogSink([&](std::string_view line) {
        int seconds = 0;
        // A string_view need not end in a null character, which sscanf relies on, hence the copy.
        if (std::sscanf(std::string(line).c_str(), "SimpleAnimat Restart Rand %d", &seconds) == 1)
            drawn.push_back(seconds);
    });
    auto* animation = SimpleAnimat::createFromPathAndSrcId(path, "blink");
    animation->setAnimateWithIndex(1);
    animation->setEnableCyc(true);
    animation->setRandRestart(2, 5);
    show(animation);
    animation->play(true);
    std::string frames;
    for (int tick = 0; tick < 80; ++tick) {
        runFrame(0.5);
        frames += char('0' + animation->getCurrentFrame());
    }
    animation->removeFromParent();
    engine::setLogSink(before);

    // In half seconds: the first wait follows the draw on entering the scene, each later one the draw that
    // ended the wait before it.
    std::vector<int> waits;
    // Each run of 2s is one wait: "22220" gives 4 ticks of half a second, so a draw of 2. A run
    // that reaches the end of the string is unfinished and is not counted.
    for (size_t start = frames.find('2'); start != std::string::npos; start = frames.find('2', start)) {
        const size_t end = frames.find_first_not_of('2', start);
        if (end == std::string::npos)
            break;
        waits.push_back(int(end - start));
        start = end;
    }
    ASSERT_THAT(waits, testing::SizeIs(testing::Ge(4u)));
    // The last draw belongs to a wait that has not ended. The check also keeps the index into the
    // draws within bounds below.
    ASSERT_EQ(drawn.size(), waits.size() + 1);
    for (size_t index = 0; index < waits.size(); ++index)
        EXPECT_EQ(waits[index], 2 * drawn[index]) << "wait " << index;
    EXPECT_THAT(drawn, testing::Each(testing::AllOf(testing::Ge(2), testing::Lt(5))));
}

TEST_F(SimpleAnimatTest, PausesWhereItIsAndStaysStoppedOnceItHasLeftTheScene) {
    struct Screen {
        void hear(engine::Node* node) { heard.push_back(node); }
        std::vector<engine::Node*> heard;
    } starts, ends;
    // Declared after the two listeners, so it is destroyed before them; its callbacks are given
    // their addresses.
    const engine::Ref<SimpleAnimat> animation = SimpleAnimat::createFromPathAndSrcId(path, "blink");
    animation->setAnimateWithIndex(1);
    animation->setEnableCyc(true);
    animation->setPlayStartCallback(&starts, &Screen::hear);
    animation->setEndFrameCallback(&ends, &Screen::hear);
    show(animation.get());
    animation->play(true);
    runFrame(0.1);
    animation->stop();
    runFrame(0.1);
    EXPECT_EQ(animation->getCurrentFrame(), 1);
    // Without a restart, play goes on from the frame where stop() left it, here from 1 to 2.
    animation->play(false);
    runFrame(0.1);
    EXPECT_EQ(animation->getCurrentFrame(), 2);

    animation->removeFromParent();
    EXPECT_FALSE(animation->isPlayed());
    show(animation.get());
    runFrame(0.1);
    EXPECT_EQ(animation->getCurrentFrame(), 2) << "back in the scene, but not played again";
    animation->play(false);
    runFrame(0.1);
    // The tick before this one wrapped to frame 0 and reported an end. The next three pass frames
    // 1 and 2 and wrap again, which gives a second start but no second end. The class is named
    // because a bare nullptr gives nothing to deduce it from.
    animation->setEndFrameCallback<Screen>(nullptr, &Screen::hear);
    runFrame(0.1);
    runFrame(0.1);
    runFrame(0.1);
    EXPECT_THAT(starts.heard, testing::ElementsAre(animation.get(), animation.get()));
    EXPECT_THAT(ends.heard, testing::ElementsAre(animation.get())) << "not after it was unset";
    animation->removeFromParent();
}

TEST_F(SimpleAnimatTest, IsMadeOnlyOfASpriteThatCanBeHad) {
    EXPECT_EQ(SimpleAnimat::createFromPathAndSrcId(path, "unknown"), nullptr);
    EXPECT_EQ(SimpleAnimat::createFromPathAndSrcId("res://nowhere/actor.xml", "blink"), nullptr);
    qv::ResourceManager manager;
    EXPECT_EQ(SimpleAnimat::createFromPathAndSrcId(&manager, path, "unknown"), nullptr);
    EXPECT_NE(manager.getResource(path), nullptr) << "the manager keeps what it loaded";
}

TEST_F(SimpleAnimatTest, KeepsATrackedResourceInUseAndLoadedWhileItIsDrawn) {
    // Makes the manager build the resource type whose counters and flags are read below; the cast
    // would otherwise give null.
    struct Tracking final : qv::ResourceManager {
        std::unique_ptr<qv::CellResource> createResource(const std::string& path, bool asyncHint,
                                                         bool deferImages) override {
            return load(std::make_unique<ui::MyResInfo>(), path, asyncHint, deferImages);
        }
    } manager;
    engine::Ref<SimpleAnimat> animation = SimpleAnimat::createFromPathAndSrcId(&manager, path, "blink");
    auto* tracked = dynamic_cast<ui::MyResInfo*>(manager.getResource(path));
    ASSERT_NE(tracked, nullptr);
    show(animation.get());
    runFrame();
    runFrame();
    EXPECT_EQ(tracked->renderTotal, 2u);
    // Nothing between the two frames starts this count over, so it equals the total.
    EXPECT_EQ(tracked->renderThisFrame, 2u);
    EXPECT_TRUE(tracked->resident);
    // Unloaded while still on show: the next frame has to load it again and draw it in the same
    // pass.
    tracked->unload();
    runFrame();
    EXPECT_FALSE(tracked->isUnload());
    EXPECT_EQ(at(4, 4), kRed);

    animation->removeFromParent();
    animation.reset();
    EXPECT_FALSE(tracked->resident) << "given up with the animation";
    EXPECT_EQ(manager.getResource(path), tracked);
}

TEST_F(SimpleAnimatTest, OutlivesTheResourceOfItsManager) {
    qv::ResourceManager manager;
    EXPECT_EQ(SimpleAnimat::createFromPathAndSrcId(&manager, path, "unknown"), nullptr);
    SimpleAnimat* animation = show(SimpleAnimat::createFromPathAndSrcId(&manager, path, "blink"));
    runFrame();
    EXPECT_EQ(at(4, 4), kRed);
    animation->setOpacity(128);
    EXPECT_EQ(animation->getOpacity(), 128);
    EXPECT_EQ(animation->getAlpha(), 128 / 255.0f);
    // The resource goes while the animation is still in the scene, which from then on draws
    // nothing and hands out null.
    manager.destoryAll();
    runFrame();
    EXPECT_EQ(at(4, 4), kBlack);
    EXPECT_EQ(animation->getCellResource(), nullptr);
    animation->removeFromParent();
}

} // namespace
} // namespace test
