// Every screen of the table, opened over the sample's layouts and then over each of their two contrary
// builds, whose defaults are opposite: in one every root, canvas and scroll pane takes touches, every pane
// scrolls both ways and whatever a layout hides shows; in the other none of them takes touches and no pane
// scrolls. In both, the main root is a larger one above the sample's root, named otherwise and off the
// screen's centre, and every text has a face of the build's. A screen sets for itself what its code is to
// set, so it must show the same, give each touch to the same component and leave every node of its layouts
// in the same state in all three: touch flags, visibility, scroll directions, the faces and z-orders of what
// the code creates or restyles, and the parent and position of what it adds. Only what the screen leaves to
// its layout may differ: the row allows it. Each row then leaves by the player's way out, the frame's close
// taken by a tap, and checks that the game still plays.
//
// By default the rows of a fixed sample run; CONTRARY_SWEEP=full runs every row.

#include "Classes/hud/message/PopUpUI.h"
#include "tests/Classes/screens/ContraryAllowances.h"
#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/game/InterfaceLook.h"
#include "tests/support/game/ScreenRoads.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <utility>

namespace test {
namespace {

/// What a screen that opens is given to settle before it is looked at.
constexpr double kSettleSeconds = 1;
/// How many times the close is tapped, a second apart, before it counts as not answered: enough for a deal of
/// ten summoned cards, which turns one each half second, stops at a rare card until a touch, and lets the
/// close answer only once every card shows.
constexpr int kCloseTaps = 8;

/// The rows that run by default: frames with pages and lists inside them, screens of every kind of road, the
/// screens that switch off a root or place on one, and a window that a layer holds.
constexpr std::string_view kSampledRows[] = {
    "FriendListUI",
    "FoeListUI",
    "CNEAR",
    "LegionLog",
    "MailMenuUI",
    "RoleBag",
    "TeamListUI",
    "ItemRefining",
    "NpcDepot",
    "CDivine",
    "ChatRoomUI",
    "SignIn",
    "LegionMembers",
    "UnderCityResult",
    "UnderCitySacrificeUI",
    "ChildMenuUI",
    "NpcMarket",
    "UnderCityStarUI",
    "LegionBattleLBContainer",
    "LBCapable",
    "LBPvpMatch",
    "LegionUndercityRankUI",
    "AchievementRank",
    "FashionComp",
    "FashionTip",
    "MailInputUI",
    "MissionDetailPop",
};

std::string_view sideName(Contrary build) {
    return build == Contrary::On ? "on" : "off";
}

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
    /// Null where the road fails, which has said why.
    std::optional<InterfaceLook> openAndLook() {
        const int failuresBefore = failures();
        backToTown();
        server.with([&](sample::Realm& realm) {
            if (row().renew)
                row().renew(realm);
        });
        follow(kScreenTable, row());
        if (!runUntil([&] { return isOpen(row().screen); })) {
            ADD_FAILURE() << "it does not open";
            return std::nullopt;
        }
        if (row().fleeting) {
            runFor(0.5);
        } else {
            waitForReplies();
            runFor(kSettleSeconds);
        }
        if (failures() != failuresBefore)
            return std::nullopt;
        return lookAtTheInterface(*this, before_);
    }

