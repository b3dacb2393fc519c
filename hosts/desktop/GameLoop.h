#pragma once

// Runs the engine on a desktop host: launches the application, runs its frames, and gives it what a phone's
// shell would. `run` does all of that for a window; a headless caller does it step by step.

#include "engine/scene/Director.h"
#include "hosts/desktop/WindowInput.h"

union SDL_Event;

namespace desktop {

class DesktopHost;

class GameLoop {
public:
    /// The host's surface must be open.
    explicit GameLoop(DesktopHost& host);
    /// Leaves the scene and drops the cached textures while there still is a GL context.
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    /// Launches the current application; false when there is none or it refuses.
    bool launch();

    /// Handles the window's events and draws frames at the game's rate, until the game ends or the window
    /// is closed.
    void run();
    void handleEvent(const SDL_Event& event);
    void setArrowKeyHandlers(ArrowKeyHandlers handlers) { input_.setArrowKeyHandlers(std::move(handlers)); }
    bool isOver() const;

    /// Headless: advances the clock and runs one frame.
    void step(double seconds, engine::Director::Drawing drawing = engine::Director::Drawing::On);

    /// Tells the application, if that is a change.
    void setInBackground(bool inBackground);
    /// Replaces the GL context with a fresh one and has the engine rebuild what was in it.
    bool loseContext();

private:
    void handleEventsUntil(double deadline);
    void runFrame(double seconds, engine::Director::Drawing drawing);

    DesktopHost& host_;
    WindowInput input_;
    bool inBackground_ = false;
    bool closed_ = false;
};

} // namespace desktop
