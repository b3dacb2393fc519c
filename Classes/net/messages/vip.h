/*
 * Names four request and reply pairs for VIP levels, gifts and privileges, each reply being the
 * request plus one, and one message that has no partner.
 */
#pragma once

// Message types of VIP levels (module 0x56).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType VipLevel = 0x5600;
inline constexpr MessageType VipLevelReply = 0x5601;
inline constexpr MessageType VipGiftBags = 0x5602;
inline constexpr MessageType VipGiftBagsReply = 0x5603;
inline constexpr MessageType VipPrivileges = 0x5604;
inline constexpr MessageType VipPrivilegesReply = 0x5605;
inline constexpr MessageType VipClaimGift = 0x5606;
inline constexpr MessageType VipClaimGiftReply = 0x5607;
// Follows the last pair and has no request constant of its own.
inline constexpr MessageType VipChanged = 0x5608;

} // namespace quivane::msg
