/*
 * Sends the requests that concern other players: lists, foes, chat, mail, marriage, the plaza,
 * teams and legions. Arguments mostly go straight to `send`, which writes them in the order given
 * and as wide as their types. A few calls do more: the short `addPlayerList` forms fill in the
 * fields they lack, the chat calls put a count before their links, and `randomRoleName` takes its
 * field from the login data.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/login/LoginData.h"
#include "Classes/net/messages/chat.h"
#include "Classes/net/messages/community.h"
#include "Classes/net/messages/mail.h"
#include "Classes/net/messages/marriage.h"
#include "Classes/net/messages/player.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/net/requests/RequestBody.h"
#include "engine/base/Log.h"

namespace quivane {

using namespace request;

namespace {

// How a request names a player.
constexpr uint8_t kByRoleId = 0;
// The type matters as much as the value: as `uint8_t` these take one byte in the body, while a
// plain `int` would take four and move the fields behind it.
constexpr uint8_t kByName = 1;

} // namespace

// Player lists and details.

void SendHandler::addPlayerList(uint8_t byName, int32_t roleId, std::string_view name, uint8_t listKind) {
    // Role id and name are both always in the body, whichever one is used; the leading byte tells
    // which of them counts. The two short forms below keep that byte and the filler consistent, so
    // callers need not set them by hand.
    send(msg::AddPlayerList, byName, roleId, name, listKind);
}

// The name is filled with an empty string, because the body has a place for it in either case.
void SendHandler::addPlayerList(int32_t roleId, uint8_t listKind) {
    addPlayerList(kByRoleId, roleId, "", listKind);
}

// Role id 0 only holds the four bytes in place; the mode byte says that the name is the one to
// read.
void SendHandler::addPlayerList(std::string_view name, uint8_t listKind) {
    addPlayerList(kByName, 0, name, listKind);
}

void SendHandler::delPlayerList(int32_t roleId, uint8_t listKind) {
    send(msg::DelPlayerList, roleId, listKind);
}

void SendHandler::playerInfo(int32_t roleId) {
    send(msg::PlayerInfo, roleId);
}

void SendHandler::getNearInfo() {
    send(msg::GetNearInfo);
}

// The fields take 4 + 8 + 4 + 2 = 18 bytes.
void SendHandler::playerEquipInfo(uint32_t roleId, UnitIdRef item, uint32_t templateId, uint16_t slot) {
    send(msg::PlayerEquipInfo, roleId, item, templateId, slot);
}

// Unlike `addPlayerList`, this sends only the field that is used. The first byte therefore also
// decides how the rest is read: after 0 come four bytes of role id, after 1 a string.
void SendHandler::addFoeByID(int32_t roleId) {
    send(msg::AddFoe, kByRoleId, roleId);
}

void SendHandler::addFoeByName(std::string_view name) {
    send(msg::AddFoe, kByName, name);
}

void SendHandler::removeFoe(int32_t roleId) {
    send(msg::RemoveFoe, roleId);
}

void SendHandler::petInfo(int32_t ownerRoleId, UnitIdRef pet) {
    send(msg::PetInfo, ownerRoleId, pet);
}

// Chat.

void SendHandler::setChannelSetting(int32_t channels) {
    send(msg::SetChannelSetting, channels);
}

void SendHandler::getChannelSetting() {
    send(msg::GetChannelSetting);
}

void SendHandler::chatDetail(int32_t ownerRoleId, UnitIdRef item) {
    send(msg::ChatDetail, ownerRoleId, item);
}

void SendHandler::sendSecreteChatMessage(uint32_t receiverRoleId, std::string_view receiver,
                                         std::string_view content, std::span<const std::string> links,
                                         uint8_t itemFlag) {
    // A `string_view` need not end in a zero byte, which `%s` relies on, so both texts are copied
    // into strings first. The temporaries live until the end of the statement, long enough for the
    // call.
    engine::log("sendSecreteChatMessage to %s:%s", std::string(receiver).c_str(),
                std::string(content).c_str());
    // The links have a one-byte count, which limits them to 255; of 300 links the first 255 are
    // sent and the count says 255. The reader needs that count to find the item flag, which
    // follows directly after the last link.
    send(msg::SendSecreteChatMessage, receiverRoleId, receiver, content, counted<uint8_t>(links), itemFlag);
}

void SendHandler::sendChatMessage(uint32_t channel, std::string_view content,
                                  std::span<const std::string> links, uint8_t itemFlag) {
    send(msg::SendChatMessage, channel, content, counted<uint8_t>(links), itemFlag);
}

void SendHandler::reqChannelChatLimit(uint32_t channel) {
    send(msg::ReqChannelChatLimit, channel);
}

// Mail.

void SendHandler::getMailList(uint8_t itemsPerPage, uint8_t pagesPerRequest, int16_t firstPage) {
    // Items per page, then pages, then the first page in two bytes: 10, 3 and 1 give 0A 03 01 00.
    // The plaza lists use another order and a wider page number.
    send(msg::GetMailList, itemsPerPage, pagesPerRequest, firstPage);
}

void SendHandler::mailDetail(UnitIdRef mail) {
    send(msg::MailDetail, mail);
}

void SendHandler::mailGetItem(UnitIdRef mail) {
    send(msg::MailGetItem, mail);
}

void SendHandler::mailDelete(UnitIdRef mail) {
    send(msg::MailDelete, mail);
}

void SendHandler::mailGetAllItem() {
    send(msg::MailGetAllItem);
}

void SendHandler::mailOneKeyDeleteAll() {
    send(msg::MailOneKeyDeleteAll);
}

// Marriage.

void SendHandler::reqPrepPropose() {
    send(msg::ReqPrepPropose);
}

void SendHandler::reqAcceptDevorce(int16_t accept) {
    // The cast sets the width: without it the `int16_t` would be sent as two bytes. The value has
    // to fit in a signed byte, as only the low eight bits go out.
    send(msg::ReqAcceptDevorce, static_cast<int8_t>(accept));
}

void SendHandler::reqWedingHall(UnitIdRef weddingHall) {
    send(msg::ReqWedingHall, weddingHall);
}

void SendHandler::reqAccepted(uint8_t accept, uint8_t weddingKind) {
    send(msg::ReqAccepted, accept, weddingKind);
}

void SendHandler::reqFriend2Hall(uint32_t roleId) {
    send(msg::ReqFriend2Hall, roleId);
}

void SendHandler::reqPropose(uint8_t weddingKind) {
    send(msg::ReqPropose, weddingKind);
}

void SendHandler::reqMarrayMsg(uint8_t kind) {
    send(msg::ReqMarrayMsg, kind);
}

void SendHandler::reqAgreemDevorcePre() {
    send(msg::ReqAgreemDevorcePre);
}

void SendHandler::reqAgreemDevorce() {
    send(msg::ReqAgreemDevorce);
}

void SendHandler::reqEnforcePre() {
    send(msg::ReqEnforcePre);
}

void SendHandler::reqDevorceEnforce() {
    send(msg::ReqDevorceEnforce);
}

void SendHandler::reqHallList() {
    send(msg::ReqHallList);
}

void SendHandler::reqMoveOutHall() {
    send(msg::ReqMoveOutHall);
}

// The plaza.

void SendHandler::squareCacheDataRq() {
    send(msg::SquareCacheDataRq);
}

// The first page leads with four bytes, and pages per request come before items per page, the
// reverse of `getMailList`. Page 1, 3 pages, 10 items and kind 0 give 01 00 00 00 03 0A 00.
void SendHandler::squarePlayerListRq(uint32_t firstPage, uint8_t pagesPerRequest, uint8_t itemsPerPage,
                                     uint8_t listKind) {
    send(msg::SquarePlayerListRq, firstPage, pagesPerRequest, itemsPerPage, listKind);
}

// Starts with the same six bytes of paging as `squarePlayerListRq`, followed by four single bytes,
// ten in all. `squareSearchExactRq` shares that start but ends in a name.
void SendHandler::squareSearchFuzzyRq(uint32_t firstPage, uint8_t pagesPerRequest, uint8_t itemsPerPage,
                                      uint8_t filter1, uint8_t filter2, uint8_t filter3, uint8_t option) {
    send(msg::SquareSearchFuzzyRq, firstPage, pagesPerRequest, itemsPerPage, filter1, filter2, filter3,
         option);
}

void SendHandler::squareSearchExactRq(uint32_t firstPage, uint8_t pagesPerRequest, uint8_t itemsPerPage,
                                      std::string_view name) {
    send(msg::SquareSearchExactRq, firstPage, pagesPerRequest, itemsPerPage, name);
}

void SendHandler::squarePlayerDetailRq(uint32_t roleId) {
    send(msg::SquarePlayerDetailRq, roleId);
}

// The text comes first, so the position of the three choices depends on its length.
void SendHandler::squareDataModifyRq(std::string_view text, uint8_t choice1, uint8_t choice2,
                                     uint8_t choice3) {
    send(msg::SquareDataModifyRq, text, choice1, choice2, choice3);
}

void SendHandler::squareSignatureRq(std::string_view signature) {
    send(msg::SquareSignatureRq, signature);
}

void SendHandler::squareConcernRq(uint32_t roleId, uint8_t followFlag) {
    send(msg::SquareConcernRq, roleId, followFlag);
}

void SendHandler::squareFlowersInfoRq() {
    send(msg::SquareFlowersInfoRq);
}

void SendHandler::squareFlowersSendRq(uint32_t roleId, uint8_t choice) {
    send(msg::SquareFlowersSendRq, roleId, choice);
}

void SendHandler::squareMsgPlayerRq(uint32_t roleId) {
    send(msg::SquareMsgPlayerRq, roleId);
}

void SendHandler::squareMsgSystemRq(uint32_t value) {
    send(msg::SquareMsgSystemRq, value);
}

void SendHandler::squareMsgSendRq(uint32_t roleId, std::string_view message) {
    send(msg::SquareMsgSendRq, roleId, message);
}

void SendHandler::squareMsgPlayerDelRq(uint32_t messageId) {
    send(msg::SquareMsgPlayerDelRq, messageId);
}

void SendHandler::squareMsgSystemDelRq(uint32_t messageId) {
    send(msg::SquareMsgSystemDelRq, messageId);
}

// Teams, nations, rankings and other business between players.

void SendHandler::getPlayerList(uint8_t listKind, uint8_t mode) {
    send(msg::GetPlayerList, listKind, mode);
}

void SendHandler::inviteTeam(int32_t roleId) {
    send(msg::InviteTeam, roleId);
}

void SendHandler::kickoutTeam(int32_t roleId) {
    send(msg::KickoutTeam, roleId);
}

// Refusing and agreeing both send just the inviter's role id; the answer itself lies in the
// message type.
void SendHandler::teamInvite_Refuse(int32_t inviterRoleId) {
    send(msg::TeamInvite_Refuse, inviterRoleId);
}

void SendHandler::teamInvite_Agree(int32_t inviterRoleId) {
    send(msg::TeamInvite_Agree, inviterRoleId);
}

void SendHandler::quitTeam() {
    send(msg::QuitTeam);
}

void SendHandler::transferLeader(int32_t roleId) {
    send(msg::TransferLeader, roleId);
}

// `waitForTeam` takes four bytes although the flag beside it takes one, so the body is nine bytes
// long.
void SendHandler::enterUnderCity(int32_t dungeonId, int32_t waitForTeam, uint8_t flag) {
    send(msg::EnterUnderCity, dungeonId, waitForTeam, flag);
}

void SendHandler::pkRobot(uint8_t source, uint32_t index, uint8_t feeConfirmed) {
    send(msg::PkRobot, source, index, feeConfirmed);
}

void SendHandler::getPKRobotRankingList() {
    send(msg::GetPKRobotRankingList);
}

void SendHandler::randomRoleName() {
    // The server id is read from the shared login data at the time of the call, so it has to be
    // set before this is used. Its declared type also sets the width of the field, which means a
    // change in the login data can change this body.
    send(msg::RandomRoleName, SocketController::loginData().serverId);
}

void SendHandler::achieventRank() {
    send(msg::AchieventRank);
}

void SendHandler::getFoeList() {
    send(msg::GetFoeList);
}

void SendHandler::initNation() {
    send(msg::InitNation);
}

void SendHandler::reqPlayerLegionName(int32_t roleId) {
    send(msg::ReqPlayerLegionName, roleId);
}

void SendHandler::reqRunBusinessPlayerInvite(std::string_view playerName) {
    send(msg::ReqRunBusinessPlayerInvite, playerName);
}

void SendHandler::reqLegionBattleInfo() {
    send(msg::ReqLegionBattleInfo);
}

void SendHandler::reqJoinLegionBattle(int32_t kind) {
    send(msg::ReqJoinLegionBattle, kind);
}

void SendHandler::reqClearLegionTimeLeft() {
    send(msg::ReqClearLegionTimeLeft);
}

void SendHandler::reqLegionUnderCityRank() {
    send(msg::ReqLegionUnderCityRank);
}

void SendHandler::activeRankInfo(uint8_t rankingKind) {
    send(msg::ActiveRankInfo, rankingKind);
}

} // namespace quivane
