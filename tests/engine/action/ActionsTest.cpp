/*
 * Runs actions on a node in a scene and checks its position, scale, rotation, opacity or noted
 * words after frames of a chosen length. A test starts actions with runAction(), lets frames
 * advance them, then reads the node itself or events(), which hands over the words noted so far
 * and empties the list. The action from say() notes a word, which shows when a sequence reached
 * that step. Fifteen frames of the default length make half a second.
 */
#include "engine/action/Actions.h"

#include "engine/sprite/ColorLayer.h"
#include "tests/engine/scene/SceneFixture.h"

namespace test {
namespace {

using namespace engine;

class ActionsTest : public SceneFixture {
protected:
    // The initializer of `node` has run before this body, so emptying the list here keeps whatever
    // adding the node noted out of a test's first check.
    ActionsTest() { events(); }

    Action say(const std::string& word) {
        return act::call([this, word] { note(word); });
    }

    Node* node = add(scene, "node");
};

TEST_F(ActionsTest, MovesFollowTheirPaths) {
    const act::Bezier curve{{0, 80}, {80, 80}, {80, 0}};
    const Action straight = act::moveBy(1, {100, 0});
    const struct {
        const char* name;
        Action action;
        Point halfWay;
        Point end;
    } cases[] = {
        {"moveTo", act::moveTo(1, {110, 40}), {60, 30}, {110, 40}},
        {"moveBy", act::moveBy(1, {110, 40}), {65, 40}, {120, 60}},
        {"jumpTo", act::jumpTo(1, {110, 20}, 8, 1), {60, 28}, {110, 20}},
        {"jumpBy", act::jumpBy(1, {100, 0}, 8, 2), {60, 20}, {110, 20}},
        {"bezierTo", act::bezierTo(1, curve), {41.25, 62.5}, {80, 0}},
        {"bezierBy", act::bezierBy(1, curve), {50, 80}, {90, 20}},
        {"easeIn", act::easeIn(straight, 2), {35, 20}, {110, 20}},
        {"easeOut", act::easeOut(straight, 2), {85, 20}, {110, 20}},
        {"bounce", act::easeBounceOut(straight), {86.5625, 20}, {110, 20}},
        {"place", act::sequence(act::place({0, 0}), straight), {50, 0}, {100, 0}},
        {"repeat", act::repeat(act::moveBy(0.2f, {10, 0}), 5), {35, 20}, {60, 20}},
    };
    // Each action lasts one second from (10, 20). For bezierBy the middle is x = 10 + (3 * 80 +
    // 80) / 8 = 50 and y = 20 + (3 * 80 + 3 * 80) / 8 = 80. At half time easeIn with rate 2 has
    // covered 0.25 of the 100 units, giving 35, and easeOut 0.75, giving 85.
    for (const auto& [name, action, halfWay, end] : cases) {
        SCOPED_TRACE(name);
        node->setPosition(10, 20);
        node->runAction(action);
        runFrames(15);
        EXPECT_THAT(node->getPosition(), IsAt(halfWay.x, halfWay.y));
        runFrames(15);
        // The end is compared exactly: an action must land on its target, without the rounding of
        // thirty steps.
        EXPECT_EQ(node->getPosition(), end);
        EXPECT_EQ(node->getRunningActionCount(), 0);
    }
}

TEST_F(ActionsTest, ScalesKeepAFlipAndTurnsTakeTheShortWay) {
    node->setScaleY(-1);
    node->setRotation(350);
    // The short way from 350 to 10 is 20 degrees through zero, counted from -10, so a quarter of
    // the two seconds gives -5.
    node->runAction(act::spawn(act::scaleBy(1, 3), act::rotateTo(2, 10)));
    runFrame(0.5f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 2);
    EXPECT_FLOAT_EQ(node->getScaleY(), -2);
    EXPECT_FLOAT_EQ(node->getRotation(), -5);
    runFrame(2);
    EXPECT_EQ(node->getScaleY(), -3);
    EXPECT_EQ(node->getRotation(), 10);
}

TEST_F(ActionsTest, ACardIsEdgeOnAtOnceAndTurnsAboutItsCentre) {
    node->setContentSize({100, 140});
    // The left edge lies at 50 - 50 * cos(angle): 50 at 270 degrees, before any frame has run,
    // then 25 at 300 and 0 at 360.
    node->runAction(act::sequence(act::orbit(0.75f, 270, 90), say("turned")));
    EXPECT_THAT(node->convertToWorldSpace({0, 140}), IsAt(50, 140));
    runFrame(0.25f);
    EXPECT_THAT(node->convertToWorldSpace({0, 140}), IsAt(25, 140));
    runFrame(0.5f);
    EXPECT_THAT(node->convertToWorldSpace({0, 140}), IsAt(0, 140));
    EXPECT_EQ(events(), Events{"turned"});
}

TEST_F(ActionsTest, AFadeNeedsOpacityAndDoesNotReachChildren) {
    ColorLayer* child = ColorLayer::create({0, 0, 0, 200});
    node->addChild(child);
    // A plain node has no opacity to change, yet the fade still takes its full second before the
    // next step.
    node->runAction(act::sequence(act::fadeOut(1), say("faded")));
    runFrame(0.5f);
    EXPECT_EQ(events(), Events{});
    runFrame(0.5f);
    EXPECT_EQ(events(), Events{"faded"});
    EXPECT_EQ(child->getOpacity(), 200);

    child->runAction(act::sequence(act::fadeTo(1, 100), act::fadeOut(1), act::fadeIn(1)));
    // A step that ends hands over within the same frame, and fadeOut begins at 255 whatever the
    // opacity was: after 150 comes 255, not the 100 that fadeTo reached.
    for (const int opacity : {150, 255, 127, 0, 127, 255}) {
        runFrame(0.5f);
        EXPECT_EQ(child->getOpacity(), opacity);
    }
}

TEST_F(ActionsTest, ABlinkLeavesTheNodeAsItFoundIt) {
    node->runAction(act::blink(1, 2));
    std::string seen;
    for (int frame = 0; frame < 8; ++frame) {
        runFrame(0.125f);
        seen += node->isVisible() ? '#' : '.';
    }
    // Each blink takes half a second, hidden for its first half and shown from 0.25 s on; the last
    // frame restores the visibility.
    EXPECT_EQ(seen, ".##..###");
}

TEST_F(ActionsTest, AnInstantActionWaitsForTheNextStepAndForTheScene) {
    // The inner runAction() happens during a frame, so "second" has to wait for the following one.
    node->runAction(act::sequence(say("first"), act::call([&] { node->runAction(say("second")); })));
    const Ref<Node> outside = Node::create();
    outside->runAction(say("outside"));
    EXPECT_EQ(events(), Events{});
    runFrame(0);
    EXPECT_EQ(events(), Events{"first"});
    scene->addChild(outside);
    runFrame(0);
    EXPECT_EQ(events(), (Events{"outside", "second"}));
}

TEST_F(ActionsTest, ALongFrameSkipsNoStepAndLosesNoTime) {
    node->runAction(act::repeatForever(act::sequence(act::moveBy(1, {10, 0}), say("lap"))), 7);
    // A repeated action without duration runs once a frame; repeating it until the frame's time
    // was used up would never end.
    node->runAction(act::repeatForever(say("frame")));
    runFrame(2.5f);
    EXPECT_EQ(events(), (Events{"lap", "lap", "frame"}));
    EXPECT_THAT(node->getPosition(), IsAt(25, 0));

    node->stopActionByTag(7);
    EXPECT_FALSE(node->isActionRunning(7));
    runFrame(2.5f);
    EXPECT_EQ(events(), Events{"frame"});
}

TEST_F(ActionsTest, OneActionRunsOnSeveralNodesAndAgain) {
    const Action action = act::sequence(act::moveBy(1, {10, 0}), act::moveBy(1, {0, 10}));
    Node* other = add(scene, "other");
    node->runAction(action);
    runFrame(1);
    other->runAction(action);
    runFrame(1);
    // The node starts the shared action again while `other` is halfway through it, so progress
    // must be kept per run and not in the action.
    node->runAction(action);
    runFrame(1);
    EXPECT_THAT(node->getPosition(), IsAt(20, 10));
    EXPECT_THAT(other->getPosition(), IsAt(10, 10));
}

TEST_F(ActionsTest, ACallBackThatStopsOrRemovesItsNodeEndsTheRun) {
    node->runAction(act::sequence(act::call(node, &Node::stopAllActions), say("stopped")));
    runFrame();
    node->runAction(act::spawn(act::sequence(act::removeSelf(), say("after")), say("beside")));
    node->runAction(say("another"));
    runFrames(2);
    EXPECT_EQ(events(), (Events{"node exit", "node gone"}));
}

} // namespace
} // namespace test
