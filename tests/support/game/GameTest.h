#pragma once

// Fixtures that play the real game, headless, against the stand-in servers and the sample content. Each
// test has its own writable root and ports. The game is full of singletons, so each also needs a process of
// its own, which CTest gives it.
//
// A test fails when the game logs that a layout, component, text or picture is missing, or raises the
// engine's message box.

#include "hosts/desktop/GameLoop.h"
#include "quivanelab/file/FileSystemStream.h"
#include "sample/launch/Backend.h"
#include "tests/support/TestHost.h"
#include "tests/support/driver/GameDriver.h"
#include "tests/support/driver/PlayedGame.h"

#include <functional>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace quivane {
class MenuController;
class MenuManage;
} // namespace quivane

namespace test {

using sample::Bytes;
using sample::fromHex;
using sample::Packet;

/// What the driver stands on; a base, so that it is there first.
struct Rig {
    explicit Rig(engine::PixelSize size);

    sample::Backend backend;
    TestHost host;
    desktop::GameLoop loop;
};

/// The two contrary builds of the layouts, whose defaults are opposite. In both, every layout's main root is
/// a larger one above the sample's root, named otherwise and off the screen's centre, and every text has a
/// face of the build's.
enum class Contrary {
    On,  ///< Every root, canvas and pane takes touches, every pane scrolls both ways, the hidden show.
    Off, ///< No root, canvas or pane takes touches, no pane scrolls, the hidden stay hidden.
};

/// `document`, a layout's text, with `attribute` of its first component named `component` set to `value`, as
/// `withAttribute(layout, "gngd", "EnableScrollV", "false")`. The component must give the attribute already,
/// and give it as `was` where that is given: a change meant to give a test its contrary state then fails the
/// test when the file already stands that way. An empty `was` says that the file gives no such attribute,
/// leaving it to its default, and the attribute is added.
std::string withAttribute(std::string document, const std::string& component, const std::string& attribute,
                          const std::string& value, const std::optional<std::string>& was = std::nullopt);

/// Nothing runs until `launch`, so a test can first change the assets, the writable root and the servers.
class GameTest : public testing::Test, protected Rig, protected GameDriver {
protected:
    explicit GameTest(engine::PixelSize size = {800, 480});
    ~GameTest() override;

    /// Starts the game as the shell would. Its first scene is entered with the next frame.
    void launch();
    /// Fills the writable root as a finished download leaves it.
    void installPackages();
    /// Both, with the packages mounted: for a test that replaces the first scene.
    void launchInstalled();
    /// Ends the game as the shell does at the end of the process; the fixture's own end then does nothing.
    void endGame();
    std::filesystem::path writableRoot() const { return game_.writableRoot(); }

    /// Writes screenshots/NAME.png in the build directory.
    void saveScreenshot(const std::string& name);

    // Messages, without their markup. Each is empty while nothing is shown.
    std::string warningLine() const;
    /// The colour of the warning line's first character, as 0xRRGGBB; 0 while no warning shows.
    uint32_t warningColour() const;
    std::string infoBox() const;
    bool netWaitShown() const;

    /// All that the game has logged, a line each.
    std::string logged() const;
    /// For a test of a gap: complaints that contain `text` are then no failure.
    void allowMissing(const std::string& text) { allowed_.push_back(text); }
    /// Takes every mounted file whose name ends in "/" + `name` out of the packages, as content that lacks
    /// it would, and allows the complaints of its absence. The game must have mounted its packages.
    void loseFile(const std::string& name);
    /// Gives back what `loseFile` took of that name, as a later package would. Its complaints stay allowed.
    void restoreFile(const std::string& name);
    /// Puts what `change` makes of every mounted file whose name ends in "/" + `name` over it, as a later
    /// package would. What has been read of it is read again.
    void changeFile(const std::string& name, const std::function<std::string(std::string)>& change);
    /// Changes that layout so that its first component of that name is as visible as `visible` says.
    void setVisibleInFile(const std::string& layout, const std::string& component, bool visible);
    /// Changes that layout so that its first component of that name gives `attribute` as `value`, as
    /// `setInFile(layout, "gngd", "EnableScrollV", "false")`. The component must give the attribute already.
    void setInFile(const std::string& layout, const std::string& component, const std::string& attribute,
                   const std::string& value);
    /// Changes that layout so that its main root is a new one, named `rootName`, that takes touches and holds
    /// the layout's own.
    void nestMainRoot(const std::string& layout, const std::string& rootName);
    /// From here on, every layout that opens is that contrary build's: a screen must set such things for
    /// itself where its code is to. The layouts that open screens read from stay as they are. The game must
    /// have mounted its packages. A second call, of either build, lies over the first.
    void useContraryLayouts(Contrary build = Contrary::On);

    void fail(const std::string& why) override;
    /// A fatal failure: the test ends at its next check of `HasFatalFailure`.
    void giveUp(const std::string& why) override;

    sample::GameServer& server = backend.servers()->game;
    sample::AccountService& accounts = backend.servers()->accounts;
    sample::PackageServer& packages = backend.servers()->packages;
    sample::PhotoServer& photos = backend.servers()->photos;

private:
    void reportComplaints();

    PlayedGame game_{host, loop, host.home()};
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::vector<std::string> allowed_;
    /// What `loseFile` took, as it was.
    std::vector<qv::FileEntry> lost_;
    /// The contrary build's packages and the changed files, which lie over the mounted ones.
    std::vector<std::unique_ptr<qv::FileSystemStream>> overlays_;
};

/// For a widget or a record by itself: the game is launched with its packages mounted and is connected to
/// the game server, but its scene is an empty one that pumps the packets and has a place for screens,
/// messages and confirm boxes.
class OnBareStage : public GameTest {
protected:
    void SetUp() override;

    /// The whole screen, with the origin at the top left as in a layout.
    engine::Node& stage() { return *stage_; }
    /// Adds a node to the stage and returns it.
    template <typename T> T* show(T* node) {
        stage().addChild(node);
        return node;
    }

    /// The stage's own stack of screens. `quivane::openScreen` does not reach it.
    quivane::MenuManage& screens();
    /// Opens a screen on it, draws a frame, and returns the screen.
    template <typename T> T* open(T* screen) {
        openOnStage(screen);
        return screen;
    }

private:
    void openOnStage(quivane::MenuController* screen);

    engine::Node* stage_ = nullptr;
};

} // namespace test
