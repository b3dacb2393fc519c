/*
 * Exercises the world map from its text table up to its screens. The first tests load the table or
 * fire the arrival callback on WorldMapListener directly; the rest run a game against a sample
 * server through the WorldMapScreen fixture. There, Init opens a WorldMapManager and asks the
 * server for a map's details with 0x3B00, the reply fills the detailed WorldMap, and choosing an
 * entry, a mark or a point of the picture asks for a trip with 0x9300. FullMap holds the world and
 * region levels above the detailed view. The trip's target and whether the map should reopen live
 * in the shared UserData, so several tests check that state after each step.
 */
#include "Classes/world/worldmap/WorldMap.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/social/nearby/CNEAR.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/worldmap/FullMap.h"
#include "Classes/world/worldmap/WorldMapListener.h"
#include "Classes/world/worldmap/WorldMapManager.h"
#include "Classes/world/worldmap/WorldMapPath.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/TouchEvent.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/RoleViews.h"

#include <cstdio>
#include <optional>

namespace test {
namespace {

using namespace quivane;
using engine::Point;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// In each numbered section, entry 0 describes the region: the number of maps, name, id, picture,
// marker and layout. The entries after it give a map's name, id, picture and marker. The counts
// here are 2, 0, x and 1, so the load yields 2 + 0 + 0 + 1 = 3 records, and the map Lost is
// skipped although its line is well formed. Map id 1 stands in two regions on purpose, for the
// lookups that must choose between them.
constexpr char kTwoRegions[] = R"(
[Content]
1=Not here.
[num]
number=4
[1]
0=2,North,7,north,nm,north.gui.xml
1=Town,1,town,tm
2=Field,2,field,fm
[2]
0=0,Empty,8,empty,em,empty.gui.xml
[3]
0=x,Broken,9,broken,bm,broken.gui.xml
1=Lost,3,lost,lm
[4]
0=1,South,10,south,sm,south.gui.xml
1=Other town,1,other,om
[ReturnTripUnaccessable]
1=2,, 3,04
)";

TEST(WorldMapData, SplitKeepsInnerEmptyPiecesAndDropsTheTrailingOne) {
    // Empty text still gives one empty piece, so a caller can read the first piece without
    // checking the size.
    EXPECT_THAT(WorldMapListener::split("", ","), ElementsAre(""));
    EXPECT_THAT(WorldMapListener::split("a,,b", ","), ElementsAre("a", "", "b"));
    EXPECT_THAT(WorldMapListener::split("a,b,", ","), ElementsAre("a", "b"));
    // A lone separator has an empty piece on either side. The last one is dropped and the other is
    // kept, which leaves the same result as for empty text.
    EXPECT_THAT(WorldMapListener::split(",", ","), ElementsAre(""));
}

TEST(WorldMapData, RegionsYieldARecordForEachMapInFileOrder) {
    WorldMapListener* data = WorldMapListener::Instance();
    // The listener is a shared instance, so the table loaded here is what the static lookups below
    // read.
    ASSERT_TRUE(data->load(kTwoRegions));
    ASSERT_EQ(data->records().size(), 3u) << "no records from a count of 0 or one that is not a number";

    const WM* field = WorldMapListener::GetWorldMapInfo(2);
    ASSERT_TRUE(field);
    EXPECT_EQ(field->regionText, "North");
    EXPECT_EQ(field->regionId, 7);
    EXPECT_EQ(field->regionPicture, "north");
    EXPECT_EQ(field->worldMarker, "nm");
    EXPECT_EQ(field->regionLayout, "north.gui.xml");
    EXPECT_EQ(field->mapText, "Field");
    EXPECT_EQ(field->mapPicture, "field");
    EXPECT_EQ(field->regionMarker, "fm");

    // Map id 1 is listed under regions 7 and 10. The lookup by map id stops at the first record in
    // file order, Town, while the lookup through region 10 reaches Other town.
    EXPECT_EQ(WorldMapListener::GetWorldMapInfo(1)->mapText, "Town") << "the first of two";
    EXPECT_FALSE(WorldMapListener::GetWorldMapInfo(3));
    EXPECT_EQ(WorldMapListener::GetWorldMapInfoByFirst(7).size(), 2u);
    EXPECT_TRUE(WorldMapListener::GetWorldMapInfoByFirst(8).empty());
    EXPECT_EQ(WorldMapListener::GetWorldMapInfoBySecond(10)->mapText, "Other town");

    // The list in the table is "2,, 3,04". Its pieces are matched as they are written: 2 hides the
    // button, but " 3" with its space and "04" with its zero do not stand for maps 3 and 4. Map 1
    // checks that the line's own key is not taken for a map id.
    const std::pair<int32_t, bool> hidden[] = {{2, true}, {3, false}, {4, false}, {1, false}};
    for (const auto& [mapId, hides] : hidden)
        EXPECT_EQ(data->isNeedHideReturnBtn(mapId), hides) << mapId;
}

TEST(WorldMapData, AnArrivalWithoutAWorldStillEndsTheTrip) {
    // The test puts its own user data in place and gives the old one back at the end. The checks
    // in between are all EXPECT, since a failing ASSERT would return early and leave the temporary
    // data behind for later tests.
    auto kept = std::exchange(MainController::userData, std::make_unique<UserData>());
    MainController::userData->worldMapTargetId = 102;
    MainController::userData->worldMapOpen = true;
    // With a target set, the arrival clears both the target and the open flag. The second call
    // below starts with the target already at -1, and so leaves the flag alone.
    EXPECT_TRUE(WorldMapListener::Instance()->autoRunFinishCallback(0));
    EXPECT_EQ(MainController::userData->worldMapTargetId, -1);
    EXPECT_FALSE(MainController::userData->worldMapOpen);

    // A trip with no NPC at its end leaves the world map to open again on the next map.
    MainController::userData->worldMapOpen = true;
    EXPECT_TRUE(WorldMapListener::Instance()->autoRunFinishCallback(0));
    EXPECT_TRUE(MainController::userData->worldMapOpen);
    MainController::userData = std::move(kept);
}

// Fixture for the tests that need the screen itself. It adds shortcuts to the open manager and its
// detailed view on top of the running game that InGame provides.
class WorldMapScreen : public InGame {
protected:
    // Opens the screen the way the game does and waits until the server's details have come in. A
    // failed ASSERT here ends just this helper and not the calling test, which then goes on with a
    // null manager.
    void openWorldMap() {
        WorldMapListener::Instance()->Init();
        waitForReplies();
        ASSERT_TRUE(manager());
    }
    // Null while the world map is closed, which is how the tests tell whether it is open.
    static WorldMapManager* manager() { return WorldMapManager::getWorldMapManager(); }
    /// Whether the component stands in its window's title line, beside the close button.
    bool inTitleLine(const std::string& name) const {
        // Compares the vertical centres and accepts a difference of less than 2 points, so
        // components of different heights still count as one line. A component that is not found
        // gives false.
        const auto component = find(name);
        const auto close = find("close");
        return component && close && std::abs(component->rect.centre().y - close->rect.centre().y) < 2;
    }
    // Dereferences the manager, so it may be called only while the screen is open.
    static WorldMap& detailed() { return *manager()->getWorldMap(); }
    /// The list entry of an element, or null.
    const MapinfoElement* element(const std::string& name) const {
        // The pointer returned lies in the view's own list, which the next Show replaces. Tests
        // that call Show therefore copy the element first.
        for (const MapinfoElement& each : detailed().elements()) {
            if (each.name == name)
                return &each;
        }
        return nullptr;
    }
};

TEST_F(WorldMapScreen, OpensOnThePlayersOwnMapWithItsElementsAndMarker) {
    openWorldMap();
    // Packet(0) serves just to build the expected bytes, as the bodies alone are compared. The
    // request carries the id of the player's map as a u32.
    EXPECT_EQ(server.next(0x3B00).body, Packet(0).u32(sample::kTown).body);
    ASSERT_TRUE(detailed().isVisible());
    EXPECT_EQ(detailed().getContentSize(), engine::Director::instance().getWinSize())
        << "the view spans the window";
    EXPECT_TRUE(detailed().isCurrent());
    EXPECT_TRUE(detailed().marker());
    EXPECT_TRUE(showsText("Tilda"));
    EXPECT_FALSE(showsText("Elder Maren")) << "an NPC without services is not listed";
    EXPECT_FALSE(isShown("xuanzhong")) << "the entry template stands for no element";
    EXPECT_TRUE(showsText("Windmere")) << "the transfer point";
    EXPECT_FALSE(isShown("but9")) << "no return trip from the town";
    EXPECT_FALSE(isShown("pk")) << "the town is peaceful";
    EXPECT_TRUE(inTitleLine("text1")) << "the map's title picture is the window's title";
    const auto* title = detailed().layout().get("text1");
    ASSERT_TRUE(title && title->getChildrenCount() > 0);
    // A vertical scale of -1 turns the picture over against its flipped parent, so that it ends up
    // the right way up. The picture is looked for as the last child, as the title component may
    // have children of its own before it.
    EXPECT_EQ(title->getChildren()[title->getChildrenCount() - 1]->getScaleY(), -1)
        << "the title picture stands upright";
    EXPECT_TRUE(userData().worldMapOpen);
    runFor(1);
    saveScreenshot("world-map-town");

    // An NPC is listed by the icon of its lowest function flag.
    const engine::Node* tilda = detailed().GetNPCNodeByTempId(102);
    // The lookup gives the entry's toggle button, not the entry itself. The canvas that holds the
    // button, the texts and the marks is its parent, which many tests below rely on.
    ASSERT_TRUE(tilda);
    EXPECT_TRUE(dynamic_cast<const ui::UEPCanvas*>(tilda->getParent())) << "each entry is a canvas";
    EXPECT_FALSE(detailed().GetNPCNodeByTempId(999));

    // The first request was taken from the server's queue by next above, so a 0x3B00 found now
    // could come only from this second opening.
    WorldMapListener::Instance()->Init();
    EXPECT_FALSE(server.received(0x3B00)) << "a second screen is not opened";

    // The screen holds one view of each kind.
    size_t views = 0;
    // The sum is 2 for one WorldMap and one FullMap, which both exist as children of the manager
    // from the start, whether or not they are visible.
    for (engine::Node* child : manager()->getChildren())
        views += dynamic_cast<WorldMap*>(child) || dynamic_cast<FullMap*>(child);
    EXPECT_EQ(views, 2u);
}

TEST_F(WorldMapScreen, TheMapViewScrollsWithoutSpringOrInertiaAndThePictureIsTheMapsOwn) {
    openWorldMap();
    const qv::UIScrollView* view = detailed().layout().scrollView("kuang2");
    const qv::UIScrollView* list = detailed().layout().scrollView("kuang1");
    ASSERT_TRUE(view && list);
    EXPECT_FALSE(view->isEnableElasticity());
    EXPECT_FALSE(list->isEnableElasticity());
    EXPECT_EQ(view->getDragThreshold(), 20);
    EXPECT_EQ(view->getElasticityTime(), 1) << "the shortest the view allows";
    // With no scroll acceleration the view stops where the finger leaves it. The arrow test
    // further down depends on this to move the picture by a few points exactly.
    EXPECT_EQ(view->getScrollAcc(), 0);
    // The picture's name is the map id in six digits.
    char path[32];
    std::snprintf(path, sizeof path, "scenemap/%06d.png", int(sample::kTown));
    ASSERT_TRUE(detailed().picture() && detailed().picture()->getTexture());
    // Only the end of the path is compared, since the texture may carry a folder in front of it.
    EXPECT_THAT(detailed().picture()->getTexture()->getPath(), EndsWith(path));
}

TEST_F(WorldMapScreen, AnEntryStartsATripThatEndsAtItsNpc) {
    openWorldMap();
    // The tap does two things at once: it notes the NPC's id as the trip's target and asks the
    // server for a walk to the NPC's tile, here column 25 and row 19.
    ASSERT_TRUE(tapText("Tilda"));
    EXPECT_EQ(userData().worldMapTargetId, 102);
    EXPECT_EQ(server.next(0x9300).body, Packet(0).u16(sample::kTown).u8(1).u16(25).u16(19).body);
    // The route appears once the answer has been handled, hence the wait before the screenshot.
    ASSERT_TRUE(runUntil([&] { return detailed().route()->GetSearching(); }));
    saveScreenshot("world-map-route");
    // The hero takes the NPC as his aim at the end of the walk. From then on the target must be
    // back at -1 and the open flag off, or the map would reopen after a trip that is already over.
    ASSERT_TRUE(runUntil([&] { return user().getAim() == unit(sample::makeId(sample::kNpcUnit, 102)); }, 20));
    EXPECT_TRUE(user().aimChosen);
    EXPECT_EQ(userData().worldMapTargetId, -1);
    EXPECT_FALSE(userData().worldMapOpen);
    ASSERT_TRUE(waitFor("npcname"));
    EXPECT_EQ(textOf("npcname"), "Tilda");
    EXPECT_TRUE(inTitleLine("npcname")) << "the NPC's name is the title of its menu";
}

// The marker stands upright above every mark and follows the hero along the trip, whose route is drawn green.
TEST_F(WorldMapScreen, TheMarkerFollowsTheWalkAboveTheMarksAlongItsGreenRoute) {
    openWorldMap();
    const ui::SimpleAnimat* marker = detailed().marker();
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->getScaleY(), -1);
    EXPECT_EQ(marker->getZOrder(), 1000);
    const Point start = marker->getPosition();
    // The place of the picture's own origin in the world. It changes when the scroll view moves
    // the picture, so comparing it later shows whether the view followed the hero.
    const Point pictureAt = detailed().picture()->convertToWorldSpace({});
    ASSERT_TRUE(tapText("Tilda"));
    ASSERT_TRUE(runUntil([&] { return detailed().route()->GetSearching(); }));
    runFor(0.5);
    const std::vector<Point>& route = detailed().route()->routePoints();
    // A leg needs two points, and the search below starts with the second.
    ASSERT_GE(route.size(), 2u);
    const auto pane = find("kuang2");
    ASSERT_TRUE(pane);
    bool green = false;
    for (size_t leg = 1; leg < route.size() && !green; ++leg) {
        const Point from = route[leg - 1];
        const Point to = route[leg];
        // About one sample for each point of the leg's length: a leg from (0, 0) to (3, 4) is 5
        // long and gives 5 steps, that is 6 samples. The minimum of 1 keeps a leg shorter than one
        // point from dividing by zero.
        const int steps = std::max(1, int(from.distanceTo(to)));
        for (int step = 0; step <= steps && !green; ++step) {
            const Point onView = engine::Director::instance().convertToView(
                detailed().route()->convertToWorldSpace(from + (to - from) * (float(step) / steps)));
            // Parts of the route outside the pane are scrolled out of sight, so the colour on the
            // screen there says nothing about the line.
            if (!pane->rect.contains(onView))
                continue;
            // Looks at the 3 by 3 points around the sample, because rounding may put the drawn
            // line one point beside the computed place.
            for (float dx = -1; dx <= 1; ++dx) {
                for (float dy = -1; dy <= 1; ++dy)
                    green |= colorAt(onView + Point(dx, dy)) == 0x00FF00;
            }
        }
    }
    EXPECT_TRUE(green) << "the route in sight";
    const Point hero = user().getPosition();
    EXPECT_NE(marker->getPosition(), start) << "the hero is under way";
    EXPECT_NE(detailed().picture()->convertToWorldSpace({}), pictureAt) << "the view follows the hero";
    // The marker is placed from the hero's position cut to whole map pixels: at x 810.7 it stands
    // where 810 lies. Comparing with the uncut position would fail in the middle of a step.
    EXPECT_EQ(marker->getPosition(), detailed().getPos({std::trunc(hero.x), std::trunc(hero.y)}));
    // The view's compass points at the marker.
    const qv::UIScrollView& view = *detailed().layout().scrollView("kuang2");
    const qv::Rectangle2D port = view.getViewPortRect();
    // The view port is measured from the top of the picture, while the marker's position counts up
    // from its bottom.
    const Point centre{port.x + port.width / 2, port.y + port.height / 2};
    // Turns the marker's height over: on a picture 600 high, a marker at 450 from the bottom lies
    // 150 from the top.
    const Point look{marker->getPositionX(),
                     detailed().picture()->getContentSize().height - marker->getPositionY()};
    // The angle is 0 straight up and grows clockwise. A marker level with the centre gives 90
    // degrees on the right and -90 on the left, which the step below turns into 270.
    double toMarker = std::atan2(look.x - centre.x, centre.y - look.y) * 180 / 3.1415926;
    if (toMarker < 0)
        toMarker += 360;
    EXPECT_NEAR(view.getTargetDegree(), toMarker, 0.5);
}

