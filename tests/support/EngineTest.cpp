/*
 * Steps the engine by hand for a test: input goes to the engine's dispatchers, frames run only
 * when asked for, and pixels are read back from GL. The touch and key methods run no frame
 * themselves, while tap and drag put one after each touch. The surface has to be open before the
 * loop is built and before anything is read back.
 */
#include "tests/support/EngineTest.h"

#include <GLES2/gl2.h>

#include "engine/base/Color.h"
#include "engine/gl/GLState.h"
#include "engine/input/Keypad.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/ImeDispatcher.h"
#include "hosts/desktop/Surface.h"

namespace test {
namespace {

using engine::Point;
using Drawing = engine::Director::Drawing;

// Called while the constructor initialises `loop`, so that the surface exists before the GameLoop
// does. This relies on `host` being declared ahead of `loop` in the class.
TestHost& withSurface(TestHost& host) {
    // The host has said why. No test that needs GL can go on.
    if (!host.openSurface())
        std::abort();
    return host;
}

std::string hexColor(uint32_t rgb) {
    // The sizeof counts the closing null, so even a value of eight digits fits.
    char text[sizeof "0xAARRGGBB"];
    std::snprintf(text, sizeof text, "0x%06X", rgb);
    return text;
}

MATCHER_P2(IsNearColor, expected, tolerance, (negation ? "is far from " : "is near ") + hexColor(expected)) {
    *result_listener << "which is " << hexColor(arg);
    // Compares the three colour channels one by one and leaves out the bits above them. With a
    // tolerance of 2, 0x122030 is near 0x102030, but 0x132030 is not.
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(int(arg >> shift & 0xFF) - int(expected >> shift & 0xFF)) <= tolerance;
    });
}

} // namespace

testing::Matcher<uint32_t> IsColor(uint32_t expected, int tolerance) {
    return IsNearColor(expected, tolerance);
}

EngineTest::EngineTest(engine::PixelSize size, const std::filesystem::path& assets)
    : host(size, assets), loop(withSurface(host)) {}

engine::Scene& EngineTest::scene() {
    if (!director().getRunningScene()) {
        // A pool of its own, so that this frame releases nothing that the test has just made.
        const engine::AutoreleasePool pool;
        director().replaceScene(engine::Scene::create());
        // Makes the new scene the running one, which the return below dereferences, without
        // passing time or drawing.
        loop.step(0, Drawing::Off);
    }
    return *director().getRunningScene();
}

void EngineTest::runFrames(int count) {
    // Counting from 1 makes the last frame the one equal to `count`. A count of 0 runs and draws
    // nothing.
    for (int frame = 1; frame <= count; ++frame)
        loop.step(kFrame, frame == count ? Drawing::On : Drawing::Off);
}

void EngineTest::runFor(double seconds) {
    // Rounds to the nearest whole frame: 1 second is 30 frames, and 0.01 seconds is none.
    runFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::runUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The limit holds on both clocks: the wall's, for the server and the tasks, and the frames', for the
    // animations, so that a loaded machine, whose frames come slowly, still gives them their time.
    const double deadline = host.now() + limitSeconds;
    double played = 0;
    // Tested before the first frame, so a condition that already holds costs no frame.
    while (!condition()) {
        if (host.now() >= deadline && played >= limitSeconds)
            return false;
        host.waitForTasks();
        runFrame();
        played += kFrame;
    }
    return true;
}

void EngineTest::touch(engine::TouchPhase phase, Point point, int finger) {
    // Tests speak in view coordinates, but the dispatcher is given pixels.
    engine::TouchDispatcher::instance().handle(phase, {finger, director().getViewport().toPixel(point)});
}

void EngineTest::tap(Point point) {
    touchDown(point);
    runFrame();
    touchUp(point);
    runFrame();
}

void EngineTest::drag(Point from, Point to, int steps) {
    touchDown(from);
    runFrame();
    for (int step = 1; step <= steps; ++step) {
        // Ends at exactly 1, so the last move is already at `to` when the finger lifts. Five steps
        // give 0.2, 0.4, 0.6, 0.8 and 1.
        const float progress = static_cast<float>(step) / steps;
        touchMove({std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)});
        runFrame();
    }
    touchUp(to);
    runFrame();
}

Point EngineTest::toView(const engine::Node& node, Point inNode) {
    return director().convertToView(node.convertToWorldSpace(inNode));
}

void EngineTest::type(std::string_view text) {
    engine::ImeDispatcher::instance().dispatchInsertText(text);
}

void EngineTest::pressBackspace() {
    engine::ImeDispatcher::instance().dispatchDeleteBackward();
}

void EngineTest::pressBack() {
    engine::KeypadDispatcher::instance().dispatch(engine::Key::Back);
}

uint32_t EngineTest::colorAt(Point point) {
    const Point pixel = director().getViewport().toPixel(point);
    const auto [width, height] = host.frameSize();
    EXPECT_TRUE(pixel.x >= 0 && pixel.x < width && pixel.y >= 0 && pixel.y < height)
        << point.x << ", " << point.y << " is off the screen";
    engine::Color4 color;
    // GL counts rows from the bottom and view points count from the top: in a frame 480 high, y =
    // 0 reads row 479.
    glReadPixels(static_cast<int>(pixel.x), height - 1 - static_cast<int>(pixel.y), 1, 1, GL_RGBA,
                 GL_UNSIGNED_BYTE, &color);
    return color.withoutAlpha().rgb();
}

engine::Image EngineTest::screenshot() {
    return engine::gl::readPixels();
}

void EngineTest::saveScreenshot(const std::string& name) {
    // Goes by the running program, not the working directory: build/bin/tests writes to
    // build/screenshots.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto folder = programs.parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(screenshot().saveToPng(folder / (name + ".png")));
}

void EngineTest::loseContext() {
    // A failed assertion leaves only this method, before its frame; the calling test goes on.
    ASSERT_TRUE(loop.loseContext());
    runFrame(0);
}

void EngineTest::resize(engine::PixelSize size) {
    ASSERT_TRUE(host.surface()->resize(size));
    runFrame(0);
}

} // namespace test

// Has to be in the image's own namespace, where GoogleTest finds it by argument-dependent lookup
// when it prints a failed comparison.
void engine::PrintTo(const Image& image, std::ostream* out) {
    *out << "an image of " << image.getWidth() << " x " << image.getHeight();
}
