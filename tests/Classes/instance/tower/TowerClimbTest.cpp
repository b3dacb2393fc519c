// A tower floor climbed as a player climbs it, by the heroes of the sample accounts: from the main menu to a
// floor open to the role, the guardians fought by the auto-fight alone, the floor's score, and its card
// reward, whose close offers the way out, back to the map that the role came from. A role of the player's
// own climbs its first floor in the first hour, once the guide has let it go. A fight that the hero leaves
// in the fields for the tower stays in the fields.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/instance/dungeon/reward/UnderCityReward.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/Unit.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/modules/EventMaps.h"
#include "tests/support/driver/Roads.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/PlayedRoad.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;

/// Seconds; till then a window that has just opened takes no touch.
constexpr double kWindowOpening = 1;
/// What the day's first floor pays besides its own reward.
constexpr int64_t kFirstFloorOfTheDay = 200;

struct Climber {
    const char* account;
    const char* password;
    /// The floor open to the role, its picture on the tower's page, and what it pays.
    const char* floor;
    const char* picture;
    uint32_t exp;
    uint32_t gold;
};

std::ostream& operator<<(std::ostream& out, const Climber& climber) {
    return out << climber.account << "'s hero";
}

class TowerClimb : public PlayedRoad, public testing::WithParamInterface<Climber> {
protected:
    static UserData& userData() { return *MainController::userData; }

    void enterTheWorld(const Climber& climber) {
        start(kOverHttp);
        logIn(climber.account, climber.password);
        tapServer(0);
        ASSERT_TRUE(waitFor("jinruyouxi")) << "the role list";
        tap("jinruyouxi");
        ASSERT_TRUE(runUntil([] { return GameWorld::current() && GameWorld::current()->getUser(); }, 60));
        waitForReplies();
        runFor(2);
    }

    /// The HUD's auto-fight button opens its settings, whose Start starts it.
    void fightOnItsOwn() {
        RoadWalker(*this).tapHudIcon("auto-fight");
        ASSERT_TRUE(waitFor("kqgj"));
        runFor(kWindowOpening);
        ASSERT_TRUE(tap("kqgj"));
        ASSERT_TRUE(runUntil([] { return userData().isOnHook(); }, 5));
    }
};

TEST_P(TowerClimb, AFloorOpenToTheRoleIsClearedByTheAutoFightAndItsResultLeadsBack) {
    const Climber& climber = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterTheWorld(climber));
    const uint16_t cameFrom = roleMap();
    ASSERT_NE(cameFrom, sample::kTowerFloorMap);

    RoadWalker(*this).openMainMenu();
    ASSERT_TRUE(tap("6"));
    ASSERT_TRUE(waitForText(climber.floor));
    runFor(kWindowOpening);
    ASSERT_TRUE(tap(climber.picture));
    ASSERT_TRUE(waitFor("lq"));
    runFor(kWindowOpening);
    ASSERT_TRUE(tap("lq"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), std::string("Enter ") + climber.floor + "?");
    confirm();
    waitForMap();
    ASSERT_EQ(roleMap(), sample::kTowerFloorMap);
    const int64_t goldBefore = userData().getMoney();

    ASSERT_NO_FATAL_FAILURE(fightOnItsOwn());
    ASSERT_TRUE(runUntil([this] { return findNode<UnderCityResult>() != nullptr; }, 150))
        << "the last guardian falls, and the floor's score shows";
    runFrames(2);
    saveScreenshot(std::string("tower_climb_score_") + climber.account);
    EXPECT_EQ(textOf("tx1"), "5") << "guardians slain";
    EXPECT_EQ(textOf("tx16"), std::to_string(climber.exp));
    EXPECT_EQ(textOf("tx17"), std::to_string(climber.gold));
    EXPECT_EQ(userData().getMoney(), goldBefore + climber.gold + kFirstFloorOfTheDay);

    ASSERT_TRUE(runUntil([] { return UnderCityReward::instance() != nullptr; }, 10))
        << "the card reward follows the score";
    runFor(kWindowOpening);
    saveScreenshot(std::string("tower_climb_cards_") + climber.account);
    ASSERT_TRUE(tap("close"));
    ASSERT_TRUE(waitForConfirm()) << "a free turn is left, and the player is asked first";
    EXPECT_NE(confirmText(), "Leave now and go back?");
    confirm();
    ASSERT_TRUE(runUntil([this] { return confirmText() == "Leave now and go back?"; }, 3));
    confirm();
    waitForMap();
    EXPECT_EQ(roleMap(), cameFrom);
    EXPECT_EQ(userData().mapId, cameFrom);
    runFor(2);
    saveScreenshot(std::string("tower_climb_back_") + climber.account);
    EXPECT_FALSE(userData().isOnHook()) << "the hunt ends with the floor, as with a dungeon";
    expectViewsAgree("the climb");
}