TEST_F(WorldMapScreen, GoesUpToTheRegionAndDownToAnotherMap) {
    openWorldMap();
    ASSERT_TRUE(detailed().GetNPCNodeByTempId(102));
    const Layout::Component* title = detailed().layout().get("text1");
    ASSERT_TRUE(title);
    // Counted before the map changes, to tell later that the new title picture took the place of
    // the old one and was not added on top of it.
    const size_t titleParts = title->getChildrenCount();
    // This button leads from the detailed map up to the region that holds it. The detailed view is
    // hidden but stays alive, which is why its lookup must answer null by itself.
    tap("but5");
    FullMap& fullMap = *manager()->getFullMap();
    ASSERT_TRUE(fullMap.isVisible());
    ASSERT_TRUE(fullMap.regionView());
    EXPECT_FALSE(detailed().isVisible());
    EXPECT_FALSE(detailed().GetNPCNodeByTempId(102)) << "the guide points at no entry out of sight";
    EXPECT_TRUE(fullMap.regionView()->marker()->isVisible()) << "the player is in this region";
    runFor(0.5);
    saveScreenshot("world-map-region");

    // One level further up: the region view is closed and the world with its own marker comes into
    // sight. The button tapped next leads back down into the region.
    tap("but");
    EXPECT_FALSE(fullMap.regionView());
    EXPECT_TRUE(fullMap.marker()->isVisible());
    saveScreenshot("world-map-world");
    tap("ditu2");
    ASSERT_TRUE(fullMap.regionView());

    // Drops the requests made so far, so that the next 0x3B00 is surely the one sent by the tap on
    // the map's name.
    server.forgetRequests();
    ASSERT_TRUE(tapText("Windmere"));
    waitForReplies();
    // Choosing a map in the region asks for that map's details, not for the player's. The reply
    // hides the full map and shows the detailed view again, now without the player's marker.
    EXPECT_EQ(server.next(0x3B00).body, Packet(0).u32(sample::kField).body);
    EXPECT_FALSE(fullMap.isVisible());
    EXPECT_FALSE(fullMap.regionView());
    EXPECT_FALSE(detailed().isCurrent());
    EXPECT_FALSE(detailed().marker()) << "the player is not on this map";
    EXPECT_TRUE(showsText("Gorrum"));
    EXPECT_EQ(title->getChildrenCount(), titleParts) << "the field's title picture replaces the town's";
    // The view left the town's corner for the hero; the fields open at their own corner.
    qv::UIScrollView* view = detailed().layout().scrollView("kuang2");
    ASSERT_TRUE(view);
    // Both edges at 0 mean that nothing lies above or to the left of the visible part, so the view
    // starts at the top left corner and has not kept the scroll of the town.
    EXPECT_EQ(view->getEdgeOfTop(), 0);
    EXPECT_EQ(view->getEdgeOfLeft(), 0);
    // The fields' event, where their wheat grows, is listed below the fold.
    EXPECT_TRUE(detailed().GetNPCNodeByTempId(9001));
    EXPECT_TRUE(isShown("but9"));
    runFor(0.5);
    saveScreenshot("world-map-field");

    // A trip to the field's transfer point back to town, then the view returns to the player's map.
    const engine::Node* transfer = detailed().GetNPCNodeByTempId(0);
    ASSERT_TRUE(transfer) << "a transfer point has no id";
    // Pulls the list up by 210 points to bring the transfer point's entry into sight, as a tap
    // must land on something visible.
    drag({660, 330}, {660, 120});
    runFrames(5);
    tap(*transfer);
    // The request names the map shown, not the one the hero stands on. After the trip has been
    // asked for, the view goes back to the player's map with a request of its own, which the
    // checks below follow.
    EXPECT_EQ(server.next(0x9300).body, Packet(0).u16(sample::kField).u8(1).u16(2).u16(22).body);
    waitForReplies();
    EXPECT_TRUE(detailed().isCurrent());
    EXPECT_EQ(manager()->requestedMapId(), sample::kTown);
}

