// The time left of an auction row, in the words of the installed texts.

#include "Classes/shop/auction/AuctionReplies.h"
#include "tests/support/game/GameTest.h"

namespace test {
namespace {

using namespace quivane;

class AuctionTimeText : public GameTest {};

TEST_F(AuctionTimeText, ShowsWholeHoursAndLessThanOneBelowAnHour) {
    launchInstalled();
    const std::pair<uint32_t, std::string> cases[] = {{0, "<1h"},  {59, "<1h"},   {60, "1h"},
                                                      {119, "1h"}, {3599, "59h"}, {7200, "120h"}};
    for (const auto& [minutes, shown] : cases)
        EXPECT_EQ(remainingTimeText(minutes), shown) << minutes;
}

} // namespace
} // namespace test
