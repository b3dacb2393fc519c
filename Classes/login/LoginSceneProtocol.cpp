// The game server's side of the login road: login, line switch, validation, role list, queue and entry.

#include "Classes/login/LoginScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/RoleProperty.h"
#include "Classes/login/TextInputScene.h"
#include "Classes/login/account/AccountRegistrationScene.h"
#include "Classes/login/role/RoleSelectScene.h"
#include "Classes/login/servers/SelectServerListScene.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/net/messages/account.h"
#include "Classes/net/messages/connection.h"
#include "Classes/net/messages/role.h"
#include "Classes/net/messages/world.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>

namespace quivane {

namespace {

constexpr TextId kFetchingRoles{TextFile::Warning, 185};
constexpr TextId kEnteringGame{TextFile::Warning, 186};

/// The result of a role list that has the player wait in the queue.
constexpr uint8_t kQueued = 4;
// Goes with the download box that onMapEntry opens.
constexpr uint8_t kDownloadBoxPriority = 1;

// The record is shared with the account service's side, and it must exist before the first packet
// is handled, as it is used without a test.
LoginData& login() {
    return *MainController::loginData;
}

// Turns a token that came as {"token":"abc"} into abc. A token that is empty or has no such key
// stays as it is.
void unwrapToken() {
    std::string token;
    if (LoginScene::get_json_data(login().token, "token", token) == 0)
        login().token = std::move(token);
}

void loginSuccess(const std::string& name) {
    login().account = name;
    // Another account than the saved one has not entered the game yet. A fast enter keeps the
    // mark, and onEnterReply sets it again once an entry succeeds.
    if (!login().fastEnter && name != LoginScene::userName)
        login().enteredGame = false;
    LoginScene::saveLoginData();
}

void loginSuccess_360(const std::string& name) {
    unwrapToken();
    loginSuccess(name);
}

// The order matters: the record is saved while it still has the name used for the login, and only
// then do the names change places. With account A and a reply of B, userName becomes A and account
// becomes B.
void loginSuccess_BDDK(const std::string& name) {
    unwrapToken();
    LoginScene::saveLoginData();
    LoginScene::userName = std::exchange(login().account, name);
}

// The reply's name goes beside the account and does not replace it, as in parserLogin.
void loginSuccess_tw(const std::string& name) {
    login().enteredGame = false;
    login().userName = name;
    LoginScene::saveLoginData();
}

void acceptLogin(const std::string& name) {
    // Until another server is chosen, the one that is saved again keeps its picture.
    if (login().picId == 0 && login().serverId == LoginScene::preServerId)
        login().picId = login().lastPicId;

    // Each branch saves the record, so the picture must have been settled above.
    if (ThirdSdkMgr::isBDDKCocode())
        loginSuccess_BDDK(name);
    else if (ThirdSdkMgr::is360Cocode())
        loginSuccess_360(name);
    else if (ThirdSdkMgr::isTCVersion())
        loginSuccess_tw(name);
    else
        loginSuccess(name);
}

// The answer comes to onRoleList.
void requestRoles() {
    SendHandler::getRoles(login().account, login().serverId);
}

void logInAgain() {
    showNetWait();
    LoginScene::loginServer(LoginScene::kTypeFromAccount);
}

/// Closes the net wait. False for a refusal, whose text is shown.
bool acceptAnswer(NetPackage& package) {
    // On success nothing has been popped yet, so the caller goes on reading at the package's next
    // field.
    closeNetWait();
    if (!package.succeeded())
        showRefusal(package);
    return package.succeeded();
}

// A success is silent here. The text and the login to the new account follow with the reply that
// onRegistered handles.
void onRegistrationAsked(NetPackage& package) {
    if (!package.succeeded())
        showRefusal(package);
}

void onPasswordChanged(NetPackage& package) {
    closeNetWait();
    showError(package.popString());
}

void onUcAccountChecked(NetPackage& package) {
    closeNetWait();
    const std::string answer = package.popString();
    Sdk_uc::setLoginResult(package.succeeded() ? answer : "");
}

void onMobageToken(NetPackage& package) {
    if (!acceptAnswer(package))
        return;
    std::string token = package.popString();
    std::string secret = package.popString();
    // Both texts are read before either is stored, so a short package leaves the old pair together
    // and starts no authorization.
    if (package.truncated())
        return;
    Sdk_mobage::mobage_token = std::move(token);
    Sdk_mobage::mobage_secret = std::move(secret);
    Sdk_mobage::authmobageSDK(Sdk_mobage::mobage_token, Sdk_mobage::mobage_secret);
}

// Stores the three texts together or, from a short package, none of them. Unlike onMobageToken it
// does not start the authorization.
void onMobageVerification(NetPackage& package) {
    std::string token = package.popString();
    std::string secret = package.popString();
    std::string verification = package.popString();
    if (package.truncated())
        return;
    Sdk_mobage::mobage_token = std::move(token);
    Sdk_mobage::mobage_secret = std::move(secret);
    Sdk_mobage::mobage_verify_auth = std::move(verification);
}

// The reason is one of the scene's two flags, chosen by the entry in kOwnMessages.
void onDismissed(bool& reason) {
    reason = true;
    if (LoginScene::logsInAtAccountService())
        SocketController::setCloseResult(SocketController::kClosedByServer);
}

void onRoleDeleted(const NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return;
    // The role is not taken out of the list here. The server is asked for the roles again, and
    // onRoleList puts a new screen in place of the old one.
    showNetWait();
    requestRoles();
}

void onQueueLeft(NetPackage& package) {
    // acceptAnswer stands first so that the wait closes and a refusal is shown in every build,
    // also in those that do not log in over the socket.
    if (acceptAnswer(package) && LoginScene::logsInOverSocket())
        logInAgain();
}

void reportEntryToChannel() {
    // For zone 12 the channels are told "ppsmobile_s12", "S12" or plain "12".
    const std::string zone = std::to_string(login().zoneId);
    if (ThirdSdkMgr::isPPSCocode())
        Sdk_pps::enterGame("ppsmobile_s" + zone);
    else if (ThirdSdkMgr::isOPPOCocode())
        Sdk_oppo::showSpriteOppo(false);
    else if (ThirdSdkMgr::is37Cocode())
        Sdk_37::submitRoleInfo("S" + zone, login().zoneName, std::to_string(login().roleId), login().account,
                               std::to_string(MainController::userData->level));
    else if (ThirdSdkMgr::isVnVersion())
        Sdk_vn::setServerID(zone);
    // Outside the chain above, because it may hold together with one of those channels.
    if (ThirdSdkMgr::isAppStoreVersion())
        Sdk_AppStore::hidenGAD();
}

} // namespace

// Each entry runs in the scene's scope, and so reaches its private handlers.
const LoginScene::OwnMessage LoginScene::kOwnMessages[] = {
    {msg::LoginServerReply, [](LoginScene& scene, NetPackage& package) { scene.onLoginReply(package); }},
    {msg::AccountRegestration, [](LoginScene&, NetPackage& package) { onRegistrationAsked(package); }},
    {msg::AccountRegestrationReply,
     [](LoginScene& scene, NetPackage& package) { scene.onRegistered(package); }},
    {msg::SelectServerReply, [](LoginScene& scene, NetPackage& package) { scene.onLineSwitch(package); }},
    {msg::SelectZoneServerReply, [](LoginScene& scene, NetPackage& package) { scene.onLineSwitch(package); }},
    {msg::ChangePassReply, [](LoginScene&, NetPackage& package) { onPasswordChanged(package); }},
    {msg::UCAccountVerificationReply, [](LoginScene&, NetPackage& package) { onUcAccountChecked(package); }},
    {msg::MobageToken, [](LoginScene&, NetPackage& package) { onMobageToken(package); }},
    {msg::LoginMobageServerReply, [](LoginScene&, NetPackage& package) { onMobageVerification(package); }},
    {msg::SessionReplaced, [](LoginScene& scene, NetPackage&) { onDismissed(scene.replacedFlag_); }},
    {msg::Kicked, [](LoginScene& scene, NetPackage&) { onDismissed(scene.kickedFlag_); }},
    {msg::ValidateClientReply, [](LoginScene& scene, NetPackage& package) { scene.onValidation(package); }},
    {msg::GetRolesReply, [](LoginScene& scene, NetPackage& package) { scene.onRoleList(package); }},
    {msg::CreateRoleReply, [](LoginScene& scene, NetPackage& package) { scene.onRoleCreated(package); }},
    {msg::DelRoleReply, [](LoginScene&, NetPackage& package) { onRoleDeleted(package); }},
    {msg::EnterGameReply, [](LoginScene& scene, NetPackage& package) { scene.onEnterReply(package); }},
    {msg::CancelQueueReply, [](LoginScene&, NetPackage& package) { onQueueLeft(package); }},
    {msg::RoleData, [](LoginScene&, NetPackage& package) { MainController::userData->fileProcess(package); }},
    {msg::MapEntry, [](LoginScene& scene, NetPackage& package) { scene.onMapEntry(package); }},
};

void LoginScene::processPacket(NetPackage& package) {
    // A type without an entry in the table is dropped.
    const auto own = std::ranges::find(kOwnMessages, package.getType(), &OwnMessage::type);
    if (own != std::end(kOwnMessages))
        own->handle(*this, package);
}

int LoginScene::get_json_data(std::string_view text, std::string_view key, std::string& out) {
    if (text.empty())
        return -1;
    // When the key is missing, the inner search gives npos, and a search from there finds nothing
    // either, which leads to -2. In {"token":"abc"} the key is at 2 and the colon at 8.
    const size_t colon = text.find(':', text.find(key));
    if (colon == std::string_view::npos)
        return -2;
    // Two steps on from the colon lies the first character after the opening quote, 10 in that
    // example. The limit is for a text that ends at the colon, where substr would throw; the value
    // is then empty.
    const std::string_view value = text.substr(std::min(colon + 2, text.size()));
    // Without a closing quote the rest of the text is the value.
    out = value.substr(0, value.find('"'));
    return 0;
}

std::vector<MessageType> LoginScene::ownTypes() const {
    std::vector<MessageType> types;
    // Taken from the table that processPacket searches, so a new entry there is enough to have its
    // type listed here as well.
    for (const OwnMessage& own : kOwnMessages)
        types.push_back(own.type);
    std::ranges::sort(types);
    return types;
}

void LoginScene::onRegistered(NetPackage& package) {
    closeNetWait();
    showError(package.popString());
    if (package.succeeded())
        logInToNewAccount();
}

void LoginScene::waitFor(MessageType reply, int32_t seconds) {
    // Without the overlay no wait starts, and the caller sends its request all the same.
    if (TopMessage* overlay = TopMessage::getInstance())
        overlay->setNetWaiting(getInstance(), seconds, reply);
}

void LoginScene::onLoginReply(NetPackage& package) {
    closeNetWait();
    package.skip(1);
    if (!package.succeeded())
        return onLoginRefused(package);
    // Both fields are read before the record is touched, so a short reply changes nothing in it.
    const std::string name = package.popString();
    std::string token = package.popString();
    if (package.truncated())
        return;
    // Must be in the record before acceptLogin, which unwraps it there for two of the channels.
    login().token = std::move(token);
    acceptLogin(name);

    // A fast enter needs no list: it asks for the saved zone and server at once, and onLineSwitch
    // takes the answer.
    if (login().fastEnter) {
        InitVeltraServer(login().lastPicId);
        SendHandler::selectServer(serverAccount(), login().zoneId, login().serverId);
    } else if (screen(kAccountEntry)) {
        // The server list follows the token in the same package, so it is read on from where the
        // pops above have stopped.
        serverListProcess(package);
    }
    if (ThirdSdkMgr::isSdkLogin())
        hide(kLoginMenu);
}

void LoginScene::onLoginRefused(NetPackage& package) {
    // The layer itself may be hidden when the refusal comes, and its screens would stay unseen
    // with it.
    setVisible(true);
    auto* entry = screen<TextInputScene>(kAccountEntry);
    if (entry && !ThirdSdkMgr::isSdkLogin()) {
        // Hides the account entry along with the others, which is why the entry is shown again
        // below.
        reset();
        entry->showCheckAccount();
        entry->showCheckPass();
        entry->setVisible(true);
    }
    showRefusal(package);
}

void LoginScene::serverListProcess(NetPackage& package) {
    ServerList list = readServerList(package);
    // The last list is replaced only by one that was read to its end.
    if (package.truncated())
        return;
    SelectServerListScene::serverSelectData = std::move(list);
    // Without areas the entry stays where it is. An SDK channel's login menu is hidden by the reply all the
    // same, and the empty list takes its place so that the player is not left before an empty screen.
    if (SelectServerListScene::serverSelectData.empty() && !ThirdSdkMgr::isSdkLogin())
        return;
    showServerList(SelectServerListScene::create());
}

// Serves both registrations, over the socket and at the account service. Name and password are
// read back from the registration screen's fields, so that screen must still exist, though it may
// be hidden; without it or the account entry nothing happens.
void LoginScene::logInToNewAccount() {
    auto* entry = screen<TextInputScene>(kAccountEntry);
    const auto* registration = screen<AccountRegistrationScene>(kRegistration);
    if (entry && registration)
        entry->logInAs(registration->getQVuserName()->getString(),
                       registration->getQVpassWord()->getString());
}

void LoginScene::onLineSwitch(NetPackage& package) {
    if (!package.succeeded()) {
        closeNetWait();
        return showRefusal(package);
    }
    package.popString();
    package.skip(sizeof(uint32_t));
    // The fields lie in a fixed order: a text and a number that are passed over, then host, port
    // and key, then two more numbers. Even the unused ones must be consumed, or the next field
    // would be read from the wrong place.
    const std::string host = package.popString();
    const uint16_t port = package.popU16();
    std::string key = package.popString();
    package.skip(2 * sizeof(uint32_t));
    if (package.truncated())
        return;

    if (login().fastEnter)
        showInfo(kFetchingRoles);
    login().validateKey = std::move(key);
    // The same host and port mean that the open connection already leads to the right line. A
    // difference in either one calls for a new connection.
    if (host != login().serverIp || port != login().serverPort)
        SocketController::reConnect(host, port, uint32_t(login().zoneId));
    // Has to follow the reconnection, so that the key is shown to the line that was just chosen.
    SendHandler::validateClient(serverAccount(), login().validateKey);
    if (ThirdSdkMgr::isTCVersion())
        saveLoginData();
}

void LoginScene::onValidation(const NetPackage& package) {
    // A fast enter waits for the role list by name, so that the layer hears of a time-out and can
    // bring back a screen for the player.
    if (login().fastEnter)
        waitFor(msg::GetRolesReply);
    else if (package.succeeded())
        showNetWait();
    requestRoles();
}

void LoginScene::onRoleList(NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return onRoleListRefused(package);
    rolesProcess(package);
    // rolesProcess has changed nothing in this case, and the road goes back as after a refusal.
    if (package.truncated())
        return recoverFromRoleList();

    awaitsRoleList_ = false;
    // Must be asked after rolesProcess, which ends the fast enter when the saved role is not in
    // the list.
    if (!login().fastEnter)
        return;
    showInfo(kEnteringGame);
    // The wait now passes from the role list to the reply to the entry.
    waitFor(msg::EnterGameReply);
    InitVeltraServer(login().lastPicId);
    enterGame();
}

void LoginScene::onRoleListRefused(NetPackage& package) {
    // Result 4 is no error to show. It opens the queue, except in a layer that was opened for the
    // role list, which only recovers.
    if (package.getResult() != kQueued)
        showRefusal(package);
    else if (!awaitsRoleList_)
        joinQueue(package);
    recoverFromRoleList();
}

void LoginScene::rolesProcess(NetPackage& package) {
    std::vector<RoleProperty> roles = readList<uint16_t>(package, RoleProperty::read);
    if (package.truncated())
        return;
    // If role 7 was saved and the list has 3 and 5, there is no role to enter with. The fast enter
    // ends, and the list is shown for the player to choose.
    if (std::ranges::find(roles, login().roleId, &RoleProperty::roleId) == roles.end())
        login().fastEnter = false;
    // Before the list is built, which names its server by this picture, also while a fast enter keeps it
    // hidden: a time-out shows it. A list without the saved role has ended the fast enter, and takes none.
    if (login().fastEnter)
        login().picId = login().lastPicId;

    // Asked before the move below, after which the vector's content can no longer be relied on.
    const bool firstRole = roles.empty();
    RoleSelectScene* list = RoleSelectScene::node(std::move(roles));
    if (!list)
        return;
    setScreen(kRoleList, list);
    // The list is built but kept out of sight. loginState remembers it as the screen to show
    // should the entry time out.
    if (login().fastEnter) {
        loginState = kRoleList;
        return hide(kRoleList);
    }
    for (const Tag tag : {kAccountEntry, kLoginMenu, kServerList})
        hide(tag);
    // Removed and not just hidden: reset leaves this panel as it is, and onServerListRefreshed
    // goes by its mere existence.
    setScreen(kRecommendedServers, nullptr);
    // A player without a role goes straight on to creating one.
    if (firstRole)
        list->createRole();
}

void LoginScene::joinQueue(NetPackage& package) {
    // Cleared before anything else, so that the login that may follow leads to the server list and
    // does not enter by itself.
    login().fastEnter = false;
    engine::Node* host = queueHost();
    if (!host)
        return logInAgain();
    const int32_t position = package.popI32();
    const int32_t time = package.popI32();
    if (package.truncated())
        return;
    // reset hides the other screens and may hide the host too, so the host is shown after it.
    if (!host->isVisible()) {
        reset();
        host->setVisible(true);
    }
    showQueueInfo(position, time);
    SendHandler::pingServer();
}

void LoginScene::onRoleCreated(NetPackage& package) {
    if (!package.succeeded()) {
        package.skip(sizeof(uint32_t));
        showRefusal(package);
    } else if (const auto* list = screen<RoleSelectScene>(kRoleList)) {
        // Only the position in the list is kept here, and only while the role list exists.
        login().roleIndex = uint8_t(list->getCurrentIndex());
    }
}

void LoginScene::onEnterReply(NetPackage& package) {
    reportEntryToChannel();
    // A refused entry ends a fast enter too: the role list comes back for the player to go on by hand, and a
    // later list must not enter by itself.
    login().fastEnter = false;
    if (!acceptAnswer(package)) {
        // A fast enter has kept this list hidden, so it must be shown explicitly after the others
        // are put away.
        if (screen(kRoleList)) {
            reset();
            show(kRoleList);
        }
        return;
    }
    if (ThirdSdkMgr::isMobageCocode())
        Sdk_mobage::setMenuInvisible();
    // Set only after the server has accepted the entry, and saved at once. loginSuccess clears it
    // when another account logs in.
    login().enteredGame = true;
    saveLoginData();
}

void LoginScene::onMapEntry(NetPackage& package) {
    UserData& user = *MainController::userData;
    // The package is checked for its length only after this call, because the reading is done
    // inside it.
    const bool ready = user.enterMapProcess(package);
    if (package.truncated())
        return;
    // The map's data are not ready: the player stays in this scene and gets a box with the
    // download tip.
    if (!ready) {
        getPopUpNode()->createPopUpUI("slicedDownload", "", user.getSlicedDownTip(), this,
                                      kDownloadBoxPriority);
        return;
    }
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
    // A static method, so it needs nothing of this layer after the change of scene.
    getGameInitData();
}

} // namespace quivane
