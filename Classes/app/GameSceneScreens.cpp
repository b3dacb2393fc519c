// The screens that the scene opens for the HUD and the world, the back key, and the exit box.

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/settings/CSystem.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/pay/editions/APPRecharge.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace quivane {

namespace {

constexpr TextId kExitQuestion{TextFile::Warning, 190};
constexpr TextId kGameName{TextFile::Warning, 203};

constexpr int kExitHolderZ = 99;
constexpr int kExitBoxTag = 99;
constexpr uint8_t kOrdinaryPriority = 0;

// Hides the pop-ups while the exit question is up and brings them back afterwards. Nothing happens
// when there is no pop-up node.
void setPopUpsVisible(bool visible) {
    if (PopUpNode* popUps = PopUpNode::getInstance())
        popUps->setVisible(visible);
}

/// These channels send the leave-game message themselves, once their own dialog is confirmed.
bool channelHasExitDialog() {
    return ThirdSdkMgr::is91Cocode() || ThirdSdkMgr::is360Cocode() || ThirdSdkMgr::isUCCocode() ||
           ThirdSdkMgr::isEgameCocode() || ThirdSdkMgr::isLvyouCocode();
}

// Called on leaving and on reconnecting; it has an effect in these two editions only.
void releaseStorePurchase() {
    if (ThirdSdkMgr::isAppStoreVersion() || ThirdSdkMgr::isInternation())
        APPRecharge::releaseObj();
}

} // namespace

// Null as long as the scene has no menu, so the callers here check the result before they use it.
MenuManage* GameScene::getMenuManage() const {
    return menu_ ? menu_->getMenuManage() : nullptr;
}

void GameScene::closeScreens() {
    if (MenuManage* screens = getMenuManage())
        screens->closeMenu();
}

void GameScene::closePopUpAndScreens() {
    // The box of a lost connection stays: without it the player would be left offline with no way back.
    const std::shared_ptr<PopUpUI> connectionBox = connectionBox_.lock();
    PopUpNode* popUps = PopUpNode::getInstance();
    // The connection box counts only while it exists and is not closed; one that was closed
    // earlier no longer keeps the pop-ups open. The screens below close in either case.
    if (popUps && !(connectionBox && !connectionBox->getIsClosed()))
        popUps->closePriority(kOrdinaryPriority);
    closeScreens();
}

// Single mode opens `CSystem` and closes nothing first. Otherwise one call opens the main menu and
// the next one closes it.
void GameScene::showGameMenu() {
    if (MainController::userData->getIsSingleMode())
        return openScreen(CSystem::create());
    // Tested before everything is closed: done afterwards, the test could miss a menu that was
    // open, and the call would open it again.
    if (MainMenuUI* open = MainMenuUI::getInstance())
        return open->closeMenu();
    closePopUpAndScreens();
    openScreen(MainMenuUI::node());
}

void GameScene::showNpcMenu(Npc* npc) {
    closePopUpAndScreens();
    openScreen(NpcMenu::node(npc));
}

void GameScene::showChatRoom(int32_t channel) {
    closePopUpAndScreens();
    // The room goes straight to the menu manager instead of through `openScreen`. Without a
    // manager no room is created.
    if (MenuManage* screens = getMenuManage())
        screens->setMenuController(ChatRoomUI::node(channel));
}

// A press is handled in a fixed order: a network wait swallows it, an empty screen stack asks
// whether to leave, and otherwise the open screens close unless a guide or a kill pop-up holds
// them.
void GameScene::doBackKey() {
    if (isNetWaiting())
        return;
    if (const MenuManage* screens = getMenuManage(); !screens || screens->menuEmpty())
        return openExitPopNode();
    // An enabled guide keeps the screen open. One that is not enabled is told to close, and the
    // screens close with it. The kill pop-up is looked at only when there is no guide at all.
    if (NewPlayerHelper* guide = NewPlayerHelper::getInstance()) {
        if (guide->isEnable())
            return;
        guide->setClose(true);
    } else if (KillPopup::getInstance()) {
        return;
    }
    closeScreens();
}

void GameScene::openExitPopNode() {
    setPopUpsVisible(false);
    // `exitHolder_` marks that the question is already up, so that a second press does not stack
    // another box on the first. It stays set until `removeClosedExitBox` clears it.
    if (exitHolder_)
        return;
    exitHolder_ = engine::Layer::create();
    exitHolder_->setScaleY(-1);
    commonLayer_->addChild(exitHolder_, kExitHolderZ);
    PopUpUI* box =
        PopUpUI::createPopUpUI(kExitAction, kStayAction, text(kExitQuestion, text(kGameName)), this);
    // The holder then stays without a box. `removeClosedExitBox` finds no child under the tag,
    // takes the holder away and shows the pop-ups again.
    if (!box)
        return;
    // A guide that holds the touches must not swallow these two.
    engine::Director::instance().addPriorityTouchNode(box->getOkButton());
    engine::Director::instance().addPriorityTouchNode(box->getCancelButton());
    exitHolder_->addChild(box, 0, kExitBoxTag);
    box->setPopUIScale(1);
}

// Undoes `openExitPopNode` once the box is closed. While the box is open it changes nothing, so it
// has to be called again later.
void GameScene::removeClosedExitBox() {
    if (!exitHolder_)
        return;
    if (auto* box = exitHolder_->getChildByTag<PopUpUI>(kExitBoxTag)) {
        if (!box->getIsClosed())
            return;
        // The buttons leave the director's list while the box is still held by its parent; once
        // the holder is gone, the box may be gone too.
        engine::Director::instance().removePriorityTouchNode(box->getOkButton());
        engine::Director::instance().removePriorityTouchNode(box->getCancelButton());
    }
    exitHolder_->removeFromParent();
    exitHolder_.reset();
    setPopUpsVisible(true);
}

void GameScene::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    const std::string action = event->name();
    if (action == kLeaveAction) {
        MainController::getInstance()->resetGame();
    } else if (action == kExitAction) {
        leaveGame();
        releaseStorePurchase();
    } else if (action == kReconnectAction) {
        fastConnect();
        releaseStorePurchase();
    }
}

// The message is left out for channels that send it from their own dialog, so that it does not go
// out twice. The exit itself runs for every channel.
void GameScene::leaveGame() {
    if (!channelHasExitDialog())
        SendHandler::exitGame();
    MainController::getInstance()->exitGame();
}

} // namespace quivane
