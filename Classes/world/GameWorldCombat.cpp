// Showing what the server reports of a fight: attacks, hits, buffs, values and deaths.

#include "Classes/app/GameScene.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/battle/FlySkill.h"
#include "Classes/battle/LineEffect.h"
#include "Classes/battle/NumEffectShow.h"
#include "Classes/battle/Parabola.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/net/NetPackage.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/State.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/GameMap.h"

namespace quivane {

namespace {

// Applies the server's combat reports to the units on the map: attacks, buffs, changed values,
// deaths and revivals. A report names its unit by id, and one whose unit is not found is dropped.
// Attacks are not played here but queued through spActAddAttack, while values and buffs are set at
// once. A hit may wait for a projectile: createFlySkill lists the projectile among the units, and
// spSkilledAnimi searches that list before it shows the hit directly. The local player is treated
// apart in several places, since its own attacks are skipped and its buffs keep their effects.
enum BattleValue : uint8_t {
    kHp = 0,
    kMp = 1,
    kMaxHp = 2,
    kMaxMp = 3,
    kLevel = 4,
    kMoveSpeed = 5,
    kWeaponSpeed = 7,
};

constexpr int kSoulParabolaZ = 999;
constexpr float kTenthsPerSecond = 10;

/// These buffs change whom the local player may fight.
bool changesRelations(uint32_t buffTemplate) {
    return buffTemplate == 1002 || buffTemplate == 1121;
}

/// The kinds whose move record follows the server's speed; the local player's does too, whatever its kind.
bool takesMoveSpeed(int16_t kind) {
    switch (kind) {
    case UnitId::kMonster:
    case UnitId::kSecondMonster:
    case UnitId::kPlayer:
    case UnitId::kRobot:
    case UnitId::kPet:
        return true;
    default:
        return false;
    }
}

/// How the skill of another unit is shown. Only in a dungeon is it heard.
void takeSkillDisplay(ActPack& order) {
    UserData& data = *MainController::userData;
    // A skill without a display record leaves the order as it was, so the attack is still queued,
    // with the default looks.
    const SkillDisplay* known = data.getSkillDisplayConfig(order.skillId);
    if (!known)
        return;
    SkillDisplay& display = order.display;
    display.copySkillEffect(*known);
    order.attackParam = known->attackParam;
    order.attackSound = known->attackSound;
    // Runs after the copy, which could otherwise bring the sounds back. Only the order's own
    // display is muted, so the shared record keeps its sounds for dungeons.
    if (data.mapKind != MapKind::Dungeon)
        display.castSound = display.castSoundAlt = display.fireSound = display.flySound = 0;
}

} // namespace

bool GameWorld::areSkillEffectsReduced() {
    // The quality scale counts downward: a number above kHighQuality means a poorer picture.
    return PublicConst::getInstance()->skillLimited ||
           GameSetData::getInstance()->getFrameQuality() > GameSetData::kHighQuality;
}

GameWorld::BuffRecord GameWorld::BuffRecord::read(NetPackage& package) {
    // The order of these reads is the order in the message. The flag is not part of the record, so
    // the caller fills it in, and the caller must also check truncated() before it uses the
    // result.
    BuffRecord buff;
    buff.templateId = package.popU32();
    buff.stackCount = package.popU32();
    buff.level = package.popU16();
    buff.name = package.popString();
    buff.iconId = package.popU16();
    buff.sound = package.popU16();
    buff.effect = package.popU16();
    buff.tenths = package.popU32();
    return buff;
}

void GameWorld::processBuffData(NetPackage& package) {
    const UnitId unitId = package.popUnitId();
    const UnitId buffId = package.popUnitId();
    const uint8_t flag = package.popU8();
    // Not an error here: without success the message is the short form, which holds just a stack
    // count after the flag.
    if (!package.succeeded()) {
        const uint32_t stackCount = package.popU32();
        if (!package.truncated())
            spStateRemove(buffId, unitId, stackCount, flag);
        return;
    }
    // The whole record is read before the check below, so a message that ends too early changes
    // nothing.
    auto buff = BuffRecord::read(package);
    buff.flag = flag;
    if (!package.truncated())
        spStateAdd(buffId, unitId, buff.templateId, buff.level, buff.name, buff.iconId, buff.sound,
                   buff.effect, buff.tenths, buff.stackCount, buff.flag);
}

void GameWorld::spStateAdd(const UnitId& buffId, const UnitId& unitId, uint32_t templateId, uint16_t level,
                           const std::string& /*name*/, uint16_t iconId, uint16_t sound, uint16_t effect,
                           uint32_t timeTenths, uint32_t stackCount, uint8_t /*flag*/) {
    UnitSprite* unit = getFighterFromId(unitId);
    if (!unit)
        return;
    State* buff = State::initState();
    buff->setUId(buffId);
    buff->templateId = templateId;
    buff->level = level;
    buff->iconId = iconId;
    buff->stackCount = stackCount;
    // The message counts tenths of a second: 45 becomes 4.5 seconds. A 0 gives no time left, which
    // is why permanent has to be set with it.
    buff->timeLeft = float(timeTenths) / kTenthsPerSecond;
    buff->permanent = timeTenths == 0;
    // Reduced effects cost other units only the sound and picture; the buff itself is attached
    // either way.
    if (unit->isLocalPlayer() || !areSkillEffectsReduced())
        buff->setShow(sound, effect);
    unit->addBuff(buff);
    // Comes after addBuff, so that the refreshed selection mark already takes the new buff into
    // account.
    if (isUser(unit) && changesRelations(templateId))
        user_->updateSelectEff();
}

void GameWorld::spStateRemove(const UnitId& buffId, const UnitId& unitId, uint32_t stackCount, uint8_t) {
    if (UnitSprite* unit = getFighterFromId(unitId))
        unit->removeBuff(buffId, stackCount);
}

void GameWorld::readAttackEffect(NetPackage& package) {
    ActPack order{.kind = ActPack::kAttack};
    const UnitId attackerId = package.popUnitId();
    const UnitId targetId = package.popUnitId();
    order.skillId = package.popU32();
    order.position.x = package.popU16();
    order.position.y = package.popU16();
    // The remainder keeps any byte the message holds within the range of directions.
    order.direction = int16_t(package.popU8() % dir::kCount);
    if (package.truncated())
        return;

    // A plain attack has no skill record to look up and keeps the default display.
    if (order.skillId != kPlainAttackSkill)
        takeSkillDisplay(order);
    // The local player shows its own attacks.
    if (user_->hasId(attackerId))
        return;
    // The local player's own attacks have returned above, so a blow it deals to itself raises no
    // warning and does not change its aim.
    if (user_->hasId(targetId))
        onUserAttacked(attackerId);
    spActAddAttack(order.kind, order.position, order.direction, attackerId, order.skillId, order.display,
                   &targetId, order.attackParam, order.attackSound);
}

void GameWorld::onUserAttacked(const UnitId& attackerId) {
    const bool byPlayer = attackerId.getType() == UnitId::kPlayer;
    GameMenu* menu = GameMenu::current();
    const bool behindScreen = menu && menu->setWarning(true);
    // While isOnHook() holds, attacks by anything but a player do not raise the scene's warning.
    // The menu's own warning has been set regardless.
    if (behindScreen && (byPlayer || !MainController::userData->isOnHook()))
        GameScene::getInstance()->setAttackWarning();

    Unit* attacker = getSpFromId(attackerId);
    // An attacker that is not on the map cannot be aimed at, and gathering keeps its own aim.
    if (!attacker || isGather())
        return;
    const Unit* aim = user_->getAim();
    // Without an aim, any attacker but a pet becomes the aim. With one, only a player takes over,
    // and only from something that is not a player: aiming at a monster, the user turns to the
    // player who strikes, but aiming at one player it ignores a second.
    if (aim ? byPlayer && aim->getKind() != UnitId::kPlayer : attackerId.getType() != UnitId::kPet)
        user_->setAim(attacker);
}

void GameWorld::spSkilledAnimi(const UnitId& /*attackerId*/, const UnitId& targetId, uint32_t skillId,
                               uint16_t sound, uint16_t effect, uint32_t direction) {
    // The first projectile of this skill still flying at the target takes the effect and shows it
    // on arrival. Without one, the hit is shown at once below.
    for (Unit* unit : units_) {
        auto* projectile = dynamic_cast<FlySkill*>(unit);
        if (projectile && projectile->isFlyingAt(targetId) && projectile->getSkillId() == skillId)
            return projectile->setTargetEffect(effect, sound, direction);
    }
    if (UnitSprite* target = getFighterFromId(targetId))
        target->addEffect(effect, direction, sound);
}

// Kinds not listed in BattleValue are ignored, as are speeds for units that do not use them.
void GameWorld::battleInfoUpdate(const UnitId& id, uint8_t kind, uint32_t value) {
    UnitSprite* unit = getFighterFromId(id);
    if (!unit)
        return;
    switch (kind) {
    case kHp:
        return unit->setHP(value);
    case kMp:
        return unit->setMP(value);
    case kMaxHp:
        return unit->setMaxHP(value);
    case kMaxMp:
        return unit->setMaxMP(value);
    case kLevel:
        unit->setLevel(uint16_t(value));
        unit->setLvUpEffect();
        if (isUser(unit))
            showResultEffect(EffectCartoon::kLevelUp);
        break;
    case kMoveSpeed:
        if (isUser(unit) || takesMoveSpeed(unit->getKind()))
            unit->getMoveData().speed = int16_t(value);
        break;
    case kWeaponSpeed:
        if (isUser(unit))
            user_->weaponSpeed = float(value);
        break;
    }
}

void GameWorld::deadProcess(const UnitId& id) {
    auto* unit = dynamic_cast<UnitSprite*>(getSpFromId(id));
    if (!unit)
        return;
    // Compared before toDeath, so that the answer does not depend on what dying changes. The user
    // then stops casting at, and following, the dead unit.
    const bool wasSkillTarget = unit == user_->getLastSkillTarget();
    unit->toDeath();
    if (wasSkillTarget) {
        user_->cancelSkill();
        user_->cancelFollow();
    }
}

void GameWorld::spReborn(const UnitId& id) {
    if (auto* unit = dynamic_cast<UnitSprite*>(getSpFromId(id)))
        unit->reborn();
}

void GameWorld::npcQuestTipUpdate(const UnitId& npcId, uint32_t use) {
    // Only an id of the NPCs' own kind carries a quest mark, whatever figure stands under it.
    if (npcId.getType() != UnitId::kNpc)
        return;
    if (auto* npc = dynamic_cast<Npc*>(getSpFromId(npcId))) {
        npc->setUse(use);
        npc->showIcon(true);
    }
}

void GameWorld::addDamageNum(const DamagedData& damage, engine::Point position) {
    engine::Node* number = NumEffectShow::getNode(&damage);
    if (!number)
        return;
    number->setPosition(position);
    // The map's y grows downward, so the number is flipped to stand upright.
    number->setScaleY(-1);
    map_->addSprite(number, kEffectLayer);
}

void GameWorld::createFlySkill(Unit* from, Unit* target, uint32_t skillId, uint32_t effectId,
                               uint32_t soundId) {
    FlySkill* projectile = FlySkill::initFlySkill(from, target, skillId, effectId, soundId);
    if (!projectile)
        return;
    projectile->setShowRect(0, 0, uint32_t(map_->getMapWidth()), uint32_t(map_->getMapHeight()));
    projectile->setAddSpriteListner(this);
    // Being listed puts the projectile in units_, where spSkilledAnimi looks for it.
    addSp(projectile, false, true, kUnitLayer);
}

void GameWorld::createSoulParabola(engine::Point from, engine::Point to, int32_t /*a*/, uint32_t /*b*/,
                                   uint32_t /*c*/, int32_t data, ui::ActionListener* listener) {
    const auto action = engine::makeRef<ui::Action>("");
    action->setActionData(data);
    // Added to this layer and not to the map, because both points are points of the screen.
    if (Parabola* soul = Parabola::node(from, to, listener, action))
        addChild(soul, kSoulParabolaZ);
}

void GameWorld::addAbsorbSoulEffect(const UnitId& id) {
    // One line at most is shown, so the old one goes first, even when no new one can be made.
    removeAbsorbSoulEffect();
    absorbLine_ = LineEffect::nodeByUnitId(&id);
    if (absorbLine_)
        map_->addSprite(absorbLine_, kEffectLayer);
}

void GameWorld::removeAbsorbSoulEffect() {
    // The member is emptied first, so a repeated call does nothing, while the local reference
    // keeps the node alive until it is detached.
    if (const auto line = std::exchange(absorbLine_, nullptr))
        line->removeFromParent();
}

} // namespace quivane
