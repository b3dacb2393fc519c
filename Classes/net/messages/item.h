/*
 * Gives names to the message numbers of two neighbouring modules, told apart by the high byte:
 * 0x2A for using and naming items, 0x2B for details and refining. Constants ending in Reply are
 * one above their request. The lists are not in numeric order, so check the whole header before
 * taking a number that looks free.
 */
#pragma once

// Message types of item use, item details and refining (modules 0x2A, 0x2B).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType OhUserItem = 0x2A02;
inline constexpr MessageType ItemUse = 0x2A00;
inline constexpr MessageType OhUserItemReply = 0x2A03;
inline constexpr MessageType ModifyName = 0x2A05;
inline constexpr MessageType ModifyNameReply = 0x2A06;

inline constexpr MessageType MailItemDetail = 0x2B18;
inline constexpr MessageType MailItemDetailReply = 0x2B19;
inline constexpr MessageType MissionItemDetail = 0x2B1C;
inline constexpr MessageType MissionItemDetailReply = 0x2B1D;
inline constexpr MessageType ItemDetail_itemTemplate = 0x2B1E;
inline constexpr MessageType ItemDetail_itemTemplateReply = 0x2B1F;
inline constexpr MessageType ItemDetailChat = 0x2B2A;
inline constexpr MessageType ItemDetailChatReply = 0x2B2B;
// Refining and repair each use two pairs, one for materials and one for the act itself, in an
// unbroken run from 0x2B40 to 0x2B47.
inline constexpr MessageType RefiningMaterials = 0x2B40;
inline constexpr MessageType RefiningMaterialsReply = 0x2B41;
inline constexpr MessageType Refining = 0x2B42;
inline constexpr MessageType RefiningReply = 0x2B43;
inline constexpr MessageType RefiningRepairMaterials = 0x2B44;
inline constexpr MessageType RefiningRepairMaterialsReply = 0x2B45;
inline constexpr MessageType RefiningRepair = 0x2B46;
inline constexpr MessageType RefiningRepairReply = 0x2B47;
inline constexpr MessageType MaterialsLack = 0x2B52;
inline constexpr MessageType MaterialsLackReply = 0x2B53;
inline constexpr MessageType GetItemLettering = 0x2B60;
inline constexpr MessageType GetItemLetteringReply = 0x2B61;
inline constexpr MessageType UseRefiningStone = 0x2B62;
inline constexpr MessageType UseRefiningStoneReply = 0x2B63;

inline constexpr MessageType VipGoodsDetail = 0x2B50;
inline constexpr MessageType VipGoodsDetailReply = 0x2B51;

// This is ItemUse, 0x2A00, plus one, the place a reply has elsewhere in this header, but its name
// lacks the Reply ending, so a search for that suffix passes it by.
inline constexpr MessageType UseItemAnswer = 0x2A01;
inline constexpr MessageType ItemSound = 0x2A04;

} // namespace quivane::msg
