/*
 * Gives packet numbers as compile-time constants, grouped by the high byte, with two types set
 * apart at the end. Where a reply constant exists, it is its request's number plus one, but
 * whether the request is even or odd varies, so parity does not tell the direction of a packet.
 */
#pragma once

// Message types of activities, active points and the roulette (modules 0x3C, 0x54, 0x6D).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType GetHuoDongList = 0x3C00;
inline constexpr MessageType GetHuoDongListReply = 0x3C01;
inline constexpr MessageType GetHuoDongListSecond = 0x3C02;
inline constexpr MessageType GetHuoDongListSecondReply = 0x3C03;
inline constexpr MessageType GetHuoDongListOfHud = 0x3C04;
inline constexpr MessageType GetHuoDongListOfHudReply = 0x3C05;
inline constexpr MessageType GetHuoDongCanYu = 0x3C06;
inline constexpr MessageType GetHuoDongCanYuReply = 0x3C07;
// The pairs shift to odd requests here, because 0x3C08 is taken by `ActivityStarted` below.
inline constexpr MessageType GetHuodongItemInfo = 0x3C09;
inline constexpr MessageType GetHuodongItemInfoReply = 0x3C0A;
// Has no reply constant; 0x3C0C is not assigned here.
inline constexpr MessageType AppStoreComments = 0x3C0B;
inline constexpr MessageType WeiboConfirm = 0x3C0D;
inline constexpr MessageType WeiboConfirmReply = 0x3C0E;
inline constexpr MessageType ReqKoreaComment = 0x3C10;
inline constexpr MessageType ReqKoreaCommentReply = 0x3C11;
inline constexpr MessageType GetHuoDongListActive = 0x3C14;
inline constexpr MessageType GetHuoDongListActiveReply = 0x3C15;
inline constexpr MessageType GetLimitHuoDongInfo = 0x3C16;
inline constexpr MessageType GetLimitHuoDongInfoReply = 0x3C17;
inline constexpr MessageType GetLimitHuoDongReward = 0x3C18;
inline constexpr MessageType GetLimitHuoDongRewardReply = 0x3C19;
// The numbers are hexadecimal, so 0x3C1A to 0x3C1F lie unused between this pair and the one above.
inline constexpr MessageType GetLimitHuoDongList = 0x3C20;
inline constexpr MessageType GetLimitHuoDongListReply = 0x3C21;
inline constexpr MessageType ReqFirstRank = 0x3C26;
inline constexpr MessageType ReqFirstRankReply = 0x3C27;
inline constexpr MessageType ReqFirstRankAward = 0x3C28;
inline constexpr MessageType ReqFirstRankAwardReply = 0x3C29;

inline constexpr MessageType GetActiveInof = 0x5400;
inline constexpr MessageType GetActiveInofReply = 0x5401;
inline constexpr MessageType GetRewardMessage = 0x5406;
inline constexpr MessageType ActiveInofChanged = 0x5408;
// Odd request, even reply: 0x5409 follows the unpaired 0x5408 and is answered by 0x540A.
inline constexpr MessageType GetActiveItemInof = 0x5409;
inline constexpr MessageType GetActiveItemInofReply = 0x540A;

inline constexpr MessageType OpenRouletteReq = 0x6D00;
inline constexpr MessageType OpenRouletteReqReply = 0x6D01;
inline constexpr MessageType StartRouletteReq = 0x6D02;
inline constexpr MessageType StartRouletteReqReply = 0x6D03;
inline constexpr MessageType GetRouletteItemInfo = 0x6D04;
inline constexpr MessageType GetRouletteItemInfoReply = 0x6D05;

// Belongs to module 0x3C by its number and fills the gap between 0x3C07 and 0x3C09.
inline constexpr MessageType ActivityStarted = 0x3C08;
// Its high byte is 0x7D, so code that sorts packets by module will not find it with the others
// here.
inline constexpr MessageType ActivityOpenState = 0x7D06;

} // namespace quivane::msg
