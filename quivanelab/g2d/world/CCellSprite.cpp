/*
 * Keeps an animation index and a frame index into a shared sprite definition and draws the frame
 * they name. The setters fit both indices to the definition's counts, while the stepping methods
 * move the frame alone, either holding at an end or cycling. Drawing surrounds the definition's
 * own render with this node's blend, alpha and scale.
 */
#include "quivanelab/g2d/world/CCellSprite.h"

#include "quivanelab/core/Math.h"
#include "quivanelab/g2d/Graphics2D.h"

namespace qv {

CCellSprite::CCellSprite(CSpriteMeta* meta) : meta_(meta) {}

void CCellSprite::setCurrentAnimate(const std::string& name) {
    if (const int animate = meta_->getAnimateIndex(name); animate >= 0)
        setCurrentAnimate(animate);
}

void CCellSprite::setCurrentAnimate(int animate) {
    // The frame number is kept and fitted to the new animation's length. The qualified name
    // bypasses any override of setCurrentFrame.
    CCellSprite::setCurrentFrame(animate, currentFrame_);
}

void CCellSprite::setCurrentFrame(int animate, int frame) {
    // The animation must be set first, because frameCount() on the next line reads it.
    currentAnimate_ = Math::cycNum(animate, 0, meta_->getAnimateCount());
    currentFrame_ = Math::cycNum(frame, 0, frameCount());
}

bool CCellSprite::isEndFrame() const {
    return currentFrame_ + 1 >= frameCount();
}

bool CCellSprite::nextFrame() {
    if (++currentFrame_ < frameCount())
        return false;
    // Holds the last frame: with 4 frames, a step from 3 reaches 4, returns to 3 and reports true.
    currentFrame_ = frameCount() - 1;
    return true;
}

void CCellSprite::nextCycFrame() {
    ++currentFrame_;
    if (const int count = frameCount(); count > 0)
        currentFrame_ %= count;
}

void CCellSprite::nextCycFrame(int restartFrame) {
    if (const int count = frameCount(); ++currentFrame_ >= count && count > 0)
        currentFrame_ = restartFrame % count;
}

bool CCellSprite::prewFrame() {
    if (--currentFrame_ >= 0)
        return false;
    currentFrame_ = 0;
    return true;
}

void CCellSprite::prewCycFrame() {
    if (--currentFrame_ < 0)
        currentFrame_ = frameCount() - 1;
}

void CCellSprite::prewCycFrame(int restartFrame) {
    if (const int count = frameCount(); --currentFrame_ < 0 && count > 0)
        currentFrame_ = restartFrame % count;
}

void CCellSprite::draw() {
    Graphics2D& g = *Graphics2D::getGobal();
    g.pushBlend();
    g.setBlend(blend_);
    const float outerAlpha = g.setAlpha(alpha_);
    // Unlike blend and alpha, the scale is not undone here, which lets it reach the children.
    g.scale(scale_, scale_);
    render(g);
    g.setAlpha(outerAlpha);
    g.popBlend();
}

void CCellSprite::render(Graphics2D& g) {
    meta_->render(g, currentAnimate_, currentFrame_);
}

} // namespace qv