/// The fields' first slime; the first guardian of every floor bears its number too, each on its own map.
const sample::Id kNumberOne = sample::makeId(sample::kMonsterUnit, 1);
constexpr std::pair<int, int> kSlimesPlace{12, 22};
/// Where the floor puts its first guardian.
constexpr std::pair<int, int> kFirstGuardiansPlace{16, 13};
/// Enough that the slime outlives the walk through the menus.
constexpr uint32_t kSturdy = 5000;

std::pair<int, int> tileOf(const sample::Monster& monster) {
    return {monster.body.tile.x, monster.body.tile.y};
}

/// The demo hero in the fields, a few steps from the first slime.
class TowerFromTheFields : public InGame {
protected:
    void prepare(sample::Realm& realm) override {
        auto& role = realm.state<sample::Role>();
        role.map.id = sample::kField;
        role.tile = {10, 22};
        sample::Monster* slime =
            realm.state<sample::World>().regions.at(sample::kField).findMonster(kNumberOne);
        slime->body.hp = slime->body.maxHp = kSturdy;
    }

    /// The monster numbered 1 on that map, as the stand-in has it.
    sample::Monster numberOne(uint16_t mapId) {
        sample::Monster found;
        server.with([&](sample::Realm& realm) {
            if (const sample::Monster* monster =
                    realm.state<sample::World>().regions.at(mapId).findMonster(kNumberOne))
                found = *monster;
        });
        return found;
    }
};

TEST_F(TowerFromTheFields, TheSlimeThatTheHeroLeavesGoesHomeInTheFieldsAndTheFloorsGuardianKeepsItsPlace) {
    for (double spent = 0; spent < 10 && numberOne(sample::kField).body.hp == kSturdy; spent += 0.5) {
        tapUnit(kNumberOne);
        runFor(0.5);
    }
    ASSERT_LT(numberOne(sample::kField).body.hp, kSturdy) << "the hero strikes the slime, which fights back";

    RoadWalker(*this).openMainMenu();
    ASSERT_TRUE(tap("6"));
    ASSERT_TRUE(waitForText("Stair of Rain"));
    runFor(kWindowOpening);
    ASSERT_TRUE(tap("kuang1"));
    ASSERT_TRUE(waitFor("lq"));
    runFor(kWindowOpening);
    ASSERT_TRUE(tap("lq"));
    ASSERT_TRUE(waitForConfirm());
    confirm();
    waitForMap();
    ASSERT_EQ(roleMap(), sample::kTowerFloorMap);
    runFor(1);

    const sample::Monster slime = numberOne(sample::kField);
    EXPECT_EQ(slime.body.hp, kSturdy) << "the slime has gone home whole";
    EXPECT_EQ(tileOf(slime), kSlimesPlace);
    const sample::Monster guardian = numberOne(sample::kTowerFloorMap);
    EXPECT_EQ(tileOf(guardian), kFirstGuardiansPlace);
    EXPECT_EQ(guardian.body.hp, guardian.body.maxHp);
    EXPECT_LT(guardian.body.maxHp, kSturdy) << "the floor's own guardian, not the slime";
    const Unit* shown = unit(kNumberOne);
    ASSERT_NE(shown, nullptr) << "the first guardian shows";
    EXPECT_EQ(shown->getPosition(),
              tileCentre({float(kFirstGuardiansPlace.first), float(kFirstGuardiansPlace.second)}));
}

INSTANTIATE_TEST_SUITE_P(EachAccountsHero, TowerClimb,
                         testing::Values(Climber{"wanderer", "demo123", "Stair of Rain", "kuang1", 600, 300},
                                         Climber{"pedlar", "saltroad4", "Stair of Rain", "kuang1", 600, 300}),
                         [](const testing::TestParamInfo<Climber>& info) { return info.param.account; });

} // namespace
} // namespace test
