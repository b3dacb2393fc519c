// Every screen of the table, opened over the sample's layouts and then over their contrary build, in which
// every root, canvas and scroll pane takes touches, every pane scrolls both ways and whatever a layout hides
// shows. A screen sets for itself what its code is to set, so it must show the same and give each touch to
// the same component in both, but for what the row allows: what the screen leaves to its layout. Each row
// then leaves by the player's way out, the frame's close taken by a tap, and checks that the game still
// plays.
//
// By default the rows of a fixed sample run; CONTRARY_SWEEP=full runs every row.

#include "Classes/hud/message/PopUpUI.h"
#include "tests/Classes/screens/ContraryAllowances.h"
#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/game/InterfaceLook.h"
#include "tests/support/game/ScreenRoads.h"

#include <algorithm>
#include <cstdlib>

namespace test {
namespace {

/// What a screen that opens is given to settle before it is looked at.
constexpr double kSettleSeconds = 1;
/// How many times the close is tapped, a second apart, before it counts as not answered: enough for a deal of
/// ten summoned cards, which turns one each half second, stops at a rare card until a touch, and lets the
/// close answer only once every card shows.
constexpr int kCloseTaps = 8;

/// The rows that run by default: frames with pages and lists inside them, and screens of every kind of road.
constexpr std::string_view kSampledRows[] = {
    "FriendListUI", "FoeListUI", "CNEAR",   "LegionLog",  "MailMenuUI", "RoleBag",       "TeamListUI",
    "ItemRefining", "NpcDepot",  "CDivine", "ChatRoomUI", "SignIn",     "LegionMembers", "UnderCityResult",
};

bool fullSweep() {
    const char* sweep = std::getenv("CONTRARY_SWEEP");
    return sweep && std::string_view(sweep) == "full";
}

class ContraryLayouts : public OnTheRoads, public testing::WithParamInterface<size_t> {
protected:
    void SetUp() override {
        if (!fullSweep() && std::ranges::find(kSampledRows, row().screen) == std::end(kSampledRows))
            GTEST_SKIP() << "outside the sample; CONTRARY_SWEEP=full runs every row";
        buildAs(row().edition);
        OnTheRoads::SetUp();
    }
    void prepare(sample::Realm& realm) override {
        if (row().role)
            row().role(realm);
    }

    const ScreenRow& row() const { return kScreenTable[GetParam()]; }

    /// Walks the road from the town and looks at the screen once it has settled, at the layouts that were
    /// not open before the first walk: what a walk leaves open, as the HUD's portrait of a target, shows in
    /// the next.
    InterfaceLook openAndLook() {
        backToTown();
        server.with([&](sample::Realm& realm) {
            if (row().renew)
                row().renew(realm);
        });
        follow(kScreenTable, row());
        if (!runUntil([&] { return isOpen(row().screen); })) {
            ADD_FAILURE() << "it does not open";
            return {};
        }
        if (row().fleeting) {
            runFor(0.5);
        } else {
            waitForReplies();
            runFor(kSettleSeconds);
        }
        return lookAtTheInterface(*this, before_);
    }

    /// Whether the frame's close is what takes a touch at its place: a screen on top that holds every touch,
    /// as a picker does, leaves the player no way to the close of the screen beneath.
    bool closeTakesItsTouch() const {
        const std::optional<Widget> close = find("close");
        return close && takerAt(close->rect.centre()) == close->node;
    }

    size_t openBoxes() const {
        return size_t(std::ranges::count_if(findAll<quivane::PopUpUI>(), [](const quivane::PopUpUI* box) {
            return !box->getIsClosed() && box->isVisible();
        }));
    }

    std::set<int> before_;
};

TEST_P(ContraryLayouts, LooksAndAnswersAsOverTheSampleLayouts) {
    SCOPED_TRACE(std::string(roadKindName(row().road.kind)) + " road to " + std::string(row().screen));
    before_ = openSurfaces();
    const InterfaceLook plain = openAndLook();
    ASSERT_FALSE(HasFailure());
    const bool closeReachable = closeTakesItsTouch();
    ASSERT_EQ(wayOut(), "") << "the way out fails over the sample's layouts";

    useContraryLayouts();
    const ContraryBlockedRoad* blocked = blockedRoad(row().screen);
    if (blocked && blocked->at == ContraryBlockedRoad::At::Opening)
        GTEST_SKIP() << "over the contrary layouts the road is blocked: " << blocked->reason;
    const InterfaceLook contrary = openAndLook();
    ASSERT_FALSE(HasFailure());
    saveScreenshot("contrary_" + std::string(row().screen));
    for (const LookDifference& difference : differences(plain, contrary)) {
        EXPECT_TRUE(isAllowed(difference))
            << "Over the sample's layouts (first) and their contrary build (second), " << difference.what;
    }

    // The frame's close, where a player reaches it over the sample's layouts, tapped, takes the screen away
    // or back a step, or asks first in a box: a confirm box, or a message box that comes over the close and
    // holds its touch. A screen that is still revealing what it shows may let a tap pass, as a player finds
    // who taps again.
    if (const std::optional<Widget> close = find("close"); close && closeReachable) {
        const size_t boxes = openBoxes();
        const auto stays = [&] {
            const std::optional<Widget> now = find("close");
            return now && now->node == close->node && isOpen(row().screen) && openBoxes() == boxes &&
                   closeTakesItsTouch();
        };
        bool answered = false;
        for (int attempt = 0; attempt < kCloseTaps && !answered; ++attempt) {
            tap(*close->node);
            answered = runUntil([&] { return !stays(); }, 1);
        }
        EXPECT_TRUE(answered) << "a tap on the " << close->kind << " \"close\" is not answered";
    }
    if (blocked && blocked->at == ContraryBlockedRoad::At::Walk)
        GTEST_SKIP() << "over the contrary layouts the walk is blocked: " << blocked->reason;
    expectStillPlays("the road over the contrary layouts");
}

std::string rowName(const testing::TestParamInfo<size_t>& info) {
    const ScreenRow& row = kScreenTable[info.param];
    return std::string(row.screen) + "_" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Table, ContraryLayouts, testing::Range(size_t{0}, std::size(kScreenTable)), rowName);

} // namespace
} // namespace test
