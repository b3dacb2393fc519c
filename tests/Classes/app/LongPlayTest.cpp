// A long, random session: taps, drags, typing and the back key over whatever screens they open, with changes
// of map, dropped and refused connections, trips to the background and lost GL contexts among them. Each seed
// plays the same session every time. Afterwards the client must still play.
//
// The tour goes over the screens of the screen table as well: it walks the road to each in turn, plays at
// random on it, and moves on. CI tours a few screens with fixed seeds; TOLVAR_LONG_PLAY=all tours every row,
// and TOLVAR_LONG_PLAY_SEED=N plays the seed N instead of the fixed ones, as a failure's message says.

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/Text.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/net/SocketController.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/Guilds.h"
#include "sample/server/modules/Role.h"
#include "tests/Classes/screens/ScreenTable.h"
#include "tests/support/game/ScreenRoads.h"

#include <algorithm>
#include <cstdlib>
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

class RandomPlay : public test::OnTheRoads {
protected:
    using Action = void (RandomPlay::*)();
    struct Choice {
        int weight;
        Action action;
        const char* name;
    };

    /// How often each thing happens: mostly what a player does, now and then what befalls the device.
    static const Choice kChoices[];

    /// Plays that many random steps on from where the last stretch stopped.
    void play(int steps);
    void seed(uint32_t seed) { random_.seed(seed); }
    int below(int bound) { return int(random_() % uint32_t(bound)); }
    std::mt19937& random() { return random_; }

    /// Whether the connection has been dropped, stalled or refused since the flag was last cleared: the
    /// client may then stand at the login, or still be waiting.
    bool disturbed_ = false;

    /// Every request of the session so far has been answered, every item sent was its template's, and,
    /// when the client is settled and its connection undisturbed, its view of the role agrees with the
    /// server's record. Runs no frame.
    void checkStep(const std::string& where);
    /// The same, as the role has entered again, once the client has settled.
    void checkReentry(const std::string& where);

private:
    /// What the checks have seen since the connection was disturbed.
    struct Disturbance {
        size_t hellos = 0;
        bool leftTheGame = false;
    };
    /// Whether the client has left the game scene since the disturbance and stands in it again, on a newer
    /// connection: the role has entered again, and its view is the server's afresh.
    bool enteredAgain();

    std::optional<Disturbance> disturbance_;

protected:
    /// Whatever befell the connection is over, and the role stands on a map of a fresh scene.
    void comeBack() {
        server.stall(false);
        server.refuse(false);
        loop.setInBackground(false);
        runFor(1);
        MainController::getInstance()->closeConnect();
        enterAsTheRole();
        closeWhatStays();
    }

    /// Some screens, such as the world map, are no menu of the menu layer and stay open from one map to the
    /// next: the player closes them.
    void closeWhatStays() {
        for (int closed = 0; closed < kMostScreensOpen && isShown("close"); ++closed)
            tap("close");
    }

