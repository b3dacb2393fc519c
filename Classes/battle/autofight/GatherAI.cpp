#include "Classes/battle/autofight/GatherAI.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

namespace quivane {
namespace {

/// Beyond the gathering itself, before the next step.
constexpr float kPauseAfterGathering = 2.5f;

OnHookAI* autoFight() {
    return MainController::userData ? MainController::userData->getOnHookAI() : nullptr;
}

} // namespace

GatherAI::GatherAI(GameWorld& world) : world_(world) {
    if (OnHookAI* loop = autoFight())
        loop->stop(OnHookAI::kGathering);
}

GatherAI::~GatherAI() {
    if (OnHookAI* loop = autoFight())
        loop->start(OnHookAI::kGathering);
}

void GatherAI::update(float seconds) {
    if (stepTimer_ > 0) {
        stepTimer_ -= seconds;
        return;
    }
    User* user = world_.getUser();
    if (!user || user->isDead() || user->getGatherLeft() > 0)
        return;
    // Between two legs of a walk the route is empty for a moment, and to act then would end the walk.
    if (user->isAutoRunning())
        return;
    const Unit* aim = user->getAim();
    if (aim && aim->getKind() == UnitId::kGatherable) {
        world_.doOk(false);
        stepTimer_ = user->getGatherLeft() + kPauseAfterGathering;
        return;
    }
    if (!world_.changeTargetToNearMaterial(kSearchRange))
        world_.stopGatherAI();
}

} // namespace quivane
