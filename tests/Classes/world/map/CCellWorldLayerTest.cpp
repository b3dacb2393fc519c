/*
 * Checks how a world turns a resource and a set of maps, images, sprites and terrain into nodes,
 * and how its layer moves the camera. The fixture writes a small resource and builds a world from
 * the map names a test asks for; other tests fill a set by hand. What is placed ends up in one of
 * seven depth layers, chosen by tag or by priority, and is ordered there by its y. Names that the
 * resource does not define are expected to leave no trace.
 */
#include "Classes/world/map/CCellWorldLayer.h"

#include "Classes/world/map/CCellWorld.h"
#include "engine/texture/Image.h"
#include "quivanelab/g2d/world/CCellMapDynamic.h"
#include "quivanelab/g2d/world/CCellWorldSprite.h"
#include "quivanelab/g2d/world/CSpriteMeta.h"
#include "quivanelab/res/CellResource.h"
#include "quivanelab/res/ResourceManager.h"
#include "tests/quivanelab/res/EditorTest.h"
#include "tests/support/FrameworkTest.h"

namespace quivane {
namespace {

using engine::Point;

class WorldLayer : public test::FrameworkTest {
protected:
    /// A world of a resource that defines the maps "wide" (1000 by 1000) and "narrow" (600 by 1000), whose
    /// set names those of `maps` in turn.
    CCellWorld& worldOf(std::initializer_list<const char*> maps) {
        // The maps measure 125 * 8 = 1000 and 75 * 8 = 600 across, and both are 1000 high; the
        // camera limits in the tests follow from these sizes.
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
        // Replaces the fixture's hold on any earlier world, so a test should be done with that one
        // before it calls this again.
        world = engine::makeRef<CCellWorld>();
        world->init(resource, set);
        return *world;
    }

