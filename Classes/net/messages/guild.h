#pragma once

// Message types of the guild, its battle and its dungeon (modules 0x38, 0x6B, 0x79).

#include "Classes/net/messages/MessageType.h"

namespace quivane::msg {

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
inline constexpr MessageType ReqLegionAuths = 0x3880;
inline constexpr MessageType ReqLegionAuthsReply = 0x3881;
inline constexpr MessageType ReqChangeAuth = 0x3882;
inline constexpr MessageType ReqChangeAuthReply = 0x3883;
inline constexpr MessageType ReqLegionPowers = 0x3884;
inline constexpr MessageType ReqLegionPowersReply = 0x3885;

inline constexpr MessageType ExitLegionBattle = 0x6B03;

inline constexpr MessageType ReqLegionUnderCityList = 0x7901;
inline constexpr MessageType ReqLegionUnderCityListReply = 0x7902;
inline constexpr MessageType ReqEnterLegionUnderCity = 0x7903;
inline constexpr MessageType ReqEnterLegionUnderCityReply = 0x7904;
inline constexpr MessageType ReqExitLegionUnderCity = 0x7905;
inline constexpr MessageType ReqExitLegionUnderCityReply = 0x7906;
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

inline constexpr MessageType PublishMission = 0x3837;
inline constexpr MessageType PublishMissionReply = 0x3838;

inline constexpr MessageType GuildRefusal = 0x381E;
inline constexpr MessageType GuildNameOfPlayer = 0x38F5;
inline constexpr MessageType GuildBattleResult = 0x6B02;
inline constexpr MessageType GuildDungeonCountdown = 0x790F;
inline constexpr MessageType SacrificeRefusal = 0x7922;

} // namespace quivane::msg
