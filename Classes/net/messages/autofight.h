/*
 * Names the numbers that tell automatic fighting messages apart. The high byte is the module and
 * the low byte the type, so 0x5908 is type 0x08 of module 0x59, and a Reply is its request plus
 * one.
 */
#pragma once

// Message types of automatic fighting (module 0x59).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType LoadOHSet = 0x5908;
inline constexpr MessageType LoadOHSetReply = 0x5909;
inline constexpr MessageType SaveOHSet = 0x590A;
inline constexpr MessageType OHItemPrices = 0x590B;
inline constexpr MessageType GetPvPTime = 0x590C;
// 0x590D has no name here, so this pair does not follow directly on GetPvPTime.
inline constexpr MessageType StartOnHook = 0x590E;
inline constexpr MessageType StartOnHookReply = 0x590F;
inline constexpr MessageType StopOnHook = 0x5910;
inline constexpr MessageType StopOnHookReply = 0x5911;
inline constexpr MessageType GetOHItemList = 0x5912;
inline constexpr MessageType GetOHItemListReply = 0x5913;
inline constexpr MessageType GetOHItemDetail = 0x5914;
inline constexpr MessageType GetOHItemDetailReply = 0x5915;

} // namespace quivane::msg
