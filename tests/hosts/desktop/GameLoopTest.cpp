/*
 * Feeds hand-built SDL events to the desktop loop and checks what comes out at the engine's end:
 * touches, edited text, background and foreground calls, frames. The fixture's helpers each fill
 * the member of the event union that belongs to the event's type, and the recorder turns input
 * into strings that the tests compare. The last two tests leave events aside and check the clock
 * and the picture.
 */
#include <SDL.h>

#include "engine/scene/Application.h"
#include "engine/sprite/ColorLayer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/InputRecorder.h"

namespace desktop {
namespace {

using testing::ElementsAre;

class DesktopLoop : public test::EngineTest {
protected:
    void click(Uint32 type, Uint8 button, int x, int y) {
        loop.handleEvent({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void moveMouse(Uint32 buttons, int x, int y) {
        loop.handleEvent({.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}});
    }
    void pressKey(SDL_Keycode key) {
        loop.handleEvent({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}});
    }
    void changeWindow(Uint8 change) {
        loop.handleEvent({.window = {.type = SDL_WINDOWEVENT, .event = change}});
    }

    // Declared before `input`, whose callback appends to it, so it is built first and destroyed
    // last.
    std::vector<std::string> events;
    test::InputRecorder input{[this](const std::string& event) { events.push_back(event); }};
};

TEST_F(DesktopLoop, TheLeftButtonAndFingersAreTouches) {
    scene();
    // Neither a move with no button held nor a press of the right button may leave an event.
    moveMouse(0, 1, 1);
    click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 2, 2);
    click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    // A finger's place is a fraction of the window: 0.5 and 0.25 arrive as 400 120, as in a window
    // of 800 by 480.
    loop.handleEvent({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.25f}});
    moveMouse(SDL_BUTTON_LMASK, 30, 40);
    click(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 40);
    pressKey(SDLK_ESCAPE);
    EXPECT_THAT(events, ElementsAre("down 10 20", "down 400 120", "move 30 40", "up 30 40", "back"));
}

TEST_F(DesktopLoop, EditingKeysBelongToTheInputMethodWhileItComposes) {
    EXPECT_TRUE(host.isKeyboardOpen());
    loop.handleEvent({.text = {SDL_TEXTINPUT, 0, 0, "ab"}});
    pressKey(SDLK_BACKSPACE);
    // The first Backspace cut "ab" to "a". With a composition open the next one must delete
    // nothing; the committed character closes the composition, and Return reaches the text again.
    loop.handleEvent({.edit = {SDL_TEXTEDITING, 0, 0, "zhong"}});
    pressKey(SDLK_BACKSPACE);
    loop.handleEvent({.text = {SDL_TEXTINPUT, 0, 0, "中"}});
    pressKey(SDLK_RETURN);
    EXPECT_EQ(input.getContentText(), "a中\n");
}

TEST_F(DesktopLoop, RunsTheApplicationFromLaunchToItsEnd) {
    struct Game : engine::Application {
        bool onLaunch() override {
            director().replaceScene(engine::Scene::create());
            return true;
        }
        void onEnterBackground() override { history += "away "; }
        void onEnterForeground() override { history += "back "; }
        void onUpdate() override {
            history += "frame ";
            // Ends the loop from inside its first frame, so `run` returns and the history holds a
            // single "frame ".
            director().end();
        }
        std::string history;
    } game;

    ASSERT_TRUE(loop.launch());
    // Nothing was minimized yet, so this restore must stay silent: two restores, but one "back "
    // in the history.
    changeWindow(SDL_WINDOWEVENT_RESTORED);
    changeWindow(SDL_WINDOWEVENT_MINIMIZED);
    changeWindow(SDL_WINDOWEVENT_RESTORED);
    loop.run();
    EXPECT_EQ(game.history, "away back frame ");
}

TEST_F(DesktopLoop, TheHeadlessClockMovesOnlyWithFrames) {
    const double start = host.now();
    const double wallStart = host.wallTime();
    runFor(2);
    EXPECT_NEAR(host.now() - start, 2, 1e-6);
    EXPECT_NEAR(host.wallTime() - wallStart, 2, 1e-3);
}

TEST_F(DesktopLoop, ThePictureSurvivesAResizeAndALostContext) {
    director().setDesignSize({800, 480});
    show(engine::ColorLayer::create({255, 0, 0, 255}, 100, 100));
    // The window is 200 pixels wider than the design, 100 on each side. Design x 50 is therefore
    // picture x 150, and design x -50 falls in the black margin left of the layer.
    resize({1000, 480});
    const engine::Image before = screenshot();
    EXPECT_EQ(before.getWidth(), 1000);
    EXPECT_EQ(before.getColor(150, 430), 0xFF0000FFu);
    EXPECT_THAT(colorAt({50, 430}), test::IsColor(0xFF0000));
    EXPECT_THAT(colorAt({-50, 430}), test::IsColor(0x000000));

    loseContext();
    EXPECT_EQ(screenshot(), before);
}

} // namespace
} // namespace desktop
