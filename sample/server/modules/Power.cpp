#include "sample/server/modules/Power.h"

#include "sample/server/modules/Containers.h"
#include "sample/server/modules/Role.h"

namespace sample {
namespace {

constexpr uint16_t kRolePower = 0x3518;

/// The attributes that the character sheet shows at a level: strength, stamina, agility and wisdom.
uint32_t attributesAt(uint32_t level) {
    return (20 + 3 * level) + (14 + 2 * level) + (10 + level) + (12 + level);
}

uint32_t powerOfFigures(uint32_t level, uint32_t maxHp, uint32_t maxMp, uint32_t gear) {
    return 10 * attributesAt(level) + (maxHp + maxMp) / 4 + 3 * gear;
}

/// The pieces of note that a player of the sample wears: a weapon and a body.
constexpr uint32_t kTypicalPieces = 2;

} // namespace

uint32_t gearScoreOf(const Item& item) {
    if (item.kind != Item::kEquipment || item.subtype >= worn_slot::kFashionHair)
        return 0;
    return 100u * (item.quality + 1u) + 25u * item.refineLevel;
}

uint32_t powerAt(uint8_t level, uint8_t profession, uint32_t gear) {
    const LevelFigures figures = figuresAt(level, profession);
    return powerOfFigures(level, figures.maxHp, figures.maxMp, gear);
}

uint32_t typicalPowerAt(uint8_t level, uint8_t profession) {
    // A better quality every fifteen levels.
    const Item piece{.kind = Item::kEquipment, .subtype = worn_slot::kBody, .quality = uint8_t(level / 15)};
    return powerAt(level, profession, kTypicalPieces * gearScoreOf(piece));
}

uint32_t powerOf(Realm& realm, uint32_t roleId) {
    const Role& role = realm.stateOf<Role>(roleId);
    uint32_t gear = 0;
    for (const auto& [slot, item] : realm.stateOf<Containers>(roleId).at(Place::Equipment).items)
        gear += gearScoreOf(item);
    return powerOfFigures(role.level, role.maxHp, role.maxMp, gear);
}

uint32_t rolePower(Realm& realm) {
    return powerOf(realm, realm.playing());
}

void tellPower(Realm& realm) {
    realm.send(Packet(kRolePower).u32(rolePower(realm)));
}

} // namespace sample
