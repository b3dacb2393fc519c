/*
 * Translates SDL events into calls to the engine's touch, key and input method dispatchers, and to
 * the arrow key handlers. handle() sorts the events by type. A key press may reach pressKey(), for
 * the back and editing keys, and changeArrowKey(), for steering; whether it does depends on the
 * input method having a holder and on composing_, which earlier text events set.
 */
#include "hosts/desktop/WindowInput.h"

#include <SDL.h>

#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/ImeDispatcher.h"

namespace desktop {
namespace {

using engine::ImeDispatcher;
using engine::TouchDispatcher;
using engine::TouchPhase;

/// No touch screen gives a finger this id.
constexpr int64_t kMousePointer = -1;

void touchWithMouse(TouchPhase phase, int x, int y) {
    TouchDispatcher::instance().handle(phase,
                                       {kMousePointer, {static_cast<float>(x), static_cast<float>(y)}});
}

void touchWithFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger, engine::PixelSize frame) {
    // A touchpad reports fingers too, but they only steer the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    // SDL gives finger positions as fractions of the window, so x = 0.5 in a frame 1280 wide
    // becomes 640.
    TouchDispatcher::instance().handle(phase,
                                       {finger.fingerId, {finger.x * frame.width, finger.y * frame.height}});
}

void pressKey(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
        // Holding Escape goes back once, whereas Backspace and Enter below act on repeats too.
        if (!key.repeat)
            engine::KeypadDispatcher::instance().dispatch(engine::Key::Back);
        break;
    case SDLK_BACKSPACE:
        ImeDispatcher::instance().dispatchDeleteBackward();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // SDL sends no text event for Enter, so the line break is inserted here.
        ImeDispatcher::instance().dispatchInsertText("\n");
        break;
    }
}

/// Android's code for an arrow key; 0 for any other.
int arrowKeyCode(const SDL_KeyboardEvent& key) {
    constexpr int kUp = 19;
    constexpr int kDown = 20;
    constexpr int kLeft = 21;
    constexpr int kRight = 22;
    switch (key.keysym.sym) {
    case SDLK_UP:
        return kUp;
    case SDLK_DOWN:
        return kDown;
    case SDLK_LEFT:
        return kLeft;
    case SDLK_RIGHT:
        return kRight;
    default:
        return 0;
    }
}

} // namespace

// Holding left (21) and then right (22) steers 22; releasing right steers 21 again, and releasing
// left stops.
void WindowInput::changeArrowKey(int keyCode, bool held) {
    // Only steer is checked, so stop must be set whenever steer is.
    if (keyCode == 0 || !arrowHandlers_.steer)
        return;
    // Erasing first keeps a key from being listed twice and moves a key pressed again to the end,
    // as the latest.
    const bool wasHeld = std::erase(heldArrows_, keyCode) > 0;
    if (held)
        heldArrows_.push_back(keyCode);
    else if (!wasHeld)
        return;
    if (heldArrows_.empty())
        arrowHandlers_.stop();
    else
        arrowHandlers_.steer(heldArrows_.back());
}

void WindowInput::handle(const SDL_Event& event, engine::PixelSize frame) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const auto phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
            touchWithMouse(phase, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // Movement without the left button is dropped, as a finger off the screen reports nothing.
        if (event.motion.state & SDL_BUTTON_LMASK)
            touchWithMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN:
        touchWithFinger(TouchPhase::Began, event.tfinger, frame);
        break;
    case SDL_FINGERMOTION:
        touchWithFinger(TouchPhase::Moved, event.tfinger, frame);
        break;
    case SDL_FINGERUP:
        touchWithFinger(TouchPhase::Ended, event.tfinger, frame);
        break;
    case SDL_KEYDOWN:
        // Without a holder the keys work even if composing_ is still set.
        if (!composing_ || !ImeDispatcher::instance().holder())
            pressKey(event.key);
        // Arrows steer only while nothing takes typed text. Repeats are skipped because the key is
        // already held.
        if (!event.key.repeat && !ImeDispatcher::instance().holder())
            changeArrowKey(arrowKeyCode(event.key), true);
        break;
    case SDL_KEYUP:
        // Releases pass even when the input method has a holder; otherwise an arrow pressed before
        // it got one would stay held.
        changeArrowKey(arrowKeyCode(event.key), false);
        break;
    case SDL_TEXTEDITING:
        // Empty text means that the composition has ended, and it is still passed on so that the
        // marked text can be cleared.
        composing_ = event.edit.text[0] != '\0';
        ImeDispatcher::instance().dispatchMarkText(event.edit.text);
        break;
    case SDL_TEXTINPUT:
        // Committed text ends the composition, so the editing keys act again from the next press.
        composing_ = false;
        ImeDispatcher::instance().dispatchInsertText(event.text.text);
        break;
    }
}

} // namespace desktop
