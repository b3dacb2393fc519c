// The account service's side of the login road: login, registration and the server list.

#include "Classes/login/LoginScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/login/AccountServiceReply.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/servers/RecomAndLastLoginUi.h"
#include "Classes/login/servers/SelectServerNewListScene.h"
#include "Classes/login/servers/ServerChoice.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "quivanelab/core/Strings.h"

namespace quivane {

namespace {

constexpr TextId kUnderMaintenance{TextFile::Warning, 182};

// The Ky SDK hears of each login result it has to finish: 0 goes with an empty message, 1 with the
// reply's own.
constexpr int kKyLoggedIn = 0;
constexpr int kKyRefused = 1;

// A name that the reply lacks leaves the field alone, so a value from an earlier reply or from the
// saved login survives.
void takeIfPresent(const AccountServiceReply& reply, std::string_view name, std::string& field) {
    if (auto value = reply.find(name))
        field = std::move(*value);
}

/// The list has the address and the last role of the saved login's server.
void takeLastServer(const ServerListInfo& server) {
    // The address, port and work state go into the login record because a fast enter connects by
    // them as soon as the list has been read.
    LoginData& login = *MainController::loginData;
    login.serverIp = server.address;
    login.serverPort = server.port;
    login.lastServerOpen = server.workState;
    updateLastServer(server);
    LoginScene::m_sPreLv = server.lastRole.level;
    LoginScene::m_sPreGender = server.lastRole.gender;
    LoginScene::m_sPreNation = server.lastRole.race;
    LoginScene::m_sPreProId = server.lastRole.profession;
}

// Takes a text such as "12,34" as 12 and 34. Both parts must be numbers before either field is
// written, so "12" or "12,x" leaves the old pair whole.
void takePosition(const std::string& text, LoginData& login) {
    const std::vector<std::string> parts = qv::stringSplit(text, ",");
    int32_t first = 0;
    int32_t second = 0;
    if (parts.size() == 2 && qv::stringToInt(parts[0], &first) && qv::stringToInt(parts[1], &second)) {
        login.positionFirst = first;
        login.positionSecond = second;
    }
}

/// False when the SDK must first authorize the token, after which it logs in again.
bool passToMobage(const AccountServiceReply& reply) {
    // Stored before the code is looked for, since the authorization below reads them from here.
    Sdk_mobage::mobage_token = reply.get("token");
    Sdk_mobage::mobage_secret = reply.get("secret");
    if (reply.find("code"))
        return true;
    Sdk_mobage::authmobageSDK(Sdk_mobage::mobage_token, Sdk_mobage::mobage_secret);
    return false;
}

} // namespace

void LoginScene::processHttpPacket(const HttpResponsetPacket& packet) {
    // A login goes on as raw text, because parserLogin reads the same XML once more. The other
    // requests share one parsed reply, and a type without a case is ignored.
    if (packet.type == AccountRequest::Login)
        return onAccountLogin(packet.data);
    const AccountServiceReply reply(packet.data);
    switch (packet.type) {
    case AccountRequest::Register:
        return onAccountRegistered(reply);
    case AccountRequest::ServerList:
        return onServerListRefreshed(reply);
    case AccountRequest::ChangePassword:
        // The message is shown for a refusal and for a success alike.
        closeNetWait();
        return showError(reply.message());
    default:
        return;
    }
}

void LoginScene::onAccountLogin(const std::string& xml) {
    const AccountServiceReply reply(xml);
    // Closed before the result is looked at, so that no way out of this method leaves the wait
    // standing.
    closeNetWait();
    if (!reply.succeeded()) {
        showError(reply.message());
        if (ThirdSdkMgr::isKYCocode())
            Sdk_ky::qvLoginFinishCall(kKyRefused, reply.message());
        return;
    }
    if (ThirdSdkMgr::isTCVersion())
        showError("Login succeed");
    // A reply without a code ends here: the server list is not read and no screen changes until
    // the authorized login brings another reply.
    if (ThirdSdkMgr::isMobageCocode() && !passToMobage(reply))
        return;
    // parserLogin does not read the token, so the channels that need it take it here.
    if (ThirdSdkMgr::isBDDKCocode() || ThirdSdkMgr::is360Cocode())
        takeIfPresent(reply, "token", MainController::loginData->token);
    if (ThirdSdkMgr::isKYCocode())
        Sdk_ky::qvLoginFinishCall(kKyLoggedIn, "");

    // Comes before the change of screen, so that the zoned list and the recommended servers are
    // already those of this reply. In a fast enter it also starts the connection to the game
    // server.
    parserLogin(xml);
    if (ThirdSdkMgr::isVnVersion())
        Sdk_vn::showIcon(0);
    changeToRecomList();
    // Comes after parserLogin, which may have replaced the account's name.
    if (ThirdSdkMgr::isSdkQVPush()) {
        const PublicConst& build = *PublicConst::getInstance();
        Sdk_QVPush::startPushService(serverAccount(), build.getAppid(), build.getCocode());
    }
}

void LoginScene::parserLogin(const std::string& xml) {
    const AccountServiceReply reply(xml);
    LoginData& login = *MainController::loginData;
    // The traditional-Chinese edition keeps the service's name beside the account instead of over
    // it.
    takeIfPresent(reply, "username", ThirdSdkMgr::isTCVersion() ? login.userName : login.account);
    takeIfPresent(reply, "sign", login.sign);
    if (const auto time = reply.find("time"))
        qv::stringToU64(*time, &login.signTime);
    // Must precede the fast enter below: reading the list is what brings the saved server's
    // address, port and work state into the record. If the saved server is not in the list, they
    // stay as they were.
    parserServerList(reply.get("srvlist"));
    takePosition(reply.get("position"), login);
    login.recomList = reply.get("recom");

    if (!login.fastEnter)
        return;
    // A server under maintenance gets a message box instead of a connection.
    if (login.lastServerOpen != ServerListInfo::kMaintenance)
        reconnect(login.serverIp, login.serverPort, 0);
    else
        getPopUpNode()->createPopUpUI("weifu_ok", "", text(kUnderMaintenance), this);
}

void LoginScene::parserServerList(const std::string& text) {
    // The qualifier is needed: without it the name would find this method itself, which would then
    // call itself without end.
    SelectServerNewListScene::serverSelectData = quivane::parserServerList(text);
    for (const ServerListZoneInfo& area : SelectServerNewListScene::serverSelectData) {
        for (const ServerListInfo& server : area.servers) {
            if (isLastServer(area.id, server))
                takeLastServer(server);
        }
    }
}

uint8_t LoginScene::refreshServerList(const std::string& text) {
    return uint8_t(quivane::refreshServerList(SelectServerNewListScene::serverSelectData, text));
}

void LoginScene::onAccountRegistered(const AccountServiceReply& reply) {
    closeNetWait();
    showError(reply.message());
    if (!reply.succeeded())
        return;
    // The token has to be in the record before the login to the new account starts.
    if (ThirdSdkMgr::isBDDKCocode())
        takeIfPresent(reply, "token", MainController::loginData->token);
    logInToNewAccount();
    if (ThirdSdkMgr::isSingapore())
        Sdk_Singapore::purchaseEvent("Registration", "", "");
}

void LoginScene::onServerListRefreshed(const AccountServiceReply& reply) {
    // It is enough that the panel exists, shown or not. The zoned list is then left alone, and
    // only the recommended servers are taken from the reply.
    if (auto* panel = screen<RecomAndLastLoginUi>(kRecommendedServers)) {
        MainController::loginData->recomList = reply.get("recom");
        return panel->updateAllData(MainController::loginData->recomList);
    }
    // With nothing known yet there are no states to refresh, so the whole list is read and its
    // screen built.
    if (SelectServerNewListScene::serverSelectData.empty()) {
        parserServerList(reply.get("srvlist"));
        changeToServerList();
        return;
    }
    auto* list = screen<SelectServerNewListScene>(kServerList);
    // The refresh stands first in the condition so that new states are kept even when there is no
    // list screen. Results 0 and 2 redraw nothing.
    if (refreshServerList(reply.get("srvlist")) == uint8_t(ListChange::States) && list)
        list->initServerContent();
}

} // namespace quivane