TEST_F(WorldMapScreen, GoingUpFromAnotherMapOfThePlayersRegionOpensItAtThePlayersMap) {
    openWorldMap();
    tap("but5");
    ASSERT_TRUE(tapText("Windmere"));
    waitForReplies();
    // Precondition for the rest: the detailed view must show a map other than the player's, or
    // going up would prove nothing about which map is chosen.
    ASSERT_FALSE(detailed().isCurrent());
    tap("but5");
    FullMap& fullMap = *manager()->getFullMap();
    ASSERT_TRUE(fullMap.regionView());
    // The region view is opened with the record of the player's map and not of the map just looked
    // at. Its marker depends on this, as it shows the player's place.
    EXPECT_EQ(fullMap.regionView()->record()->mapId, sample::kTown);
    EXPECT_TRUE(fullMap.regionView()->marker()->isVisible());
}

// Each map that the walk crosses makes its own world, which is not the world map: the trip's arrival is the
// world map's all the same, on the map of its NPC. A trip to a gate ends beyond it, where nothing walks the
// hero back.
TEST_F(WorldMapScreen, ATripToAnotherMapTalksToItsNpcThereAndOneToAGateEndsBeyondIt) {
    travelTo(sample::kField, {10, 22});
    openWorldMap();
    tap("but5");
    ASSERT_TRUE(tapText("Greenhollow"));
    waitForReplies();
    ASSERT_TRUE(tapText("Tilda"));
    EXPECT_EQ(userData().worldMapTargetId, 102);
    // The walk leads through a change of map, so the wait is longer than for a trip inside the
    // town. The target must survive that change for the talk to begin.
    ASSERT_TRUE(runUntil([&] { return roleMap() == sample::kTown; }, 30));
    ASSERT_TRUE(waitFor("npcname"));
    EXPECT_EQ(textOf("npcname"), "Tilda");
    EXPECT_EQ(user().getAim(), unit(sample::makeId(sample::kNpcUnit, 102)));
    EXPECT_EQ(userData().worldMapTargetId, -1);
    // The listener is released on arrival. If it stayed set, the next walk to end would be
    // reported to the world map as well.
    EXPECT_FALSE(user().getAutoRunTargetLiser());
    pressBack();
    // The NPC's menu must be gone before the world map is opened for the second half of the test.
    ASSERT_TRUE(runUntil([&] { return findNode<NpcMenu>() == nullptr; }));

    openWorldMap();
    server.forgetRequests();
    // The gate is the last entry of the town's list.
    for (int page = 0; page < 3; ++page) {
        drag({660, 330}, {660, 120});
        runFrames(5);
    }
    const MapinfoElement* windmere = element("Windmere");
    ASSERT_TRUE(windmere);
    // Copied out of the list before the tap, so the check below does not depend on the element
    // still being there.
    const auto gateId = int32_t(windmere->id);
    ASSERT_TRUE(tapText("Windmere"));
    EXPECT_NE(userData().worldMapTargetId, gateId) << "a gate's entry sets out for its tile, not for an NPC";
    EXPECT_EQ(server.next(0x9300).body, Packet(0).u16(sample::kTown).u8(1).u16(57).u16(22).body);
    // Waits for the role's map first and for the client's world after it, as the two do not change
    // in the same moment. The null check on the world comes before the hero is asked for his map.
    ASSERT_TRUE(runUntil([&] { return roleMap() == sample::kField; }, 60));
    ASSERT_TRUE(runUntil([&] { return GameWorld::current() && user().mapId == sample::kField; }, 20));
    server.forgetRequests();
    // A walk back would be asked for with another 0x9300 soon after the arrival, so the test
    // leaves time for one to show up before it checks that none did.
    runFor(5);
    EXPECT_FALSE(server.received(0x9300)) << "no walk on from the fields";
    EXPECT_EQ(roleMap(), sample::kField);
    EXPECT_EQ(user().autoRunTargetMap, 0);
}

TEST_F(WorldMapScreen, EachLevelIsBuiltOnceWithOneLayout) {
    openWorldMap();
    // Counts the direct children that satisfy a test. Nodes deeper in the tree are left out, so a
    // layout inside the region view is not counted for the full map that holds it.
    const auto count = [](const engine::Node& parent, auto isKind) {
        return std::ranges::count_if(parent.getChildren(), isKind);
    };
    const auto surfaces = [](engine::Node* child) {
        return dynamic_cast<ui::UESurfaceNode*>(child) != nullptr;
    };
    EXPECT_EQ(count(*manager(), [](engine::Node* child) { return dynamic_cast<FullMap*>(child) != nullptr; }),
              1);
    EXPECT_EQ(
        count(*manager(), [](engine::Node* child) { return dynamic_cast<WorldMap*>(child) != nullptr; }), 1);
    EXPECT_EQ(count(*manager()->getFullMap(), surfaces), 1);
    EXPECT_EQ(count(detailed(), surfaces), 1);
    // The region view exists only once its level has been opened, so its layout is counted after
    // the tap.
    tap("but5");
    ASSERT_TRUE(manager()->getFullMap()->regionView());
    EXPECT_EQ(count(*manager()->getFullMap()->regionView(), surfaces), 1);
}

