// Building the local player, and the units of the spawn message. A spawn that is cut short, or whose info
// record has not come, creates nothing.

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/SkillElement.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/battle/stage/SinglePet.h"
#include "Classes/battle/stage/SinglePlayer.h"
#include "Classes/battle/stage/SingleUser.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/social/team/Team.h"
#include "Classes/unit/InteractMetiral.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/Pet.h"
#include "Classes/unit/Robot.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/Aura.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/GameMap.h"
#include "Classes/world/map/TouchSmallMap.h"
#include "quivanelab/core/XMLNode.h"

namespace quivane {

namespace spawn {

// The opening fields that every spawned unit shares. parseSprite reads them once, picks the kind
// of unit from the id and passes them on, so the functions below read only what comes after.
struct Head {
    // The pops have to stay in the order of the message. Nothing is checked for a short package
    // here; each reader tests truncated() once after its last field. A direction byte outside the
    // known range becomes kDown, so later code gets a valid one.
    static Head read(NetPackage& package) {
        Head head;
        head.id = package.popUnitId();
        head.place.x = package.popU16();
        head.place.y = package.popU16();
        const uint8_t direction = package.popU8();
        head.direction = dir::isValid(direction) ? direction : dir::kDown;
        return head;
    }

    // Gives pixels for every kind of unit. A player's place is used as it is, while a monster at
    // tile 3, 4 is put at the centre of that tile.
    engine::Point pixels() const { return id.getType() == UnitId::kPlayer ? place : tileCentre(place); }

    UnitId id;
    engine::Point place; ///< Pixels for a player, else a tile.
    int16_t direction = 0;
};

/// What follows the head for all that fight.
struct Fighter {
    // Only real players send a heading; for others it is worked out from the direction. A player's
    // part is therefore 29 bytes long and any other 27, and popping the heading for all would
    // shift the dead flag and everything after it by two bytes.
    static Fighter read(NetPackage& package, const Head& head) {
        Fighter fighter;
        fighter.templateId = package.popU32();
        fighter.level = package.popU8();
        fighter.flags = package.popU16();
        fighter.hp = package.popU32();
        fighter.maxHp = package.popU32();
        fighter.mp = package.popU32();
        fighter.maxMp = package.popU32();
        fighter.speed = package.popU16();
        fighter.friendly = package.popU8();
        const bool isPlayer = head.id.getType() == UnitId::kPlayer;
        fighter.heading = isPlayer ? package.popU16() : uint16_t(GameWorld::dirctionToDegree(head.direction));
        fighter.dead = package.popU8() == 1;
        return fighter;
    }

    // Leaves out the flags, heading and death. Monsters keep the flags in flagValue and players
    // take them through setPVPFlag, and both die only after they have joined the world.
    void applyTo(UnitSprite& unit) const {
        unit.getMoveData().speed = speed;
        unit.setFriendly(friendly);
        unit.setLevel(level);
        unit.setHP(hp);
        unit.setMaxHP(maxHp);
        unit.setMP(mp);
        unit.setMaxMP(maxMp);
    }