    /// Whatever befell the device and the server is over, and the game must still play as the player judges
    /// it, from where the session left it, with nothing closed or entered anew from the code. A session
    /// that has left the client at the login goes on as the player would, who logs in again.
    void expectStillPlaysAfterThePlay(const std::string& what) {
        server.stall(false);
        server.refuse(false);
        loop.setInBackground(false);
        runFor(1);
        stayInTheGame();
        // The player answers what the session has left, as the box that offers to connect again, and waits
        // for the connection that it sets up.
        if (const std::string held = wayOut(); !held.empty())
            return (void)(ADD_FAILURE()
                          << "After " << what << ", the way out leaves " << held << " holding the touches");
        const auto atTheLogin = [] {
            return MainController::getInstance()->getSceneIndex() == int32_t(GAMESTATE::Login);
        };
        (void)runUntil(
            [&] { return atTheLogin() || (GameWorld::current() && SocketController::isConnected); });
        if (atTheLogin()) {
            enterAsTheRole();
            checkReentry(what + ", logged in again");
        } else {
            ASSERT_TRUE(SocketController::isConnected)
                << "After " << what << ", the client stays without a connection and tells the player nothing";
            checkStep(what);
        }
        expectStillPlays(what);
    }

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

private:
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
    /// The connection is about to be dropped, stalled or refused.
    void disturb() {
        disturbed_ = true;
        disturbance_ = Disturbance{server.hellos().size()};
    }
    void dropConnection() {
        disturb();
        server.cut();
        runFor(1);
    }
    void stallServer() {
        disturb();
        server.stall(true);
        runFor(1 + below(kLongestAbsenceSeconds));
        server.stall(false);
    }
    void refuseConnections() {
        disturb();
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

const RandomPlay::Choice RandomPlay::kChoices[] = {
    {30, &RandomPlay::tapWidget, "tapWidget"},
    {12, &RandomPlay::tapAnywhere, "tapAnywhere"},
    {8, &RandomPlay::dragAnywhere, "dragAnywhere"},
    {5, &RandomPlay::typeText, "typeText"},
    {8, &RandomPlay::pressBack, "pressBack"},
    {8, &RandomPlay::wait, "wait"},
    {3, &RandomPlay::changeMap, "changeMap"},
    {2, &RandomPlay::dropConnection, "dropConnection"},
    {2, &RandomPlay::stallServer, "stallServer"},
    {1, &RandomPlay::refuseConnections, "refuseConnections"},
    {2, &RandomPlay::goToBackground, "goToBackground"},
    {2, &RandomPlay::loseTheContext, "loseTheContext"},
};

void RandomPlay::play(int steps) {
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
        checkStep("after step " + std::to_string(step) + ", " + chosen->name);
    }
}

void RandomPlay::checkStep(const std::string& where) {
    expectEveryRequestAnswered(where);
    expectOnlyRealItemsSent(where);
    // Once the connection has been disturbed, the role's view is checked after it enters again.
    if (!disturbed_ || enteredAgain())
        expectViewsAgreeWhenSettled(where);
}

bool RandomPlay::enteredAgain() {
    using GameState = GAMESTATE;
    if (!disturbance_)
        return false;
    if (MainController::getInstance()->getSceneIndex() != int32_t(GameState::Game))
        disturbance_->leftTheGame = true;
    return disturbance_->leftTheGame && server.hellos().size() > disturbance_->hellos &&
           MainController::getInstance()->getSceneIndex() == int32_t(GameState::Game);
}

void RandomPlay::checkReentry(const std::string& where) {
    disturbance_.reset();
    expectEveryRequestAnswered(where);
    expectOnlyRealItemsSent(where);
    expectViewsAgreeOnceSettled(where);
}

class LongPlay : public RandomPlay, public testing::WithParamInterface<uint32_t> {};

TEST_P(LongPlay, ARandomSessionLeavesAClientThatStillPlays) {
    seed(GetParam());
    play(kSteps);
    expectStillPlaysAfterThePlay("the session");
}

INSTANTIATE_TEST_SUITE_P(, LongPlay, testing::Values(1u, 2u, 3u, 4u),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

/// A tour for each role that the table's roads are open to, over the rows open to it alone.
struct Tour {
    const char* name;
    void (*role)(sample::Realm&);
    uint32_t seed;
};
const Tour kTours[] = {
    {"DemoRole", nullptr, 11},
    {"Veteran", test::asVeteran, 12},
    {"GuildLeader", test::asGuildLeader, 13},
};

/// Of each tour, CI visits this many screens and plays this many steps on each; the whole tour more.
constexpr size_t kScreensSampled = 3;
constexpr int kStepsOnAScreen = 12;
constexpr int kStepsOnAScreenInFull = 40;

bool wholeTour() {
    const char* setting = std::getenv("TOLVAR_LONG_PLAY");
    return setting && std::string_view(setting) == "all";
}

uint32_t tourSeed(uint32_t fixed) {
    const char* setting = std::getenv("TOLVAR_LONG_PLAY_SEED");
    return setting && *setting ? uint32_t(std::strtoul(setting, nullptr, 10)) : fixed;
}

/// What the role owns and wears, and the guild that it belongs to, as the tour sets off.
struct Belongings {
    sample::Containers containers;
    std::map<uint8_t, sample::Role::Worn> worn;
    sample::Guilds guilds;
    sample::Id guildId{};
    std::string guildName;
    uint8_t guildPosition = 0;
    uint8_t guildRights = 0;
};
constexpr sample::Place kPlaces[] = {sample::Place::Equipment, sample::Place::Bag, sample::Place::FashionBag,
                                     sample::Place::Warehouse};

/// The switches that the server keeps, which a box's "do not ask again" sets.
using Option = GameSetData::Option;
constexpr Option kSwitches[] = {Option::AutoDeleteEmail, Option::DeleteEmail, Option::MysteryShop,
                                Option::DeleteGem,       Option::Refining,    Option::SealSoul,
                                Option::Heraldry,        Option::Legion};

bool sameItems(const sample::ItemsBySlot& some, const sample::ItemsBySlot& others) {
    return std::ranges::equal(some, others, [](const auto& one, const auto& other) {
        return one.first == other.first && one.second.id == other.second.id &&
               one.second.count == other.second.count;
    });
}

class ScreenTour : public RandomPlay, public testing::WithParamInterface<Tour> {
protected:
    void prepare(sample::Realm& realm) override {
        if (GetParam().role)
            GetParam().role(realm);
    }

    /// The rows of the table whose road is open to the tour's role in the sample's edition, in a random
    /// order.
    std::vector<const test::ScreenRow*> screens() {
        std::vector<const test::ScreenRow*> rows;
        for (const test::ScreenRow& row : test::kScreenTable) {
            if (row.role == GetParam().role && row.edition.channel == 0)
                rows.push_back(&row);
        }
        std::ranges::shuffle(rows, random());
        if (!wholeTour() && rows.size() > kScreensSampled)
            rows.resize(kScreensSampled);
        return rows;
    }

    void stopTheRole() {
        if (GameWorld::current())
            user().cancelAutoRun();
    }

    void keepBelongings() {
        server.with([&](sample::Realm& realm) {
            const auto& role = realm.state<sample::Role>();
            belongings_ = {realm.state<sample::Containers>(),
                           role.equipment,
                           realm.state<sample::Guilds>(),
                           role.guildId,
                           role.guildName,
                           role.guildPosition,
                           role.guildRights};
        });
    }

    /// The table's roads go by the role's belongings, as the awakened blade in the bag's sixth cell, and by
    /// its guild, as the founding of one: what a stretch wore, sold, used or sorted goes back where it was,
    /// and a guild that it founded, joined or left is as it was. True when anything had moved: the client
    /// sees it back once the role enters again.
    bool restoreBelongings() {
        bool moved = false;
        server.with([&](sample::Realm& realm) {
            auto& containers = realm.state<sample::Containers>();
            for (const sample::Place place : kPlaces) {
                if (!sameItems(containers.at(place).items, belongings_.containers.at(place).items)) {
                    containers.at(place) = belongings_.containers.at(place);
                    moved = true;
                }
            }
            auto& role = realm.state<sample::Role>();
            role.equipment = belongings_.worn;
            realm.state<sample::Guilds>() = belongings_.guilds;
            if (role.guildId != belongings_.guildId || role.guildPosition != belongings_.guildPosition)
                moved = true;
            role.guildId = belongings_.guildId;
            role.guildName = belongings_.guildName;
            role.guildPosition = belongings_.guildPosition;
            role.guildRights = belongings_.guildRights;
        });
        return moved;
    }

    void keepSwitches() {
        for (size_t index = 0; index < std::size(kSwitches); ++index)
            switches_[index] = GameSetData::getInstance()->getOption(kSwitches[index]);
    }

    /// A stretch that ticked "do not ask again" on a box and answered it leaves the question unasked, as
    /// the guild's function asks a role without a guild before it lists the guilds: the roads answer it,
    /// so the switches go back as they were as the tour set off.
    void restoreSwitches() {
        GameSetData* settings = GameSetData::getInstance();
        settings->setCheck(false);
        for (size_t index = 0; index < std::size(kSwitches); ++index)
            settings->setOption(kSwitches[index], switches_[index], false);
    }

    /// Whatever the stretch before did, the role stands in the town with no screen open.
    void backToTown() {
        // The last step may have been the back key's, whose question lies over everything.
        stayInTheGame();
        if (restoreBelongings() || disturbed_ || !GameWorld::current())
            comeBack();
        disturbed_ = false;
        // A walk or a trip that the stretch set off on would carry the role on, across a map's edge too: the
        // player stops it, and lets a change of map that is under way, or that a stalled server sent late,
        // run its course. A trip goes on from one map to the next, so the player stops it again there.
        stopTheRole();
        waitForReplies();
        const auto inTheGame = [] {
            return MainController::getInstance()->getSceneIndex() == int32_t(GAMESTATE::Game) &&
                   GameWorld::current();
        };
        if (!runUntil(inTheGame))
            return fail("No map was entered");
        waitForReplies();
        stopTheRole();
        // A guide that a mission of the stretch set off holds the touches for its own target.
        if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
            guide->setClose(false);
        closeScreens();
        restoreSwitches();
        OnTheRoads::backToTown();
        // The world map, closed with the other screens but not by its own button, opens again on the town.
        closeWhatStays();
    }

    Belongings belongings_;
    std::array<bool, std::size(kSwitches)> switches_{};
};

TEST_P(ScreenTour, RandomPlayOnEachScreenOfTheTableLeavesAClientThatStillPlays) {
    const uint32_t played = tourSeed(GetParam().seed);
    seed(played);
    SCOPED_TRACE("seed " + std::to_string(played) + ", replayed by TOLVAR_LONG_PLAY_SEED=" +
                 std::to_string(played) + (wholeTour() ? " TOLVAR_LONG_PLAY=all" : ""));
    const int steps = wholeTour() ? kStepsOnAScreenInFull : kStepsOnAScreen;
    keepBelongings();
    keepSwitches();
    for (const test::ScreenRow* row : screens()) {
        SCOPED_TRACE("on " + std::string(row->screen));
        backToTown();
        if (HasFatalFailure())
            return;
        checkReentry("back in the town, before the road");
        follow(test::kScreenTable, *row);
        ASSERT_TRUE(runUntil([&] { return isOpen(row->screen); }))
            << row->screen << " does not open. The screen shows:\n"
            << tree();
        play(steps);
        if (HasFatalFailure())
            return;
    }
    expectStillPlaysAfterThePlay("the tour");
}

INSTANTIATE_TEST_SUITE_P(, ScreenTour, testing::ValuesIn(kTours),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace quivane
