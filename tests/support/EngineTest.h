#pragma once

// A fixture that runs the real engine on real, offscreen GL, with fresh folders and a clock that moves only
// with the frames that the test runs.
//
// Points are in view coordinates: design units from the top left, which are also the pixels of the 800 x 480
// surface until a test sets a design size or resizes. `toView` converts from a node's space.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Image.h"
#include "hosts/desktop/GameLoop.h"
#include "tests/support/TestHost.h"

namespace test {

class EngineTest : public testing::Test {
protected:
    /// The game's frame interval, by which every frame advances the clock unless told otherwise.
    static constexpr double kFrame = 1.0 / 30;

    explicit EngineTest(engine::PixelSize size = {800, 480}, const std::filesystem::path& assets = {});

    static engine::Director& director() { return engine::Director::instance(); }

    /// The running scene; an empty one is entered first when there is none.
    engine::Scene& scene();
    /// Adds a node to the running scene, which makes it enter, and returns it.
    template <class T> T* show(T* node) {
        scene().addChild(node);
        return node;
    }

    void runFrame(double seconds = kFrame) { loop.step(seconds); }
    /// These draw only their last frame, which makes long waits cheap.
    void runFrames(int count);
    void runFor(double seconds);
    /// Runs frames until the condition holds, giving background tasks time to finish before each. False
    /// when it still doesn't once `limitSeconds` have passed both on the wall's clock and in frames.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    /// These only deliver the touch. `finger` tells simultaneous touches apart.
    void touchDown(engine::Point point, int finger = 0) { touch(engine::TouchPhase::Began, point, finger); }
    void touchMove(engine::Point point, int finger = 0) { touch(engine::TouchPhase::Moved, point, finger); }
    void touchUp(engine::Point point, int finger = 0) { touch(engine::TouchPhase::Ended, point, finger); }
    void touch(engine::TouchPhase phase, engine::Point point, int finger = 0);
    /// These run a frame after each step.
    void tap(engine::Point point);
    void drag(engine::Point from, engine::Point to, int steps = 5);
    static engine::Point toView(const engine::Node& node, engine::Point inNode);

    /// Enter is "\n".
    void type(std::string_view text);
    void pressBackspace();
    void pressBack();

    /// What the last frame drew at a point, as 0xRRGGBB.
    uint32_t colorAt(engine::Point point);
    /// All that the last frame drew. Screenshots can be compared.
    engine::Image screenshot();
    /// Writes screenshots/NAME.png in the build directory.
    void saveScreenshot(const std::string& name);

    /// Each draws a frame afterwards, in which no time passes.
    void loseContext();
    void resize(engine::PixelSize size);

    TestHost host;
    desktop::GameLoop loop;
};

/// Matches a 0xRRGGBB colour of which no channel is further than `tolerance` from the expected one's.
testing::Matcher<uint32_t> IsColor(uint32_t expected, int tolerance = 2);

} // namespace test

namespace engine {

void PrintTo(const Image& image, std::ostream* out);

} // namespace engine
