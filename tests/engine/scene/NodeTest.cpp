/*
 * Pins down how a node orders, draws and changes its children, and what nodes are told as they
 * come and go. Nodes made with add() are spies that write to one shared list, and a test can hang
 * a reaction on an event to change the tree at that very moment; the order of the list is then the
 * result. The tests on transforms and creation leave the list aside and check coordinates and
 * reference counts.
 */
#include "engine/scene/Layer.h"
#include "tests/engine/scene/SceneFixture.h"

namespace test {
namespace {

using namespace engine;

class NodeTest : public SceneFixture {
protected:
    // Clears the notes left from building the tree, then visits the scene directly, without a
    // frame, so that only this visit's events come back.
    Events drawn() {
        events();
        scene->visit();
        return events();
    }
};

TEST_F(NodeTest, DrawsByZOrderThenArrivalWithNegativeOnesBehindTheParent) {
    Node* parent = add(scene, "parent");
    add(parent, "top", 5);
    Node* first = add(parent, "first");
    add(parent, "behind", -1);
    add(parent, "second");
    add(parent, "hidden")->setVisible(false);
    EXPECT_EQ(drawn(), (Events{"behind draw", "parent draw", "first draw", "second draw", "top draw"}));

    // A new z order is no leaving and entering, so nothing is noted. "first" joins the nodes at 5
    // as the latest and is now drawn after "top".
    first->setZOrder(5);
    EXPECT_EQ(events(), Events{});
    EXPECT_EQ(drawn(), (Events{"behind draw", "parent draw", "second draw", "top draw", "first draw"}));
}

TEST_F(NodeTest, AReorderedChildGoesBehindTheLastOtherChildNotAboveIt) {
    // The children's z orders, then a child moved to a new one, whose z order may be unchanged.
    struct Move {
        size_t child;
        int zOrder;
    };
    const std::vector<int> zOrders{-2, 0, 0, 1, 1, 1, 3};
    for (const Move move :
         {Move{0, 1}, Move{6, 0}, Move{1, 0}, Move{4, 1}, Move{3, -5}, Move{2, 9}, Move{5, 2}, Move{6, 3}}) {
        SCOPED_TRACE(testing::Message() << "child " << move.child << " to " << move.zOrder);
        Node* parent = add(scene, "parent");
        std::vector<Node*> expected;
        for (const int zOrder : zOrders)
            expected.push_back(add(parent, "child", zOrder));
        Node* moved = expected[move.child];
        parent->reorderChild(moved, move.zOrder);

        std::erase(expected, moved);
        // The moved child belongs before the first remaining child with a higher z order, or at
        // the end if there is none. For Move{4, 1} that is the child at 3, so it goes behind its
        // two equals at 1 although its own z order stays the same.
        const auto after =
            std::ranges::find_if(expected, [&](Node* n) { return n->getZOrder() > move.zOrder; });
        expected.insert(after, moved);
        EXPECT_THAT(std::vector(parent->getChildren().begin(), parent->getChildren().end()),
                    testing::ElementsAreArray(expected));
        parent->removeFromParent();
    }
}

TEST_F(NodeTest, TagsMayRepeatAndZeroIsATag) {
    Node* untagged = add(scene, "untagged");
    Node* first = Node::create();
    Node* second = Layer::create();
    scene->addChild(first, 0, 0);
    scene->addChild(second, 0, 0);
    // Adding null is ignored: the last check finds only real children.
    scene->addChild(nullptr);

    // The search passes over "untagged", so a child added without a tag does not count as tag 0.
    EXPECT_EQ(scene->getChildByTag(0), first);
    // The first child with the tag decides. It is no Layer, so the result is null, although the
    // second child would fit.
    EXPECT_EQ(scene->getChildByTag<Layer>(0), nullptr);
    scene->removeChildByTag(0);
    EXPECT_EQ(scene->getChildByTag<Layer>(0), second);
    EXPECT_THAT(std::vector(scene->getChildren().begin(), scene->getChildren().end()),
                testing::ElementsAre(untagged, second));
}

TEST_F(NodeTest, TheTreeMayChangeInTheMiddleOfAVisit) {
    auto* busy = add(scene, "busy");
    Node* doomed = add(scene, "doomed");
    Node* last = add(scene, "last");
    // These changes come in the middle of the scene's loop over its children. The visit still
    // draws "last", skips "doomed" and leaves "new" for the next one. Both removed nodes are
    // destroyed only after the visit, so "busy" outlives its own callback.
    busy->on["draw"] = [&] {
        doomed->removeFromParent();
        last->setZOrder(-1);
        add(scene, "new");
        busy->removeFromParent();
    };
    EXPECT_EQ(drawn(), (Events{"busy draw", "doomed exit", "new enter", "new shown", "busy exit", "last draw",
                               "busy gone", "doomed gone"}));
    EXPECT_EQ(drawn(), (Events{"last draw", "new draw"}));
}

TEST_F(NodeTest, ChildrenAddedWhileEnteringEnterOnce) {
    const auto parent = makeRef<Spy<Node>>(this, "parent");
    // The reaction runs before the base onEnter, when the parent is not yet running, so "early"
    // waits for its turn among the children. "late" is added once the parent runs and enters at
    // once, ahead of "early". "shown" then follows the order of the children.
    parent->on["enter"] = [&] { add(parent, "early"); };
    add(parent, "child")->on["enter"] = [&] { add(parent, "late"); };
    scene->addChild(parent);
    EXPECT_EQ(events(), (Events{"parent enter", "child enter", "late enter", "early enter", "parent shown",
                                "child shown", "early shown", "late shown"}));
}

TEST_F(NodeTest, ANodeThatLeavesWhileEnteringIsNotLeftRunning) {
    const auto node = makeRef<Spy<Node>>(this, "node");
    // The removal comes before the base onEnter has run. That call must not set the node running
    // afterwards, and no "shown" may follow the exit.
    node->on["enter"] = [&] { node->removeFromParent(); };
    scene->addChild(node);
    EXPECT_EQ(events(), (Events{"node enter", "node exit"}));
    EXPECT_FALSE(node->isRunning());
}

TEST_F(NodeTest, AnExitMayRemoveTheNodeItselfAndItsParent) {
    Node* parent = add(scene, "parent");
    auto* child = add(parent, "child");
    add(parent, "sibling");
    // Removes the parent while it is still removing its children. The order is left open, but each
    // node must exit and go exactly once.
    child->on["exit"] = [&] { parent->removeFromParent(); };
    events();

    parent->removeAllChildren();
    EXPECT_THAT(events(), testing::UnorderedElementsAre("child exit", "parent exit", "sibling exit",
                                                        "parent gone", "child gone", "sibling gone"));

    auto* leaver = add(scene, "leaver");
    // The node is already leaving, so this second removal must not bring a second "leaver exit".
    leaver->on["exit"] = [&] { leaver->removeFromParent(); };
    events();
    leaver->removeFromParent();
    EXPECT_EQ(events(), (Events{"leaver exit", "leaver gone"}));
}

TEST_F(NodeTest, ADestroyedNodeCallsItsHandlerAndIsNoLongerFound) {
    Node* parent = add(scene, "parent");
    Node* child = add(parent, "child");
    const Node* reported = nullptr;
    child->setDestorySELHandle([&](Node* node) { reported = node; });
    // The search returns the parent of the node it finds, not the node itself.
    EXPECT_EQ(scene->findChildRecursion(child), parent);

    child->removeFromParent();
    EXPECT_EQ(reported, child);
    EXPECT_EQ(scene->findChildRecursion(child), nullptr);
}

TEST_F(NodeTest, OnlyALayerThatRanInitFlipsInPlace) {
    const struct {
        // An initialised layer turns about its middle, so y = 100 in a height of 480 lands at 20 +
        // 480 - 100 = 400. The other two turn about their origin and give 20 - 100 = -80.
        Ref<Node> node;
        float flippedY;
    } cases[] = {{Layer::create(), 20 + 480 - 100}, {makeRef<Layer>(), 20 - 100}, {Node::create(), 20 - 100}};
    for (const auto& [node, flippedY] : cases) {
        node->setPosition(10, 20);
        EXPECT_THAT(node->convertToWorldSpace({5, 100}), IsAt(15, 120));
        node->setScaleY(-1);
        EXPECT_THAT(node->convertToWorldSpace({5, 100}), IsAt(15, flippedY));
    }
}

TEST_F(NodeTest, TransformsNestAndInvert) {
    Node* outer = add(scene, "outer");
    outer->setPosition(100, 200);
    outer->setScaleX(-2);
    outer->setScaleY(-1);
    Node* inner = add(outer, "inner");
    inner->setContentSize({40, 20});
    inner->setAnchorPoint({0.5, 0.5});
    inner->setPosition(10, 30);
    inner->setRotation(90);

    // Clockwise: the middle of the right edge comes to lie below the centre.
    EXPECT_THAT(inner->nodeToParentTransform().apply(Point{40, 10}), IsAt(10, 10));
    EXPECT_THAT(inner->getBoundingBox().origin, IsAt(0, 10));
    // Goes on from (10, 10) in the outer node: 100 - 2 * 10 = 80 and 200 - 1 * 10 = 190.
    EXPECT_THAT(inner->convertToWorldSpace({40, 10}), IsAt(80, 190));
    EXPECT_THAT(inner->convertToNodeSpace({80, 190}), IsAt(40, 10));

    // A scale of 0 has no inverse. The result must still lie outside the node, or a node too small
    // to see would count as hit.
    outer->setScale(0);
    EXPECT_FALSE(Rect(0, 0, 40, 20).contains(inner->convertToNodeSpace({100, 200})));
}

TEST_F(NodeTest, CreateGivesItsArgumentsToInitAndNullWhenThatFails) {
    struct Screen : Node {
        bool init(bool works) { return works; }
    };
    const Ref<Screen> screen = create<Screen>(true);
    EXPECT_EQ(create<Screen>(false), nullptr);
    // One reference is held by screen; the other, left by create, is dropped during the next
    // frame. A caller that keeps no reference of its own therefore loses the node then.
    EXPECT_EQ(screen->retainCount(), 2u);
    runFrame();
    EXPECT_EQ(screen->retainCount(), 1u);
}

} // namespace
} // namespace test
