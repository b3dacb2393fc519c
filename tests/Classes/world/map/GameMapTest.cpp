/*
 * Checks a map as it behaves in the scene: how far its camera goes, where a walk stops, what is
 * culled and sorted, which labels mark the transfer points, and whether routes reach their goals.
 * The tests share one loader, which hangs the loaded map into the scene so that frames draw it and
 * searches find its labels. Expected values are pixel positions with y growing downwards, worked
 * out from the size of the map and of the view. The user data is filled in before the map is
 * loaded. The last two tests join the path search to movement, first tile by tile and then in
 * small strides.
 */
#include "Classes/world/map/GameMap.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/world/map/A_Star.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/Waypoints.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/fx/ParticleSystem.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/GameTest.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <random>

namespace quivane {
namespace {

using engine::Point;

/// The sample maps by themselves. They are 1920 x 1440 pixels, and the view is 800 x 480.
class BareMap : public test::OnBareStage {
protected:
    // The scene list is read first, then the map is loaded, and only then does it join the stage's
    // parent, which keeps it for the test. The load is checked with EXPECT because gtest's ASSERT
    // needs a function that returns nothing, so a test goes on with the map even after a failed
    // load.
    GameMap& load(uint16_t id) {
        MyResourceManager::getInstance(true)->loadSceneList();
        GameMap* map = GameMap::create();
        EXPECT_TRUE(map->loading(id, id));
        stage().getParent()->addChild(map);
        return *map;
    }
};

struct DrawCounter : qv::QVNode {
    void draw() override { ++draws; }

