#pragma once

// The fixture for the roads to the game's screens: the demo role in the town, and a walker of the roads of a
// table of screens. It checks as it goes that the stand-in answers what the client asks, that every item it
// sends is its template's, and that the client's view of the role agrees with the server's record of it.

#include "tests/support/driver/Roads.h"
#include "tests/support/game/InGame.h"

#include <set>

namespace test {

/// A request that the client sends and that no reply follows, with the reason.
struct UnansweredRequest {
    uint16_t type;
    const char* why;
};

/// The requests that the stand-in may leave unanswered, as no reply to them exists.
inline constexpr UnansweredRequest kUnansweredRequests[] = {
    {0x3419,
     "a confirmation switched off or on: the server keeps it for the next entry, and answers nothing"},
};

class OnTheRoads : public InGame {
protected:
    void SetUp() override;
    /// Makes the build one of that edition; before the launch.
    void buildAs(const Edition& edition) {
        if (const std::string why = writeEdition(host.assets(), edition); !why.empty())
            fail(why);
    }
    void follow(std::span<const ScreenRow> table, const ScreenRow& row) { roads_.follow(table, row); }
    bool isOpen(std::string_view screen) const { return roads_.isOpen(screen); }
    void leave(const ScreenRow& row) { roads_.leave(row); }
    void openMainMenu() { roads_.openMainMenu(); }
    void talkTo(uint32_t npc) { roads_.talkTo(npc); }
    std::vector<Widget> openNpcMenu(uint32_t npc) { return roads_.openNpcMenu(npc); }
    void backToTown() { roads_.backToTown(); }
    void closeScreens() { roads_.closeScreens(); }
    void tapHudIcon(std::string_view icon) { roads_.tapHudIcon(icon); }
    void waitForTheWorld() { roads_.waitForTheWorld(); }
    void allowSettledConfirms() { roads_.allowSettledConfirms(); }
    [[nodiscard]] std::string wayOut() { return roads_.wayOut(); }
    std::vector<std::string> buttonsOf(std::string_view screen) const { return roads_.buttonsOf(screen); }
    std::set<std::string> windowsShown() const { return roads_.windowsShown(); }
    bool tapStep(std::string_view step) { return roads_.tapStep(step); }

    /// Whether the game still plays, judged with what a player has alone: the way out (`RoadWalker::wayOut`)
    /// leaves the world showing, a tap on a walkable tile walks the hero there and the server hears of it,
    /// and the HUD's menu button slides the main menu in, which the way out takes away again. Each failure
    /// names `after` and what kept the touches.
    void expectStillPlays(const std::string& after);

    /// Fails, naming `where`, for each type of request that has reached the stand-in and that no module
    /// answers, unless no reply to it exists. Each type fails once.
    void expectEveryRequestAnswered(const std::string& where);
    /// Fails, naming `where`, for each item that the stand-in has sent since the fixture set up with details
    /// that are not those of its template. Each template fails once.
    void expectOnlyRealItemsSent(const std::string& where);
    /// Whether the client is at rest: connected, in the world, waiting for no reply, with nothing received
    /// that it has not taken, and nothing new for a few frames. Runs no frame, so that a seeded session
    /// plays the same with the checks as without them; a check made between frames that have brought
    /// something finds it unsettled.
    bool settled();
    /// When the client is settled, fails, naming `where`, for each field in which its view of the role and
    /// the server's record differ, with both values. Each difference fails once. True when it compared.
    bool expectViewsAgreeWhenSettled(const std::string& where);
    /// Runs frames until the client settles, for at most a few seconds, and then the same.
    bool expectViewsAgreeOnceSettled(const std::string& where);

private:
    RoadWalker roads_{*this};
    std::set<uint16_t> unansweredReported_;
    std::set<uint32_t> placeholdersReported_;
    std::set<std::string> differencesReported_;
    uint32_t lastReceived_ = 0;
    double quietSince_ = 0;
};

} // namespace test
