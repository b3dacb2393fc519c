/*
 * Pins down how `QVNode` differs from the engine's node in drawing order, position access, delayed
 * removal and copying. Drawing hooks record letters or the current matrix while a node is visited,
 * and the tests compare the record afterwards. Removal tests run whole frames instead, because a
 * safe removal is carried out on a later tick.
 */
#include "quivanelab/g2d/QVNode.h"

#include "engine/gl/MatrixStack.h"
#include "tests/support/EngineTest.h"

namespace qv {
namespace {

using QVNodeTest = test::EngineTest;

// `onDraw` has to be set before the first visit, since calling an empty `std::function` throws.
template <typename Base> struct Drawing : Base {
    void draw() override { onDraw(); }

    std::function<void()> onDraw;
};

template <typename Base = QVNode> Drawing<Base>* drawing(std::function<void()> onDraw) {
    auto* node = engine::create<Drawing<Base>>();
    node->onDraw = std::move(onDraw);
    return node;
}

// `visit` draws the parent before even the child at order -1, while `visitSelf` keeps negative
// orders in front. Once the parent is hidden, `visit` adds nothing and `visitSelf` still draws, so
// exactly one "-p+" remains.
TEST_F(QVNodeTest, VisitDrawsAllChildrenAfterTheParentAndVisitSelfKeepsTheEnginesOrder) {
    std::string order;
    QVNode* parent = drawing([&] { order += 'p'; });
    parent->addChild(drawing([&] { order += '+'; }), 1);
    parent->addChild(drawing([&] { order += '-'; }), -1);
    parent->visit();
    EXPECT_EQ(std::exchange(order, ""), "p-+");

    parent->setVisible(false);
    parent->visit();
    parent->visitSelf();
    EXPECT_EQ(order, "-p+");
}

TEST_F(QVNodeTest, DrawAfterComesAfterTheChildrenAndBeforeTheMatrixIsRestored) {
    struct Hooked : Drawing<QVNode> {
        void drawAfter() override { onDrawAfter(); }
        std::function<void()> onDrawAfter;
    };
    std::string order;
    auto* parent = engine::create<Hooked>();
    parent->onDraw = [&] { order += 'p'; };
    glm::mat4 after{};
    parent->onDrawAfter = [&] {
        order += 'a';
        after = engine::modelView().top();
    };
    parent->addChild(drawing([&] { order += '+'; }), 1);
    parent->addChild(drawing([&] { order += '-'; }), -1);
    parent->setPosition(30, 40);
    // Starting from the identity makes the recorded translation the node's own and lets the last
    // check see that it was taken off again.
    engine::modelView().reset();
    parent->visit();
    EXPECT_EQ(order, "p-+a");
    EXPECT_EQ(after[3], glm::vec4(30, 40, 0, 1));
    EXPECT_EQ(engine::modelView().top(), glm::mat4(1));
}

// Setting by coordinates bypasses the overridden point setter, so the counter stays 0, and reading
// by coordinates gives the plain 5 and 6. Only the point getter, called through the base class,
// reaches the override and yields (6, 7). The using-declarations are needed because an override
// hides the other overloads of its name.
TEST_F(QVNodeTest, ThePositionSettersEndInTheEnginesOwnAndTheGettersCanBeHooked) {
    struct Watched : QVNode {
        void setPosition(engine::Point position) override {
            ++pointSets;
            QVNode::setPosition(position);
        }
        using QVNode::setPosition;
        engine::Point getPosition() const override { return QVNode::getPosition() + engine::Point{1, 1}; }
        using QVNode::getPosition;
        int pointSets = 0;
    };
    auto* node = engine::create<Watched>();
    node->setPosition(3, 4);
    node->setPositionX(5);
    node->setPositionY(6);
    EXPECT_EQ(node->pointSets, 0);
    float x = 0, y = 0;
    node->getPosition(&x, &y);
    EXPECT_EQ(std::pair(x, y), std::pair(5.f, 6.f));
    EXPECT_EQ(std::pair(node->getPositionX(), node->getPositionY()), std::pair(5.f, 6.f));
    const engine::Node& asEngineNode = *node;
    EXPECT_EQ(asEngineNode.getPosition(), engine::Point(6, 7));

    node->getRect().size = {8, 9};
    EXPECT_EQ(node->getRect(), engine::Rect(0, 0, 8, 9));
}

// A leaf applies its position but ignores its scale, so the first matrix entry stays 1 despite a
// scale of 2.
TEST_F(QVNodeTest, ALeafIsOnlyMoved) {
    glm::mat4 matrix{};
    auto* leaf = drawing<QVNodeLeaf>([&] { matrix = engine::modelView().top(); });
    leaf->setPosition(30, 40);
    leaf->setScale(2);
    engine::modelView().reset();
    leaf->visit();
    EXPECT_EQ(matrix[3], glm::vec4(30, 40, 0, 1));
    EXPECT_EQ(matrix[0][0], 1);
    EXPECT_EQ(engine::modelView().top(), glm::mat4(1));
}

TEST_F(QVNodeTest, ANodeIsDrawnAtItsVertexDepth) {
    glm::mat4 matrix{};
    QVNode* node = drawing([&] { matrix = engine::modelView().top(); });
    node->setPosition(30, 40);
    node->setVertexZ(5);
    engine::modelView().reset();
    node->visit();
    EXPECT_EQ(matrix[3], glm::vec4(30, 40, 5, 1));
    EXPECT_EQ(engine::modelView().top(), glm::mat4(1));
}

// Removing the node at once would change the child list while it is being walked. The first frame
// therefore ends with the node still there, and the second removes it before drawing, which keeps
// the count at 1.
TEST_F(QVNodeTest, ARemovalAskedForWhileDrawingWaitsForTheNextTick) {
    int draws = 0;
    QVNode* node = drawing([&] {
        ++draws;
        node->safeRemoveFromParent(true);
    });
    show(node);
    runFrame();
    EXPECT_EQ(scene().getChildrenCount(), 1);
    runFrame();
    EXPECT_EQ(scene().getChildrenCount(), 0);
    EXPECT_EQ(draws, 1);
}

// One request is kept at a time: the second replaces the first, so the node itself stays. It is
// used up when carried out, which is why a child added later survives the next frame.
TEST_F(QVNodeTest, TheLastRemovalRequestWinsAndHappensOnce) {
    QVNode* node = show(QVNode::create());
    node->addChild(QVNode::create());
    node->safeRemoveFromParent(true);
    node->safeRemoveAllChildren(false);
    runFrame();
    ASSERT_EQ(scene().getChildrenCount(), 1);
    EXPECT_EQ(node->getChildrenCount(), 0);

    node->addChild(QVNode::create());
    runFrame();
    EXPECT_EQ(node->getChildrenCount(), 1);
}

TEST_F(QVNodeTest, ARemovalStopsTheTimersOfWhatGoesOnlyWithCleanup) {
    for (const bool cleanup : {false, true}) {
        SCOPED_TRACE(cleanup);
        QVNode* node = show(QVNode::create());
        // The reference keeps the child alive after its removal, so that its timer can still be
        // asked about.
        const engine::Ref<QVNode> child = QVNode::create();
        node->addChild(child.get());
        child->schedule("tick", 1, [](float) {});
        node->safeRemoveAllChildren(cleanup);
        runFrame();
        EXPECT_EQ(child->getParent(), nullptr);
        EXPECT_EQ(child->isScheduled("tick"), !cleanup);
        node->removeFromParent(true);
    }
}

TEST_F(QVNodeTest, ACopyLiesWhereItsSourceDoes) {
    QVNode* source = QVNode::create();
    source->setRect({-30, -90, 60, 109});
    source->setContentSize({40, 20});
    source->setAnchorPoint({0.5, 1});
    source->setPositionX(7);
    source->setPositionY(9);
    source->setScaleY(3);
    source->setRotation(30);
    source->setSkewX(10);
    QVNode* copy = QVNode::create();
    source->copyTo(copy);
    EXPECT_EQ(copy->getPosition(), engine::Point(7, 9));
    // The bounding box depends on size, anchor, scale, rotation and skew together, so one
    // comparison covers them all.
    EXPECT_EQ(copy->getBoundingBox(), source->getBoundingBox());
    EXPECT_EQ(copy->getRect(), source->getRect());

    // Onto a plain node goes all but the bounds.
    source->setTag(12);
    source->setUserValue(34);
    source->setVisible(false);
    source->setZOrder(-2);
    source->setVertexZ(5);
    const engine::Ref<engine::Node> plain = engine::create<engine::Node>();
    source->copyTo(plain.get());
    EXPECT_EQ(std::tuple(plain->getTag(), plain->getUserValue(), plain->isVisible(), plain->getZOrder()),
              std::tuple(12, 34, false, -2));
    EXPECT_EQ(plain->getVertexZ(), 5);
    EXPECT_EQ(plain->getBoundingBox(), source->getBoundingBox());
}

} // namespace
} // namespace qv
