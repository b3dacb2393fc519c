/*
 * Draws a tab for each area and, beside them, the servers of the area selected, with shortcuts to
 * a recommended server and to the last one used. initServerContent builds the tabs and ends in
 * selectZone, which marks one tab and has initServerList fill the server view and choose the
 * recommendation. A choice of server goes through inServer, which stores the indexes and either
 * asks for roles or has connectToChosen open a connection. zoneIndex_ carries the selection across
 * redraws, and a timer asks for a new list while the screen is visible.
 */
#include "Classes/login/servers/SelectServerNewListScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/servers/ServerChoice.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/input/TouchDispatcher.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include <algorithm>

namespace quivane {

namespace {

constexpr float kRefreshSeconds = 5;

constexpr char kTabs[] = "framebody";
constexpr char kTab[] = "dq";
constexpr float kTabStep = 100;
constexpr size_t kTabsInSight = 3;

constexpr char kServers[] = "framebody1";
constexpr char kClosedEntry[] = "1";
constexpr char kOpenEntry[] = "2";
// Servers fill each row from the left before the next begins, so the six in sight make three rows
// of two.
constexpr size_t kColumns = 2;
constexpr engine::Size kEntryStep{280, 100};
constexpr size_t kServersInSight = 6;
// Marks the recommended picture, so that the tap handler of the button can tell whether it is
// there.
constexpr int kRecommendedPictureTag = 7;

void setScrolling(qv::UIScrollView& view, bool scrolls) {
    view.setEnableElasticity(scrolls);
    view.setEnableScrollY(scrolls);
}

} // namespace

SelectServerNewListScene* SelectServerNewListScene::create() {
    return engine::create<SelectServerNewListScene>();
}

void SelectServerNewListScene::registerWithTouchDispatcher() {
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, true);
}

bool SelectServerNewListScene::init() {
    // Brings the saved address up to date from the list before the buttons and the picture of the
    // last server are set up.
    resetLastServer();
    // openList succeeds without a layout, but this screen does not: it fails here, before any
    // handler or timer is set.
    if (!openList("denglu_ui/ui_fuwuqiliebiao.gui.xml", kOpenEntry, kClosedEntry) || !layout_)
        return false;
    // The tag of a tab is the index of its zone, given when the tab was copied from the template.
    layout_.onTap(kTab, [this](Layout::Component& tab) { selectZone(size_t(tab.getTag())); });
    layout_.onTap("button1", [this] {
        // The tap counts only while the button holds the recommended picture and the server behind
        // it has an address to connect to.
        const engine::Node* button = layout_.get("button1");
        if (!button || !button->getChildByTag(kRecommendedPictureTag) || !recommended_ ||
            recommended_->server.address.empty())
            return;
        connectToServer(recommended_->areaId, recommended_->server);
        LoginScene::hide(LoginScene::kAccountEntry);
        LoginScene::InitVeltraServer(recommended_->server.picId);
    });
    layout_.onTap("button2", [] {
        if (!hasLastServer())
            return;
        connectToServer(LoginScene::s_preAreaId, lastServer().server);
        LoginScene::hide(LoginScene::kAccountEntry);
        LoginScene::InitVeltraServer(MainController::loginData->lastPicId);
    });
    schedule(&SelectServerNewListScene::update, kRefreshSeconds);

    serverIndex_ = 0;
    zoneCount_ = list_.size();
    const LoginData& login = *MainController::loginData;
    // The area saved in areaId is opened only when a last picture is known and the two positions
    // agree; otherwise positionSecond names the area. With areaId 4 and both positions 2, area 4
    // is opened; with positions 1 and 2, area 2 is.
    const bool atLastArea =
        login.lastPicId != LoginData::kNoPicture && login.positionFirst == login.positionSecond;
    zoneIndex_ = initZoneSelectIndex(atLastArea ? login.areaId : login.positionSecond);
    initServerContent();
    showLastServer();

    if (ThirdSdkMgr::isVnVersion())
        Sdk_vn::showIcon(0);
    return true;
}

