/*
 * Reads skill presentations and HP or MP changes from a package, in the order of the wire. The two
 * skill layouts fill the same struct but differ in length and fields, so each needs its own
 * reader; only the shorter one carries the cooldown, which `copySkillEffect` therefore preserves.
 */
#include "Classes/unit/CombatRecords.h"

#include "Classes/net/NetPackage.h"

namespace quivane {

namespace {

/// Reads tenths and drops the remainder.
float popWholeTens(NetPackage& package) {
    // The division is done in integers, before the conversion: 37 gives 3 and 9 gives 0.
    return float(package.popU16() / 10);
}

} // namespace

void SkillDisplay::readSkillDisplay(NetPackage& package) {
    chargeTime = package.popU16();
    castSound = package.popU16();
    castEffect = package.popU16();
    channelTime = package.popU16();
    castSoundAlt = package.popU16();
    castEffectAlt = package.popU16();
    cooldownTotal = popWholeTens(package);
    cooldownLeft = popWholeTens(package);
    fireSound = package.popU16();
    fireEffect = package.popU16();
}

void SkillDisplay::readSkillEffect(NetPackage& package) {
    chargeTime = package.popU16();
    castSound = package.popU16();
    castEffect = package.popU16();
    channelTime = popWholeTens(package);
    castSoundAlt = package.popU16();
    castEffectAlt = package.popU16();
    targetMode = package.popU8();
    fireSound = package.popU16();
    fireEffect = package.popU16();
    flySound = package.popU16();
    flyEffect = package.popU16();
    fireMode = package.popU8();
    attackParam = package.popU8();
    attackSound = package.popU8();
    extraA = package.popU16();
    extraB = package.popU16();
}

void SkillDisplay::copySkillEffect(const SkillDisplay& other) {
    SkillDisplay copy = other;
    copy.cooldownTotal = cooldownTotal;
    copy.cooldownLeft = cooldownLeft;
    *this = copy;
}

void DamagedData::readDamage(NetPackage& package) {
    target = package.popUnitId();
    kind = package.popU8();
    // The kind decides how many bytes follow: a hit or HP recovery has two numbers, kinds 2, 4 and
    // 5 have one, and any other has none.
    value = kind >= kHit && kind <= kOtherAmount ? package.popU32() : 0;
    extra = isHit() || isRecoveryHp() ? package.popU32() : 0;
}

} // namespace quivane
