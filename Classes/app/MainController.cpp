/*
 * Builds the game's global objects, replaces one scene by another, and keeps the login record that
 * tells the socket where to connect. `init` must come first, since nearly everything else reads
 * `loginData` or `userData`, and `removeM` takes the same objects down. The ways back to the login
 * scene all end in `changeScene`, which builds the new scene before it returns; flags for that
 * scene are therefore set beforehand, and calls on its screens come afterwards. Connections take
 * their address from the login record, so what was written there last decides which server is
 * reached.
 */
#include "Classes/app/MainController.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/GameSetData.h"
#include "Classes/app/LoadingScene.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/TextParse.h"
#include "Classes/app/UserData.h"
#include "Classes/app/debug/LogoScene.h"
#include "Classes/app/debug/TestMain.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/dungeon/setting/UnderCitySetting.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginMenu.h"
#include "Classes/login/LoginScene.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/SocketController.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/social/chat/ChatData.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/update/DownloadScene.h"
#include "Classes/update/SlicedDownloadScene.h"
#include "Classes/update/UpdateScene.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/tex/UITextureCache.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/screen/SimpleMessageBox.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {

namespace {

constexpr int kUiMemoryMegabytes = 30;
constexpr int kUiReleasePercent = 80;
// Only a change to the Logo scene takes this time; the others pass 0.
constexpr float kLogoFlipSeconds = 1.5f;

// Written to the settings when they name no address. The macro must expand to a string literal,
// because it initialises an array.
constexpr char kDefaultAccountHost[] = TOLVAR_ACCOUNT_HOST;
constexpr int kDefaultAccountPort = 18701;
/// The hello value of a connection that is not to a zone.
constexpr uint32_t kNoZone = 0;

// What the layouts show scaled, and so with smooth filtering.
constexpr const char* kSmoothPictures[] = {
    "big_picture/a18.png",       "big_picture/a53.png",       "big_picture/a66.png",
    "big_picture/a68.png",       "big_picture/a47.png",       "big_picture/a85.png",
    "big_picture/fb1.png",       "big_picture/fb3.png",       "big_picture/jn1.png",
    "big_picture/jn2.png",       "big_picture/sc.png",        "big_picture/xh2.png",
    "big_picture/bui/bback.png", "big_picture/bui/bcd.png",   "big_picture/bui/bclick.png",
    "big_picture/bui/zjm29.png", "big_picture/bui/zjm31.png", "big_picture/bui/zjm34.png",
    "big_picture/bui/zjm35.png", "big_picture/bui/zjm36.png", "big_picture/bui/zjm38.png",
    "big_picture/bui/zjm41.png", "big_picture/bui/zjm42.png", "big_picture/bui/zjm43.png",
    "big_picture/bui/zjm46.png", "big_picture/bui/zjm50.png", "big_picture/bui/zjm51.png",
    "big_picture/bui/zjm52.png",
};
constexpr char kGameAtlas[] = "atlas_game/output/game1.xml";
constexpr const char* kSmoothAtlasFrames[] = {
    "kangjuchi", "chongzhi", "ditu",    "dongtai", "fuben",   "game_1",
    "jinglian",  "liaotian", "richang", "juntuan", "shuxing", "youjian",
};

void configureMessageBox() {
    ui::SimpleMessageBox* box = ui::SimpleMessageBox::getInstance();
    box->setConfigName("res://ui_messageBox.gui.xml");
    box->setUEName("msgbox_leftbtn", "msgbox_rightbtn", "msgbox_centerbtn", "neikuang", "title");
}

void configureLayoutLoader() {
    ui::UEEditDecode* loader = ui::UEEditDecode::getInstance();
    for (const char* picture : kSmoothPictures)
        loader->addToSetAntiAliasTexture(picture);
    for (const char* frame : kSmoothAtlasFrames)
        loader->addToSetAntiAliasTexture(kGameAtlas, frame);
    loader->setAutoReleseRes(false);
}

/// Drops what the last role left behind.
void prepareForLogin() {
    MailRepair::haveOnLineReward = false;
    MainController::userData->resetLoginData();
    MainController::userData->setShouChongIconAnim(true);
    UnderCitySetting::clearSelcted();
    NewPlayerHelper::reset();
    SquareCacheData::getInstance()->forgetRole();
    if (ThirdSdkMgr::isSingapore())
        Sdk_Singapore::purchaseEvent("DownloadResources", "", "");
}

// Null for a value outside the enum, which `changeScene` takes as nothing to show. Login is the
// one state with work to do first: the last role's data must be gone before its scene is built.
engine::Scene* createScene(GAMESTATE state) {
    switch (state) {
    case GAMESTATE::Logo:
        return LogoScene::scene();
    case GAMESTATE::Login:
        prepareForLogin();
        return LoginScene::scene();
    case GAMESTATE::Loading:
        return LoadingScene::scene();
    case GAMESTATE::Game:
        return GameScene::scene();
    case GAMESTATE::Download:
        return DownloadScene::scene();
    case GAMESTATE::Update:
        return UpdateScene::scene();
    case GAMESTATE::Benchmark:
        return TestMain::scene();
    case GAMESTATE::SlicedDownload:
        return SlicedDownloadScene::createScene();
    }
    return nullptr;
}

// Uses the address in the login record as it stands. A caller that wants the account server has to
// run `checkConnAddress` first, because the record may hold a zone's address.
void reconnectWith(uint32_t helloValue) {
    const LoginData& login = *MainController::loginData;
    SocketController::reConnect(login.serverIp, login.serverPort, helloValue);
}

// The flag and the frame are set before `changeScene`, since that call builds the login scene at
// once and a later value would miss its construction.
void leaveForLogin(LoginScene::Frame frame) {
    MainController::clearFlag = true;
    LoginScene::FrameTag = frame;
    MainController::getInstance()->changeScene(GAMESTATE::Login);
}

} // namespace

