/*
 * Runs a gatherable thing as a small state machine over its body's animations. Each update moves
 * the animation on by a frame or, at its end, starts the action that follows, and then counts down
 * the time set by `setHide`. `setInteract` compares the wanted state with the last one to choose
 * an action, then sets touch, visibility and aim to match.
 */
#include "Classes/unit/InteractMetiral.h"

#include "Classes/battle/BlinkSkill.h"
#include "Classes/unit/NamePlate.h"
#include "Classes/unit/SpriteExt1.h"

namespace quivane {

namespace {

constexpr int kTouchPriority = -8;
constexpr float kReleaseLevel = 85;
constexpr float kNameY = -130;

// The two idles alternate, gathering ends in `kGathered`, which repeats itself, and reappearing
// leads back to idle.
int actionAfter(int action) {
    switch (action) {
    case InteractMetiral::kIdle:
        return InteractMetiral::kSecondIdle;
    case InteractMetiral::kBeingGathered:
    case InteractMetiral::kGathered:
        return InteractMetiral::kGathered;
    default:
        return InteractMetiral::kIdle;
    }
}

} // namespace

InteractMetiral* InteractMetiral::initInteractMetiral() {
    return engine::create<InteractMetiral>();
}

bool InteractMetiral::init() {
    initFigure();
    body_ = SpriteExt1::spriteWithNULL();
    addChild(body_);
    setUnitTouch(true, kTouchPriority);
    setAction(kIdle);

    BlinkSkill* glow = BlinkSkill::initBlinkSKill(dir::kUp);
    glow->setShowByPath("txtimg/light/output/effect.xml", "light");
    glow->setIsBuff(true);
    addChild(glow);
    return true;
}

void InteractMetiral::update(float seconds) {
    stepAnimation();
    if (hideTime_ > 0) {
        hideTime_ -= seconds;
        if (hideTime_ <= 0)
            setInteract(true);
    }
}

void InteractMetiral::stepAnimation() {
    if (body_->isEnd())
        setAction(actionAfter(action_));
    else
        body_->changeToNextFrame();
}

void InteractMetiral::setShow(uint16_t, uint16_t actorId) {
    body_->loadActor(actorId, true, false, kReleaseLevel);
}

void InteractMetiral::setAction(int action) {
    // Until the body is loaded a request is dropped, not kept for later, and `action_` stays as it
    // was.
    if (!isBodyLoaded())
        return;
    action_ = int16_t(action);
    body_->showAction(action);
}

void InteractMetiral::setSelectedEffect(bool on) {
    setSelect(on, SelectRing::Npc);
    setShowName(on);
}

void InteractMetiral::setShowName(bool show) {
    if (!show)
        removeChildByTag(unit_tag::kName, false);
    else if (!getChildByTag(unit_tag::kName))
        addNameLabel(*this, unit_tag::kName, name_, rgb::kRed, kNameY, name_plate::kHanging);
}

void InteractMetiral::setInteract(bool on) {
    // Needs the old `interact_`, so that is stored last. Switching on plays the reappearing,
    // switching off the gathering, and a repeated off goes straight to gathered; a repeated on
    // starts nothing.
    if (on && !interact_)
        resetMatirial();
    else if (!on && interact_)
        doInteract();
    else if (!on)
        doAfterInteract();

    setUnitTouch(on, on ? kTouchPriority : 0);
    setVisible(on);
    if (!on)
        removeAllAimYou();
    interact_ = on;
}

void InteractMetiral::setHide(int16_t seconds) {
    // With 0 or less no countdown runs, and it stays off until `setInteract(true)` is called.
    hideTime_ = seconds;
    setInteract(false);
}

} // namespace quivane
