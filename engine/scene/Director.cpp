#include "engine/scene/Director.h"

#include "engine/base/NotificationCenter.h"
#include "engine/gl/GLState.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Host.h"
#include "engine/scene/Application.h"
#include "engine/scene/DebugOverlay.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/texture/TextureCache.h"
#include "engine/texture/TextureHooks.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

/// The screen that is assumed while there is no host or no surface to ask.
constexpr Size kFallbackScreen{800, 480};

std::optional<Size> surfaceSize() {
    const Host* host = Host::find();
    const PixelSize pixels = host ? host->frameSize() : PixelSize{};
    if (pixels.width <= 0 || pixels.height <= 0)
        return std::nullopt;
    return Size{pixels.width, pixels.height};
}

/// Poses a scene for a flip about the x axis. Half way, it is edge on and has shrunk to half its size.
void poseForFlip(Scene& scene, float progress) {
    const float turn = 1 - std::abs(1 - 2 * progress);
    const float zoom = 1 - turn / 2;
    scene.setScaleX(zoom);
    scene.setScaleY(zoom * std::cos(turn * std::numbers::pi_v<float> / 2));
}

} // namespace

Director::Director() = default;

Director::~Director() = default;

Director& Director::instance() {
    // Never destroyed: every node's destructor comes here, also when the process exits.
    static auto* director = new Director;
    return *director;
}

void Director::reset() {
    exitRunningScene(nullptr);
    nextScene_.reset();
    overlay_.reset();
    AutoreleasePool::current().drain();
    Scheduler::instance().clear();
    TouchDispatcher::instance().reset();
    resetTouchRoot();

    flip_.reset();
    designSize_.reset();
    scaleMode_ = kScaleModeFit;
    scaleFactor_ = 1;
    debugLine_.clear();
    frameInterval_ = kDefaultFrameInterval;
    tickTime_ = 0;
    appType_ = 0;
    paused_ = false;
    skipNextTickTime_ = false;
    ending_ = false;
    displayDebugLine_ = false;
    displayStats_ = false;
}

// The frame

void Director::runFrame(float seconds, Drawing drawing) {
    tickTime_ = std::exchange(skipNextTickTime_, false) ? 0 : std::max(0.0f, seconds);
    if (!runningScene_ && nextScene_ && !ending_)
        enterNextScene();

    if (!paused_)
        Scheduler::instance().tick(tickTime_);
    if (Application* application = Application::current())
        application->onUpdate();
    if (drawing == Drawing::On)
        drawFrame();
    finishFrame();
}

void Director::drawFrame() {
    const Viewport viewport = getViewport();
    gl::setViewport(int(viewport.frame.width), int(viewport.frame.height), viewport.visibleRect());
    gl::beginFrame();
    if (runningScene_)
        runningScene_->visit();
    if (displayDebugLine_ || displayStats_) {
        if (!overlay_)
            overlay_ = std::make_unique<DebugOverlay>();
        overlay_->draw(*this);
    }
    gl::endFrame();
}

void Director::finishFrame() {
    finishTouchFrame();
    if (ending_) {
        exitRunningScene(nullptr);
        nextScene_.reset();
        if (Host* host = Host::find())
            host->requestExit();
    } else if (flip_) {
        advanceFlip();
    } else if (nextScene_) {
        enterNextScene();
    }
    AutoreleasePool::current().drain();
}

void Director::resume() {
    if (std::exchange(paused_, false))
        skipNextTickTime_ = true;
}

void Director::setFrameInterval(double seconds) {
    frameInterval_ = seconds;
    if (Host* host = Host::find())
        host->setFrameInterval(seconds);
}

// Scenes

void Director::replaceScene(Scene* scene, float flipSeconds) {
    if (!scene)
        return;
    const bool flips = runningScene_ && flipSeconds > 0;
    flip_ = flips ? std::optional(Flip{flipSeconds}) : std::nullopt;
    TouchDispatcher::instance().setEnabled(!flips);
    nextScene_ = scene;
}

void Director::advanceFlip() {
    if (!paused_)
        flip_->elapsed += tickTime_;
    const float progress = std::min(1.0f, flip_->elapsed / flip_->duration);
    if (progress >= 0.5f && nextScene_) {
        enterNextScene();
        if (nextScene_)
            return; // The new scene has already asked for another.
    }
    poseForFlip(*runningScene_, progress);
    if (progress < 1)
        return;
    flip_.reset();
    TouchDispatcher::instance().setEnabled(true);
    runningScene_->finishEnteringScene();
}

void Director::enterNextScene() {
    const bool shownAtOnce = !flip_;
    exitRunningScene(std::move(nextScene_));
    runningScene_->enterScene();
    if (shownAtOnce)
        runningScene_->finishEnteringScene();
}

void Director::exitRunningScene(Ref<Scene> successor) {
    if (runningScene_) {
        runningScene_->exitScene();
        runningScene_->cleanup();
    }
    runningScene_ = std::move(successor);
}

Node* Director::touchScene() const {
    return runningScene_;
}

// The screen

Viewport Director::getViewport() const {
    const Size frame = surfaceSize().value_or(designSize_.value_or(kFallbackScreen));
    return {frame, designSize_.value_or(frame)};
}

Point Director::convertToGL(Point viewPoint) const {
    return {viewPoint.x, getWinSize().height - viewPoint.y};
}

Point Director::convertToView(Point glPoint) const {
    return convertToGL(glPoint);
}

void Director::setScissorInView(float x, float y, float width, float height) {
    // Each edge goes to its nearest pixel, rather than the origin and the size being cut down apart: that
    // could take up to two pixels off the far edges, and made a clip a pixel narrower than the same clip
    // one point further along, so that rows and panes that meet left a seam or overlapped.
    gl::setScissor({x, y, width, height});
}

// GL resources

void Director::setGLDefaults() {
    onGLContextCreated();
}

void Director::recoverFromContextLoss() {
    setGLDefaults();
    NotificationCenter::instance().post(kComeToForeground);
}

void Director::purgeCachedData() {
    if (TextureCache* textures = TextureCache::getSharedTextureCache())
        textures->removeUnusedTextures();
}

} // namespace engine