std::unique_ptr<LoginData> MainController::loginData;
std::unique_ptr<UserData> MainController::userData;

// Valid only between `init` and `removeM`, as the pointer is null outside them. Don't keep the
// reference across `refreshUserData`, which deletes the object behind it.
UserData& userData() {
    return *MainController::userData;
}

MainController* MainController::getInstance() {
    // Never deleted: the channel's call-backs may come until the process ends.
    static auto* const instance = new MainController;
    return instance;
}

namespace {
// The one controller is made when the library is loaded, so that the channel's answers have their receiver
// before the shell starts anything.
[[maybe_unused]] MainController* const madeAtLoad = MainController::getInstance();
} // namespace

// Runs while the library is being loaded, long before `init`, so `loginData` and `userData` are
// still null here.
MainController::MainController() {
    registerWithSdk();
    PublicConst::getInstance()->caculateTotalMemory(false);
}

MainController::~MainController() = default;

engine::Scene* MainController::init() {
    qv::FileControl::setWriteablePathInSD("Tolvar");
    // The login record comes before the socket controller, which is given a reference to it.
    // `removeM` deletes the two in the opposite order.
    loginData = std::make_unique<LoginData>();
    userData = std::make_unique<UserData>();
    GameSetData::getInstance();
    socket_ = std::make_unique<SocketController>(*loginData);

    ui::UIResourcesManage::sharedResManage()->setMaxMemory(kUiMemoryMegabytes);
    ui::UIResourcesManage::sharedResManage()->setReleaseProportion(kUiReleasePercent);
    configureMessageBox();
    UtilExt::readConfig();
    ThirdSdkMgr::sdkInit(PublicConst::getInstance()->getCocode());

    // The first scene doesn't go through `changeScene`: it is handed to the caller to show, so the
    // state and the index are set here by hand.
    gameState = GAMESTATE::Update;
    sceneIndex_ = int32_t(gameState);
    engine::Scene* first = createScene(gameState);
    configureLayoutLoader();
    return first;
}

// A value past the last state is only noted in `sceneIndex_`: after 8, say, `getSceneIndex` gives
// 8 while `gameState` and the shown scene stay as they were. The queue is held in that case too,
// until `finishChange` is called.
void MainController::changeScene(GAMESTATE state) {
    SocketController::canGetPackege = false;
    sceneIndex_ = int32_t(state);
    if (state > GAMESTATE::SlicedDownload)
        return;
    // Set before the scene is built, so that code run by its construction already sees the new
    // state.
    gameState = state;
    if (engine::Scene* scene = createScene(state))
        engine::Director::instance().replaceScene(scene, state == GAMESTATE::Logo ? kLogoFlipSeconds : 0);
}

void MainController::finishChange() {
    SocketController::canGetPackege = true;
}

// The server is told before the scene changes. The login record is left alone, unlike in
// `resetGame`.
void MainController::changeToSlicedDownloadScene() {
    SendHandler::offLine();
    changeScene(GAMESTATE::SlicedDownload);
}

void MainController::checkConnAddress() {
    qv::IniSimpleToolA ini;
    ini.LoadFile("res://system.ini");
    // Only the address is tested. Without one, both address and port get the defaults, so a port
    // that stood there alone is replaced by 18701; with one, the port is left as it is.
    if (!ini.GetValue("IP", "address")) {
        ini.SetValue("IP", "address", kDefaultAccountHost);
        ini.SetLongValue("IP", "port", kDefaultAccountPort);
        ini.SaveFile("system.ini", true);
    }
    // Read from the object in memory, so the defaults just set hold for this run even if the file
    // could not be written.
    loginData->serverIp = ini.GetValue("IP", "address", kDefaultAccountHost);
    loginData->serverPort = ini.GetLongValue("IP", "port");
}

// The record's address is overwritten even when a connection exists and none is made. A later
// `reConnect` then goes to the account server's address, unless the zone's has been stored again.
void MainController::netConnect() {
    checkConnAddress();
    if (!SocketController::conn)
        SocketController::connect(loginData->serverIp, loginData->serverPort, kNoZone);
}

