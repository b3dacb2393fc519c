// The layer itself and its screens. LoginSceneRequests.cpp has what it sends, LoginSceneProtocol.cpp the game
// server's replies, and LoginSceneAccountService.cpp those of the account service.

#include "Classes/login/LoginScene.h"

#include "Classes/app/ConnectionTexts.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginMenu.h"
#include "Classes/login/LoginScenery.h"
#include "Classes/login/SavedLogin.h"
#include "Classes/login/TextInputScene.h"
#include "Classes/login/account/AccountRegistrationScene.h"
#include "Classes/login/servers/RecomAndLastLoginUi.h"
#include "Classes/login/servers/SelectServerNewListScene.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/net/messages/role.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/res/MyResourceManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/tex/UITextureCache.h"
#include "quivanelab/uiedit/kinds/UEButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

namespace {

constexpr TextId kReallyExit{TextFile::Warning, 145};
using namespace connection_text;

constexpr int32_t kMusic = 5000;
constexpr uint32_t kReleaseLevel = 100;
constexpr int kTopMessageZ = 20;
// One above the top message, so that a pop-up is drawn over it.
constexpr int kPopUpZ = 21;
constexpr int32_t kWarningY = 123;
constexpr int32_t kRoleListWaitSeconds = 60;
constexpr int kQueuePanelTag = 100;

constexpr float kVersionFontSize = 16;
constexpr int kVersionOutline = 8;
constexpr Rgb kVersionColor = 0x33FFFF;

/// For an overlay, whose y grows downward.
void addFlipped(engine::Node& parent, engine::Node* overlay, int zOrder) {
    // Mirroring turns the overlay downward from its origin, so the origin is raised to the
    // parent's top edge. In a parent 640 high, the overlay's y of 0 lands at 640 and its y of 100
    // at 540.
    overlay->setScaleY(-1);
    overlay->setPosition(0, parent.getContentSize().height);
    parent.addChild(overlay, zOrder);
}

} // namespace

engine::Scene* LoginScene::scene() {
    PublicConst::getInstance()->freshTotalMemory();
    engine::Scene* scene = engine::Scene::create();
    // When the layer cannot be made, the caller still gets a scene, but an empty one.
    if (LoginScene* layer = create())
        scene->addChild(layer);
    return scene;
}

LoginScene* LoginScene::create() {
    return engine::create<LoginScene>();
}

LoginScene* LoginScene::getInstance() {
    return openInstance();
}

LoginScene::LoginScene() {
    SoundController::getInstance()->loadBGMusic(kMusic);
    // Brings the touches of the UI surfaces to `onTouchFromUEDecode`. The destructor has to take
    // the listener out again, or the decoder would keep a pointer to a deleted layer.
    ui::UEEditDecode::getInstance()->addGlobalListener(this);
    PublicConst::getInstance()->init();
}

LoginScene::~LoginScene() {
    ui::UEEditDecode::getInstance()->removeGlobalListener(this);
    PopUpNode::release();
    dropCloudTextures();
}

