// A line of the task panel whose target stands on another map: one tap walks the hero over the map's edge
// and on to the target, whatever the hero was busy with when the line was tapped.

#include "Classes/app/UserData.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/InGame.h"

#include <optional>
#include <ostream>
#include <ranges>

namespace test {
namespace {

using namespace quivane;

constexpr uint32_t kCellar = sample::kFirstStoryMission;
constexpr uint32_t kRaiders = sample::kFirstStoryMission + 4;
constexpr uint32_t kElder = 101;
/// The tiles by which the line's walk counts as arrived, and one for the last step.
constexpr float kArrival = 5;
/// The route request and its answer, one leg of the walk: its tiles, then whether it is the last.
constexpr uint16_t kRouteRequest = 0x9300;
constexpr uint16_t kRouteLeg = 0x9301;
/// The fields' way into the town.
constexpr sample::Tile kFieldsGate{2, 22};

enum class Busy { Idle, Gathering, Fighting };

struct Walk {
    const char* name;
    const char* line;
    uint32_t mission;
    /// Reached, the line leads to where the mission is reported.
    uint32_t reached;
    uint16_t from;
    sample::Tile start;
    Busy busy;
    uint16_t to;
    sample::Tile target;
    /// The NPC whose dialog opens on arrival, if any.
    uint32_t npc = 0;
    /// When set, the server answers the first leg only a while after it is asked, with a leg that ends
    /// there, as a slow connection does.
    std::optional<sample::Tile> lateFirstLeg{};
};

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.name;
}

// The cellar's mission, cleared, is reported to the elder in the town; the raiders' camp lies out in the
// fields. The wheat is so far from the fields' gate that the gathering is due for its next step before the
// walk gets there.
const Walk kWalks[] = {
    {"ToTheElder",
     "The cellar below",
     kCellar,
     1,
     sample::kField,
     {10, 21},
     Busy::Idle,
     sample::kTown,
     {30, 19},
     kElder},
    {"IntoTheFields",
     "The raiders' camp",
     kRaiders,
     0,
     sample::kTown,
     {50, 22},
     Busy::Idle,
     sample::kField,
     {29, 21}},
    {"FromReaping",
     "The cellar below",
     kCellar,
     1,
     sample::kField,
     {30, 27},
     Busy::Gathering,
     sample::kTown,
     {30, 19},
     kElder},
    {"FromAutoFightOnASlowServer",
     "The cellar below",
     kCellar,
     1,
     sample::kField,
     {10, 21},
     Busy::Fighting,
     sample::kTown,
     {30, 19},
     kElder,
     kFieldsGate},
};

const sample::Id kWheatSheaf = sample::makeId(sample::kGatherableUnit, 4);

class TaskLineWalk : public InGame, public testing::WithParamInterface<Walk> {
protected:
    void prepare(sample::Realm& realm) override {
        const Walk& walk = GetParam();
        sample::placeRole(realm, walk.from, walk.start);
        sample::Quests& quests = realm.state<sample::Quests>();
        sample::QuestMission mission =
            *std::ranges::find(quests.later, walk.mission, &sample::QuestMission::id);
        mission.state = sample::QuestMission::kAccepted;
        mission.reached = walk.reached;
        quests.missions.push_back(std::move(mission));
    }

    void getBusy(Busy busy) {
        switch (busy) {
        case Busy::Idle:
            return;
        case Busy::Gathering:
            tapUnit(kWheatSheaf);
            ASSERT_TRUE(runUntil([this] { return user().getGatherLeft() > 0; }, 20)) << "the reaping starts";
            return;
        case Busy::Fighting:
            ASSERT_NO_FATAL_FAILURE(EventRoads(*this).fightOnItsOwn());
            ASSERT_TRUE(runUntil([this] { return user().getAim() && user().getAim()->isEnemy(); }, 20))
                << "the fight starts";
            return;
        }
    }

    /// Lets the hero go on with what it does for a while before the first leg comes.
    void answerLate(sample::Tile legEnd) {
        ASSERT_TRUE(runUntil([this] { return server.received(kRouteRequest); }, 5));
        runFor(2);
        const sample::Tile at{uint16_t(user().getPositionX() / 32), uint16_t(user().getPositionY() / 32)};
        server.restore(kRouteRequest);
        server.push(sample::Packet(kRouteLeg).u16(2).u16(at.x).u16(at.y).u16(legEnd.x).u16(legEnd.y).u8(0));
    }

