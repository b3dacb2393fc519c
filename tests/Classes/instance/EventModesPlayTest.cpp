// The event modes of the activity hall played as a player plays them, by touch, by the pedlar's hero: the
// snow battle's throwers, the endless trial's floors, the world boss and the seal battle's wardens are fought
// on the auto-fight, the scores and the results follow what was fought, and what they pay is in the bag and
// the record. The vale's herald leads off it once its battle is won.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;

constexpr uint32_t kSnowCrown = 7901;
/// The world boss's spoils: gold and a ruby.
constexpr uint32_t kRuby = 301;
constexpr int64_t kSpoilsGold = 400;
/// What winning the sealed vale pays.
constexpr int64_t kValeGold = 300;
constexpr uint32_t kFrostGem = 7902;
/// The sealed vale's herald, by his template.
constexpr uint32_t kValeHerald = 142;
/// The other side's throwers on the snow field, and what each scores for the role's side.
constexpr int kThrowers = 4;
constexpr int kScorePerThrower = 40;
/// What Brenna, who throws beside the role, scores for each thrower that falls.
constexpr int kAllysScorePerThrower = 20;
/// What a cleared floor of the trial pays, in stones, and adds to the score; each of its shades scores too.
constexpr int kStonesPerFloor = 6;
/// The stones of the first run.
constexpr int kStartingStones = 30;
constexpr int kScorePerFloor = 100;
constexpr int kScorePerShade = 50;

class EventModesPlayed : public AtLogin {
protected:
    void SetUp() override {
        AtLogin::SetUp();
        ASSERT_NO_FATAL_FAILURE(enterTheWorldAs("pedlar", "saltroad4"));
    }

    EventRoads roads{*this};
};

TEST_F(EventModesPlayed, TheSnowBattleIsWonOnTheThrowersFoughtAndItsPrizesReachTheBag) {
    ASSERT_NO_FATAL_FAILURE(roads.playTheSnowBattle());
    saveScreenshot("snow_battle_played_result");
    const std::string ownScore = std::to_string(kThrowers * kScorePerThrower);
    EXPECT_TRUE(isShown("zhankuang")) << "the role's side has won";
    EXPECT_EQ(textOf("5"), ownScore) << "the role's score, on the first line";
    EXPECT_EQ(textOf("6"), std::to_string(kThrowers * kAllysScorePerThrower)) << "Brenna's, beside it";
    EXPECT_EQ(textOf("text0"),
              "Your side: " + std::to_string(kThrowers * (kScorePerThrower + kAllysScorePerThrower)))
        << "the side's total is its two players' scores";
    EXPECT_TRUE(showsText("Snow Crown"));
    EXPECT_TRUE(showsText("Frost GemX3"));

    ASSERT_TRUE(waitForDelivery()) << "what the hero regenerates is read";
    const RoleView client = clientView(*this);
    EXPECT_EQ(countOf(client.bag, kSnowCrown), 1);
    EXPECT_EQ(countOf(client.bag, kFrostGem), 3);
    EXPECT_THAT(differences(client, recordedView(server)), testing::IsEmpty());
    ASSERT_NO_FATAL_FAILURE(roads.leaveTheSnowBattle());
    EXPECT_EQ(MainController::userData->mapKind, MapKind::OpenWorld);
}

TEST_F(EventModesPlayed, TheEndlessTrialCountsTheFloorsFoughtAndPaysTheirStones) {
    ASSERT_NO_FATAL_FAILURE(roads.playTheEndlessTrial());
    saveScreenshot("endless_trial_played_result");
    const int floors = std::stoi(textOf("2"));
    EXPECT_GE(floors, 2) << "the auto-fight clears floor after floor";
    EXPECT_EQ(textOf("4"), std::to_string(floors * kStonesPerFloor)) << "stones gathered";
    const int shades = (std::stoi(textOf("6")) - floors * kScorePerFloor) / kScorePerShade;
    EXPECT_GE(shades, 2 * floors) << "each floor's shades score";
    ASSERT_NO_FATAL_FAILURE(roads.leaveTheEndlessTrial());
    EXPECT_EQ(MainController::userData->mapKind, MapKind::OpenWorld);
    ASSERT_TRUE(waitForDelivery()) << "what the hero regenerates is read";
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());

    // The stones gathered are there to spend on the next run.
    ASSERT_NO_FATAL_FAILURE(roads.enterTheEndlessTrial());
    EXPECT_EQ(textOf("2"), std::to_string(kStartingStones + floors * kStonesPerFloor))
        << "the panel's stones";
}

TEST_F(EventModesPlayed, TheWorldBossFallsToTheRolesBlowsWhichTheRankingCountsAndTheSpoilsArePaid) {
    const RoleView before = clientView(*this);
    ASSERT_NO_FATAL_FAILURE(roads.playTheWorldBoss());
    saveScreenshot("world_boss_fallen");
    EXPECT_TRUE(showsText("1. Brannoc  3000")) << "the hardest hitter";
    const RoleView after = clientView(*this);
    EXPECT_EQ(countOf(after.bag, kRuby), countOf(before.bag, kRuby) + 1);
    EXPECT_EQ(int64_t(after.figures.gold), int64_t(before.figures.gold) + kSpoilsGold);
    EXPECT_THAT(differences(after, recordedView(server)), testing::IsEmpty());
}

TEST_F(EventModesPlayed, TheSealBattlesScoresFollowTheWardensSlainAndTheValeWonPays) {
    const int64_t gold = MainController::userData->getMoney();
    ASSERT_NO_FATAL_FAILURE(roads.playTheSealBattle());
    saveScreenshot("seal_battle_won");
    EXPECT_EQ(textOf("text1"), "180") << "three seals broken";
    EXPECT_EQ(textOf("text2"), "Your rank: 3");
    EXPECT_EQ(MainController::userData->getMoney(), gold + kValeGold);
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());

    // The herald's menu leads off the vale at once, as the seal battle asks nothing on leaving.
    EXPECT_TRUE(waitForText("The seals are broken: your camp has the vale. Herald Osric shows the way out."));
    const sample::Id herald = sample::makeId(sample::kNpcUnit, kValeHerald);
    tapUnit(herald);
    tapUnit(herald);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }, 20)) << "the herald's menu";
    waitForReplies();
    runFor(1);
    ASSERT_TRUE(tapText("Leave this place"));
    waitForMap();
    runFor(2);
    EXPECT_EQ(MainController::userData->mapKind, MapKind::OpenWorld);
    EXPECT_FALSE(MainController::userData->getSealBattleFlag());
}

} // namespace
} // namespace test
