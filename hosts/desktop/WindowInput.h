#pragma once

// Turns a window's input into a phone's: the left mouse button and a touch screen give touches, the
// keyboard types through the input method, and Escape is the back key. The arrow keys are a game pad's.

#include "engine/platform/Host.h"

#include <functional>
#include <vector>

union SDL_Event;

namespace desktop {

/// Where the arrow keys go. Of several that are held, the latest counts.
struct ArrowKeyHandlers {
    /// Gets Android's code for that direction of a game pad.
    std::function<void(int keyCode)> steer;
    /// None is held any more.
    std::function<void()> stop;
};

class WindowInput {
public:
    void setArrowKeyHandlers(ArrowKeyHandlers handlers) { arrowHandlers_ = std::move(handlers); }

    /// Events of other kinds are ignored.
    void handle(const SDL_Event& event, engine::PixelSize frame);

private:
    void changeArrowKey(int keyCode, bool held);

    ArrowKeyHandlers arrowHandlers_;
    /// The oldest first.
    std::vector<int> heldArrows_;
    /// While the input method has unfinished text, the editing keys are its own.
    bool composing_ = false;
};

} // namespace desktop