    bool standsBy(sample::Tile tile) const {
        const engine::Point at = user().getPosition() / 32;
        return std::abs(at.x - tile.x) <= kArrival && std::abs(at.y - tile.y) <= kArrival;
    }
};

TEST_P(TaskLineWalk, OneTapOnTheLineWalksOverTheMapsEdgeToTheTarget) {
    const Walk& walk = GetParam();
    ASSERT_TRUE(waitForText(walk.line));
    ASSERT_NO_FATAL_FAILURE(getBusy(walk.busy));
    runFor(1);
    if (walk.lateFirstLeg) {
        server.forgetRequests();
        server.replyTo(kRouteRequest, std::vector<sample::Packet>{});
    }
    ASSERT_TRUE(EventRoads(*this).tapMission(walk.line));
    if (walk.lateFirstLeg) {
        ASSERT_NO_FATAL_FAILURE(answerLate(*walk.lateFirstLeg));
    }

    ASSERT_TRUE(runUntil([] { return !GameWorld::current(); }, 60)) << "the line leads off the map";
    waitForMap();
    ASSERT_EQ(userData().mapId, walk.to);
    if (walk.npc) {
        EXPECT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }, 60)) << "the target's dialog";
        waitForReplies();
        runFor(1);
        EXPECT_TRUE(showsText(walk.line + std::string(" (to hand in)")));
    }
    EXPECT_TRUE(runUntil([&] { return standsBy(walk.target); }, 60))
        << "the hero stands at " << user().getPositionX() / 32 << "," << user().getPositionY() / 32;
    EXPECT_EQ(userData().mapId, walk.to) << "and stays on the target's map";
    saveScreenshot(std::string("task-line-walk-") + walk.name);
}

// The elder waits at the town's west end, whose tiles are those of the fields' gate into the town, give or
// take four: the walk that reaches the gate is still on its way.
class TaskLineWalkPastALikeGate : public InGame, public testing::WithParamInterface<sample::Tile> {
protected:
    static constexpr sample::Tile kElderAtTheWestEnd{6, 24};

    void prepare(sample::Realm& realm) override {
        sample::placeRole(realm, sample::kField, GetParam());
        auto& npcs = realm.state<sample::World>().regions.at(sample::kTown).npcs;
        std::ranges::find(npcs, kElder, &sample::Npc::templateId)->tile = kElderAtTheWestEnd;
        sample::Quests& quests = realm.state<sample::Quests>();
        sample::QuestMission mission = *std::ranges::find(quests.later, kCellar, &sample::QuestMission::id);
        mission.state = sample::QuestMission::kAccepted;
        mission.reached = 1;
        mission.reportTo->x = kElderAtTheWestEnd.x;
        mission.reportTo->y = kElderAtTheWestEnd.y;
        quests.missions.push_back(std::move(mission));
    }
};

TEST_P(TaskLineWalkPastALikeGate, ArrivesOnlyOnTheTargetsMap) {
    ASSERT_TRUE(waitForText("The cellar below"));
    runFor(1);
    ASSERT_TRUE(EventRoads(*this).tapMission("The cellar below"));

    bool dialogOnTheFields = false;
    ASSERT_TRUE(runUntil(
        [&] {
            dialogOnTheFields = dialogOnTheFields || NpcMenu::getNpcMenu() != nullptr;
            return !GameWorld::current();
        },
        60))
        << "the line leads off the fields";
    EXPECT_FALSE(dialogOnTheFields);
    waitForMap();
    ASSERT_EQ(userData().mapId, sample::kTown);
    EXPECT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }, 60)) << "the elder's dialog";
    const engine::Point at = user().getPosition() / 32;
    EXPECT_LE(std::abs(at.x - kElderAtTheWestEnd.x), kArrival);
    EXPECT_LE(std::abs(at.y - kElderAtTheWestEnd.y), kArrival);
    EXPECT_EQ(userData().mapId, sample::kTown);
    saveScreenshot("task-line-walk-past-a-like-gate");
}

// From out in the fields, and from the gate itself, where the first leg has nothing to walk.
INSTANTIATE_TEST_SUITE_P(, TaskLineWalkPastALikeGate, testing::Values(sample::Tile{10, 21}, kFieldsGate),
                         [](const testing::TestParamInfo<sample::Tile>& info) {
                             return info.index == 0 ? "FromTheFields" : "FromTheGate";
                         });

INSTANTIATE_TEST_SUITE_P(, TaskLineWalk, testing::ValuesIn(kWalks),
                         [](const testing::TestParamInfo<Walk>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace test
