/*
 * Drives the engine's Director frame by frame and passes window events on to the application or
 * the input handler. In a window, run alternates a frame with waiting for events until the next
 * one is due; step does a single frame on a clock moved by hand. Both end in runFrame, which
 * presents the surface if the frame was drawn.
 */
#include "hosts/desktop/GameLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/scene/Application.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/TextureCache.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Surface.h"

namespace desktop {

using engine::Application;
using engine::Director;

GameLoop::GameLoop(DesktopHost& host) : host_(host) {
    Director::instance().setGLDefaults();
}

// The host's surface must outlive this object. The pool is drained last, to free what the steps
// before may have left in it.
GameLoop::~GameLoop() {
    Director::instance().reset();
    engine::SpriteFrameCache::instance().removeAllSpriteFrames();
    engine::TextureCache::purgeSharedTextureCache();
    engine::AutoreleasePool::current().drain();
}

bool GameLoop::launch() {
    Application* application = Application::current();
    return application && application->onLaunch();
}

bool GameLoop::isOver() const {
    return closed_ || host_.exitRequested();
}

void GameLoop::run() {
    double lastFrame = host_.now();
    double nextFrame = lastFrame;
    while (!isOver()) {
        const double now = host_.now();
        // In the background frames still run and time passes, but nothing is drawn or presented.
        runFrame(now - lastFrame, inBackground_ ? Director::Drawing::Off : Director::Drawing::On);
        lastFrame = now;
        // A late frame is not made up for.
        nextFrame = std::max(nextFrame + host_.frameInterval(), now);
        // With a frame due at 10.000 s and an interval of 0.016 s, the next is due at 10.016; if
        // this one began at 10.050, the deadline is 10.050 and only waiting events are handled.
        handleEventsUntil(nextFrame);
    }
}

void GameLoop::handleEventsUntil(double deadline) {
    constexpr double kMillisecondsPerSecond = 1000;
    SDL_Event event;
    while (!isOver()) {
        // Worked out anew after each event, so events don't prolong the wait. It is kept from
        // going negative because SDL takes -1 as waiting without end; 0 still empties the queue.
        const auto patience = static_cast<int>((deadline - host_.now()) * kMillisecondsPerSecond);
        if (!SDL_WaitEventTimeout(&event, std::max(patience, 0)))
            return;
        handleEvent(event);
    }
}

void GameLoop::handleEvent(const SDL_Event& event) {
    const bool isWindowEvent = event.type == SDL_WINDOWEVENT;
    if (event.type == SDL_QUIT)
        closed_ = true;
    else if (isWindowEvent && event.window.event == SDL_WINDOWEVENT_MINIMIZED)
        setInBackground(true);
    else if (isWindowEvent && (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                               event.window.event == SDL_WINDOWEVENT_MAXIMIZED))
        setInBackground(false);
    else
        input_.handle(event, host_.frameSize());
}

void GameLoop::step(double seconds, Director::Drawing drawing) {
    // Moved before the frame, so that code in the frame reads the new time.
    host_.advanceClock(seconds);
    runFrame(seconds, drawing);
}

void GameLoop::runFrame(double seconds, Director::Drawing drawing) {
    Director::instance().runFrame(static_cast<float>(seconds), drawing);
    if (drawing == Director::Drawing::On)
        host_.surface()->present();
}

void GameLoop::setInBackground(bool inBackground) {
    Application* application = Application::current();
    // The new state is stored even without an application, since run uses it to choose whether to
    // draw.
    if (std::exchange(inBackground_, inBackground) == inBackground || !application)
        return;
    if (inBackground)
        application->onEnterBackground();
    else
        application->onEnterForeground();
}

bool GameLoop::loseContext() {
    if (!host_.surface()->recreateContext())
        return false;
    // Rebuilding needs the fresh context, so it is left out when none could be made.
    Director::instance().recoverFromContextLoss();
    return true;
}

} // namespace desktop
