// What a touch on the map and the action button do: walk there, take aim, attack, talk or gather.

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/autofight/GatherAI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/net/SendHandler.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/TargetRules.h"
#include "Classes/unit/player/MapTouchUnit.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

namespace quivane {

namespace {

constexpr TextId kGiveUpProtection{TextFile::Warning, 94};
constexpr TextId kRobotHasNoDetails{TextFile::Warning, 242};
constexpr TextId kNoTargetNearby{TextFile::Warning, 538};

constexpr int kTalkRange = 3 * kTileSize;
constexpr int kPlayerMenuRange = 20 * kTileSize;
/// The range of the search for the next enemy, and the side of the square in which the button finds a unit.
constexpr int kSearchRange = 20 * kTileSize;

constexpr int16_t kGatherAction = 3003;

// `checkPVP` returns these as plain ints, and the attack goes ahead on zero alone.
enum PvpAnswer { kMayAttack = 0, kAlreadyAsking = 1, kAsked = 2 };

void checkSacrifice(const Unit& sacrifice) {
    showNetWait();
    SendHandler::reqLegionUndercitySacrificeCheck(sacrifice.getUnitId());
}

// The wait is shown inside the test, so a unit that is not a player leaves no wait behind without
// a request.
void requestDetails(const Unit& unit) {
    if (const auto* player = dynamic_cast<const Player*>(&unit)) {
        SendHandler::playerInfo(int32_t(player->getRoleId()));
        showNetWait();
    }
}

/// Whether the shortcut of the basic attack is also used when it holds a soul skill.
enum class SoulSkill : bool { Refused, Allowed };

void useBasicAttack(GameWorld& world, SoulSkill soulSkill) {
    // An empty slot, or one that holds something other than a skill, makes the cast null, and the
    // attack is silently left out.
    auto* skill = dynamic_cast<SkillFast*>(world.getUser()->getFast(UserData::kBasicAttackSlot));
    if (skill && (soulSkill == SoulSkill::Allowed ? skill->isSkillAndSoulFast() : skill->isSkillFast()))
        world.doSkillFast(skill, false, false);
}

void walkToTouch(GameWorld& world, MapTouchUnit& ground) {
    User& user = *world.getUser();
    world.setAutoRunLiser(nullptr);
    // The tap replaces the walk under way, with its destination: kept, that walk would go on from the next
    // map that this one leads to.
    user.cancelAutoRun();
    const engine::Point point = ground.getTouchPoint();
    ground.setTouchEffect(point);
    // Gives null when the user cannot be controlled, which `spriteTouched` has tested before. The
    // old follow is ended before the new route is handed over to the user.
    auto route = world.caculateAutoRun(user.getPosition(), point);
    user.cancelFollow();
    user.setAutoRun(std::move(route));
}

// A second touch on the same unit acts on it: an enemy is attacked, or checked with the server if
// it is a sacrifice, and an NPC or material is interacted with. Players, robots and monsters that
// are not enemies get no reaction.
void touchAimAgain(GameWorld& world, Unit& aim) {
    if (aim.isEnemy())
        return isSacrifice(aim) ? checkSacrifice(aim) : useBasicAttack(world, SoulSkill::Allowed);
    switch (aim.getKind()) {
    case UnitId::kPlayer:
    case UnitId::kRobot:
    case UnitId::kMonster:
    case UnitId::kSecondMonster:
        return;
    default:
        return world.doInteract(world.getUser(), &aim);
    }
}

void attackAim(GameWorld& world) {
    User* user = world.getUser();
    // The aim must not be null here, as `doOk` has made sure. A dead one is replaced by another
    // enemy within 20 tiles, and without one the press does nothing. The aim is read again below
    // because it may have changed.
    if (isDeadFighter(*user->getAim()) &&
        !world.changeTargetToNearEnemy(user, kSearchRange, GameWorld::EnemyFilter::Fighters))
        return;
    // Comes after the replacement, since it judges the current aim.
    if (world.checkPVP() != kMayAttack)
        return;
    if (isSacrifice(*user->getAim()))
        return checkSacrifice(*user->getAim());
    useBasicAttack(world, SoulSkill::Refused);
}

void takeAim(GameWorld& world) {
    User* user = world.getUser();
    // The side of the square is 20 tiles, so the button reaches 10 tiles to each side, while the
    // search for a dead aim's successor reaches 20.
    Unit* unit = world.checkTouchUnit(GameWorld::PickMode::ActionButton, user->getPosition(),
                                      {kSearchRange, kSearchRange});
    if (!unit)
        return showError(kNoTargetNearby);
    user->setAim(unit);
    // Anything else merely becomes the aim; the next press then acts on it through `doOk`.
    if (unit->isEnemy() && !isSacrifice(*unit))
        useBasicAttack(world, SoulSkill::Refused);
}

void approach(User& user, const Unit& target) {
    // A gatherable out of reach starts no walk while the gather total is above zero. Otherwise the
    // walk leads to the user's aim, not to `target`, whose kind alone counts here, so callers must
    // pass the aim.
    const bool gathering = target.getKind() == UnitId::kGatherable && user.getGatherTotal() > 0;
    if (!gathering)
        user.setFollow(std::make_unique<FollowTarget>(user.getAim(), float(kTalkRange)));
}

void gather(User& user, InteractMetiral* material) {
    // The material is null if the unit was of another class. While some gathering is left, further
    // presses send no second request.
    if (!material || user.getGatherLeft() > 0)
        return;
    user.setGathering(material);
    SendHandler::gatherItem(material->getUnitId(), kGatherAction);
}

// The seal protection counts only while the seal battle flag is set; the other two count by
// themselves.
bool isProtected(const User& user) {
    return user.userPVPProtect() || user.userReviveProtect() ||
           (user.userSealPVPProtect() && MainController::userData->getSealBattleFlag());
}

} // namespace

void GameWorld::spriteTouched(Unit* unit) {
    if (!unit || !user_->canControl())
        return;
    // A tap on the ground is a touch on something other than a material, so the gathering assistant goes
    // as it would for any other touch; kept, it would walk the player back to the material at the walk's end.
    if (auto* ground = dynamic_cast<MapTouchUnit*>(unit)) {
        stopGatherAI();
        return walkToTouch(*this, *ground);
    }

    const bool gatherable = unit->getKind() == UnitId::kGatherable;
    // The first touch on a unit just takes aim, and a touch on the unit already aimed at acts on
    // it.
    if (unit == user_->getAim())
        touchAimAgain(*this, *unit);
    else
        user_->setAim(unit);
    setAutoRunLiser(nullptr);
    // Makes `changeMoveTarget` keep this aim for the longer range of 12 tiles.
    user_->aimChosen = true;
    if (gatherable)
        startGatherAI();
    else
        stopGatherAI();
}

void GameWorld::doOk(bool fromPanel) {
    if (!user_->canControl())
        return;
    // The button ends an auto-run even if there turns out to be nothing to act on.
    user_->cancelAutoRun();
    Unit* aim = user_->getAim();
    if (!aim)
        return takeAim(*this);

    // The order of the cases matters: from the panel a player's menu opens even for an enemy,
    // while the button attacks that same player. A player who is no enemy gets a request for
    // details instead.
    const bool player = aim->getKind() == UnitId::kPlayer;
    if (player && fromPanel)
        doInteract(user_, aim);
    else if (aim->isEnemy())
        attackAim(*this);
    else if (player)
        requestDetails(*aim);
    else if (aim->getKind() == UnitId::kRobot)
        showError(kRobotHasNoDetails);
    else
        doInteract(user_, aim);
}

void GameWorld::doInteract(Unit* player, Unit* target) {
    if (!player || !target || !target->getUnitId())
        return;
    // A player's menu opens from up to 20 tiles away, but an NPC or material must be within 3;
    // beyond that the user is sent closer and nothing else happens in this call.
    if (getDistance(player, target) > (target->getKind() == UnitId::kPlayer ? kPlayerMenuRange : kTalkRange))
        return approach(*user_, *target);

    // Units of the kinds not named here are ignored once they are in range.
    switch (target->getKind()) {
    case UnitId::kNpc:
        if (auto* npc = dynamic_cast<Npc*>(target))
            GameScene::getInstance()->showNpcMenu(npc);
        return user_->cancelFollow();
    case UnitId::kGatherable:
        return gather(*user_, dynamic_cast<InteractMetiral*>(target));
    case UnitId::kPlayer:
        createPlayerMenu();
        return user_->cancelFollow();
    }
}

// Asks just when a protected user is about to attack an enemy player; any other case may go ahead
// at once.
int GameWorld::checkPVP() {
    const Unit* aim = user_->getAim();
    if (!aim || aim->getKind() != UnitId::kPlayer || !aim->isEnemy() || !isProtected(*user_))
        return kMayAttack;
    PopUpNode* holder = popUpHolder();
    const bool opened = holder && holder->createPopUpUI("pvp", "back", text(kGiveUpProtection), this, 0,
                                                        PopUpEvent::PvpCheck);
    // Without a holder, or when the box does not open, the attack is held back too, but nothing
    // new is asked.
    return opened ? kAsked : kAlreadyAsking;
}

void GameWorld::startGatherAI() {
    // An assistant that already exists is kept, so touching a material again does not start it
    // afresh.
    if (!gatherAI_)
        gatherAI_ = std::make_shared<GatherAI>(*this);
}

} // namespace quivane