size_t SelectServerNewListScene::initZoneSelectIndex(int32_t areaId) const {
    // Turns an area id into its index in the list. An unknown id, or an empty list, gives 0.
    const auto area = std::ranges::find(list_, areaId, &ServerListZoneInfo::id);
    return area == list_.end() ? 0 : size_t(area - list_.begin());
}

void SelectServerNewListScene::resetLastServer() const {
    for (const ServerListZoneInfo& area : list_) {
        for (const ServerListInfo& server : area.servers) {
            // Both the area and the zone must match. Without a match the saved address and port
            // stay as they are; with several, the last one in list order wins.
            if (area.id == LoginScene::s_preAreaId && server.zoneId == LoginScene::preZoneId) {
                LoginScene::preIp = server.address;
                LoginScene::prePort = server.port;
            }
        }
    }
}

void SelectServerNewListScene::showLastServer() {
    // Caption and button appear and vanish together, and the picture is looked up only when there
    // is a last server.
    layout_.setVisible("shangcidengl", hasLastServer());
    layout_.setVisible("button2", hasLastServer());
    if (!hasLastServer())
        return;
    const int32_t picId = MainController::loginData->lastPicId;
    layout_.fillCentered("button2", uprightSprite(smallNamePicture(LoginScene::s_preAreaId, picId)));
}

void SelectServerNewListScene::initServerContent() {
    layout_.hide(kTab);
    qv::UIScrollView* view = layout_.scrollView(kTabs);
    if (!view)
        return;
    // This also runs after each pushed change of state, so the old tabs are removed before new
    // ones are added.
    view->removeAllComponent();
    view->setEnableScrollX(false);
    if (zoneCount_ <= kTabsInSight)
        setScrolling(*view, false);

    // The list keeps the areas that it was built with.
    for (size_t zone = 0; zone < zoneCount_ && zone < list_.size(); ++zone) {
        auto* tab = dynamic_cast<ui::UEPToggleButton*>(layout_.copy(kTab, int(zone)));
        if (!tab)
            return;
        tab->setVisible(true);
        tab->setSelectedTouchInvalid(true);
        // Tabs stand 100 units apart by index, so the third is at y 200.
        tab->setPosition(tab->getPosition().x / 2, kTabStep * float(zone));
        place(tab, uprightSprite(areaPicture(list_[zone].id)));
        view->addComponent(tab);
    }
    view->resetBounds();

    // An index outside the areas counted at init falls back to the first. selectZone stores the
    // index it is given, so the lookup below already uses the corrected one.
    selectZone(zoneIndex_ < zoneCount_ ? zoneIndex_ : 0);
    if (engine::Node* selected = view->getComponentByTag(int(zoneIndex_)))
        view->lookAt(selected, qv::ScrollAxis::Vertical);
}

void SelectServerNewListScene::selectZone(size_t zone) {
    zoneIndex_ = zone;
    // The tab view must exist: initServerContent returns early without it, before it calls here.
    // Every tab is set, so exactly the one whose tag equals the zone stays checked.
    for (engine::Node* node : layout_.scrollView(kTabs)->getComponents()) {
        if (auto* tab = dynamic_cast<ui::UEPToggleButton*>(node))
            tab->setChecked(size_t(tab->getTag()) == zone);
    }
    initServerList(zone);
}

