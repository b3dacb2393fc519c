#include "Classes/social/friend/UCInviteMainUI.h"

#include "Classes/app/UserData.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/social/team/TeamListUI.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

const std::vector<std::string> kTabs{"haoyou", "zudui"};

/// The dungeon screen's second list, whose friends the frame shows in the other mode.
constexpr uint8_t kSecondDungeonList = 1;

} // namespace

UCInviteMainUI* UCInviteMainUI::create() {
    return engine::create<UCInviteMainUI>();
}

UCInviteMainUI* UCInviteMainUI::getInstance() {
    return openInstance();
}

UCInviteMainUI::UCInviteMainUI() {
    scheduleUpdate();
}

bool UCInviteMainUI::init() {
    if (!openLayout("fuben/ui_haoyouyaoqing_kuang.gui.xml", Presentation::FullScreen))
        return false;
    for (const std::string& name : kTabs) {
        if (auto* tab = layout_.get<ui::UEPToggleButton>(name))
            tab->setSelectedTouchInvalid(true);
    }
    layout_.onTapOneOf(kTabs, {this, &UCInviteMainUI::select});
    selected_ = kPartyTab;
    select(kFriendsTab);
    return true;
}

void UCInviteMainUI::update(float seconds) {
    pages_.update(seconds);
}

void UCInviteMainUI::select(int tab) {
    for (size_t index = 0; index < kTabs.size(); ++index) {
        if (auto* toggle = layout_.get<ui::UEPToggleButton>(kTabs[index]))
            toggle->setSelected(int(index) == tab);
    }
    // A touch on the selected tab keeps its page.
    if (tab == selected_)
        return;
    selected_ = tab;
    pages_.closeMenu();
    openPage();
}

void UCInviteMainUI::openPage() {
    if (selected_ == kPartyTab)
        return pages_.setMenuController(TeamListUI::node(kPartyPageMode));
    const uint8_t mode = userData().undercityListMode == kSecondDungeonList ? FriendListUI::kInviteDungeon
                                                                            : FriendListUI::kInviteFriends;
    pages_.setMenuController(FriendListUI::node(PlayerListResponse::kFriends, mode, false));
}

} // namespace quivane
