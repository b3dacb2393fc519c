/*
 * Names the numbers of the messages that create, list, delete and check roles and that enter or
 * leave the game. A named reply is its request plus one, as in 0x2006 and 0x2007.
 */
#pragma once

// Message types of roles (modules 0x20, 0x21).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType CreateRole = 0x2000;
inline constexpr MessageType CreateRoleReply = 0x2001;
inline constexpr MessageType GetRoles = 0x2002;
inline constexpr MessageType GetRolesReply = 0x2003;
inline constexpr MessageType DelRole = 0x2004;
inline constexpr MessageType DelRoleReply = 0x2005;
inline constexpr MessageType EnterGame = 0x2006;
inline constexpr MessageType EnterGameReply = 0x2007;
inline constexpr MessageType ExitGame = 0x2008;
inline constexpr MessageType ExitGameReply = 0x2009;
// This stands alone: 0x200B has no name here, and the next pair starts at 0x200C.
inline constexpr MessageType OffLine = 0x200A;
inline constexpr MessageType QuitToRole = 0x200C;
inline constexpr MessageType QuitToRoleReply = 0x200D;
inline constexpr MessageType ValidateClient = 0x200E;
inline constexpr MessageType ValidateClientReply = 0x200F;
inline constexpr MessageType CheckRoleName = 0x2026;
inline constexpr MessageType CheckRoleNameReply = 0x2027;
// A single number without a partner; 0x2029 after it is the request `CancelQueue`, not a reply to
// this.
inline constexpr MessageType Kicked = 0x2028;
inline constexpr MessageType CancelQueue = 0x2029;
inline constexpr MessageType CancelQueueReply = 0x202A;

// The one constant here from module 0x21.
inline constexpr MessageType RoleData = 0x2101;

} // namespace quivane::msg
