// The scene's share of the protocol. A fast reconnect goes: zone choice, server switch, validation, entering.

#include "Classes/app/ConnectionTexts.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/instance/pvp/PvpArenaManage.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/net/messages/account.h"
#include "Classes/net/messages/role.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/WorldNotes.h"
#include "quivanelab/core/PlatformHelper.h"

#include <algorithm>

namespace quivane {

namespace {

using namespace connection_text;

constexpr TextId kReconnect{TextFile::Menu, 215};

constexpr TextId kConnectionFailed{TextFile::Warning, 129};
constexpr TextId kReconnectFailed{TextFile::Warning, 229};
constexpr TextId kMovementRefused{TextFile::Warning, 500};

constexpr int kReconnectSeconds = 20;
constexpr int kReconnectWaitId = 1000;

/// What the server knows the account by.
const std::string& accountName() {
    // The name chosen here goes into the zone choice, the validation and the entering alike, so
    // the three agree. The role request uses `account` in either case.
    const LoginData& login = *MainController::loginData;
    return ThirdSdkMgr::isTCVersion() ? login.userName : login.account;
}

/// The server says why beforehand, in messages that the world keeps a note of.
TextId whyServerClosed(const WorldNotes& notes) {
    // More than one note can be set, and the first match wins: with both a refused movement and a
    // kick noted, the player reads about the movement.
    if (notes.movementRefused)
        return kMovementRefused;
    if (notes.kickedFlag)
        return kLoggedInElsewhere;
    if (notes.replacedFlag)
        return kLoggedOutByServer;
    return kClosedByServer;
}

} // namespace

// Both the dispatch and ownTypes read this table, so a message added here is covered in both. The
// two server replies share one handler, which reads the same fields from either.
const GameScene::OwnMessage GameScene::kOwnMessages[] = {
    {msg::SelectServerReply, &GameScene::onServerSwitch},
    {msg::ValidateClientReply, &GameScene::onValidated},
    {msg::EnterGameReply, &GameScene::onEnterReply},
    {msg::SelectZoneServerReply, &GameScene::onServerSwitch},
};

void GameScene::processPacket(NetPackage& package) {
    const auto own = std::ranges::find(kOwnMessages, package.getType(), &OwnMessage::type);
    (this->*(own != std::end(kOwnMessages) ? own->handle : &GameScene::offerToWorldAndMenu))(package);
    // This follows every package, whichever handler took it, and needs a world. The pump is
    // scheduled only when there is one.
    world_->clearFresh();
}

std::vector<MessageType> GameScene::ownTypes() const {
    std::vector<MessageType> types;
    for (const OwnMessage& own : kOwnMessages)
        types.push_back(own.type);
    // The table is not kept in order of type, so the list is sorted before it is handed out.
    std::ranges::sort(types);
    return types;
}

void GameScene::onEnterReply(NetPackage& package) {
    package.succeeded() ? offerToWorldAndMenu(package) : overTimeResult();
}

void GameScene::offerToWorldAndMenu(NetPackage& package) {
    // The world has the first say, and the menu sees only what the world does not take.
    if (!world_->processMess(package))
        menu_->processMess(package);
}

void GameScene::onServerSwitch(NetPackage& package) {
    package.popString();
    package.skip(sizeof(uint32_t));
    // The reads must keep the order of the fields in the package, and the skipped ones count too:
    // a string and four bytes before the host, eight bytes after the key.
    const std::string host = package.popString();
    const uint16_t port = package.popU16();
    const std::string validateKey = package.popString();
    package.skip(2 * sizeof(uint32_t));
    // One test after the last read covers all the fields, so a refused or short package never
    // changes the login data or the socket.
    if (!package.succeeded() || package.truncated())
        return overTimeResult();

    LoginData& login = *MainController::loginData;
    // The key is stored because entering the game sends it again once the server has validated the
    // client.
    login.validateKey = validateKey;
    SocketController::reConnect(host, port, login.zoneId);
    SendHandler::validateClient(accountName(), login.validateKey);
}

void GameScene::onValidated(NetPackage& package) {
    if (!package.succeeded())
        return overTimeResult();
    const LoginData& login = *MainController::loginData;
    const PublicConst& build = *PublicConst::getInstance();
    // Both requests go out together without waiting for the roles. The answer to the second one
    // comes back through onEnterReply.
    SendHandler::getRoles(login.account, login.serverId);
    SendHandler::enterGame(accountName(), login.validateKey, login.serverId,
                           qv::PlatformHelper::getDeviceUUID(), build.getCocode(), build.getPlatform());
}

void GameScene::pingServer(float seconds) {
    SocketController::Ping();
    // The elapsed time loses its fraction: 10.02 seconds is sent as 10.
    SendHandler::checkTime(int32_t(seconds));
}

void GameScene::checkConnection() {
    const int closeCode = SocketController::getCloseResult();
    // Codes up to `kConnected` do not mean that a connection has ended, so there is nothing to
    // tell.
    if (closeCode <= SocketController::kConnected)
        return;
    PvpArenaManage::setBattleAgain(false);
    UserData& user = *MainController::userData;
    // The prologue is played offline, so a closed connection neither interrupts it nor shows a
    // box.
    if (user.getIsSingleMode())
        return;
    if (user.isOnHook())
        user.onHookActionStop(false);
    // Everything open is closed before the reason is shown. In the other order, closing the
    // pop-ups could take the new box with them.
    closeScreens();
    menu_->closeTopMessage();
    menu_->closPopUpNode();
    showCloseReason(closeCode);
    // The code is reset so that the next pump does not close the screens and show the box again
    // for the same event.
    SocketController::setCloseResult(SocketController::kNothingToReport);
}

void GameScene::showCloseReason(int closeCode) {
    // A time-out, a failed read and a missing network may be cured by reconnecting. A close by the
    // server, or a code not listed here, leads to the login, the latter with the code in its text.
    switch (closeCode) {
    case SocketController::kConnectTimedOut:
        return createFastConnentUI(text(kConnectTimedOut));
    case SocketController::kClosedByServer:
        return createExitToLoginUI(text(whyServerClosed(world_->notes())));
    case SocketController::kReadFailed:
        return createFastConnentUI(text(kConnectionLost));
    case SocketController::kNoNetwork:
        return createFastConnentUI(text(kNoNetwork));
    default:
        return createExitToLoginUI(text(kConnectionFailed, closeCode));
    }
}

void GameScene::createFastConnentUI(const std::string& message) {
    showConnectionBox(message, PublicConst::getInstance()->getLoginType() != PublicConst::kLoginOverSocket);
}

void GameScene::createExitToLoginUI(const std::string& message) {
    showConnectionBox(message, false);
}

void GameScene::showConnectionBox(const std::string& message, bool offerReconnect) {
    PopUpNode* holder = popUpHolder();
    if (!holder)
        return;
    // Without a reconnect offer the second button has an empty action and is captioned as cancel.
    if (PopUpUI* box =
            holder->createPopUpUI(kLeaveAction, offerReconnect ? kReconnectAction : "", message, this)) {
        box->setOkCancelString(text(kOk), text(offerReconnect ? kReconnect : kCancel));
        connectionBox_ = box->watch();
    }
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance())
        guide->setClose(false);
}

// Starts the chain that the handlers above continue: the zone reply names the host to switch to,
// validation follows, then entering. The wait is put up first with this scene as its listener, so
// a chain that stalls for 20 seconds can end in overTimeResult.
void GameScene::fastConnect() {
    const LoginData& login = *MainController::loginData;
    if (TopMessage* overlay = TopMessage::getInstance())
        overlay->setNetWaiting(this, kReconnectSeconds, kReconnectWaitId);
    SocketController::reConnect(login.serverIp, login.serverPort, 0);
    SendHandler::selectZoneServer(accountName(), login.zoneId, login.serverId, login.sign, login.signTime);
}

void GameScene::overTimeResult() {
    // A refusal ends the wait too, or its time-out would report the failure a second time.
    closeNetWait();
    // A failed reconnect offers only the way to the login, not another try.
    createExitToLoginUI(text(kReconnectFailed));
}

} // namespace quivane
