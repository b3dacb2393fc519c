/*
 * Keeps the aims between units, their touch area, their fade and the effects hung on them. An aim
 * is stored at both ends as plain pointers, aim_ on the aimer and aimedBy_ on the target, so both
 * must change together; leaving the map or being destroyed clears both sides. The presence token
 * is what lets a UnitRef notice that the unit has gone. Subclasses drive the fade by calling
 * doAlpha and then applyAlphaToBody.
 */
#include "Classes/unit/Unit.h"

#include "Classes/battle/BlinkSkill.h"
#include "Classes/unit/SpriteExt1.h"
#include "Classes/unit/UnitShadow.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/core/Random.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {

namespace {

// The ring lies beneath the shadow.
constexpr int kRingZ = -3;
constexpr int kShadowZ = -2;
constexpr engine::Point kCentre{0.5f, 0.5f};
constexpr float kFadeStep = 0.05f;

const char* ringEffect(unsigned kind) {
    switch (kind) {
    case Unit::SelectRing::Friend:
        return "select_friend";
    case Unit::SelectRing::Monster:
        return "select_monster";
    default:
        return "select_npc";
    }
}

/// An effect whose file and sprite have the same name.
BlinkSkill* namedEffect(const std::string& name) {
    BlinkSkill* effect = BlinkSkill::initBlinkSKill(dir::kUp);
    effect->setShow(name, name);
    return effect;
}

} // namespace

Unit* Unit::initUnit() {
    return engine::create<Unit>();
}

Unit::Unit() : presence_(std::make_shared<bool>()) {}

Unit::~Unit() {
    // The token goes first here, unlike in onExit, because the subclass's part is already
    // destroyed and no UnitRef may reach it any more.
    presence_.reset();
    Unit::removeAim();
    Unit::removeAllAimYou();
}

void Unit::onEnter() {
    // A unit that enters again after onExit gets a new token, so references from its earlier stay
    // remain null.
    if (!presence_)
        presence_ = std::make_shared<bool>();
    setTouchHeight(kTouchHeight);
    schedule(&Unit::update, kUpdateInterval);
    QVNode::onEnter();
}

void Unit::onExit() {
    removeAim();
    touchListener_ = nullptr;
    unscheduleAll();
    removeAllAimYou();
    id_.reset();
    // Last, so that whoever learns of the lost aim can still reach the unit.
    presence_.reset();
    QVNode::onExit();
}

int16_t Unit::getMoveDirection(float fromX, float fromY, float toX, float toY) {
    // The difference is start minus target, so a positive dx means left and a positive dy means
    // up. From (10, 10) to (4, 12) dx is 6 and dy is -2, which gives left.
    const float dx = fromX - toX;
    const float dy = fromY - toY;
    if (std::abs(dx) > std::abs(dy))
        return dx > 0 ? dir::kLeft : dir::kRight;
    return dy > 0 ? dir::kUp : dir::kDown;
}

void Unit::setUnitTouch(bool canTouch, int priority) {
    canTouch_ = canTouch;
    touchPriority_ = priority;
}

void Unit::setTouchRect(int x, int y, int width, int height) {
    // The rectangle is stored from its upper edge. A height of 100 from the feet gives y -100 to
    // 0, and x -25 to 25 at the usual width.
    touchRect_ = {x, y - height, width, height};
}

void Unit::setTouchHeight(int height) {
    setTouchRect(-kTouchWidth / 2, 0, kTouchWidth, height);
}

bool Unit::inRect(engine::Point mapPoint) const {
    return touchRect_.contains(mapPoint - getPosition());
}

void Unit::setAim(Unit* target) {
    // Aiming at the same target again must not enter this unit in its list twice.
    if (target == aim_)
        return;
    removeAim();
    aim_ = target;
    if (target)
        target->addAimYou(this);
}

void Unit::removeAim() {
    if (!aim_)
        return;
    aim_->removeAnAimYou(this);
    aim_ = nullptr;
}

void Unit::addAimYou(Unit* aimer) {
    aimedBy_.push_back(aimer);
}

void Unit::removeAnAimYou(Unit* aimer) {
    std::erase(aimedBy_, aimer);
}

void Unit::removeAllAimYou() {
    // The aimer's removeAim erases its own entry from this list, which is why the loop takes the
    // front anew instead of iterating. An override that left the entry in place would make it
    // endless.
    while (!aimedBy_.empty())
        aimedBy_.front()->removeAim();
}

void Unit::initFigure() {
    setRect(kFigureBounds);
    shadow_ = UnitShadow::create("shadow/shadow-1.png");
    if (shadow_)
        addChild(shadow_, kShadowZ);
}

void Unit::setSpriteScale(uint16_t tenths) {
    // Tenths: 15 gives a scale of 1.5.
    scaleBodyAndShadow(tenths / 10.0f);
}

void Unit::scaleBodyAndShadow(float scale) {
    if (body_)
        body_->setScale(scale);
    if (shadow_)
        shadow_->setScale(scale);
}

bool Unit::isBodyLoaded() const {
    return body_ && body_->isLoadFinish();
}

float Unit::bodyTop() const {
    return body_ ? body_->getVisibleBounds().y1 : 0;
}

void Unit::setSelect(bool on, unsigned kind) {
    if (selectEffect_)
        return selectEffect_->setVisible(on);
    if (!on)
        return;
    BlinkSkill* ring = namedEffect(ringEffect(kind));
    ring->setIsBuff(true);
    selectEffect_ = ring;
    addChild(ring, kRingZ);
}

void Unit::setPhysicEffect(bool critical) {
    // A height of 0 means not measured yet. Until the body is loaded there is nothing to measure
    // and no spark appears.
    if (bounds_.getHeight() == 0) {
        if (!isBodyLoaded())
            return;
        bounds_ = body_->getVisibleBounds();
    }
    const float width = bounds_.getWidth();
    // Centres the random value on the feet: 45 at a width of 60 gives x 15. The height is negated
    // below to place the spark above them.
    const int x = int(qv::getRandomI(0, std::abs(int(width))) - width / 2);
    const int y = qv::getRandomI(0, std::abs(int(bounds_.getHeight())));

    BlinkSkill* spark = namedEffect(critical ? "physic_cri" : "physic_hit");
    spark->setAnchorPoint(kCentre);
    spark->setPosition(x, -y);
    addChild(spark, kOverlayZ);
}

void Unit::doInGameAnimation() {
    alpha_ = 0;
    alphaStep_ = kFadeStep;
}

void Unit::doleaveGameAnimation() {
    alpha_ = 1;
    alphaStep_ = -kFadeStep;
}

// A fade passes its end by part of a step, and settles on it at the next. The body's colour clamps what it is
// given.
void Unit::doAlpha() {
    // A step of 0 marks a finished fade.
    if (alphaStep_ == 0)
        return;
    const bool rising = alphaStep_ > 0;
    if (rising ? alpha_ < 1 : alpha_ > 0) {
        alpha_ += alphaStep_;
        return;
    }
    // Removes the overshoot and rounding left by the added steps, so that the fade ends on exactly
    // 1 or 0.
    alpha_ = rising ? 1 : 0;
    alphaStep_ = 0;
}

void Unit::applyAlphaToBody() {
    if (body_)
        body_->setAlpha(alpha_);
}

} // namespace quivane
