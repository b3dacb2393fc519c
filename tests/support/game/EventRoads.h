#pragma once

// The stretches of the later game's events, each played from the town as a player plays it, by touches
// alone: a caravan robbed on the track, and the snow battle and the endless trial fought to their results. A
// long test strings them together; each step asserts what a player would see go wrong, so a caller wraps it
// in ASSERT_NO_FATAL_FAILURE. Each ends back in the town, with no screen open but the one that it names.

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

    /// From the activity hall: signs up for the snow battle, answers its call, takes up the first of the
    /// skills offered, and fights the other side's throwers with the auto-fight until the result shows, which
    /// is left for the caller to read. `leaveTheSnowBattle` leaves by the result's button for the town.
    void playTheSnowBattle();
    void leaveTheSnowBattle();

    /// From the activity hall: enters the endless trial and fights its floors with the auto-fight until the
    /// run ends and its result shows, left for the caller to read. `leaveTheEndlessTrial` leaves by the
    /// result's button for the town.
    void playTheEndlessTrial();
    void leaveTheEndlessTrial();

    /// Starts the auto-fight from the HUD, unless it runs already.
    void fightOnItsOwn();

private:
    /// Walks to a screen of the steps' own table.
    void walkTo(std::string_view screen);
    /// Taps the button that leaves an event's result, and waits until the role is back on the map that it
    /// came from.
    void leaveBy(const std::string& button, uint16_t mapId);
    /// Taps the shown component of that name that shows the text.
    bool tapNamedWithText(const std::string& name, const std::string& text);

    GameDriver& driver_;
    RoadWalker roads_{driver_};
    /// Where the role stood before the event that it plays.
    uint16_t cameFrom_ = 0;
};

} // namespace test
