/*
 * Names message numbers as compile-time constants. The high byte is the module and the low byte
 * the message inside it, so LJoin, 0x3806, is message 0x06 of module 0x38. Where a request has a
 * matching Reply constant here, the reply is the request plus one. Two high bytes beyond the
 * guild's own modules also occur, 0x27 and 0xD0, so the high byte alone does not pick out guild
 * messages. The constants are inline, which lets many source files include them, and they share
 * one namespace with the other message headers, so a new name must not clash with theirs.
 */
#pragma once

// Message types of the guild, its battle and its dungeon (modules 0x38, 0x6B, 0x79).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

// The guild itself and its membership.
inline constexpr MessageType LCreate = 0x3800;
inline constexpr MessageType LCreateReply = 0x3801;
inline constexpr MessageType LTable = 0x3802;
inline constexpr MessageType LTableReply = 0x3803;
inline constexpr MessageType LJoin = 0x3806;
inline constexpr MessageType LJoinReply = 0x3807;
inline constexpr MessageType LDisband = 0x3808;
inline constexpr MessageType LDisbandReply = 0x3809;
inline constexpr MessageType LMembers = 0x380A;
inline constexpr MessageType LMembersReply = 0x380B;
inline constexpr MessageType LQuit = 0x380C;
inline constexpr MessageType LQuitReply = 0x380D;
inline constexpr MessageType LPromotion = 0x380E;
inline constexpr MessageType LPromotionReply = 0x380F;
inline constexpr MessageType LDemotion = 0x3810;
inline constexpr MessageType LDemotionReply = 0x3811;
inline constexpr MessageType LTransfer = 0x3812;
inline constexpr MessageType LTransferReply = 0x3813;
inline constexpr MessageType LModifyAnnoun = 0x3814;
inline constexpr MessageType LModifyAnnounReply = 0x3815;
inline constexpr MessageType LKickOut = 0x3816;
inline constexpr MessageType LKickOutReply = 0x3817;
// No Reply constant goes with this request: the next number, 0x381E, is GuildRefusal, so adding
// one here gives a different message.
inline constexpr MessageType LInviteJoin = 0x381D;
// The request is odd here, and adding one carries into the next digit: 0x381F gives 0x3820. An
// even or odd number therefore does not tell a request from a reply.
inline constexpr MessageType LCheck = 0x381F;
inline constexpr MessageType LCheckReply = 0x3820;
inline constexpr MessageType LJoinApprove = 0x3821;
inline constexpr MessageType LJoinApproveReply = 0x3822;
inline constexpr MessageType LGetInfo = 0x3824;
inline constexpr MessageType LGetInfoReply = 0x3825;
inline constexpr MessageType LLook = 0x3826;
inline constexpr MessageType LLookReply = 0x3827;
inline constexpr MessageType LPreAddContribute = 0x382A;
inline constexpr MessageType LPreAddContributeReply = 0x382B;
inline constexpr MessageType LLookDemesne = 0x382C;
inline constexpr MessageType LLookDemesneReply = 0x382D;
inline constexpr MessageType LUpdateDemesne = 0x382E;
inline constexpr MessageType LUpdateDemesneReply = 0x382F;
// This pair is separate from LPreAddContribute at 0x382A; each has its own reply, so handling one
// does not cover the other.
inline constexpr MessageType LAddContribute = 0x3846;
inline constexpr MessageType LAddContributeReply = 0x3847;
inline constexpr MessageType LResign = 0x384A;
inline constexpr MessageType LResignReply = 0x384B;
inline constexpr MessageType LInviteJoinCallBack = 0x384C;
inline constexpr MessageType LInviteJoinCallBackReply = 0x384D;
inline constexpr MessageType LResearchSkill = 0x384E;
inline constexpr MessageType LResearchSkillReply = 0x384F;
inline constexpr MessageType LLookSkill = 0x3852;
inline constexpr MessageType LLookSkillReply = 0x3853;
inline constexpr MessageType LStudySkill = 0x3866;
inline constexpr MessageType LStudySkillReply = 0x3867;
inline constexpr MessageType LJoinAllApprove = 0x3868;
inline constexpr MessageType LJoinAllApproveReply = 0x3869;
inline constexpr MessageType LJoinAllRefuse = 0x386A;
inline constexpr MessageType LJoinAllRefuseReply = 0x386B;
// The next number, 0x38F7, is LNotifyInvite and not a reply to this.
inline constexpr MessageType LGetLegionUpdate = 0x38F6;
inline constexpr MessageType LNotifyInvite = 0x38F7;
inline constexpr MessageType LModifyDeclar = 0x38F8;
inline constexpr MessageType LModifyDeclarReply = 0x38F9;
inline constexpr MessageType LDeclar = 0x38FA;
inline constexpr MessageType LDeclarReply = 0x38FB;
inline constexpr MessageType GetLegions = 0x38FC;
inline constexpr MessageType GetLegionsReply = 0x38FD;
// This pair ends the module's range: one past 0x38FF is 0x3900, which has another high byte.
inline constexpr MessageType LPreCreate = 0x38FE;
inline constexpr MessageType LPreCreateReply = 0x38FF;
// The manor and market headers also take numbers with the high byte 0xD0, so a new one has to be
// checked against those headers as well. In decimal this is 53344, more than a signed 16-bit
// integer can hold.
inline constexpr MessageType LLegionUpdate = 0xD060;
inline constexpr MessageType PersonalContributionChanged = 0xD063;

