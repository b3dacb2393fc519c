#pragma once

// What the player may do to another member of the own team, offered in its menu from the team list and from
// the team block of the screen alike.

#include <cstdint>

namespace quivane {

class FunctionMenu;
class Team;

/// The commands of the two entries that act on the team through the menu's listener.
inline constexpr char kKickOutCommand[] = "kickoutTeam";
inline constexpr char kHandOverCommand[] = "transferLeader";

/// The player's role id, from the world once it is up and from the login before.
uint32_t localRoleId();

/// Adds the entries for a member to `menu`: chats and views while the member is online, friendship, the
/// dungeon vote or the leader's kick and hand-over, the guild's invitation, mail and blacklist. `team` is
/// the player's own, null without one.
void addTeamMateEntries(FunctionMenu& menu, const Team* team, bool online);

} // namespace quivane
