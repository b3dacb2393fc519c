#pragma once

// A driver that knows this game: the role's map and the units on it, the stand-in server that moves the role
// and pushes packets, and the confirm boxes that ask. The tests' fixtures and the benchmarks play through it.

#include "tests/support/driver/Driver.h"

#include "sample/server/Packet.h"

#include <cstdint>
#include <string>

namespace quivane {
class GameWorld;
class Unit;
class UnitId;
class User;
} // namespace quivane

namespace sample {
class GameServer;
class Realm;
class Servers;
struct Tile;
} // namespace sample

namespace test {

class GameDriver : public Driver {
public:
    GameDriver(desktop::DesktopHost& host, desktop::GameLoop& loop, sample::Servers& servers);

    /// Others that act through this one report to it as well.
    using Driver::fail;
    /// Hears that the game has stopped answering the player, so that whatever was to follow is pointless.
    virtual void giveUp(const std::string& why) { fail(why); }

    // The world. A change of map replaces the first two.

    quivane::GameWorld& world() const;
    quivane::User& user() const;
    static quivane::UnitId toUnitId(const sample::Id& id);
    /// Null when it is not on the map, or no `T`.
    template <typename T = quivane::Unit> T* unit(const sample::Id& id) const {
        return dynamic_cast<T*>(findUnit(id));
    }

    /// Where a point of the map is on the screen.
    engine::Point onScreen(engine::Point mapPoint) const;
    void tapTile(sample::Tile tile);
    void tapUnit(const sample::Id& id);
    /// Taps the map there, folding the side panel first when it lies over the point.
    void tapMap(engine::Point point);

    /// Has the server move the role, and waits for the map.
    void travelTo(uint16_t mapId, sample::Tile tile);
    /// The map that the server has the role on.
    uint16_t roleMap() const;
    /// Runs frames until the next game scene has been entered and told who is on its map.
    void waitForMap();

    /// Sends a packet and runs frames until the game has handled it.
    void push(const sample::Packet& packet);
    /// Sends a packet and runs frames up to the end of the one that takes it: what the game has done then, it
    /// did in that frame.
    void pushAndTake(const sample::Packet& packet);
    /// Closes the connection to the game server and opens another, as a line switch does; false, and a
    /// failure, when the server does not hear from the new one.
    [[nodiscard]] bool reconnect();
    /// Changes the stand-in game server's state, and runs frames until the game has heard what it is told.
    void onTheServer(void (*change)(sample::Realm&));

    // Confirm boxes.

    /// Of the confirm box that waits for an answer; empty while none is shown.
    std::string confirmText() const;
    /// Runs frames until a confirm box waits for an answer; false, and a failure, when none comes.
    [[nodiscard]] bool waitForConfirm();
    // Each waits until a confirm box is fully open, taps its button, and lets the box go.
    void confirm() { answerBox(true); }
    void cancel() { answerBox(false); }

    // Row and pop-up menus.

    /// The entry of that kind of the open menu (the button over it), or null.
    engine::Node* menuEntry(int32_t id) const;
    /// Taps the open menu's entry of that kind, first scrolling the menu to it where it lies below the menu's
    /// pane; false, and a failure, when no open menu shows it.
    bool tapMenuEntry(int32_t id);
    /// Lets the open menu go with a touch beside it; false, and a failure, while it stays.
    bool leaveMenu();

private:
    quivane::Unit* findUnit(const sample::Id& id) const;
    /// Whether a visible widget of the subtree lies over the point.
    bool covers(const engine::Node& subtree, engine::Point point) const;
    void answerBox(bool ok);

    sample::GameServer& gameServer_;
};

} // namespace test
