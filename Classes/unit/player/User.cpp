// Restrictions, the aim, gathering, and what shows over the local player's head.

#include "Classes/unit/player/User.h"
#include "Classes/battle/autofight/OnHookAI.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/BlinkSkill.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/State.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "engine/scene/Director.h"

namespace quivane {

namespace {

// Runs the local player's frame and the rules that interrupt what the player is doing. `update`
// steers first and then runs the countdowns, while `updateSelf` sends what has been recorded. Aim,
// follow and gathering hang together: dropping the aim ends the follow, and a finished gathering
// drops both. For the gathering and arrow timers, 0 or less means idle.
constexpr TextId kAutoFighting{TextFile::Warning, 61};
constexpr TextId kGathering{TextFile::Warning, 524};
constexpr TextId kAutoRunning{TextFile::Warning, 525};

// In the PvP flags.
constexpr uint16_t kPvpProtection = 1 << 1;
constexpr uint16_t kSealProtection = 1 << 2;
constexpr uint16_t kReviveProtection = 1 << 3;

constexpr float kArrowSeconds = 3;
constexpr float kArrowAbovePlate = 15;
constexpr float kArrowLevel = 100;
constexpr float kSoulEffectDrop = 10;

TextId captionOf(User::Activity activity) {
    switch (activity) {
    case User::Activity::AutoRun:
        return kAutoRunning;
    case User::Activity::Gathering:
        return kGathering;
    default:
        return kAutoFighting;
    }
}

} // namespace

User* User::initUser() {
    return engine::create<User>();
}

User::User() {
    setIsLocalPlayer(true);
}

User::~User() = default;

bool User::init() {
    Player::init();
    // Comes after the base `init`, so that any movement recorded during it is not reported.
    sync_ = MoveSync{};
    return true;
}

void User::update(float seconds) {
    // Following takes precedence over a route, and both steer before `Player::update` runs.
    if (follow_) {
        follow_->replanTimer = std::max(follow_->replanTimer - seconds, 0.0f);
        doFollowTarget();
    } else if (autoRun_) {
        commandListProcess(autoRun_->route);
    }
    userSkillCD(seconds);
    countGathering(seconds);
    Player::update(seconds);
    sync_.advance(seconds);
    countArrow(seconds);
}

void User::updateSelf(float) {
    // Movement goes out before the attack, so the server hears of the position first.
    processSendPos();
    processSendSkill();
}

bool User::isAutoFighting() {
    return MainController::userData->isOnHook();
}

// Figures

uint8_t User::getPowerProportion() const {
    // Counted in 64 bits: a power above 42 million times 100 would wrap in 32 and show a wrong share.
    return maxPower_ == 0 ? 0 : uint8_t(uint64_t{power_} * 100 / maxPower_);
}

State* User::getStateFromID(uint32_t templateId) const {
    const engine::Node* holder = getChildByTag(unit_tag::kBuffs);
    if (!holder)
        return nullptr;
    for (engine::Node* child : holder->getChildren()) {
        // The holder may have children of other types, which the cast passes over; the first match
        // wins.
        if (auto* buff = dynamic_cast<State*>(child); buff && buff->templateId == templateId)
            return buff;
    }
    return nullptr;
}

// Restrictions

void User::setARL(uint32_t restrictions) {
    // Has to be read before the new bits replace the old ones.
    const bool hadNoSync = isRestricted(kNoSync);
    restrictions_ = restrictions;
    // Nothing was sent while syncing was off, so a standing state is recorded now to be reported.
    if (hadNoSync && !isRestricted(kNoSync))
        toWait();

    // `canMove` also asks the auto-fight, so this can hold with no restriction bit set.
    const bool stopped = !canMove() || !canControl();
    if (stopped) {
        stopWalking();
        toWait();
        cancelFollow();
        cancelAutoRun();
    }
    // Losing control also breaks off the skill; a ban on moving alone (bit value 1) lets it go on.
    if (!canControl())
        cancelSkill();
    if (stopped || hadNoSync || isRestricted(kNoSync))
        releaseJoystick();
}

void User::releaseJoystick() {
    if (const MainUI* hud = MainUI::getInstance(); hud && hud->getTouchWheel())
        hud->getTouchWheel()->setMoveStop(false);
}

bool User::canMove() const {
    // Without an auto-fight only the restriction bit decides.
    if (const OnHookAI* autoFight = MainController::userData->getOnHookAI();
        autoFight && !autoFight->getCanMove())
        return false;
    return !isRestricted(kNoMoving);
}

bool User::userPVPProtect() const {
    // The flag explains a state and does not create it: it counts only while the player cannot
    // fight. Flags of 10 (2 + 8) make both this and `userReviveProtect` true.
    return !canPK() && (getPVPFlag() & kPvpProtection);
}

bool User::userSealPVPProtect() const {
    return !canPK() && (getPVPFlag() & kSealProtection);
}

bool User::userReviveProtect() const {
    return !canPK() && (getPVPFlag() & kReviveProtection);
}

// The aim

void User::setAim(Unit* target) {
    if (target == getAim())
        return;
    // This drops the old aim through `removeAim`, which tells the listener.
    Player::setAim(target);
    // A null target ends here, with the old aim dropped and nothing new announced.
    if (!getAim())
        return;
    target->setSelectedEffect(true);
    if (TargetListner* listener = targetListener_.get())
        listener->addTarget(target);
}

void User::removeAim() {
    cancelFollow();
    // The ring is switched off while the aim is still known; the base call comes after.
    if (Unit* aim = getAim())
        aim->setSelectedEffect(false);
    Player::removeAim();
    if (TargetListner* listener = targetListener_.get())
        listener->removeTarget();
}

void User::changeDirToAim() {
    const Unit* aim = getAim();
    if (!aim)
        return;
    const int dx = int(getPositionX()) - int(aim->getPositionX());
    const int dy = int(getPositionY()) - int(aim->getPositionY());
    // The longer axis wins, and ties go to the horizontal. From (100, 150) to an aim at (300,
    // 200), dx is -200 and dy is -50, so the player faces right. On the very same spot the result
    // is also right.
    if (std::abs(dx) >= std::abs(dy))
        changeDir(dx > 0 ? dir::kLeft : dir::kRight);
    else
        changeDir(dy > 0 ? dir::kUp : dir::kDown);
}

void User::updateSelectEff() {
    // Without the test against `this`, the virtual call would come back here without end.
    if (auto* player = dynamic_cast<Player*>(getAim()); player && player != this)
        player->updateSelectEff();
    // How others relate to the local player depends on whether the latter can fight, so their
    // plates are refreshed too.
    if (GameWorld* world = GameWorld::current(); world && GameSetData::getInstance()->isPlayerInfo())
        world->resetPlayerInfoShow();
}

// Gathering

void User::setGathering(InteractMetiral* material) {
    gatherDone = false;
    cancelSkill();
    cancelChannel();
    // The material must not be null. A time of 0 starts no countdown.
    gatherLeft_ = gatherTotal_ = material->getInteractTime();
    gatherLabel_ = material->getInteractDis();
    if (isAutoFighting())
        setShowOnHook(true, Activity::Gathering);
}

void User::countGathering(float seconds) {
    if (gatherLeft_ <= 0)
        return;
    if (move_.moving) {
        // Called while time is still left, unlike at the regular end below, so this counts as
        // breaking off.
        cancelFollow();
        gatherLeft_ = gatherTotal_ = 0;
        gatherDone = false;
        return;
    }
    gatherLeft_ -= seconds;
    if (gatherLeft_ > 0)
        return;
    // Exactly 0, or ending the follow would tell the server that the gathering was broken off.
    gatherLeft_ = gatherTotal_ = 0;
    gatherDone = true;
    cancelFollow();
    removeAim();
    // Goes back to the auto-fight caption, or removes the gathering one if auto-fight is off.
    setShowOnHook(isAutoFighting());
}

// Looks and sound

void User::setShowOnHook(bool show, Activity activity) {
    if (!show)
        return removeChildByTag(unit_tag::kName);
    writePlateLine(unit_tag::kName, text(captionOf(activity)), name_plate::kCyan);
    // Rewriting an existing label leaves it where it was, so the place is set each time to follow
    // mounting.
    getChildByTag(unit_tag::kName)->setPosition(0, plateY());
}

void User::showArrow(bool on) {
    arrowTime_ = kArrowSeconds;
    // Every call starts over: the 3 seconds wait until the player has left the present position.
    arrowCounting_ = false;
    arrowOrigin_ = getPosition();

    auto* arrow = getChildByTag<SpriteExt1>(unit_tag::kGuideArrow);
    if (!arrow) {
        arrow = SpriteExt1::spriteWithNULL();
        arrow->loadAnimation("uieffect/irow/irow.xml", "gif", false, true, kArrowLevel);
        arrow->schedule(&SpriteExt1::updateFrame, kUpdateInterval);
        arrow->setAnchorPoint({0.5f, 0.5f});
        arrow->setPosition(0, plateY() - kArrowAbovePlate);
        addChild(arrow, kOverlayZ, unit_tag::kGuideArrow);
    }
    arrow->setAction(on ? 1 : 0, true);
}

void User::countArrow(float seconds) {
    if (arrowTime_ <= 0)
        return;
    if (!arrowCounting_) {
        // The frame that notices the movement takes no time off. Once begun, the countdown goes on
        // even if the player returns to the origin.
        arrowCounting_ = getPosition() != arrowOrigin_;
        return;
    }
    arrowTime_ -= seconds;
    if (arrowTime_ <= 0)
        removeChildByTag(unit_tag::kGuideArrow);
}

void User::soulEffect() {
    GameWorld* world = GameWorld::current();
    const CCellWorld* scene = world && world->getMap() ? world->getMap()->getMap() : nullptr;
    if (!scene || !scene->getCurrentLayer())
        return;
    // It lies over the whole map, in the world layer, where the camera shows the player now; the window's
    // y runs upwards.
    const engine::Point camera = scene->getCurrentLayer()->getMapCamera();
    const float height = engine::Director::instance().getWinSize().height;
    const int x = int(getPositionX() - camera.x);
    // With a window height of 640, a player at y 500 and the camera at 100, this is 640 - 400 =
    // 240, and the effect is placed at 230.
    const int y = int(height - (getPositionY() - camera.y));
    BlinkSkill* effect = BlinkSkill::initBlinkSKill(dir::kUp);
    effect->setShow("xihun", "xihun");
    effect->setPosition(x, y - kSoulEffectDrop);
    effect->setScaleY(-1);
    world->addChild(effect, kOverlayZ);
}

void User::playEffectSound(uint32_t id) {
    SoundController::getInstance()->playEffect(int32_t(id));
}

} // namespace quivane
