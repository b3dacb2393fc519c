// Keeping the looks of players, robots and pets in step with the server and the settings.

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/net/NetPackage.h"
#include "Classes/unit/Pet.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

namespace quivane {

namespace {

// The tags of the skill buttons on the HUD's right pad.
constexpr int kFirstSkillButton = 4095;
// The last tag counts too: removeSkillButtonUpdate walks 4095 to 4100 inclusive, so it looks up at
// most six buttons.
constexpr int kLastSkillButton = 4100;

// One entry of the equipment list: the slot and the piece worn in it. The slot comes straight from
// the packet, so it may only index the equipment array once readLooks has checked its range.
struct WornPiece {
    // The reads must keep the order of the packet. The skipped 16-bit fields are not used here,
    // but stepping over them keeps the next read aligned; an entry takes 1 + 1 + 2 + 2 + 4 = 10
    // bytes.
    static WornPiece read(NetPackage& package) {
        WornPiece worn;
        worn.slot = package.popU8();
        worn.piece.weaponType = package.popU8();
        package.skip(sizeof(uint16_t));
        worn.piece.itemId = package.popU16();
        package.skip(2 * sizeof(uint16_t));
        return worn;
    }

    uint8_t slot = 0;
    PlayerInfo::Piece piece;
};

/// Reads the rest of the equipment update into `info`, and gives the pieces that it lists.
std::vector<WornPiece> readLooks(PlayerInfo& info, NetPackage& package) {
    auto pieces = readList<uint8_t>(package, WornPiece::read);
    // Done after the whole list has been read, so a dropped entry cannot shift the fields behind
    // it. Without it a slot of kSlotCount or more would write past the array below.
    std::erase_if(pieces, [](const WornPiece& worn) { return worn.slot >= PlayerInfo::kSlotCount; });
    // The update replaces the whole outfit in the record: a slot that the list leaves out becomes
    // empty. If a slot is listed twice, the later entry wins.
    info.equipment = {};
    for (const WornPiece& worn : pieces)
        info.equipment[worn.slot] = worn.piece;
    info.mountId = package.popU16();
    info.mountOffset = package.popI16();
    info.title = package.popString();
    info.guildName = package.popString();
    // Braces evaluate their elements from left to right, so the first number read is the first
    // effect.
    info.particleEffects = {package.popU32(), package.popU32()};
    info.spouseName = package.popString();
    info.spouseRoleId = package.popU32();
    return pieces;
}

bool areNamesShown() {
    return GameSetData::getInstance()->isPlayerInfo();
}

} // namespace

// Works in two stages: first the record, then the unit on the map if there is one. A player who is
// out of sight still gets the new looks in the record.
void GameWorld::upDateEquip(NetPackage& package) {
    PlayerInfo* known = getPlayerModeByRoleId(package.popU32());
    if (!known)
        return;
    // Reading goes into a copy, so a packet that breaks off halfway leaves the known record as it
    // was.
    PlayerInfo info = *known;
    const std::vector<WornPiece> pieces = readLooks(info, package);
    if (package.truncated())
        return;
    *known = info;
    coupleMatch(info.roleId, info.spouseRoleId);

    Player* player = getPlayerFromRoleId(info.roleId);
    if (!player)
        return;
    for (const WornPiece& worn : pieces)
        player->changeEquip(worn.slot, worn.piece.itemId, worn.piece.weaponType, 0);
    changePlayerHorse(player, info.mountId, info.mountOffset);
    player->setLegionName(info.guildName);
    player->setCouplesName(info.spouseName);
    player->setCoupleId(info.spouseRoleId);
    player->setPlayerTitle(info.title);
    showParticleEffects(*player, info);
    // The local player's own name plate does not follow the setting here.
    if (!isUser(player))
        player->setShowName(areNamesShown());
}

// The kind passed on is the place in the array, counted from 1. With effects {0, 7} only effect 7
// is created, as kind 2.
void GameWorld::showParticleEffects(Player& player, const PlayerInfo& info) {
    int kind = 1;
    for (const uint32_t effect : info.particleEffects) {
        if (effect != 0)
            player.createParticleEffect(int(effect), kind);
        // Counted for an empty place as well, or the second effect would take the kind of the
        // first.
        ++kind;
    }
}

void GameWorld::playerChangeDisplay(uint32_t roleId, uint16_t displayId, uint8_t slot, uint16_t itemId,
                                    uint16_t extra) {
    // The unit and the record are looked up separately, because either can exist without the
    // other.
    if (Player* player = getPlayerFromRoleId(roleId))
        player->changeEquip(slot, itemId, displayId, extra);
    if (PlayerInfo* info = getPlayerModeByRoleId(roleId); info && slot < equip_slot::kCount)
        info->equipment[slot] = {itemId, uint8_t(displayId)};
}

// The unit learns its mount in both cases. With mounts hidden by the setting it only stores the
// data, without the call that changes the mount.
void GameWorld::changePlayerHorse(Player* player, uint16_t mountId, int16_t offset) {
    if (!player)
        return;
    if (MainController::userData->isShowHorse())
        player->changeHorse(mountId, offset);
    else
        player->setHorseData(mountId, offset);
}

void GameWorld::changeToLowResHorse(Player* player, bool low) {
    if (player && MainController::userData->isShowHorse())
        player->changeToLowResHorse(low);
}

// Covers a missing player, a player without a unit id and one without a pet; in each case nothing
// happens.
void GameWorld::updatePetName(Player* player) {
    Pet* pet = player && player->getUnitId() ? playerFindPet(*player->getUnitId()) : nullptr;
    if (!pet)
        return;
    pet->setNameColorType(player->checkPVPInfo());
    pet->setShowName(areNamesShown());
}

void GameWorld::resetPlayerInfoShow() {
    for (Unit* unit : units_) {
        const bool hasPlate = unit->getKind() == UnitId::kPlayer || unit->getKind() == UnitId::kPet;
        // The user's current target is left out along with the user, so a change of the setting
        // does not touch the plate of the unit aimed at.
        if (hasPlate && !isUser(unit) && unit != user_->getAim())
            unit->setShowName(areNamesShown());
    }
}

void GameWorld::resetPlayerEquipShow() {
    for (Player* player : unitsOf<Player>()) {
        if (player->getKind() == UnitId::kPlayer || player->getKind() == UnitId::kRobot)
            player->refreshEquip();
    }
}

void GameWorld::resetPetShow() {
    for (Pet* pet : unitsOf<Pet>())
        pet->refreshPet();
}

// Robots are passed over, as are players without a particle manager.
void GameWorld::updateParticleEffectTargetNode() {
    for (const Player* player : unitsOf<Player>()) {
        const bool ofPlayerKind =
            player->getKind() == UnitId::kPlayer || player->getKind() == UnitId::kSecondPlayer;
        if (ParticleManage* particles = ofPlayerKind ? player->getParticleManage() : nullptr)
            particles->updateTargetNode();
    }
}

void GameWorld::removeSkillButtonUpdate() {
    MainUI* hud = MainUI::getInstance();
    engine::Node* pad = hud ? hud->getRightPad() : nullptr;
    // Testing the pad in the condition means that without a HUD or a pad the loop ends before its
    // first step.
    for (int tag = kFirstSkillButton; pad && tag <= kLastSkillButton; ++tag) {
        if (engine::Node* button = pad->getChildByTag(tag))
            button->unscheduleUpdate();
    }
}

} // namespace quivane
