/*
 * Names the numbers for player lists, nearby players, equipment and foes, all with the high byte
 * 0x22. Each request is even and its reply is the next odd number.
 */
#pragma once

// Message types of player lists and details (module 0x22).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType AddPlayerList = 0x2200;
inline constexpr MessageType AddPlayerListReply = 0x2201;
inline constexpr MessageType DelPlayerList = 0x2202;
inline constexpr MessageType DelPlayerListReply = 0x2203;
inline constexpr MessageType PlayerInfo = 0x2206;
inline constexpr MessageType PlayerInfoReply = 0x2207;
inline constexpr MessageType GetNearInfo = 0x220A;
inline constexpr MessageType GetNearInfoReply = 0x220B;
inline constexpr MessageType PlayerEquipInfo = 0x220E;
inline constexpr MessageType PlayerEquipInfoReply = 0x220F;
// Foes have their own pairs for adding and removing, separate from AddPlayerList and
// DelPlayerList.
inline constexpr MessageType AddFoe = 0x2210;
inline constexpr MessageType AddFoeReply = 0x2211;
inline constexpr MessageType RemoveFoe = 0x2212;
inline constexpr MessageType RemoveFoeReply = 0x2213;
// This belongs to the player module; pet cards use module 0x66.
inline constexpr MessageType PetInfo = 0x2214;
inline constexpr MessageType PetInfoReply = 0x2215;

} // namespace quivane::msg
