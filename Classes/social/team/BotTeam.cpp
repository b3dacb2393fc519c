/*
 * Keeps the roster of companions in step with server messages and passes changes on to the HUD's
 * team block and to the listener. Companions are told apart by id alone, and a change reaches the
 * roster before anyone hears of it.
 */
#include "Classes/social/team/BotTeam.h"

#include "Classes/net/NetPackage.h"
#include "Classes/social/team/TeamShow.h"

#include <algorithm>

namespace quivane {

void BotTeamMate::read(NetPackage& package) {
    id = package.popUnitId();
    hp = package.popU32();
    max_hp = package.popU32();
    name = package.popString();
    profession = package.popU8();
    level = package.popU8();
    mapName = package.popString();
}

void BotTeam::addTeamMate(const engine::Ref<BotTeamMate>& mate) {
    if (find(mate->id) != mates_.end())
        return;
    mates_.push_back(mate);
    if (TeamShow* block = TeamShow::getInstance())
        block->setBotMateShow(mate.get(), true);
    notifyListener();
}

void BotTeam::delTeamMate(const UnitId& id) {
    if (const auto found = find(id); found != mates_.end()) {
        // Erased before the block is told, because removeMate is given no hint of who left.
        mates_.erase(found);
        if (TeamShow* block = TeamShow::getInstance())
            block->removeMate();
    }
    notifyListener();
}

void BotTeam::updateMate(NetPackage& package) {
    // The whole record is popped before any check, so an unknown id still consumes its bytes, and
    // a body cut short leaves the old life in place.
    const auto found = find(package.popUnitId());
    const uint32_t hp = package.popU32();
    const uint32_t maxHp = package.popU32();
    if (found == mates_.end() || package.truncated())
        return;
    BotTeamMate* mate = *found;
    mate->hp = hp;
    mate->max_hp = maxHp;
    if (TeamShow* block = TeamShow::getInstance())
        block->setBotHp(mate);
}

void BotTeam::notifyListener() {
    if (BotTeamUpdateListener* listener = updateListener_.get())
        listener->botTeamUpdate();
}

BotTeam::Mates::const_iterator BotTeam::find(const UnitId& id) const {
    return std::ranges::find_if(mates_, [&](const auto& mate) { return mate->id == id; });
}

} // namespace quivane
