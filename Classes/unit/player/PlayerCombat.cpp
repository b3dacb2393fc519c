// The actions and their frames, fighting, death, and the local player's cries.

#include "Classes/unit/player/Player.h"

#include "Classes/app/SoundController.h"
#include "Classes/battle/BlinkSkill.h"
#include "engine/base/Log.h"
#include "quivanelab/core/Random.h"

namespace quivane {

using namespace player_action;

namespace {

// Each setBattle(true) starts this span afresh, so it runs from the latest attack or skill.
constexpr float kBattleSeconds = 10;
/// The frame of the mounted attack that serves as the charging pose.
constexpr int kMountedChargeFrame = 2;
constexpr int kGraveTag = 3;
constexpr int kGraveZ = 50;

// After a cry, so many attacks are silent; from the second number on, one is certain.
constexpr int kSilentAttacks = 4;
constexpr int kMaxSilentAttacks = 6;
constexpr int kCryVariants = 2;

constexpr uint32_t kSwingSound = 1001;
constexpr uint32_t kSecondSwingSound = 1002;
constexpr uint32_t kThrustSound = 1003;
constexpr uint32_t kShotSound = 1004;
constexpr uint32_t kSecondShotSound = 1005;

void playCry(uint8_t gender, const std::string& cry) {
    SoundController::getInstance()->playOggEffect((gender == 1 ? "f" : "m") + cry);
}

} // namespace

// Actions

void Player::update(float seconds) {
    if (lowResHorse_ && horse_ != 0)
        changeHorse(0, 0);
    // Timers and orders run before the animation step, so a pose they choose is the one advanced
    // and drawn in this same update.
    UnitSprite::update(seconds);
    skillCharging(seconds);
    actProcess();
    countBattle(seconds);

    // True for the single update in which the body goes from not loaded to loaded; the current
    // action is then applied to it again.
    const bool wasReady = std::exchange(bodyReady_, body_->isLoadFinish());
    if (bodyReady_ && !wasReady)
        setAction(action_);
    stepAnimation();
    if (move_.moving)
        toMove();
    setFrame();
}

void Player::stepAnimation() {
    // Mounted, kCharge shares animation group 15 with the attacks, so one frame of it is pinned
    // and the early return keeps it from advancing.
    if (mounted_ && action_ == kCharge)
        return body_->setCurrentFrame(kMountedChargeFrame);

    if (body_->isLoadFinish() && body_->isEnd()) {
        // An attack passes into its stance here; an action without a follower starts again at
        // frame 0.
        if (const auto following = next(action_))
            setAction(*following);
        else
            body_->setCurrentFrame(0);
    } else if (chargeLeft_ <= 0 || !waitsForCharge(action_)) {
        // Skipped while chargeLeft_ is above zero for an attack that waits, which freezes its
        // frame until the wind-up is over.
        body_->changeToNextFrame();
    }
}

void Player::setAction(int action) {
    // Stored even when the picture stays the same: kStance and kHeavyStance both show group 2 on
    // foot, yet later decisions must go by the new action.
    action_ = int16_t(action);
    const int shown = animation(mounted_, action, direction_);
    if (body_->getCurrentAction() == shown)
        return;
    body_->setAction(shown, true);
    setFrame();
}

void Player::changeDir(int16_t direction) {
    if (!dir::isValid(direction))
        return;
    if (std::exchange(direction_, direction) != direction) {
        body_->setAction(animation(mounted_, action_, direction), false);
        setFrame();
    }
    resetZorder();
}

bool Player::canStopAction() const {
    // True for kCharge and kChannel as well, since neither has a follower.
    return !next(action_);
}

bool Player::isWaiting() const {
    return action_ == kStand || action_ == kWalk || isStance(action_);
}

void Player::toWait() {
    // A channel keeps its pose until the skill ends, though no order is left to keep the player busy.
    const bool channelling = action_ == kChannel && channelTime_ > 0;
    if (!isFireAction() && !channelling)
        forceWait();
}

void Player::forceWait() {
    // Despite the name, an attack under way is left alone; stepAnimation takes it to its stance
    // after the last frame. The dead keep the kDeath pose.
    if (dead_ || !canStopAction())
        return;
    if (isBattle())
        setAttackWait();
    else
        setAction(kStand);
}

void Player::setAttackWait() {
    setAction(stanceFor(weaponType_));
}

// Attacks and skills

void Player::toAttack() {
    cancelChannel();
    setBattle(true);
    setAttackAction();
}

void Player::setAttackAction() {
    setAction(attackFor(weaponType_));
}

void Player::doSkill(const SkillDisplay& display, int skillId, Unit* target) {
    skilling_ = true;
    if (display.fireMode == SkillDisplay::kAttackPose)
        preFire();
    UnitSprite::doSkill(display, uint32_t(skillId), target);

    // Read after the base call. With wind-up time left only a pose is set here, and toSkillFire is
    // not called; without any, the skill fires at once.
    const bool windsUp = chargeLeft_ > 0;
    if (windsUp && fireMode_ == SkillDisplay::kCastPose)
        setAction(kCharge);
    else if (windsUp && fireMode_ == SkillDisplay::kAttackPose)
        setAttackAction();
    else
        toSkillFire(fireMode_);
}

void Player::toSkillFire(uint8_t fireMode) {
    engine::log("skill fire");
    setBattle(true);
    playAttackSound();
    // The pose comes first because the default sound is looked up from action_. With
    // kFireWithoutPose the action already showing decides the sound.
    const uint32_t poseSound = setSkillFireAction(fireMode);
    removeChildByTag(unit_tag::kCastEffect);
    showFireEffect();
    if (skillDisplay_.fireSound == 0)
        playEffectSound(poseSound);
    launchProjectile();

    // The channel pose replaces the attack pose set above, and skilling_ stays true until the
    // skill is cancelled.
    if (channelTime_ > 0)
        setAction(kChannel);
    else
        skilling_ = false;
}

uint32_t Player::setSkillFireAction(uint8_t fireMode) {
    if (fireMode != kFireWithoutPose)
        setAttackAction();
    return getDefaultSoundFromAction(action_);
}

uint32_t Player::getDefaultSoundFromAction(int action) {
    switch (action) {
    case kSecondCast:
    case kSecondSlash:
        return kSecondSwingSound;
    case kShot:
        return kShotSound;
    case kSecondShot:
        return kSecondShotSound;
    case kThrust:
    case kUseItem:
        return kThrustSound;
    default:
        return kSwingSound;
    }
}

void Player::cancelSkill() {
    static const std::string rule(97, '=');
    engine::log("cancelSkill%s", rule.c_str());
    chargeLeft_ = chargeTotal_ = 0;
    channelTime_ = channelTimeMax_ = 0;
    gatherLeft_ = gatherTotal_ = 0;
    removeChildByTag(unit_tag::kCastEffect);
    // Unlike toWait, this does not spare a charging or channelling pose, so both end here; an
    // attack with a follower still plays out.
    forceWait();
    skilling_ = false;
    UnitSprite::cancelSkill();
}

void Player::cancelChannel() {
    skilling_ = false;
    gatherLabel_.clear();
}

void Player::useItem(float channel) {
    if (channel <= 0)
        return;
    setAction(kUseItem);
    // The channel is given in tenths: 25 becomes 2.5.
    resetChannelTime(channel / 10);
}

void Player::setBattle(bool on) {
    battleTime_ = on ? kBattleSeconds : 0;
    // Only a standing player changes pose here. In any other action just the timer changes.
    if (action_ != kStand)
        return;
    if (on)
        setAttackWait();
    else
        toWait();
}

void Player::countBattle(float seconds) {
    if (!isBattle())
        return;
    battleTime_ = std::max(battleTime_ - seconds, 0.0f);
    // Only a stance drops to standing when the time runs out; an attack or a walk goes on
    // undisturbed.
    if (!isBattle() && isStance(action_))
        setAction(kStand);
}

// Death

void Player::toDeath() {
    if (isLocalPlayer() && !display_)
        playCry(gender_, "die");
    // The cancelling and the stop come before dead_ is set, because forceWait does nothing for the
    // dead. kDeath is set after them, so no waiting pose can replace it.
    cancelChannel();
    cancelSkill();
    setMoveData(direction_, false, 0);
    removeActList();
    dead_ = true;
    setAction(kDeath);
    figure_->setVisible(false);
    // A second call while the grave is still there adds no other one; reborn removes it by the
    // same tag.
    if (!getChildByTag(kGraveTag))
        showDeath();
}

void Player::showDeath() {
    BlinkSkill* fall = BlinkSkill::initBlinkSKill(direction_);
    fall->setShow("dead", "dead");
    fall->setIsShowEnd(true);
    engine::Node* grave = engine::Node::create();
    grave->addChild(fall);
    addChild(grave, kGraveZ, kGraveTag);
}

void Player::reborn() {
    dead_ = false;
    // The action is still kDeath at this point, so this only clears the timer; the next toWait
    // brings back the standing pose.
    setBattle(false);
    stopAllActions();
    setScale(1);
    removeChildByTag(kGraveTag);
    figure_->setVisible(true);
}

// Sounds

void Player::playAttackSound() {
    if (!isLocalPlayer() || display_)
        return;
    int variant = 0; // Silence.
    // An empty counter means no cry yet, so the first attack is voiced. After a cry, counts 0 to 3
    // are silent, 4 and 5 leave it to chance, and 6 forces a cry.
    if (!silentAttacks_ || *silentAttacks_ >= kMaxSilentAttacks)
        variant = qv::getRandomI(1, kCryVariants + 1);
    else if (*silentAttacks_ >= kSilentAttacks)
        variant = qv::getRandomI(0, kCryVariants + 1);

    if (variant == 0) {
        // The counter holds a value here, since an empty one draws from 1 upwards and never gives
        // silence.
        ++*silentAttacks_;
        return;
    }
    playCry(gender_, "att" + std::to_string(variant));
    silentAttacks_ = 0;
}

void Player::playHitSound(HitSound kind) {
    if (!isLocalPlayer() || display_)
        return;
    switch (kind) {
    case HitSound::Hit:
        return playCry(gender_, "hit" + std::to_string(qv::getRandomI(1, kCryVariants + 1)));
    case HitSound::RecoveryHp:
        return playSound(UiSound::Item1);
    case HitSound::RecoveryMp:
        return playSound(UiSound::Item2);
    case HitSound::Other:
        return;
    }
}

} // namespace quivane
