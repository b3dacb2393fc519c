// The souls that the role holds, which the client asks for as it enters and after each soul skill gained,
// and the soul button's catch, which takes the soul of the monster aimed at.

#include "sample/server/modules/Souls.h"

#include "sample/server/modules/Combat.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/Skills.h"
#include "sample/server/modules/SoulSkills.h"
#include "sample/server/modules/World.h"

namespace sample {
namespace {

constexpr uint16_t kSoulsAsked = 0x335D;
constexpr uint16_t kSoulsHeld = 0x335F;
constexpr uint16_t kSoulAbsorbed = 0x3516;
/// What a caught soul adds to the role's soul power.
constexpr uint32_t kSoulPower = 20;

/// The catch lands on a monster with a soul to take: the soul flies from it to the button, and rises a level.
void catchSoul(Realm& realm, const Technique& technique, const Id& target) {
    if (technique.skill.id != kSoulCatch)
        return;
    const Monster* monster = currentRegion(realm).findMonster(target);
    const auto& species = realm.state<World>().species;
    const auto kind = monster ? species.find(monster->species) : species.end();
    if (kind == species.end() || kind->second.soulId == 0)
        return;
    uint8_t& level = realm.state<Souls>().levels[kind->second.soulId];
    if (level >= kind->second.soulLimit)
        return;
    ++level;
    const Tile tile = monster->body.tile;
    realm.send(Packet(kSoulAbsorbed).u32(kSoulPower).u32(tile.x).u32(tile.y));
    realm.send(soulInfo(realm));
}

const Module kSoulCatching([](Routes& routes) {
    routes.on(kSoulsAsked, [](Realm& realm, Request&) { realm.send(soulInfo(realm)); });
    routes.when(Moment::RoleEntered,
                [](Realm& realm) { realm.state<Combat>().onLanding["souls"] = catchSoul; });
});

} // namespace

Souls Souls::startingFor(Realm& realm, uint32_t roleId) {
    Souls souls;
    if (isNewcomer(realm, roleId))
        souls.levels.clear();
    return souls;
}

Packet soulInfo(Realm& realm) {
    const Souls& souls = realm.state<Souls>();
    Packet packet(kSoulsHeld);
    packet.u8(souls.levels.size());
    for (const auto& [id, level] : souls.levels)
        packet.u32(id).u8(level);
    return packet.u16(openSoulSlots(realm));
}

} // namespace sample
