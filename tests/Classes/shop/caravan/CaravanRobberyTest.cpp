// A caravan robbed as a player robs it, by touch: the pedlar's hero looks at another's cart on the track,
// robs it, fights its guards on the road, and comes back to the track with the caravan's gold, where the
// news tell of it and the same cart offers no second robbery.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;

/// What Brenna's silk caravan, of the second grade, gives up.
constexpr int64_t kBrennasGoods = 1200;

class CaravanRobbery : public AtLogin {
protected:
    EventRoads roads{*this};
};

TEST_F(CaravanRobbery, TheGuardsFoughtOnTheRoadGiveUpTheGoldAndTheCartIsNotRobbedTwice) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorldAs("pedlar", "saltroad4"));
    const uint16_t town = roleMap();
    const int64_t goldBefore = MainController::userData->getMoney();
    ASSERT_NO_FATAL_FAILURE(roads.openTheCaravanTrack());
    ASSERT_NO_FATAL_FAILURE(roads.robTheCaravanOf("Brenna"));

    EXPECT_EQ(roleMap(), town);
    EXPECT_EQ(MainController::userData->getMoney(), goldBefore + kBrennasGoods);
    EXPECT_TRUE(showsText("Brannoc robbed Brenna's caravan of 1200 gold.")) << "the track's news";
    saveScreenshot("caravan_robbed_track");
    ASSERT_TRUE(waitForDelivery()) << "what the hero regenerates after the guards is read";
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());

    EXPECT_EQ(roads.lookAtTheCaravanOf("Brenna"), "< 60%, too little to rob");
    EXPECT_FALSE(roads.theLookOffersARobbery()) << "a robbed cart offers no second robbery";
    EXPECT_EQ(textOf("5"), "0");
    saveScreenshot("caravan_robbed_look");
}

} // namespace
} // namespace test