    // Grows by one for each call of draw, so the tests ask only whether it is above zero, not how
    // many frames ran.
    int draws = 0;
};

TEST_F(BareMap, AMissingSceneOrWorldFailsTheLoad) {
    allowMissing("scene_000077");
    EXPECT_FALSE(GameMap::create()->loading(77, 77));
    // The scene number is a good one here, so only the second number can make this load fail.
    EXPECT_FALSE(GameMap::create()->loading(sample::kTown, 77));
}

TEST_F(BareMap, TheCameraCentresAPointAsFarAsTheEdgesAllow) {
    GameMap& map = load(sample::kTown);
    // The scene stays for as long as the map does, whatever the memory guard frees.
    const auto sceneFile = [](const char* name) {
        // The number is padded to six digits, as in scene_000077 above; the longest path made here
        // fits well within 64 characters.
        char path[64];
        std::snprintf(path, sizeof path, "g2d/scene/scene_%06u/output/%s", unsigned(sample::kTown), name);
        return std::string(path);
    };
    const auto* resource = static_cast<const ui::MyResInfo*>(
        MyResourceManager::getInstance(true)->getResource(sceneFile("scene.xml")));
    ASSERT_TRUE(resource);
    EXPECT_TRUE(resource->resident);
    EXPECT_EQ(map.getScaleMapPath(), sceneFile("scale.png"));

    // The corner is the centre less half the view, held between zero and the map's size less the
    // view's. For (1900, 1430) that gives 1500 and 1190, held at 1920 - 800 = 1120 and 1440 - 480
    // = 960. For (976.8, 620) it gives 576.8 and 380, and the fraction is cut off.
    const std::pair<Point, Point> cases[] = {
        {{10, 10}, {0, 0}}, {{1900, 1430}, {1120, 960}}, {{976.8f, 620}, {576, 380}}};
    for (const auto& [centre, corner] : cases) {
        map.setCamera(centre);
        EXPECT_EQ(map.screenToMapCoordinate({0, 0}), corner);
    }
    // At half scale the view takes in 1600 by 960 map pixels, so the corner can go no farther than
    // 1920 - 1600 = 320 and 1440 - 960 = 480.
    map.scaleMap(0.5f);
    EXPECT_EQ(map.getWillCamera({1900, 1430}), Point(320, 480));

    // A view wider than the map starts at its left edge for a point left of the view's half, and past it
    // otherwise.
    map.changeCameraPercentage(3, 3);
    // The view now takes in 2400 by 1440 pixels, and half its width is 1200: 1100 lies left of
    // that and 1300 past it. The height fits exactly, which leaves 0 for y in both cases.
    EXPECT_EQ(map.getWillCamera({1100, 700}), Point(0, 0));
    EXPECT_EQ(map.getWillCamera({1300, 800}), Point(1920 - 2400, 1440 - 1440));
}

TEST_F(BareMap, AWalkStopsInTheLastFreeTile) {
    const GameMap& map = load(sample::kTown);
    // The garden's wall covers x from 832 to 1120, and y from 960 to 992.
    const struct {
        // A walk ends one pixel outside the blocked area: at 959 or 831 when it comes from the low
        // side, at 993 or 1121 from the high side. The two axes stop separately, so the slanting
        // walk still reaches x = 1000 while y is held at 959. The map's edge stops a walk as a
        // wall does, at 1919.
        Point from, to, end;
    } cases[] = {
        {{976, 900}, {976, 1060}, {976, 959}},  {{976, 1010}, {976, 900}, {976, 993}},
        {{800, 976}, {1200, 976}, {831, 976}},  {{1150, 976}, {800, 976}, {1121, 976}},
        {{976, 950}, {1000, 970}, {1000, 959}}, {{1900, 720}, {5000, 730}, {1919, 730}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(map.moveTo(each.from, each.to), each.end);
}

TEST_F(BareMap, OnlyWhatTouchesTheViewIsDrawnAndTheLowerInFront) {
    GameMap& map = load(sample::kTown);
    map.setCamera({0, 0});
    // The rectangle starts 10 pixels left of the node. At x = 810 its left edge lies on the view's
    // right edge, 800, which still counts as touching; at 811 it starts at 801 and is culled.
    const auto add = [&](float x, float width) {
        auto* node = engine::create<DrawCounter>();
        node->setPosition(x, 100);
        node->setRect({-10, -10, width, 20});
        map.addSprite(node, CCellWorldLayer::kUnitDepth);
        return node;
    };
    DrawCounter* touching = add(810, 20);
    DrawCounter* beyond = add(811, 20);
    // A node whose rectangle has no width is not culled, even at x = 1500, far outside the view.
    DrawCounter* unbounded = add(1500, 0);
    runFrames(1);
    EXPECT_GT(touching->draws, 0);
    EXPECT_EQ(beyond->draws, 0);
    EXPECT_GT(unbounded->draws, 0);

    // With y = 2000 this node is the lowest of the three, so it must become the last child, the
    // one drawn over the others.
    map.setSpiritPosition(touching, {0, 2000});
    EXPECT_EQ(*std::prev(touching->getParent()->getChildren().end()), touching);
}

TEST_F(BareMap, ShowsParticlesAndAMarkerAtEachTransferPoint) {
    MainController::userData->neighbours = {{2, 0, "Windmere", {{57, 22}}}, {3, 1, "Harbour", {{46, 23}}}};
    GameMap& map = load(sample::kTown);
    // The chimney's smoke is drawn, and culled, 184 pixels above the ground it sorts by.
    constexpr int kSmoke = 9102;
    // A second copy of the effect is made just to read its own rectangle. One that begins at y =
    // -50, for example, must begin at -234 on the map.
    const float culledFrom =
        MyResourceManager::getInstance(true)->createEffect(kSmoke)->getRect().origin.y - 184;
    EXPECT_TRUE(std::ranges::any_of(findAll<qv::ParticleSystem>(), [&](const qv::ParticleSystem* smoke) {
        return smoke->getPosition() == Point(754, 545) && smoke->getOriginOffset().y == -184 &&
               smoke->getRect().origin.y == culledFrom;
    }));

    qv::ParticleSystem::setEnableParticleSystem(true);
    // Tile 52 has its centre at x = 1680, and the map's edge holds the camera's corner at 1120.
    // The view then spans 1120 to 1920 and shows both markers, at x = 1488 and x = 1840.
    map.setCamera(tileCentre({52, 22}));
    runFor(2);
    saveScreenshot("map-gate");
    EXPECT_TRUE(showsText("Safe haven"));
    ASSERT_TRUE(showsText("Wilderness") && showsText("Windmere"));
    EXPECT_LT(findText("Windmere")->rect.origin.y, findText("Wilderness")->rect.origin.y);

    // A safe neighbour's kind is green and any other red, the names cyan; each marker stands at its tile's
    // centre among the units, sorted 30 pixels higher than it stands.
    std::map<std::string, const engine::LabelTTF*> labels;
    // A later label with the same words would replace an earlier one. The two neighbours differ in
    // both name and kind, so each of the four texts leads to its own label.
    for (const engine::LabelTTF* label : findAll<engine::LabelTTF>())
        labels[label->getString()] = label;
    const std::pair<const char*, Rgb> colours[] = {{"Safe haven", rgb::kGreen},
                                                   {"Wilderness", rgb::kRed},
                                                   {"Windmere", 0x00FFFF},
                                                   {"Harbour", 0x00FFFF}};
    for (const auto& [words, colour] : colours) {
        // Without this check, the lookup below would insert a null pointer for a text that is not
        // shown, and then follow it.
        ASSERT_TRUE(labels.contains(words)) << words;
        EXPECT_EQ(labels[words]->getColor(), engine::Color3::fromRgb(colour)) << words;
    }
    const engine::Node* marker = labels["Windmere"]->getParent();
    EXPECT_EQ(marker, labels["Wilderness"]->getParent());
    EXPECT_EQ(marker->getPosition(), tileCentre({57, 22}));
    // The tile's centre is at y = 720, so the marker sorts at 690, behind a unit that stands level
    // with it.
    EXPECT_EQ(marker->getZOrder(), int(tileCentre({57, 22}).y) - 30);
    EXPECT_EQ(marker->getParent()->getTag(), CCellWorldLayer::kUnitDepth);
    EXPECT_EQ(marker->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_EQ(labels["Wilderness"]->getPosition(), Point(0, -141));
    // The name sits above the kind by the kind's height without its fraction: a height of 21.6
    // would put it at -141 - 21 = -162.
    EXPECT_EQ(labels["Windmere"]->getPosition(),
              Point(0, -141 - std::trunc(labels["Wilderness"]->getContentSize().height)));
    for (const auto& [words, colour] : colours) {
        const engine::LabelTTF& label = *labels[words];
        EXPECT_EQ(label.getFontName(), "fonts/123.ttf") << words;
        EXPECT_EQ(label.getFontSize(), 18) << words;
        EXPECT_EQ(label.getAnchorPoint(), Point(0.5f, 0)) << words;
        EXPECT_EQ(label.getScaleY(), -1) << words;
    }
}

TEST_F(BareMap, OnADungeonEachTransferPointHasAMarkerWithTheNameAlone) {
    MainController::userData->mapKind = MapKind::Dungeon;
    // One neighbour with two exits: its name must be shown twice, once for each exit, and the kind
    // not at all.
    MainController::userData->neighbours = {{2, 0, "Windmere", {{57, 22}, {52, 20}}}};
    load(sample::kTown);
    std::vector<std::string> labels;
    for (const engine::LabelTTF* label : findAll<engine::LabelTTF>())
        labels.push_back(label->getString());
    EXPECT_EQ(std::ranges::count(labels, "Windmere"), 2);
    EXPECT_EQ(std::ranges::count(labels, "Wilderness"), 0);
}

TEST_F(BareMap, EveryPlaceOfTheSampleWorldCanBeWalkedTo) {
    const sample::World world;
    for (const auto& [id, region] : world.regions) {
        std::vector<sample::Tile> places = region.info.neighbours.at(0).exits;
        const auto addBody = [&](const auto& unit) {
            places.push_back(unit.body.tile);
            std::ranges::copy(unit.body.patrol.stops, std::back_inserter(places));
        };
        std::ranges::for_each(region.monsters, addBody);
        std::ranges::for_each(region.players, addBody);
        std::ranges::transform(region.npcs, std::back_inserter(places), &sample::Npc::tile);
        std::ranges::transform(region.gatherables, std::back_inserter(places), &sample::Gatherable::tile);

        A_Star& finder = load(region.info.sceneId).getPathFinder();
        const sample::Tile entrance = region.entrances.begin()->second;
        for (const auto [x, y] : places) {
            // The route is a flat list of x and y in turn, and the move count tells how many pairs
            // it holds. With three moves the last tile is at indices 4 and 5. A count of zero
            // would make the index negative, so it is ruled out before the list is read.
            const int16_t* route = finder.Pathfinding(entrance.x, entrance.y, x, y);
            ASSERT_TRUE(route && finder.getMoveCount() > 0);
            const int last = finder.getMoveCount() - 1;
            EXPECT_EQ(std::pair(route[2 * last], route[2 * last + 1]), std::pair(int16_t(x), int16_t(y)));
        }
    }
}

TEST_F(BareMap, AWalkerWhoHeadsForEachWaypointArrives) {
    const GameMap& map = load(sample::kTown);
    const auto walk = [&](Point position, Point waypoint) {
        constexpr float kStride = 5;
        // A walker that a wall holds back never reaches the waypoint, so the loop gives up after
        // 1000 strides. That is 5000 pixels, about twice the map's diagonal of 2400.
        for (int frame = 0; frame < 1000 && position != waypoint; ++frame) {
            const Point rest = waypoint - position;
            const float length = std::hypot(rest.x, rest.y);
            // The last stride aims at the waypoint itself. Without that the walker could step over
            // it or miss it by a rounding error, and the exact comparison would fail.
            position =
                map.moveTo(position, length <= kStride ? waypoint : position + rest * (kStride / length));
        }
        return position;
    };
    // The default seed gives the same trips on each run, so the trip number in a failure is enough
    // to find it again.
    std::mt19937 random;
    const auto freePoint = [&] {
        for (;;) {
            const Point point{random() % 1920, random() % 1440};
            if (!map.isBlock(int(point.x) / kTileSize, int(point.y) / kTileSize))
                return point;
        }
    };
    for (int trip = 0; trip < 300; ++trip) {
        Point position = freePoint();
        const std::vector<Point> waypoints = findWaypoints(map.getPathFinder(), position, freePoint());
        for (const Point waypoint : waypoints) {
            position = walk(position, waypoint);
            ASSERT_EQ(position, waypoint) << "trip " << trip;
        }
    }
}

} // namespace
} // namespace quivane
