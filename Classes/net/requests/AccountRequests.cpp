/*
 * Turns account, login and role actions into messages: each method passes `send` one message type
 * and the body fields in their wire order. Three login variants share the fields built by
 * `loginHead` and differ in what follows them. Most values come from the caller, but
 * `selectZoneServer` also reads `PublicConst` and the device ID, and `checkRoleName` reads the
 * shared login data. Nothing is returned, so a caller learns no result here.
 */
#include "Classes/net/SendHandler.h"

#include "Classes/app/PublicConst.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/messages/account.h"
#include "Classes/net/messages/role.h"
#include "Classes/net/requests/RequestBody.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Log.h"
#include "quivanelab/core/PlatformHelper.h"

namespace quivane {

using namespace request;

namespace {

// Ends the shared login head, so all three login variants announce the same number.
constexpr int16_t kProtocolNumber = 59;
// Sent by both `getRoles` and `enterGame`; changing it changes both bodies.
constexpr uint8_t kClientKind = 2;

/// The fields with which every login body begins. The server expects the zeros and the empty text.
auto loginHead(const SocketLogin& login) {
    // The tuple's element types are deduced from these arguments, so the zeros spell out their
    // widths; a plain 0 would become an int. The order is part of the message too: eleven fields,
    // from the account type to the protocol number.
    return std::tuple(login.accountType, login.account, uint32_t{0}, login.password, login.platform,
                      uint32_t{0}, uint8_t{0}, std::string_view(), login.updateVersion, login.channelCode,
                      kProtocolNumber);
}

// True if any one of the four edition checks holds. It depends on the edition alone, not on
// whether the player typed a code.
bool editionHasRecruitCode() {
    return ThirdSdkMgr::isTCVersion() || ThirdSdkMgr::isOfficialVersion() ||
           ThirdSdkMgr::isAppStoreVersion() || ThirdSdkMgr::isWp8StoreVersion();
}

} // namespace

// The account and login service.

void SendHandler::loginServer(const SocketLogin& login) {
    // The device ID follows the shared head; `UCAccountVerification` sends the head alone.
    send(msg::LoginServer, loginHead(login), login.deviceId);
}

void SendHandler::AccountRegestration(std::string_view account, std::string_view password,
                                      uint16_t channelCode, uint16_t flag, std::string_view deviceId,
                                      uint8_t playedOffline) {
    send(msg::AccountRegestration, account, password, channelCode, flag, deviceId, playedOffline);
}

void SendHandler::selectServer(std::string_view account, int32_t zoneId, int32_t serverId) {
    // The two constant bytes, 0 and then 1, also follow the server ID in `selectZoneServer`.
    send(msg::SelectServer, account, zoneId, serverId, uint8_t{0}, uint8_t{1});
}

void SendHandler::refreshSeverList() {
    send(msg::RefreshSeverList);
}

void SendHandler::getNotice() {
    send(msg::GetNotice);
}

void SendHandler::changePass(std::string_view account, std::string_view oldPassword,
                             std::string_view newPassword, std::string_view newPasswordAgain) {
    // Both entries of the new password are sent as given and are not compared here. All four
    // arguments have the same type, so a swapped order still compiles.
    send(msg::ChangePass, account, oldPassword, newPassword, newPasswordAgain);
}

void SendHandler::checkAccount(std::string_view account) {
    send(msg::CheckAccount, account);
}

// Shares its message type with `checkAccount` but has a different body: a kind byte comes before
// the text, where `checkAccount` sends the text alone.
void SendHandler::checkAccountPass(uint8_t kind, std::string_view text) {
    send(msg::CheckAccount, kind, text);
}

void SendHandler::checkPass(std::string_view password) {
    send(msg::CheckPass, password);
}

void SendHandler::UCAccountVerification(const SocketLogin& login) {
    send(msg::UCAccountVerification, loginHead(login));
}

void SendHandler::mobileBind(std::string_view account, std::string_view password,
                             std::string_view phoneNumber) {
    send(msg::MobileBind, account, password, phoneNumber);
}

// Repeats the account and password of `mobileBind`, with the verification code in the place of the
// phone number.
void SendHandler::bindCheckCode(std::string_view account, std::string_view password,
                                std::string_view verificationCode) {
    send(msg::BindCheckCode, account, password, verificationCode);
}

void SendHandler::mobileDisBind(std::string_view account, std::string_view password,
                                std::string_view phoneNumber) {
    send(msg::MobileDisBind, account, password, phoneNumber);
}

void SendHandler::disBindCheckCode(std::string_view account, std::string_view password,
                                   std::string_view verificationCode) {
    send(msg::DisBindCheckCode, account, password, verificationCode);
}

void SendHandler::findAccountPass(std::string_view phoneNumber) {
    send(msg::FindAccountPass, phoneNumber);
}

void SendHandler::macInfo(std::string_view deviceId) {
    send(msg::MacInfo, uint8_t{0}, deviceId, uint32_t{0});
}

void SendHandler::checkUpdate(int32_t updateVersion, int32_t platform, int16_t channelCode) {
    send(msg::CheckUpdate, updateVersion, platform, channelCode);
}

void SendHandler::LoginServer_tw(std::string_view loginText) {
    // Does not use `loginHead`: the body is a 32-bit zero and one text that holds the login.
    send(msg::LoginServer_tw, uint32_t{0}, loginText);
}

void SendHandler::loginMobageServer(const SocketLogin& login, std::string_view first, std::string_view second,
                                    std::string_view third) {
    send(msg::LoginMobageServer, loginHead(login), login.deviceId, first, second, third);
}

void SendHandler::selectZoneServer(std::string_view account, int32_t zoneId, int32_t serverId,
                                   std::string_view sign, uint64_t signTime) {
    // These three are read when the request is sent, not taken from the caller. `auto` keeps each
    // getter's return type, so changing a getter changes the type of the field given to `send`.
    const auto platform = PublicConst::getInstance()->getPlatform();
    const auto channelCode = PublicConst::getInstance()->getCocode();
    const auto revision = PublicConst::getInstance()->getSVN();
    // The signature's time goes before the signature, the reverse of the parameter order.
    send(msg::SelectZoneServer, account, zoneId, serverId, uint8_t{0}, uint8_t{1}, signTime, sign, platform,
         channelCode, revision, qv::PlatformHelper::getDeviceUUID());
}

// Roles.

void SendHandler::CreateRole(uint32_t serverId, std::string_view account, std::string_view roleName,
                             uint8_t nation, uint8_t profession, uint8_t gender, uint32_t manu,
                             uint32_t model, uint8_t resourceType, uint32_t roadId, uint8_t isRandomName,
                             std::string_view recruitCode) {
    // A `string_view` need not end in a null character, which `%s` needs, so a temporary string is
    // made. It lives until the log call has returned.
    engine::log("SendHandler::CreateRole account:%s", std::string(account).c_str());
    // The recruit code comes last, so the other fields keep their places whatever the edition. An
    // empty code in an edition that has codes still goes through `onlyIf` with a true condition.
    send(msg::CreateRole, serverId, account, roleName, nation, profession, gender, manu, model, resourceType,
         roadId, isRandomName, onlyIf(editionHasRecruitCode(), recruitCode));
}

void SendHandler::getRoles(std::string_view account, int32_t serverId) {
    engine::log("getrole:%s %d", std::string(account).c_str(), serverId);
    // The body starts with the server ID and ends with the account, unlike the parameter list.
    send(msg::GetRoles, serverId, kClientKind, account);
}

void SendHandler::delRole(int32_t roleId, int32_t serverId) {
    send(msg::DelRole, roleId, serverId);
}

void SendHandler::enterGame(std::string_view account, std::string_view validateKey, int32_t serverId,
                            std::string_view deviceId, int32_t channelCode, int32_t platform) {
    // The platform goes before the channel code, although the parameters come the other way round.
    // Both are `int32_t`, so the compiler would not notice a swap.
    send(msg::EnterGame, account, validateKey, serverId, kClientKind, deviceId, platform, channelCode);
}

void SendHandler::exitGame() {
    send(msg::ExitGame);
}

void SendHandler::offLine() {
    send(msg::OffLine);
}

void SendHandler::quitToRole() {
    send(msg::QuitToRole);
}

void SendHandler::validateClient(std::string_view account, std::string_view validateKey) {
    send(msg::ValidateClient, account, validateKey);
}

void SendHandler::checkRoleName(std::string_view roleName) {
    // The server is the one in the shared login data at this moment, so that must be set first.
    // `CreateRole` takes its server ID from the caller instead, and the two have to agree for the
    // check to concern the same server.
    send(msg::CheckRoleName, SocketController::loginData().serverId, roleName);
}

void SendHandler::cancelQueue() {
    send(msg::CancelQueue);
}

} // namespace quivane
