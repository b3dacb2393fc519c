// The harvest run of the activity hall played by touch: "Go now" leads to the fields' wheat, the run's
// mission counts the sheaves that its line reaps, and Elder Maren takes the run, which the day's events
// count as joined.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;

class HarvestRun : public AtLogin {
protected:
    EventRoads roads{*this};
};

TEST_F(HarvestRun, GoNowLeadsToTheWheatWhoseSheavesTheElderTakesAsTheDaysEventJoined) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorldAs("pedlar", "saltroad4"));
    ASSERT_TRUE(EventRoads::counterReads("Event joined 0/1"));
    const int64_t goldBefore = MainController::userData->getMoney();
    ASSERT_NO_FATAL_FAILURE(roads.goOnTheHarvestRun());
    saveScreenshot("harvest_run_handed_in");
    EXPECT_TRUE(EventRoads::counterReads("Event joined 1/1"));
    EXPECT_EQ(MainController::userData->getMoney(), goldBefore + 500);
    ASSERT_TRUE(waitForDelivery()) << "what the server sent of its own is read";
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
}

} // namespace
} // namespace test
