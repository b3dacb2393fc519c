#include "Classes/world/map/CCellWorldLayer.h"

#include "tests/support/FrameworkTest.h"

namespace quivane {
namespace {

using engine::Point;
using WorldLayer = test::FrameworkTest;

TEST_F(WorldLayer, TheCameraKeepsToTheMapAndGoesAnywhereWithoutOne) {
    CCellWorldLayer unbounded(std::nullopt);
    unbounded.setCameraSize(800, 480);
    unbounded.locateCamera(-50, 9000);
    EXPECT_EQ(unbounded.getMapCamera(), Point(-50, 9000));
    EXPECT_EQ(unbounded.getPosition(), Point(50, -9000));

    // Narrower than the view and taller than it.
    CCellWorldLayer bounded(engine::Size(600, 1000));
    bounded.setCameraSize(800, 480);
    const std::pair<Point, Point> cases[] = {
        {{300, 9000}, {0, 520}}, {{-10, -10}, {0, 0}}, {{0, 200}, {0, 200}}};
    for (const auto& [asked, corner] : cases) {
        bounded.locateCamera(asked.x, asked.y);
        EXPECT_EQ(bounded.getMapCamera(), corner);
    }
    bounded.moveCamera(5, 400);
    EXPECT_EQ(bounded.getMapCamera(), Point(0, 520));
}

TEST_F(WorldLayer, EachNodeGoesToTheDepthLayerOfItsTagAndSortsByItsY) {
    CCellWorldLayer layer(std::nullopt);
    ASSERT_EQ(layer.getChildrenCount(), 7);
    EXPECT_EQ(layer.getChildByProp(6)->getZOrder(), 3);
    const engine::Ref low(engine::Node::create());
    const engine::Ref high(engine::Node::create());
    layer.addWorldChild(low, 300, 4);
    layer.addWorldChild(high, 100, 4);
    layer.addWorldChild(engine::Node::create(), 0, 7);
    layer.addWorldChild(nullptr, 0, 4);
    EXPECT_EQ(low->getParent(), layer.getChildByProp(4));
    EXPECT_EQ(low->getTag(), 4);

    layer.moveWorldChild(high, {0, 500});
    const engine::ChildList inFour = layer.getChildByProp(4)->getChildren();
    EXPECT_EQ(inFour[inFour.size() - 1], high.get());
    layer.removeWorldChild(low);
    EXPECT_EQ(layer.getChildByProp(4)->getChildrenCount(), 1);
}

} // namespace
} // namespace quivane
