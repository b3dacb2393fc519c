/*
 * Builds the packets that tell a client of the units around it: what they are, where they spawn,
 * how they move and that they leave. The functions only read the unit they are given and return a
 * packet; sending it is the caller's part. Fields are told apart by nothing but their order and
 * width, so adding, dropping or resizing one shifts what follows it. Players have packets of their
 * own for spawning and moving, which give positions in finer units than tiles.
 */
#include "sample/server/modules/World.h"

namespace sample {
namespace {

constexpr uint16_t kNpcInfo = 0x9002;
constexpr uint16_t kMonsterInfo = 0x9003;
constexpr uint16_t kUnitSpawn = 0x9006;
constexpr uint16_t kUnitLeave = 0x9007;
constexpr uint16_t kEquipmentUpdate = 0x9008;
constexpr uint16_t kNearbyPlayerInfo = 0x900E;
constexpr uint16_t kPlayerSpawn = 0x900F;
constexpr uint16_t kUnitMove = 0x9101;
constexpr uint16_t kPlayerMove = 0x9111;

constexpr uint32_t kMana = 100;
constexpr uint16_t kHeadingOfDirection = 1000;

// A tile is 32 units wide, and 16 more reach its middle: tile 26 gives 26 * 32 + 16 = 848.
int centreOf(int tile) {
    return tile * 32 + 16;
}

// The opening that the spawns of all units but players share; callers append the rest. NPCs and
// gatherables pass no direction and so face down.
Packet spawnAt(const Id& id, Tile tile, uint8_t direction = kDown) {
    return Packet(kUnitSpawn).id(id).u16(tile.x).u16(tile.y).u8(direction);
}

/// A unit is always spawned standing.
Packet& writeBody(Packet& packet, const Body& body, uint16_t flags) {
    packet.u8(body.level).u16(flags).u32(body.hp).u32(body.maxHp).u32(kMana).u32(kMana);
    return packet.u16(0).u8(body.friendly);
}

// Monsters and pets share this form. The last byte is 1 for a body without health, so one that
// spawns after it was struck down is told as dead.
Packet spawnOfBeast(const Id& id, uint32_t species, const Body& body) {
    Packet packet = spawnAt(id, body.tile, body.direction).u32(species);
    return writeBody(packet, body, 0).u8(body.hp == 0);
}

} // namespace

Packet infoOf(const Npc& npc) {
    Packet packet(kNpcInfo);
    packet.u32(npc.templateId).u16(0).u16(npc.actor).u16(10);
    packet.string(npc.name).string(npc.title).u8(npc.statueType);
    // A statue also names the lowest VIP level that it serves.
    return npc.statueType != 0 ? packet.u8(0) : packet;
}

// The number is the species' key in the world, the same that spawnOfBeast writes, which is how a
// spawned monster or pet refers to this description.
Packet infoOf(uint32_t templateId, const Species& species) {
    Packet packet(kMonsterInfo);
    packet.u32(templateId).u16(0).u8(species.grade).string(species.name);
    packet.u16(0).u16(species.actor).u16(species.scale).string(species.title).u8(species.touchMode);
    return packet.u32(species.soulId).u8(species.soulLimit).u16(species.soulIcon);
}

Packet infoOf(const OtherPlayer& player) {
    Packet packet(kNearbyPlayerInfo);
    packet.u32(player.roleId).string(player.name).u8(player.nation).u8(player.profession).u8(player.gender);
    return packet.u8(0).u8(0).string("").u8(0);
}

Packet equipmentOf(const OtherPlayer& player) {
    Packet packet(kEquipmentUpdate);
    // The count goes before the parts: a player with only a weapon of type 3 and look 4 writes 1,
    // then the part, 3, 0, 4 and 0.
    packet.u32(player.roleId).u8(player.equipment.size());
    for (const auto& [part, worn] : player.equipment)
        packet.u8(part).u8(worn.type).u16(0).u16(worn.look).u32(0);
    packet.u16(player.mount).u16(player.mountOffset).string(player.title).string(player.guild);
    return packet.u32(0).u32(0).string(player.spouseName).u32(player.spouseId);
}

Packet spawnOf(const Npc& npc) {
    return spawnAt(npc.id(), npc.tile).u32(npc.templateId).u8(true);
}

Packet spawnOf(const Monster& monster) {
    return spawnOfBeast(monster.id(), monster.species, monster.body);
}

Packet spawnOf(const OtherPlayer& player) {
    const Body& body = player.body;
    Packet packet(kPlayerSpawn);
    packet.id(player.id()).u16(centreOf(body.tile.x)).u16(centreOf(body.tile.y)).u8(body.direction);
    return writeBody(packet.u32(player.roleId), body, player.pvpFlag).u16(0).u8(body.hp == 0);
}

Packet spawnOf(const Pet& pet) {
    Packet packet = spawnOfBeast(pet.id(), pet.species, pet.body);
    packet.u8(pet.nation).string(pet.masterName).string(pet.name).u8(pet.quality).u8(100);
    // The master is named by a player's unit id made from the role number, not by the bare number.
    return packet.u8(pet.ofRole).id(makeId(kPlayerUnit, pet.masterId)).u32(0);
}

Packet spawnOf(const Gatherable& gatherable) {
    Packet packet = spawnAt(gatherable.id(), gatherable.tile);
    packet.string(gatherable.name).u16(0).u16(gatherable.actor).string(gatherable.caption);
    return packet.u16(gatherable.seconds).u32(0).u32(gatherable.templateId);
}

// Needs the id alone, so it can still be built once the unit is gone from its region.
Packet leaveOf(const Id& id) {
    return Packet(kUnitLeave).id(id).u16(0).u16(0).u8(0);
}

Packet moveOf(const Id& id, const Body& body, Order order) {
    Packet packet(kUnitMove, order);
    return packet.u16(body.tile.x).u16(body.tile.y).u8(body.direction).u16(body.patrol.speed).id(id);
}

// Not interchangeable with the move above: it gives centres instead of tiles, and the role number
// instead of the unit id.
Packet moveOf(const OtherPlayer& player, Order order) {
    const Body& body = player.body;
    Packet packet(kPlayerMove, order);
    packet.u16(centreOf(body.tile.x)).u16(centreOf(body.tile.y)).u8(body.direction).u16(body.patrol.speed);
    return packet.u32(player.roleId).u16(kHeadingOfDirection);
}

} // namespace sample
