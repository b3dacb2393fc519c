/*
 * Steps a sprite through its frames from the scheduler's updates. `play` schedules them, and each
 * `update` either moves one frame on or, on the last frame, lets `stayOnLastFrame` count the play,
 * wait and decide whether another begins. When no plays are left the updates are unscheduled, and
 * a life that has run out removes the node. The resource is either owned or the manager's, so code
 * here reaches it through `getCellResource`, which notices when the manager has dropped it.
 */
#include "quivanelab/uiedit/controls/SimpleAnimat.h"

#include "engine/base/Log.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/res/MyResInfo.h"
#include "quivanelab/res/ResourceManager.h"

#include <cstdlib>

namespace ui {
namespace {

constexpr float kDefaultFrameInterval = 0.05f;

} // namespace

SimpleAnimat* SimpleAnimat::createFromPathAndSrcId(const std::string& path, const std::string& spriteName) {
    // The manager is a temporary that is gone after this statement; the resource lives on in the
    // animation.
    std::unique_ptr<qv::CellResource> resource = qv::ResourceManager().createResource(path, false, false);
    qv::CSpriteMeta* sprite = resource ? resource->getSpriteMeta(spriteName) : nullptr;
    // Moving the owner does not move the resource, so the sprite found in it stays valid.
    return sprite ? engine::create<SimpleAnimat>(sprite, std::move(resource)) : nullptr;
}

SimpleAnimat* SimpleAnimat::createFromPathAndSrcId(qv::ResourceManager* manager, const std::string& path,
                                                   const std::string& spriteName) {
    qv::CellResource* resource = manager ? manager->addResource(path, false) : nullptr;
    qv::CSpriteMeta* sprite = resource ? resource->getSpriteMeta(spriteName) : nullptr;
    return sprite ? engine::create<SimpleAnimat>(sprite, resource, manager) : nullptr;
}

// `resource_` reads `ownResource_`, which works because `ownResource_` is declared first in the
// class. Keep that order.
SimpleAnimat::SimpleAnimat(qv::CSpriteMeta* sprite, std::unique_ptr<qv::CellResource> resource)
    : CCellSprite(sprite), ownResource_(std::move(resource)), resource_(ownResource_.get()) {
    initValue();
}

SimpleAnimat::SimpleAnimat(qv::CSpriteMeta* sprite, qv::CellResource* resource, qv::ResourceManager* manager)
    : CCellSprite(sprite), resource_(resource), manager_(manager) {
    initValue();
}

SimpleAnimat::~SimpleAnimat() {
    // Asks the manager first, so a resource that it has already dropped is not touched.
    if (auto* tracked = dynamic_cast<MyResInfo*>(getCellResource()))
        tracked->resident = false;
}

qv::CellResource* SimpleAnimat::getCellResource() {
    if (resource_ && manager_ && manager_->checkResouceExist(resource_).empty())
        resource_ = nullptr;
    return resource_;
}

// Called from the constructors, where an override in a derived class does not run yet. The three
// multicast events keep their listeners.
void SimpleAnimat::initValue() {
    frameTimer_ = 0;
    restartTimer_ = 0;
    lifeTimer_ = 0;
    playCount_ = 0;
    onPlayStart_ = nullptr;
    onEndFrame_ = nullptr;
    onEndLife_ = nullptr;
    endHandled_ = false;
    life_.reset();
    frameInterval_ = kDefaultFrameInterval;
    loop_ = false;
    restartInterval_ = 0;
    restartMin_ = 0;
    restartMax_ = 0;
    playNumber_ = 1;
    lifeEndsWithPlay_ = false;
    played_ = false;
    reverse_ = false;
}

void SimpleAnimat::play(bool restart) {
    if (restart) {
        frameTimer_ = 0;
        restartTimer_ = 0;
        playCount_ = 0;
        // The stay on the last frame stays counted until the next step: an animation of one frame that starts
        // again is counted once it has stepped.
        setCurrentFrame(getCurrentAnimate(), 0);
        // Backwards play starts at the far end: the step back from frame 0 wraps to the last
        // frame.
        if (reverse_)
            prewCycFrame();
    }
    // After a finished run, `play(false)` stops again at the next update, because the play count
    // is still used up.
    scheduleUpdate();
    played_ = true;
}

void SimpleAnimat::stop() {
    unscheduleUpdate();
    played_ = false;
}

void SimpleAnimat::setRandRestart(int min, int max) {
    restartMin_ = min;
    restartMax_ = max;
}

void SimpleAnimat::setReversePlay(bool reverse) {
    reverse_ = reverse;
    // Frame 0 is the end when playing backwards, so starting there would count as a finished play
    // at once.
    if (reverse && getCurrentFrame() == 0)
        prewCycFrame();
}

void SimpleAnimat::setAnimateWithIndex(int index) {
    setCurrentAnimate(std::abs(index));
}

bool SimpleAnimat::isLastFrame() const {
    return reverse_ ? getCurrentFrame() == 0 : isEndFrame();
}

void SimpleAnimat::update(float seconds) {
    // Call-backs may drop the last other reference to the animation; this one keeps it alive to
    // the end of the update.
    const engine::Ref<SimpleAnimat> alive = this;
    frameTimer_ += seconds;
    // `stayOnLastFrame` has side effects and runs only on the last frame.
    const bool advance = !isLastFrame() || stayOnLastFrame(seconds);
    // At most one step per update, and the surplus is dropped: with an interval of 0.05, an update
    // of 0.12 seconds moves one frame.
    if (advance && frameTimer_ >= frameInterval_) {
        if (getCurrentFrame() == 0)
            call(onPlayStart_);
        frameStepEvent(this);
        playNextFrame();
    }
    // Life passes only while updates run. If the play's end has already ended it, `life_` is empty
    // and this is skipped.
    if (life_) {
        lifeTimer_ += seconds;
        if (lifeTimer_ >= *life_)
            lifeEnd();
    }
}

bool SimpleAnimat::stayOnLastFrame(float seconds) {
    bool waitIsOver = false;
    if (hasPlaysLeft()) {
        restartTimer_ += seconds;
        waitIsOver = restartTimer_ >= restartInterval_;
        if (waitIsOver)
            drawRestartInterval();
    } else {
        finishPlaying();
    }
    if (!endHandled_) {
        // Set before the call-backs, so that a restart made in one of them is not overwritten.
        endHandled_ = true;
        ++playCount_;
        call(onEndFrame_);
        endFrameEvent(this);
    }
    // Asked again after the count. With one play, the first update on the last frame raises the
    // count to 1 and gives false, and the next one finishes.
    return waitIsOver && hasPlaysLeft();
}

void SimpleAnimat::finishPlaying() {
    frameTimer_ = 0;
    restartTimer_ = 0;
    stop();
    if (lifeEndsWithPlay_)
        lifeEnd();
}

void SimpleAnimat::playNextFrame() {
    endHandled_ = false;
    if (reverse_)
        prewCycFrame();
    else
        nextCycFrame();
    restartTimer_ = 0;
    frameTimer_ = 0;
}

void SimpleAnimat::lifeEnd() {
    // The removal waits for the next tick, in which the life must not end a second time.
    life_.reset();
    // Listeners are told before the removal is requested.
    call(onEndLife_);
    endLifeEvent(this);
    safeRemoveFromParent(true);
}

void SimpleAnimat::drawRestartInterval() {
    // A 0 on either side keeps the fixed interval.
    if (restartMin_ == 0 || restartMax_ == 0)
        return;
    restartInterval_ = float(qv::getRandomI(restartMin_, restartMax_));
    engine::log("SimpleAnimat Restart Rand %.f", double(restartInterval_));
}

// Takes a copy, because the call-back may replace itself.
void SimpleAnimat::call(Callback callback) {
    if (callback)
        callback(this);
}

void SimpleAnimat::visit() {
    if (auto* tracked = dynamic_cast<MyResInfo*>(getCellResource())) {
        ++tracked->renderTotal;
        ++tracked->renderThisFrame;
        tracked->resident = true;
        // Reloaded before drawing, which needs the textures.
        if (tracked->isUnload())
            tracked->reload();
    }
    QVNode::visit();
}

void SimpleAnimat::onEnter() {
    drawRestartInterval();
    CCellSprite::onEnter();
}

void SimpleAnimat::onExit() {
    // Entering again does not resume; `play` must be called.
    stop();
    CCellSprite::onExit();
}

} // namespace ui
