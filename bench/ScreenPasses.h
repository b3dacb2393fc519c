#pragma once

// The benchmarks of the screens: the real game, headless, walks the road to each screen of the screen table
// as the tests do, draws it, and closes it again. A pass does that once for every row of the table that the
// sample's own edition opens. The rows that a role of their own is open to are walked together: the server
// makes the demo role that one, and the client enters the world anew, as after a fresh login.

#include "bench/InWorld.h"
#include "sample/server/modules/Skills.h"
#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/driver/GameDriver.h"
#include "tests/support/driver/PlayedGame.h"
#include "tests/support/driver/Roads.h"

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

class ScreenPasses : private GameRig, public test::GameDriver {
public:
    using Role = void (*)(sample::Realm&);

    ScreenPasses() : GameRig({800, 480}, kSmallDevice), GameDriver(host, loop_, *backend.servers()) {
        engine::setLogSink([this](std::string_view line) { noteComplaint(line); });
        ready_ = opened && start();
    }

    ~ScreenPasses() override {
        game_.end();
        engine::setLogSink(nullptr);
    }

    /// Says on standard error why it is not.
    bool isReady() const { return ready_; }

    /// Opens and closes every screen of the table once. False when one could not be, and standard error says
    /// why.
    bool pass() {
        for (const Role role : roles()) {
            if (!become(role))
                return false;
            for (const test::ScreenRow& row : test::kScreenTable) {
                if (isWalked(row) && row.role == role && !openAndClose(row, role))
                    return false;
            }
        }
        return true;
    }

    /// The heap in use once the game has come to rest: the median of a few looks a moment apart, since
    /// what its caches and tasks hold at any one instant varies.
    double restingHeap() {
        std::vector<double> heaps;
        for (int look = 0; look < kRestingLooks; ++look) {
            runFor(kBetweenLooks);
            heaps.push_back(heapInUse());
        }
        std::ranges::sort(heaps);
        return heaps[heaps.size() / 2];
    }

    using GameRig::residentGrowth;

private:
    /// The game runs as on a phone of 512 MiB, below the least memory that earns the large budget, as the
    /// rows measure against the small one.
    static constexpr int64_t kSmallDevice = int64_t{512} << 20;
    static constexpr int kRestingLooks = 5;
    static constexpr double kBetweenLooks = 0.5;
    /// For what a screen shows as it opens to come into place before it is drawn.
    static constexpr double kLookSeconds = 1;
    static constexpr double kClosingSeconds = 2;
    static constexpr int kMostScreensOpen = 8;

    /// A row of another edition needs a build of its own, which one launch cannot be.
    static bool isWalked(const test::ScreenRow& row) { return row.edition.channel == 0; }

    /// The roles that the rows ask for, the demo role (null) among them, in the order of the table.
    static std::vector<Role> roles() {
        std::vector<Role> found;
        for (const test::ScreenRow& row : test::kScreenTable) {
            if (isWalked(row) && std::ranges::find(found, row.role) == found.end())
                found.push_back(row.role);
        }
        return found;
    }

    /// As the tests' in-game fixture starts: the packages installed and mounted, the town's people still,
    /// and the demo role, who knows the sample skills, in the town.
    bool start() {
        game_.installPackages();
        if (!game_.launch())
            return failed("the game did not launch");
        if (const std::string why = game_.mountPackages(); !why.empty())
            return failed(why);
        quivane::PublicConst::getInstance()->init();
        server().with([&](sample::Realm& realm) {
            realm.state<sample::World>().still = true;
            sample::teachSampleSkills(realm.state<sample::Role>());
        });
        return enter();
    }

    /// The demo role, made `role` on a server that starts afresh, enters the world anew, as after a fresh
    /// login: what the roads before changed on the server, such as refreshed values left unsaved, is gone.
    bool become(Role role) {
        roads_.closeScreens();
        // The player leaves for the role list, which clears what the client knew of the role before.
        quivane::MainController::leaveForRoleList();
        if (!runUntil([] { return !quivane::GameWorld::current(); }))
            return failed("the role list does not open");
        quivane::MainController::getInstance()->closeConnect();
        server().startAfresh();
        server().with([&](sample::Realm& realm) {
            realm.state<sample::World>().still = true;
            sample::teachSampleSkills(realm.state<sample::Role>());
            if (role)
                role(realm);
        });
        return enter();
    }

    bool enter() {
        if (const std::string why = test::enterAsTheRole(*this, server()); !why.empty())
            return failed(why);
        waitForMap();
        return succeeding();
    }

    /// A road that what an earlier road left on the server has closed is walked once more after a fresh
    /// login, as each test walks its row.
    bool openAndClose(const test::ScreenRow& row, Role role) {
        if (walk(row))
            return true;
        std::fprintf(stderr, "%s: walked again after a fresh login\n", std::string(row.screen).c_str());
        failures_ = 0;
        return become(role) && walk(row);
    }

    bool walk(const test::ScreenRow& row) {
        const std::string screen(row.screen);
        // A road may have left the role on an event's own map, which has no main menu, or a screen that a
        // new map keeps.
        closeWhatStays();
        roads_.backToTown();
        roads_.follow(test::kScreenTable, row);
        if (!runUntil([&] { return roads_.isOpen(row.screen); }))
            return failed(screen + " does not open");
        waitForReplies();
        runFor(kLookSeconds);
        (void)timePaintedFrame();
        // An event's panel closes as the player leaves its map, by the row's way out.
        roads_.leave(row);
        roads_.closeScreens();
        closeWhatStays();
        if (!runUntil([&] { return !roads_.isOpen(row.screen); }, kClosingSeconds))
            return failed(screen + " does not close");
        return succeeding();
    }

    /// Some screens, such as the world map, are no menu of the menu layer and stay open from one map to the
    /// next: the player closes them.
    void closeWhatStays() {
        for (int closed = 0; closed < kMostScreensOpen && isShown("close"); ++closed)
            tap("close");
    }

    sample::GameServer& server() { return backend.servers()->game; }

    /// A missing picture or text would make the screens cheaper than the game's.
    void noteComplaint(std::string_view line) {
        if (line.starts_with("missing: "))
            fail(std::string(line));
    }

    bool failed(const std::string& why) {
        fail(why);
        return false;
    }

    void fail(const std::string& why) override {
        ++failures_;
        std::fprintf(stderr, "%s\n", why.c_str());
    }

    bool succeeding() const { return failures_ == 0; }

    desktop::GameLoop loop_{host};
    test::PlayedGame game_{host, loop_, home.path()};
    test::RoadWalker roads_{*this};
    /// The game logs from its tasks' threads as well.
    std::atomic<int> failures_ = 0;
    bool ready_ = false;
};

} // namespace bench
