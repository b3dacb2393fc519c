#pragma once

// Turns a window's input into a phone's: the left mouse button and a touch screen give touches, the
// keyboard types through the input method, and Escape is the back key.

#include "engine/platform/Host.h"

union SDL_Event;

namespace desktop {

class WindowInput {
public:
    /// Events of other kinds are ignored.
    void handle(const SDL_Event& event, engine::PixelSize frame);

private:
    /// While the input method has unfinished text, the editing keys are its own.
    bool composing_ = false;
};

} // namespace desktop
