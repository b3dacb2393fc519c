/*
 * Sends the requests for tasks, NPC questions, activities, the roulette, rewards and the manor.
 * Each method makes one `send` call with a message type and its fields in body order, and returns
 * nothing, so any answer has to be handled elsewhere. Four of the reward methods call
 * `showNetWait` before sending. Apart from the role ID that `reqKoreaComment` takes from the
 * shared login data, the values come from the caller or are constants.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/messages/activity.h"
#include "Classes/net/messages/manor.h"
#include "Classes/net/messages/quest.h"
#include "Classes/net/messages/reward.h"
#include "Classes/net/requests/RequestBody.h"

namespace quivane {

using namespace request;

// Tasks, NPC dialogues and questions.

void SendHandler::requestNPCMissionList(UnitIdRef npc) {
    send(msg::RequestNPCMissionList, npc);
}

void SendHandler::getSelfTaskList() {
    send(msg::GetSelfTaskList);
}

void SendHandler::getDailyTaskList() {
    send(msg::GetDailyTaskList);
}

// The daily task methods name a task by its index in one byte, not by an ID. A larger integer is
// cut to its low eight bits on the way in: 256 would arrive as 0 and name another task.
void SendHandler::dailyTaskDetail(uint8_t dailyTaskIndex) {
    send(msg::DailyTaskDetail, dailyTaskIndex);
}

void SendHandler::dailyTaskAccept(uint8_t dailyTaskIndex) {
    send(msg::DailyTaskAccept, dailyTaskIndex);
}

void SendHandler::dailyTaskAbandon(uint8_t dailyTaskIndex) {
    send(msg::DailyTaskAbandon, dailyTaskIndex);
}

void SendHandler::dailyTaskQuickFinish(uint8_t dailyTaskIndex) {
    send(msg::DailyTaskQuickFinish, dailyTaskIndex);
}

void SendHandler::dailyTaskSetCartoonState(uint8_t dailyTaskIndex) {
    send(msg::DailyTaskSetCartoonState, dailyTaskIndex);
}

void SendHandler::requestChangePro(uint8_t newProfession) {
    send(msg::RequestChangePro, newProfession);
}

// Asks by question set, while `getQuestionTopic` asks by NPC; the two are separate messages.
void SendHandler::getQuestions(uint32_t questionSet) {
    send(msg::GetQuestions, questionSet);
}

// Carries one question and one chosen option, so several answers take several calls. The last two
// arguments are both `uint32_t`, and swapping them compiles.
void SendHandler::submitAnswers(UnitIdRef npc, uint32_t question, uint32_t chosenOption) {
    send(msg::SubmitAnswers, npc, question, chosenOption);
}

void SendHandler::getQuestionTopic(UnitIdRef npc) {
    send(msg::GetQuestionTopic, npc);
}

void SendHandler::getNpcDialog(UnitIdRef npc) {
    send(msg::GetNpcDialog, npc);
}

// Activities, active points and the roulette.

void SendHandler::getHuoDongList(MessageType type) {
    // The caller picks the message type, and the message has no body. A type that expects fields
    // must therefore not be passed here.
    send(type);
}

void SendHandler::getHuoDongCanYu(int32_t activityId) {
    send(msg::GetHuoDongCanYu, activityId);
}

void SendHandler::getHuodongItemInfo(int32_t first, int32_t second) {
    send(msg::GetHuodongItemInfo, first, second);
}

void SendHandler::appStoreComments(uint32_t kind, uint32_t roleId) {
    send(msg::AppStoreComments, kind, roleId);
}

void SendHandler::WeiboConfirm(uint32_t kind) {
    send(msg::WeiboConfirm, kind);
}

void SendHandler::reqKoreaComment() {
    // Has the two fields of `appStoreComments`, a kind and a role ID, but fixes the kind at 1 and
    // reads the role ID from the shared login data. That data has to hold the role before this is
    // called.
    send(msg::ReqKoreaComment, uint32_t{1}, SocketController::loginData().roleId);
}

void SendHandler::getHuoDongListActive() {
    send(msg::GetHuoDongListActive);
}

void SendHandler::getLimitHuoDongInfo(int32_t limitedActivityId) {
    send(msg::GetLimitHuoDongInfo, limitedActivityId);
}

void SendHandler::getLimitHuoDongReward(int32_t limitedActivityId, int32_t rewardIndex) {
    // The activity comes first and the reward's index second; both are `int32_t`, so their order
    // is not checked by the compiler.
    send(msg::GetLimitHuoDongReward, limitedActivityId, rewardIndex);
}

void SendHandler::getLimitHuoDongList() {
    send(msg::GetLimitHuoDongList);
}

void SendHandler::reqFirstRank() {
    send(msg::ReqFirstRank);
}

void SendHandler::reqFirstRankAward(uint8_t first, uint8_t second) {
    send(msg::ReqFirstRankAward, first, second);
}

void SendHandler::getActiveInof() {
    send(msg::GetActiveInof);
}

void SendHandler::getRewardMessage(int32_t first, uint8_t second) {
    send(msg::GetRewardMessage, first, second);
}

void SendHandler::getActiveItemInof(uint32_t itemId) {
    send(msg::GetActiveItemInof, itemId);
}

void SendHandler::openRouletteReq(uint8_t rouletteKind) {
    send(msg::OpenRouletteReq, rouletteKind);
}

void SendHandler::startRouletteReq(uint8_t rouletteKind) {
    // Must get the same kind as the `openRouletteReq` call for the wheel on screen, since no kind
    // is remembered between the two.
    send(msg::StartRouletteReq, rouletteKind);
}

void SendHandler::getRouletteItemInfo(uint32_t itemId) {
    send(msg::GetRouletteItemInfo, itemId);
}

// Reward claims and the month card.

void SendHandler::getRewardItemInfo(uint32_t itemId, uint8_t kind) {
    // The kind is widened from one byte to four before sending: a kind of 3 goes to `send` as a
    // 32-bit 3. Passing `kind` directly would give the field another width.
    send(msg::GetRewardItemInfo, itemId, uint32_t{kind});
}

void SendHandler::reqOnLineRewardItemList() {
    send(msg::ReqOnLineRewardItemList);
}

void SendHandler::reqGetOnLineBigReward() {
    // The wait is put up before the request goes out. This method does not take it down again, so
    // whatever handles the answer has to, as with the three sign-in requests below.
    showNetWait();
    send(msg::ReqGetOnLineBigReward);
}

void SendHandler::reqSignInDayInfo() {
    showNetWait();
    send(msg::ReqSignInDayInfo);
}

void SendHandler::reqSignInRewardInfo() {
    showNetWait();
    send(msg::ReqSignInRewardInfo);
}

void SendHandler::reqGetSignInReward(int32_t day) {
    showNetWait();
    // The day is passed on unchanged; caller and server must agree on whether counting starts at 0
    // or 1.
    send(msg::ReqGetSignInReward, day);
}

void SendHandler::reqSlicedDownList() {
    // Sends 0x5318, the number that also means `UpdateResResponse` when it comes from the server.
    // The answer to this request is 0x5319, so a 0x5318 that arrives must not be taken for it.
    send(msg::ReqSlicedDownList);
}

void SendHandler::reqSlicedDownClaim() {
    send(msg::ReqSlicedDownClaim);
}

void SendHandler::reqLoginRewardInfo() {
    send(msg::ReqLoginRewardInfo);
}

// Names the reward by its index, whereas `reqMonthCardReward` sends a reward ID.
void SendHandler::reqGetLoginReward(uint32_t rewardIndex) {
    send(msg::ReqGetLoginReward, rewardIndex);
}

void SendHandler::reqMonthCardVip() {
    send(msg::ReqMonthCardVip);
}

void SendHandler::reqMonthCardReward(uint32_t rewardId) {
    send(msg::ReqMonthCardReward, rewardId);
}

// The manor.

void SendHandler::openManorRq() {
    send(msg::OpenManorRq);
}

void SendHandler::manorInfoRq() {
    send(msg::ManorInfoRq);
}

void SendHandler::friendManorRq(uint8_t pageSize, uint8_t pageNumber) {
    // The page size goes first, then the page number. Both are single bytes, so neither can exceed
    // 255, and swapping them compiles.
    send(msg::FriendManorRq, pageSize, pageNumber);
}

void SendHandler::enterFriendManorRq(uint32_t friendRoleId) {
    send(msg::EnterFriendManorRq, friendRoleId);
}

void SendHandler::openLandRq(uint8_t fieldIndex) {
    send(msg::OpenLandRq, fieldIndex);
}

void SendHandler::plantCropRq(uint8_t fieldIndex, uint32_t seedTemplateId) {
    // The seed is named by its template ID, the same kind of value that `reqManorSeedInfo` sends,
    // not by its place in the seed pack.
    send(msg::PlantCropRq, fieldIndex, seedTemplateId);
}

void SendHandler::cropInfoRq(uint8_t fieldIndex) {
    send(msg::CropInfoRq, fieldIndex);
}

void SendHandler::harvestCropRq(uint8_t harvestKind, uint8_t fieldIndex) {
    // The harvest kind comes before the field, whereas `plantCropRq` starts with the field. Both
    // arguments are bytes: kind 1 on field 4 must be sent as 1, 4, and the reverse would mean kind
    // 4 on field 1.
    send(msg::HarvestCropRq, harvestKind, fieldIndex);
}

void SendHandler::helpFriendWateringRq(uint32_t friendRoleId, uint8_t fieldIndex) {
    // The friend's role ID tells whose field is meant; the index alone counts within one manor.
    send(msg::HelpFriendWateringRq, friendRoleId, fieldIndex);
}

void SendHandler::immediateHarvestFeeRq(uint8_t fieldIndex) {
    send(msg::ImmediateHarvestFeeRq, fieldIndex);
}

// A separate message from `openLandRq`, with the same field index: this one concerns the fee, the
// other opens the land. Neither method calls the other, so the caller decides on the order.
void SendHandler::openLandFeeInManorRq(uint8_t fieldIndex) {
    send(msg::OpenLandFeeInManorRq, fieldIndex);
}

void SendHandler::manorBottleUpdate() {
    send(msg::ManorBottleUpdate);
}

void SendHandler::manorGameStart(uint8_t startKind) {
    send(msg::ManorGameStart, startKind);
}

void SendHandler::manorGameFinish(uint32_t gameResult) {
    send(msg::ManorGameFinish, gameResult);
}

void SendHandler::manorFriendAdd() {
    send(msg::ManorFriendAdd);
}

void SendHandler::reqManorSeedPack() {
    send(msg::ReqManorSeedPack);
}

void SendHandler::reqManorSeedInfo(uint32_t seedTemplateId) {
    send(msg::ReqManorSeedInfo, seedTemplateId);
}

} // namespace quivane
