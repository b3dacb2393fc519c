/*
 * Names the message numbers of several timed events, one module to each of the main ones. Joining
 * and leaving mostly go by request and reply pairs, the reply being the request plus one, while
 * scores, notices and countdowns stand alone. The last group mixes modules, including 0x62 and
 * 0x6A, which the grouped lists above it do not use. An event's numbers are therefore complete
 * only when both its own group and the last one are read.
 */
#pragma once

// Message types of the seal battle, the world boss, the endless trial, the quiz and the snow battle (modules
// 0x65, 0x69, 0x6C, 0x6F, 0x70).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType ReqJoinSealBattle = 0x6500;
inline constexpr MessageType ReqJoinSealBattleReply = 0x6501;
// A single type between the join and quit pairs; 0x6503 after it is FloatingNotice, listed in the
// last group.
inline constexpr MessageType SealBattleScore = 0x6502;
inline constexpr MessageType ReqQuitSealBattle = 0x6504;
inline constexpr MessageType ReqQuitSealBattleReply = 0x6505;
inline constexpr MessageType SealBattleNotice = 0x6506;
inline constexpr MessageType SealBattleNoticeToo = 0x6507;

inline constexpr MessageType ReqJoinWorldBoss = 0x6900;
inline constexpr MessageType ReqJoinWorldBossReply = 0x6901;
inline constexpr MessageType ReqQuitWorldBoss = 0x6902;
inline constexpr MessageType ReqQuitWorldBossReply = 0x6903;
inline constexpr MessageType WorldBossNotice = 0x6904;
inline constexpr MessageType WorldBossRanking = 0x6906;
/// The death notice of the world boss's map.
inline constexpr MessageType EventKillNotice = 0x6905;

inline constexpr MessageType ReqJoinEndLessTrial = 0x6C50;
inline constexpr MessageType ReqJoinEndLessTrialReply = 0x6C51;
inline constexpr MessageType EndlessTrialOver = 0x6C52;
inline constexpr MessageType ReqQuitEndLessTrial = 0x6C53;
inline constexpr MessageType ReqQuitEndLessTrialReply = 0x6C54;
inline constexpr MessageType EndlessTrialWarning = 0x6C55;
inline constexpr MessageType ETDrugList = 0x6C56;
inline constexpr MessageType ETDrugListReply = 0x6C57;
inline constexpr MessageType ETDrugUpdate = 0x6C58;
inline constexpr MessageType ETDrugUpdateReply = 0x6C59;
inline constexpr MessageType EndlessTrialStones = 0x6C5A;
inline constexpr MessageType EndlessTrialTitledCountdown = 0x6C5B;
inline constexpr MessageType EndlessTrialShopCountdown = 0x6C5C;
// A second way to join with its own number and no Reply constant. It is not ReqJoinEndLessTrial
// plus one, which is that request's reply at 0x6C51.
inline constexpr MessageType ReqJoinEndLessTrialWithChoice = 0x6C61;
/// How much of the trial is left, in per cent.
inline constexpr MessageType EndlessTrialPercent = 0x6C62;

// Follows QuizInvitation (0x6F02), which is in the last group.
inline constexpr MessageType AnswerJoin = 0x6F03;
inline constexpr MessageType AnswerJoinReply = 0x6F04;
inline constexpr MessageType AnswerStart = 0x6F05;
inline constexpr MessageType AnswerQuestion = 0x6F06;
inline constexpr MessageType AnswerRevealed = 0x6F07;
// AnswerExit has no Reply constant. AnswerExitMap is a different type with a reply, and its number
// is just one higher, so the two are easy to confuse.
inline constexpr MessageType AnswerExit = 0x6F08;
inline constexpr MessageType AnswerExitMap = 0x6F09;
inline constexpr MessageType AnswerExitMapReply = 0x6F0A;

inline constexpr MessageType ReqSnowBattle = 0x7000;
inline constexpr MessageType ReqSnowBattleReply = 0x7001;
// Answers SnowBattleInvitation, whose number 0x7002 comes just before it, and has no Reply
// constant of its own.
inline constexpr MessageType ReqAnswerSnowBattle = 0x7003;
inline constexpr MessageType SnowBattleResult = 0x7005;
inline constexpr MessageType SnowBattleNotice = 0x7006;
inline constexpr MessageType SnowBattleSkillChoice = 0x7007;
inline constexpr MessageType ReqSBSkillChange = 0x7008;
inline constexpr MessageType ExitSnowBattle = 0x7009;
// The step from 0x7009 to 0x7011 is eight in hexadecimal, so 0x700A to 0x7010 lie between them.
inline constexpr MessageType SnowBattleScores = 0x7011;
inline constexpr MessageType SnowBattleTimeLeft = 0x7012;
inline constexpr MessageType SnowBattleStartCountdown = 0x7013;
inline constexpr MessageType SnowBattleBroadcast = 0x7014;
// Follows SnowBattleTeamInvitation (0x7015), and the leader's 0x7019 follows
// SnowBattleLeaderQuestion (0x7018) in the same way. Of the two answers, just this one has a Reply
// constant.
inline constexpr MessageType ReqAnswerSnowBattleTeamTip = 0x7016;
inline constexpr MessageType ReqAnswerSnowBattleTeamTipReply = 0x7017;
inline constexpr MessageType ReqAnswerSnowBattleTeamLeaderTip = 0x7019;

inline constexpr MessageType ActivityAnswer = 0x6200;
inline constexpr MessageType ActivityAnswerReply = 0x6201;
inline constexpr MessageType ActivityAnswerResult = 0x6202;
// The quiz is spread over two modules: this result is in 0x62, while QuizResultScreen is in 0x6F.
inline constexpr MessageType QuizResult = 0x6203;
inline constexpr MessageType FloatingNotice = 0x6503;
// Belongs to module 0x6A, whose other caravan types are in caravan.h; 0x6A05 is the number left
// free there between StartRunBusinessInfoReply and RunBusinessLeave.
inline constexpr MessageType CaravanSettled = 0x6A05;
inline constexpr MessageType CaravanTime = 0x6A0B;
inline constexpr MessageType EndlessTrialEntry = 0x6C60;
inline constexpr MessageType QuizReply = 0x6F01;
inline constexpr MessageType QuizInvitation = 0x6F02;
inline constexpr MessageType QuizResultScreen = 0x6F0C;
inline constexpr MessageType SnowBattleInvitation = 0x7002;
inline constexpr MessageType SnowBattleTeamInvitation = 0x7015;
inline constexpr MessageType SnowBattleLeaderQuestion = 0x7018;

} // namespace quivane::msg
