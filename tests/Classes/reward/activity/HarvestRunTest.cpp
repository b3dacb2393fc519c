// The harvest run of the activity hall played by touch: "Go now" leads to the fields' wheat, the run's
// mission counts the sheaves that its line reaps, and Elder Maren takes the run, which the day's events
// count as joined, and pays it as the hall promised.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/EventRoads.h"
#include "tests/support/game/RoleViews.h"

namespace test {
namespace {

using namespace quivane;

constexpr uint32_t kHealingDraught = 201;
constexpr uint32_t kOldCoin = 404;

class HarvestRun : public AtLogin {
protected:
    EventRoads roads{*this};
};

TEST_F(HarvestRun, GoNowLeadsToTheWheatWhoseSheavesTheElderTakesAsTheDaysEventJoined) {
    ASSERT_NO_FATAL_FAILURE(enterTheWorldAs("pedlar", "saltroad4"));
    ASSERT_TRUE(EventRoads::counterReads("Event joined 0/1"));
    const int64_t goldBefore = MainController::userData->getMoney();
    const BagContents bagBefore = clientView(*this).bag;
    ASSERT_NO_FATAL_FAILURE(roads.goOnTheHarvestRun());
    saveScreenshot("harvest_run_handed_in");
    EXPECT_TRUE(EventRoads::counterReads("Event joined 1/1"));
    // The run pays what the hall shows of it: the gold, and its healing draughts and old coins.
    EXPECT_EQ(MainController::userData->getMoney(), goldBefore + 500);
    ASSERT_TRUE(waitForDelivery()) << "what the server sent of its own is read";
    const BagContents bagAfter = clientView(*this).bag;
    for (const auto& [item, count] : {std::pair{kHealingDraught, 3}, std::pair{kOldCoin, 6}})
        EXPECT_EQ(countOf(bagAfter, item), countOf(bagBefore, item) + count) << "item " << item;
    EXPECT_THAT(differences(clientView(*this), recordedView(server)), testing::IsEmpty());
}

} // namespace
} // namespace test
