// The messages of the map itself: entering it, and the units that come, move, fight and leave.

#include "Classes/app/MainController.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/battle/stage/SinglePet.h"
#include "Classes/battle/stage/SinglePlayer.h"
#include "Classes/hud/message/BottomMessage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/world.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "Classes/world/map/GameMap.h"
#include "Classes/world/routes/Route.h"
#include "engine/base/Log.h"

namespace quivane {

using engine::Point;

namespace {

constexpr TextId kNoRoute{TextFile::Warning, 102};
constexpr TextId kRouteFailed{TextFile::Warning, 103};
constexpr TextId kRouteLevelTooLow{TextFile::Warning, 330};
constexpr TextId kRouteForbidden{TextFile::Warning, 331};

/// The result byte of a refused gathering, and of a move that ends the connection.
constexpr uint8_t kRefused = 255;
constexpr uint8_t kGatherableOff = 255;
constexpr uint32_t kCriticalHit = 1;
constexpr int kShoutSeconds = 5;
constexpr int kTenthsPerSecond = 10;

Point popPoint(NetPackage& package) {
    return {package.popU16(), package.popU16()};
}

template <void (GameWorld::*read)(NetPackage&)> void readBy(GameWorld& world, NetPackage& package) {
    (world.*read)(package);
}

// Maps.

/// A change of map that ends on the map shown: its wait, the hero's stand in the gate, the walk that was to
/// cross there and the pause of the automatic fighting end with it.
void stayOnThisMap(User& user) {
    closeNetWait();
    user.onTransferZone = false;
    user.cancelAutoRun();
    if (OnHookAI* autoFight = userData().getOnHookAI())
        autoFight->start(OnHookAI::kMapChange);
}

void onMapEntry(GameWorld& world, NetPackage& package) {
    if (MainController::clearFlag)
        return engine::log("DT_RP_ENTERMAP-----------------------------------break;");
    const bool ready = userData().enterMapProcess(package);
    if (package.truncated())
        return stayOnThisMap(*world.getUser());
    if (!ready) {
        closeNetWait();
        return world.offerDownload(userData().getSlicedDownTip());
    }
    world.changeMap();
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
}

void onChangeMapReply(GameWorld& world, NetPackage& package) {
    User& user = *world.getUser();
    if (!package.succeeded()) {
        closeNetWait();
        user.onTransferZone = false;
        showRefusal(package);
        // A walk that was to cross here can go no further; kept, its destination would hold the automatic
        // fighting and gathering back, and start the walk again on the next map that the hero enters.
        user.cancelAutoRun();
        if (OnHookAI* autoFight = userData().getOnHookAI())
            autoFight->start(OnHookAI::kMapChange);
    }
    user.mapChangeSent = true;
    engine::log("change map %d", package.getResult());
}

void onPackageNeeded(GameWorld& world, NetPackage& package) {
    const uint32_t packageId = package.popU32();
    if (!package.truncated())
        world.isNeedDownloadRes(int(packageId), true);
}

TextId whyNoRoute(uint8_t result) {
    switch (result) {
    case 2:
        return kNoRoute;
    case 3:
        return kRouteLevelTooLow;
    case 4:
        return kRouteForbidden;
    default:
        return kRouteFailed;
    }
}

void onRouteLeg(GameWorld& world, NetPackage& package) {
    User& user = *world.getUser();
    // A leg that comes after its walk was given up (a tap on the ground, the action button, a follow, a
    // restriction) belongs to no walk: taken, it would replace the walk or the follow that the player chose
    // since, and set the hero off to a destination that is no longer wanted.
    if (user.autoRunTargetMap == 0)
        return engine::log("a route leg of a walk given up is dropped");
    user.cancelFollow();
    if (!package.succeeded()) {
        showError(whyNoRoute(package.getResult()));
        return user.cancelAutoRun();
    }
    const std::vector<Point> tiles = readList<uint16_t>(package, popPoint);
    const uint8_t isEnd = package.popU8();
    // A leg cut short cannot be walked; its destination, kept, would hold the automatic fighting and
    // gathering back until the player walks somewhere himself.
    if (package.truncated())
        return user.cancelAutoRun();
    for (size_t i = 0; i < tiles.size(); ++i)
        engine::log("%d:(%d,%d)", int(i), int(tiles[i].x), int(tiles[i].y));
    engine::log("isEnd:%d", isEnd);

    if (tiles.empty() || tiles.front() == tiles.back()) {
        // A leg that goes on to another map with nothing to walk begins at its gate, where the hero crosses:
        // to take it for the arrival would end the walk at the gate, short of the map of its destination.
        if (isEnd == 0 && !tiles.empty() && user.checkMapChange(true))
            return;
        user.autoMoveEnd();
        return user.cancelAutoRun();
    }
    auto route = world.caculateAutoRun(user.getPosition(), tileCentre(tiles.back()));
    // A leg that the hero cannot walk ends the walk, rather than leave its destination waiting.
    if (!route)
        return user.cancelAutoRun();
    user.setShowOnHook(true, User::Activity::AutoRun);
    user.setAutoRun(std::move(route));
}

// Units.

void onUnitLeave(GameWorld& world, NetPackage& package) {
    const UnitId id = package.popUnitId();
    // Where it was last, which the leave does not need.
    package.skip(sizeof(uint16_t) * 2 + sizeof(uint8_t));
    if (!package.truncated())
        world.spRemove(id);
}

void onUnitSide(GameWorld& world, NetPackage& package) {
    Unit* unit = world.getSpFromId(package.popUnitId());
    const uint8_t friendly = package.popU8();
    if (unit && !package.truncated())
        unit->setFriendly(friendly);
}

void onNpcServices(GameWorld& world, NetPackage& package) {
    const UnitId id = package.popUnitId();
    const uint32_t services = package.popU32();
    if (!package.truncated())
        world.npcQuestTipUpdate(id, services);
}

void onGatherableState(GameWorld& world, NetPackage& package) {
    auto* material = dynamic_cast<InteractMetiral*>(world.getSpFromId(package.popUnitId()));
    const bool interactable = package.popU16() != 0;
    const uint16_t tenths = package.popU16();
    if (!material || package.truncated())
        return;
    material->setInteract(interactable);
    material->setInteractTime(float(tenths) / kTenthsPerSecond);
    material->setFriendly(material->isInteract() ? 1 : kGatherableOff);
}

void onGatherableHidden(GameWorld& world, NetPackage& package) {
    auto* material = dynamic_cast<InteractMetiral*>(world.getSpFromId(package.popUnitId()));
    const uint16_t seconds = package.popU16();
    if (!material || package.truncated())
        return;
    material->setHide(int16_t(seconds));
    world.getUser()->gatherDone = true;
}

void onGatherReply(GameWorld&, NetPackage& package) {
    package.skip(UnitId::kSize);
    engine::log("result=%d", package.getResult());
    if (package.getResult() == kRefused)
        showRefusal(package);
}

// Movement. The result byte is the kind of order.

// On a map of low synchronisation, a pet or another player is only told where to go.
void moveSimulatedPet(Unit* unit, Point tile, int16_t speed) {
    if (auto* pet = dynamic_cast<SinglePet*>(unit))
        pet->autoMoveTo(tile, speed);
}

void moveSimulatedPlayer(Player* player, Point position, int16_t speed) {
    if (auto* simulated = dynamic_cast<SinglePlayer*>(player))
        simulated->autoMoveTo(position, speed);
}

void onUnitMove(GameWorld& world, NetPackage& package) {
    const auto kind = int8_t(package.getResult());
    const Point tile = popPoint(package);
    const uint8_t direction = package.popU8();
    // Sent unsigned; the units keep their speeds in 16 signed bits.
    const auto speed = int16_t(package.popU16());
    const UnitId id = package.popUnitId();
    if (package.truncated())
        return;
    if (id.getType() == UnitId::kRobot)
        world.addRobotMove(kind, tileCentre(tile), direction, id, speed);
    else if (id.getType() == UnitId::kPet && userData().getIsLowSynchro())
        moveSimulatedPet(world.getSpFromId(id), tile, speed);
    else
        world.spActAddMove(kind, tile, direction, id, speed);
}

void onPlayerMove(GameWorld& world, NetPackage& package) {
    const Point position = popPoint(package);
    const uint8_t direction = package.popU8();
    const auto speed = int16_t(package.popU16());
    const uint32_t roleId = package.popU32();
    const auto heading = int16_t(package.popU16());
    if (package.truncated())
        return;
    if (userData().getIsLowSynchro())
        moveSimulatedPlayer(world.getPlayerFromRoleId(roleId), position, speed);
    else
        world.addPlayerMove(int8_t(package.getResult()), position, direction, roleId, speed, heading);
}

/// The server has not accepted a move, and puts the local player back.
void onMoveCheck(GameWorld& world, NetPackage& package) {
    if (package.getResult() == kRefused) {
        world.notes().movementRefused = true;
        return;
    }
    engine::log("move erro %d", package.getResult());
    const Point position = popPoint(package) + Point{kTileSize / 2, kTileSize / 2};
    const uint8_t direction = package.popU8();
    if (package.truncated())
        return;
    User& user = *world.getUser();
    world.setPosition(&user, position);
    if (dir::isValid(direction))
        user.changeDir(direction);
    SendHandler::userMove(user.mapId, uint16_t(int(position.x)), uint16_t(int(position.y)),
                          uint8_t(user.getDirection()), int8_t(MoveState::Standing), user.getMoveSpeed(), 0);
}

// Fighting.

void onUserAttackReply(GameWorld& world, NetPackage& package) {
    if (package.succeeded())
        return;
    world.getUser()->cancelSkill();
    showRefusal(package);
}

void onUnitAttack(GameWorld& world, NetPackage& package) {
    if (!world.isFresh())
        world.readAttackEffect(package);
}

void showDamage(UnitSprite& unit, const DamagedData& damage) {
    unit.addDamageData(damage);
    if (damage.isHit())
        unit.setPhysicEffect(damage.extra == kCriticalHit);
}

void onUserDamaged(GameWorld& world, NetPackage& package) {
    DamagedData damage;
    damage.readDamage(package);
    damage.onLocalPlayer = true;
    if (!package.truncated())
        showDamage(*world.getUser(), damage);
}

void onUnitDamaged(GameWorld& world, NetPackage& package) {
    DamagedData damage;
    damage.readDamage(package);
    UnitSprite* unit = world.getFighterFromId(damage.target);
    if (!unit || package.truncated())
        return;
    showDamage(*unit, damage);

    // Only a hit takes HP away: the amount of a status is its code, and a recovery adds what it carries.
    const OnHookAI* autoFight = userData().getOnHookAI();
    const bool countsHpItself = autoFight && !userData().getIsLowSynchro() && autoFight->isTextHp();
    if (damage.isHit() && countsHpItself && unit->getKind() != UnitId::kPlayer &&
        unit->getHP() > damage.value)
        unit->setHP(unit->getHP() - damage.value);
}

void onBattleValue(GameWorld& world, NetPackage& package) {
    const UnitId id = package.popUnitId();
    const uint32_t value = package.popU32();
    if (!package.truncated())
        world.battleInfoUpdate(id, package.getResult(), value);
}

void onSkillHit(GameWorld& world, NetPackage& package) {
    const UnitId attackerId = package.popUnitId();
    const bool byUser = world.getUser()->hasId(attackerId);
    const UnitId targetId = package.popUnitId();
    const uint32_t skillId = package.popU32();
    if (package.truncated() || world.isFresh() || (!byUser && GameWorld::areSkillEffectsReduced()))
        return;
    const SkillDisplay* display = userData().getSkillDisplayConfig(skillId);
    if (!display)
        return;
    const uint16_t direction = package.popU16();
    if (package.truncated())
        return;
    const bool heard = byUser || userData().mapKind == MapKind::Dungeon;
    world.spSkilledAnimi(attackerId, targetId, skillId, heard ? display->extraA : 0, display->extraB,
                         direction);
}

void onRestrictions(GameWorld& world, NetPackage& package) {
    const uint32_t restrictions = package.popU32();
    if (!package.truncated())
        world.getUser()->setARL(restrictions);
}

void onCooldownFinished(GameWorld& world, NetPackage& package) {
    const uint32_t skillId = package.popU32();
    if (!package.truncated())
        world.getUser()->finishCoolDown(skillId);
}

void onChargeFinished(GameWorld& world, NetPackage& package) {
    const uint32_t roleId = package.popU32();
    package.skip(UnitId::kSize + sizeof(uint32_t));
    if (!package.truncated() && roleId == world.getUser()->getRoleId())
        world.getUser()->finishCharge();
}

void onBossShout(GameWorld&, NetPackage& package) {
    const std::string name = package.popString();
    const std::string shout = package.popString();
    const std::string sound = package.popString();
    if (package.truncated())
        return;
    if (!sound.empty())
        SoundController::getInstance()->loadOggEffect(sound);
    if (!name.empty() && !shout.empty())
        BottomMessage::getInstance()->setBossShout(qv::stringFormat("{0%s}<br/><f>{1%s}<f> ", name, shout),
                                                   rgb::kRed, kShoutSeconds);
}

} // namespace

RouteTable mapRoutes() {
    static constexpr Route kRoutes[] = {
        {msg::MapEntry, onMapEntry},
        {msg::ChangeMapReply, onChangeMapReply},
        {msg::NotifyCurrentResReply, onPackageNeeded},
        {msg::GetRootsReply, onRouteLeg},

        {msg::NpcInfo, readBy<&GameWorld::addNpcInfo>},
        {msg::MonsterInfo, readBy<&GameWorld::addMonsterInfo>},
        {msg::NearbyPlayerInfo, readBy<&GameWorld::addPlayerInfo>},
        {msg::RobotInfo, readBy<&GameWorld::addRobotInfo>},
        {msg::UnitSpawn, readBy<&GameWorld::parseSprite>},
        {msg::PlayerSpawn, readBy<&GameWorld::parseSprite>},
        {msg::EquipmentUpdate, readBy<&GameWorld::upDateEquip>},
        {msg::UnitLeave, onUnitLeave},
        {msg::UnitSide, onUnitSide},
        {msg::NpcServices, onNpcServices},
        {msg::GatherableState, onGatherableState},
        {msg::GatherableHidden, onGatherableHidden},
        {msg::GatherItemReply, onGatherReply},

        {msg::UnitMove, onUnitMove},
        {msg::PlayerMove, onPlayerMove},
        {msg::MoveCheck, onMoveCheck},

        {msg::UserAttackReply, onUserAttackReply},
        {msg::UnitAttack, onUnitAttack},
        {msg::UserDamaged, onUserDamaged},
        {msg::UnitDamaged, onUnitDamaged},
        {msg::BattleValue, onBattleValue},
        {msg::Buff, readBy<&GameWorld::processBuffData>},
        {msg::SkillHit, onSkillHit},
        {msg::Restrictions, onRestrictions},
        {msg::CooldownFinished, onCooldownFinished},
        {msg::ChargeFinished, onChargeFinished},
        {msg::BossShout, onBossShout},
    };
    return kRoutes;
}

} // namespace quivane
