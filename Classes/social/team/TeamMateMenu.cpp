/*
 * Decides which entries the interaction menu of a team member offers, from the member's online
 * state, the kind of map and whether the local player leads the team. Entries with an empty
 * command differ from the kick and hand-over, whose commands the menu's opener compares in its
 * itemAction.
 */
#include "Classes/social/team/TeamMateMenu.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/social/team/Team.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"

#include <algorithm>

namespace quivane {
namespace {

/// A dungeon team votes a member out only from this many members on.
constexpr int kDungeonVoteFrom = 3;

} // namespace

uint32_t localRoleId() {
    const GameWorld* world = GameWorld::current();
    return world ? world->getUser()->getRoleId() : MainController::userData->getLoginDataRoleId();
}

void addTeamMateEntries(FunctionMenu& menu, const Team* team, bool online) {
    using enum FunctionMenu::Entry;
    if (online) {
        for (const int entry : {kPrivateChat, kViewPlayer, kViewPet})
            menu.addMenu(entry, "");
    }
    menu.addMenu(kAddFriend, "");
    if (MainController::userData->mapKind == MapKind::Dungeon) {
        // In a dungeon the vote replaces the leader's commands: a team of 3 gets it, a team of 2
        // gets neither.
        if (team && team->getTeamMatesNum() >= kDungeonVoteFrom)
            menu.addMenu(kExpelFromDungeonTeam, "");
    } else if (team) {
        // getTeamMates returns a copy; binding it to a name keeps it alive for the iterator found
        // in it.
        const auto& mates = team->getTeamMates();
        const auto leader = std::ranges::find_if(mates, [](const auto& each) { return each->leader; });
        if (leader != mates.end() && uint32_t((*leader)->roleId) == localRoleId()) {
            // An offline member can be kicked, but leadership goes only to one who is online.
            menu.addMenu(kKickFromTeam, kKickOutCommand);
            if (online)
                menu.addMenu(kHandOverTeam, kHandOverCommand);
        }
    }
    if (online)
        menu.addMenu(kInviteToGuild, "");
    menu.addMenu(kWriteMail, "");
    menu.addMenu(kBlacklist, "");
}

} // namespace quivane
