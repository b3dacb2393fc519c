// The info records, from which spawned units are built.

#include "Classes/net/NetPackage.h"
#include "Classes/world/GameWorld.h"

#include <algorithm>

namespace quivane {

namespace {

// Searches from the front and gives the first match, or null. The result is a pointer to const
// when the records are const, so one template serves const and non-const lookups.
template <typename Records, typename Key, typename Field>
auto* findRecord(Records& records, const Key& key, Field field) {
    const auto found = std::ranges::find(records, key, field);
    return found == records.end() ? nullptr : &*found;
}

// The record is read to its end before the check, since only then is it known whether the packet
// held all of it. Adding at the end of a deque leaves pointers to its other records valid.
template <typename Record> void append(std::deque<Record>& records, NetPackage& package) {
    Record record = Record::read(package);
    if (!package.truncated())
        records.push_back(std::move(record));
}

/// Replaces `known`, or without one appends.
void store(std::deque<PlayerInfo>& records, PlayerInfo* known, PlayerInfo info, const NetPackage& package) {
    // A truncated packet changes nothing. Otherwise the record is overwritten in place, so
    // pointers to it stay valid and show the new values. `known` must point into `records` or be
    // null.
    if (!package.truncated())
        (known ? *known : records.emplace_back()) = std::move(info);
}

// The part that the player and robot packets share. Each caller must have read its own key before
// it, and reads its own remaining fields after it.
void readIdentity(PlayerInfo& info, NetPackage& package) {
    info.name = package.popString();
    info.nation = package.popU8();
    info.profession = package.popU8();
    info.gender = package.popU8();
}

} // namespace

// The order of the reads is the packet's layout; moving one line would shift every field after it.
NpcInfo NpcInfo::read(NetPackage& package) {
    NpcInfo info;
    info.templateId = package.popU32();
    info.showKind = package.popU16();
    info.actorId = package.popU16();
    info.scale = package.popU16();
    info.name = package.popString();
    info.title = package.popString();
    info.type = package.popU8();
    // The level is in the packet only when the type is not 0. Reading it regardless would swallow
    // a byte that belongs to whatever follows.
    if (info.type != 0)
        info.vipLevel = package.popU8();
    return info;
}

// Unlike an NPC's record, this one has no optional part: every field is read each time, in the
// order of the packet.
MonsterInfo MonsterInfo::read(NetPackage& package) {
    MonsterInfo info;
    info.templateId = package.popU32();
    info.kindValue = package.popU16();
    info.grade = package.popU8();
    info.name = package.popString();
    info.showKind = package.popU16();
    info.actorId = package.popU16();
    info.scale = package.popU16();
    info.title = package.popString();
    info.touchMode = package.popU8();
    info.soulId = package.popU32();
    info.soulLimit = package.popU8();
    info.soulIcon = package.popU16();
    return info;
}

void GameWorld::addNpcInfo(NetPackage& package) {
    append(npcInfos_, package);
}

void GameWorld::addMonsterInfo(NetPackage& package) {
    append(monsterInfos_, package);
}

void GameWorld::addPlayerInfo(NetPackage& package) {
    const uint32_t roleId = package.popU32();
    PlayerInfo* known = getPlayerModeByRoleId(roleId);
    // Starting from the known record keeps what this packet does not carry, such as the equipment,
    // mount and spouse that upDateEquip stored. A new player starts from the defaults.
    PlayerInfo info = known ? *known : PlayerInfo{};
    info.roleId = roleId;
    readIdentity(info, package);
    info.sameServer = package.popU8();
    info.avatar = package.popU8();
    info.serverName = package.popString();
    info.vipLevel = package.popU8();
    store(playerInfos_, known, std::move(info), package);
}

// Robots share the player records but are keyed by unit id instead of role id. The copy, fill and
// store steps are those of addPlayerInfo.
void GameWorld::addRobotInfo(NetPackage& package) {
    const UnitId id = package.popUnitId();
    PlayerInfo* known = getPlayerModeByUnitId(id);
    PlayerInfo info = known ? *known : PlayerInfo{};
    info.unitId = id;
    readIdentity(info, package);
    info.robotWeapon = package.popU32();
    info.robotWeaponType = package.popU32();
    info.particleEffects = {package.popU32(), package.popU32()};
    store(playerInfos_, known, std::move(info), package);
}

const NpcInfo* GameWorld::getNpcMode(uint32_t templateId) const {
    return findRecord(npcInfos_, templateId, &NpcInfo::templateId);
}

const MonsterInfo* GameWorld::getMonsterMode(uint32_t templateId) const {
    return findRecord(monsterInfos_, templateId, &MonsterInfo::templateId);
}

PlayerInfo* GameWorld::getPlayerModeByRoleId(uint32_t roleId) {
    return findRecord(playerInfos_, roleId, &PlayerInfo::roleId);
}

PlayerInfo* GameWorld::getPlayerModeByUnitId(const UnitId& id) {
    // The field is an optional, so the key is wrapped to match its type. A record without a unit
    // id compares unequal to any real id and is not found this way.
    return findRecord(playerInfos_, std::optional(id), &PlayerInfo::unitId);
}

// Changes the record only; a player already on the map is not touched here. An unknown role id is
// ignored.
void GameWorld::setPlayerModePro(uint32_t roleId, uint8_t profession) {
    if (PlayerInfo* info = getPlayerModeByRoleId(roleId))
        info->profession = profession;
}

// Clearing destroys the records, so a pointer from getPlayerModeByRoleId or getPlayerModeByUnitId
// must not be kept across this call.
void GameWorld::removePlayerInfo() {
    playerInfos_.clear();
}

void GameWorld::removeNpcInfo() {
    npcInfos_.clear();
}

void GameWorld::removeMonsterInfo() {
    monsterInfos_.clear();
}

// Ends the life of every record of the three kinds, and with it that of the pointers the lookups
// gave out.
void GameWorld::removeAllInfo() {
    removePlayerInfo();
    removeNpcInfo();
    removeMonsterInfo();
}

} // namespace quivane
