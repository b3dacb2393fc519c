/*
 * Feeds touch phases to the TouchDispatcher and checks which nodes and delegates hear them, in
 * what order, and what the Director reports afterwards. Button stands for nodes that take touches
 * through the scene tree, and Target for layers registered with a priority as targeted delegates.
 * Both note what they hear, and touch() returns just the notes that its phases caused. A finger is
 * known by its pointer number, 70 unless a test says otherwise, while the notes show the small
 * touch id given to it. A finger stays down between calls until it is ended, cancelled or freed.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "tests/engine/scene/SceneFixture.h"

namespace test {
namespace {

using namespace engine;
using enum TouchPhase;

class TouchTest : public SceneFixture {
protected:
    /// Takes every touch of the touch root.
    struct Button : Spy<Node> {
        using Spy::Spy;

        Node* onNodeTouchBegan(const Touch& touch, Event*) override {
            note("began " + std::to_string(touch.getId()));
            // Returning the node claims the touch; null would pass it on to what lies below.
            return this;
        }
        void onNodeTouchMoved(const Touch&, Event*) override { note("moved"); }
        void onNodeTouchEnded(const Touch&, Event*) override { note("ended"); }
        void onNodeTouchForceCancel() override {
            // Tells whether the Director still counted this node as touched when the cancel
            // arrived.
            note(Director::instance().IsGetTouchingNode(this) ? "robbed while holding" : "robbed");
        }
    };

    /// Claims every targeted touch. Each phase comes with the event of its touches.
    struct Target : Spy<Layer> {
        using Spy::Spy;

        bool targetedTouchBegan(const Touch&, Event* event) override {
            note(withEvent("began", event));
            return true;
        }
        void targetedTouchEnded(const Touch&, Event* event) override { note(withEvent("ended", event)); }
        void targetedTouchCancelled(const Touch&, Event* event) override {
            note(withEvent("cancelled", event));
        }
        static std::string withEvent(const std::string& phase, const Event* event) {
            return event ? phase : phase + " without its event";
        }
        void keyBackClicked() override { note("back"); }
    };

    Target* addTarget(const std::string& name, int priority, bool swallows = true) {
        auto* target = add<Target>(scene, name);
        TouchDispatcher::instance().addTargetedDelegate(target, priority, swallows);
        return target;
    }

    /// What these phases of one finger cause.
    Events touch(std::initializer_list<TouchPhase> phases, int64_t pointer = 70, Point pixel = {}) {
        // Drops what the setup noted, so that the result holds the effects of these phases alone.
        events();
        for (const TouchPhase phase : phases)
            TouchDispatcher::instance().handle(phase, {pointer, pixel});
        return events();
    }
    Events tap() { return touch({Began, Ended}); }
};

TEST_F(TouchTest, TheFrontmostVisibleTakerGetsTheWholeTouch) {
    addTarget("map", -128);
    Node* panel = add(scene, "panel");
    add<Button>(panel, "under");
    Node* over = add<Button>(panel, "over");
    Node* hidden = add(scene, "hidden");
    add<Button>(hidden, "unseen");
    hidden->setVisible(false);

    // The map is not asked once a node has taken the touch, and neither is the child of the hidden
    // node, though it lies in front.
    EXPECT_EQ(touch({Began, Moved}, 70, {30, 100}), (Events{"over began 0", "over moved"}));
    EXPECT_EQ(director.getTouchingNode(), over);
    // Pixels count from the top and points from the bottom: 100 down on a height of 480 is 380 up.
    EXPECT_EQ(director.getTouchingPoint(), Point(30, 380));
    // The move comes after the end, when the touch no longer belongs to anyone.
    EXPECT_EQ(touch({Ended, Moved}), Events{"over ended"});
    EXPECT_EQ(director.getTouchingNode(), nullptr);
    EXPECT_EQ(director.getLatestTouchUpNode(), over);
}

TEST_F(TouchTest, ANodeThatHoldsATouchRefusesASecondFinger) {
    addTarget("map", 0);
    add<Button>(scene, "over");
    touch({Began});
    // The button is asked and claims the touch, but is refused because it still holds finger 70.
    // The map does not get the touch instead.
    EXPECT_EQ(touch({Began, Ended}, 71), Events{"over began 1"});

    add<Button>(scene, "under", -1);
    // With another node below, the search goes on past the refusal and that node takes the second
    // finger.
    EXPECT_EQ(touch({Began, Ended}, 71), (Events{"over began 1", "under began 1", "under ended"}));
    EXPECT_EQ(touch({Ended}), Events{"over ended"});
}

TEST_F(TouchTest, AChildGoneFromTheSceneEndsTheWalkOfThatTouch) {
    /// Takes nothing, but closes the node below it when a touch begins.
    struct Closer : Spy<Node> {
        using Spy::Spy;
        Ref<Node> below;
        Node* onNodeTouchBegan(const Touch&, Event*) override {
            note("began");
            below->removeFromParent();
            return nullptr;
        }
    };
    add<Button>(scene, "under");
    auto* closer = add<Closer>(scene, "closer", 2);
    // The reference in `below` keeps this node alive after its removal, so it notes an exit but is
    // not destroyed.
    closer->below = add(scene, "closed", 1);

    // The tree changed during the search, so "under" is not asked for this touch. At the next one
    // the removal changes nothing, and the search gets through to it.
    EXPECT_EQ(touch({Began, Ended}), (Events{"closer began", "closed exit"}));
    EXPECT_EQ(touch({Began, Ended}), (Events{"closer began", "under began 0", "under ended"}));
}

TEST_F(TouchTest, TheMultiTouchFlagsAdmitOnlyTheFirstFinger) {
    // Finger 70 goes down before there is a button and stays down, which makes finger 71 the
    // second one, with id 1.
    touch({Began});
    Node* panel = add(scene, "panel");
    add<Button>(panel, "under");
    add<Button>(panel, "single")->setEnableMutiTouch(false);
    // The node's own flag lets it be asked but not take the touch, whereas the parent's flag below
    // keeps its children from being asked at all.
    EXPECT_EQ(touch({Began, Ended}, 71), (Events{"single began 1", "under began 1", "under ended"}));

    panel->setEnableChildrenMutiTouch(false);
    EXPECT_EQ(touch({Began, Ended}, 71), Events{});
    touch({Ended});
    // With finger 70 lifted, finger 71 is the first one and gets id 0.
    EXPECT_EQ(touch({Began, Ended}, 71), (Events{"single began 0", "single ended"}));
}

TEST_F(TouchTest, PriorityNodesComeFirstNewestFirstWhileTheyAreInTheScene) {
    const Ref<Node> first = add<Button>(scene, "first");
    Node* second = add<Button>(scene, "second");
    add<Button>(scene, "front", 1);
    director.addPriorityTouchNode(first);
    director.addPriorityTouchNode(second);
    EXPECT_EQ(tap().front(), "second began 0");
    // Adding a node again moves it to the front of the priority nodes.
    director.addPriorityTouchNode(first);
    EXPECT_EQ(tap().front(), "first began 0");

    director.setPriorityTouchNodeEnable(false);
    EXPECT_EQ(tap().front(), "front began 0");
    director.setPriorityTouchNodeEnable(true);

    first->removeFromParent();
    EXPECT_EQ(tap().front(), "second began 0");
    // Leaving the scene ended its priority, and coming back does not restore it.
    scene->addChild(first);
    EXPECT_EQ(tap().front(), "second began 0");
}

TEST_F(TouchTest, APriorityNodeMayClaimATouchAsATargetedDelegate) {
    Node* map = addTarget("map", 200);
    add<Button>(scene, "front");
    director.addPriorityTouchNode(map);
    // The map is both a delegate and a priority node, yet hears the touch once, as a delegate, and
    // before the button in front.
    EXPECT_EQ(tap(), (Events{"map began", "map ended"}));
    EXPECT_EQ(director.getLatestTouchUpNode(), map);
}

TEST_F(TouchTest, ACancelArrivesAsAnEndButIsNoTouchUp) {
    struct Listener : TouchEventListener {
        void touchUp() override { heard += "up "; }
        void touchDown() override { heard += "down "; }
        std::string heard;
    } listener;
    director.setTouchEventListener(&listener);
    Node* button = add<Button>(scene, "button");

    EXPECT_EQ(touch({Began, Cancelled}), (Events{"button began 0", "button ended"}));
    // After a cancel the node is still the one last touched, but it no longer holds a touch, and
    // no touch-up is recorded for it.
    EXPECT_EQ(director.getTouchingNode(), button);
    EXPECT_EQ(director.getLatestTouchUpNode(), nullptr);
    EXPECT_FALSE(director.IsGetTouchingNode(button));
    tap();
    // The cancelled touch adds a "down" without an "up"; the tap adds both.
    EXPECT_EQ(listener.heard, "down down up ");
}

TEST_F(TouchTest, AFingerWhoseEndWasLostDoesNotBlockItsNode) {
    add<Button>(scene, "button");
    // A second begin of the same pointer means that its end never came, so the old touch is ended
    // first and its id 0 is free again.
    EXPECT_EQ(touch({Began, Began, Ended}),
              (Events{"button began 0", "button ended", "button began 0", "button ended"}));
}

TEST_F(TouchTest, ATouchThatEndedWhileTheSceneWasEmptyDoesNotBlockItsNode) {
    const Ref<Node> button = add<Button>(scene, "button");
    touch({Began});
    button->removeFromParent();
    EXPECT_EQ(touch({Ended}), Events{}) << "an empty scene routes nothing";
    scene->addChild(button);
    // Were the button still taken to hold the old touch, this node would receive the tap.
    add<Button>(scene, "under", -1);
    EXPECT_EQ(tap(), (Events{"button began 0", "button ended"})) << "not refused as holding a touch";
}

TEST_F(TouchTest, AFingerDownWhenTouchesAreTurnedAwayStillEndsWhereItBegan) {
    Node* button = add<Button>(scene, "button");
    touch({Began});
    TouchDispatcher::instance().setEnabled(false);
    // Only new touches are turned away; the finger that is already down keeps its node until it
    // ends.
    EXPECT_EQ(touch({Began}, 71), Events{});
    EXPECT_EQ(touch({Moved, Ended}), (Events{"button moved", "button ended"}));
    EXPECT_FALSE(director.IsGetTouchingNode(button));
    // The dispatcher is shared, so it has to be turned on again for the tests that follow.
    TouchDispatcher::instance().setEnabled(true);
}

TEST_F(TouchTest, AFreedTouchGoesNowhere) {
    Node* button = add<Button>(scene, "button");
    // Nothing is held yet, so there is nothing to free and no cancel is sent.
    EXPECT_FALSE(director.freeNodeTouch(button, true));
    touch({Began});
    EXPECT_TRUE(director.freeNodeTouch(button, true));
    // The cancel is delivered before the hold is given up, so the node can still see itself as
    // touched.
    EXPECT_EQ(events(), Events{"button robbed while holding"});
    EXPECT_EQ(touch({Moved, Ended}), Events{});

    touch({Began});
    // With false the nodes are not told, but the rest of the touch is dropped all the same.
    director.freeAllNodeTouches(false);
    EXPECT_EQ(events(), Events{});
    EXPECT_EQ(director.getTouchingNode(), nullptr);
    EXPECT_EQ(touch({Moved, Ended}), Events{});
}

TEST_F(TouchTest, ATakerMayDestroyItselfInAnyPhase) {
    for (const char* phase : {"began 0", "moved", "ended"}) {
        SCOPED_TRACE(phase);
        Node* panel = add(scene, "panel");
        // The key is the noted text without the node's name. Removing the panel from within that
        // phase destroys the button that is handling it.
        add<Button>(add(panel, "row"), "button")->on[phase] = [&] { panel->removeFromParent(); };
        // Nothing may be noted after the destruction, so the phases that remain must find no
        // taker.
        EXPECT_EQ(touch({Began, Moved, Ended}).back(), "button gone");
        EXPECT_EQ(director.getTouchingNode(), nullptr);
        EXPECT_EQ(director.getLatestTouchUpNode(), nullptr);
    }
}

TEST_F(TouchTest, TouchActivityIsPublishedForOneFrame) {
    tap();
    // What a tap did becomes visible with the next frame, and the frame after that clears it.
    EXPECT_FALSE(director.isCurTouchUp());
    runFrame();
    EXPECT_TRUE(director.isCurTouchDown() && director.isCurTouchUp());
    runFrame();
    EXPECT_FALSE(director.isCurTouchDown() || director.isCurTouchUp());
}

TEST_F(TouchTest, DelegatesAreAskedByPriorityUntilOneSwallows) {
    addTarget("map", 200);
    Node* unit = addTarget("unit", -10);
    Target* watcher = addTarget("watcher", -127, false);
    // Lower numbers are asked first. The watcher claims without swallowing, so the unit is asked
    // too; the unit swallows, and the map hears nothing.
    EXPECT_EQ(touch({Began, Cancelled}),
              (Events{"watcher began", "unit began", "watcher cancelled", "unit cancelled"}));

    // The unit leaves before its turn, so it is skipped and the touch goes on to the map.
    watcher->on["began"] = [&] { unit->removeFromParent(); };
    EXPECT_EQ(tap(),
              (Events{"watcher began", "unit exit", "unit gone", "map began", "watcher ended", "map ended"}));
}

TEST_F(TouchTest, ALayerHearsTouchesAndKeysOnlyWhileInTheScene) {
    const auto layer = makeRef<Target>(this, "layer");
    // Enabled outside the scene, both settings are merely remembered and take effect when the
    // layer enters it.
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    const auto tapAndPressBack = [&] {
        // The tap's notes are taken out first, so that the key's can be appended behind them.
        Events heard = tap();
        KeypadDispatcher::instance().dispatch(Key::Back);
        std::ranges::copy(events(), std::back_inserter(heard));
        return heard;
    };
    EXPECT_EQ(tapAndPressBack(), Events{});
    scene->addChild(layer);
    EXPECT_EQ(tapAndPressBack(), (Events{"layer began", "layer ended", "layer back"}));
    layer->removeFromParent();
    EXPECT_EQ(tapAndPressBack(), Events{});
}

} // namespace
} // namespace test