    /// The failures of the test so far.
    static int failures() {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        int failed = 0;
        for (int part = 0; part < result.total_part_count(); ++part)
            failed += result.GetTestPartResult(part).failed();
        return failed;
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

    /// The frame's close, where a player reaches it over the sample's layouts, tapped, takes the screen away
    /// or back a step, or asks first in a box: a confirm box, or a message box that comes over the close and
    /// holds its touch. A screen that is still revealing what it shows may let a tap pass, as a player finds
    /// who taps again.
    void expectTheCloseAnswers(bool reachable) {
        const std::optional<Widget> close = find("close");
        if (!close || !reachable)
            return;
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

    /// Whether another row of the row's screen opens that layout, as a screen that has a page of its own in a
    /// frame besides its first road does: the entries of that layout are that row's to use.
    bool isAnotherRowsLayout(std::string_view layout) const {
        return layout != row().layout && std::ranges::any_of(kScreenTable, [&](const ScreenRow& other) {
                   return other.screen == row().screen && other.layout == layout;
               });
    }

    /// Every component that an entry of the row's screen allows differs over one of the two builds: an entry
    /// that nothing uses any more allows what its screen may later leave to its layout unread.
    void expectNoStaleAllowance(const std::set<std::pair<const LeftToTheLayout*, std::string>>& used) const {
        for (const LeftToTheLayout& left : kLeftToTheLayouts) {
            if ((left.shownBy.empty() ? left.screen : left.shownBy) != row().screen || left.byTheDate ||
                isAnotherRowsLayout(left.layout))
                continue;
            for (const auto name : std::views::split(left.components, std::string_view(", "))) {
                const std::string component(name.begin(), name.end());
                EXPECT_TRUE(used.contains({&left, component}))
                    << "The allowance of " << left.screen << " for the " << lookKindName(left.kind)
                    << " of \"" << component << "\" of " << left.layout
                    << " is stale: no difference of this row uses it";
            }
        }
    }

    std::set<int> before_;
};

TEST_P(ContraryLayouts, LooksAnswersAndIsAsOverTheSampleLayouts) {
    SCOPED_TRACE(std::string(roadKindName(row().road.kind)) + " road to " + std::string(row().screen));
    before_ = openSurfaces();
    const std::optional<InterfaceLook> plain = openAndLook();
    ASSERT_TRUE(plain);
    const bool closeReachable = closeTakesItsTouch();
    ASSERT_EQ(wayOut(), "") << "the way out fails over the sample's layouts";

    const ContraryBlockedRoad* blocked = blockedRoad(row().screen);
    std::set<std::pair<const LeftToTheLayout*, std::string>> used;
    for (const Contrary build : {Contrary::On, Contrary::Off}) {
        const std::string side(sideName(build));
        SCOPED_TRACE("over the contrary build \"" + side + "\"");
        if (build == Contrary::Off) {
            ASSERT_EQ(wayOut(), "") << "the way out fails over the contrary build \"on\"";
        }
        const bool blockedHere = blocked && (!blocked->overTheOffBuildOnly || build == Contrary::Off);
        useContraryLayouts(build);
        if (blockedHere && blocked->at == ContraryBlockedRoad::At::Opening)
            GTEST_SKIP() << "over the contrary build \"" << side
                         << "\" the road is blocked: " << blocked->reason;
        const std::optional<InterfaceLook> contrary = openAndLook();
        ASSERT_TRUE(contrary);
        saveScreenshot("contrary_" + side + "_" + std::string(row().screen));
        for (const LookDifference& difference : differences(*plain, *contrary)) {
            if (const LeftToTheLayout* allowance = allowanceFor(difference))
                used.emplace(allowance, difference.component);
            EXPECT_TRUE(isAllowed(difference))
                << "Over the sample's layouts (first) and the contrary build \"" << side << "\" (second), "
                << difference.what << " [" << lookKindName(difference.kind) << " \"" << difference.component
                << "\" of " << difference.layout << "]";
        }
        expectTheCloseAnswers(closeReachable);
    }
    expectNoStaleAllowance(used);
    if (blocked && blocked->at == ContraryBlockedRoad::At::Walk && !blocked->overTheOffBuildOnly)
        GTEST_SKIP() << "over the contrary layouts the walk is blocked: " << blocked->reason;
    expectStillPlays("the road over the contrary layouts");
}

// A reason says what one screen's own steps do where its layout decides, so two screens never share one: a
// text that fits several screens says nothing of any of them. Rows whose roads pass the same component share
// one blocked road instead.
TEST(ContraryAllowances, EveryReasonSpeaksOfItsOwnScreen) {
    std::map<std::string_view, std::string_view> screenOf;
    for (const LeftToTheLayout& left : kLeftToTheLayouts) {
        const auto [at, added] = screenOf.emplace(left.reason, left.screen);
        EXPECT_TRUE(added || at->second == left.screen)
            << left.screen << " and " << at->second << " share the reason \"" << left.reason << "\"";
    }
    std::set<std::string_view> roads;
    for (const ContraryBlockedRoad& road : kContraryBlockedRoads) {
        EXPECT_TRUE(roads.insert(road.reason).second)
            << "two blocked roads share the reason \"" << road.reason << "\"";
        for (const auto name : std::views::split(road.screens, std::string_view(", ")))
            EXPECT_EQ(blockedRoad(std::string_view(name.begin(), name.end())), &road)
                << std::string_view(name.begin(), name.end()) << " has a blocked road twice";
    }
}

std::string rowName(const testing::TestParamInfo<size_t>& info) {
    const ScreenRow& row = kScreenTable[info.param];
    return std::string(row.screen) + "_" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Table, ContraryLayouts, testing::Range(size_t{0}, std::size(kScreenTable)), rowName);

} // namespace
} // namespace test
