// What the login road asks of the servers. Passwords and tokens must not be logged.

#include "Classes/login/LoginScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/login/AccountServiceRequest.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/SavedLogin.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/net/messages/account.h"
#include "Classes/pay/ChannelToken.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/social/chat/ChatData.h"
#include "engine/base/Log.h"
#include "quivanelab/core/PlatformHelper.h"

#include <algorithm>
#include <cstdio>

namespace quivane {

namespace {

constexpr int8_t kKyAccount = 29;
/// Above it only the game's own SDK has a type.
constexpr int8_t kLastChannelType = 42;
/// The platform that the UC channel's check expects.
constexpr int32_t kUcPlatform = 6;
constexpr int32_t kSocketLoginWaitSeconds = 20;

struct AccountMark {
    std::string_view text;
    int8_t type;
};

// A mark comes before every shorter one that it begins with.
constexpr AccountMark kAccountMarks[] = {
    {".dl", 1},      {".uc", 2},      {".91", 3},      {".360", 4},    {".pps", 10},      {".pptv", 13},
    {".pp", 5},      {".bddk", 6},    {".bd", 27},     {".xm", 9},     {".dena", 11},     {"e7w", 12},
    {".3g", 15},     {".wf", 25},     {".4399", 23},   {".oppo", 14},  {".wdj", 17},      {".lenovo", 18},
    {".jinli", 32},  {".kudong", 19}, {".weibo", 20},  {".qc", 21},    {".pipa", 26},     {".qq", 28},
    {".ky", 29},     {".5gwan", 31},  {".itools", 33}, {".ylong", 34}, {".bykernel", 35}, {".mumayi", 36},
    {".shiyao", 37}, {".ypoint", 38},
};
/// These do not count in the channel of the game's own SDK.
constexpr AccountMark kLaterAccountMarks[] = {{".ttgame", 39}, {".i4", 40}, {".lvan", 41}};

std::optional<int8_t> typeByMark(std::string_view account, std::span<const AccountMark> marks) {
    for (const AccountMark& mark : marks) {
        if (LoginScene::mystrstr(account, mark.text) != -1)
            return mark.type;
    }
    return std::nullopt;
}

struct Credentials {
    int8_t type = 0;
    std::string name{};
    std::string password{};
    std::string token{};
    std::string extension{};
};

/// Two channels also make their user id the login record's account.
Credentials takeCredentials(int8_t type, LoginData& login) {
    switch (type) {
    case LoginScene::kOwnAccount:
    case LoginScene::kTaiwanAccount:
        return {.type = type, .name = login.account, .password = login.password};
    case LoginScene::kBddkAccount:
        return {.type = type, .name = LoginScene::userName, .password = login.password};
    case login_type::kMobage:
        return {.type = type, .name = login.sdkUid, .extension = login.sdkExtension};
    case login_type::kDoveviv:
        login.account = login.sdkUid;
        login.password.clear();
        break;
    case kKyAccount:
        if (login.sdkUid.empty())
            return {.type = type, .name = "0", .token = login.token, .extension = login.sdkExtension};
        login.account = login.sdkUid;
        login.password = login.token;
        return takeCredentials(LoginScene::kOwnAccount, login);
    case login_type::kVietnam:
    case login_type::kIndonesia:
        return {.type = type, .name = login.account, .token = login.token};
    case login_type::kLvyou:
        return {.type = type,
                .name = login.sdkUid,
                .token = jsonObject({{"token", login.token}}),
                .extension = login.sdkExtension};
    default:
        if (type < 0 || (type > kLastChannelType && type != login_type::kOwnSdk))
            return {.type = type};
    }
    return {.type = type, .name = login.sdkUid, .token = login.token, .extension = login.sdkExtension};
}

void logInOverSocket(const Credentials& credentials) {
    const PublicConst& build = *PublicConst::getInstance();
    const std::string device = qv::PlatformHelper::getDeviceUUID();
    MainController::getInstance()->netConnect();
    SendHandler::loginServer({.accountType = uint8_t(credentials.type),
                              .account = credentials.name,
                              .password = credentials.password,
                              .platform = build.getPlatform(),
                              .updateVersion = build.getUpdateVer(),
                              .channelCode = build.getCocode(),
                              .deviceId = device});
}

/// False when the password could not be encrypted, which has been told in place of any wait.
bool logInAtAccountService(const Credentials& credentials) {
    if (ThirdSdkMgr::isTCVersion()) {
        Sdk_tw::LoginGame(credentials.name, credentials.password, LoginGameCallBack);
        return true;
    }
    const PublicConst& build = *PublicConst::getInstance();
    const AccountSend sent = HttpServiceController::getInstance()->loginServer(
        credentials.name, credentials.password, build.getAppid(), build.getCocode(), credentials.type,
        build.getPlatform(), build.getUpdateVer(), credentials.token, credentials.extension);
    tellWhenUnsent(sent);
    return sent != AccountSend::PasswordNotEncrypted;
}

/// How the Taiwan publisher's numbers for the servers of a channel begin; 0 for a channel that has none.
int publisherServerPrefix(int channelCode) {
    if (ThirdSdkMgr::isKoreaVersion())
        return 604;
    if (ThirdSdkMgr::isSdkThai())
        return 719;
    switch (channelCode) {
    case 1180:
        return 610;
    case 1623:
        return 609;
    case 1389:
    case 1591:
        return 529;
    default:
        return 0;
    }
}

} // namespace

bool LoginScene::logsInOverSocket() {
    return PublicConst::getInstance()->getLoginType() == PublicConst::kLoginOverSocket;
}

bool LoginScene::logsInAtAccountService() {
    return PublicConst::getInstance()->getLoginType() == PublicConst::kLoginOverHttp;
}

int LoginScene::mystrstr(std::string_view text, std::string_view pattern, int start) {
    const size_t from = size_t(std::max(start, 1) - 1);
    if (from > text.size())
        return -1;
    const size_t found = text.find(pattern, from);
    return found == std::string_view::npos ? -1 : int(found) + 1;
}

int8_t LoginScene::getAccontType(std::string_view account) {
    if (account.empty())
        return kTypeFromAccount;
    if (const auto type = typeByMark(account, kAccountMarks))
        return *type;
    if (ThirdSdkMgr::isQVSdkCocode())
        return login_type::kOwnSdk;
    return typeByMark(account, kLaterAccountMarks).value_or(kOwnAccount);
}

const std::string& LoginScene::serverAccount() {
    const LoginData& login = *MainController::loginData;
    return ThirdSdkMgr::isTCVersion() ? login.userName : login.account;
}

void LoginScene::loginServer(int8_t type) {
    LoginData& login = *MainController::loginData;
    if (type == kTypeFromAccount)
        type = getAccontType(login.account);
    if (type == kTypeFromAccount)
        return;

    const Credentials credentials = takeCredentials(type, login);
    if (logsInOverSocket()) {
        logInOverSocket(credentials);
        waitFor(msg::LoginServerReply, kSocketLoginWaitSeconds);
    } else if (logsInAtAccountService()) {
        if (logInAtAccountService(credentials))
            showNetWait();
    } else {
        engine::log("login type %d logs in neither over the socket nor at the account service",
                    int(PublicConst::getInstance()->getLoginType()));
    }
}

void LoginScene::loginSeverSdk(int8_t type, const std::string& uid, const std::string& token,
                               const std::string& extension) {
    LoginData& login = *MainController::loginData;
    login.validateKey.clear();
    login.sdkUid = uid;
    login.token = token;
    login.sdkExtension = extension;
    loginServer(type);
}

void LoginScene::UCAccountVerification(const std::string& account, const std::string& accountPassword) {
    const PublicConst& build = *PublicConst::getInstance();
    SendHandler::UCAccountVerification({.account = account,
                                        .password = accountPassword,
                                        .platform = kUcPlatform,
                                        .updateVersion = build.getUpdateVer(),
                                        .channelCode = build.getCocode(),
                                        .deviceId = {}});
    waitFor(msg::UCAccountVerificationReply);
}

void LoginScene::reconnect(const std::string& host, uint16_t port, uint32_t) {
    const LoginData& login = *MainController::loginData;
    SocketController::reConnect(host, port, 0);
    showNetWait();
    SendHandler::selectZoneServer(serverAccount(), login.zoneId, login.serverId, login.sign, login.signTime);
}

void LoginScene::InitVeltraServer(int32_t picId) {
    if (!ThirdSdkMgr::isTCVersion())
        return;
    char number[32] = "";
    if (const int prefix = publisherServerPrefix(PublicConst::getInstance()->getCocode()))
        std::snprintf(number, sizeof number, "%d%03lld", prefix, picId + 1LL);
    Sdk_tw::InitServerListForAndroid(number);
}

void LoginScene::enterGame(const std::string& account) {
    const LoginData& login = *MainController::loginData;
    const PublicConst& build = *PublicConst::getInstance();
    SendHandler::enterGame(account, login.validateKey, login.serverId, qv::PlatformHelper::getDeviceUUID(),
                           build.getCocode(), build.getPlatform());
}

void LoginScene::saveLoginData() {
    const LoginData& login = *MainController::loginData;
    if (!saveLogin(login, ThirdSdkMgr::isBDDKCocode() ? userName : login.account))
        engine::log("the saved login could not be written");
}

void LoginScene::getGameInitData() {
    ChatData::getInstance();
    SendHandler::getEquipPack();
    SendHandler::getPacksack();
    SendHandler::getFashionPacksack();
    LegionManager::Intance()->LM_GetUserInfo();
    SendHandler::reqSouleInfo();
}

} // namespace quivane
