/*
 * Names the wishing well's numbers, which start at 0x7801, so that requests are odd and replies
 * even.
 */
#pragma once

// Message types of the wishing well (module 0x78).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType RequireTreviFountain = 0x7801;
inline constexpr MessageType RequireTreviFountainReply = 0x7802;
inline constexpr MessageType RequireStartWish = 0x7803;
inline constexpr MessageType RequireStartWishReply = 0x7804;
inline constexpr MessageType GetWishItemInfo = 0x7805;
inline constexpr MessageType GetWishItemInfoReply = 0x7806;
// Odd like the requests, but no reply is named for it.
inline constexpr MessageType TreviFountainNotice = 0x7807;

} // namespace quivane::msg
