// The aura that married players wear while they stand close together.

#include "Classes/unit/player/Player.h"
#include "Classes/world/Aura.h"
#include "Classes/world/GameWorld.h"

#include <algorithm>

namespace quivane {

namespace {

// Gives both players of a married pair an aura while they are near each other. coupleMatch records
// pairs in couples_, updateCoupleBuff switches the aura by distance, and coupleOutView ends a pair
// when either leaves. A flag on each player lets the switching be repeated without adding or
// removing the aura twice.
constexpr uint32_t kMarriageAuraEffect = 7892;
/// In pixels.
constexpr int64_t kAuraRange = 200;

// The square is taken in 64 bits: in 32 it overflows for players some 46000 pixels apart.
bool areTogether(const Player& one, const Player& other) {
    const int64_t dx = int64_t(one.getPositionX()) - int64_t(other.getPositionX());
    const int64_t dy = int64_t(one.getPositionY()) - int64_t(other.getPositionY());
    // The limit itself counts as together: 120 across and 160 down give 14400 + 25600 = 40000,
    // which is 200 squared.
    return one.getCoupleId() != 0 && other.getCoupleId() != 0 && dx * dx + dy * dy <= kAuraRange * kAuraRange;
}

} // namespace

void GameWorld::addMarrageState(Player* player) {
    if (!player || player->isMarriageAuraShown())
        return;
    player->setMarriageAuraShown(true);
    player->addBuff(makeAura(UnitId(kMarriageAuraId), kMarriageAuraEffect));
}

void GameWorld::removeMarrageState(Player* player) {
    if (!player || !player->isMarriageAuraShown())
        return;
    player->setMarriageAuraShown(false);
    player->removeBuff(UnitId(kMarriageAuraId), 0);
}

void GameWorld::coupleMatch(uint32_t roleId, uint32_t spouseId) {
    // The spouse must already be on the map, so a pair is recorded through whoever comes second.
    if (spouseId != 0 && getPlayerFromRoleId(spouseId))
        couples_[roleId] = spouseId;
}

void GameWorld::updatePlyaerCouple(uint32_t roleId, uint32_t spouseId) {
    if (PlayerInfo* info = getPlayerModeByRoleId(roleId))
        info->spouseRoleId = spouseId;
    if (Player* player = getPlayerFromRoleId(roleId))
        player->setCoupleId(spouseId);
    // A spouseId of 0 records nothing, but the player's couple id, now 0, makes areTogether fail,
    // so updateCoupleBuff takes the aura off.
    coupleMatch(roleId, spouseId);
}

void GameWorld::coupleOutView(uint32_t roleId) {
    const auto couple = std::ranges::find_if(
        couples_, [&](const auto& entry) { return entry.first == roleId || entry.second == roleId; });
    if (couple == couples_.end())
        return;
    // Both auras go before the erase, which invalidates the iterator. A player already gone is
    // null and is skipped.
    removeMarrageState(getPlayerFromRoleId(couple->first));
    removeMarrageState(getPlayerFromRoleId(couple->second));
    couples_.erase(couple);
}

void GameWorld::updateCoupleBuff() {
    std::erase_if(couples_, [](const auto& entry) { return entry.second == 0; });
    for (const auto& [roleId, spouseId] : couples_) {
        Player* player = getPlayerFromRoleId(roleId);
        Player* spouse = getPlayerFromRoleId(spouseId);
        if (!player || !spouse)
            continue;
        if (areTogether(*player, *spouse)) {
            addMarrageState(player);
            addMarrageState(spouse);
        } else {
            removeMarrageState(player);
            removeMarrageState(spouse);
        }
    }
}

} // namespace quivane
