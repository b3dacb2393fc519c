/*
 * Plays an animation by keeping an action and a frame number, which update and changeToNextFrame
 * advance. Drawing looks up the frame's cuts and draws this one sprite once for each of them, with
 * its texture rectangle, flip, anchor, rotation and position changed every time. The owner's
 * position is therefore kept apart in base_. An animation, a texture and a valid action must be
 * present before anything is drawn.
 */
#include "Classes/unit/SpriteExt.h"

#include "engine/gl/MatrixStack.h"
#include "quivanelab/tex/UITextureCache.h"

namespace quivane {

namespace {

constexpr engine::Point kTopLeft{0, 1};

// With a half turn the anchor is the bottom right corner, which the turn brings to the top left,
// so the cut still hangs from its position.
struct Placement {
    bool flip;
    engine::Point anchor;
    float rotation;
};

/// By `AnimInfo::Transform`.
constexpr Placement kPlacements[] = {
    {false, kTopLeft, 0}, {true, {1, 0}, 180},   {true, kTopLeft, 0},    {false, {1, 0}, 180},
    {true, {1, 1}, 270},  {false, kTopLeft, 90}, {false, kTopLeft, 270}, {true, {1, 1}, 90},
};

bool isIndexOf(const auto& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

} // namespace

SpriteExt* SpriteExt::spriteWithFile(const std::string& path) {
    SpriteExt* sprite = spriteWithNULL();
    return sprite->initWithFile(path) ? sprite : nullptr;
}

SpriteExt* SpriteExt::spriteWithNULL() {
    auto* sprite = engine::create<SpriteExt>();
    sprite->setAnchorPoint(kTopLeft);
    return sprite;
}

// The frame count is not refreshed here; setAction has to follow to take it from the new
// animation.
void SpriteExt::loadAnimation(const std::string& path) {
    animation_ = AnimInfo::animInfoWithFile(path);
}

void SpriteExt::loadTexture(const std::string& path) {
    initWithTexture(qv::UITextureCache::sharedTextureCache()->addImage(path));
}

bool SpriteExt::setAction(int action) {
    action_ = action;
    frame_ = 0;
    // The action is stored even when it is missing, and paint then draws nothing.
    if (!animation_ || !isIndexOf(animation_->getActions(), action))
        return false;
    maxFrame_ = int(animation_->getActions()[action].size());
    return true;
}

void SpriteExt::setActionAndFrame(int action, int frame, int maxFrame) {
    action_ = action;
    frame_ = frame;
    maxFrame_ = maxFrame;
}

void SpriteExt::setCurrentFrame(int frame) {
    if (frame < maxFrame_)
        frame_ = frame;
}

void SpriteExt::changeToNextFrame() {
    if (animation_ && !isEnd())
        ++frame_;
}

void SpriteExt::update(float) {
    // With three frames the numbers run 0, 1, 2, 0. With a count of 0 isEnd holds at once and the
    // frame stays 0.
    if (animation_)
        frame_ = isEnd() ? 0 : frame_ + 1;
}

void SpriteExt::draw() {
    if (animation_ && getTexture())
        paint();
}

void SpriteExt::paint() {
    const auto& actions = animation_->getActions();
    if (!isIndexOf(actions, action_) || !isIndexOf(actions[action_], frame_))
        return;
    for (const AnimInfo::Cut& cut : animation_->getFrames()[actions[action_][frame_]]) {
        // Each cut is the whole sprite under another transform, in place of the one that `visit` applied.
        after();
        setTextureRect(animation_->getModules()[cut.module]);
        setTrans(cut.transform);
        // The base class's setter leaves base_ alone. Cut offsets grow downward: base (100, 50),
        // offset (10, 20) and scale 2 give (120, 10).
        Sprite::setPosition(engine::Point{int(base_.x + cut.offsetX * getScaleX()),
                                          int(base_.y - cut.offsetY * getScaleY())});
        before();
        Sprite::draw();
    }
}

void SpriteExt::setTrans(AnimInfo::Transform transform) {
    const int code = int(transform);
    const Placement& placement = kPlacements[isIndexOf(kPlacements, code) ? code : 0];
    setFlipX(placement.flip);
    setAnchorPoint(placement.anchor);
    setRotation(placement.rotation);
}

// Pairs with after in reverse order: the pop comes first, and the last push is left for visit to
// pop, so the stack stays balanced for any number of cuts.
void SpriteExt::before() {
    engine::modelView().push();
    applyTransform();
}

void SpriteExt::after() {
    engine::modelView().pop();
}

} // namespace quivane
