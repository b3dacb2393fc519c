/*
 * Runs the map that the player is in: it builds the map and the player, advances them each frame,
 * and passes the server's packages to their routes. Setting up ends with the first requests, which
 * need the player to exist. Route handlers get this object, and what must outlast a single call,
 * such as a dungeon result waiting for its screen, is kept in the notes. Leaving the scene drops
 * the waiting results and the units, and closes the pop-ups that report here.
 */
#include "Classes/world/GameWorld.h"
#include "Classes/battle/autofight/GatherAI.h"
#include "Classes/battle/autofight/OnHookAI.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/instance/dungeon/result/UnderCityResult.h"
#include "Classes/item/repair/RepairController.h"
#include "Classes/login/LoginScene.h"
#include "Classes/net/AbstractMessage.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/world.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/reward/vip/VipState.h"
#include "Classes/shop/ActivityShopItem.h"
#include "Classes/unit/player/MapTouchUnit.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/WorldNotes.h"
#include "Classes/world/map/GameMap.h"
#include "Classes/world/routes/Route.h"

namespace quivane {

namespace {

constexpr float kSortInterval = 0.5f;
constexpr uint32_t kFramesPerBudgetCheck = 60;
/// Seconds from the end of a dungeon to its result screen.
constexpr float kResultDelay = 4;

} // namespace

GameWorld* GameWorld::create() {
    return engine::create<GameWorld>();
}

GameWorld* GameWorld::current() {
    const GameScene* scene = GameScene::getInstance();
    return scene ? scene->getGameWorld() : nullptr;
}

User* GameWorld::localUser() {
    const GameWorld* world = current();
    return world ? world->getUser() : nullptr;
}

uint16_t playerLevel() {
    const User* user = GameWorld::localUser();
    // Level 0 stands for no player, as when there is no scene or world yet.
    return user ? user->getLevel() : 0;
}

GameWorld::GameWorld() : notes_(std::make_unique<WorldNotes>()) {
    ThirdSdkMgr::setSdkMicroblogBridge(this);
}

GameWorld::~GameWorld() {
    stopGatherAI();
    closeOwnPopUps();
    // The auto-fight belongs to the user data and can outlive this world, so it must let go of the
    // player while the pointer is still good. The user data itself may already be gone.
    if (OnHookAI* autoFight = MainController::userData ? MainController::userData->getOnHookAI() : nullptr)
        autoFight->forgetUser(user_.get());
}

bool GameWorld::init() {
    UserData& data = *MainController::userData;
    data.worldMade = 1;
    data.monstersPresent = false;

    map_ = GameMap::create();
    // A map that cannot be loaded ends the set-up before the player is added or any update is
    // scheduled.
    if (!map_->loading(data.mapSceneId, data.mapId))
        return false;
    addUser();
    MapTouchUnit* marker = MapTouchUnit::initMapTouchUnit();
    marker->setTouchListner(this);
    addSp(marker, false, false, kTouchMarkerLayer);
    addChild(map_);

    scheduleUpdate();
    schedule(&GameWorld::sortAllsprite, kSortInterval);
    setKeypadEnabled(true);
    setNationCounterMax();
    sendFirstRequests();
    return Layer::init();
}

void GameWorld::sendFirstRequests() {
    // A target other than 0 means that an auto-run is still under way, so its next leg is asked
    // for on arrival.
    if (user_->autoRunTargetMap != 0)
        requestRouteLeg();
    VipState::requestVIPLevelContent();
    SendHandler::notifyCurrentRes(UserData::getCurLocalRes());
    SendHandler::sendMessage(Request(msg::MapLoaded));
}

void GameWorld::onEnter() {
    Layer::onEnter();
    SendHandler::getPlayerEqu();
    updateParticleEffectTargetNode();
}

void GameWorld::onExit() {
    RepairController::release();
    closeOwnPopUps();
    // A result still waiting for its delay is dropped here, so its screen does not open after the
    // world has been left.
    notes_->dungeonResult.reset();
    notes_->towerResult.reset();
    units_.clear();
    Layer::onExit();
    removeAllInfo();
}

void GameWorld::closeOwnPopUps() {
    // A pop-up left open would report to a listener that is gone. The destructor calls this too,
    // for those opened after the exit or without one.
    if (PopUpNode* popUps = PopUpNode::getInstance())
        popUps->closeByActionListener(this);
}

void GameWorld::setVisible(bool visible) {
    Layer::setVisible(visible);
}

void GameWorld::update(float seconds) {
    move(seconds);
    user_->updateSelf(seconds);
    updateCoupleBuff();
    showDueResults(seconds);
    // It may drop itself.
    if (const auto gathering = gatherAI_)
        gathering->update(seconds);

    // The count runs from 0 to 59, so the budget is checked once in 60 frames, while the check
    // below runs in each one.
    if (frame_ == 0)
        checkMemoryBudget();
    frame_ = (frame_ + 1) % kFramesPerBudgetCheck;
    checkMemory();
}

void GameWorld::move(float seconds) {
    playerMove(seconds);
    // Follows the move, so the camera uses this frame's position. A rider at (300, 200) with an
    // offset of 30 puts it at (300, 170).
    if (autoCamera_)
        map_->setCamera(user_->getPosition() - engine::Point{0, user_->getHorseOffset()});
}

void GameWorld::showDueResults(float seconds) {
    // The two kinds share the timer, and each that waits counts the frame on it. Opening one starts the wait
    // of the other again.
    const auto showWhenDue = [&](engine::Ref<UnderCityScoreResponse>& result, UnderCityResult::eFBTpye kind) {
        if (!result)
            return;
        // With both waiting and frames of 0.5 seconds, the timer gains 1 a frame: it reaches 4 in
        // the fourth, which is not yet enough, and the dungeon's result opens in the fifth, at 2.5
        // seconds. The tower's then counts alone from 0 and opens at 6.5.
        notes_->resultTimer += seconds;
        if (notes_->resultTimer <= kResultDelay)
            return;
        openScreen(UnderCityResult::node(result, kind));
        result.reset();
        notes_->resultTimer = 0;
    };
    showWhenDue(notes_->dungeonResult, UnderCityResult::kDungeon);
    showWhenDue(notes_->towerResult, UnderCityResult::kTower);
}

bool GameWorld::isUser(const Unit* unit) const {
    return unit == user_.get();
}

bool GameWorld::isInTOF() const {
    return notes_->inTowerOfFate;
}

int32_t GameWorld::getActivityID() const {
    return notes_->activityId;
}

bool GameWorld::processMess(NetPackage& package) {
    // In single mode no route is looked up, so the package is left unread and the answer is false.
    const Route* route = MainController::userData->getIsSingleMode() ? nullptr : findRoute(package.getType());
    if (route)
        route->handle(*this, package);
    return route != nullptr;
}

void GameWorld::changeMap() {
    closeScreens();
    // The first call finds false and asks for the initial game data; later ones find true and save
    // the player instead.
    if (std::exchange(notes_->mapVisited, true))
        MainController::userData->saveUserData(user_);
    else
        LoginScene::getGameInitData();
    units_.clear();
}

int16_t GameWorld::getDirToAim(engine::Point from, engine::Point to) {
    // Cutting off the fractions compares whole points: (10.9, 5.2) and (10.1, 5.8) both become
    // (10, 5).
    return Unit::getMoveDirection(std::trunc(from.x), std::trunc(from.y), std::trunc(to.x), std::trunc(to.y));
}

int16_t GameWorld::dirctionToDegree(int direction) {
    switch (direction) {
    case dir::kUp:
        return 90;
    case dir::kLeft:
        return 180;
    case dir::kDown:
        return 270;
    // Covers right and also any direction that is not named above.
    default:
        return 0;
    }
}

} // namespace quivane