// The device is introduced on every call, also when the connection was there already.
void MainController::shortConnect() {
    netConnect();
    SendHandler::macInfo(qv::PlatformHelper::getDeviceUUID());
}

void MainController::reConnect() {
    reconnectWith(loginData->zoneId);
}

// The address is read anew because the record may still point to the zone played last.
void MainController::reConnectLoginServer() {
    if (PublicConst::getInstance()->getLoginType() != PublicConst::kLoginOverSocket)
        return;
    checkConnAddress();
    reconnectWith(kNoZone);
}

// Unlike `reConnectLoginServer`, this keeps whatever address the record holds and only leaves the
// zone out of the hello.
void MainController::resetNetWork() {
    if (!SocketController::isConnected)
        reconnectWith(kNoZone);
}

void MainController::closeConnect() {
    SocketController::closeCurrentConnect();
    // What the closed connection brought in and nothing has taken yet belongs to the scene that closed it:
    // a map entry left over would take the next scene into a map with no server behind it.
    SocketController::closeSocket();
}

// The message goes out first, while the login record still names the role; `resetGame` sets it to
// 0.
void MainController::goToLoginScreen() {
    SendHandler::exitGame();
    leaveForLoginEntry();
}

void MainController::leaveForLoginEntry() {
    LoginScene::FrameTag = LoginScene::Frame::Login;
    resetGame();
}

// Doesn't pass through `resetGame`, so the record keeps its zone, server and role. The login
// request comes last, when the login scene has been built.
void MainController::goToSelectServerScreen() {
    SendHandler::offLine();
    leaveForLogin(LoginScene::Frame::None);
    LoginScene::loginServer(LoginScene::kTypeFromAccount);
}

// Either mode is enough to get to the role list; false comes back only when both are off.
bool MainController::goToSelectRoleScreen() {
    if (!userData->getIsSingleMode() && !userData->getIsLowSynchro())
        return false;
    leaveForRoleList();
    return true;
}

void MainController::leaveForRoleList() {
    leaveForLogin(LoginScene::Frame::RoleList);
}

// The menu can be looked up straight away because `resetGame` has built the login scene by the
// time it returns. If the menu isn't up, the player is simply left at the login scene.
void MainController::goToAccountRegistrationScreen() {
    resetGame();
    if (auto* menu = LoginScene::screen<LoginMenuLayer>(LoginScene::kLoginMenu))
        menu->AccountRegistration(nullptr);
}

// Account and password stay in the record. The zone's 0 equals `kNoZone`, so a `reConnect` before
// a new choice greets the server as one that is not a zone.
void MainController::resetGame() {
    loginData->zoneId = 0;
    loginData->serverId = 0;
    loginData->roleId = 0;
    clearFlag = true;
    changeScene(GAMESTATE::Login);
}

void MainController::refreshUserData() {
    const auto playedOffline = userData->playedOffline;
    // Deleted first, so that the old object's destructor has run before the new one is
    // constructed; assigning alone would make the new one while the old still lived.
    userData.reset();
    userData = std::make_unique<UserData>();
    userData->playedOffline = playedOffline;
}

// Works on the existing `userData` instead of replacing it, so references to it stay valid, unlike
// after `refreshUserData`.
void MainController::ClearAllData() {
    ChatData::release();
    userData->initGame();
}

void MainController::doSaveData() {
    GameSetData::getInstance()->saveGameSetData();
}

void MainController::exitGame() {
    // `sdkExit` is asked only where the channel has an exit of its own. If it returns false the
    // game runs on, and the channel's later answer ends it through `exitConfirmedBySdk`.
    const bool channelAsksFirst = ThirdSdkMgr::isSdkExit() && !ThirdSdkMgr::sdkExit();
    if (!channelAsksFirst)
        engine::Director::instance().end();
}

// The settings are written before their object is deleted at the end. The socket controller goes
// before the login record it refers to.
void MainController::removeM() {
    doSaveData();
    socket_.reset();
    loginData.reset();
    userData.reset();
    GameSetData::deleteObject();
}

// `userData` goes first; the reset in `removeM` then finds it null and does nothing. `removeM`
// still needs the settings object, so nothing before it may delete that.
void MainController::AppOnExit() {
    userData.reset();
    ui::SimpleMessageBox::destroy();
    ui::UEEditDecode::destoryInstance();
    TextParse::release();
    getInstance()->removeM();
    qv::UITextureCache::sharedTextureCache()->removeAllTextures();
    if (MyResourceManager* resources = MyResourceManager::getInstance(false))
        resources->destoryAll();
    MyResourceManager::destroyInstance();
    SoundController::destroyInstance();
    ui::UIResourcesManage::destroyInstance();
}

void MainController::textureException(const std::string&) {
    // The file lies under "res/" when no root path is set, and directly under the root otherwise.
    qv::FileControl::removeFile(qv::FileControl::getRootPath().empty() ? "res/version.dat" : "version.dat");
}

} // namespace quivane
