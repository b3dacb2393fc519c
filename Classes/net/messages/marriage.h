/*
 * Names the numbers for proposals, wedding halls and divorce, all with the high byte 0x72. Most
 * replies are the request plus one, but one pair breaks that rule, so replies should be matched by
 * name. The last group has no Reply constants, and its numbers lie among or just after those of
 * the pairs.
 */
#pragma once

// Message types of marriage (module 0x72).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType ReqPrepPropose = 0x7200;
inline constexpr MessageType ReqPrepProposeReply = 0x7201;
inline constexpr MessageType ReqAcceptDevorce = 0x7202;
inline constexpr MessageType ReqAcceptDevorceReply = 0x7203;
inline constexpr MessageType ReqWedingHall = 0x7204;
inline constexpr MessageType ReqWedingHallReply = 0x7205;
inline constexpr MessageType ReqAccepted = 0x7207;
inline constexpr MessageType ReqAcceptedReply = 0x7208;
inline constexpr MessageType ReqFriend2Hall = 0x7210;
inline constexpr MessageType ReqFriend2HallReply = 0x7211;
inline constexpr MessageType ReqPropose = 0x7213;
inline constexpr MessageType ReqProposeReply = 0x7214;
inline constexpr MessageType ReqMarrayMsg = 0x7215;
inline constexpr MessageType ReqAgreemDevorcePre = 0x7217;
inline constexpr MessageType ReqAgreemDevorcePreReply = 0x7218;
inline constexpr MessageType ReqAgreemDevorce = 0x7219;
// The reply is seven above its request: 0x7219 plus one would be 0x721A, while this is 0x7220.
// Code that computes a reply as request plus one fails for this pair.
inline constexpr MessageType ReqAgreemDevorceReply = 0x7220;
inline constexpr MessageType ReqEnforcePre = 0x7221;
inline constexpr MessageType ReqEnforcePreReply = 0x7222;
inline constexpr MessageType ReqDevorceEnforce = 0x7223;
inline constexpr MessageType ReqDevorceEnforceReply = 0x7224;
inline constexpr MessageType ReqHallList = 0x7225;
inline constexpr MessageType ReqHallListReply = 0x7226;
inline constexpr MessageType ReqMoveOutHall = 0x7227;
inline constexpr MessageType ReqMoveOutHallReply = 0x7228;

// 0x7206 directly follows ReqWedingHallReply but belongs to no pair.
inline constexpr MessageType MarriageProposal = 0x7206;
inline constexpr MessageType WeddingCountdown = 0x7212;
inline constexpr MessageType SpouseName = 0x7229;
inline constexpr MessageType Couple = 0x7230;

} // namespace quivane::msg
