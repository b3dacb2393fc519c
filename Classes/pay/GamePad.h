#pragma once

// Turns the game pad of the Nibiru channel into the commands of the HUD's controls, while those exist.

namespace quivane {

struct GamePad {
    /// Android's key codes, and from 1000 on the SDK's own.
    enum Key {
        kUp = 19,
        kDown = 20,
        kLeft = 21,
        kRight = 22,
        kButtonA = 96,
        kButtonB = 97,
        kButtonC = 98,
        kButtonX = 99,
        kFourthSkill = 1000,
        kFifthSkill = 1001,
        kSixthSkill = 1002,
        kSoulSkill = 1003,
    };

    static void keyPressed(int key);
    static void keyReleased(int key);
    static void stickMoved(float x, float y);
};

} // namespace quivane
