/*
 * Carries out the stage steps that need no picture of their own, and holds what the richer step
 * screens share. A screen made with a type does its one-time work in init and, if it has to wait,
 * ends from update; a subclass screen has no type, so both pass it by. Controller and step have to
 * be set before init, which already reads them. Ending only raises over_ and stops the updates;
 * the screen leaves the tree in doRelease.
 */
#include "Classes/battle/stage/steps/SingleCartoon.h"

#include "Classes/battle/stage/SingleController.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/pad/SoulButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

SingleCartoon* SingleCartoon::node(StepType type) {
    auto* screen = made<SingleCartoon>();
    screen->type_ = type;
    return screen;
}

bool SingleCartoon::init() {
    // Comes before actOnce, which may finish the step at once: the other order would turn the
    // updates on again for a finished screen.
    scheduleUpdate();
    if (type_)
        actOnce();
    return true;
}

void SingleCartoon::setSingleController(SingleController* controller) {
    controller_ = controller;
}

void SingleCartoon::releaseGuideWait() {
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
        guide->translateWaitAction(nullptr, NewPlayerHelper::kActionWaitProgamNext, 0);
}

void SingleCartoon::actOnce() {
    SingleUser* player = SingleUser::current();
    switch (*type_) {
    case StepType::AttackTeach:
        if (player)
            player->cancelAutoRun();
        releaseGuideWait();
        return;
    case StepType::UnlockSoulSkill:
        releaseGuideWait();
        unlockSoulSkill();
        if (SoulButton* button = SoulButton::current())
            button->updateSoulFast(true);
        return setCartoonFinish();
    case StepType::RemoveMonster:
        if (SingleMonster* monster = stageMonster(step_ ? step_->id : 0))
            monster->setUnShow();
        return setCartoonFinish();
    case StepType::RemoveHorse:
        if (player)
            player->changeHorse(0, 0);
        return setCartoonFinish();
    default:
        return;
    }
}

void SingleCartoon::unlockSoulSkill() {
    if (!controller_)
        return;
    controller_->getSingleData().createSoulSkill();
    if (SoulButton* button = SoulButton::current())
        button->setVisible(true);
}

void SingleCartoon::update(float) {
    if (over_ || !type_)
        return;
    // Nothing to wait for: the step ends on its first frame.
    if (*type_ == StepType::AttackTeach)
        return setCartoonFinish();
    if (*type_ == StepType::AttackMonster)
        waitForKill();
}

void SingleCartoon::waitForKill() {
    const int target = step_ ? step_->id : 0;
    // A monster that is not found counts as killed, so a missing target cannot hold up the stage.
    if (SingleMonster* monster = stageMonster(target); monster && monster->isLive())
        return;
    if (const SingleData* data = stageData()) {
        for (SingleMonster* other : data->getMonsterList()) {
            if (other != stageMonster(target))
                other->setUnShow();
        }
    }
    setCartoonFinish();
}

void SingleCartoon::setCartoonFinish() {
    over_ = true;
    unscheduleUpdate();
}

void SingleCartoon::doRelease() {
    safeRemoveFromParent(true);
}

void SingleCartoon::coverScreen() {
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    setSize(uint16_t(screen.width), uint16_t(screen.height));
    setEnable(true);
}

void SingleCartoon::flipBack() {
    // The origin moves to the bottom edge and y turns upwards: on a screen 640 high, a child at y
    // 100 lands 540 below the top.
    setPosition(0, ui::UEEditDecode::getRealUsedScreenSize().height);
    setScaleY(-1);
}

const SingleData* SingleCartoon::stageData() const {
    return controller_ ? &controller_->getSingleData() : nullptr;
}

SingleMonster* SingleCartoon::stageMonster(int number) const {
    const SingleData* data = stageData();
    return data ? data->getSingleMonster(number) : nullptr;
}

} // namespace quivane