bool LoginScene::init() {
    if (!Layer::init())
        return false;
    MyResourceManager* resources = MyResourceManager::getInstance(true);
    resources->doCleanAllResInfo();
    resources->releaseRes(kReleaseLevel);
    // Has to come before `showCover`, which chooses the first screen by whether `loginData` holds
    // an account.
    readSavedLogin();

    background_ = addLoginBackdrop(*this);
    // The menu object is not kept. Its layer stays because `setScreen` adds it as a child before
    // this statement ends.
    setScreen(kLoginMenu, engine::makeRef<LoginMenu>()->getNode());
    addFlipped(*this, TopMessage::node(), kTopMessageZ);
    setScreen(kAccountEntry, TextInputScene::create());
    addVersionLabel();
    // Hides the screens just added, so that the steps below start from nothing shown and bring up
    // what the frame calls for.
    reset();

    if (FrameTag == Frame::Login)
        show(ThirdSdkMgr::isSdkLogin() ? kLoginMenu : kAccountEntry);
    // The roles are requested at once for the account and server in `loginData`. `awaitsRoleList_`
    // lets `recoverFromRoleList` bring a login screen back if the wait fails, and clearing
    // `isShowSdk` keeps `showCover` from starting the SDK login during this wait.
    if (FrameTag == Frame::RoleList) {
        SendHandler::getRoles(MainController::loginData->account, MainController::loginData->serverId);
        getTopMessage()->setNetWaiting(this, kRoleListWaitSeconds);
        awaitsRoleList_ = true;
        isShowSdk = false;
    }
    // Must follow both tests of `FrameTag`, because it turns `RoleList` into `Default`.
    showCover();
    // Overrides what `showCover` chose: these editions begin at the account entry even without a
    // saved account.
    if (editionStartsAtAccountEntry()) {
        hide(kLoginMenu);
        show(kAccountEntry);
    }
    if (ThirdSdkMgr::isVnVersion())
        Sdk_vn::showIcon(0);

    getTopMessage()->setDrawWarningY(kWarningY);
    setKeypadEnabled(true);
    scheduleUpdate();
    return true;
}

// Copies the saved login into the scene's own fields, with the saved server as both the current
// and the previous one. Without a saved login those fields keep the values they had.
void LoginScene::readSavedLogin() {
    LoginData& login = *MainController::loginData;
    if (!loadSavedLogin(login))
        return;
    userName = login.account;
    password = login.password;
    serverId = preServerId = login.serverId;
    preZoneId = login.zoneId;
    prePicId = login.lastPicId;
    s_preAreaId = login.areaId;
    m_sPreLv = 0;
}

void LoginScene::addVersionLabel() {
    auto* label =
        engine::LabelTTF::labelWithStringCBG(PublicConst::getInstance()->getShowVer(), kGameFont,
                                             kVersionFontSize, kVersionOutline, kVersionColor, rgb::kBlack);
    const engine::Point origin = ui::UEEditDecode::getRealZeroPositon();
    // The anchor is the label's bottom right corner, so the text grows to the left from the
    // screen's edge and a longer version stays in view.
    label->setAnchorPoint({1, 0});
    label->setPosition(origin.x + ui::UEEditDecode::getRealUsedScreenSize().width, origin.y);
    addChild(label);
}

// The life of the layer.

void LoginScene::onEnter() {
    MyResourceManager::getInstance(true)->releaseRes(kReleaseLevel);
    qv::UITextureCache::sharedTextureCache()->removeUnusedTextures();
    Layer::onEnter();
}

void LoginScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    MainController::getInstance()->finishChange();
    SoundController::getInstance()->playBGMusic();
    MainController::refreshUserData();
    // Both ways of going on without the player start here, after the transition, and each clears
    // its flag before it acts so that it runs once. The flag of the sliced download stays set
    // while there is no account entry or the SDK does the login.
    if (isFastEnterGame)
        doFastEnterGame();

    auto* entry = screen<TextInputScene>(kAccountEntry);
    if (sm_bFromSlicedDownloadScene && entry && !ThirdSdkMgr::isSdkLogin()) {
        sm_bFromSlicedDownloadScene = false;
        entry->doFastLoginServer();
    }
}

void LoginScene::doFastEnterGame() {
    LoginData& login = *MainController::loginData;
    isFastEnterGame = false;
    // Set before the connection is made, since `showServerList` reads it to keep the list hidden.
    // `overTimeResult` clears it when the fast enter stalls.
    login.fastEnter = true;
    reconnect(login.serverIp, login.serverPort, 0);
}

void LoginScene::onExit() {
    MainController::clearFlag = false;
    unscheduleUpdate();
    Layer::onExit();
}

