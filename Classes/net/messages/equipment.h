/*
 * Names the message numbers for wearing, inspecting and repairing equipment, with the types that
 * have no Reply partner at the end. The reply is the request plus one except for
 * BetterEquipmentWay, so a reply type should be taken from its constant and not computed.
 */
#pragma once

// Message types of worn equipment and its repair (module 0x28).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType GetEquipPack = 0x2800;
inline constexpr MessageType GetEquipPackReply = 0x2801;
inline constexpr MessageType EquipSelf = 0x2802;
inline constexpr MessageType EquipSelfReply = 0x2803;
inline constexpr MessageType UnequipSelf = 0x2804;
inline constexpr MessageType UnequipSelfReply = 0x2805;
inline constexpr MessageType ItemDetail_equip = 0x2808;
inline constexpr MessageType ItemDetail_equipReply = 0x2809;
inline constexpr MessageType RepairFee = 0x280A;
inline constexpr MessageType RepairFeeReply = 0x280B;
inline constexpr MessageType Repair = 0x280C;
inline constexpr MessageType RepairReply = 0x280D;
// Putting on fashion has its own pair, while there is just one unequip pair, UnequipSelf.
inline constexpr MessageType FashionEquipSelf = 0x2813;
inline constexpr MessageType FashionEquipSelfReply = 0x2814;
inline constexpr MessageType GuideEquipList = 0x280F;
inline constexpr MessageType GuideEquipListReply = 0x2810;
inline constexpr MessageType ReqFindRepairNPC = 0x2816;
inline constexpr MessageType ReqFindRepairNPCReply = 0x2817;
inline constexpr MessageType BetterEquipmentWay = 0x2819;
// Seven above its request, not one: 0x2819 plus one would be 0x281A, which has no name here.
inline constexpr MessageType BetterEquipmentWayReply = 0x2820;
inline constexpr MessageType ReqEquipDetailCache = 0x2821;
inline constexpr MessageType ReqEquipDetailCacheReply = 0x2822;
inline constexpr MessageType ReqItemCache = 0x2823;
inline constexpr MessageType ReqItemCacheReply = 0x2824;

inline constexpr MessageType EquipmentChanged = 0x2806;
// Lies just after FashionEquipSelfReply (0x2814), away from the BetterEquipmentWay pair.
inline constexpr MessageType BetterEquipment = 0x2815;

inline constexpr MessageType EquipDisplayChanged = 0x2807;
// Directly after the repair pair, which ends at 0x280D.
inline constexpr MessageType DurabilityWarning = 0x280E;
inline constexpr MessageType ParticleEffectChanged = 0x2818;

} // namespace quivane::msg
