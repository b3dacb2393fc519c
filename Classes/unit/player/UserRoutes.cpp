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
    // A shortcut that has since left the bar is no longer the player's to cast: the follow ends with it.
    if (!isOnBar(&skill) || getWeaponType() == 0 || !getAim() || isDeadFighter(*getAim()))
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
    // What the walk was to do on its arrival goes with it: kept, a later walk that asks for nothing, or one
    // on another map, would do it where that walk ends.
    forgetArrival();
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
            // The world lands the player on the waypoint but leaves him walking, and at the end of a follow's
            // route nothing else would stop him before its next plan.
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
    // A walk whose destination lies on another map has only reached the gate of this one: its listeners hear
    // of the arrival on the destination's map, where a gate whose tiles are near the target's would otherwise
    // open the target's dialog, or end the walk, on the wrong map.
    const bool onTheWay = autoRunTargetMap != 0 && autoRunTargetMap != mapId;
    // Arrived, the walk leaves no destination for the next map to go on to, as it would where it ends in a
    // transfer zone, which it then crosses.
    if (!onTheWay)
        autoRunTargetMap = 0;
    AutoRunListener* listener = onTheWay ? nullptr : autoRunListener_.get();
    // The listener may start a walk of its own, which is not to lose its listener here.
    if (listener && listener->autoRunFinishCallback(autoRunListenerData_) && autoRunListener_.is(listener))
        forgetArrival();
    if (OnHookAI* autoFight = MainController::userData->getOnHookAI())
        autoFight->setOrigin();
    setShowOnHook(isAutoFighting());
}

} // namespace quivane
