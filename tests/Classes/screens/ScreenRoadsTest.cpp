// Every screen of the game, reached as a player reaches it. Each row of the table is a case of its own, in a
// process of its own: the road is walked once with the screen's layout taken out of the content, where the
// screen must refuse cleanly (a screen that draws itself has no layout to take out), and once more with it,
// where the screen must draw with nothing missing and no text cut, over another or a button, or half on a
// picture, and close again; a panel of an event's map closes as the player leaves the map. Neither walk may
// leave a request unanswered or bring an item whose details are not its template's. The layout goes first, as
// a layout that has been read once is kept.

#include "tests/support/game/ScreenRoads.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "engine/base/Missing.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "sample/server/modules/World.h"
#include "tests/Classes/screens/ScreenTable.h"

#include <ranges>

namespace test {
namespace {

using namespace quivane;

/// What a screen that opens is given to settle before it is looked at.
constexpr double kSettleSeconds = 1;
/// A notice that fades on its own is looked at while it shows, this long after it opens, as it has faded in.
constexpr double kFleetingLook = 0.5;

class ScreenRoads : public OnTheRoads, public testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        buildAs(row().edition);
        OnTheRoads::SetUp();
    }
    void prepare(sample::Realm& realm) override {
        if (row().role)
            row().role(realm);
    }

    const ScreenRow& row() const { return kScreenTable[GetParam()]; }
    std::string layout() const { return std::string(row().layout); }

    /// A road may end on an event's own map, which has no main menu: the next walk and the check that the
    /// game still plays set off from the town.
    void walk() {
        backToTown();
        follow(kScreenTable, row());
    }

    /// What the game has logged since `from` lines, each line that names the text.
    std::vector<std::string> linesSince(size_t from, std::string_view text) const {
        std::vector<std::string> found;
        size_t place = 0;
        const std::string all = logged();
        for (const auto line : std::views::split(std::string_view(all), '\n')) {
            const std::string_view view(line.begin(), line.end());
            if (place++ >= from && view.find(text) != view.npos)
                found.emplace_back(view);
        }
        return found;
    }
    size_t linesLogged() const { return size_t(std::ranges::count(logged(), '\n')); }

    static bool layoutShown(const std::string& layout) {
        return ui::UEEditDecode::getInstance()->getSurfaceWithName(layout) != nullptr;
    }
};

TEST_P(ScreenRoads, RefusesWithoutItsLayoutThenDrawsWithItAndCloses) {
    SCOPED_TRACE(std::string(roadKindName(row().road.kind)) + " road to " + std::string(row().screen));

    if (!layout().empty() && row().layoutHeldBy.empty()) {
        loseFile(layout());
        const uint64_t missingBefore = engine::missingReportCount();
        const size_t linesBefore = linesLogged();
        walk();
        runFor(1);
        EXPECT_FALSE(layoutShown(layout()));
        // A page may stay in its frame, empty, for the next choice; a screen must not stay on the main stack.
        const MenuManage* stack = mainScreenStack();
        const MenuController* top = stack ? stack->getController() : nullptr;
        EXPECT_FALSE(top && className(*top) == row().screen) << "it stays on the stack without " << layout();
        EXPECT_FALSE(netWaitShown()) << "a net wait is left";
        EXPECT_EQ(confirmText(), "") << "a box is left";
        EXPECT_EQ(linesSince(linesBefore, layout()).size(), 1u) << "the absent layout is not logged once:\n"
                                                                << logged();
        EXPECT_EQ(engine::missingReportCount() - missingBefore, 1u) << "more is missing than the layout:\n"
                                                                    << logged();
        restoreFile(layout());
        expectStillPlays("the road without the layout");
        if (HasFatalFailure())
            return;
    }

    const uint64_t missingWith = engine::missingReportCount();
    walk();
    ASSERT_TRUE(runUntil([&] { return isOpen(row().screen); })) << "it does not open";
    if (row().fleeting) {
        runFor(kFleetingLook);
    } else {
        waitForReplies();
        runFor(kSettleSeconds);
    }
    EXPECT_TRUE(layout().empty() || layoutShown(layout())) << layout() << " is not shown";
    EXPECT_TRUE(expectViewsAgreeOnceSettled("at the road's end")) << "the client does not settle";
    (void)timePaintedFrame();
    saveScreenshot("screen_" + std::string(row().screen));
    const std::vector<LookFinding> findings = lookAtTheScreen(row().overlaps);
    EXPECT_TRUE(findings.empty()) << "the screen does not look right:\n" << describe(findings);
    EXPECT_EQ(engine::missingReportCount(), missingWith) << "something is missing:\n" << logged();

    expectStillPlays("the road's end");
    // A panel of an event's map goes as the player leaves the map.
    leave(row());
    EXPECT_TRUE(runUntil([&] { return !isOpen(row().screen); }, 2)) << "it does not close";
    // A layout that the HUD holds stays with the HUD.
    EXPECT_FALSE(!layout().empty() && row().layoutHeldBy.empty() && layoutShown(layout()))
        << layout() << " stays";
    expectEveryRequestAnswered("on the road to the screen or on it");
    expectOnlyRealItemsSent("on the road to the screen or on it");
}

std::string rowName(const testing::TestParamInfo<size_t>& info) {
    const ScreenRow& row = kScreenTable[info.param];
    return std::string(row.screen) + "_" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Table, ScreenRoads, testing::Range(size_t{0}, std::size(kScreenTable)), rowName);

} // namespace
} // namespace test
