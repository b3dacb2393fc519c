#pragma once

// The stretches of the later game's events, each played from the town as a player plays it, by touches
// alone: a caravan robbed on the track, the snow battle and the endless trial fought to their results, the
// world boss and the seal battle fought to their ends, the harvest run reaped and handed in, a guild joined
// and its log read, and the guild battle reached from its herald. A long test strings them together; each
// step asserts what a player would see go wrong, so a caller wraps it in ASSERT_NO_FATAL_FAILURE. Each ends
// back in the town, with no screen open but the one that it names, unless it says that it stays.

#include "tests/support/driver/Roads.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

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
    /// From the activity hall into the endless trial by the free way in, whose panel shows; its first wave
    /// is yet to come.
    void enterTheEndlessTrial();
    /// From the activity hall to the trial's offer of its two ways in, which stays open for the caller.
    void openTheEndlessTrialsOffer();

    /// From the activity hall to the world boss's lair, where the boss is fought on the auto-fight until the
    /// panel's ranking shows the role's blows to have taken all his health. The role stays in the lair.
    void playTheWorldBoss();
    /// From the activity hall to the seal battle, whose wardens are fought on the auto-fight until the panel
    /// shows the role's camp ahead with the three seals broken. The role stays in the vale.
    void playTheSealBattle();

    /// From the activity hall: the harvest run's "Go now" walks the hero to the fields' wheat, whose sheaves
    /// the mission's line reaps one by one; the line then leads back to Elder Maren, who takes the run.
    void goOnTheHarvestRun();
    /// Whether a mission's counter on the task list reads so, as its line does, folded or not.
    static bool counterReads(const std::string& text);

    /// From the main menu's guild button: a role of no guild looks for one, and joins the first on the list,
    /// which takes it at once; its page is closed again.
    void joinTheFirstGuild();
    /// From the main menu's guild page: the log's entries, each its left and its right text.
    std::vector<std::pair<std::string, std::string>> readTheGuildLog();
    /// In the town: the world map's entry of the battle herald walks the hero to him, and his menu's "Guild
    /// battle", its "How goes the battle?" and the panel's join once its wait has run out lead to the
    /// battle's own map.
    void reachTheGuildBattle();

    /// Starts the auto-fight from the HUD, unless it runs already.
    void fightOnItsOwn();
    /// The auto-fight hunts monsters only: a rival player or robot is fought by hand, as a player does it,
    /// tapping the nearest one standing when he is not the target and then the OK button, and answering the
    /// box that a first blow at a player asks, until `over` holds or the time is out.
    void fightTheRivalsByHand(const std::function<bool()>& over, double seconds);
    /// Taps the mission's line, unfolding the task panel first when a screen or a tap on the map has folded
    /// it.
    bool tapMission(const std::string& mission);

private:
    /// Walks to a screen of the steps' own table.
    void walkTo(std::string_view screen);
    /// Taps the button that leaves an event's result, and waits until the role is back on the map that it
    /// came from.
    void leaveBy(const std::string& button, uint16_t mapId);
    /// Taps the entry of the list of that name that shows the text, dragging the list on until it shows.
    bool tapListEntry(const std::string& list, const std::string& text);
    /// Taps the shown component of that name that shows the text.
    bool tapNamedWithText(const std::string& name, const std::string& text);

    GameDriver& driver_;
    RoadWalker roads_{driver_};
    /// Where the role stood before the event that it plays.
    uint16_t cameFrom_ = 0;
};

} // namespace test
