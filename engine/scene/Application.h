#pragma once

#include "engine/platform/Platform.h"

namespace engine {

/// The one object through which the host and the director reach the game. Constructing it makes it the
/// current application. All calls come on the GL thread.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Null while there is none.
    static Application* current();

    /// Called once, when GL is ready, to set up the director and give it the first scene.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    /// Called every frame, after the timers and before the drawing; also while the director is paused.
    virtual void onUpdate() {}

    /// The installed host's; Android while there is none.
    virtual Platform getTargetPlatform() const;
};

} // namespace engine
