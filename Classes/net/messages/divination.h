/*
 * Names the message numbers of module 0x61, mostly request and reply pairs in which the reply is
 * the request plus one. Single types lie between the pairs and shift the requests from even to odd
 * numbers, so parity says nothing about direction. The spelling of the names varies and is part of
 * each identifier.
 */
#pragma once

// Message types of divination cards and the soul shop (module 0x61).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType GetCardInfo = 0x6100;
inline constexpr MessageType GetCardInfoReply = 0x6101;
inline constexpr MessageType GetAllCardInfo = 0x6102;
inline constexpr MessageType GetAllCardInfoReply = 0x6103;
inline constexpr MessageType AdornEqu = 0x6104;
inline constexpr MessageType AdornEquReply = 0x6105;
// EquippedCardPush and PackCardPush have no request of their own, so nothing here pairs them with
// AdornEqu before them.
inline constexpr MessageType EquippedCardPush = 0x6106;
inline constexpr MessageType PackCardPush = 0x6107;
inline constexpr MessageType SellCard = 0x6108;
inline constexpr MessageType SellCardReply = 0x6109;
inline constexpr MessageType GetMoreCardInfo = 0x610A;
inline constexpr MessageType GetMoreCardInfoReply = 0x610B;
inline constexpr MessageType GetBloodsoulSwallowList = 0x610C;
inline constexpr MessageType GetBloodsoulSwallowListReply = 0x610D;
// Spelt differently from GetBloodsoulSwallowList, so a text search for one form misses the other.
inline constexpr MessageType BolldsoulSwalloObj = 0x610E;
inline constexpr MessageType BolldsoulSwalloObjReply = 0x610F;
inline constexpr MessageType GetPackUpdate = 0x6110;
inline constexpr MessageType GetPackUpdateReply = 0x6111;
inline constexpr MessageType BolldsoulGuide = 0x6112;
// BolldsoulGuide alone takes 0x6112, which makes this request odd and its reply even.
inline constexpr MessageType BolldsouLock = 0x6113;
inline constexpr MessageType BolldsouLockReply = 0x6114;
inline constexpr MessageType GetAutoSwallowTime = 0x6115;
inline constexpr MessageType GetAutoSwallowTimeReply = 0x6116;
inline constexpr MessageType AutoSwallow = 0x6117;
inline constexpr MessageType AutoSwallowReply = 0x6118;
inline constexpr MessageType GetAutoSwallowExp = 0x6119;
inline constexpr MessageType GetAutoSwallowExpReply = 0x611A;
inline constexpr MessageType QuickenUpgarde = 0x611B;
inline constexpr MessageType QuickenUpgardeReply = 0x611C;
// The jump from 0x611C passes over 0x611D, which is BackLogCounterA in backlog.h.
inline constexpr MessageType DivineSoulUpLevel = 0x611F;
inline constexpr MessageType DivineSoulUpLevelReply = 0x6120;
inline constexpr MessageType OpenSoulShop = 0x6121;
inline constexpr MessageType OpenSoulShopReply = 0x6122;
inline constexpr MessageType GetSoulShopItemInfo = 0x6123;
inline constexpr MessageType GetSoulShopItemInfoReply = 0x6124;
inline constexpr MessageType SoulShopBuy = 0x6125;
inline constexpr MessageType SoulShopBuyReply = 0x6126;

} // namespace quivane::msg