void LoginScene::update(float) {
    processAllData();
    // Looked at after the received data has been processed. The code is reset once it is handled,
    // or each frame would report the same loss again; as the reset comes last, it also wipes a
    // code set while `onConnectionLost` runs.
    if (const int code = SocketController::getCloseResult(); code > SocketController::kConnected) {
        onConnectionLost(code);
        SocketController::setCloseResult(SocketController::kNothingToReport);
    }
}

void LoginScene::visit() {
    MyResourceManager* resources = MyResourceManager::getInstance(true);
    resources->beginRender();
    Layer::visit();
    resources->endRender();
}

// The screens.

bool LoginScene::isShown(Tag tag) {
    const engine::Node* node = screen(tag);
    // A screen that has not been made counts as not shown.
    return node && node->isVisible();
}

void LoginScene::show(Tag tag, bool visible) {
    // A screen that does not exist is passed over, so `reset` and the other callers can name
    // screens that were never made.
    if (engine::Node* node = screen(tag))
        node->setVisible(visible);
}

bool LoginScene::editionStartsAtAccountEntry() {
    return ThirdSdkMgr::isJapanVersion() || ThirdSdkMgr::isKoreaVersion() || ThirdSdkMgr::isSdkThai() ||
           ThirdSdkMgr::isVnVersion() || ThirdSdkMgr::isInaCocode();
}

// Replaces whatever screen has this tag; a null node just removes it. The tag is also the z order,
// so of two visible screens the one with the higher tag is drawn on top, and renumbering the tags
// changes the layering.
void LoginScene::setScreen(Tag tag, engine::Node* node) {
    removeChildByTag(tag);
    if (node)
        addChild(node, tag, tag);
}

void LoginScene::reset() {
    for (const Tag tag :
         {kAccountEntry, kAccountSecurity, kRegistration, kRoleList, kRoleCreation, kServerList, kLoginMenu})
        hide(tag);
}

void LoginScene::showCover() {
    // Kept in a local because `FrameTag` is changed on the next step, while the choices below
    // still depend on the frame that the scene was opened for.
    const Frame frame = FrameTag;
    if (frame == Frame::RoleList)
        FrameTag = Frame::Default;

    const bool hasAccount = !MainController::loginData->account.empty();
    if (ThirdSdkMgr::isSdkLogin()) {
        show(kLoginMenu);
        if (hasAccount && isShowSdk)
            ThirdSdkMgr::sdkLogin(frame != Frame::Login);
        // A cleared `isShowSdk` holds back the SDK login for one call; the next call may start it
        // again.
        isShowSdk = true;
        return;
    }
    // While the role list is awaited or a later screen is already open, both starting screens are
    // hidden. Otherwise a known account leads to the account entry and a new player to the menu.
    if (frame == Frame::RoleList || isShown(kServerList) || isShown(kRoleList) || isShown(kRoleCreation) ||
        isShown(kRegistration) || isShown(kAccountSecurity)) {
        hide(kLoginMenu);
        return hide(kAccountEntry);
    }
    show(hasAccount ? kAccountEntry : kLoginMenu);
}

void LoginScene::returnToLogin() {
    if (ThirdSdkMgr::isSdkLogin())
        return show(kLoginMenu);
    if (auto* entry = screen<TextInputScene>(kAccountEntry)) {
        entry->setVisible(true);
        entry->resetTxt();
    }
}

// Opened for the role list, the layer shows nothing until the list comes; whatever ends the wait instead
// brings back the screen where the player logs in.
void LoginScene::recoverFromRoleList() {
    // The flag is cleared as it is read, so a second call does nothing and cannot put a login
    // screen over a later one.
    if (std::exchange(awaitsRoleList_, false))
        show(ThirdSdkMgr::isSdkLogin() ? kLoginMenu : kAccountEntry);
}

void LoginScene::addRegistration(bool tw) {
    setScreen(kRegistration, AccountRegistrationScene::node(tw));
}

