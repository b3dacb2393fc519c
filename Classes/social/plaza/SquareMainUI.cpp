/*
 * Hosts the plaza's tabs and keeps at most one panel as a child. The start in init() and the
 * configuration reply both go through openSubUI(), which picks the own profile for a registered
 * player and the list of all players otherwise; taps come in through onTap(). Each path that
 * changes the tab ends in switchLabel(), which swaps the panel. The screen also drives
 * PhotoRequest from update() and destroys it in its destructor.
 */
#include "Classes/social/plaza/SquareMainUI.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/plaza.h"
#include "Classes/social/plaza/SquareCacheData.h"
#include "Classes/social/plaza/SquareInfoModify.h"
#include "Classes/social/plaza/SquarePlayerList.h"
#include "Classes/social/plaza/photo/PhotoRequest.h"
#include "Classes/social/plaza/photo/SquareResManager.h"
#include "Classes/social/plaza/profile/SquareUserDetail.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

namespace quivane {
namespace {

constexpr TextId kRegisterFirst{TextFile::Square, 13};

constexpr char kLayout[] = "guangchang/ui_gc_kuang1.gui.xml";
constexpr char kTabGroup[] = "totalcontainers";
constexpr char kTabPrefix[] = "num";
constexpr char kListFrame[] = "totalcontainers1";
constexpr char kProfileFrame[] = "totalcontainers2";

engine::Node* createPanel(int tab) {
    switch (tab) {
    case SquareMainUI::kAllPlayers:
        return SquarePlayerList::create();
    case SquareMainUI::kFriends:
        return SquarePlayerListFriend::create();
    case SquareMainUI::kConcern:
        return SquarePlayerListConcern::create();
    case SquareMainUI::kOwnProfile:
        return SquareUserDetail::create();
    default:
        return nullptr;
    }
}

} // namespace

SquareMainUI* SquareMainUI::create() {
    return engine::create<SquareMainUI>();
}

SquareMainUI::~SquareMainUI() {
    // No photo request of the plaza outlives it.
    SquareResManager::releaseAllPhotoImages();
    PhotoRequest::destroyInstance();
}

bool SquareMainUI::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // Whatever the display, the plaza darkens what lies behind it, and the world goes on being drawn.
    getSurface()->setBackBlack(true);
    if (auto* group = layout_.find(kTabGroup))
        ui::UEPToggleButton::mutexCheckedState(group->getChildren());
    layout_.onOtherTap({this, &SquareMainUI::onTap});
    replies_.on(msg::SquareCacheDataRqReply, {this, &SquareMainUI::onConfiguration});
    scheduleUpdate();
    if (!SquareCacheData::getInstance()->dataCached()) {
        SendHandler::squareCacheDataRq();
        showNetWait();
    }
    // Does not wait for the configuration. While the cached id is 0 this opens the list of all
    // players; if the reply brings an id, onConfiguration() calls it again and the screen moves to
    // the own profile.
    openSubUI();
    return true;
}

void SquareMainUI::update(float dt) {
    Screen::update(dt);
    PhotoRequest::getInstance()->processResponseData(dt);
}

void SquareMainUI::openSubUI() {
    switchLabel(SquareCacheData::getInstance()->isRegistered() ? kOwnProfile : kAllPlayers);
}

void SquareMainUI::onTap(Layout::Component& component) {
    const int tab = component.getEditUserTag();
    // Only a component named by the prefix and its own user tag counts as a tab; other taps end
    // here.
    if (component.getName() != numbered(kTabPrefix, tab))
        return;
    if (tab == kOwnProfile && !SquareCacheData::getInstance()->isRegistered()) {
        // The tabs exclude each other, so the mark is put back on the current tab, whose panel has
        // stayed in place.
        if (layout_.has(numbered(kTabPrefix, tab_)))
            layout_.setChecked(numbered(kTabPrefix, tab_), true);
        boxes_.open({.text = text(kRegisterFirst),
                     .onOk = [] { openScreen(SquareInfoModify::create()); },
                     .okCommand = "modifyInfo"});
        return;
    }
    switchLabel(tab);
}

void SquareMainUI::switchLabel(int tab) {
    // The open tab keeps its panel, for instance when the configuration reply leads to the tab
    // already shown.
    if (tab == tab_)
        return;
    tab_ = uint8_t(tab);
    if (layout_.has(numbered(kTabPrefix, tab)))
        layout_.setChecked(numbered(kTabPrefix, tab), true);
    layout_.setVisible(kListFrame, tab == kAllPlayers);
    // This frame serves the friends and concern lists too, not the profile alone.
    layout_.setVisible(kProfileFrame, tab != kAllPlayers);
    // The old panel has to go first, so that a single child carries kPanelTag. For an unknown tab
    // createPanel() gives null, and no panel takes its place.
    removeChildByTag(kPanelTag, true);
    if (engine::Node* panel = createPanel(tab))
        addChild(panel, 0, kPanelTag);
}

void SquareMainUI::onConfiguration(NetPackage& package) {
    // Registered with on() and not onSuccess(), this handler closes the wait and deals with a
    // refusal itself. After a refusal or a short reply the open tab stays.
    closeNetWait();
    if (!package.succeeded()) {
        showRefusal(package);
        return;
    }
    if (SquareCacheData::getInstance()->readConfiguration(package))
        openSubUI();
}

} // namespace quivane
