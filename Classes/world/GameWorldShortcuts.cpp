// Whether a shortcut of the local player is used at once, walked into range first, or refused.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/battle/Fast.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/unit/TargetRules.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

namespace quivane {

namespace {

constexpr TextId kCannotBeAttacked{TextFile::Warning, 65};
constexpr TextId kCannotAct{TextFile::Warning, 121};
constexpr TextId kItemCoolingDown{TextFile::Warning, 125};
constexpr TextId kNoEnemyNear{TextFile::Warning, 142};
constexpr TextId kNoWeapon{TextFile::Warning, 158};
constexpr TextId kNoUsesLeft{TextFile::Warning, 579};

/// In pixels.
constexpr int kEnemySearchRange = 640;
/// What the guide hears when there is nobody to attack.
constexpr int kGuideNoEnemy = 15;

// Robots pass the cast but are not of kind kPlayer, so this rule does not protect them.
bool isProtectedPlayer(const Unit& unit) {
    const auto* player = dynamic_cast<const Player*>(&unit);
    return player && unit.getKind() == UnitId::kPlayer && !player->canPK();
}

} // namespace

// Shortcuts that are neither skill nor item are ignored. Skills go on with both switches off, so
// most refusals in doSkillFast stay silent here, though a missing weapon or a protected aim is
// still reported.
void GameWorld::useShortcut(Fast* shortcut) {
    if (!user_->canControl())
        return showError(kCannotAct);
    auto* skill = dynamic_cast<SkillFast*>(shortcut);
    auto* item = dynamic_cast<ItemFast*>(shortcut);
    if (skill && skill->isSkillAndSoulFast()) {
        if (skill->getNum() == 0)
            return showError(kNoUsesLeft);
        doSkillFast(skill, false, false);
    } else if (item && item->isItemFast()) {
        if (item->getCdNow() > 0)
            return showError(kItemCoolingDown);
        user_->doItemFast(item);
    }
}

bool GameWorld::doSkillFast(SkillFast* shortcut, bool showWarning, bool turnToAim) {
    if (!shortcut || user_->isDead())
        return false;
    // Using the same skill again during the walk counts as success and leaves the walk alone;
    // going on would cancel it and start over.
    if (isWalkingToCast(*shortcut))
        return true;
    // Comes before the cancels below, so a skill that cannot be used does not interrupt the one in
    // progress. The basic attack fails without a message even when warnings are on.
    if (const GameResult usable = user_->isUsable(shortcut); !usable.ok) {
        if (showWarning && shortcut != user_->getFast(UserData::kBasicAttackSlot))
            showError(usable.message);
        return false;
    }
    user_->cancelSkill();
    user_->cancelChannel();
    if (user_->getWeaponType() == 0) {
        if (!MainController::userData->isOnHook())
            showError(kNoWeapon);
        return false;
    }
    if (!shortcut->active || !shortcut->isAvailable())
        return false;

    switch (shortcut->targetType) {
    case SkillFast::kAreaTarget:
        // Turning needs an aim; without one the skill goes off in the present direction. Neither
        // this case nor the next walks anywhere.
        if (turnToAim && user_->getAim())
            user_->changeDirToAim();
        [[fallthrough]];
    case SkillFast::kSelfTarget:
        user_->doSkillFast(shortcut);
        return true;
    case SkillFast::kHostileTarget:
        // The automatic run has to end first, as castOnEnemy is about to steer the player by a
        // follow of its own.
        user_->cancelAutoRun();
        return castOnEnemy(*shortcut, showWarning);
    default:
        user_->cancelAutoRun();
        return true;
    }
}

/// Also ends a walk to an aim that can no longer be attacked.
bool GameWorld::isWalkingToCast(const SkillFast& shortcut) {
    const FollowTarget* follow = user_->getFollow();
    const Unit* aim = user_->getAim();
    if (!follow || !follow->getSkillFast() || !aim || !aim->isSprite())
        return false;
    // The message belongs to this walk: the aim was chosen earlier and may have become protected,
    // or died, on the way.
    const bool isProtected = isProtectedPlayer(*aim);
    if (isProtected)
        showError(kCannotBeAttacked);
    // A different skill gives false although the walk goes on, so doSkillFast continues and
    // castOnEnemy can put the new skill into the same follow.
    if (!isProtected && !isDeadFighter(*aim))
        return follow->getSkillFast()->getId() == shortcut.getId();
    user_->cancelFollow();
    return false;
}

// Casts nothing itself. It makes sure of a living enemy as aim, then hands the skill to a
// FollowTarget, which carries it while the player closes in. An unfit aim is replaced by an enemy
// within 640 pixels, or the attempt ends.
bool GameWorld::castOnEnemy(SkillFast& shortcut, bool showWarning) {
    if (const Unit* aim = user_->getAim(); !aim || !aim->isEnemy() || isDeadFighter(*aim)) {
        user_->cancelFollow();
        if (!changeTargetToNearEnemy(user_, kEnemySearchRange, EnemyFilter::Fighters)) {
            if (showWarning)
                showError(kNoEnemyNear);
            if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
                guide->translateWaitAction(nullptr, kGuideNoEnemy, 0);
            return false;
        }
    }

    // Read again, because the search above may have changed the aim.
    Unit* enemy = user_->getAim();
    if (isProtectedPlayer(*enemy)) {
        showError(kCannotBeAttacked);
        return false;
    }
    if (isSacrifice(*enemy) || checkPVP() != 0)
        return false;
    // An existing follow is kept and only its skill is replaced. The follow has to be in place
    // before the next step, which writes into it.
    if (!user_->isFollowTarget())
        user_->setFollow(std::make_unique<FollowTarget>(enemy));
    user_->getFollow()->setSkillFast(&shortcut);
    return true;
}

} // namespace quivane