// The registration must have been added before, as `LoginMenuLayer::AccountRegistration` does:
// without it, `returnTo` is hidden and nothing takes its place. The tag is handed on so that the
// registration knows which screen it was opened from.
void LoginScene::openRegistration(Tag returnTo) {
    hide(returnTo);
    if (logsInOverSocket())
        MainController::getInstance()->netConnect();
    if (auto* registration = screen<AccountRegistrationScene>(kRegistration)) {
        registration->setVisible(true);
        registration->setEnterLog(uint8_t(returnTo));
    }
}

bool LoginScene::changeToServerList() {
    return showServerList(SelectServerNewListScene::create());
}

bool LoginScene::showServerList(engine::Node* list) {
    // The old list is gone from here on, even when the new one is null and the call returns false.
    setScreen(kServerList, list);
    if (!list)
        return false;
    // In a fast enter the list is made but kept out of sight, and `loginState` remembers it. If
    // the server does not answer in time, `overTimeResult` finds the list by that tag and shows
    // it.
    if (MainController::loginData->fastEnter) {
        loginState = kServerList;
        hide(kServerList);
        return true;
    }
    hide(kRoleList);
    hideAccountScreens();
    return true;
}

void LoginScene::changeToRecomList() {
    // Without a panel the account screens stay, so the player is not left with an empty layer.
    if (auto* panel = RecomAndLastLoginUi::create(MainController::loginData->recomList)) {
        setScreen(kRecommendedServers, panel);
        hideAccountScreens();
    }
}

void LoginScene::hideAccountScreens() {
    hide(kAccountEntry);
    if (auto* registration = screen<AccountRegistrationScene>(kRegistration)) {
        registration->reset();
        registration->setVisible(false);
    }
}

// The login queue, a panel on whichever screen offers the servers.

engine::Node* LoginScene::queueHost() {
    // Asked first, so the recommended servers get the panel when the server list is visible too.
    // With neither shown the result is null and `showQueueInfo` drops the message.
    if (isShown(kRecommendedServers))
        return screen(kRecommendedServers);
    return isShown(kServerList) ? screen(kServerList) : nullptr;
}

void LoginScene::showQueueInfo(int32_t position, int32_t time) {
    engine::Node* host = queueHost();
    if (!host)
        return;
    // The panel's one button is answered by the scene's global hook alone: the plain server list answers a
    // "but1" of its own, and as the panel's listener too it would send a second cancel for one tap.
    auto* shown = dynamic_cast<ui::UESurfaceNode*>(host->getChildByTag(kQueuePanelTag));
    // The panel is loaded once for each host. Cancelling just hides it, so a later queue message
    // finds it by its tag, refreshes the numbers and shows it again.
    if (!shown) {
        shown = ui::UEEditDecode::getInstance()->createFromFile("denglu_ui/ui_paidui.gui.xml");
        if (!shown)
            return;
        host->addChild(shown, 0, kQueuePanelTag);
    }
    queueSurface_ = shown;
    const LayoutView panel = shown;
    panel.setEnabled("totalcontainers ", false);
    panel.setNumber("weizhi", position);
    panel.setNumber("shijian", time);
    shown->setVisible(true);
}

void LoginScene::onTouchFromUEDecode(ui::UESurfaceNode* surface, qv_uiedit::UEComponent* component) {
    if (component->getName() == "close")
        playSound(UiSound::Close);
    else if (dynamic_cast<qv_uiedit::UEButton*>(component))
        playSound(UiSound::Button);

    // Other layouts may use the name "but1" too, so the surface has to be the queue panel itself.
    // The test for null matters because a null surface would equal an empty `queueSurface_`.
    if (component->getName() == "but1" && surface && surface == queueSurface_.get()) {
        showNetWait();
        SendHandler::cancelQueue();
        surface->setVisible(false);
    }
}

// Messages and failures.

TopMessage* LoginScene::getTopMessage() {
    return TopMessage::getInstance();
}

void LoginScene::closeTopMessage() {
    closeNetWait();
}

