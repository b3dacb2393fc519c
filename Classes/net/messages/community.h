/*
 * Names the message numbers for dealings between players, most of them in module 0xD0. Where both
 * a request and its Reply are named, the reply is the request plus one. Some requests have no
 * Reply here and some replies have no request, so the pairing cannot be assumed for each name. One
 * pair of numbers carries two meanings, which matters to whatever picks a handler by type. Caravan
 * and badge types in the same module have their names in caravan.h and backlog.h.
 */
#pragma once

// Message types of teams, nations, rankings and other business between players (module 0xD0).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

inline constexpr MessageType GetPlayerList = 0xD004;
inline constexpr MessageType GetPlayerListReply = 0xD005;
inline constexpr MessageType InviteTeam = 0xD014;
inline constexpr MessageType InviteTeamReply = 0xD015;
inline constexpr MessageType KickoutTeam = 0xD016;
inline constexpr MessageType KickoutTeamReply = 0xD017;
inline constexpr MessageType TeamInvite_Refuse = 0xD018;
inline constexpr MessageType TeamInvite_RefuseReply = 0xD019;
inline constexpr MessageType TeamInvite_Agree = 0xD01A;
inline constexpr MessageType TeamInvite_AgreeReply = 0xD01B;
inline constexpr MessageType QuitTeam = 0xD020;
inline constexpr MessageType QuitTeamReply = 0xD021;
inline constexpr MessageType TransferLeader = 0xD022;
inline constexpr MessageType TransferLeaderReply = 0xD023;
// Entering a dungeon is asked for in this module, while the waiting, voting, cancelling and
// leaving types are in module 0x43.
inline constexpr MessageType EnterUnderCity = 0xD030;
// The robot duel is split too: these types are in 0xD0, while the challenge, defence and award
// types are in 0x43, from 0x4340 on.
inline constexpr MessageType PkRobot = 0xD031;
inline constexpr MessageType GetPKRobotRankingList = 0xD032;
inline constexpr MessageType GetPKRobotRankingListReply = 0xD033;
inline constexpr MessageType PkRobotRefused = 0xD034;
inline constexpr MessageType PkRobotFee = 0xD035;
inline constexpr MessageType RandomRoleName = 0xD050;
inline constexpr MessageType RandomRoleNameReply = 0xD051;
inline constexpr MessageType LBCapable = 0xD054;
inline constexpr MessageType LBCapableReply = 0xD055;
inline constexpr MessageType LBLegion = 0xD056;
inline constexpr MessageType LBLegionReply = 0xD057;
inline constexpr MessageType LBRiding = 0xD058;
inline constexpr MessageType LBRidingReply = 0xD059;
// A reply without a request constant. LBBattleReply, QuLBBattleReply and QuPVPChartsReply are the
// same, so do not derive a request by subtracting one: 0xD05A minus one is LBRidingReply.
inline constexpr MessageType PVPChartsReply = 0xD05A;
inline constexpr MessageType AchieventRank = 0xD05B;
inline constexpr MessageType AchieventRankReply = 0xD05C;
/// The pet-card board shares its types with the achievement ranking.
inline constexpr MessageType LBPetCard = 0xD05B;
// Equal to AchieventRankReply, so the type alone cannot tell which ranking a body holds; the
// receiver has to know which one it asked for. Two names with one value also cannot both be case
// labels of the same switch.
inline constexpr MessageType LBPetCardReply = 0xD05C;
inline constexpr MessageType LBBattleReply = 0xD05D;
inline constexpr MessageType QuLBBattleReply = 0xD05E;
inline constexpr MessageType QuPVPChartsReply = 0xD05F;
inline constexpr MessageType GetFoeList = 0xD061;
inline constexpr MessageType GetFoeListReply = 0xD062;
inline constexpr MessageType InitNation = 0xD064;
inline constexpr MessageType InitNationReply = 0xD065;
inline constexpr MessageType ReqPlayerLegionName = 0xD066;
inline constexpr MessageType ReqPlayerLegionNameReply = 0xD067;
// Continues the caravan numbers, which end at 0xD084 in caravan.h; BackLogCaravan follows the
// reply at 0xD087.
inline constexpr MessageType ReqRunBusinessPlayerInvite = 0xD085;
inline constexpr MessageType ReqRunBusinessPlayerInviteReply = 0xD086;
inline constexpr MessageType ReqLegionBattleInfo = 0xD090;
inline constexpr MessageType ReqLegionBattleInfoReply = 0xD091;
// Has no Reply constant, and the next number already belongs to LegionBattlePersonLB.
inline constexpr MessageType ReqJoinLegionBattle = 0xD092;
inline constexpr MessageType LegionBattlePersonLB = 0xD093;
inline constexpr MessageType LegionBattlePersonLBReply = 0xD094;
inline constexpr MessageType LegionBattleLegionLB = 0xD095;
inline constexpr MessageType LegionBattleLegionLBReply = 0xD096;
inline constexpr MessageType ReqClearLegionTimeLeft = 0xD097;
inline constexpr MessageType ReqClearLegionTimeLeftReply = 0xD098;
inline constexpr MessageType ReqLegionUnderCityRank = 0xD0A0;
inline constexpr MessageType ReqLegionUnderCityRankReply = 0xD0A1;
inline constexpr MessageType ActiveRankInfo = 0xD0B0;
inline constexpr MessageType ActiveRankInfoReply = 0xD0B1;

inline constexpr MessageType TeamRoster = 0xD028;
inline constexpr MessageType TeamMateJoined = 0xD029;
inline constexpr MessageType TeamMateLeft = 0xD02A;
inline constexpr MessageType TeamDissolved = 0xD02B;
inline constexpr MessageType TeamLeaderChanged = 0xD02C;
inline constexpr MessageType TeamMateChanged = 0xD02E;
// This type and the three BotMate types are in module 0x24, so a handler chosen by the module byte
// 0xD0 would not receive them.
inline constexpr MessageType TeamMateChangedNearby = 0x2430;
inline constexpr MessageType BotMateJoined = 0x2434;
inline constexpr MessageType BotMateChanged = 0x2435;
inline constexpr MessageType BotMateLeft = 0x2436;

inline constexpr MessageType AchievementTip = 0xD008;
inline constexpr MessageType FriendRequest = 0xD00D;
inline constexpr MessageType FriendRefusal = 0xD013;
inline constexpr MessageType TeamInvitation = 0xD026;
inline constexpr MessageType TeamNoticeLine = 0xD027;
inline constexpr MessageType ManorMature = 0xD04E;
// Directly before the badge types 0xD06A to 0xD06C of backlog.h.
inline constexpr MessageType GuildRewardsLeft = 0xD069;
inline constexpr MessageType CommunityQuiet = 0xD0A2;

} // namespace quivane::msg