    // Declared before `world` and so destroyed after it, which keeps the resources around for as
    // long as the world that was built from them.
    qv::ResourceManager cache;
    engine::Ref<CCellWorld> world;
};

TEST_F(WorldLayer, TheCameraKeepsToTheMapAndGoesAnywhereWithoutOne) {
    CCellWorldLayer& unbounded = *worldOf({"none"}).getCurrentLayer();
    unbounded.setCameraSize(800, 480);
    unbounded.locateCamera(-50, 9000);
    EXPECT_EQ(unbounded.getMapCamera(), Point(-50, 9000));
    // The layer moves opposite to the camera, which brings the camera's corner to the origin.
    EXPECT_EQ(unbounded.getPosition(), Point(50, -9000));

    // Narrower than the view and taller than it: the last map that the resource defines bounds the camera.
    CCellWorldLayer& bounded = *worldOf({"wide", "none", "narrow"}).getCurrentLayer();
    bounded.setCameraSize(800, 480);
    // The narrow map leaves 1000 - 480 = 520 of room downwards. Across, 600 is less than the
    // view's 800, so x stays at 0 whatever is asked.
    const std::pair<Point, Point> cases[] = {
        {{300, 9000}, {0, 520}}, {{-10, -10}, {0, 0}}, {{0, 200}, {0, 200}}};
    for (const auto& [asked, corner] : cases) {
        bounded.locateCamera(asked.x, asked.y);
        EXPECT_EQ(bounded.getMapCamera(), corner);
    }
    // Moves on from the last case, 0, 200: the sum of 600 is cut to 520, and x falls back from 5
    // to 0.
    bounded.moveCamera(5, 400);
    EXPECT_EQ(bounded.getMapCamera(), Point(0, 520));
}

TEST_F(WorldLayer, TheFirstDefinedMapIsDrawnUnderTheLayer) {
    CCellWorld& plain = worldOf({"none"});
    EXPECT_EQ(plain.getChildrenCount(), 1) << "no map definition gives no tile map";

    CCellWorld& drawn = worldOf({"none", "narrow", "wide"});
    // The undefined "none" is skipped, so "narrow" supplies the tile map although it is second in
    // the set.
    const auto* tiles = dynamic_cast<qv::CCellMapDynamic*>(drawn.getChildByTag(0));
    ASSERT_NE(tiles, nullptr);
    EXPECT_EQ(tiles->getMeta(), drawn.getCellResource()->getMapMeta("a", "narrow"));
    const engine::ChildList children = drawn.getChildren();
    // The last child is drawn on top, so the layer has to come after the tile map.
    EXPECT_EQ(children[children.size() - 1], drawn.getCurrentLayer());

    // Both are told the same camera; the layer keeps to the last map, the wide one, and the tile map to its
    // own.
    drawn.setCameraSize(800, 480);
    // The wide map has 1000 - 800 = 200 of room across, so the layer can take 150. The narrow one
    // has none, so its tile map stays at 0 with its camera cut to 600.
    drawn.locateCamera(150, 0);
    EXPECT_EQ(drawn.getCurrentLayer()->getMapCamera(), Point(150, 0));
    EXPECT_EQ(tiles->getCamera().width, 600);
    EXPECT_EQ(tiles->getCamera().x, 0);
}

TEST_F(WorldLayer, EachNodeGoesToTheDepthLayerOfItsTagAndSortsByItsY) {
    CCellWorldLayer& layer = *worldOf({}).getCurrentLayer();
    ASSERT_EQ(layer.getChildrenCount(), 7);
    EXPECT_EQ(layer.getChildByProp(6)->getZOrder(), 3);
    const engine::Ref low(engine::Node::create());
    const engine::Ref high(engine::Node::create());
    layer.addWorldChild(low, 300, 4);
    layer.addWorldChild(high, 100, 4);
    // Tag 7 is one past the last depth layer, and the next call passes no node at all. Neither may
    // add to depth layer 4, whose count is checked at the end.
    layer.addWorldChild(engine::Node::create(), 0, 7);
    layer.addWorldChild(nullptr, 0, 4);
    EXPECT_EQ(low->getParent(), layer.getChildByProp(4));
    EXPECT_EQ(low->getTag(), 4);

    // The new y of 500 passes the other node's 300, so this node must move from first to last.
    layer.moveWorldChild(high, {0, 500});
    const engine::ChildList inFour = layer.getChildByProp(4)->getChildren();
    EXPECT_EQ(inFour[inFour.size() - 1], high.get());
    layer.removeWorldChild(low);
    EXPECT_EQ(layer.getChildByProp(4)->getChildrenCount(), 1);
}

TEST_F(WorldLayer, AnEditorObjectGoesToTheDepthLayerOfItsPriority) {
    engine::Image picture;
    ASSERT_TRUE(picture.initWithSize(16, 16));
    host.writeAsset("things/t.png", picture.encodePng());
    host.writeAsset("things/p.xml", R"(<o><IMAGE_TYPE>png</IMAGE_TYPE><resource><images name="t" size="1">)"
                                    R"(<clip index="0" x="0" y="0" width="16" height="16"/></images>)"
                                    R"(</resource></o>)");
    // Each image stands at a y of its own, which is its z order in its depth layer.
    const std::pair<int32_t, int> cases[] = {{-3, -1}, {-2, 0}, {-1, 1}, {0, 3}, {1, 5}, {2, 6}, {3, -1}};
    qv::WorldSet set;
    for (const auto& [priority, depth] : cases)
        set.images[int32_t(set.images.size())] = {
            .id = "t", .x = 10, .y = 100 + priority, .priority = priority};
    world = engine::makeRef<CCellWorld>();
    world->init(cache.addResource("res://things/p.xml", false), set);

    int shown = 0;
    for (int depth = 0; depth < 7; ++depth)
        shown += world->getLayerNode(depth)->getChildrenCount();
    EXPECT_EQ(shown, 5) << "a priority below -2 or above 2 has no depth layer";
    for (const auto& [priority, depth] : cases) {
        if (depth < 0)
            continue;
        const engine::ChildList held = world->getLayerNode(depth)->getChildren();
        ASSERT_EQ(held.size(), 1u) << priority;
        // The y values run from 98 to 102 for the images shown, so the z order tells which image
        // this is.
        EXPECT_EQ(held[0]->getZOrder(), 100 + priority) << priority;
    }
}

TEST_F(WorldLayer, ATileIsBlockedByBits16To23AndOutsideTheGrid) {
    qv::WorldSet set;
    set.gridXCount = 3;
    set.gridYCount = 1;
    // Has to follow the two counts and come before the writes, as those index into the resized
    // grid.
    set.resizeTerrain();
    // A single bit among 16 to 23 is enough to block a tile here, whereas a route is stopped only
    // when all eight are set. Bit 24 lies just outside that range and does not block.
    set.terrain[0][0] = 1 << 16;
    set.terrain[1][0] = 1 << 24;
    set.terrain[2][0] = 0x00FF0000;
    const auto plain = engine::makeRef<CCellWorld>();
    plain->init(nullptr, set);
    const std::pair<Point, bool> cases[] = {{{0, 0}, true},  {{1, 0}, false}, {{2, 0}, true},
                                            {{-1, 0}, true}, {{3, 0}, true},  {{0, 1}, true}};
    for (const auto& [tile, blocked] : cases)
        EXPECT_EQ(plain->isBlock(int(tile.x), int(tile.y)), blocked) << tile.x << "," << tile.y;

    // A world not yet built has an empty grid, all of it outside.
    const auto empty = engine::makeRef<CCellWorld>();
    EXPECT_EQ(empty->getWorldSet().gridXCount, 0);
    EXPECT_TRUE(empty->isBlock(0, 0));
}

class WorldSprites : public test::EditorTest {};

TEST_F(WorldSprites, AnEditorSpriteIsCulledByItsVisibleBoundsInTheDepthLayerOfItsPriority) {
    qv::ResourceManager cache;
    qv::CellResource* resource = cache.addResource(writeResource(), false);
    qv::WorldSet set;
    set.sprites[0] = {.id = "blink", .images = "tiles", .x = 40, .y = 70, .priority = 1};
    // Without a priority a sprite goes to depth layer 3, the same as an image of priority 0.
    set.sprites[1] = {.id = "blink", .images = "tiles", .x = 50, .y = 90};
    set.sprites[2] = {.id = "missing", .images = "tiles", .x = 60, .y = 80};
    const auto world = engine::makeRef<CCellWorld>();
    world->init(resource, set);

    qv::CCD bounds;
    resource->getSpriteMeta("tiles", "blink")->getVisibleBounds(bounds);
    // Without this an empty rectangle on both sides would satisfy the comparison below.
    ASSERT_GT(bounds.getWidth(), 0);
    const std::pair<int, int> cases[] = {{5, 70}, {3, 90}};
    for (const auto& [depth, y] : cases) {
        const engine::ChildList held = world->getLayerNode(depth)->getChildren();
        ASSERT_EQ(held.size(), 1u) << depth;
        const auto* sprite = dynamic_cast<const qv::CCellWorldSprite*>(held[0]);
        ASSERT_NE(sprite, nullptr) << depth;
        EXPECT_EQ(sprite->getZOrder(), y);
        // The culling rectangle is relative to the sprite: it equals the bounds of the definition,
        // with the placed x and y not added.
        EXPECT_EQ(sprite->getRect(),
                  engine::Rect(bounds.x1, bounds.y1, bounds.getWidth(), bounds.getHeight()));
    }
    int placed = 0;
    for (int depth = 0; depth < 7; ++depth)
        placed += world->getLayerNode(depth)->getChildrenCount();
    EXPECT_EQ(placed, 2) << "a sprite without a definition shows nothing";
}

} // namespace
} // namespace quivane
