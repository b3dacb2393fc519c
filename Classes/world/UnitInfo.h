#pragma once

// What the server says of a template or a player before it spawns one. The records outlive their units, so
// a unit that comes back into view is built from the same one.

#include "Classes/unit/UnitId.h"

#include <array>
#include <optional>
#include <string>

namespace quivane {

class NetPackage;

struct NpcInfo {
    static NpcInfo read(NetPackage& package);

    uint32_t templateId = 0;
    uint16_t showKind = 0;
    uint16_t actorId = 0;
    uint16_t scale = 0; ///< In tenths.
    std::string name;
    std::string title;
    uint8_t type = 0; ///< 0 for an ordinary NPC.
    uint8_t vipLevel = 0;
};

/// Pets are made from these too.
struct MonsterInfo {
    static MonsterInfo read(NetPackage& package);

    uint32_t templateId = 0;
    uint16_t kindValue = 0;
    uint8_t grade = 0;
    std::string name;
    uint16_t showKind = 0;
    uint16_t actorId = 0;
    uint16_t scale = 0; ///< In tenths.
    std::string title;
    uint8_t touchMode = 0;
    uint32_t soulId = 0;
    uint8_t soulLimit = 0;
    uint16_t soulIcon = 0;
};

/// Of a player or a robot.
struct PlayerInfo {
    static constexpr size_t kSlotCount = 21;

    struct Piece {
        uint16_t itemId = 0; ///< 0 for an empty slot.
        uint8_t weaponType = 0;
    };

    uint32_t roleId = 0;          ///< Of a player.
    std::optional<UnitId> unitId; ///< Of a robot.
    std::string name;
    uint8_t nation = 0;
    uint8_t profession = 0;
    uint8_t gender = 0;
    uint16_t mountId = 0; ///< 0 is none.
    int16_t mountOffset = 0;
    std::string title;
    std::string guildName;
    std::string spouseName;
    uint32_t spouseRoleId = 0; ///< 0 while not married.
    std::array<Piece, kSlotCount> equipment{};
    uint32_t robotWeapon = 0;
    uint32_t robotWeaponType = 0;
    /// Of kinds 1 and 2; 0 is none.
    std::array<uint32_t, 2> particleEffects{};
    uint8_t sameServer = 0;
    uint8_t avatar = 0; ///< The transformation's form.
    std::string serverName;
    int32_t vipLevel = 0;
};

} // namespace quivane