void SelectServerNewListScene::initServerList(size_t zone) {
    // Cleared before any early return, so that a tap on the recommendation button cannot lead to a
    // server of the area shown before.
    recommended_.reset();
    if (zone >= list_.size())
        return showNoOpenServer();
    layout_.hide(kClosedEntry, kOpenEntry);
    qv::UIScrollView* view = layout_.scrollView(kServers);
    const engine::Node* firstPlace = layout_.get(kClosedEntry);
    if (!view || !firstPlace)
        return;
    view->removeAllComponent();

    const ServerListZoneInfo& area = list_[zone];
    view->setEnableScrollX(false);
    // The same view serves every area, so scrolling is switched both ways: six servers turn it
    // off, seven turn it on.
    setScrolling(*view, area.servers.size() > kServersInSight);
    // The template of a closed server marks the first cell. Subtracting the position of the view
    // turns that place into coordinates inside the view.
    const engine::Point origin = firstPlace->getPosition() - layout_.get(kServers)->getPosition();
    for (size_t index = 0; index < area.servers.size(); ++index) {
        const ServerListInfo& server = area.servers[index];
        const LayoutView entry = addEntry(*view, server, int(index));
        if (!entry)
            return;
        // Index 3 falls in column 1 of row 1, which is 280 to the right of the origin and 100
        // further along y.
        entry.root()->setPosition(origin.x + kEntryStep.width * float(index % kColumns),
                                  origin.y + kEntryStep.height * float(index / kColumns));
        entry.empty("mingzi");
        entry.fillCentered("mingzi", uprightSprite(namePicture(area.id, server)));
        if (server.isOpen())
            showWorkState(entry, server.workState);
        showLastRole(entry, server.lastRole);
    }
    showRecommended(area);
    view->resetBounds();
    // A newly shown area starts at its beginning, wherever the previous one had been scrolled to.
    view->lookAt(0, 0);
}

/// The button offers the recommended server of the area shown. It takes each area's picture anew: kept from
/// the first area that had one, as a button that only ever took one picture would, it would name a server
/// of another area, and stay hidden for every later area.
void SelectServerNewListScene::showRecommended(const ServerListZoneInfo& area) {
    // The first match in list order wins. It must be marked as recommended, be open and have a
    // picture id that is not negative.
    const auto found = std::ranges::find_if(area.servers, [](const ServerListInfo& server) {
        return server.showState == ServerListInfo::kRecommended && server.isOpen() && server.picId >= 0;
    });
    if (found != area.servers.end()) {
        // Holds a copy of the server, so the button keeps working if the list is replaced in the
        // meantime.
        recommended_ = ServerEntryInfo{area.id, *found};
        engine::Sprite* picture = uprightSprite(smallNamePicture(area.id, found->picId));
        if (picture)
            picture->setTag(kRecommendedPictureTag);
        layout_.fillCentered("button1", picture);
    }
    layout_.setVisible("button1", recommended_.has_value());
    layout_.setVisible("tuijian", recommended_.has_value());
}

void SelectServerNewListScene::inServer(size_t zone, size_t server) {
    const ServerListInfo* chosen = serverAt(zone, server);
    if (!chosen)
        return;
    // The indexes are stored only once the server is known to exist, since connectToChosen reads
    // them again.
    zoneIndex_ = zone;
    serverIndex_ = server;
    LoginData& login = *MainController::loginData;
    login.picId = chosen->picId;
    // The key survives only if both ids match the login. With area 1 and server 5 saved, server 5
    // of area 2 still counts as another server and drops it.
    if (chosen->serverId != login.serverId || list_[zone].id != login.areaId)
        login.validateKey.clear();

    if (!login.validateKey.empty())
        requestRoles(login.picId);
    else if (ThirdSdkMgr::isTCVersion())
        enterRoleList_tw();
    else
        enterRoleList();
}

void SelectServerNewListScene::loginInput(engine::Object*) {
    connectToChosen(false);
}

void SelectServerNewListScene::enterRoleList() {
    loginInput(nullptr);
}

void SelectServerNewListScene::enterRoleList_tw() {
    connectToChosen(true);
}

void SelectServerNewListScene::connectToChosen(bool tellPublisher) {
    // A closed or vanished server ends the attempt here, before the login data is touched or the
    // account entry hidden.
    const ServerListInfo* server = serverAt(zoneIndex_, serverIndex_);
    if (!checkOpen(server))
        return;
    MainController::loginData->zoneName = list_[zoneIndex_].name;
    connectToServer(list_[zoneIndex_].id, *server);
    // This uses the picture id in the login data, which inServer sets before it comes here.
    if (tellPublisher)
        LoginScene::InitVeltraServer(MainController::loginData->picId);
    LoginScene::hide(LoginScene::kAccountEntry);
}

void SelectServerNewListScene::update(float) {
    // The timer keeps running while the list is hidden, but no request goes out until it is shown
    // again.
    if (isVisible())
        requestServerList();
}

} // namespace quivane
