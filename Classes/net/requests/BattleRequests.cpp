/*
 * Turns guild, dungeon and battle actions into outgoing messages. Each method makes one send call,
 * handing over a msg constant and then the arguments of that message, and keeps no state of its
 * own. Argument order and integer width belong to the message, so changing a parameter type or
 * swapping two arguments changes what is sent even though it still compiles. The methods return
 * nothing and do not call one another, so a caller that needs several steps must make the calls
 * itself, in its own order. Values go on without a range check here.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/net/messages/dungeon.h"
#include "Classes/net/messages/event.h"
#include "Classes/net/messages/guild.h"
#include "Classes/net/messages/pvp.h"
#include "Classes/net/requests/RequestBody.h"

namespace quivane {

using namespace request;

// The guild, its battle and its dungeon.

void SendHandler::reqLCheckSeting(uint8_t settingKind, int32_t value) {
    send(msg::ReqLCheckSeting, settingKind, value);
}

void SendHandler::reqLCheckSetInfo() {
    send(msg::ReqLCheckSetInfo);
}

// groupNumber is text rather than an integer, so leading zeros are kept. The view does not own its
// characters, and the caller must keep them alive until the call returns.
void SendHandler::reqChangeLegionQQ(std::string_view groupNumber) {
    send(msg::ReqChangeLegionQQ, groupNumber);
}

void SendHandler::reqModfiLegionTax(uint32_t taxRate) {
    send(msg::ReqModfiLegionTax, taxRate);
}

void SendHandler::reqLegionLog() {
    send(msg::ReqLegionLog);
}

// The span only refers to the caller's strings, which must outlive the call. The list is wrapped
// with a uint32_t count type, while reqSoulStoneEnhance uses uint16_t; the two must not be
// interchanged. An empty span still produces a message.
void SendHandler::reqChangeLegionPowers(std::span<const std::string> powers) {
    send(msg::ReqChangeLegionPowers, counted<uint32_t>(powers));
}

void SendHandler::reqLegionAuths(int32_t roleId) {
    send(msg::ReqLegionAuths, roleId);
}

// roleId is signed here and in reqLegionAuths, but unsigned in kickoutUCTeam and callUCFriend.
// Converting between the two keeps the 32 bits, so -1 here has the same pattern as 4294967295
// there.
void SendHandler::reqChangeAuth(int32_t roleId, uint8_t position) {
    send(msg::ReqChangeAuth, roleId, position);
}

void SendHandler::reqLegionPowers() {
    send(msg::ReqLegionPowers);
}

void SendHandler::exitLegionBattle() {
    send(msg::ExitLegionBattle);
}

void SendHandler::reqLegionUnderCityList() {
    send(msg::ReqLegionUnderCityList);
}

void SendHandler::reqEnterLegionUnderCity(int32_t dungeonId) {
    send(msg::ReqEnterLegionUnderCity, dungeonId);
}

void SendHandler::reqExitLegionUnderCity() {
    send(msg::ReqExitLegionUnderCity);
}

void SendHandler::reqGetSetLegionUndercityInfo() {
    send(msg::ReqGetSetLegionUndercityInfo);
}

// Four int32_t values in a row, so the compiler cannot catch a swap. Half past eight in the
// evening goes in as hour 20 and minute 30, not as one combined number.
void SendHandler::reqEditLegionUnderCityInfo(int32_t difficultyId, int32_t dungeonId, int32_t hour,
                                             int32_t minute) {
    send(msg::ReqEditLegionUnderCityInfo, difficultyId, dungeonId, hour, minute);
}

void SendHandler::reqLegionUndercitySacrifice(UnitIdRef sacrificeObject) {
    send(msg::ReqLegionUndercitySacrifice, sacrificeObject);
}

// The index and the text are both handed over on every call. An empty answerText is still an
// argument and is not left out the way onlyIf leaves out a missing npc in reqQuitWorldBoss.
void SendHandler::reqLegionUndercityAnswer(UnitIdRef object, UnitIdRef question, uint32_t answerIndex,
                                           std::string_view answerText) {
    send(msg::ReqLegionUndercityAnswer, object, question, answerIndex, answerText);
}

// Takes the same argument as reqLegionUndercitySacrifice and differs only in the message constant.
// Neither method calls the other, so a check before the sacrifice is up to the caller.
void SendHandler::reqLegionUndercitySacrificeCheck(UnitIdRef sacrificeObject) {
    send(msg::ReqLegionUndercitySacrificeCheck, sacrificeObject);
}

// Dungeons, the tower of fate and the hall of heroes.

void SendHandler::requestUnderCityList(int32_t listKind) {
    send(msg::RequestUnderCityList, listKind);
}

// agree is four bytes wide here and in kickoutUCTeamVote, whereas the comparable answer in
// battlefieldJoin is a single byte.
void SendHandler::enterUnderCityVote(int32_t dungeonId, int32_t agree) {
    send(msg::EnterUnderCityVote, dungeonId, agree);
}

void SendHandler::cancelUnderCity() {
    send(msg::CancelUnderCity);
}

void SendHandler::leaveUnderCity() {
    send(msg::LeaveUnderCity);
}

void SendHandler::underCityTurnOver(uint8_t value) {
    send(msg::UnderCityTurnOver, value);
}

void SendHandler::getCardReward(uint8_t cardIndex) {
    send(msg::GetCardReward, cardIndex);
}

void SendHandler::kickoutUCTeam(uint32_t roleId) {
    send(msg::KickoutUCTeam, roleId);
}

void SendHandler::kickoutUCTeamVote(uint32_t agree) {
    send(msg::KickoutUCTeamVote, agree);
}

void SendHandler::callUCFriend(uint32_t roleId, std::string_view name) {
    send(msg::CallUCFriend, roleId, name);
}

void SendHandler::callFriendAnswer(uint32_t callerRoleId, uint32_t accept) {
    send(msg::CallFriendAnswer, callerRoleId, accept);
}

void SendHandler::getRewardDetail(uint8_t cardIndex) {
    send(msg::GetRewardDetail, cardIndex);
}

void SendHandler::ucPowerUpFee() {
    send(msg::UcPowerUpFee);
}

// Passes no amount and does not request the fee first; a caller that wants the fee beforehand has
// to call ucPowerUpFee separately.
void SendHandler::ucPowerUp() {
    send(msg::UcPowerUp);
}

void SendHandler::ucFast(int32_t dungeonId) {
    send(msg::UcFast, dungeonId);
}

void SendHandler::getUnderCityQueryList(int32_t dungeonId) {
    send(msg::GetUnderCityQueryList, dungeonId);
}

void SendHandler::getRecoverpower() {
    send(msg::GetRecoverpower);
}

void SendHandler::TOFRewardItem() {
    send(msg::TOFRewardItem);
}

void SendHandler::TOFRewardGet() {
    send(msg::TOFRewardGet);
}

void SendHandler::getPKRobotChallenge() {
    send(msg::GetPKRobotChallenge);
}

void SendHandler::getPKRobotDefend() {
    send(msg::GetPKRobotDefend);
}

void SendHandler::getRefreshPKRobotChallengeInfo() {
    send(msg::GetRefreshPKRobotChallengeInfo);
}

void SendHandler::refreshPKRobotChallenge() {
    send(msg::RefreshPKRobotChallenge);
}

void SendHandler::getPKRobotAward(uint8_t awardIndex) {
    send(msg::GetPKRobotAward, awardIndex);
}

void SendHandler::exitPKRobot() {
    send(msg::ExitPKRobot);
}

void SendHandler::getPKRobotItemDetail(uint8_t itemIndex) {
    send(msg::GetPKRobotItemDetail, itemIndex);
}

void SendHandler::reqYJFBSetting(uint32_t setting) {
    send(msg::ReqYJFBSetting, setting);
}

void SendHandler::reqYJFBGiftList() {
    send(msg::ReqYJFBGiftList);
}

void SendHandler::reqShareYJFBGift() {
    send(msg::ReqShareYJFBGift);
}

// The battlefield and duels.

void SendHandler::battlefieldQueueJoin(UnitIdRef npc, uint8_t battlefieldKind) {
    // The order is reversed on purpose of the message: the parameters come as npc, kind, but the
    // kind goes first and the npc second. Matching the call to the signature would change the
    // layout.
    send(msg::BattlefieldQueueJoin, battlefieldKind, npc);
}

void SendHandler::battlefieldJoin(uint8_t enter) {
    send(msg::BattlefieldJoin, enter);
}

void SendHandler::getBattlefieldHelp() {
    send(msg::GetBattlefieldHelp);
}

void SendHandler::getBattlefieldList() {
    send(msg::GetBattlefieldList);
}

void SendHandler::battlefieldQueueQuit() {
    send(msg::BattlefieldQueueQuit);
}

void SendHandler::battlefieldQuit() {
    send(msg::BattlefieldQuit);
}

void SendHandler::qieCuo(int32_t roleId) {
    send(msg::QieCuo, roleId);
}

void SendHandler::qieCuoInvite(uint8_t accept) {
    send(msg::QieCuoInvite, accept);
}

void SendHandler::awardsArticles(uint8_t choice) {
    send(msg::AwardsArticles, choice);
}

void SendHandler::reqSpenilaGward(uint8_t rewardKind) {
    send(msg::ReqSpenilaGward, rewardKind);
}

void SendHandler::reqSpecNpcInfo(uint8_t npcKind) {
    send(msg::ReqSpecNpcInfo, npcKind);
}

// The seal battle, the world boss, the endless trial, the quiz and the snow battle.

void SendHandler::reqJoinSealBattle() {
    send(msg::ReqJoinSealBattle);
}

// npc is passed even when it is empty, unlike in reqQuitWorldBoss and reqQuitEndLessTrial.
void SendHandler::reqQuitSealBattle(UnitIdRef npc) {
    send(msg::ReqQuitSealBattle, npc);
}

void SendHandler::reqJoinWorldBoss() {
    send(msg::ReqJoinWorldBoss);
}

// An empty npc is left out altogether: with an npc the message has one argument, without one it
// has no body field for it.
void SendHandler::reqQuitWorldBoss(UnitIdRef npc) {
    send(msg::ReqQuitWorldBoss, onlyIf(bool(npc), npc));
}

void SendHandler::reqJoinEndLessTrial() {
    send(msg::ReqJoinEndLessTrial);
}

// This overload uses its own message constant, so a choice of 0 is not the same as calling the
// version without arguments: 0 is still sent as a value.
void SendHandler::reqJoinEndLessTrial(uint8_t choice) {
    send(msg::ReqJoinEndLessTrialWithChoice, choice);
}

// Follows the rule of reqQuitWorldBoss: the npc is included only if it is set.
void SendHandler::reqQuitEndLessTrial(UnitIdRef npc) {
    send(msg::ReqQuitEndLessTrial, onlyIf(bool(npc), npc));
}

void SendHandler::answerJoin(uint8_t join) {
    send(msg::AnswerJoin, join);
}

void SendHandler::answerExit() {
    send(msg::AnswerExit);
}

void SendHandler::answerExitMap() {
    send(msg::AnswerExitMap);
}

void SendHandler::reqSnowBattle() {
    send(msg::ReqSnowBattle);
}

// The parameter is 32 bits wide but the message takes one byte, hence the cast. Just the low eight
// bits survive: 1 stays 1, while 256 would become 0, so callers should stay within 0 to 255.
void SendHandler::reqAnswerSnowBattle(uint32_t accept) {
    send(msg::ReqAnswerSnowBattle, static_cast<uint8_t>(accept));
}

// A wider integer is narrowed at the call, before this body runs: 260 would arrive as 4.
void SendHandler::reqSBSkillChange(uint8_t skillIndex) {
    send(msg::ReqSBSkillChange, skillIndex);
}

void SendHandler::exitSnowBattle() {
    send(msg::ExitSnowBattle);
}

void SendHandler::reqAnswerSnowBattleTeamTip() {
    send(msg::ReqAnswerSnowBattleTeamTip);
}

void SendHandler::reqAnswerSnowBattleTeamLeaderTip() {
    send(msg::ReqAnswerSnowBattleTeamLeaderTip);
}

} // namespace quivane
