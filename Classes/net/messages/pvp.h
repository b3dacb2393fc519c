/*
 * Names the numbers for battlefield, arena and duel messages, all with the high byte 0x5C. Replies
 * are one above their request, but many numbers have no Reply constant. The groups interleave and
 * are not in numeric order, so search the whole header before giving out a new number.
 */
#pragma once

// Message types of the battlefield and duels (module 0x5C).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType BattlefieldQueueJoin = 0x5C00;
inline constexpr MessageType BattlefieldQueueJoinReply = 0x5C01;
// The next number, 0x5C04, is BattlefieldOutcome, so the plus-one rule does not apply to this
// message.
inline constexpr MessageType BattlefieldJoin = 0x5C03;
inline constexpr MessageType GetBattlefieldHelp = 0x5C09;
inline constexpr MessageType GetBattlefieldHelpReply = 0x5C0A;
inline constexpr MessageType GetBattlefieldList = 0x5C0B;
inline constexpr MessageType GetBattlefieldListReply = 0x5C0C;
inline constexpr MessageType BattlefieldQueueQuit = 0x5C0D;
inline constexpr MessageType BattlefieldQueueQuitReply = 0x5C0E;
inline constexpr MessageType BattlefieldQuit = 0x5C0F;
// The two pairs here are followed in number by SparringResult, 0x5C34, and SparringRefusal,
// 0x5C35, which are listed in the last group.
inline constexpr MessageType QieCuo = 0x5C30;
inline constexpr MessageType QieCuoReply = 0x5C31;
inline constexpr MessageType QieCuoInvite = 0x5C32;
inline constexpr MessageType QieCuoInviteReply = 0x5C33;
inline constexpr MessageType PVPCharts = 0x5C29;
inline constexpr MessageType LBBattle = 0x5C2E;
inline constexpr MessageType AwardsArticles = 0x5C36;
inline constexpr MessageType AwardsArticlesReply = 0x5C37;
// This and the next constant are neighbours, 0x5C38 and 0x5C39, but they are two separate messages
// and not a request with its reply.
inline constexpr MessageType QuLBBattle = 0x5C38;
inline constexpr MessageType QuPVPCharts = 0x5C39;
inline constexpr MessageType ReqSpenilaGward = 0x5C40;
inline constexpr MessageType ReqSpenilaGwardReply = 0x5C41;
inline constexpr MessageType ReqSpecNpcInfo = 0x5C42;
inline constexpr MessageType ReqSpecNpcInfoReply = 0x5C43;

// This number lies between ArenaMatchFound, 0x5C23, and ArenaState, 0x5C25, both listed in the
// group below.
inline constexpr MessageType PvpEntryAnswer = 0x5C24;
inline constexpr MessageType PvpArenaMenu = 0x5C27;
inline constexpr MessageType PvpArenaMenuReply = 0x5C28;

// 0x5C02 falls between BattlefieldQueueJoinReply and BattlefieldJoin, and like the rest of this
// group it has no Reply constant.
inline constexpr MessageType BattlefieldQuestion = 0x5C02;
/// The end of a match: the outcome and both sides' rows.
inline constexpr MessageType BattlefieldOutcome = 0x5C04;
inline constexpr MessageType BattlefieldStart = 0x5C05;
inline constexpr MessageType BattlefieldScore = 0x5C06;
inline constexpr MessageType BattlefieldTarget = 0x5C07;
inline constexpr MessageType BattlefieldFightStart = 0x5C08;
inline constexpr MessageType BattlefieldNotice = 0x5C16;
inline constexpr MessageType ArenaMatchFound = 0x5C23;
inline constexpr MessageType ArenaState = 0x5C25;
inline constexpr MessageType ArenaResult = 0x5C26;
inline constexpr MessageType ArenaStateCleared = 0x5C2C;
inline constexpr MessageType ArenaTicker = 0x5C2D;
inline constexpr MessageType SparringResult = 0x5C34;
inline constexpr MessageType SparringRefusal = 0x5C35;

} // namespace quivane::msg
