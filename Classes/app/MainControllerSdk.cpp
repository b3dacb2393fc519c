// What the game does with the answers of the channel's SDK. None of their texts may be logged.

#include "Classes/app/MainController.h"

#include "Classes/app/CloseChild.h"
#include "Classes/app/GameScene.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/login/AccountServiceRequest.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/TextInputScene.h"
#include "Classes/login/account/AccountRegistrationScene.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/ChannelToken.h"
#include "Classes/pay/RechargeVnHttp.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/pay/editions/RechargeVn.h"
#include "engine/scene/Director.h"

namespace quivane {

namespace {

// Any other result counts as a failure.
constexpr int kTaiwanSuccess = 0;
constexpr char kStorePurchase[] = "InAppPurchase";
constexpr int kStorePurchaseGivenUp = 0;
// The spelling matters: it is compared whole with the answer's text, and a text that differs in
// one letter is sent to the server as a purchase.
constexpr char kPurchaseCancelled[] = "cancele";

// The Taiwan account answers end the wait of the login scene that asked, a payment's answer the wait of the
// game's menu layer. One that comes once its scene has gone leaves the wait of the scene that is there now
// alone.
void closeLoginSceneWait() {
    if (LoginScene* layer = LoginScene::getInstance())
        layer->closeTopMessage();
}

void closeGameMenuWait() {
    if (const GameScene* game = GameScene::getInstance(); game && game->getGameMenu())
        closeNetWait();
}

// The last two arguments are for channels whose login needs more than a name and a password:
// Mobage fills them, Taiwan leaves them empty.
void logInToAccountService(const std::string& user, const std::string& password, int8_t loginType,
                           const std::string& extra = "", const std::string& sdkVersion = "") {
    const PublicConst& build = *PublicConst::getInstance();
    tellWhenUnsent(HttpServiceController::getInstance()->loginServer(
        user, password, build.getAppid(), build.getCocode(), loginType, build.getPlatform(),
        build.getUpdateVer(), extra, sdkVersion));
}

// `loginServer` is given only the type, so account and token must be in the record before the
// call. The token is a JSON text that packs together the values the channel returned.
void logInWithToken(int8_t loginType, const std::string& account, std::string token) {
    MainController::loginData->account = account;
    MainController::loginData->token = std::move(token);
    LoginScene::loginServer(loginType);
}

void logInToNewTaiwanAccount(const std::string& name, const std::string& password) {
    // Stored first, since the SDK may answer before it returns.
    LoginData& login = *MainController::loginData;
    login.account = name;
    // `loginCbTwSdk` takes the password from here, as the SDK's answer brings only a text and no
    // password.
    login.password = password;
    login.enteredGame = false;
    login.fastEnter = false;
    login.validateKey.clear();
    login.lastPicId = LoginData::kNoPicture;
    Sdk_tw::LoginGame(name, password, LoginGameCallBack);
}

} // namespace

// Called from the constructor's body, when the bridge base classes are already built, so `this`
// can be handed out as each of them. The SDK side keeps valid pointers because the controller is
// never deleted.
void MainController::registerWithSdk() {
    ThirdSdkMgr::setSdkLoginBridge(this);
    ThirdSdkMgr::setSdkTwBridge(this);
    ThirdSdkMgr::setSdkVnBridge(this);
    ThirdSdkMgr::setSdkSingapore(this);
    ThirdSdkMgr::setSdkIna(this);
}

void MainController::loginSdk(int8_t loginType, const std::string& uid, const std::string& token,
                              const std::string& version) {
    // An answer can come while another scene is shown. `goToLoginScreen` builds the login scene
    // before it returns, so the login below finds it in place; `isShowSdk` is cleared first
    // because the scene is built inside that call.
    if (gameState != GAMESTATE::Login) {
        LoginScene::isShowSdk = false;
        goToLoginScreen();
    }
    LoginScene::loginSeverSdk(loginType, uid, token, version);
}

// With the login menu already there, only screens are swapped, and neither the server is told nor
// the login record cleared. In other cases the whole way back through `goToLoginScreen` is taken.
void MainController::logoutSdk() {
    if (gameState != GAMESTATE::Login || !LoginScene::screen(LoginScene::kLoginMenu))
        return goToLoginScreen();
    // The account entry (tag 3) keeps its state: only the screens past it give way to the login menu.
    for (const LoginScene::Tag tag :
         {LoginScene::kRoleList, LoginScene::kAccountSecurity, LoginScene::kRegistration,
          LoginScene::kRoleCreation, LoginScene::kServerList})
        LoginScene::hide(tag);
    if (engine::Node* servers = LoginScene::screen(LoginScene::kRecommendedServers))
        CloseChild::closeChild(servers, nullptr, nullptr, true);
    LoginScene::show(LoginScene::kLoginMenu);
}

// User and token come from the login record, so the channel's first answer must have been stored
// there before this one. The three values given here travel as one JSON text.
void MainController::loginConfirmMobageSdk(const std::string& token, const std::string& secret,
                                           const std::string& code) {
    logInToAccountService(loginData->sdkUid, loginData->token, login_type::kMobage,
                          jsonObject({{"token", token}, {"secret", secret}, {"code", code}}),
                          loginData->sdkExtension);
}

int16_t MainController::getChannel() {
    return PublicConst::getInstance()->getCocode();
}

// Only tells the server; scene and login record stay as they are.
void MainController::changeUserSdk() {
    SendHandler::exitGame();
}

// The shared end of the five channel exits. The message is handed over before the director is told
// to stop.
void MainController::exitConfirmedBySdk() {
    SendHandler::exitGame();
    engine::Director::instance().end();
}

// The wait ends on success and failure alike. After a success the name and password are read from
// the registration form, so if the player has left it, the account exists but no login follows.
void MainController::registerCbTwSdk(int result, const std::string& text) {
    closeLoginSceneWait();
    if (result != kTaiwanSuccess)
        return showError(text);
    showError("register succeed");
    if (const auto* form = LoginScene::screen<AccountRegistrationScene>(LoginScene::kRegistration))
        logInToNewTaiwanAccount(form->getQVuserName()->getString(), form->getQVpassWord()->getString());
}

// A success leaves the wait open, because the request to the account service is still to be
// answered. It is ignored when the account entry is no longer shown.
void MainController::loginCbTwSdk(int result, const std::string& text) {
    if (result != kTaiwanSuccess) {
        showError(text);
        closeLoginSceneWait();
    } else if (LoginScene::screen<TextInputScene>(LoginScene::kAccountEntry)) {
        loginData->userName = text;
        logInToAccountService(text, loginData->password, login_type::kTaiwan);
    }
}

void MainController::modifyPasswordCbTwSdk(int result, const std::string&) {
    closeLoginSceneWait();
    showError(result == kTaiwanSuccess ? "Modify success" : "Modify failure");
}

// Result and text play no part: a paid and a failed recharge both just end the wait.
void MainController::rechargeCbTwSdk(int, const std::string&) {
    closeGameMenuWait();
}

void MainController::loginCbVnSdk(const std::string& account, const std::string& time,
                                  const std::string& token) {
    logInWithToken(login_type::kVietnam, account, jsonObject({{"token", token}, {"time", time}}));
}

// The source is looked at first, then the type. Any source but "InAppPurchase" is passed on whole,
// even with type 0; for a store purchase, type 0 means it was given up and no request is made.
void MainController::rechageCbVnSdk(int type, const std::string& source, int amount, int status,
                                    const std::string& message, int time, const std::string& token,
                                    const std::string& transactionId) {
    RechargeVnHttp* gateway = RechargeVnHttp::getInstance();
    if (source != kStorePurchase) {
        // The account is added from the login record, since the SDK's answer doesn't carry it.
        gateway->purchaseRequstAndroid(
            {type, loginData->account, amount, status, message, time, token, transactionId});
    } else if (type == kStorePurchaseGivenUp) {
        closeGameMenuWait();
    } else {
        // Of a store purchase only the transaction's id is sent; the token is kept in
        // `RechargeVn`, while amount, status, message and time go unused.
        gateway->purchaseRequstIosInAppPurchase(transactionId);
        RechargeVn::setTran(token);
    }
}

// The wait is ended here only for a cancelled purchase. Otherwise the text and its signature go to
// the server unread, with the channel's number.
void MainController::rechargeCbSdk(const std::string& json, const std::string& sign) {
    if (json == kPurchaseCancelled)
        closeGameMenuWait();
    else
        SendHandler::rechargeSingaporeRequest(getChannel(), json, sign);
}

// The uid goes into the token's JSON beside the sid, while the account name is stored separately
// in the record.
void MainController::loginCbInaSdk(const std::string& uid, const std::string& account, int,
                                   const std::string& sid) {
    logInWithToken(login_type::kIndonesia, account, jsonObject({{"uid", uid}, {"sid", sid}}));
}

} // namespace quivane
