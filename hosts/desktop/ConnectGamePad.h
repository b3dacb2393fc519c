#pragma once

// Lets the arrow keys steer the player, so that the mouse is free for the skill pad. This is a header so that
// a desktop host can be had without linking the game.

#include "Classes/pay/GamePad.h"
#include "hosts/desktop/GameLoop.h"

namespace desktop {

inline void connectGamePad(GameLoop& loop) {
    // A released key would ask the channel's SDK whether others are held; a centred stick just stops.
    loop.setArrowKeyHandlers(
        {.steer = &quivane::GamePad::keyPressed, .stop = [] { quivane::GamePad::stickMoved(0, 0); }});
}

} // namespace desktop