// Made on demand: after a `release` the next call builds a new node and adds it to this layer.
PopUpNode* LoginScene::getPopUpNode() {
    if (!PopUpNode::getInstance())
        addFlipped(*this, PopUpNode::initPopUpNode(), kPopUpZ);
    return PopUpNode::getInstance();
}

void LoginScene::exitGame() {
    PopUpNode::release();
    // The two names come back as actions in `itemAction`, where "exitConfirm" leaves the game and
    // "back" only ends the wait. Renaming one here means renaming it there.
    getPopUpNode()->createPopUpUI("exitConfirm", "back", text(kReallyExit), this);
}

void LoginScene::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    MainController& controller = *MainController::getInstance();
    const std::string action = event->name();
    if (action == "exitConfirm")
        controller.exitGame();
    else if (action == "netclose")
        controller.resetGame();
    else if (action == "back")
        closeNetWait();
    else if (action == "slicedDownload")
        controller.changeToSlicedDownloadScene();
}

void LoginScene::overTimeResult() {
    // Runs for a time-out of any message, before the test below returns for those that have no
    // part in entering.
    recoverFromRoleList();
    const bool entering = TopMessage::msgId == msg::EnterGameReply;
    if (!entering && TopMessage::msgId != msg::GetRolesReply)
        return;
    // A fast enter has stalled: the player goes on by hand, from the screen that it kept hidden.
    MainController::loginData->fastEnter = false;
    // Read and cleared in one step, so one stalled attempt brings its screen back once. If the
    // reply with the roles fails to come after a fast enter hid the server list, `hidden` is
    // `kServerList` and that list appears. A hidden role list returns only when entering the game
    // itself timed out.
    const Tag hidden = std::exchange(loginState, kNoScreen);
    if ((hidden == kServerList || (hidden == kRoleList && entering)) && screen(hidden)) {
        hide(kAccountEntry);
        show(hidden);
    }
}

void LoginScene::onConnectionLost(int code) {
    if (!logsInAtAccountService()) {
        return showError(kLoggedOutByServer);
    }
    // Before a server is entered, a lost connection needs no dialog: the chosen server and role
    // are forgotten and the player stays on the same screen. A missing network is the exception
    // and goes on to the box below.
    if ((isShown(kAccountEntry) || isShown(kLoginMenu)) && code != SocketController::kNoNetwork) {
        LoginData& login = *MainController::loginData;
        login.zoneId = 0;
        login.serverId = 0;
        login.roleId = 0;
        // The reason went with the connection that it ended: a later one ends for its own.
        kickedFlag_ = replacedFlag_ = false;
        return MainController::getInstance()->closeConnect();
    }
    PopUpNode::release();
    // Confirming sends "netclose", which `itemAction` answers by resetting the game. The other
    // button has an empty name, which matches no action there.
    if (PopUpUI* box = getPopUpNode()->createPopUpUI("netclose", "", text(connectionLostText(code)), this))
        box->setOkCancelString(text(kOk), text(kCancel));
    // Cleared after the box is built, because `connectionLostText` reads both flags for its text.
    kickedFlag_ = replacedFlag_ = false;
}

TextId LoginScene::connectionLostText(int code) const {
    switch (code) {
    case SocketController::kClosedByServer:
        // The flags count only when the server closed the connection, and being kicked outranks
        // being replaced if both are set.
        return kickedFlag_ ? kLoggedInElsewhere : replacedFlag_ ? kLoggedOutByServer : kClosedByServer;
    case SocketController::kReadFailed:
        return kConnectionLost;
    case SocketController::kConnectTimedOut:
        return kConnectTimedOut;
    case SocketController::kNoNetwork:
        return kNoNetwork;
    default:
        return kClosedByServer;
    }
}

void LoginScene::inSingleMode(uint8_t race, uint8_t gender, uint8_t profession) {
    MainController::userData->setSingleMode(true);
    // The order differs from this method's parameters: gender goes before race. All three are
    // `uint8_t`, so the compiler would not notice a swap.
    MainController::userData->setSingleRoleData(gender, race, profession);
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
}

} // namespace quivane
