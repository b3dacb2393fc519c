/*
 * Names the message numbers of two parallel modules, 0x25 for the bag and 0x68 for the fashion
 * bag. Requests with their replies come first for each module, then the types that have no Reply
 * partner. Each Reply is its request plus one. The low bytes agree between the modules only for
 * part of the list, so one number cannot be computed from the other by swapping the module byte.
 */
#pragma once

// Message types of the bag and the fashion bag (modules 0x25, 0x68).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType GetPacksack = 0x2500;
inline constexpr MessageType GetPacksackReply = 0x2501;
inline constexpr MessageType TrimPacksack = 0x2502;
inline constexpr MessageType TrimPacksackReply = 0x2503;
inline constexpr MessageType PacksackPropDiscard = 0x2505;
inline constexpr MessageType PacksackPropDiscardReply = 0x2506;
inline constexpr MessageType ItemDetail_player = 0x2509;
inline constexpr MessageType ItemDetail_playerReply = 0x250A;
inline constexpr MessageType AddPackFee = 0x250B;
inline constexpr MessageType AddPackFeeReply = 0x250C;
inline constexpr MessageType AddPack = 0x250D;
inline constexpr MessageType AddPackReply = 0x250E;
inline constexpr MessageType GetItemObtainDetil = 0x2510;
inline constexpr MessageType GetItemObtainDetilReply = 0x2511;
inline constexpr MessageType GetPacksackShopAndTrimTime = 0x2513;
inline constexpr MessageType GetPacksackShopAndTrimTimeReply = 0x2514;
inline constexpr MessageType ReqRoleBagDetailCache = 0x2515;
inline constexpr MessageType ReqRoleBagDetailCacheReply = 0x2516;

// From here to FashionPacksackPropDiscardReply the low bytes match those of the bag: 0x2505 and
// 0x6805 both discard. After that they part, with item detail at 0x2509 but 0x6807.
inline constexpr MessageType GetFashionPacksack = 0x6800;
inline constexpr MessageType GetFashionPacksackReply = 0x6801;
inline constexpr MessageType TrimFashionPacksack = 0x6802;
inline constexpr MessageType TrimFashionPacksackReply = 0x6803;
inline constexpr MessageType FashionPacksackPropDiscard = 0x6805;
inline constexpr MessageType FashionPacksackPropDiscardReply = 0x6806;
inline constexpr MessageType FashionItemDetail_player = 0x6807;
inline constexpr MessageType FashionItemDetail_playerReply = 0x6808;
// The step from 0x6809 to 0x6810 is seven, not one, because the numbers are hexadecimal.
inline constexpr MessageType GetFashionPacksackTrimTime = 0x6810;
inline constexpr MessageType GetFashionPacksackTrimTimeReply = 0x6811;
inline constexpr MessageType GetItemObtainFashionDetil = 0x6812;
inline constexpr MessageType GetItemObtainFashionDetilReply = 0x6813;
inline constexpr MessageType ReqFashBagDetailCache = 0x6814;
inline constexpr MessageType ReqFashBagDetailCacheReply = 0x6815;

// Fills the number between the trim reply and the discard request, as FashionBagChanged does at
// 0x6804.
inline constexpr MessageType BagChanged = 0x2504;
inline constexpr MessageType ItemList = 0x2512;
inline constexpr MessageType FashionBagChanged = 0x6804;

inline constexpr MessageType ItemLink = 0x250F;
inline constexpr MessageType ItemObtainedNotice = 0x2517;
inline constexpr MessageType FashionItemLink = 0x6809;
inline constexpr MessageType FashionItemObtainedNotice = 0x6816;

} // namespace quivane::msg
