// The scene's life: its nodes, what it resumes on a new map, and its pump.

#include "Classes/app/GameScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/UserData.h"
#include "Classes/battle/AttactWarning.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/battle/stage/SingleController.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchChat.h"
#include "Classes/hud/message/GameMessCountdown.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/instance/tower/TOFContentTip.h"
#include "Classes/net/SendHandler.h"
#include "Classes/res/MyResourceManager.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/social/voice/VoiceCallBackManager.h"
#include "Classes/social/voice/VoiceRequest.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/worldmap/WorldMapListener.h"
#include "engine/base/MessageBox.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <cmath>

namespace quivane {

using engine::Director;

namespace {

// Received packages are handled at this pace and not per frame, so one can wait about 0.3 seconds.
constexpr float kPumpInterval = 0.3f;
constexpr float kPingInterval = 10;

// In the common layer.
constexpr int kWorldZ = 0;
constexpr int kMenuZ = 1;
constexpr int kSingleControllerZ = 2;
constexpr int kAttackWarningZ = 3;
constexpr int kGuideZ = 10;

constexpr float kCountdownY = 80;
constexpr engine::Point kCountdownAnchor{0.5f, 1};

constexpr int kRobotManagePage = 1;

/// Empties as the scene goes.
engine::WeakRef<GameScene> instance;

/// Keeps `wasInside` up to date, and tells whether the player has just come out.
bool hasJustLeft(bool& wasInside, bool inside) {
    // The exchange stores the new state whatever the result. Coming from true, an `inside` of
    // false gives true once; the next call finds false already stored and gives false.
    return std::exchange(wasInside, inside) && !inside;
}

} // namespace

GameScene* GameScene::scene() {
    // The reference is weak and does not keep the scene alive, so the caller has to hold on to the
    // returned pointer.
    instance = create();
    return instance.get();
}

GameScene* GameScene::create() {
    return engine::create<GameScene>();
}

GameScene* GameScene::getInstance() {
    return instance.get();
}

// Pop-ups and the director both refer to this scene as their listener, so those ties are cut
// before it goes. The director's listener is cleared only if it is still this scene, since a newer
// scene registers itself in its own init and must not lose its touches.
GameScene::~GameScene() {
    if (PopUpNode* popUps = PopUpNode::getInstance())
        popUps->closeByActionListener(this);
    if (Director::instance().getTouchEventListener() == this)
        Director::instance().setTouchEventListener(nullptr);
}

bool GameScene::init() {
    commonLayer_ = engine::Layer::create();
    addChild(commonLayer_);
    Director::instance().setTouchEventListener(this);
    return Scene::init();
}

void GameScene::onEnter() {
    // The nodes are attached before the base class enters, so that they are already children of
    // the scene at that point. Hiding the prologue's UI has to wait until after that.
    buildNodes();
    Scene::onEnter();
    if (singleController_)
        singleController_->hideUI();
}

void GameScene::buildNodes() {
    world_ = GameWorld::initGameWorld();
    // Without a world the menu and the single controller stay null too. The end of the transition
    // checks for this and goes back to the login.
    if (!world_)
        return;
    commonLayer_->addChild(world_, kWorldZ);
    menu_ = GameMenu::create();
    commonLayer_->addChild(menu_, kMenuZ);
    if (MainController::userData->getIsSingleMode()) {
        singleController_ = SingleController::node();
        commonLayer_->addChild(singleController_, kSingleControllerZ);
    }
    NewPlayerHelper* guide = NewPlayerHelper::getInstance();
    // The guide is shared and may already hang under another node, so it is attached, and its last
    // action restored, only when it has no parent.
    if (guide && !guide->getParent()) {
        commonLayer_->addChild(guide, kGuideZ);
        guide->restoreLastCreateAction();
    }
}

void GameScene::onEnterTransitionDidFinish() {
    Scene::onEnterTransitionDidFinish();
    // Leaving before anything is scheduled keeps the pump from running without a world, which the
    // package handlers use unchecked.
    if (!world_) {
        engine::showMessageBox("No Map Resource", "");
        return GameWorld::backToLogin();
    }
    schedule(&GameScene::update, kPumpInterval);
    schedule(&GameScene::pingServer, kPingInterval);
    MainController::getInstance()->finishChange();
    resumeAutomaticPlay();
    if (singleController_)
        singleController_->start();
    reopenScreensOfLastMap();
}

void GameScene::resumeAutomaticPlay() {
    UserData& user = *MainController::userData;
    if (user.mapKind != MapKind::SnowBattle)
        user.getProtectionAI()->start();
    if (OnHookAI* autoFight = user.getOnHookAI()) {
        // This is the counterpart of the stop in onExit, which gives the same reason.
        autoFight->start(OnHookAI::kSceneOffStage);
        autoFight->start(OnHookAI::kMapChange);
    }
    // The flag is cleared once the request is sent, so a later map does not repeat it.
    if (user.getStartOnHookFlag()) {
        SendHandler::startOnHook();
        user.saveStartOnHookFlag(false);
    }
}

void GameScene::reopenScreensOfLastMap() {
    UserData& user = *MainController::userData;
    if (user.worldMapOpen)
        WorldMapListener::Instance()->Init();
    if (hasJustLeft(user.inRobotHall, user.mapKind == MapKind::RobotHall))
        getMenuManage()->setMenuController(PKRobotManage::node(kRobotManagePage), false);
    // A local copy is used because the value sits behind a getter and a setter, while hasJustLeft
    // needs a variable it can update. The setter below writes the new state back.
    bool inLegionBattle = user.getLegionBattleMap();
    if (hasJustLeft(inLegionBattle, user.mapKind == MapKind::LegionBattle))
        SendHandler::reqLegionBattleInfo();
    user.setLegionBattleMap(inLegionBattle);
    if (hasJustLeft(user.inCaravan, user.mapKind == MapKind::Caravan))
        getMenuManage()->setMenuController(RunBusiness::node());
    // This one does not depend on the map that was left: it opens on each entry to the open world
    // as long as there are contents to show.
    if (user.mapKind == MapKind::OpenWorld && !user.tofContents.empty())
        getMenuManage()->setMenuController(TOFContentTip::node());
}

void GameScene::onExit() {
    // The parts may still ask for each other while they leave, so they are let go only afterwards.
    removeAllChildren();
    // The layer is still held by `commonLayer_` after the scene has dropped it, so its children
    // have to be removed separately.
    commonLayer_->removeAllChildren();
    exitHolder_.reset();
    singleController_.reset();
    menu_.reset();
    world_.reset();
    unschedule(&GameScene::pingServer);
    Scene::onExit();

    MainController::userData->getProtectionAI()->stop();
    if (OnHookAI* autoFight = MainController::userData->getOnHookAI())
        autoFight->stop(OnHookAI::kSceneOffStage);
    // Clearing comes last because the lines above still use the user data. The exchange resets the
    // flag, so one request clears once.
    if (std::exchange(MainController::clearFlag, false))
        MainController::ClearAllData();
}

void GameScene::update(float seconds) {
    // Packages go first, because the server announces the reason for a close in messages. Checking
    // the connection earlier could pick the text before those notes are taken.
    processAllData();
    VoiceRequest::getInstance()->processResponseData(seconds);
    VoiceCallBackManager::getInstance()->checkingAutoPlay(seconds);
    updateAutomaticPlay(seconds);
    checkConnection();
    removeClosedExitBox();
}

void GameScene::updateAutomaticPlay(float seconds) {
    const UserData& user = *MainController::userData;
    if (user.mapKind != MapKind::RobotHall)
        user.getProtectionAI()->update(seconds);
    // Automatic fighting is held back while a soul is being caught. Without a menu or a soul
    // button nothing holds it back.
    const SoulButton* soul = menu_ ? menu_->getMainUI()->getSoulButton() : nullptr;
    if (OnHookAI* autoFight = user.getOnHookAI(); autoFight && !(soul && soul->isCatchingSould()))
        autoFight->update(seconds);
}

void GameScene::visit() {
    MyResourceManager* resources = MyResourceManager::getInstance(true);
    // The two render calls bracket the whole drawing of the scene, so an early return added
    // between them would leave the resource manager without its endRender.
    resources->beginRender();
    Scene::visit();
    resources->endRender();
}

GameMessCountdown* GameScene::createGameMessCountdown() {
    // The ticker is made here when the HUD has none yet; it is null only when its pictures are missing.
    const TouchChat* chat = TouchChat::getInstance();
    const float x = chat ? chat->getPositionX() : engine::Director::instance().getWinSize().width / 2;
    GameMessCountdown* countdown = GameMessCountdown::node();
    // The position is cut to a whole number: with no chat and a window 801 wide, x is 400.5 and
    // becomes 400.
    countdown->setPosition(std::trunc(x), kCountdownY);
    countdown->setAnchorPoint(kCountdownAnchor);
    commonLayer_->addChild(countdown, kWorldZ);
    return countdown;
}

void GameScene::setAttackWarning() {
    AttactWarning* alarm = AttactWarning::getInstance(true);
    // The alarm is a shared object. A repeated warning finds it attached already and only triggers
    // it again.
    if (!alarm->getParent())
        commonLayer_->addChild(alarm, kAttackWarningZ);
    alarm->setWarning();
}

} // namespace quivane
