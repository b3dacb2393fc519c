// What a walk leaves when it has arrived: the listener that it was started with, and what that was to do
// there, go with it, so that a later walk that asks for nothing arrives to nothing.

#include "Classes/app/UserData.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/hud/MainUI.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/FollowTarget.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/A_Star.h"
#include "Classes/world/map/GameMap.h"
#include "Classes/world/worldmap/WorldMapListener.h"
#include "Classes/world/worldmap/WorldMapManager.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using engine::Point;
using testing::HasSubstr;
using namespace quivane;

const sample::Id kSmith = sample::makeId(sample::kNpcUnit, 105);
/// Farther than the auto-fight lets the hero stray before it walks him back.
constexpr float kStray = 10 * 32;

/// The demo hero in the town, without the VIP level that repairs from afar.
class Walks : public InGame {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().vipLevel = 0; }

    /// Walks through the gate that the world map lists under that name, and closes the world map there.
    void crossTo(const std::string& gate, uint16_t mapId) {
        WorldMapListener::Instance()->Init();
        waitForReplies();
        // The gates are the last entries of a map's list.
        for (int page = 0; page < 3; ++page) {
            drag({660, 330}, {660, 120});
            runFrames(5);
        }
        ASSERT_TRUE(tapText(gate));
        ASSERT_TRUE(runUntil([&] { return roleMap() == mapId; }, 60));
        ASSERT_TRUE(runUntil([&] { return GameWorld::current() && user().mapId == mapId; }, 20));
        waitForReplies();
        for (int presses = 0; presses < 3 && WorldMapManager::getWorldMapManager(); ++presses) {
            pressBack();
            runFrames(2);
        }
        ASSERT_FALSE(WorldMapManager::getWorldMapManager());
    }
    NpcMenu* npcMenu() const { return findNode<NpcMenu>(); }
};

TEST_F(Walks, ATargetInPlainViewIsOneStopAtThePointItself) {
    const Point from = user().getPosition();
    const Point to = from + Point{70, 5};
    ASSERT_TRUE(world().getMap()->getPathFinder().checkLine(from.x, from.y, to.x, to.y));
    const auto route = world().caculateAutoRun(from, to);
    ASSERT_TRUE(route);
    ASSERT_EQ(route->route.size(), 1u);
    EXPECT_EQ(route->route.front().kind, ActPack::kStop);
    EXPECT_EQ(route->route.front().position, to) << "not the centre of its tile";
    EXPECT_EQ(route->route.front().direction, dir::kRight);
}

// The repair finder's walk takes the hero to the smith, whose menu opens on arrival. Later, on the same map,
// the auto-fight walks the hero back to where it began: that walk talks to nobody.
TEST_F(Walks, TheSmithsWalkLeavesNothingForTheAutoFightsWalkBack) {
    push(Packet(0x280E).u8(1).u8(1));
    ASSERT_TRUE(waitFor("naijiu")) << "the worn-out gear's figure";
    ASSERT_TRUE(tap("naijiu"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_THAT(confirmText(), HasSubstr("Walk to the nearest one?"));
    confirm();
    ASSERT_TRUE(waitFor("npcname"));
    EXPECT_EQ(textOf("npcname"), "Garrick");
    EXPECT_EQ(user().getAutoRunTargetLiser(), nullptr);
    EXPECT_EQ(user().getAutoRunListenerData(), 0);
    pressBack();
    ASSERT_TRUE(runUntil([&] { return npcMenu() == nullptr; }));

    // Every map that the hero enters takes over what the walk brought: out to the fields and back.
    ASSERT_NO_FATAL_FAILURE(crossTo("Windmere", sample::kField));
    ASSERT_NO_FATAL_FAILURE(crossTo("Greenhollow", sample::kTown));
    ASSERT_TRUE(unit(kSmith)) << "the smith stands on this map";

    tap(*MainUI::getInstance()->getMenuButton(MainUI::kAutoFightButton));
    ASSERT_TRUE(waitFor("kqgj")) << "the auto-fight's settings";
    ASSERT_TRUE(tap("kqgj"));
    ASSERT_TRUE(runUntil([&] { return userData().isOnHook(); })) << warningLine();
    // The town has no foes to chase away from where the auto-fight began: that place is moved instead, as
    // far along the road as a chase would have taken the hero.
    const Point origin = user().getPosition() - Point{kStray + 64, 0};
    userData().getOnHookAI()->setOrigin(int(origin.x), int(origin.y));
    ASSERT_TRUE(runUntil([&] { return user().autoRunTargetMap != 0; }, 20)) << "the walk back";
    EXPECT_EQ(user().getAutoRunTargetLiser(), nullptr) << "it asked for none";
    ASSERT_TRUE(runUntil([&] { return !user().isAutoRunning(); }, 20));
    EXPECT_LT(std::abs(user().getPosition().x - origin.x), 64.f);
    runFor(3);
    EXPECT_EQ(npcMenu(), nullptr);
    EXPECT_NE(user().getAim(), unit(kSmith));
    EXPECT_FALSE(user().isFollowTarget());
}

// A walk that replaces one that was to talk to the smith talks to nobody, and the world's own listener does
// nothing where the NPC that it was given is not on the map.
TEST_F(Walks, OnlyTheWalkThatWasToTalkToAnNpcTalksToItOnArrival) {
    user().setAutoRunTargetLiser(&world(), 105);
    world().setAutoRun(sample::kTown, 22, 22);
    world().setAutoRunLiser(nullptr);
    world().setAutoRun(sample::kTown, 34, 23);
    ASSERT_TRUE(runUntil([&] { return !user().isAutoRunning(); }, 20));
    EXPECT_EQ(tileAt(user().getPosition()), Point(34, 23));
    runFor(3);
    EXPECT_EQ(npcMenu(), nullptr);
    EXPECT_NE(user().getAim(), unit(kSmith));

    constexpr intptr_t kNobodyHere = 999;
    user().setAutoRunTargetLiser(&world(), kNobodyHere);
    world().setAutoRun(sample::kTown, 31, 23);
    ASSERT_TRUE(runUntil([&] { return !user().isAutoRunning(); }, 20));
    EXPECT_EQ(tileAt(user().getPosition()), Point(31, 23));
    runFor(3);
    EXPECT_EQ(npcMenu(), nullptr);
    EXPECT_EQ(user().getAutoRunTargetLiser(), nullptr) << "told, and done";
}

// A new walk stops the one under way while its own way is asked for: walked on, the old way's end would end
// the new walk there.
TEST_F(Walks, ANewWalkIsNotEndedWhereTheWalkThatItReplacesWouldHaveEnded) {
    world().setAutoRun(sample::kTown, 38, 22);
    ASSERT_TRUE(runUntil([&] { return tileAt(user().getPosition()).x >= 32; }, 20));
    server.replyTo(0x9300, std::vector<Packet>{});
    world().setAutoRun(sample::kTown, 24, 22);
    runFor(8);
    EXPECT_EQ(user().autoRunTargetMap, sample::kTown);
    const Point here = tileAt(user().getPosition());
    EXPECT_LT(here.x, 38);

    push(Packet(0x9301).u16(2).u16(uint16_t(here.x)).u16(uint16_t(here.y)).u16(24).u16(22).u8(1));
    ASSERT_TRUE(runUntil([&] { return !user().isAutoRunning(); }, 20));
    EXPECT_EQ(tileAt(user().getPosition()), Point(24, 22));
}

} // namespace
} // namespace test
