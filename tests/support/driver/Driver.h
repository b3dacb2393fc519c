#pragma once

// Plays the game as a person would, on a headless host: it runs frames, looks at the screen, and touches
// and types. The tests and scripts/drive share it.
//
// Points are in design units from the top left. The clock moves only with the frames, and between two frames
// whatever is under way on the loopback network is given time to arrive. The stand-in servers answer only
// between two frames, so the game hears each answer in the frame after its question, in every run alike.

#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/driver/LayoutLook.h"
#include "tests/support/driver/Widgets.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace desktop {
class DesktopHost;
class GameLoop;
} // namespace desktop

namespace sample {
class Servers;
}

namespace test {

class Driver {
public:
    static constexpr double kFrame = 1.0 / 30;
    /// Seconds on the game's clock.
    static constexpr double kPatience = 20;

    /// `servers` may be null.
    /// The servers hold what they send until the end of each frame, while the driver lives.
    Driver(desktop::DesktopHost& host, desktop::GameLoop& loop, sample::Servers* servers);
    virtual ~Driver();

    // Time. These frames leave the pixels as they are; `shot` paints one.

    void runFrames(int count);
    void runFor(double seconds);
    /// Runs frames until the condition holds; false when it still doesn't after `limit` seconds.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double limit = kPatience);
    /// Until a component of that name is visible.
    bool waitFor(const std::string& name);
    /// Until something visible shows a text that contains this one.
    bool waitForText(const std::string& text);
    /// Until the server has answered all that the client asked, and the client has handled the answers.
    void waitForReplies();
    /// Until the client has handled every package that has come in, those the server sent of its own accord
    /// too (a regeneration, a blow, a mission that a level opens): the client's view of the role is then all
    /// that the server has told it. False when some still wait after `limit` seconds.
    [[nodiscard]] bool waitForDelivery(double limit = 2);
    /// One frame as `runFrames(1)` runs it, but painted: the seconds that the game took to draw it to the
    /// last pixel.
    double timePaintedFrame();

    // Looking. A name means the topmost visible component so named.

    std::vector<Widget> widgets() const;
    std::optional<Widget> find(const std::string& name) const;
    /// As `find`, among the components inside that node: for a name that other layouts on the screen use too.
    std::optional<Widget> findIn(engine::Node& within, const std::string& name) const;
    /// The topmost widget with exactly that text, or else one whose text contains it.
    std::optional<Widget> findText(const std::string& text) const;
    bool isShown(const std::string& name) const { return find(name).has_value(); }
    bool showsText(const std::string& text) const { return findText(text).has_value(); }
    std::string textOf(const std::string& name);
    engine::Point centreOf(const std::string& name);

    /// Every node of a class in the running scene, visible or not, from the bottom to the top.
    template <typename T> std::vector<T*> findAll() const {
        std::vector<T*> found;
        forEachNode([&](engine::Node& node) {
            if (auto* match = dynamic_cast<T*>(&node))
                found.push_back(match);
        });
        return found;
    }
    /// The topmost of them, or null.
    template <typename T> T* findNode() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }

    /// The scene's class, then a line for each widget: name, kind, rectangle and text.
    std::string tree() const;
    /// What is cut or lies over something else on the screen; `planned` lies so on purpose.
    std::vector<LookFinding> lookAtTheScreen(std::span<const PlannedOverlap> planned = {}) const;
    bool shot(const std::filesystem::path& file);
    /// What a frame drawn now, in which no time passes, shows at a point, as 0xRRGGBB.
    uint32_t colorAt(engine::Point point);

    // Touching and typing. Each runs the frames that the gesture takes.

    void tap(engine::Point point);
    bool tap(const std::string& name);
    void tap(const engine::Node& node) { tap(viewRect(node).centre()); }
    bool tapText(const std::string& text);
    /// Rests for `holdSeconds` before it moves.
    void drag(engine::Point from, engine::Point to, double holdSeconds = 0);
    /// Enter is "\n", and "\b" deletes a character.
    void type(std::string_view text);
    void pressBack();
    /// Only delivers the touch. `finger` tells simultaneous touches apart.
    void touch(engine::TouchPhase phase, engine::Point point, int finger = 0);

protected:
    /// Hears why an operation could not be carried out.
    virtual void fail(const std::string& why) = 0;

private:
    void step();
    /// What comes before each frame: the servers' turn, and the network and the tasks at rest.
    void prepareFrame();
    void settleNetwork();
    bool isNetworkQuiet() const;
    void forEachNode(const std::function<void(engine::Node&)>& visit) const;
    bool failUnless(bool succeeded, const std::string& why);

    desktop::DesktopHost& host_;
    desktop::GameLoop& loop_;
    sample::Servers* servers_;
    /// The network has not come to rest in the time allowed; a test is holding it up on purpose.
    bool networkStuck_ = false;
};

} // namespace test
