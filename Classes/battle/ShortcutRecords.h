#pragma once

// Shortcuts as they travel, in the role data and when a slot changes. Times are in tenths of a second.

#include "Classes/unit/UnitId.h"

#include <cstdint>
#include <string>

namespace quivane {

class NetPackage;

enum class FastKind : uint8_t { Skill = 0, Item = 1, SecondItem = 2, Skipped = 3, Soul = 4, Empty = 5 };

struct SkillShortcutRecord {
    struct Effect {
        uint16_t soundId = 0;
        uint16_t effectId = 0;
    };

    static SkillShortcutRecord read(NetPackage& package);

    bool available = false;
    uint32_t id = 0;
    uint8_t level = 0;
    std::string name;
    uint16_t iconId = 0;
    uint8_t active = 0;
    uint8_t targetType = 0;
    uint8_t targetRange = 0; ///< Tiles, as are the width and height of the area.
    uint8_t effectType = 0;
    uint8_t width = 0;
    uint8_t height = 0;
    uint16_t castTime = 0;
    Effect castEffect;
    uint16_t channelTime = 0;
    Effect channelEffect;
    uint16_t cooldown = 0;
    uint16_t cooldownLeft = 0;
    Effect fireEffect;
    uint16_t usesLeft = 0; ///< 0xFFFF is unlimited.
    uint32_t mpCost = 0;
    uint32_t hpCost = 0;
    Effect flightEffect;
    uint8_t displayType = 0;
};

struct ItemShortcutRecord {
    static ItemShortcutRecord read(NetPackage& package);

    bool available = false;
    uint32_t templateId = 0;
    UnitId unitId;
    uint16_t pictureId = 0;
    uint32_t cooldown = 0;
    uint32_t cooldownLeft = 0;
    uint32_t channelTime = 0;
};

} // namespace quivane
