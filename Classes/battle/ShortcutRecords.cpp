/*
 * Decodes skill and item shortcuts from a network package. Each field is popped in the order in
 * which it was sent, so the order and width of the pops are the format itself.
 */
#include "Classes/battle/ShortcutRecords.h"

#include "Classes/net/NetPackage.h"

namespace quivane {
namespace {

SkillShortcutRecord::Effect readEffect(NetPackage& package) {
    return {.soundId = package.popU16(), .effectId = package.popU16()};
}

} // namespace

// Braced initialisers run from top to bottom, and designators must follow the order of
// declaration. Moving a member in the struct therefore means changing the read order too. An
// unavailable shortcut is still read in full, which leaves the package at the next record.
SkillShortcutRecord SkillShortcutRecord::read(NetPackage& package) {
    return {.available = package.popBool(),
            .id = package.popU32(),
            .level = package.popU8(),
            .name = package.popString(),
            .iconId = package.popU16(),
            .active = package.popU8(),
            .targetType = package.popU8(),
            .targetRange = package.popU8(),
            .effectType = package.popU8(),
            .width = package.popU8(),
            .height = package.popU8(),
            .castTime = package.popU16(),
            .castEffect = readEffect(package),
            .channelTime = package.popU16(),
            .channelEffect = readEffect(package),
            .cooldown = package.popU16(),
            .cooldownLeft = package.popU16(),
            .fireEffect = readEffect(package),
            .usesLeft = package.popU16(),
            .mpCost = package.popU32(),
            .hpCost = package.popU32(),
            .flightEffect = readEffect(package),
            .displayType = package.popU8()};
}

// Unlike a skill's, these times are 32 bits wide; a cooldown of 15 is 1.5 seconds.
ItemShortcutRecord ItemShortcutRecord::read(NetPackage& package) {
    return {.available = package.popBool(),
            .templateId = package.popU32(),
            .unitId = package.popUnitId(),
            .pictureId = package.popU16(),
            .cooldown = package.popU32(),
            .cooldownLeft = package.popU32(),
            .channelTime = package.popU32()};
}

} // namespace quivane
