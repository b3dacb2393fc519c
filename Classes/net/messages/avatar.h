/*
 * Names the message numbers of module 0x73, requests first and the types without a Reply partner
 * after them. Each Reply here is its request plus one, as 0x7302 and 0x7303. The list is not in
 * strict numeric order, so look through both groups before taking a number.
 */
#pragma once

// Message types of the transformation form (module 0x73).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType ReqAvatarPropList = 0x7302;
inline constexpr MessageType ReqAvatarPropListReply = 0x7303;
inline constexpr MessageType ReqCreateAvatar = 0x7304;
inline constexpr MessageType ReqCreateAvatarReply = 0x7305;
inline constexpr MessageType ReqAvatarOrUserGoBattle = 0x7306;
inline constexpr MessageType ReqAvatarOrUserGoBattleReply = 0x7307;
inline constexpr MessageType AvatarAttribute = 0x7308;
inline constexpr MessageType AvatarAttributeReply = 0x7309;
inline constexpr MessageType AvatarSync = 0x730C;
inline constexpr MessageType AvatarSyncReply = 0x730D;
inline constexpr MessageType ReqAvatarChangeList = 0x730E;
inline constexpr MessageType ReqAvatarChangeListReply = 0x730F;
// The numbers jump from 0x730F to 0x7320, and AvatarRefusal at 0x7310 already lies in that gap.
inline constexpr MessageType ReqUserShow = 0x7320;
inline constexpr MessageType ReqUserShowReply = 0x7321;
inline constexpr MessageType AvatarSyncUpdate = 0x7322;
inline constexpr MessageType AvatarSyncUpdateReply = 0x7323;
inline constexpr MessageType ItemDetail_AvatarEquip = 0x7324;
inline constexpr MessageType ItemDetail_AvatarEquipReply = 0x7325;
// From here a request can be odd, so parity does not tell a request from a reply: 0x7327 asks and
// 0x7328 answers.
inline constexpr MessageType ReqChangeAvatar = 0x7327;
inline constexpr MessageType ReqChangeAvatarReply = 0x7328;
inline constexpr MessageType ReqAvatarEquip = 0x732A;
inline constexpr MessageType ReqAvatarEquipReply = 0x732B;
inline constexpr MessageType ReqAvatarShowAndEquip = 0x732C;
inline constexpr MessageType ReqAvatarShowAndEquipReply = 0x732D;
inline constexpr MessageType ReqBufAvatar = 0x732E;
inline constexpr MessageType ReqBufAvatarReply = 0x732F;

inline constexpr MessageType AvatarRefusal = 0x7310;
// Lies between ReqChangeAvatarReply (0x7328) and ReqAvatarEquip (0x732A).
inline constexpr MessageType AvatarTime = 0x7329;
inline constexpr MessageType AvatarButton = 0x7337;
inline constexpr MessageType PlayerAvatar = 0x7338;

} // namespace quivane::msg
