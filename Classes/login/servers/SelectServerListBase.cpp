/*
 * Holds what server lists have in common: opening a layout, copying its entry templates, sorting
 * taps and applying pushed changes of state. openList has to come first, since it stores the two
 * template names that addEntry copies from and onEntryTapped compares with. The derived class
 * draws in initServerContent and acts on a choice in onEntryChosen. list_ refers to a list kept
 * outside the object, so a pushed change is written into that list itself and not into a copy.
 */
#include "Classes/login/servers/SelectServerListBase.h"

#include "Classes/app/MainController.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/servers/ServerChoice.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/account.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/widget/UIButtonControl.h"

#include <algorithm>

namespace quivane {

namespace {

constexpr TextId kNoOpenServer{TextFile::Warning, 174};

/// By work state.
constexpr const char* kStateIcons[] = {"mu7056.png", "mu7055.png", "mu7054.png", "mu7053.png"};
constexpr engine::Point kStateIconPosition{300, 31};
constexpr int kStateIconTag = 6;

/// Entries of closed servers that a layout may have besides the template's copies.
constexpr std::string_view kClosedEntries[] = {"button6", "button7", "button8", "button9"};

} // namespace

SelectServerListBase::SelectServerListBase(ServerList& list) : list_(list) {
    replies_.on(msg::ServerStateChanged, {this, &SelectServerListBase::onStateChanged});
}

void SelectServerListBase::showStateIcon(uint8_t workState, ui::UIButtonControl& button) {
    // States 0 to 3 pick one of the four icons; 4 and above draw nothing.
    if (workState >= std::size(kStateIcons))
        return;
    if (engine::Sprite* icon = upright(ui::UIResourcesManage::spriteWithFrameName(kStateIcons[workState]))) {
        icon->setPosition(kStateIconPosition);
        button.addChild(icon, 0, kStateIconTag);
    }
}

bool SelectServerListBase::openList(const std::string& layout, const char* openEntry,
                                    const char* closedEntry) {
    if (!Layer::init())
        return false;
    setScaleY(-1);
    openEntry_ = openEntry;
    closedEntry_ = closedEntry;
    // Without its layout, which the loader reports, the list stands with nothing to touch.
    if (layout_.open(*this, layout))
        layout_.hide(openEntry, closedEntry);

    layout_.onTap("fuwuqi", {this, &SelectServerListBase::onEntryTapped});
    layout_.onTap("close", [this] {
        setVisible(false);
        LoginScene::getInstance()->returnToLogin();
    });
    layout_.onTap("but1", [] {
        showNetWait();
        SendHandler::cancelQueue();
    });
    return true;
}

LayoutView SelectServerListBase::addEntry(qv::UIScrollView& view, const ServerListInfo& server, int tag) {
    Layout::Component* entry = layout_.copy(server.isOpen() ? openEntry_ : closedEntry_, tag);
    // openList hid the template, so the copy is shown explicitly. When no copy could be made, the
    // view returned is empty, and callers test for that.
    if (entry) {
        entry->setVisible(true);
        view.addComponent(entry);
        showShowState(entry, server.showState);
    }
    return entry;
}

const ServerListInfo* SelectServerListBase::serverAt(size_t zone, size_t server) const {
    // The zone is checked first, so list_[zone] is reached only when it exists. The pointer leads
    // into list_ and must not be kept past a change of the list.
    return zone < list_.size() && server < list_[zone].servers.size() ? &list_[zone].servers[server]
                                                                      : nullptr;
}

bool SelectServerListBase::checkOpen(const ServerListInfo* server) {
    const bool open = server && server->isOpen();
    if (!open)
        showNoOpenServer();
    return open;
}

void SelectServerListBase::showNoOpenServer() {
    showError(kNoOpenServer);
}

void SelectServerListBase::requestRoles(int32_t picId) {
    // The roles are asked for with the serverId already in the login data; picId goes to the SDK
    // call alone.
    if (ThirdSdkMgr::isTCVersion())
        LoginScene::InitVeltraServer(picId);
    else
        showNetWait();
    SendHandler::getRoles(LoginScene::serverAccount(), MainController::loginData->serverId);
}

void SelectServerListBase::onEntryTapped(Layout::Component& button) {
    // The entries' buttons share one name, so the kind of server is read from the name of the
    // entry around the button. A name that matches neither template nor kClosedEntries is ignored.
    const ui::UEPFileNode* entry = ui::UEEditDecode::getParentFileNode(&button);
    if (!entry)
        return;
    if (entry->getName() == openEntry_)
        onEntryChosen(button.getTag());
    else if (entry->getName() == closedEntry_ || std::ranges::count(kClosedEntries, entry->getName()) > 0)
        showMaintenanceBox();
}

void SelectServerListBase::onStateChanged(NetPackage& package) {
    // The order of these reads is the layout of the message. Nothing is used until the package is
    // known to have held all three values.
    const int32_t areaId = package.popI32();
    const int32_t serverId = package.popI32();
    const uint8_t workState = package.popU8();
    if (package.truncated())
        return;
    for (ServerListZoneInfo& area : list_) {
        // The area has to match as well as the server id: a change for server 5 of area 2 passes
        // over a server 5 in area 1. A pair that the list lacks changes nothing and causes no
        // redraw.
        const auto server = std::ranges::find(area.servers, serverId, &ServerListInfo::serverId);
        if (area.id == areaId && server != area.servers.end()) {
            server->workState = workState;
            return initServerContent();
        }
    }
}

} // namespace quivane
