/*
 * Names the manor's message numbers, whose replies follow two schemes. Some replies are the
 * request plus one, as OpenManorRq 0x6300 and its reply 0x6301; the others have the high byte
 * 0xD0. Code that matches a reply to its request must therefore use the named constants and not
 * arithmetic.
 */
#pragma once

// Message types of the manor (module 0x63).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType OpenManorRq = 0x6300;
inline constexpr MessageType OpenManorRqReply = 0x6301;
// Adding one gives 0x6303, which is FriendManorRq, another request; the reply to this one is
// 0xD046.
inline constexpr MessageType ManorInfoRq = 0x6302;
inline constexpr MessageType FriendManorRq = 0x6303;
inline constexpr MessageType EnterFriendManorRq = 0x6304;
inline constexpr MessageType OpenLandRq = 0x6305;
inline constexpr MessageType OpenLandRqReply = 0x6306;
inline constexpr MessageType PlantCropRq = 0x6307;
inline constexpr MessageType PlantCropRqReply = 0x6308;
inline constexpr MessageType CropInfoRq = 0x6309;
inline constexpr MessageType HarvestCropRq = 0x630B;
inline constexpr MessageType HarvestCropRqReply = 0x630C;
inline constexpr MessageType HelpFriendWateringRq = 0x630E;
inline constexpr MessageType ImmediateHarvestFeeRq = 0x630F;
inline constexpr MessageType OpenLandFeeInManorRq = 0x6310;
inline constexpr MessageType ManorBottleUpdate = 0x6311;
inline constexpr MessageType ManorGameStart = 0x6312;
inline constexpr MessageType ManorGameFinish = 0x6313;
inline constexpr MessageType ManorFriendAdd = 0x6314;
inline constexpr MessageType ManorFriendAddReply = 0x6315;
inline constexpr MessageType ReqManorSeedPack = 0x6316;
inline constexpr MessageType ReqManorSeedPackReply = 0x6317;
inline constexpr MessageType ReqManorSeedInfo = 0x6318;
inline constexpr MessageType ReqManorSeedInfoReply = 0x6319;
// Listed apart from its neighbours, this number falls between HarvestCropRqReply, 0x630C, and
// HelpFriendWateringRq, 0x630E.
inline constexpr MessageType ManorLevelChanged = 0x630D;
// No single offset links these to their requests: 0xD046 is 0x6D44 above ManorInfoRq, but 0xD071
// is 0x6D60 above ManorBottleUpdate. Market replies use numbers in the same range, among them
// 0xD045 and 0xD04F, so a new value must avoid those too.
inline constexpr MessageType ManorInfoRqReply = 0xD046;
inline constexpr MessageType FriendManorRqReply = 0xD047;
inline constexpr MessageType EnterFriendManorRqReply = 0xD048;
inline constexpr MessageType CropInfoRqReply = 0xD049;
inline constexpr MessageType HelpFriendWateringRqReply = 0xD04A;
inline constexpr MessageType ImmediateHarvestFeeRqReply = 0xD04C;
inline constexpr MessageType OpenLandFeeInManorRqReply = 0xD04D;
inline constexpr MessageType ManorBottleUpdateReply = 0xD071;
inline constexpr MessageType ManorGameStartReply = 0xD072;
inline constexpr MessageType ManorGameFinishReply = 0xD073;

} // namespace quivane::msg
