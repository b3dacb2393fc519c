#include "Classes/world/map/CCellWorldLayer.h"

#include "Classes/world/map/CCellWorld.h"
#include "quivanelab/res/ResourceManager.h"
#include "tests/support/FrameworkTest.h"

namespace quivane {
namespace {

using engine::Point;

class WorldLayer : public test::FrameworkTest {
protected:
    /// A world of a resource that defines the maps "wide" (1000 by 1000) and "narrow" (600 by 1000), whose
    /// set names those of `maps` in turn.
    CCellWorld& worldOf(std::initializer_list<const char*> maps) {
        host.writeAsset("maps/o.xml",
                        R"(<o><IMAGE_TYPE>png</IMAGE_TYPE><resource><images name="a" size="0"/>)"
                        R"(<map name="wide" images_name="a" xcount="125" ycount="125" cellw="8")"
                        R"( cellh="8" layer_count="1"/><map name="narrow" images_name="a")"
                        R"( xcount="75" ycount="125" cellw="8" cellh="8" layer_count="1"/>)"
                        R"(</resource></o>)");
        qv::CellResource* resource = cache.addResource("res://maps/o.xml", false);
        qv::WorldSet set;
        for (const char* map : maps)
            set.maps[int32_t(set.maps.size())] = {.id = map, .images = "a"};
        world = engine::makeRef<CCellWorld>();
        world->init(resource, set);
        return *world;
    }

    qv::ResourceManager cache;
    engine::Ref<CCellWorld> world;
};

TEST_F(WorldLayer, TheCameraKeepsToTheMapAndGoesAnywhereWithoutOne) {
    CCellWorldLayer& unbounded = *worldOf({"none"}).getCurrentLayer();
    unbounded.setCameraSize(800, 480);
    unbounded.locateCamera(-50, 9000);
    EXPECT_EQ(unbounded.getMapCamera(), Point(-50, 9000));
    EXPECT_EQ(unbounded.getPosition(), Point(50, -9000));

    // Narrower than the view and taller than it: the last map that the resource defines bounds the camera.
    CCellWorldLayer& bounded = *worldOf({"wide", "none", "narrow"}).getCurrentLayer();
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
    CCellWorldLayer& layer = *worldOf({}).getCurrentLayer();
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
