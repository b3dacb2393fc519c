/*
 * Names the numbers for trade, medals and other currencies in two groups that interleave. Together
 * they fill 0x2600 to 0x2617 without a gap, so a new message in this module needs 0x2618 or
 * higher. Replies are one above their request.
 */
#pragma once

// Message types of trade with NPCs, and medals (module 0x26).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType QueryHonorMedal = 0x2607;
inline constexpr MessageType QueryHonorMedalReply = 0x2608;
inline constexpr MessageType NpcPropItemDetail = 0x260B;
inline constexpr MessageType NpcPropItemDetailReply = 0x260C;
inline constexpr MessageType QueryPersonalContribution = 0x260E;
inline constexpr MessageType QueryPersonalContributionReply = 0x260F;
inline constexpr MessageType OpenTradeUI = 0x2613;
inline constexpr MessageType OpenTradeUIReply = 0x2614;
// This name writes PVP in capitals, while PvpMedalChanged, 0x2615, does not.
inline constexpr MessageType QueryPVPMedal = 0x2616;
inline constexpr MessageType QueryPVPMedalReply = 0x2617;

inline constexpr MessageType NpcPack = 0x2600;
inline constexpr MessageType NpcPackReply = 0x2601;
inline constexpr MessageType NpcBuy = 0x2602;
inline constexpr MessageType NpcBuyReply = 0x2603;
inline constexpr MessageType NpcSale = 0x2604;
inline constexpr MessageType NpcSaleReply = 0x2605;
// The next number, 0x2607, is QueryHonorMedal and not a reply to this request.
inline constexpr MessageType NpcBuyBackPage = 0x2606;
inline constexpr MessageType NpcQuickSale = 0x2609;
inline constexpr MessageType NpcQuickSaleReply = 0x260A;
inline constexpr MessageType HonorMedalChanged = 0x260D;
inline constexpr MessageType SpecialCurrencyChanged = 0x2610;
inline constexpr MessageType QuerySpecialCurrency = 0x2611;
inline constexpr MessageType QuerySpecialCurrencyReply = 0x2612;
inline constexpr MessageType PvpMedalChanged = 0x2615;

} // namespace quivane::msg
