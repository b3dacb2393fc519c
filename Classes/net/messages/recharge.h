#pragma once

// Message types of the first-recharge reward (module 0x76).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType FirstRechargeInfo = 0x7603;
inline constexpr MessageType FirstRechargeInfoReply = 0x7604;
inline constexpr MessageType FirstRechargeItemDetail = 0x7605;
inline constexpr MessageType FirstRechargeItemDetailReply = 0x7606;

} // namespace quivane::msg