// These still belong to module 0x38 and fit between numbers listed above, so look through both
// groups before giving out a new one.
inline constexpr MessageType ReqLCheckSeting = 0x386C;
inline constexpr MessageType ReqLCheckSetInfo = 0x386E;
inline constexpr MessageType ReqLCheckSetInfoReply = 0x386F;
inline constexpr MessageType ReqChangeLegionQQ = 0x3872;
inline constexpr MessageType ReqChangeLegionQQReply = 0x3873;
inline constexpr MessageType ReqModfiLegionTax = 0x3874;
inline constexpr MessageType ReqModfiLegionTaxReply = 0x3875;
inline constexpr MessageType ReqLegionLog = 0x3876;
inline constexpr MessageType ReqLegionLogReply = 0x3877;
inline constexpr MessageType ReqChangeLegionPowers = 0x3878;
inline constexpr MessageType ReqChangeLegionPowersReply = 0x3879;
// The step from 0x3879 to 0x3880 is seven in hexadecimal, not one; 0x387A to 0x387F lie between.
inline constexpr MessageType ReqLegionAuths = 0x3880;
inline constexpr MessageType ReqLegionAuthsReply = 0x3881;
inline constexpr MessageType ReqChangeAuth = 0x3882;
inline constexpr MessageType ReqChangeAuthReply = 0x3883;
inline constexpr MessageType ReqLegionPowers = 0x3884;
inline constexpr MessageType ReqLegionPowersReply = 0x3885;

inline constexpr MessageType JoinLegionBattleReply = 0x6B01;
inline constexpr MessageType ExitLegionBattle = 0x6B03;

inline constexpr MessageType ReqLegionUnderCityList = 0x7901;
inline constexpr MessageType ReqLegionUnderCityListReply = 0x7902;
inline constexpr MessageType ReqEnterLegionUnderCity = 0x7903;
inline constexpr MessageType ReqEnterLegionUnderCityReply = 0x7904;
inline constexpr MessageType ReqExitLegionUnderCity = 0x7905;
inline constexpr MessageType ReqExitLegionUnderCityReply = 0x7906;
// Some names here spell Undercity and others UnderCity. Identifiers are case-sensitive, so search
// for them without regard to case.
inline constexpr MessageType ReqGetSetLegionUndercityInfo = 0x7907;
inline constexpr MessageType ReqGetSetLegionUndercityInfoReply = 0x7908;
inline constexpr MessageType ReqEditLegionUnderCityInfo = 0x7909;
inline constexpr MessageType ReqEditLegionUnderCityInfoReply = 0x790A;
inline constexpr MessageType ReqLegionUndercitySacrifice = 0x790B;
inline constexpr MessageType ReqLegionUndercitySacrificeReply = 0x790C;
inline constexpr MessageType ReqLegionUndercityAnswer = 0x790D;
inline constexpr MessageType ReqLegionUndercityAnswerReply = 0x790E;
inline constexpr MessageType ReqLegionUndercitySacrificeCheck = 0x7920;
inline constexpr MessageType ReqLegionUndercitySacrificeCheckReply = 0x7921;

// This pair has the high byte 0x27, while PublishMission below is back in module 0x38.
inline constexpr MessageType LMissionList = 0x2733;
inline constexpr MessageType LMissionListReply = 0x2734;
inline constexpr MessageType PublishMission = 0x3837;
inline constexpr MessageType PublishMissionReply = 0x3838;

// These have no Reply constants, and some fill gaps between the pairs above: 0x6B02 lies between
// JoinLegionBattleReply and ExitLegionBattle.
inline constexpr MessageType GuildRefusal = 0x381E;
inline constexpr MessageType GuildNameOfPlayer = 0x38F5;
inline constexpr MessageType GuildBattleResult = 0x6B02;
inline constexpr MessageType GuildDungeonCountdown = 0x790F;
inline constexpr MessageType SacrificeRefusal = 0x7922;

} // namespace quivane::msg
