/*
 * Names the depot's message numbers, which are request and reply pairs apart from DepotChanged.
 * Each Reply is its request plus one, carrying into the next hexadecimal digit where needed.
 */
#pragma once

// Message types of the depot (module 0x29).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType RequestDepot = 0x2900;
inline constexpr MessageType RequestDepotReply = 0x2901;
inline constexpr MessageType DepotPackup = 0x2902;
inline constexpr MessageType DepotPackupReply = 0x2903;
inline constexpr MessageType DepotItemDiscard = 0x2905;
inline constexpr MessageType DepotItemDiscardReply = 0x2906;
inline constexpr MessageType DepotDetailItem = 0x2907;
inline constexpr MessageType DepotDetailItemReply = 0x2908;
inline constexpr MessageType DepotItem = 0x2909;
inline constexpr MessageType DepotItemReply = 0x290A;
inline constexpr MessageType WithdrawItem = 0x290B;
inline constexpr MessageType WithdrawItemReply = 0x290C;
inline constexpr MessageType AddDepotFee = 0x290D;
inline constexpr MessageType AddDepotFeeReply = 0x290E;
inline constexpr MessageType AddDepot = 0x290F;
// 0x290F plus one is 0x2910, so the pair is still consecutive.
inline constexpr MessageType AddDepotReply = 0x2910;

// Has the same low byte as BagChanged (0x2504), between the tidying reply and the discard request.
inline constexpr MessageType DepotChanged = 0x2904;

} // namespace quivane::msg
