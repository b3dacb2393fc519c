/*
 * Names the message numbers for working on items, in three modules: 0x58 for sockets and gems in
 * them, 0x5F for composing, exchanging and breaking up, and 0x77 for awakening. The file consists
 * of request and reply pairs throughout, and each Reply is its request plus one. Many operations
 * have a separate pair for information or a fee beside the pair that acts, so a handler must match
 * the exact constant.
 */
#pragma once

// Message types of sockets, gems, composing and awakening (modules 0x58, 0x5F, 0x77).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType PunchInfo = 0x5800;
inline constexpr MessageType PunchInfoReply = 0x5801;
inline constexpr MessageType Punch = 0x5802;
inline constexpr MessageType PunchReply = 0x5803;
inline constexpr MessageType Mount = 0x5804;
inline constexpr MessageType MountReply = 0x5805;
inline constexpr MessageType DisMount = 0x5806;
inline constexpr MessageType DisMountReply = 0x5807;
// Separate from DisMount (0x5806), with a reply of its own, so the two ways of removal are told
// apart by type.
inline constexpr MessageType PerfectDisMount = 0x5808;
inline constexpr MessageType PerfectDisMountReply = 0x5809;
inline constexpr MessageType MountInfo = 0x580A;
inline constexpr MessageType MountInfoReply = 0x580B;
inline constexpr MessageType GemInfo = 0x580C;
inline constexpr MessageType GemInfoReply = 0x580D;
// Written Dismount, while the removal itself is DisMount; the identifiers differ in case and are
// not interchangeable.
inline constexpr MessageType GemDismountFee = 0x580E;
inline constexpr MessageType GemDismountFeeReply = 0x580F;

inline constexpr MessageType GemCompInfo = 0x5F00;
inline constexpr MessageType GemCompInfoReply = 0x5F01;
inline constexpr MessageType GemComp = 0x5F02;
inline constexpr MessageType GemCompReply = 0x5F03;
inline constexpr MessageType ComposeEquipDetail = 0x5F04;
inline constexpr MessageType ComposeEquipDetailReply = 0x5F05;
inline constexpr MessageType ComposeEquip = 0x5F06;
inline constexpr MessageType ComposeEquipReply = 0x5F07;
inline constexpr MessageType EquipDecompose = 0x5F08;
inline constexpr MessageType EquipDecomposeReply = 0x5F09;
inline constexpr MessageType CeRemoveGem = 0x5F0A;
inline constexpr MessageType CeRemoveGemReply = 0x5F0B;
inline constexpr MessageType GetFashionRenewInfo = 0x5F0C;
inline constexpr MessageType GetFashionRenewInfoReply = 0x5F0D;
inline constexpr MessageType FashionRenew = 0x5F0E;
inline constexpr MessageType FashionRenewReply = 0x5F0F;
inline constexpr MessageType GetFashionCompInfo = 0x5F10;
inline constexpr MessageType GetFashionCompInfoReply = 0x5F11;
inline constexpr MessageType GetFashionItemList = 0x5F12;
inline constexpr MessageType GetFashionItemListReply = 0x5F13;
inline constexpr MessageType FashionCompose = 0x5F14;
inline constexpr MessageType FashionComposeReply = 0x5F15;
inline constexpr MessageType GetFashionCompDetail = 0x5F16;
inline constexpr MessageType GetFashionCompDetailReply = 0x5F17;
inline constexpr MessageType GemChangeInfo = 0x5F18;
inline constexpr MessageType GemChangeInfoReply = 0x5F19;
// The numbers step from 0x5F19 to 0x5F20, leaving 0x5F1A to 0x5F1F without a name here.
inline constexpr MessageType GemChange = 0x5F20;
inline constexpr MessageType GemChangeReply = 0x5F21;
inline constexpr MessageType ItemDetail_GemChange = 0x5F22;
inline constexpr MessageType ItemDetail_GemChangeReply = 0x5F23;
inline constexpr MessageType ReqResolveItem = 0x5F24;
inline constexpr MessageType ReqResolveItemReply = 0x5F25;
// Resolving an item has two pairs, this one and ReqResolveItem at 0x5F24, so the reply to the
// first is not the reply to this.
inline constexpr MessageType ReqResolveItemSure = 0x5F26;
inline constexpr MessageType ReqResolveItemSureReply = 0x5F27;
inline constexpr MessageType ReqBestEquipByIndex = 0x5F28;
inline constexpr MessageType ReqBestEquipByIndexReply = 0x5F29;
// Differs from ReqBestEquipByIndex by its number alone at this level, 0x5F2A against 0x5F28, and
// each has its own reply.
inline constexpr MessageType ReqBestEquipFromComByIndex = 0x5F2A;
inline constexpr MessageType ReqBestEquipFromComByIndexReply = 0x5F2B;
// The exchange types form a second set beside the GemChange ones, with information, action and
// item detail in the same order: 0x5F2C, 0x5F2E and 0x5F30 here, 0x5F18, 0x5F20 and 0x5F22 there.
// A mix-up of the two names still compiles.
inline constexpr MessageType GemExchangeInfo = 0x5F2C;
inline constexpr MessageType GemExchangeInfoReply = 0x5F2D;
inline constexpr MessageType GemExchange = 0x5F2E;
inline constexpr MessageType GemExchangeReply = 0x5F2F;
inline constexpr MessageType ItemDetail_GemExchange = 0x5F30;
inline constexpr MessageType ItemDetail_GemExchangeReply = 0x5F31;

// The requests here are odd, 0x7701 and 0x7703, whereas in modules 0x58 and 0x5F they are even.
inline constexpr MessageType WakeMaterials = 0x7701;
inline constexpr MessageType WakeMaterialsReply = 0x7702;
inline constexpr MessageType WakeUp = 0x7703;
inline constexpr MessageType WakeUpReply = 0x7704;

} // namespace quivane::msg
