#pragma once

// Message types of the market, purchase orders and the coin exchange (module 0x40).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType AuctionOnSale = 0x4000;
inline constexpr MessageType AuctionOnSaleReply = 0x4001;
inline constexpr MessageType CancelAuction = 0x4002;
inline constexpr MessageType CancelAuctionReply = 0x4003;
inline constexpr MessageType MarketSearch = 0x4004;
inline constexpr MessageType MarketSearchReply = 0x4005;
inline constexpr MessageType AuctionBuy = 0x4006;
inline constexpr MessageType AuctionBuyReply = 0x4007;
inline constexpr MessageType OnSaleInfo = 0x4008;
inline constexpr MessageType OnSaleInfoReply = 0x4009;
inline constexpr MessageType GetOrderList = 0x400A;
inline constexpr MessageType GetOrderListReply = 0x400B;
inline constexpr MessageType SearchSet = 0x400C;
inline constexpr MessageType SearchSetReply = 0x400D;
inline constexpr MessageType OrderItemDetail = 0x400E;
inline constexpr MessageType OrderItemDetailReply = 0x400F;
inline constexpr MessageType OnSaleDetail = 0x4010;
inline constexpr MessageType OnSaleDetailReply = 0x4011;
inline constexpr MessageType OrderPublish = 0x4012;
inline constexpr MessageType OrderPublishReply = 0x4013;
inline constexpr MessageType MyPublish = 0x4014;
/// The orders the player published, a page of them.
inline constexpr MessageType MyPublishReply = 0xD040;
inline constexpr MessageType PublishedOrder = 0x4016;
/// A page of the orders open to supply.
inline constexpr MessageType PublishedOrderReply = 0xD041;
inline constexpr MessageType PublishesItemDetail = 0x4018;
inline constexpr MessageType CancelPurchase = 0x401A;
inline constexpr MessageType CancelPurchaseReply = 0x401B;
inline constexpr MessageType Supply = 0x401C;
inline constexpr MessageType SupplyReply = 0x401D;
/// The supply count of a purchase order has been accepted, with the quote.
inline constexpr MessageType SupplyCountReply = 0xD043;
inline constexpr MessageType MarketTypeSearch = 0x401E;
inline constexpr MessageType EvaluatePrice = 0x401F;
inline constexpr MessageType SupplySet = 0x4021;
inline constexpr MessageType SupplySetReply = 0x4022;
inline constexpr MessageType QuickSearch = 0x4023;
inline constexpr MessageType QuickSearchReply = 0x4024;
inline constexpr MessageType QuickSearchOrder = 0x4025;
/// A page of the open orders for one item kind.
inline constexpr MessageType QuickSearchOrderReply = 0xD04F;
inline constexpr MessageType Exchange = 0x4030;
inline constexpr MessageType ExchangeReply = 0x4031;
inline constexpr MessageType ExchangeCancel = 0x4032;
inline constexpr MessageType ExchangeCancelReply = 0x4033;
inline constexpr MessageType ExchangeMyList = 0x4034;
/// The number of the player's open offers, and a page of them.
inline constexpr MessageType ExchangeMyListReply = 0xD044;
inline constexpr MessageType ExchangeList = 0x4035;
/// A page of the open offers.
inline constexpr MessageType ExchangeListReply = 0xD045;
inline constexpr MessageType ExchangeConfirm = 0x4037;
inline constexpr MessageType ExchangeConfirmReply = 0x4038;
inline constexpr MessageType ExchangeSet = 0x4039;
inline constexpr MessageType ExchangeSetReply = 0x403A;

} // namespace quivane::msg
