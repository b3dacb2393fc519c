/*
 * Applies the server's party messages to the roster, then brings the HUD's team block, the task
 * panel, the marks on the members' units and the listener into line. Messages are parsed into
 * temporaries first and committed only once the package proves complete. New members pass through
 * admit, which compares them with the stored leader id, so that id has to be current beforehand.
 * HUD calls are skipped while their widget does not exist.
 */
#include "Classes/social/team/Team.h"

#include "Classes/app/UserData.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchHeroIcon.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/net/NetPackage.h"
#include "Classes/social/team/TeamShow.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Log.h"

namespace quivane {
namespace {

/// Tells the HUD's team block, when there is one, of a member.
void show(void (TeamShow::*change)(TeamMate*), TeamMate* mate) {
    if (TeamShow* block = TeamShow::getInstance())
        (block->*change)(mate);
}

void showAll(void (TeamShow::*change)()) {
    if (TeamShow* block = TeamShow::getInstance())
        (block->*change)();
}

// Codes as they arrive in the message, running from 1 for Hp to 9 for NameAndProfession;
// reordering the names would make the server's codes select the wrong field.
enum class Change : uint8_t { Hp = 1, MaxHp, Mp, MaxMp, Online, Map, Server, Level, NameAndProfession };

/// Whether `roleId` is the world's local player.
bool isLocalPlayer(int32_t roleId) {
    const GameWorld* world = GameWorld::current();
    return world && world->getUser() && static_cast<uint32_t>(roleId) == world->getUser()->getRoleId();
}

// Does nothing without a world or when the world has no player for the id, so the roster may hold
// members whose units are absent.
void markUnit(int32_t roleId, bool isTeamMate) {
    const GameWorld* world = GameWorld::current();
    if (Player* player = world ? world->getPlayerFromRoleId(uint32_t(roleId)) : nullptr)
        player->setTeamMate(isTeamMate);
}

void showLeaderMark(bool shown) {
    if (const MainUI* hud = MainUI::getInstance(); hud && hud->getTouchHeroIcon())
        hud->getTouchHeroIcon()->setLeaderIcon(shown);
}

/// False for a code whose value has no known width, after which nothing more can be read.
bool readChange(NetPackage& package, Change change, TeamMateFields& mate) {
    switch (change) {
    case Change::Hp:
        mate.hp = package.popU32();
        return true;
    case Change::MaxHp:
        mate.max_hp = package.popU32();
        return true;
    case Change::Mp:
        mate.mp = package.popU32();
        return true;
    case Change::MaxMp:
        mate.max_mp = package.popU32();
        return true;
    case Change::Online:
        mate.isOnline = package.popBool();
        return true;
    case Change::Map:
        mate.mapName = package.popString();
        return true;
    case Change::Server:
        mate.serverName = package.popString();
        return true;
    case Change::Level:
        mate.level = package.popI16();
        return true;
    // The one code that carries two values; both have to be popped, or the next code would be read
    // from the wrong byte.
    case Change::NameAndProfession:
        mate.name = package.popString();
        mate.profession = package.popU8();
        return true;
    }
    engine::log("unknown change %d of a team member", static_cast<int>(change));
    return false;
}

void refreshHudSlot(Change change, TeamMate* mate) {
    switch (change) {
    case Change::Hp:
    case Change::MaxHp:
        return show(&TeamShow::setHp, mate);
    case Change::Mp:
    case Change::MaxMp:
        return show(&TeamShow::setMp, mate);
    case Change::Online:
        return show(&TeamShow::setOnline, mate);
    case Change::Level:
        return show(&TeamShow::setLv, mate);
    case Change::NameAndProfession:
        return show(&TeamShow::setPro, mate);
    case Change::Map:
    case Change::Server:
        break;
    }
}

bool showsInTeamList(Change change) {
    return change == Change::Online || change == Change::Map || change == Change::Server;
}

} // namespace

void Team::createTeam(NetPackage& package) {
    const int32_t leaderId = package.popI32();
    const Mates mates = readList<uint16_t>(package, parseTeamMate);
    if (package.truncated())
        return;
    // Set before the loop, since admit derives each member's leader flag from it.
    leaderId_ = leaderId;
    for (const auto& mate : mates)
        admit(mate);
    if (TouchTaskTeam* panel = TouchTaskTeam::getInstance())
        panel->addTeamInfo();
}

void Team::addTeamMate(NetPackage& package) {
    const auto mate = parseTeamMate(package);
    if (!package.truncated())
        admit(mate);
}

engine::Ref<TeamMate> Team::parseTeamMate(NetPackage& package) {
    // The pops follow the order of the record on the wire. Life and mana are not part of it, and
    // the leader flag is left for admit.
    auto mate = engine::makeRef<TeamMate>();
    mate->roleId = package.popI32();
    mate->name = package.popString();
    mate->reserved = package.popU8();
    mate->isOnline = package.popBool();
    mate->profession = package.popU8();
    mate->level = package.popI16();
    mate->mapName = package.popString();
    mate->serverName = package.popString();
    mate->sameServer = package.popU8();
    mate->vipLevel = package.popU8();
    return mate;
}

void Team::admit(const engine::Ref<TeamMate>& mate) {
    mate->leader = mate->roleId == leaderId_;
    markUnit(mate->roleId, true);
    mates_.push_back(mate);
    show(&TeamShow::addMate, mate.get());
    notifyListener();
    // The HUD's leader icon speaks of the local player only, so the arrival of another member
    // leaves it alone.
    if (isLocalPlayer(mate->roleId))
        showLeaderMark(mate->leader);
}

void Team::roleInfoChange(NetPackage& package) {
    // The reference keeps the record alive through the HUD and listener calls below, even if the
    // roster drops it meanwhile.
    const engine::Ref<TeamMate> mate = getTeamMate(package.popI32());
    if (!mate)
        return;

    // Changes go to a copy, so that a package cut short in a later value leaves the member
    // untouched instead of half updated.
    TeamMateFields updated = *mate;
    std::vector<Change> changes;
    for (uint32_t left = package.popCount<uint8_t>(); left > 0 && !package.truncated(); --left) {
        const auto change = package.pop<Change>();
        // An unknown code ends the reading but keeps what came before it: of Hp, an unknown code
        // and Level, only Hp is applied, provided the package is not truncated.
        if (!readChange(package, change, updated))
            break;
        changes.push_back(change);
    }
    if (package.truncated())
        return;

    // The cast assigns the data fields alone and leaves the engine object, with its reference
    // count, as it is. It comes before the refresh because the block gets only the member and
    // draws from the record.
    static_cast<TeamMateFields&>(*mate) = std::move(updated);
    for (const Change change : changes)
        refreshHudSlot(change, mate);
    if (std::ranges::any_of(changes, showsInTeamList))
        notifyListener();
}

void Team::setLeader(int32_t roleId) {
    // Kept even if no member has this id yet: one who arrives later with it is flagged by admit.
    // The loop below also clears the flag of the previous leader.
    leaderId_ = roleId;
    for (const auto& mate : mates_) {
        mate->leader = mate->roleId == leaderId_;
        show(&TeamShow::setLeader, mate.get());
    }
    notifyListener();
    showLeaderMark(isLocalPlayer(roleId));
}

void Team::removeTeamMate(int32_t roleId) {
    if (TeamMate* mate = getTeamMate(roleId)) {
        // The roster may have held the last reference, so from here on only roleId is used and not
        // the mate pointer.
        mates_.erase(std::ranges::find(mates_, mate, &engine::Ref<TeamMate>::get));
        markUnit(roleId, false);
        showAll(&TeamShow::removeMate);
    }
    notifyListener();
}

void Team::removeTeam() {
    // The roster is emptied before the first unit is unmarked, so whatever the calls below trigger
    // already finds no members; the old records live until the loop ends.
    for (const auto& mate : std::exchange(mates_, {}))
        markUnit(mate->roleId, false);
    showAll(&TeamShow::removeAllMate);
    if (TouchTaskTeam* panel = TouchTaskTeam::getInstance())
        panel->removeTeamInfo();
    notifyListener();
    showLeaderMark(false);
}

void Team::refreshViews() {
    showAll(&TeamShow::removeMate);
    notifyListener();
}

TeamMate* Team::getTeamMate(int32_t roleId) const {
    const auto found = std::ranges::find_if(mates_, [=](const auto& mate) { return mate->roleId == roleId; });
    return found != mates_.end() ? found->get() : nullptr;
}

void Team::notifyListener() {
    if (TeamUpdateListener* listener = updateListener_.get())
        listener->teamUpdate();
}

} // namespace quivane
