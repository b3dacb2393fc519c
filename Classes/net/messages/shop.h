/*
 * Names the numbers of four separate shop modules, told apart by the high byte: 0x4E, 0x7B, 0x7D
 * and 0x94. Requests that have a named reply are even, and the reply is the next odd number. The
 * same low byte means different things in different modules: 0x02 is a detail request in 0x4E02
 * but a purchase in 0x7B02 and 0x7D02.
 */
#pragma once

// Message types of the item mall and the other shops (modules 0x4E, 0x7B, 0x7D, 0x94).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType RequestShoppingKindList = 0x4E00;
inline constexpr MessageType RequestShoppingKindListReply = 0x4E01;
inline constexpr MessageType RequestShoppingDetail = 0x4E02;
inline constexpr MessageType RequestShoppingDetailReply = 0x4E03;
inline constexpr MessageType ShopItemDetail = 0x4E04;
inline constexpr MessageType ShopItemDetailReply = 0x4E05;
inline constexpr MessageType ShopItemBuy = 0x4E06;
inline constexpr MessageType ShopItemBuyReply = 0x4E07;
inline constexpr MessageType ShopSend = 0x4E08;
inline constexpr MessageType ShopSendReply = 0x4E09;
inline constexpr MessageType ShopDressBuy = 0x4E0A;
inline constexpr MessageType ShopDressBuyReply = 0x4E0B;
inline constexpr MessageType GetDressOption = 0x4E0C;
inline constexpr MessageType GetDressOptionReply = 0x4E0D;
// No reply is named for this one; 0x4E0F is left out and the next pair starts at 0x4E10.
inline constexpr MessageType GetDressList = 0x4E0E;
inline constexpr MessageType ShopDressBuyInfo = 0x4E10;
inline constexpr MessageType ShopDressBuyInfoReply = 0x4E11;
inline constexpr MessageType ShopItemBuyConfirm = 0x4E12;
inline constexpr MessageType ShopItemBuyConfirmReply = 0x4E13;
// Unlike `ShopItemBuyConfirm`, which has 0x4E13 as its reply, this confirmation has no reply
// constant here.
inline constexpr MessageType ShopSendConfirm = 0x4E14;

inline constexpr MessageType MysteryShopInfo = 0x7B00;
inline constexpr MessageType MysteryShopInfoReply = 0x7B01;
inline constexpr MessageType MysteryShopBuy = 0x7B02;
inline constexpr MessageType MysteryShopBuyReply = 0x7B03;
inline constexpr MessageType MysteryShopRefresh = 0x7B04;
inline constexpr MessageType MysteryShopRefreshReply = 0x7B05;
inline constexpr MessageType MysteryShopDetail = 0x7B06;
inline constexpr MessageType MysteryShopDetailReply = 0x7B07;

inline constexpr MessageType ActivityShop = 0x7D00;
inline constexpr MessageType ActivityShopReply = 0x7D01;
inline constexpr MessageType ActivityShopBuy = 0x7D02;
inline constexpr MessageType ActivityShopBuyReply = 0x7D03;
inline constexpr MessageType ActivityShopDetail = 0x7D04;
inline constexpr MessageType ActivityShopDetailReply = 0x7D05;

// The only number of module 0x94 in this group of shops; the module is shared with messages that
// are not about shops, such as `UnitSide` (0x9400).
inline constexpr MessageType GetOnlineShopList = 0x9427;

} // namespace quivane::msg
