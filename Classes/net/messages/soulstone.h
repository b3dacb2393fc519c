/*
 * Names the numbers for listing, unlocking, refreshing, locking and enhancing soul stones. Up to
 * 0x670F the numbers run in pairs, an even request and an odd reply. After the unpaired 0x6710 the
 * pattern shifts, and the enhancement requests are odd.
 */
#pragma once

// Message types of soul stones (module 0x67).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType ReqSoulStoneList = 0x6700;
inline constexpr MessageType ReqSoulStoneListReply = 0x6701;
inline constexpr MessageType ReqSoulStoneDetail = 0x6702;
inline constexpr MessageType ReqSoulStoneDetailReply = 0x6703;
inline constexpr MessageType ReqDeblockOneAttr = 0x6704;
inline constexpr MessageType ReqDeblockOneAttrReply = 0x6705;
inline constexpr MessageType ReqResfreshAttr = 0x6706;
inline constexpr MessageType ReqResfreshAttrReply = 0x6707;
inline constexpr MessageType ReqConfirmAttr = 0x6708;
inline constexpr MessageType ReqConfirmAttrReply = 0x6709;
inline constexpr MessageType ReqLockAttr = 0x670A;
inline constexpr MessageType ReqLockAttrReply = 0x670B;
inline constexpr MessageType ReqRefreshMaterialDetail = 0x670C;
inline constexpr MessageType ReqRefreshMaterialDetailReply = 0x670D;
inline constexpr MessageType ReqCloseDetailMenu = 0x670E;
inline constexpr MessageType ReqCloseDetailMenuReply = 0x670F;
/// Sent by the server unasked: the number of the stone list's label "shili1".
inline constexpr MessageType SoulStoneListFigure = 0x6710;
// This and the next constant are two separate requests, so 0x6712 is not the reply to 0x6711.
// Neither has a reply constant here.
inline constexpr MessageType ReqUseDiamondsForSoulStoneRefresh = 0x6711;
inline constexpr MessageType ReqUseDiamondsForSoulStoneDeblock = 0x6712;
// Pairs resume here with the request odd: 0x6713 is answered by 0x6714, and 0x6715 by 0x6716.
inline constexpr MessageType ReqSoulStoneEnhanceDetail = 0x6713;
inline constexpr MessageType ReqSoulStoneEnhanceDetailReply = 0x6714;
inline constexpr MessageType ReqSoulStoneEnhance = 0x6715;
inline constexpr MessageType ReqSoulStoneEnhanceReply = 0x6716;

} // namespace quivane::msg
