/*
 * Names the mount message numbers, nearly all with the high byte 0x60. Requests that have a reply
 * are odd and the reply is the next even number, as 0x6001 and 0x6002. The numbers without a reply
 * do not keep to that pattern, so parity alone does not identify a request.
 */
#pragma once

// Message types of mounts (module 0x60).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType GetMountsInfo = 0x6001;
inline constexpr MessageType GetMountsInfoReply = 0x6002;
// No Reply constant goes with this one, and 0x6004 is not used in this list.
inline constexpr MessageType GetMountsMoreInfo = 0x6003;
inline constexpr MessageType UpMounts = 0x6005;
inline constexpr MessageType UpMountsReply = 0x6006;
inline constexpr MessageType GetMountsFoster = 0x6007;
inline constexpr MessageType GetMountsFosterReply = 0x6008;
inline constexpr MessageType MountsFosterSend = 0x6009;
inline constexpr MessageType MountsFosterSendReply = 0x600A;
inline constexpr MessageType MountsFosterSave = 0x600B;
inline constexpr MessageType MountsFosterSaveReply = 0x600C;
inline constexpr MessageType MountsTrainSend = 0x600D;
inline constexpr MessageType MountsTrainSendReply = 0x600E;
inline constexpr MessageType MountsTrainAffirm = 0x600F;
inline constexpr MessageType MountsTrainAffirmReply = 0x6010;
// One letter separates this name from MountChanged, 0x6000, in the last group. They are different
// messages, and mixing them up still compiles.
inline constexpr MessageType MountsChanged = 0x6011;
inline constexpr MessageType DeleteMountsNewIcon = 0x6013;
inline constexpr MessageType DeleteMountsNewIconReply = 0x6014;
inline constexpr MessageType MountsInherit = 0x6015;
inline constexpr MessageType MountsInheritReply = 0x6016;
inline constexpr MessageType GetInheritMountsInfo = 0x6017;
inline constexpr MessageType GetInheritMountsInfoReply = 0x6018;
inline constexpr MessageType MountsEvolveInfo = 0x6019;
inline constexpr MessageType MountsEvolveInfoReply = 0x601A;
inline constexpr MessageType MountsEvolve = 0x601B;
inline constexpr MessageType MountsEvolveReply = 0x601C;
inline constexpr MessageType MountsSuperTrain = 0x601D;
inline constexpr MessageType MountsSuperTrainReply = 0x601E;
inline constexpr MessageType MountsSuperTrainAffirm = 0x601F;
inline constexpr MessageType MountsSuperTrainAffirmReply = 0x6020;

inline constexpr MessageType MountChanged = 0x6000;
inline constexpr MessageType MountObtained = 0x6012;
// The high byte is 0x61, so a test for module 0x60 does not match this message.
inline constexpr MessageType HaveXuehun = 0x611E;

} // namespace quivane::msg
