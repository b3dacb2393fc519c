#pragma once

// The stretches of the later game's events, each played from the town as a player plays it, by touches
// alone: a caravan robbed on the track. A long test strings them together; each step asserts what a player
// would see go wrong, so a caller wraps it in ASSERT_NO_FATAL_FAILURE. Each ends back in the town, with no
// screen open but the one that it names.

#include "tests/support/driver/Roads.h"

#include <cstdint>
#include <string>

namespace test {

class GameDriver;

class EventRoads {
public:
    explicit EventRoads(GameDriver& driver) : driver_(driver) {}

    /// From the main menu's homeland to the caravans' track, which stays open.
    void openTheCaravanTrack();
    /// On the open track: taps the cart of `owner`, whose look offers "Rob it", robs it, and fights the
    /// caravan's guards on the road with the auto-fight until the road leads back to the track, which then
    /// shows again with the news of the robbery.
    void robTheCaravanOf(const std::string& owner);
    /// On the open track: taps the cart of `owner` and gives the look's share of goods line; the look stays
    /// open.
    std::string lookAtTheCaravanOf(const std::string& owner);
    /// Whether the open look shows its "Rob it".
    bool theLookOffersARobbery();

    /// Starts the auto-fight from the HUD, unless it runs already.
    void fightOnItsOwn();

private:
    /// Walks to a screen of the steps' own table.
    void walkTo(std::string_view screen);
    /// Taps the shown component of that name that shows the text.
    bool tapNamedWithText(const std::string& name, const std::string& text);

    GameDriver& driver_;
    RoadWalker roads_{driver_};
};

} // namespace test
