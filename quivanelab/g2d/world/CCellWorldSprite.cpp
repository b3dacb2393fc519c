/*
 * Starts a placed sprite at its record's position, animation and frame, then lets a scheduled
 * callback step it every 0.1 seconds, returning to the first frame after the last.
 */
#include "quivanelab/g2d/world/CCellWorldSprite.h"

#include "quivanelab/tex/QVTexture2DManager.h"

namespace qv {

namespace {

constexpr float kSecondsPerFrame = 0.1f;

} // namespace

CCellWorldSprite::CCellWorldSprite(CSpriteMeta* meta, const WorldObjectSprite& record)
    : CCellSprite(meta), sprite_(record) {
    setBlend(QVTexture2DManager::getOpacityBlend());
    setPosition(engine::Point(record.x, record.y));
    setCurrentFrame(record.animateId, record.frameId);
    schedule(&CCellWorldSprite::animUpdate, kSecondsPerFrame);
}

void CCellWorldSprite::animUpdate(float) {
    nextCycFrame();
}

} // namespace qv
