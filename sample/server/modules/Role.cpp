/*
 * Works out the figures that a level brings and turns a role's record into packets. `figuresAt`
 * reads the growth table, and `Role::reachLevel` stores its results in the record together with
 * the health from worn items. The packet builders only read the record and append its fields in a
 * fixed order, with a count ahead of each list of varying length; the shortcut writers do their
 * part inside `roleData`. Nothing is sent from here, as the finished packets go back to the
 * caller.
 */
#include "sample/server/modules/Role.h"

#include <algorithm>
#include <array>

namespace sample {
namespace {

constexpr uint16_t kRoleData = 0x2101;
constexpr uint16_t kMapEntry = 0x9001;
constexpr uint16_t kPurseChanged = 0x350C;

enum ShortcutKind : uint8_t { kSkill = 0, kItem = 1, kSoul = 4, kEmpty = 5 };

constexpr uint8_t kSoulSlot = 21;
constexpr uint8_t kSoulCatchSlot = 22;

/// What a profession has at level 0 and gains with each level.
struct Growth {
    uint32_t hp;
    uint32_t hpPerLevel;
    uint32_t mp;
    uint32_t mpPerLevel;
};

/// By the tens digit of the profession: the sword, the glaive, the bow and the staff.
constexpr std::array<Growth, 4> kGrowths{
    {{200, 55, 60, 15}, {220, 60, 50, 12}, {160, 45, 90, 20}, {140, 38, 120, 28}}};
constexpr uint32_t kExpPerLevel = 100;

Packet& writeEffect(Packet& packet, Skill::Effect effect) {
    return packet.u16(effect.sound).u16(effect.animation);
}

// An absent skill still takes two bytes, `kEmpty` and the slot, and no record follows them, so the
// kind alone tells whether there is more to read.
void writeFixedSkill(Packet& packet, ShortcutKind kind, uint8_t slot, const std::optional<Skill>& skill) {
    packet.u8(skill ? kind : kEmpty).u8(slot);
    if (skill)
        writeShortcut(packet, *skill);
}

void writeShortcuts(Packet& packet, const Role& role) {
    writeShortcut(packet, role.basicAttack);
    // Counts the entries of the two maps only, in a single byte. The basic attack ahead of it
    // carries neither kind nor slot, and the two soul entries at the end are written whether or
    // not their skills exist, so none of these belongs in the count.
    packet.u8(role.skillShortcuts.size() + role.itemShortcuts.size());
    for (const auto& [slot, skill] : role.skillShortcuts)
        writeShortcut(packet.u8(kSkill).u8(slot), skill);
    for (const auto& [slot, item] : role.itemShortcuts)
        writeShortcut(packet.u8(kItem).u8(slot), item);
    writeFixedSkill(packet, kSkill, kSoulCatchSlot, role.soulCatchSkill);
    writeFixedSkill(packet, kSoul, kSoulSlot, role.soulSkill);
}

void writePairs(Packet& packet, const std::vector<std::pair<uint16_t, uint16_t>>& pairs) {
    packet.u16(pairs.size());
    for (const auto& [first, second] : pairs)
        packet.u16(first).u16(second);
}

} // namespace

LevelFigures figuresAt(uint8_t level, uint8_t profession) {
    // The tens digit picks the row, wrapped to the four that exist. Profession 1 gives row 0, and
    // at level 12 that makes 12 * 100 = 1200 experience, 200 + 55 * 12 = 860 HP and 60 + 15 * 12 =
    // 240 MP, the defaults of `Role`.
    const Growth& growth = kGrowths[profession / 10 % kGrowths.size()];
    return {.maxExp = kExpPerLevel * level,
            .maxHp = growth.hp + growth.hpPerLevel * level,
            .maxMp = growth.mp + growth.mpPerLevel * level};
}

// Leaves `exp` as it is, so the caller has to fit it to the new `maxExp`.
void Role::reachLevel(uint8_t reached) {
    level = std::clamp<uint8_t>(reached, 1, kHighestLevel);
    const LevelFigures figures = figuresAt(level, profession);
    maxExp = figures.maxExp;
    hp = maxHp = figures.maxHp + wornHealth;
    mp = maxMp = figures.maxMp;
    // Souls once open stay open, even if a level below `kSoulsLevel` is set later.
    soulsOpen = soulsOpen || level >= kSoulsLevel;
}

Packet& writeShortcut(Packet& packet, const Skill& skill) {
    packet.u8(skill.available).u32(skill.id).u8(skill.level).string(skill.name).u16(skill.icon);
    packet.u8(skill.active).u8(skill.targetType).u8(skill.range).u8(0).u8(skill.width).u8(skill.height);
    // The argument is evaluated before the call, so each time stands in the packet ahead of its
    // sound and animation.
    writeEffect(packet.u16(skill.castTime), skill.castEffect);
    writeEffect(packet.u16(skill.channelTime), skill.channelEffect);
    writeEffect(packet.u16(skill.cooldown).u16(0), skill.fireEffect);
    packet.u16(skill.usesLeft).u32(skill.mpCost).u32(skill.hpCost);
    return writeEffect(packet, skill.flightEffect).u8(skill.displayType);
}

Packet& writeShortcut(Packet& packet, const ItemShortcut& item) {
    packet.u8(true).u32(item.templateId).id(item.item).u16(item.icon);
    return packet.u32(item.cooldown).u32(0).u32(item.channelTime).u32(item.count);
}

Packet roleData(const Role& role) {
    Packet packet(kRoleData);
    packet.string(role.name).u8(role.gender).u8(role.nation).u8(role.profession).u8(role.level);
    packet.u32(role.exp).u32(role.maxExp).u32(role.hp).u32(role.maxHp).u32(role.mp).u32(role.maxMp);
    packet.u8(role.moveSpeed).u8(role.weaponSpeed);
    packet.u32(role.money).u32(role.coupons).u32(0).u32(role.diamonds);
    packet.id(role.guildId).string(role.guildName).u8(role.guildPosition).u8(role.guildRights);
    packet.string("").u8(0);

    packet.u8(role.equipment.size());
    for (const auto& [part, worn] : role.equipment)
        packet.u8(part).u16(worn.type).u16(0).u16(worn.look).u32(0);
    writeShortcuts(packet, role);

    packet.u32(role.power).u32(role.maxPower).u16(role.mount).u16(role.mountOffset);
    packet.u8(role.soulsOpen).u32(role.guideTag).u32(role.showsOthers).u8(role.form);
    packet.u32(role.voiceSeconds).u8(role.startsAutoFight).u8(role.bloodSoulsOpen).u8(role.vipLevel);
    return packet;
}

Packet mapEntry(const Role& role) {
    const MapInfo& map = role.map;
    Packet packet(kMapEntry);
    packet.id(role.unitId()).u16(role.tile.x).u16(role.tile.y).u8(role.direction);
    packet.u8(map.peaceful).u8(map.lowSynchro).u8(map.kind);
    packet.u16(map.id).u16(map.sceneId).u16(map.musicId).string(map.name);
    writePairs(packet, map.monsters);
    writePairs(packet, map.npcs);

    packet.u16(map.neighbours.size());
    for (const MapInfo::Neighbour& neighbour : map.neighbours) {
        packet.u16(neighbour.mapId).u8(neighbour.kind).string(neighbour.name).u16(neighbour.exits.size());
        for (const Tile& exit : neighbour.exits)
            packet.u16(exit.x).u16(exit.y);
    }
    packet.u8(map.tipsType).u32(map.showMounts).u32(map.level);
    return packet;
}

Packet purseChanged(uint8_t kind, int64_t change, uint32_t total, const std::string& line) {
    // The change goes as its four low bytes, so a spending as their complement.
    return Packet(kPurseChanged).u8(kind).u32(uint64_t(change)).u32(total).string(line).u8(0);
}

} // namespace sample
