// The ways back, played by a level-12 hero as a player plays them, by touches: the seal battle, the world
// boss and the snow battle refuse a join outside their hours in their own words; at their hours the hero, who
// cannot beat what waits there, leaves by the NPC whom the arrival names; a hero who comes back once the
// event is over stands where it came from; and the Town Scroll takes the hero from the fields to the town, or
// says why it cannot.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/modules/Combat.h"
#include "sample/server/modules/DayClock.h"
#include "sample/server/modules/EventHours.h"
#include "sample/server/modules/EventMaps.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;

/// Seconds; till then a window that has just opened takes no touch.
constexpr double kWindowOpening = 1;
constexpr sample::Tile kInTown{41, 22};
constexpr sample::Tile kOnTheFields{12, 18};

/// The hall's joins of the timed events, as a player taps them.
const ScreenRow kHall[] = {
    {"CHuoDong", hudIcon("activities"), "huodong/ui_huodong_new.gui.xml"},
    {"SealBattle", fromScreen("CHuoDong", "shiduan [Seal battle] but1"), ""},
    {"WorldBoss", fromScreen("CHuoDong", "shiduan huadong^ [World boss] but1"), ""},
    {"SnowBattle", fromScreen("CHuoDong", "shiduan huadong^ [Snow battle] but1"), ""},
};

struct Event {
    const ScreenRow& join;
    const sample::EventHours& (*hours)();
    uint16_t map;
    /// The NPC who leads off the map, by his template, and what he says in the chat on the arrival.
    uint32_t guide;
    const char* namedOnArrival;
    /// What the map shows once the hero is there and the event under way.
    const char* underWay;
    /// Whether the way out asks first.
    bool asks;
};

const Event kEvents[] = {
    {kHall[1], sample::sealBattleHours, sample::kSealBattleMap, 142,
     "Herald Osric:Tap me, just below you, whenever you wish to leave the vale.", "Seal of the North", false},
    {kHall[2], sample::worldBossHours, sample::kWorldBossMap, 141,
     "Warden Holt:Tap me, just below you, whenever you wish to leave the den.",
     "Gorrum the Ogre Chief is awake!", true},
};

class WaysBack : public AtLogin {
protected:
    void SetUp() override {
        AtLogin::SetUp();
        server.with([](sample::Realm& realm) { sample::placeRole(realm, sample::kTown, kInTown); });
        ASSERT_NO_FATAL_FAILURE(enterTheWorldAs("wanderer", "demo123"));
    }

    sample::Tile recordTile() {
        sample::Tile tile{};
        server.with([&](sample::Realm& realm) { tile = realm.state<sample::Role>().tile; });
        return tile;
    }
    void expectWhereItStood(sample::Tile stood) {
        EXPECT_EQ(roleMap(), sample::kTown);
        EXPECT_EQ(MainController::userData->mapId, sample::kTown);
        EXPECT_EQ(recordTile().x, stood.x);
        EXPECT_EQ(recordTile().y, stood.y);
    }
    void join(const Event& event) {
        RoadWalker(*this).follow(kHall, event.join);
        waitForReplies();
    }
    /// Taps the NPC who leads off the map, as a player who has read his name does, and takes his way out.
    void leaveBy(const Event& event) {
        const sample::Id guide = sample::makeId(sample::kNpcUnit, event.guide);
        tapUnit(guide);
        tapUnit(guide);
        ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }, 20)) << "the guide's menu";
        waitForReplies();
        runFor(kWindowOpening);
        ASSERT_TRUE(tapText("Leave this place"));
        if (event.asks) {
            ASSERT_TRUE(waitForConfirm());
            confirm();
        }
        waitForMap();
        runFor(2);
    }
};

TEST_F(WaysBack, OutsideTheirHoursTheEventsRefuseTheJoinInTheirOwnWords) {
    const std::pair<const ScreenRow&, const sample::EventHours& (*)()> joins[] = {
        {kHall[1], sample::sealBattleHours},
        {kHall[2], sample::worldBossHours},
        {kHall[3], sample::snowBattleHours},
    };
    // The clock says half past nine in the morning.
    for (const auto& [row, hours] : joins) {
        SCOPED_TRACE(row.screen);
        server.forgetRequests();
        RoadWalker(*this).follow(kHall, row);
        waitForReplies();
        EXPECT_EQ(warningLine(), hours().closedWord);
        runFor(4);
        EXPECT_EQ(confirmText(), "") << "no call comes";
        EXPECT_EQ(roleMap(), sample::kTown);
        EXPECT_EQ(MainController::userData->mapKind, MapKind::OpenWorld);
        EXPECT_FALSE(server.received(0x6500) || server.received(0x6900) || server.received(0x7000))
            << "the mode is not asked";
        saveScreenshot(std::string("ways-back-refused-") + std::string(row.screen));
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
    }
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
}

