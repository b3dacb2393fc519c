// A reply cut short changes nothing, but it ends what its request made the screen wait for: the net wait goes
// at once, rather than at its time-out, and a screen that has shown nothing yet goes with it, so that the
// player's next tap reaches the screen below and opens the screen again.

#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/game/ScreenRoads.h"

#include <ranges>

namespace test {
namespace {

/// Far less than the net wait's own time-out.
constexpr double kWaitEndsWithin = 1;

struct CutShortCase {
    const char* name;
    /// The row of the screen table that is walked, its last step sending the request.
    std::string_view screen;
    uint16_t request;
    /// The reply, its count or its fields promised and cut off.
    Packet cutShort;
    /// What the player taps next on the screen that the road came from, as the road's steps read: a text in
    /// brackets, or "(yes)" for the confirm box. Empty where that screen goes too: the road is walked again.
    std::string_view again;
};

const CutShortCase kCases[] = {
    {"PetCardSaleList", "PetCardSelect", 0x6630, Packet(0x6631).u16(3), "b2"},
    {"WishingWell", "TreviFountain", 0x7801, Packet(0x7802).u8(2), "but1"},
    {"QuizSet", "ActivityAnswer", 0x6200, Packet(0x6201), {}},
    {"GuildFounding", "LegionCreate", 0x38FE, Packet(0x38FF).u8(1), "[Found a guild]"},
    {"BagShop", "NpcTradeUI", 0x2613, Packet(0x2614).u16(0), "shangdianniu"},
    {"DailyTaskList", "DailyTaskUI", 0x2720, Packet(0x2721).u16(3), "myzt"},
};

class CutShortReply : public OnTheRoads, public testing::WithParamInterface<CutShortCase> {
protected:
    const ScreenRow& row() const {
        const auto found = std::ranges::find(kScreenTable, GetParam().screen, &ScreenRow::screen);
        EXPECT_NE(found, std::end(kScreenTable));
        return *found;
    }
    void tapAgain(std::string_view steps) {
        while (!steps.empty()) {
            const size_t end = steps.starts_with('[') ? steps.find(']') + 1 : steps.find(' ');
            const std::string step(steps.substr(0, end));
            steps.remove_prefix(std::min(steps.size(), end == steps.npos ? steps.size() : end + 1));
            runFrames(2);
            if (step == kConfirm) {
                if (waitForConfirm())
                    confirm();
            } else if (step.starts_with('[')) {
                EXPECT_TRUE(tapText(step.substr(1, step.size() - 2))) << step;
            } else {
                EXPECT_TRUE(tap(step)) << step;
            }
        }
    }
};

TEST_P(CutShortReply, EndsTheWaitAndTheNextTapOpensTheScreen) {
    const CutShortCase& cut = GetParam();
    server.replyTo(cut.request, cut.cutShort);
    // A question that a whole reply would raise is not asked.
    allowSettledConfirms();
    follow(kScreenTable, row());
    runFor(kWaitEndsWithin);
    EXPECT_FALSE(netWaitShown()) << "the wait lasts until its time-out";
    EXPECT_FALSE(isOpen(row().screen)) << "a screen that has shown nothing stays on the stack";

    server.restore(cut.request);
    if (cut.again.empty())
        follow(kScreenTable, row());
    else
        tapAgain(cut.again);
    waitForReplies();
    runFor(kWaitEndsWithin);
    EXPECT_TRUE(isOpen(row().screen)) << "the tap after the cut reply did not reach the screen below";
}

INSTANTIATE_TEST_SUITE_P(Cases, CutShortReply, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CutShortCase>& info) { return info.param.name; });

} // namespace
} // namespace test
