/*
 * Steers a projectile to its aim: each `update` removes it, plays the hit on the target, or turns
 * it to the target again and shows the next frame. No step is taken here; heading and velocity are
 * left in `move_` for whoever moves the unit. The flight area has to be set before the first
 * `update`, because the default one contains nothing but the point (0, 0).
 */
#include "Classes/battle/FlySkill.h"

#include "Classes/battle/Heading.h"
#include "Classes/battle/SkillElement.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/unit/UnitSprite.h"
#include "quivanelab/tex/QVTexture2DManager.h"

#include <algorithm>

namespace quivane {
namespace {

using engine::Point;

/// It flies at the height of a chest.
constexpr float kAltitude = 50;
constexpr float kHitBox = 20;

bool isBetween(float value, float a, float b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

} // namespace

FlySkill* FlySkill::initFlySkill(Unit* from, Unit* target, uint32_t skillId, uint32_t effectId,
                                 uint32_t soundId) {
    const auto projectile = engine::makeRef<FlySkill>();
    // Start and aim are set before `init`, which places the projectile and works out its first
    // heading from them.
    projectile->from_ = from->getPosition();
    projectile->setAim(target);
    projectile->skillId_ = skillId;
    projectile->init();
    projectile->setShow(uint16_t(soundId), uint16_t(effectId));
    // The local `Ref` gives up its hold on return; this extra one, handed to the autorelease pool,
    // keeps the projectile alive for the caller.
    projectile->retain();
    projectile->autorelease();
    return projectile;
}

bool FlySkill::init() {
    EffectUnit::init();
    body_->setBlend(qv::QVTexture2DManager::getTransparentBlend());
    setPosition(from_);
    body_->setPosition(0, -kAltitude);
    move_ = MoveData{.speed = kSpeed};
    caculateDir();
    getUnitId()->setType(UnitId::kFlyingEffect);
    return true;
}

void FlySkill::setShow(uint16_t soundId, uint16_t effectId) {
    if (effectId == 0)
        return;
    element_ = SkillElement::initSkillElement(dir::kRight, nullptr, nullptr);
    element_->setShow(0, effectId);
    element_->setIsBuff(true);
    element_->setNode2Postion(0, -kAltitude);
    addChild(element_);
    // `init` turned the projectile before `element_` existed, so the new element gets its rotation
    // only now.
    caculateDir();
    playEffectSound(soundId);
}

void FlySkill::setTargetEffect(uint32_t effectId, uint32_t soundId, uint16_t direction) {
    hit_ = {effectId, soundId, direction};
}

void FlySkill::update(float) {
    // The area is tested before arrival, so a projectile outside it goes without a hit even when
    // it touches its target.
    if (!haveTarget() || !checkInBound())
        return doRemove();
    if (checkCollistion())
        return doEffect();
    caculateDir();
    body_->updateFrame();
}

Point FlySkill::targetPosition() const {
    return haveTarget() ? getAim()->getPosition() : getPosition();
}

void FlySkill::setMoveData(int, bool moving, float degrees) {
    // Angles count y the opposite way to positions, hence the sign change here and in
    // `caculateDir`. A target at offset (30, 40) gives about -53 degrees and a step of (0.6,
    // -0.8); at speed 600 the velocity becomes (360, 480), straight at the target.
    const Point velocity = heading::step(degrees) * move_.speed;
    move_.moving = moving;
    move_.angle = degrees;
    move_.vx = velocity.x;
    move_.vy = -velocity.y;
}

void FlySkill::caculateDir() {
    if (!haveTarget())
        return;
    const Point way = targetPosition() - getPosition();
    setMoveData(0, true, heading::of({way.x, -way.y}));
    if (element_)
        element_->setRotation(move_.angle);
}

bool FlySkill::checkInBound() const {
    // In 64 bits, so that an area reaching past the largest coordinate does not wrap round.
    const auto inside = [](float value, uint32_t start, uint32_t length) {
        return double(value) >= double(start) && double(value) <= double(uint64_t(start) + length);
    };
    return inside(getPositionX(), area_.x, area_.width) && inside(getPositionY(), area_.y, area_.height);
}

bool FlySkill::checkMove(const Point& next) const {
    const Point target = targetPosition();
    // Each axis is tested by itself, ends included: on a step from (0, 0) to (10, 5), a target at
    // (8, 1) counts although it is off the line.
    return haveTarget() && isBetween(target.x, getPositionX(), next.x) &&
           isBetween(target.y, getPositionY(), next.y);
}

bool FlySkill::checkCollistion() const {
    return haveTarget() && heading::boxesTouch(getPosition(), targetPosition(), kHitBox);
}

void FlySkill::doEffect() {
    // The hit is played before the removal, since `hit_` may be gone with the projectile after it.
    // An aim that is no such sprite gets no effect, but the projectile still goes.
    if (auto* target = dynamic_cast<UnitSprite*>(getAim()); target && target->isSprite())
        target->addEffect(hit_.effectId, hit_.direction, hit_.soundId);
    doRemove();
}

} // namespace quivane