TEST_F(WaysBack, AtTheirHoursAHeroWhoCannotWinLeavesByTheGuideThatTheArrivalNames) {
    for (const Event& event : kEvents) {
        SCOPED_TRACE(event.join.screen);
        server.with([&](sample::Realm& realm) { sample::skipToTheHours(realm, event.hours()); });
        const sample::Tile stood = recordTile();
        join(event);
        waitForMap();
        ASSERT_EQ(roleMap(), event.map);
        EXPECT_TRUE(waitForText(event.namedOnArrival));
        EXPECT_TRUE(waitForText(event.underWay));
        saveScreenshot(std::string("ways-back-arrived-") + std::string(event.join.screen));
        ASSERT_NO_FATAL_FAILURE(leaveBy(event));
        expectWhereItStood(stood);
        EXPECT_FALSE(MainController::userData->getSealBattleFlag() ||
                     MainController::userData->getWorldBossFlag());
        ASSERT_EQ(RoadWalker(*this).wayOut(), "");
    }
}

TEST_F(WaysBack, AHeroWhoFallsInTheValeRisesInTheTownWhereItStood) {
    server.with(sample::skipToTheSealBattle);
    const sample::Tile stood = recordTile();
    join(kEvents[0]);
    waitForMap();
    ASSERT_EQ(roleMap(), sample::kSealBattleMap);
    runFor(2);
    server.with([](sample::Realm& realm) {
        sample::hurtRole(realm, realm.state<sample::Role>().maxHp, {.name = "Seal Warden"});
    });
    ASSERT_TRUE(runUntil([] { return KillPopup::getInstance() != nullptr; }, 5)) << "the revive pop-up";
    runFor(kWindowOpening);
    ASSERT_TRUE(tap("b1")) << "rising in the town";
    waitForMap();
    runFor(2);
    expectWhereItStood(stood);
    EXPECT_GT(user().getHP(), 0u);
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
}

TEST_F(WaysBack, AHeroThatComesBackOnceTheBattleIsOverStandsWhereItCameFrom) {
    server.with(sample::skipToTheSealBattle);
    const sample::Tile stood = recordTile();
    join(kEvents[0]);
    waitForMap();
    ASSERT_EQ(roleMap(), sample::kSealBattleMap);
    runFor(2);

    // The connection drops, and by the time the hero is back the hour of the battle has gone.
    server.with([](sample::Realm& realm) { sample::moveClockOn(realm, 3600); });
    server.cut();
    ASSERT_TRUE(waitForConfirm()) << "the lost connection is told";
    confirm();
    ASSERT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::Login; }, 20));
    ASSERT_TRUE(waitFor("button3"));
    tap("button3");
    waitForReplies();
    tapServer(0);
    ASSERT_TRUE(waitFor("jinruyouxi")) << "the role list";
    EXPECT_TRUE(showsText("Resting in Greenhollow")) << "the list tells where the hero will stand";
    tap("jinruyouxi");
    ASSERT_TRUE(runUntil([] { return GameWorld::current() && GameWorld::current()->getUser(); }, 60));
    waitForReplies();
    runFor(2);
    expectWhereItStood(stood);
    EXPECT_EQ(MainController::userData->mapKind, MapKind::OpenWorld);
    saveScreenshot("ways-back-after-the-battle");
}

TEST_F(WaysBack, TheTownScrollTakesTheHeroHomeOrSaysWhyItCannot) {
    struct Case {
        uint16_t map;
        sample::Tile tile;
        /// Empty where the scroll takes the hero home.
        const char* refusal;
    };
    const Case cases[] = {
        {sample::kTown, kInTown, "You are in Greenhollow already."},
        {sample::kField, kOnTheFields, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.map);
        if (roleMap() != each.map) {
            travelTo(each.map, each.tile);
            runFor(2);
        }
        const auto scrolls = [] {
            return MainController::userData->getPacksack()->countTempIdItems(sample::kTownScroll);
        };
        const int before = scrolls();
        RoadWalker walker(*this);
        walker.openMainMenu();
        ASSERT_TRUE(tap("1")) << "the bag";
        ASSERT_TRUE(runUntil([] { return Packsack::getInstance() != nullptr; }));
        runFor(kWindowOpening);
        const auto* scroll = MainController::userData->getPacksack()->getItemByTempId(sample::kTownScroll);
        ASSERT_NE(scroll, nullptr);
        tap(*Packsack::getInstance()->getItemShow(scroll->slot));
        runFor(kWindowOpening);
        ASSERT_TRUE(walker.tapStep("{Use}"));
        if (*each.refusal) {
            waitForReplies();
            EXPECT_EQ(warningLine(), each.refusal);
            EXPECT_EQ(confirmText(), "") << "nothing is asked";
            EXPECT_EQ(scrolls(), before);
            ASSERT_EQ(walker.wayOut(), "");
            continue;
        }
        ASSERT_TRUE(waitForConfirm());
        EXPECT_EQ(confirmText(), "Read the scroll and return to town?");
        confirm();
        waitForMap();
        runFor(2);
        EXPECT_EQ(roleMap(), sample::kTown);
        EXPECT_EQ(MainController::userData->mapId, sample::kTown);
        EXPECT_EQ(scrolls(), before - 1);
        saveScreenshot("ways-back-town-scroll");
        EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
        ASSERT_EQ(walker.wayOut(), "");
    }
}

} // namespace
} // namespace test
