/*
 * Draws a row for each zone that has a server and sends the choice over the connection already
 * open. A tap stores the row in zoneIndex_. If the login still holds a validate key for that
 * server, the roles are requested at once; otherwise selectChosen saves the server in the login
 * data and sends the selection. Each step looks the server up again through serverAt, because the
 * shared list can change between drawing and tapping.
 */
#include "Classes/login/servers/SelectServerListScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/servers/ServerChoice.h"
#include "Classes/net/SendHandler.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/input/TouchDispatcher.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

namespace quivane {

namespace {

constexpr char kRows[] = "framebody";
constexpr float kRowStep = 75;
constexpr uint8_t kRowsInSight = 3;

/// This list knows only two loads.
void showLoad(LayoutView row, uint8_t workState) {
    // The template carries the marks of both loads, so the pair that does not apply is hidden. Any
    // state other than kSmooth is shown as the busier one.
    if (workState == ServerListInfo::kSmooth)
        row.hide("yongji", "yongji1");
    else
        row.hide("liuchang", "liuchang1");
}

} // namespace

SelectServerListScene* SelectServerListScene::create() {
    return engine::create<SelectServerListScene>();
}

void SelectServerListScene::registerWithTouchDispatcher() {
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, true);
}

bool SelectServerListScene::init() {
    removeAllChildren();
    if (!openList("denglu_ui/ui_fuwuqixuanze.gui.xml", "button2", "button6"))
        return false;
    serverIndex_ = 0;
    zoneIndex_ = 0;
    // Fixes how many zones are drawn until init runs again; a zone added to the list later gets no
    // row.
    zoneCount_ = uint8_t(list_.size());
    const LoginData& login = *MainController::loginData;
    if (!login.zoneName.empty() && hasLastServer()) {
        if (engine::Node* holder = layout_.get("shangcidenglu1")) {
            holder->removeAllChildren();
            // Standing on its foot at its own height, the flipped picture fills the top left of the canvas.
            if (engine::Sprite* picture = uprightSprite(smallNamePicture(std::nullopt, login.lastPicId))) {
                picture->setAnchorPoint({0, 0});
                picture->setPosition(0, picture->getContentSize().height);
                holder->addChild(picture);
            }
        }
    }
    initServerContent();
    layout_.hide("gun", "gun1");

    qv::UIScrollView* view = layout_.scrollView(kRows);
    // Up to three zones fit in sight, so there is nothing to scroll. Zones are counted here,
    // including those that end up without a row.
    if (view && zoneCount_ <= kRowsInSight) {
        view->setShowSlider(false);
        view->setEnableElasticity(false);
        view->setEnableScrollX(false);
        view->setEnableScrollY(false);
    }
    return true;
}

void SelectServerListScene::initServerContent() {
    qv::UIScrollView* view = layout_.scrollView(kRows);
    if (!view)
        return;
    // A pushed change of state runs this method again, so the earlier rows have to go first.
    view->removeAllComponent();
    float y = 0;
    // The list may have been emptied since the screen was built; a zone that it lacks gets no row.
    for (uint8_t zone = 0; zone < zoneCount_; ++zone) {
        const ServerListInfo* server = serverAt(zone, serverIndex_);
        const LayoutView row = server ? addEntry(*view, *server, int(zone)) : LayoutView();
        if (!row)
            continue;
        row.root()->setPosition(row.root()->getPosition().x, y);
        // The step is taken only for a row that was drawn, so an empty zone leaves no gap: if zone
        // 1 of three has no servers, zones 0 and 2 stand at 0 and 75. Their tags stay 0 and 2, and
        // so still name the right zone on a tap.
        y += kRowStep;
        row.empty("mingzi");
        place(row.get("mingzi"),
              upright(ui::UIContainer::containerWithImage(namePicture(std::nullopt, *server))),
              align::kBottomLeft);
        if (server->isOpen())
            showLoad(row, server->workState);
    }
    view->resetBounds();
}

void SelectServerListScene::onEntryChosen(int zone) {
    zoneIndex_ = uint8_t(zone);
    const ServerListInfo* server = serverAt(zoneIndex_, serverIndex_);
    if (!checkOpen(server))
        return;
    LoginData& login = *MainController::loginData;
    login.picId = server->picId;
    // The key belongs to the server saved in the login data. With server 12 saved, a tap on 12
    // keeps the key and only asks for roles, while a tap on 15 drops it and selects the server
    // anew. The comparison must come before selectChosen, which overwrites serverId.
    if (server->serverId != login.serverId)
        login.validateKey.clear();

    if (!login.validateKey.empty())
        requestRoles(login.lastPicId);
    else if (ThirdSdkMgr::isTCVersion())
        enterRoleList_tw();
    else
        enterRoleList();
}

void SelectServerListScene::loginInput(engine::Object*) {
    if (selectChosen())
        LoginScene::hide(LoginScene::kAccountEntry);
}

void SelectServerListScene::enterRoleList() {
    loginInput(nullptr);
}

void SelectServerListScene::enterRoleList_tw() {
    if (!selectChosen())
        return;
    LoginScene::InitVeltraServer(MainController::loginData->lastPicId);
    LoginScene::hide(LoginScene::kAccountEntry);
}

bool SelectServerListScene::selectChosen() {
    // The tap has checked this already, but loginInput can also be called by itself, with whatever
    // row was chosen last.
    const ServerListInfo* server = serverAt(zoneIndex_, serverIndex_);
    if (!checkOpen(server))
        return false;
    LoginData& login = *MainController::loginData;
    login.zoneId = server->zoneId;
    login.serverId = server->serverId;
    login.zoneName = list_[zoneIndex_].name;
    // The login data is filled before the request, which takes its zone and server ids from there.
    showNetWait();
    SendHandler::selectServer(LoginScene::serverAccount(), login.zoneId, login.serverId);
    return true;
}

} // namespace quivane