TEST_F(WorldMapScreen, ARegionWhoseLayoutIsMissingLeavesTheWorldInSight) {
    allowMissing("map/ui_ditu_lost.gui.xml");
    // Replaces the shared table with a single region whose last header field names a layout that
    // does not exist. The maps keep their usual ids, so the detailed map still opens as normal and
    // the gap shows only on the way up.
    ASSERT_TRUE(WorldMapListener::Instance()->load(R"(
[num]
number=1
[1]
0=2,The Vale of Dawn,1,vale,vale_marker,map/ui_ditu_lost.gui.xml
1=Greenhollow,1,town,town_marker
2=Windmere,2,field,field_marker
)"));
    openWorldMap();
    FullMap& fullMap = *manager()->getFullMap();
    tap("but5");
    ASSERT_TRUE(fullMap.isVisible());
    EXPECT_FALSE(fullMap.regionView());
    EXPECT_TRUE(fullMap.marker()->isVisible()) << "the player's place on the world";

    // A tap on the region itself takes the same path as going up from the map. It must fail in the
    // same way and leave the world usable, down to its close button.
    tap("ditu2");
    EXPECT_FALSE(fullMap.regionView());
    EXPECT_TRUE(fullMap.marker()->isVisible());
    tap("close");
    runFrames(2);
    EXPECT_FALSE(manager());
}

TEST_F(WorldMapScreen, ARegionOpenedOverAnotherLiesAboveItAndOnlyTheNewOneIsKept) {
    openWorldMap();
    tap("but5");
    FullMap& fullMap = *manager()->getFullMap();
    // The reference keeps the first view alive through the steps below, so its parent can still be
    // read even if the full map drops it.
    const engine::Ref<MapCell> first(fullMap.regionView());
    ASSERT_TRUE(first);
    // Opens a region directly, without first leaving the one in sight. The full map then points at
    // the new view, while the old one stays its child beneath.
    fullMap.ClickToSecondMap(1);
    ASSERT_TRUE(fullMap.regionView());
    EXPECT_NE(fullMap.regionView(), first.get());
    EXPECT_EQ(first->getParent(), &fullMap);
    tap("but");
    EXPECT_FALSE(fullMap.regionView());
    EXPECT_EQ(first->getParent(), &fullMap) << "the view beneath was not the full map's to close";
}

TEST_F(WorldMapScreen, AMarkerStandsOnlyOnACanvasOfItsName) {
    // Both marker names name buttons of the layouts.
    ASSERT_TRUE(WorldMapListener::Instance()->load(R"(
[num]
number=1
[1]
0=2,The Vale of Dawn,1,vale,ditu2,map/ui_ditu_vale.gui.xml
1=Greenhollow,1,town,but
2=Windmere,2,field,field_marker
)"));
    openWorldMap();
    tap("but5");
    FullMap& fullMap = *manager()->getFullMap();
    ASSERT_TRUE(fullMap.regionView());
    EXPECT_FALSE(fullMap.regionView()->marker()->isVisible());
    tap("but");
    EXPECT_FALSE(fullMap.marker()->isVisible());
}

TEST_F(WorldMapScreen, AShortListAfterALongScrolledOneLeavesTheListWhereItWasUntilItIsDragged) {
    openWorldMap();
    for (int page = 0; page < 3; ++page) {
        drag({660, 330}, {660, 120});
        runFrames(5);
    }
    const qv::UIScrollView* view = detailed().layout().scrollView("kuang1");
    ASSERT_TRUE(view);
    // Kept as a number, since the view goes on to change while the test needs the place from
    // before.
    const float scrolled = view->getViewPortRect().y;
    ASSERT_GT(scrolled, 0);
    const MapinfoElement* tilda = element("Tilda");
    ASSERT_TRUE(tilda);
    const MapinfoElement only = *tilda;
    // Shows the same map again with a single entry. The list is now shorter than the distance it
    // was scrolled, so the entry lies above the visible part.
    detailed().Show(WorldMapListener::GetWorldMapInfo(sample::kTown), {only}, true, detailed().mapSize(),
                    true);
    runFrames(2);
    const engine::Node* entry = detailed().GetNPCNodeByTempId(only.id);
    ASSERT_TRUE(entry);
    const auto list = find("kuang1");
    ASSERT_TRUE(list);
    EXPECT_EQ(view->getViewPortRect().y, scrolled);
    EXPECT_FALSE(list->rect.intersects(test::viewRect(*entry)));
    // Pulls the list down by 60 points, well past the view's drag threshold of 20, and the wait
    // after it lets the list settle.
    drag({660, 200}, {660, 260});
    runFor(2);
    EXPECT_TRUE(list->rect.intersects(test::viewRect(*entry))) << "a drag springs back to the one entry";
}

// Choosing an entry marks it, and takes the mark off the one chosen before.
TEST_F(WorldMapScreen, ChoosingAnEntryTakesTheMarkOffTheOneBefore) {
    openWorldMap();
    const MapinfoElement* tilda = element("Tilda");
    ASSERT_TRUE(tilda);
    const MapinfoElement npc = *tilda;
    // The sample town offers a single NPC to choose from, so an invented activity serves as the
    // second entry.
    const MapinfoElement fair{.id = 4002, .kind = MapinfoElement::kActivity, .name = "Fair", .x = 7, .y = 8};
    detailed().Show(WorldMapListener::GetWorldMapInfo(sample::kTown), {npc, fair}, true, detailed().mapSize(),
                    true);
    runFrames(2);
    // The entries are toggle buttons, and the pointers stay valid through both taps because Show
    // is not called again.
    const auto* first = dynamic_cast<const ui::UEPToggleButton*>(detailed().GetNPCNodeByTempId(npc.id));
    const auto* second = dynamic_cast<const ui::UEPToggleButton*>(detailed().GetNPCNodeByTempId(fair.id));
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(tapText("Tilda"));
    EXPECT_TRUE(first->getSelected());
    ASSERT_TRUE(tapText("Fair"));
    EXPECT_TRUE(second->getSelected());
    // Checked after the second tap: the view has to remember the entry chosen last in order to
    // take its mark off.
    EXPECT_FALSE(first->getSelected());
}

// An NPC without an icon has no entry, and leaves its index's tag unused: the next entry stands right below
// the last one made.
TEST_F(WorldMapScreen, ListEntriesAreTaggedByTheirElementsIndexAndStackWithoutGaps) {
    openWorldMap();
    const MapinfoElement* tilda = element("Tilda");
    ASSERT_TRUE(tilda);
    const MapinfoElement listed = *tilda;
    // Has no function set, so no icon can be found for it. It sits between two listed elements so
    // that a gap would show in both the tags and the positions.
    const MapinfoElement noIcon{.id = 777, .kind = MapinfoElement::kNpc, .name = "Hermit", .x = 4, .y = 4};
    const MapinfoElement wolf{
        .id = 4001, .kind = MapinfoElement::kMonster, .level = 12, .name = "Wolf", .x = 5, .y = 5};
    const WM* town = WorldMapListener::GetWorldMapInfo(sample::kTown);
    const engine::Size size = detailed().mapSize();
    // The list gets entries for indexes 0 and 2. The wolf is tagged with the first tag plus 2, by
    // its index, yet its canvas stands one entry height below Tilda's, as if it were second.
    detailed().Show(town, {listed, noIcon, wolf}, true, size, true);
    const engine::Node* first = detailed().GetNPCNodeByTempId(listed.id);
    const engine::Node* third = detailed().GetNPCNodeByTempId(wolf.id);
    ASSERT_TRUE(first && third);
    EXPECT_FALSE(detailed().GetNPCNodeByTempId(noIcon.id));
    EXPECT_EQ(first->getParent()->getTag(), WorldMap::kFirstEntryTag);
    EXPECT_EQ(third->getParent()->getTag(), WorldMap::kFirstEntryTag + 2);
    // Positions in the list grow downwards, so the next entry has the larger y.
    EXPECT_EQ(third->getParent()->getPositionY(),
              first->getParent()->getPositionY() + first->getParent()->getContentSize().height);
    EXPECT_TRUE(showsText("Lv.12"));

    // Only NPCs without icons: the picture and the player's marker, and an empty list.
    detailed().Show(town, {noIcon}, true, size, true);
    // The picture and the marker belong to the map and not to its elements, so they are there even
    // when no element can be listed. The entries of the Show before must be gone.
    EXPECT_TRUE(detailed().picture());
    EXPECT_TRUE(detailed().marker());
    EXPECT_FALSE(detailed().GetNPCNodeByTempId(listed.id));
    EXPECT_FALSE(showsText("Hermit"));
}

// Each kind of element is listed in its colour with its own mark at the entry's right, and marked on the
// picture in its own way.
// Of an NPC's functions only the first in the table's order chooses its icon, even one that gives none.
TEST_F(WorldMapScreen, AnNpcIsListedAndMarkedByItsFirstFunctionAlone) {
    openWorldMap();
    const MapinfoElement* tilda = element("Tilda");
    ASSERT_TRUE(tilda);
    // Both NPCs are copies of Tilda and differ in id, name and functions alone, so nothing else
    // can explain why one is listed and the other is not.
    MapinfoElement plain = *tilda;
    plain.id = 4101;
    plain.name = "Mira";
    // Bit 26 gives an icon, as the second NPC shows, and this NPC has it too. Bit 28 comes before
    // it in the table's order, though, and decides alone: no icon, and so neither an entry nor a
    // mark.
    plain.functions = (1u << 28) | (1u << 26); // a function without an icon comes first
    MapinfoElement smith = *tilda;
    smith.id = 4102;
    smith.name = "Ossa";
    smith.functions = 1u << 26;
    detailed().Show(WorldMapListener::GetWorldMapInfo(sample::kTown), {plain, smith}, true,
                    detailed().mapSize(), true);
    runFrames(1);
    EXPECT_FALSE(detailed().GetNPCNodeByTempId(plain.id));
    EXPECT_FALSE(showsText("Mira"));
    EXPECT_TRUE(detailed().GetNPCNodeByTempId(smith.id));
    // The marks of NPCs are UIContainer nodes, which sets them apart from the picture's other
    // children, such as the player's marker and the route overlay.
    int buttons = 0;
    for (const engine::Node* child : detailed().picture()->getChildren())
        buttons += dynamic_cast<const ui::UIContainer*>(child) != nullptr;
    EXPECT_EQ(buttons, 1) << "only the second is marked on the map";
}

TEST_F(WorldMapScreen, EachKindOfElementIsListedAndMarkedInItsOwnWay) {
    openWorldMap();
    const MapinfoElement* tilda = element("Tilda");
    ASSERT_TRUE(tilda);
    const MapinfoElement npc = *tilda;
    const MapinfoElement wolf{
        .id = 4001, .kind = MapinfoElement::kMonster, .level = 12, .name = "Wolf", .x = 5, .y = 6};
    const MapinfoElement fair{.id = 4002, .kind = MapinfoElement::kActivity, .name = "Fair", .x = 7, .y = 8};
    const MapinfoElement gate{.id = 4003, .kind = MapinfoElement::kTransfer, .name = "Gate", .x = 9, .y = 10};
    // One element of each kind, with ids that differ, as the checks below find the entries and
    // buttons by id.
    detailed().Show(WorldMapListener::GetWorldMapInfo(sample::kTown), {npc, wolf, fair, gate}, true,
                    detailed().mapSize(), true);

    // What each entry should look like. The elements are held by reference to the locals above,
    // which outlive the table. An empty mark stands for the two kinds that are checked in another
    // way: the monster has none and the gate has an animation.
    const struct {
        const MapinfoElement& element;
        uint32_t colour;
        std::optional<Point> mark; ///< Where the entry's right-hand mark stands, from its right edge.
    } entries[] = {
        {npc, 0xFFFFFF, Point(50, 12)},
        {wolf, 0xFF0000, std::nullopt},
        {fair, 0xFFFFFF, Point(50, 8)},
        {gate, 0x00C4FF, std::nullopt},
    };
    for (const auto& [each, colour, mark] : entries) {
        const engine::Node* toggle = detailed().GetNPCNodeByTempId(each.id);
        ASSERT_TRUE(toggle && toggle->getParent()) << each.name;
        const engine::Node& entry = *toggle->getParent();
        const engine::Size size = entry.getContentSize();
        // The toggle lies at order 1 and the texts at 2, so the button's own picture cannot cover
        // the name.
        EXPECT_EQ(toggle->getZOrder(), 1) << each.name;
        std::vector<const engine::LabelTTF*> texts;
        std::vector<const engine::Node*> marks;
        // Sorts the children of the entry: labels are its texts, the toggle is left out, and
        // whatever remains must be the mark at its right.
        for (const engine::Node* child : entry.getChildren()) {
            if (const auto* label = dynamic_cast<const engine::LabelTTF*>(child))
                texts.push_back(label);
            else if (child != toggle)
                marks.push_back(child);
        }
        // A monster has its level as a second text; the others have just a name. The ASSERT also
        // protects the access to the first text below.
        ASSERT_EQ(texts.size(), each.kind == MapinfoElement::kMonster ? 2u : 1u) << each.name;
        // Where the next text should begin. The name starts at 0 and the level follows 10 points
        // after its end: a name 40 wide puts the level at 50.
        float x = 0;
        for (const engine::LabelTTF* text : texts) {
            EXPECT_EQ(text->getColor(), engine::Color3::fromRgb(colour)) << each.name;
            EXPECT_EQ(std::pair(text->getFontName(), text->getFontSize()),
                      std::pair(std::string("song"), 22.f));
            EXPECT_EQ(text->getAnchorPoint(), Point(0, 1)) << each.name;
            EXPECT_EQ(text->getPosition(), Point(x, 16)) << each.name;
            EXPECT_EQ(text->getScaleY(), -1) << each.name;
            EXPECT_EQ(text->getZOrder(), 2) << each.name;
            x += text->getContentSize().width + 10;
        }
        EXPECT_EQ(texts[0]->getString(), each.name);
        const auto underline = texts[0]->getUnderLine();
        EXPECT_TRUE(underline && underline->second == engine::Color3::fromRgb(colour)) << each.name;
        if (texts.size() > 1) {
            EXPECT_EQ(texts[1]->getString(), "Lv.12");
            EXPECT_FALSE(texts[1]->getUnderLine()) << "only the name is underlined";
        }
        if (each.kind == MapinfoElement::kMonster) {
            EXPECT_THAT(marks, IsEmpty());
        } else if (each.kind == MapinfoElement::kTransfer) {
            ASSERT_EQ(marks.size(), 1u);
            EXPECT_TRUE(dynamic_cast<const ui::SimpleAnimat*>(marks[0]));
            // The animation stands 25 points from the right edge and at half the entry's height.
            EXPECT_EQ(marks[0]->getPosition(), Point(size.width - 25, size.height / 2));
        } else {
            ASSERT_EQ(marks.size(), 1u) << each.name;
            // Reached by the NPC and the activity alone, which both have a mark in the table, so
            // the optional is set. In an entry 200 wide, an offset of 50 puts the mark at x 150.
            EXPECT_EQ(marks[0]->getPosition(), Point(size.width - mark->x, mark->y)) << each.name;
        }
    }

    // On the picture: the monster's name in red above its button, the transfer point's in white above its
    // animation, and the activity's button with its icon upright in it.
    const auto markPoint = [&](const MapinfoElement& each) {
        // Elements are placed in tiles of 32 map pixels, and getPos turns pixels into a point of
        // the picture. The wolf at tile (5, 6) lies at pixel (160, 192).
        return detailed().getPos({each.x * 32.f, each.y * 32.f});
    };
    const struct {
        const MapinfoElement& element;
        uint32_t colour;
        float rise;
    } names[] = {{wolf, 0xFF0000, 30}, {gate, 0xFFFFFF, 20}};
    for (const auto& [each, colour, rise] : names) {
        const engine::LabelTTF* name = nullptr;
        for (const engine::Node* child : detailed().picture()->getChildren()) {
            const auto* label = dynamic_cast<const engine::LabelTTF*>(child);
            // The loop passes over the labels of other elements and keeps the one with this name.
            // The same label is not looked for in the list, whose texts hang on other nodes.
            name = label && label->getString() == each.name ? label : name;
        }
        ASSERT_TRUE(name) << each.name;
        EXPECT_EQ(name->getColor(), engine::Color3::fromRgb(colour)) << each.name;
        EXPECT_TRUE(name->isOutlined()) << each.name;
        EXPECT_EQ(std::pair(name->getFontName(), name->getFontSize()),
                  std::pair(std::string("fonts/123.ttf"), 16.f));
        // Heights on the picture grow upwards, so the added rise puts the name above its mark: 30
        // points over the monster's button, 20 over the gate's animation.
        EXPECT_EQ(name->getPosition(), markPoint(each) + Point(0, rise)) << each.name;
    }
    bool gateAnimated = false;
    const ui::UIContainer* fairsButton = nullptr;
    for (engine::Node* child : detailed().picture()->getChildren()) {
        gateAnimated |=
            dynamic_cast<const ui::SimpleAnimat*>(child) && child->getPosition() == markPoint(gate);
        const auto* button = dynamic_cast<const ui::UIContainer*>(child);
        // A button carries its element's id as the data of its action, which is how a tap finds
        // the element. The casts and the null check come first because the children include nodes
        // of other kinds and may include buttons without an action.
        if (button && button->getAction() && button->getAction()->getActionData() == intptr_t(fair.id))
            fairsButton = button;
    }
    EXPECT_TRUE(gateAnimated);
    ASSERT_TRUE(fairsButton);
    EXPECT_EQ(fairsButton->getPosition(), markPoint(fair));
    EXPECT_EQ(fairsButton->getAnchorPoint(), Point(0.5f, 0.5f));
    ASSERT_EQ(fairsButton->getChildrenCount(), 1u);
    const engine::Node& icon = *fairsButton->getChildren()[0];
    // The icon is turned over like the other pictures here. With its anchor at the top left, the
    // flip makes it grow into the button from the corner.
    EXPECT_EQ(icon.getScaleY(), -1);
    EXPECT_EQ(icon.getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(icon.getPosition(), Point(0, 1));
}

/// Where the transfer animation stands in that holder, if it holds one.
std::optional<Point> transferIn(const engine::Node& holder) {
    // Looks at direct children and stops at the first animation, whose position is relative to the
    // holder. Two holders can therefore be compared even though they stand in different places.
    for (const engine::Node* child : holder.getChildren()) {
        if (dynamic_cast<const ui::SimpleAnimat*>(child))
            return child->getPosition();
    }
    return std::nullopt;
}

// An NPC who carries travellers is marked with the transfer animation: on the map in its button, and in its
// list entry as an icon of its own, where the animation stands 8 points further right.
TEST_F(WorldMapScreen, AFerrymansTransferAnimationStandsFurtherRightInItsEntryThanOnItsButton) {
    openWorldMap();
    const MapinfoElement* tilda = element("Tilda");
    ASSERT_TRUE(tilda);
    MapinfoElement ferryman = *tilda;
    ferryman.id = 4201;
    ferryman.name = "Ferryman";
    // The function bit that marks an NPC as one who carries travellers. It is the only bit set, so
    // no other function can choose the icon.
    ferryman.functions = 1u << 4;
    detailed().Show(WorldMapListener::GetWorldMapInfo(sample::kTown), {ferryman}, true, detailed().mapSize(),
                    true);

    const engine::Node* toggle = detailed().GetNPCNodeByTempId(ferryman.id);
    ASSERT_TRUE(toggle && toggle->getParent());
    const engine::Node* icon = nullptr;
    for (const engine::Node* child : toggle->getParent()->getChildren()) {
        // The remaining child, neither the toggle nor a text, is the icon. Its animation is one
        // level further down, inside this node.
        if (child != toggle && !dynamic_cast<const engine::LabelTTF*>(child))
            icon = child;
    }
    ASSERT_TRUE(icon);
    // The icon is 32 points square, so the usual 25 points from the right give 7. The entry adds
    // 8, which makes 15, at the middle height of 16.
    EXPECT_EQ(transferIn(*icon), Point(32 - 25 + 8, 16));

    const engine::Node* button = nullptr;
    for (const engine::Node* child : detailed().picture()->getChildren()) {
        const auto* mark = dynamic_cast<const ui::UIContainer*>(child);
        if (mark && mark->getAction() && mark->getAction()->getActionData() == intptr_t(ferryman.id))
            button = mark;
    }
    ASSERT_TRUE(button && button->getChildrenCount() == 1);
    // The button's single child is the same kind of icon, and here the animation keeps its plain
    // place at (7, 16).
    EXPECT_EQ(transferIn(*button->getChildren()[0]), Point(32 - 25, 16));
}

// Runs the world map tests' fixture on the assets of the Korean edition.
class KoreanWorldMap : public WorldMapScreen {
protected:
    void SetUp() override {
        // The edition is written before the base set-up, so that the game starts with it already
        // in place. An empty answer means success; otherwise FAIL returns at once and the game is
        // not started on the wrong edition.
        if (const std::string why = writeEdition(host.assets(), Edition{1170}); !why.empty())
            FAIL() << why;
        WorldMapScreen::SetUp();
    }
};

// In the Korean edition a transfer point's list entry shows its animation 5 points lower.
TEST_F(KoreanWorldMap, ATransferPointsEntryShowsItsAnimationFivePointsLower) {
    openWorldMap();
    const MapinfoElement gate{.id = 4003, .kind = MapinfoElement::kTransfer, .name = "Gate", .x = 9, .y = 10};
    detailed().Show(WorldMapListener::GetWorldMapInfo(sample::kTown), {gate}, true, detailed().mapSize(),
                    true);
    const engine::Node* toggle = detailed().GetNPCNodeByTempId(gate.id);
    ASSERT_TRUE(toggle && toggle->getParent());
    const engine::Size size = toggle->getParent()->getContentSize();
    // Positions in an entry grow downwards, so 5 points lower is half the height plus 5. The
    // distance of 25 from the right is the same as in the other editions.
    EXPECT_EQ(transferIn(*toggle->getParent()), Point(size.width - 25, size.height / 2 + 5));
}

// The layout shows all six arrows; each stays only while there is more to see beyond its edge.
TEST_F(WorldMapScreen, AnArrowShowsWhileThereIsMoreThanFivePointsBeyondItsEdge) {
    openWorldMap();
    // The arrows are set as frames run, so they are compared with the edges only after the views
    // have settled.
    runFrames(2);
    qv::UIScrollView* map = detailed().layout().scrollView("kuang2");
    qv::UIScrollView* list = detailed().layout().scrollView("kuang1");
    ASSERT_TRUE(map && list);
    // Pairs each arrow with the distance still hidden beyond its edge: four for the picture's view
    // and two for the list, which scrolls up and down.
    const std::pair<const char*, float> arrows[] = {
        {"but1", map->getEdgeOfTop()},   {"but3", map->getEdgeOfBottom()}, {"but4", map->getEdgeOfLeft()},
        {"but2", map->getEdgeOfRight()}, {"but7", list->getEdgeOfTop()},   {"but6", list->getEdgeOfBottom()},
    };
    int shown = 0;
    for (const auto& [arrow, edge] : arrows) {
        const auto* component = detailed().layout().get(arrow);
        ASSERT_TRUE(component) << arrow;
        // The limit itself counts as more to see: an arrow shows at 5 points and is hidden at 4.9.
        EXPECT_EQ(component->isVisible(), edge >= 5) << arrow << " " << edge;
        shown += component->isVisible();
    }
    // At least one arrow must be shown and one hidden. Otherwise the loop would also pass if all
    // six were stuck in one state.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 6);

    // The map view scrolls without inertia: pulled hard to its left edge, then back a few points at a time.
    const auto view = find("kuang2");
    ASSERT_TRUE(view);
    const Point centre = view->rect.centre();
    // Up to 4 pulls of 300 points are more than enough to reach the edge, and the view stops there
    // at exactly 0 because it has no spring.
    for (int pull = 0; pull < 4; ++pull) {
        drag(centre, centre + Point(300, 0));
        runFrames(3);
    }
    ASSERT_EQ(map->getEdgeOfLeft(), 0);
    EXPECT_FALSE(isShown("but4"));
    // A drag of a little more than the view's threshold brings a few points of the picture in from the left.
    drag(centre, centre - Point(24, 0));
    runFrames(3);
    ASSERT_GT(map->getEdgeOfLeft(), 0);
    ASSERT_LT(map->getEdgeOfLeft(), 5);
    EXPECT_FALSE(isShown("but4")) << map->getEdgeOfLeft();
    // The first 20 points of a drag go into the threshold. The drag of 24 brought in about 4
    // points, too few for the arrow, and this one adds about 6, which takes the edge over 5.
    drag(centre, centre - Point(26, 0));
    runFrames(3);
    ASSERT_GE(map->getEdgeOfLeft(), 5);
    EXPECT_TRUE(isShown("but4")) << map->getEdgeOfLeft();
}

TEST_F(WorldMapScreen, ATouchThatEndsOffThePictureStartsNoTrip) {
    openWorldMap();
    WorldMapPath& overlay = *detailed().route();
    const engine::Size size = overlay.getContentSize();
    server.forgetRequests();
    // One point past each of three borders. The first has x equal to the width, so the width
    // itself is already outside, and the other two are negative.
    for (const engine::Point end : {engine::Point{size.width, 10}, engine::Point{-size.width / 2, 10},
                                    engine::Point{10, -size.height / 2}}) {
        qv::TouchEvent touch;
        // The touch is handed straight to the overlay with a local point of its own, as a finger
        // on the screen could not reach the overlay outside the picture.
        touch.localPoint = {end.x, end.y};
        overlay.onTouchBegan(&touch);
        overlay.onTouchEnded(&touch);
    }
    runFrames(1);
    EXPECT_FALSE(server.received(0x9300));
    // The counterpart: the same calls with a point in the middle do start a trip, so the silence
    // above comes from the position and not from a dead overlay.
    qv::TouchEvent inside;
    inside.localPoint = {size.width / 2, size.height / 2};
    overlay.onTouchBegan(&inside);
    overlay.onTouchEnded(&inside);
    runFrames(1);
    EXPECT_TRUE(server.received(0x9300)) << size.width << " x " << size.height;
}

TEST_F(WorldMapScreen, AMarkAndAPointOfThePictureStartTripsToTheirPlaces) {
    openWorldMap();
    const engine::Size tiles = detailed().mapSize();
    const engine::Size picture = detailed().picture()->getContentSize();
    // Keeps the quarter tile used below away from the map's first row and column.
    ASSERT_GT(tiles.width, 4);
    ASSERT_GT(tiles.height, 4);
    // Map pixels count down from the top, the picture's points up from its bottom.
    EXPECT_EQ(detailed().getPos({tiles.width * 32 / 4, tiles.height * 32 / 4}),
              Point(picture.width / 4, picture.height * 3 / 4));

    const auto column = uint16_t(tiles.width / 4);
    const auto row = uint16_t(tiles.height / 4);
    // Aims at the middle of the tile: column 10 gives 10 * 32 + 16 = 336. Rounding on the way to
    // the picture and back then cannot slip into the next tile.
    const Point centre = detailed().getPos({column * 32 + 16.f, row * 32 + 16.f});
    server.forgetRequests();
    qv::TouchEvent touch;
    touch.localPoint = {centre.x, centre.y};
    detailed().route()->onTouchBegan(&touch);
    detailed().route()->onTouchEnded(&touch);
    EXPECT_EQ(server.next(0x9300).body, Packet(0).u16(sample::kTown).u8(1).u16(column).u16(row).body);

    // Each NPC with an icon has a button of its own on the picture; a transfer point has none.
    const ui::UIComponent* tildasMark = nullptr;
    for (engine::Node* child : detailed().picture()->getChildren()) {
        const auto* mark = dynamic_cast<const ui::UIContainer*>(child);
        if (!mark)
            continue;
        ASSERT_TRUE(mark->getAction());
        EXPECT_EQ(mark->getAction()->toString(), "function");
        // This map's transfer point has the id 0, so a button with 0 as its data would be one made
        // for it.
        EXPECT_NE(mark->getAction()->getActionData(), 0) << "the transfer point's";
        if (mark->getAction()->getActionData() == 102)
            tildasMark = mark;
    }
    ASSERT_TRUE(tildasMark);
    // Copied, since the view is shown again further down while the element is still needed.
    const MapinfoElement tilda = *element("Tilda");
    server.forgetRequests();
    tap(*tildasMark);
    EXPECT_EQ(server.next(0x9300).body,
              Packet(0).u16(sample::kTown).u8(1).u16(uint16_t(tilda.x)).u16(uint16_t(tilda.y)).body);
    EXPECT_EQ(userData().worldMapTargetId, 102);

    // A map without its picture leaves the view empty.
    allowMissing("scenemap/000099.png");
    // A copy of the town's record with another map id, so the shared table stays as it is. Id 99
    // asks for scenemap/000099.png, which was declared missing above.
    WM lost = *WorldMapListener::GetWorldMapInfo(sample::kTown);
    lost.mapId = 99;
    detailed().Show(&lost, {tilda}, true, tiles, true);
    EXPECT_EQ(warningLine(), "No Map Source");
    EXPECT_FALSE(detailed().picture());
    EXPECT_FALSE(detailed().GetNPCNodeByTempId(102));
}

// A finger on the picture, where no mark lies, sets out for the tile beneath it.
TEST_F(WorldMapScreen, ATapOnThePictureBesideTheMarksSetsOutForTheTileBeneathIt) {
    openWorldMap();
    runFrames(2);
    const auto pane = find("kuang2");
    ASSERT_TRUE(pane);
    const engine::Node& overlay = *detailed().route();
    std::vector<Point> marks;
    for (const engine::Node* child : detailed().picture()->getChildren()) {
        // The route overlay is also a child of the picture and covers it. If it counted as a mark,
        // no tile near its centre could be chosen.
        if (child != &overlay)
            marks.push_back(viewRect(*child).centre());
    }
    const engine::Size tiles = detailed().mapSize();
    std::optional<std::pair<uint16_t, uint16_t>> tile;
    Point finger;
    // Both loops stop as soon as a tile is found, before the finger is computed again, so it still
    // points at that tile afterwards.
    for (int row = 0; row < int(tiles.height) && !tile; ++row) {
        for (int column = 0; column < int(tiles.width) && !tile; ++column) {
            finger = engine::Director::instance().convertToView(
                overlay.convertToWorldSpace(detailed().getPos({column * 32 + 16.f, row * 32 + 16.f})));
            const bool clear = std::ranges::none_of(marks, [&](Point mark) {
                return std::abs(mark.x - finger.x) < 40 && std::abs(mark.y - finger.y) < 40;
            });
            // The tile must be in the pane, at least 40 points from each mark on one axis, and
            // within 80 points of the pane's centre, clear of whatever lies along its border.
            if (clear && pane->rect.contains(finger) && pane->rect.centre().distanceTo(finger) < 80)
                tile = {uint16_t(column), uint16_t(row)};
        }
    }
    ASSERT_TRUE(tile) << "a tile in sight away from the marks";
    server.forgetRequests();
    tap(finger);
    EXPECT_EQ(server.next(0x9300).body,
              Packet(0).u16(sample::kTown).u8(1).u16(tile->first).u16(tile->second).body);
}

// A tap on the picture while a trip to an NPC is under way replaces that trip, and the NPC is not spoken to
// where the new one ends.
TEST_F(WorldMapScreen, ATripToATileTakesNothingOfTheTripItReplaces) {
    openWorldMap();
    ASSERT_TRUE(tapText("Tilda"));
    // The trip to the NPC has registered the world map for its arrival. This is what the new trip
    // has to undo.
    ASSERT_EQ(user().getAutoRunTargetLiser(), WorldMapListener::Instance());
    WorldMapPath& overlay = *detailed().route();
    qv::TouchEvent touch;
    touch.localPoint = {10, 10};
    server.forgetRequests();
    overlay.onTouchBegan(&touch);
    overlay.onTouchEnded(&touch);
    runFrames(1);
    ASSERT_TRUE(server.received(0x9300));
    // Without a listener the end of the new walk is not reported to the world map, so the NPC of
    // the old trip is not addressed.
    EXPECT_FALSE(user().getAutoRunTargetLiser());
    const auto* nearest = dynamic_cast<const Npc*>(world().getSpNearNpc());
    ASSERT_TRUE(nearest);
    // The target id is written anew from the NPC that the world gives as the nearest one, and is
    // not what the old trip left.
    EXPECT_EQ(userData().worldMapTargetId, int32_t(nearest->templateId));
}

// The details name no map: those that come once their wait has run out and another map was asked are shown as
// the map that they answer.
TEST_F(WorldMapScreen, LateDetailsAreShownAsTheMapTheyAnswer) {
    openWorldMap();
    manager()->UpdateNet(sample::kField);
    waitForReplies();
    // The last details sent are those of the fields, kept here to be delivered late by hand.
    const Packet field = server.samples()[0x3B01].back();
    // An empty list of replies leaves the coming requests unanswered, so the next wait runs until
    // it gives up.
    server.replyTo(0x3B00, std::vector<Packet>{});
    manager()->UpdateNet(sample::kField);
    runFor(21); // Until the wait gives up.
    manager()->UpdateNet(sample::kTown);
    // The reply arrives while the town is the map asked for. As the details carry no map id, it
    // has to be matched with the request it belongs to, and the requested map turns back to the
    // fields.
    push(field);
    EXPECT_EQ(manager()->requestedMapId(), sample::kField);
    EXPECT_FALSE(detailed().isCurrent()) << "the player is not on the fields";
}

TEST_F(WorldMapScreen, ARefusedReplyLeavesTheShownMapWithNothingToSetOutForAndAShortOneChangesNothing) {
    // Opened without the fixture's helper, since that one waits for the reply and the price is to
    // be read before it comes.
    WorldMapListener::Instance()->Init();
    ASSERT_TRUE(manager());
    EXPECT_EQ(manager()->getReturnTripCost(), 0) << "before the first reply";
    waitForReplies();
    const size_t shown = detailed().elements().size();
    server.replyTo(0x3B00, Packet::refusal(0x3B01, "The cartographer is out."));
    manager()->UpdateNet(sample::kField);
    waitForReplies();
    EXPECT_EQ(warningLine(), "The cartographer is out.");
    // After a refusal no map counts as requested, while the view goes on showing the old one. The
    // two differ on purpose, and the tap below shows what follows from it.
    EXPECT_EQ(manager()->requestedMapId(), -1);
    EXPECT_EQ(detailed().elements().size(), shown) << "the view stays as it was";
    EXPECT_EQ(manager()->getReturnTripCost(), 20) << "a refusal names no price: the shown map's stands";
    server.forgetRequests();
    const int32_t target = userData().worldMapTargetId;
    // The entry is still in sight and can be tapped, but its element is looked up in the refused
    // reply, which holds none. So nothing is sent and the target keeps its value.
    ASSERT_TRUE(tapText("Tilda"));
    EXPECT_FALSE(server.received(0x9300)) << "the refused reply holds none of the shown elements";
    EXPECT_EQ(userData().worldMapTargetId, target);

    // A body that ends after a single u16. It is too short for the details, so the elements shown
    // before must stay.
    server.replyTo(0x3B00, Packet(0x3B01).u16(60000));
    manager()->UpdateNet(sample::kTown);
    waitForReplies();
    EXPECT_EQ(detailed().elements().size(), shown);

    // A map of no size has no scale: its marks stand at the picture's corner.
    detailed().Show(WorldMapListener::GetWorldMapInfo(sample::kTown), {}, true, {0, 0}, true);
    ASSERT_TRUE(detailed().picture());
    EXPECT_EQ(detailed().getPos({64, 64}), engine::Point());

    // A reply for a map that the world map's data does not know leaves nothing of the last map to tap, as its
    // elements would be looked up in the new reply.
    detailed().Show(nullptr, {}, false, {10, 10}, true);
    EXPECT_FALSE(detailed().picture());
    EXPECT_TRUE(detailed().elements().empty());

    server.forgetRequests();
    // Map 0 is no map: no request goes out, and the map requested before stays noted.
    manager()->UpdateNet(0);
    EXPECT_FALSE(server.received(0x3B00));
    EXPECT_EQ(manager()->requestedMapId(), sample::kTown);
}

TEST_F(WorldMapScreen, TheReturnTripIsConfirmedAndItsAnswerShown) {
    travelTo(sample::kField, {10, 22});
    openWorldMap();
    ASSERT_TRUE(tap("but9"));
    EXPECT_THAT(confirmText(), HasSubstr("20 gold"));
    // Sent while the question is still open: a refusal that comes on its own is shown as a warning
    // and does not take the question away, as it is confirmed below.
    push(Packet::refusal(0x5005, "You cannot afford it."));
    EXPECT_EQ(warningLine(), "You cannot afford it.");

    // Read before the answer, as the price is taken as part of the trip.
    const int64_t gold = userData().getMoney();
    confirm();
    waitForMap();
    EXPECT_EQ(userData().mapId, sample::kTown);
    // The change of map closes the screen and opens it again, so the manager is null for a while
    // and has to be fetched anew on each try.
    ASSERT_TRUE(runUntil([&] { return manager() && manager()->getWorldMap()->isVisible(); }))
        << "open before the change, open after it";
    EXPECT_TRUE(runUntil([&] { return warningLine() == "Welcome back to Greenhollow."; }, 3))
        << "the answer shows over the town: " << warningLine();
    EXPECT_EQ(userData().mapId, sample::kTown);
    saveScreenshot("world_map_back_in_town");
    EXPECT_EQ(userData().getMoney(), gold - 20) << "the trip's price";
    // Compares the figures shown by the client with those recorded by the server, so a price taken
    // on one side alone would be noticed.
    EXPECT_THAT(differences(clientView(*this).figures, recordedView(server).figures), testing::IsEmpty());
}

TEST_F(WorldMapScreen, TheReturnTripIsRefusedToARoleWithTooLittleGold) {
    travelTo(sample::kField, {10, 22});
    // One gold less than the price of 20, the highest sum that must still be refused. It is
    // changed on the server, which is where the trip is decided.
    server.with([](sample::Realm& realm) { realm.state<sample::Role>().money = 19; });
    openWorldMap();
    ASSERT_TRUE(tap("but9"));
    confirm();
    waitForReplies();
    EXPECT_EQ(warningLine(), "You have too little gold for the trip.");
    // Leaves time for a change of map to happen, since a role that is still on the fields right
    // after the warning would prove little.
    runFor(1);
    EXPECT_EQ(roleMap(), sample::kField);
    uint32_t left = 0;
    server.with([&](sample::Realm& realm) { left = realm.state<sample::Role>().money; });
    EXPECT_EQ(left, 19u);
}

TEST_F(WorldMapScreen, TheNearbyButtonOpensTheNearbyPlayersOverTheMap) {
    openWorldMap();
    ASSERT_TRUE(tap("but8"));
    waitForReplies();
    ASSERT_TRUE(CNEAR::c_near());
    EXPECT_TRUE(manager()) << "the world map stays beneath";
    saveScreenshot("world_map_nearby");
}

TEST_F(WorldMapScreen, ClosedWithTheOtherScreensByTheBackKeyItOpensAgainOnTheNextMap) {
    openWorldMap();
    pressBack();
    // Closing takes effect over the next frames, so the manager is looked for only after they have
    // run.
    runFrames(2);
    EXPECT_FALSE(manager());
    EXPECT_TRUE(userData().worldMapOpen) << "only its close button ends the travel";

    travelTo(sample::kField, {10, 22});
    // Opened by the change of map itself, as the flag was still set: nothing here calls Init.
    EXPECT_TRUE(runUntil([&] { return manager() != nullptr; }));
    tap("close");
    runFrames(2);
    travelTo(sample::kTown, {27, 24});
    // Leaves the map the same chance to open by itself as it had above, so that its absence means
    // something.
    runFor(1);
    EXPECT_FALSE(manager()) << "the player closed it";
}

TEST_F(WorldMapScreen, IsNotOpenedInADungeonNorWhileOpen) {
    openWorldMap();
    // Kept to show that the second call neither replaced the open manager nor built another one.
    const WorldMapManager* const open = manager();
    // Changes the kind of map under the open screen. The check for an open map must come before
    // the check of the place, or this call would warn.
    userData().mapKind = MapKind::Dungeon;
    WorldMapListener::Instance()->Init();
    runFrames(1);
    EXPECT_EQ(warningLine(), "") << "an open world map makes a second opening do nothing, not even warn";
    EXPECT_EQ(manager(), open);

    tap("close");
    runFrames(2);
    EXPECT_FALSE(manager());
    EXPECT_FALSE(userData().worldMapOpen);
    EXPECT_FALSE(WorldMapListener::Instance()->isOpen());

    WorldMapListener::Instance()->Init();
    EXPECT_EQ(warningLine(), "The world map cannot be opened here.");
    EXPECT_FALSE(manager());

    // A battlefield refuses it too, on any kind of map, and every call warns again.
    TopMessage::getInstance()->closeWarning();
    ASSERT_TRUE(runUntil([&] { return warningLine().empty(); }));
    // Back to a kind of map that allows the screen, so that the battlefield flag alone is the
    // cause of the refusal.
    userData().mapKind = MapKind::OpenWorld;
    userData().setBattlefieldFlag(true);
    WorldMapListener::Instance()->Init();
    EXPECT_EQ(warningLine(), "The world map cannot be opened here.");
    EXPECT_FALSE(manager());
}

} // namespace
} // namespace test