    uint32_t templateId = 0; ///< The role id of a player or a robot.
    uint8_t level = 0;
    uint16_t flags = 0;
    uint32_t hp = 0;
    uint32_t maxHp = 0;
    uint32_t mp = 0;
    uint32_t maxMp = 0;
    uint16_t speed = 0; ///< Pixels a second; 0 while it stands.
    uint8_t friendly = 0;
    uint16_t heading = 0; ///< Degrees.
    bool dead = false;
};

} // namespace spawn

namespace {

constexpr int kEnemyTouchPriority = -10;
constexpr int kFriendTouchPriority = -6;
/// Everybody looks alike in the snow battle.
constexpr uint8_t kSnowBattleProfession = 2;

// Used for the local player and for other players alike, so that both get the same look.
uint8_t shownProfession(uint8_t profession) {
    return userData().mapKind == MapKind::SnowBattle ? kSnowBattleProfession : profession;
}

// Has to run before addSp, which sorts the unit into the list by its distance and places it on the
// map.
void placeUnit(Unit& unit, const spawn::Head& head) {
    unit.setUId(head.id);
    unit.setPosition(head.pixels());
}

bool isTeamMate(uint32_t roleId) {
    const Team* team = userData().getTeam();
    return team && team->getTeamMate(int32_t(roleId));
}

// Pairs the two arrays by index, so effectValues needs an entry for each effect id.
std::vector<ParticleManage::SavedEffect> savedParticleEffects(const UserData& data) {
    std::vector<ParticleManage::SavedEffect> effects;
    for (size_t i = 0; i < data.effectIds.size(); ++i)
        effects.push_back({int32_t(data.effectIds[i]), ParticleManage::Kind(data.effectValues[i])});
    return effects;
}

// The fallback is used when there is no single-player configuration or it has no map node.
engine::Point prologueCamera(engine::Point fallback) {
    qv::XMLNode* config = userData().getSingleConfig();
    const qv::XMLNode* map = config ? config->findChild("map") : nullptr;
    return map ? engine::Point{map->getAttributeAsInt("cx"), map->getAttributeAsInt("cy")} : fallback;
}

} // namespace

// Builds and dresses the local player from UserData before placeUser puts the unit into the world.
// Most of this file and the unit list depend on user_, so this has to come before other units are
// spawned: their distances and the nation count are taken from it.
void GameWorld::addUser() {
    UserData& data = userData();
    if (data.getIsSingleMode() || data.getIsLowSynchro())
        user_ = SingleUser::initSingleUser();
    else
        user_ = User::initUser();
    if (OnHookAI* autoFight = data.getOnHookAI())
        autoFight->setUser(user_);
    data.setUserData(user_);

    user_->setDefaultEquip(data.gender, shownProfession(data.pro));
    user_->setFashion(data.equipLook);
    // The saved effects are rebuilt on the new unit first and cleared after that; the other way
    // round they would be lost.
    user_->createParticleEffectByArray(savedParticleEffects(data));
    data.clearParticleEffectArray();
    // Passes a temporary copy, so the setter does not read from the array it is filling.
    user_->setEquipArray(EquipArray(user_->getEquipArray()));
    changePlayerHorse(user_, data.horse, int16_t(data.horseOffset));
    user_->setAction(user_->getAction());
    user_->resetZorder();
    user_->setFrame();
    // The world hears of the arrival, with what the walk from the map before brought, as the NPC that a walk
    // to a smith is to talk to. A walk that the guide or the world map started goes on telling them: taken
    // over here, it would arrive to nobody who waits for it, and the guide would wait for ever.
    const bool heardByOldWorld = std::exchange(data.autoRunHeardByWorld, false);
    // The listener data is handed back unchanged, so the new listener still learns what the walk
    // was for.
    if (heardByOldWorld || !user_->getAutoRunTargetLiser())
        user_->setAutoRunTargetLiser(this, user_->getAutoRunListenerData());
    user_->setWeaponType(data.weaponType);
    user_->setRoleId(MainController::loginData->roleId);

    placeUser();
    map_->setSpiritPosition(user_, user_->getPosition());
    if (OnHookAI* autoFight = data.getOnHookAI())
        autoFight->setUser(user_);
}

// The saved position is a tile, unlike the pixel position that other players send. Outside single
// mode the camera simply centres on the player and the function ends there.
void GameWorld::placeUser() {
    const engine::Point position = tileCentre(userData().position);
    user_->setPosition(position);
    user_->setAddSpriteListner(this);
    addSp(user_, true, true, kUnitLayer);
    if (!userData().getIsSingleMode())
        return map_->setCamera(position);
    // The prologue sets its own view, so the automatic camera is switched off before the
    // configured point is applied.
    autoCamera_ = false;
    map_->setCamera(prologueCamera(position));
    // A SingleUser also exists in low-synchro mode, but that case has already returned above
    // unless single mode is on too, so the single-player data is set for single mode alone.
    if (auto* single = dynamic_cast<SingleUser*>(user_.get()))
        single->setSingleData();
}

// The type inside the id decides how the rest of the message is read. An unknown type creates
// nothing and leaves the rest unread.
void GameWorld::parseSprite(NetPackage& package) {
    const auto head = spawn::Head::read(package);
    switch (head.id.getType()) {
    case UnitId::kNpc:
        return npcAdd(head, package);
    case UnitId::kMonster:
    case UnitId::kSecondMonster:
        return monsterAdd(head, package);
    case UnitId::kPet:
        return petAdd(head, package);
    case UnitId::kRobot:
        return robotAdd(head, package);
    case UnitId::kPlayer:
        return playerAdd(head, package);
    case UnitId::kTrap:
        return tripAdd(head, package);
    case UnitId::kGatherable:
        return materialAdd(head, package);
    }
}

// An NPC whose id is already listed is not built twice. The small map, when there is one, gets the
// mark in either case, even without an info record, and takes the tile rather than pixels.
void GameWorld::npcAdd(const spawn::Head& head, NetPackage& package) {
    const NpcInfo* info = getNpcMode(package.popU32());
    const uint8_t friendly = package.popU8();
    if (package.truncated())
        return;
    if (info && !getSpFromId(head.id))
        makeNpc(head, *info, friendly);
    if (TouchSmallMap::SmallMap)
        TouchSmallMap::SmallMap->addNpc(head.place);
}

void GameWorld::makeNpc(const spawn::Head& head, const NpcInfo& info, uint8_t friendly) {
    Npc* npc = Npc::initNpc();
    placeUnit(*npc, head);
    npc->templateId = info.templateId;
    npc->setNpcName(info.name);
    npc->setFriendly(friendly);
    npc->setShow(info.showKind, info.actorId, true);
    npc->scale = info.scale;
    npc->setSpriteScale(info.scale);
    npc->setTitle(info.title);
    npc->setVipLevel(info.vipLevel);
    npc->setType(info.type);
    npc->setTouchListner(this);
    // Added last, so the NPC is complete before the list and the map get it.
    addSp(npc, true, true, kUnitLayer);
}

// Pets do not come through here: petAdd copies part of the template itself, because a pet's name
// comes from the message and the soul values and touch mode are not set for it.
void GameWorld::applyTemplate(Monster& monster, const MonsterInfo& info) {
    monster.templateId = info.templateId;
    monster.setMonsterName(info.name);
    monster.setTitle(info.title);
    monster.kindValue = info.kindValue;
    monster.grade = info.grade;
    monster.scale = info.scale;
    monster.touchMode = info.touchMode;
    monster.soulId = info.soulId;
    monster.soulLimit = info.soulLimit;
    monster.soulIcon = info.soulIcon;
    monster.setShow(info.showKind, info.actorId, true, false, Monster::kReleaseLevel);
    monster.setSpriteScale(info.scale);
}

// The whole message is read before the checks, so nothing is half built when the package is short
// or the template is unknown.
void GameWorld::monsterAdd(const spawn::Head& head, NetPackage& package) {
    const auto fighter = spawn::Fighter::read(package, head);
    const MonsterInfo* info = getMonsterMode(fighter.templateId);
    if (package.truncated() || !info)
        return;

    Monster* monster = Monster::initMonster();
    placeUnit(*monster, head);
    monster->setDirection(head.direction);
    applyTemplate(*monster, *info);
    monster->setTouchListner(this);
    enterMonster(*monster, head, fighter);
}

// The common last steps for monsters and pets. Whatever the look and the template need must be set
// before, since the unit joins the world here.
void GameWorld::enterMonster(Monster& monster, const spawn::Head& head, const spawn::Fighter& fighter) {
    fighter.applyTo(monster);
    monster.flagValue = fighter.flags;
    monster.setAddSpriteListner(this);
    // A speed of 0 means standing, so no move is started. This move takes the tile from the head,
    // whereas enterPlayer passes pixels and a heading.
    if (fighter.speed != 0)
        addMove(&monster, ActPack::kMove, head.place, head.direction, int16_t(fighter.speed), 0);
    addSp(&monster, true, true, kUnitLayer);
    // Death comes after addSp, so the unit is already listed and on the map when it dies.
    if (fighter.dead)
        monster.toDeath();
}

// Reads the full message, then checks, then builds. The nation count has to be the last condition,
// as calling it already takes a place. The local player's own pet passes even when the cap is
// reached, but it is counted like the others and given back in spRemove.
void GameWorld::petAdd(const spawn::Head& head, NetPackage& package) {
    const auto fighter = spawn::Fighter::read(package, head);
    const uint8_t nation = package.popU8();
    const std::string masterName = package.popString();
    const std::string name = package.popString();
    const uint8_t quality = package.popU8();
    const uint8_t scalePercent = package.popU8();
    const bool mine = package.popU8() == 1;
    const UnitId masterId = package.popUnitId();
    const uint32_t auraEffect = package.popU32();
    const MonsterInfo* info = getMonsterMode(fighter.templateId);
    // The pet is counted only once it is sure to be made: one whose template has not come is never removed,
    // and would hold its place in the count for the rest of the visit.
    if (package.truncated() || !info || !checkNationCounter(nation, !mine))
        return;

    Pet* pet = userData().getIsLowSynchro() ? SinglePet::initSinglePet() : Pet::initPet();
    placeUnit(*pet, head);
    pet->setDirection(head.direction);
    pet->setIsMyPet(mine);
    pet->setMasterId(masterId);
    pet->setQuality(quality);
    pet->setScaleValueParam(scalePercent);
    pet->setNation(nation);
    pet->setMasterName(masterName);
    pet->templateId = info->templateId;
    // The pet's own name from the message, not the name in the template.
    pet->setMonsterName(name);
    pet->setTitle(info->title);
    pet->kindValue = info->kindValue;
    pet->grade = info->grade;
    pet->scale = info->scale;
    pet->setSpriteScale(info->scale);
    pet->setShow(info->showKind, info->actorId, true, false, Monster::kReleaseLevel);
    enterMonster(*pet, head, fighter);

    // The master may not be in the list yet; the name colour is then left as it is here, and
    // playerAdd calls updatePetName when a player arrives.
    if (const Player* master = getPlayerFromUnitId(masterId))
        pet->setNameColorType(master->checkPVPInfo());
    pet->setShowName(GameSetData::getInstance()->isPlayerInfo());
    pet->setUnitTouch(false, 0);
    // An effect of 0 means no aura, so no buff is added.
    if (auraEffect != 0)
        pet->addBuff(makeAura(UnitId(kPetAuraId), auraEffect));
}

// The record is looked up by unit id, not by role id as for players. Robots skip the nation count,
// which is why spRemove does not subtract them.
void GameWorld::robotAdd(const spawn::Head& head, NetPackage& package) {
    const auto fighter = spawn::Fighter::read(package, head);
    PlayerInfo* info = getPlayerModeByUnitId(head.id);
    if (package.truncated() || !info)
        return;
    // The weapon is written into the equipment of the record, so the loop over the slots in
    // enterPlayer puts it on with everything else.
    info->equipment[equip_slot::kWeapon] = {uint16_t(info->robotWeapon), uint8_t(info->robotWeaponType)};
    Robot* robot = Robot::initRobot();
    robot->setWeaponType(uint16_t(info->robotWeaponType));
    enterPlayer(*robot, *info, head, fighter);
}

// For a player the template id of the fighter part is the role id, and the record is found by it.
// The nation count again comes last, so a player without a record does not take a place.
void GameWorld::playerAdd(const spawn::Head& head, NetPackage& package) {
    const auto fighter = spawn::Fighter::read(package, head);
    PlayerInfo* info = getPlayerModeByRoleId(fighter.templateId);
    if (package.truncated() || !info || !checkNationCounter(info->nation, true))
        return;
    // Has to happen before enterPlayer, which takes the profession from the record.
    info->profession = shownProfession(info->profession);

    Player* player = userData().getIsLowSynchro() ? SinglePlayer::initSinglePlayer() : Player::initPlayer();
    player->setVipLevel(info->vipLevel);
    player->setAvatar(info->avatar);
    player->setServerName(info->serverName);
    player->setSameServer(info->sameServer);
    player->setCouplesName(info->spouseName);
    player->setCoupleId(info->spouseRoleId);
    player->setTeamMate(isTeamMate(info->roleId));
    enterPlayer(*player, *info, head, fighter);

    coupleMatch(info->roleId, info->spouseRoleId);
    updatePetName(player);
    if (ParticleManage* particles = player->getParticleManage())
        particles->updateTargetNode();
}

// The part that players and robots share. State and looks come first, then the unit joins the
// world, and only then do movement, effects and death follow.
void GameWorld::enterPlayer(Player& player, const PlayerInfo& info, const spawn::Head& head,
                            const spawn::Fighter& fighter) {
    placeUnit(player, head);
    player.changeDir(head.direction);
    fighter.applyTo(player);
    player.setRoleId(fighter.templateId);
    player.setPlayerName(info.name);
    player.setNation(info.nation);
    player.setGender(info.gender);
    player.setPro(info.profession);
    player.setLegionName(info.guildName);
    player.setPVPFlag(fighter.flags);
    player.setPlayerTitle(info.title);
    // The priority depends on isEnemy, so it is asked after friendliness, nation and PVP flag have
    // been set.
    player.setUnitTouch(true, player.isEnemy() ? kEnemyTouchPriority : kFriendTouchPriority);
    player.setTouchListner(this);
    player.setAddSpriteListner(this);

    player.reset();
    player.setShowName(GameSetData::getInstance()->isPlayerInfo());
    // The index in the array is the slot number, so the order of the equipment in the record
    // matters.
    for (size_t slot = 0; slot < info.equipment.size(); ++slot)
        player.changeEquip(int16_t(slot), info.equipment[slot].itemId, info.equipment[slot].weaponType, 0);
    changePlayerHorse(&player, info.mountId, info.mountOffset);
    // Follows the equipment and the mount, because it swaps what is already worn and ridden for
    // the low-resolution kind.
    if (PublicConst::getInstance()->equipLimited) {
        player.changeToLowResEquip(true);
        changeToLowResHorse(&player, true);
    }

    addSp(&player, true, true, kUnitLayer);
    // In low-synchro mode the player is placed but not set moving, whatever speed the message
    // gives.
    if (fighter.speed != 0 && !userData().getIsLowSynchro())
        addMove(&player, ActPack::kMove, head.pixels(), head.direction, int16_t(fighter.speed),
                int16_t(fighter.heading));
    showParticleEffects(player, info);
    if (fighter.dead)
        player.toDeath();
}

// Everything needed comes in the message, so no info record is looked up and only a short package
// stops the creation.
void GameWorld::materialAdd(const spawn::Head& head, NetPackage& package) {
    const std::string name = package.popString();
    const uint16_t showKind = package.popU16();
    const uint16_t actorId = package.popU16();
    const std::string caption = package.popString();
    const uint16_t seconds = package.popU16();
    package.skip(sizeof(uint32_t));
    const uint32_t modeId = package.popU32();
    if (package.truncated())
        return;

    InteractMetiral* material = InteractMetiral::initInteractMetiral();
    placeUnit(*material, head);
    material->setInteractName(name);
    material->setShow(showKind, actorId);
    material->setInteractDis(caption);
    // getSpFromTemId finds gatherables by this id, through isOfTemplate.
    material->setModeId(modeId);
    material->setInteractTime(seconds);
    material->setTouchListner(this);
    material->setAddSpriteListner(this);
    material->setFriendly(true);
    addSp(material, true, true, kUnitLayer);
}

// The owner decides whether the trap is shown, which way it faces and whether it is heard.
void GameWorld::tripAdd(const spawn::Head& head, NetPackage& package) {
    const uint16_t sound = package.popU16();
    const uint16_t effect = package.popU16();
    const UnitId ownerId = package.popUnitId();
    if (package.truncated())
        return;
    const bool mine = user_->hasId(ownerId);
    const MapKind mapKind = userData().mapKind;
    // These traps are created even when skill effects are reduced; elsewhere the setting drops the
    // traps of others before anything is built.
    const bool mustBeSeen = mine || mapKind == MapKind::Dungeon || mapKind == MapKind::Battlefield;
    if (!mustBeSeen && areSkillEffectsReduced())
        return;

    // The owner may not be listed; the trap is still made and then faces up.
    const Player* owner = getPlayerFromUnitId(ownerId);
    SkillElement* trap =
        SkillElement::initSkillElement(owner ? owner->getDirection() : dir::kUp, nullptr, this);
    placeUnit(*trap, head);
    trap->setIsBuff(true);
    // Only the local player's own traps get their sound, while the effect is shown for every trap
    // that is created.
    trap->setShow(mine ? sound : 0, effect);
    addSp(trap, true, true, kUnitLayer);
}

} // namespace quivane
