// A long, random session: taps, drags, typing and the back key over whatever screens they open, with changes
// of map, dropped and refused connections, trips to the background and lost GL contexts among them. Each seed
// plays the same session every time. Afterwards the client must still play.

#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/net/messages/world.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "tests/support/game/InGame.h"

#include <random>

namespace quivane {
namespace {

using engine::Point;

constexpr TextId kLeaveTheWorld{TextFile::Warning, 190};
constexpr TextId kLeaveTheLogin{TextFile::Warning, 145};
constexpr TextId kGameName{TextFile::Warning, 203};

/// Seconds; till then a box takes no touch.
constexpr double kBoxOpening = 1;

constexpr int kMostScreensOpen = 8;
constexpr int kSteps = 250;
constexpr Point kScreen{800, 480};
constexpr int kLongestText = 12;
constexpr int kLongestWaitFrames = 60;
constexpr int kLongestAbsenceSeconds = 6;

/// Where the role may stand on each map.
constexpr sample::Tile kTownTile{30, 22};
constexpr sample::Tile kFieldTile{10, 24};

class LongPlay : public test::InGame, public testing::WithParamInterface<uint32_t> {
protected:
    using Action = void (LongPlay::*)();
    struct Choice {
        int weight;
        Action action;
        const char* name;
    };

    /// How often each thing happens: mostly what a player does, now and then what befalls the device.
    static const Choice kChoices[];

    void play(int steps);

    /// Whatever befell the connection is over, and the role stands on a map of a fresh scene.
    void comeBack() {
        server.stall(false);
        server.refuse(false);
        loop.setInBackground(false);
        runFor(1);
        MainController::getInstance()->closeConnect();
        enterAsTheRole();
        // Some screens, such as the world map, stay open from one map to the next.
        for (int closed = 0; closed < kMostScreensOpen && isShown("close"); ++closed)
            tap("close");
    }

    void walkOneTile() {
        if (!GameWorld::current())
            return fail("No map to walk on");
        const Point from = tileAt(user().getPosition());
        const sample::Tile next{uint16_t(from.x + 1), uint16_t(from.y)};
        server.forgetRequests();
        tapTile(next);
        EXPECT_EQ(server.next(msg::UserMove).type, msg::UserMove);
        EXPECT_TRUE(runUntil([&] { return tileAt(user().getPosition()) == Point(next.x, next.y); }));
    }

private:
    /// The player is asked before the game closes, in the world or at the login, and always stays: a closed
    /// game plays no further.
    void stayInTheGame() {
        for (const std::string& question : {text(kLeaveTheWorld, text(kGameName)), text(kLeaveTheLogin)}) {
            if (!showsText(question))
                continue;
            runFor(kBoxOpening);
            if (showsText(question))
                tap("but2");
        }
    }

    int below(int bound) { return int(random_() % uint32_t(bound)); }
    Point anywhere() { return {float(below(int(kScreen.x))), float(below(int(kScreen.y)))}; }

    void tapWidget() {
        std::vector<test::Widget> shown = widgets();
        std::erase_if(shown, [](const test::Widget& widget) { return widget.rect.size.width < 1; });
        if (shown.empty())
            return tapAnywhere();
        tap(shown[size_t(below(int(shown.size())))].rect.centre());
    }
    void tapAnywhere() { tap(anywhere()); }
    void dragAnywhere() { drag(anywhere(), anywhere(), below(3) / 4.0); }
    void typeText() {
        static constexpr char kKeys[] = "abcxyz019 \b\n";
        std::string text;
        for (int length = below(kLongestText); length > 0; --length)
            text += kKeys[below(sizeof kKeys - 1)];
        type(text);
    }
    void pressBack() { Driver::pressBack(); }
    void wait() { runFrames(1 + below(kLongestWaitFrames)); }

    void changeMap() {
        if (!GameWorld::current())
            return wait();
        server.with([](sample::Realm& realm) {
            const bool inTown = realm.state<sample::Role>().map.id == sample::kTown;
            sample::travel(realm, inTown ? sample::kField : sample::kTown, inTown ? kFieldTile : kTownTile);
        });
        runFor(1 + below(3));
    }
    void dropConnection() {
        server.cut();
        runFor(1);
    }
    void stallServer() {
        server.stall(true);
        runFor(1 + below(kLongestAbsenceSeconds));
        server.stall(false);
    }
    void refuseConnections() {
        server.refuse(true);
        server.cut();
        runFor(1 + below(kLongestAbsenceSeconds));
        server.refuse(false);
    }
    void goToBackground() {
        loop.setInBackground(true);
        runFrames(1 + below(kLongestWaitFrames));
        loop.setInBackground(false);
    }
    void loseTheContext() { EXPECT_TRUE(loop.loseContext()); }

    std::mt19937 random_;
};

const LongPlay::Choice LongPlay::kChoices[] = {
    {30, &LongPlay::tapWidget, "tapWidget"},          {12, &LongPlay::tapAnywhere, "tapAnywhere"},
    {8, &LongPlay::dragAnywhere, "dragAnywhere"},     {5, &LongPlay::typeText, "typeText"},
    {8, &LongPlay::pressBack, "pressBack"},           {8, &LongPlay::wait, "wait"},
    {3, &LongPlay::changeMap, "changeMap"},           {2, &LongPlay::dropConnection, "dropConnection"},
    {2, &LongPlay::stallServer, "stallServer"},       {1, &LongPlay::refuseConnections, "refuseConnections"},
    {2, &LongPlay::goToBackground, "goToBackground"}, {2, &LongPlay::loseTheContext, "loseTheContext"},
};

void LongPlay::play(int steps) {
    random_.seed(GetParam());
    int total = 0;
    for (const Choice& choice : kChoices)
        total += choice.weight;
    for (int step = 0; step < steps && !HasFatalFailure(); ++step) {
        int pick = below(total);
        const Choice* chosen = std::begin(kChoices);
        while (pick >= chosen->weight)
            pick -= (chosen++)->weight;
        stayInTheGame();
        (this->*chosen->action)();
        if (!engine::Director::instance().getRunningScene())
            return fail("The game closed after step " + std::to_string(step) + ", " + chosen->name);
    }
}

TEST_P(LongPlay, ARandomSessionLeavesAClientThatStillPlays) {
    play(kSteps);
    comeBack();
    walkOneTile();
}

INSTANTIATE_TEST_SUITE_P(, LongPlay, testing::Values(1u, 2u, 3u, 4u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

} // namespace
} // namespace quivane
