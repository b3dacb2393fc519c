// The event modes of the activity hall played as a player plays them, by touch, by the pedlar's hero: the
// snow battle's throwers and the endless trial's floors are fought on the auto-fight, the scores and the
// result follow what was fought, and what the result lists is in the bag and the record.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;

constexpr uint32_t kSnowCrown = 7901;
constexpr uint32_t kFrostGem = 7902;
/// The other side's throwers on the snow field, and what each scores for the role's side.
constexpr int kThrowers = 4;
constexpr int kScorePerThrower = 40;
/// What a cleared floor of the trial pays, in stones, and adds to the score; each of its shades scores too.
constexpr int kStonesPerFloor = 6;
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
    EXPECT_EQ(textOf("text0"), "Your side: " + ownScore);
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
}

} // namespace
} // namespace test
