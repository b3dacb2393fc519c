#pragma once

// The game that a driver plays: started as the shell starts it, on packages installed and mounted as a
// finished download leaves them, and ended in the order that its singletons need. The tests' fixtures and
// the benchmarks stand on it.

#include <filesystem>
#include <memory>
#include <string>

namespace desktop {
class DesktopHost;
class GameLoop;
} // namespace desktop

namespace quivane {
class AppDelegate;
}

namespace sample {
class GameServer;
}

namespace test {

class Driver;

class PlayedGame {
public:
    /// `home` is the host's writable directory.
    PlayedGame(desktop::DesktopHost& host, desktop::GameLoop& loop, std::filesystem::path home);
    ~PlayedGame();
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    /// Where the game keeps what it writes: its own folder in the host's writable directory.
    std::filesystem::path writableRoot() const { return home_ / "Tolvar"; }

    /// Fills the writable root as a finished download leaves it.
    void installPackages();
    /// Starts the game as the shell would. Its first scene is entered with the next frame.
    bool launch();
    /// Mounts the installed packages as the download scene does. Says why it could not, or nothing.
    std::string mountPackages();
    /// Stops the game and the services that outlive its scenes, and waits for the tasks under way. Only the
    /// first call does anything.
    void end();

private:
    desktop::DesktopHost& host_;
    desktop::GameLoop& loop_;
    std::filesystem::path home_;
    std::unique_ptr<quivane::AppDelegate> game_;
    bool ended_ = false;
};

/// As a finished login leaves the game: the server places its role on the role's map, the client reads the
/// role's data, connects, and loads the map, and the server is told that the role has entered. Returns once
/// the server has been greeted; says why that did not come about, or nothing.
std::string enterAsTheRole(Driver& driver, sample::GameServer& server);

} // namespace test
