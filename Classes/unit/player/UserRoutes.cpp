// Following a unit, and auto-run. Whatever these steps call may end or replace the route being walked.

#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/unit/TargetRules.h"
#include "Classes/unit/player/User.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/Fast.h"
#include "Classes/quest/TaskListNotifyMission.h"

namespace quivane {

namespace {

bool isWaypoint(const ActPack& entry) {
    return entry.kind == ActPack::kMove || entry.kind == ActPack::kStop ||
           entry.kind == ActPack::kMoveWithTurn;
}

bool canInteractWith(const Unit& unit) {
    const int16_t kind = unit.getKind();
    return kind == UnitId::kGatherable || kind == UnitId::kNpc || kind == UnitId::kPlayer;
}

} // namespace

// Following

void User::setFollow(std::unique_ptr<FollowTarget> follow) {
    cancelAutoRun();
    cancelFollow();
    follow_ = std::move(follow);
    if (follow_)
        aimChosen = true;
}

void User::cancelFollow() {
    if (!follow_)
        return;
    stopWalking();
    follow_.reset();
    cancelSkill();
    cancelChannel();
}

void User::doFollowTarget() {
    if (!follow_)
        return;
    if (dead_ || follow_->hasLostTarget())
        return cancelFollow();
    if (isSkilling())
        return;
    if (follow_->doFollowTarget(this))
        return arriveAtTarget();
    follow_->plan(getPosition());
    commandListProcess(follow_->route);
}

void User::arriveAtTarget() {
    stopWalking();
    follow_->removeAllRoots();
    if (const engine::Ref<SkillFast> skill = follow_->getSkillFast())
        castOnTarget(*skill);
    else if (getAim() && canInteractWith(*getAim()) && addSpriteListener_)
        addSpriteListener_->doInteract(this, getAim());
}

void User::castOnTarget(SkillFast& skill) {
    if (getWeaponType() == 0 || !getAim() || isDeadFighter(*getAim()))
        return cancelFollow();

    changeDirToAim();
    const int8_t result = doSkillFast(&skill);
    if (!follow_)
        return;
    if (result == kCast)
        follow_->replanTimer = 0;

    // The basic attack is tried again and again.
    if (result == kAskingForPvp || (result == kRefused && !isBasicAttack(skill)))
        cancelFollow();
    else if (result == kCast && !isBasicAttack(skill))
        goOnWithBasicAttack();
}

void User::goOnWithBasicAttack() {
    Fast* basic = getFast(UserData::kBasicAttackSlot);
    if (getAim() && getAim()->isEnemy() && basic && basic->isSkillFast())
        follow_->setSkillFast(static_cast<SkillFast*>(basic));
    else
        cancelFollow();
}

// Auto-run

void User::setAutoRun(std::unique_ptr<FollowTarget> route) {
    cancelFollow();
    if (autoRun_ && !route)
        stopWalking();
    autoRun_ = std::move(route);
}

void User::cancelAutoRun() {
    autoRunTargetMap = 0;
    if (!autoRun_)
        return;
    setShowOnHook(isAutoFighting());
    MainController::userData->setCurTaskAccept(UserData::kJustAccepted, UserData::kNoTask);
    stopWalking();
    autoRun_.reset();
}

bool User::isAutoRunning() const {
    return (autoRun_ && !autoRun_->route.empty()) || autoRunTargetMap != 0;
}

void User::setAutoRunTarget(uint16_t map, uint16_t x, uint16_t y) {
    autoRunTargetMap = map;
    autoRunTargetX = x;
    autoRunTargetY = y;
}

void User::setAutoRunTargetLiser(AutoRunListener* listener, intptr_t data) {
    autoRunListener_.set(listener);
    autoRunListenerData_ = data;
}

void User::forgetArrival() {
    setAutoRunTargetLiser(nullptr);
    autoRunMission.reset();
}

AutoRunListener* User::getAutoRunTargetLiser() const {
    return autoRunListener_.get();
}

// Walking a route

void User::commandListProcess(FollowTarget::Route& route) {
    moveTarget = kNoMoveTarget;
    if (route.empty())
        return finishRoute();

    do {
        const ActPack& entry = route.front();
        const bool waypoint = isWaypoint(entry);
        if (waypoint && entry.position != getPosition())
            return steerTo(entry.position, entry.direction);

        const bool endsStep = entry.kind == ActPack::kAttack;
        route.pop_front();
        if (waypoint && route.empty()) {
            // The world lands the player on the waypoint but leaves him walking. At the end of a follow's
            // route nothing else would stop him before its next plan, up to two seconds on: he walks on past
            // the route's end, away from a target that has turned, and an automatic hunt strays off its prey.
            stopWalking();
            return autoMoveEnd();
        }
        if (endsStep)
            return;
    } while (!route.empty());
}

void User::steerTo(engine::Point waypoint, int16_t direction) {
    const float heading = fixDegree(getPosition(), waypoint);
    setMoveData(direction, true, heading);
    changeDir(getDirFromDegree(int(heading)));
    moveTarget = waypoint;
}

void User::finishRoute() {
    if (mapChangeSent)
        return;
    if (!autoRun_ || autoRun_->mapChecked || !checkMapChange(true))
        cancelAutoRun();
    else if (autoRun_)
        autoRun_->mapChecked = true;
}

void User::autoMoveEnd() {
    // A walk whose destination lies on another map has only reached the gate of this one. Its listener is
    // told on the destination's map: told here, the world's and the world map's listeners, which are done
    // whatever they find, would be dropped at the first gate, and the walk would end at its NPC without
    // opening its menu.
    const bool onTheWay = autoRunTargetMap != 0 && autoRunTargetMap != mapId;
    AutoRunListener* listener = onTheWay ? nullptr : autoRunListener_.get();
    // The listener may start a walk of its own, which is not to lose its listener here.
    if (listener && listener->autoRunFinishCallback(autoRunListenerData_) && autoRunListener_.is(listener))
        forgetArrival();
    // Auto-fight is on exactly while its loop exists.
    if (OnHookAI* autoFight = MainController::userData->getOnHookAI())
        autoFight->setOrigin();
    setShowOnHook(isAutoFighting());
}

} // namespace quivane
