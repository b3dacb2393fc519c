/*
 * Builds an avatar's sprites on top of its particle effects and plays them all on one shared
 * animation and frame. The body alone decides how many animations and frames there are; the parts
 * are rendered with the same two numbers. Drawing goes from body to parts to effects and only then
 * steps the frame, so all three show the same moment.
 */
#include "quivanelab/fx/AvatarDisplayNode.h"

#include "quivanelab/core/Math.h"
#include "quivanelab/fx/TAvatar.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/g2d/world/CSpriteMeta.h"
#include "quivanelab/res/G2DStudio.h"

namespace qv {

namespace {

CSpriteMeta* spriteOf(const CellResource* resource, const qv_g2d::AvatarPart& part) {
    return resource ? resource->getSpriteMeta(part.objectId) : nullptr;
}

} // namespace

AvatarDisplayNode* AvatarDisplayNode::node(qv_g2d::TAvatar* avatar, G2DStudio* studio) {
    return engine::create<AvatarDisplayNode>(avatar, studio);
}

bool AvatarDisplayNode::init(qv_g2d::TAvatar* avatar, G2DStudio* studio) {
    AvatarEffectNode::init(avatar, studio);
    // Body and parts are looked up through different studio calls, the body among the actor
    // resources and the parts among the avatar resources.
    if (avatar->body)
        body_ = spriteOf(studio->getActorResource(avatar->body->projectName), *avatar->body);
    for (const qv_g2d::AvatarPart& part : avatar->parts) {
        if (CSpriteMeta* sprite = spriteOf(studio->getAvatarResource(part.projectName), part))
            parts_.emplace_back(sprite);
    }
    return true;
}

int AvatarDisplayNode::frameCount() const {
    return body_ ? body_->getFrameCount(currentAnimate_) : 0;
}

void AvatarDisplayNode::setCurrentAnimate(const std::string& name) {
    // A name that the body does not know leaves the current animation playing.
    if (const int animate = body_ ? body_->getAnimateIndex(name) : -1; animate >= 0)
        setCurrentAnimate(animate);
}

void AvatarDisplayNode::setCurrentAnimate(int animate) {
    AvatarDisplayNode::setCurrentFrame(animate, currentFrame_);
}

void AvatarDisplayNode::setCurrentFrame(int animate, int frame) {
    // The animation must be set first, because `frameCount` reads it to give the range for the
    // frame.
    currentAnimate_ = Math::cycNum(animate, 0, body_ ? body_->getAnimateCount() : 0);
    currentFrame_ = Math::cycNum(frame, 0, frameCount());
}

bool AvatarDisplayNode::isEndFrame() const {
    // The unsigned comparison lets frame -1 count as before the start: with 3 frames, 0 >= 3 is
    // false and the next step shows frame 0.
    return uint32_t(currentFrame_ + 1) >= uint32_t(frameCount());
}

bool AvatarDisplayNode::nextFrame() {
    const bool atEnd = isEndFrame();
    currentFrame_ = atEnd ? frameCount() - 1 : currentFrame_ + 1;
    return atEnd;
}

void AvatarDisplayNode::nextCycFrame() {
    ++currentFrame_;
    if (const int count = frameCount(); count > 0)
        currentFrame_ = int(uint32_t(currentFrame_) % uint32_t(count));
}

void AvatarDisplayNode::nextCycFrame(int restartFrame) {
    const int count = frameCount();
    // The restart frame is wrapped as well: with 8 frames, a restart at 10 continues at 2. The
    // test of `count` keeps the remainder from dividing by zero.
    currentFrame_ = isEndFrame() && count > 0 ? restartFrame % count : currentFrame_ + 1;
}

bool AvatarDisplayNode::prewFrame() {
    --currentFrame_;
    return false;
}

void AvatarDisplayNode::draw() {
    Graphics2D& g = *Graphics2D::getGobal();
    g.setBlend(BLEND_PREMULTIPLIED);
    g.setAlpha(getAlpha());
    if (body_)
        body_->render(g, currentAnimate_, currentFrame_);
    for (const auto& part : parts_)
        part->render(g, currentAnimate_, currentFrame_);
    g.setAlpha(1);
    AvatarEffectNode::draw();
    nextCycFrame();
}

} // namespace qv
