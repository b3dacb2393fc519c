/*
 * Runs the invite frame as a set of toggles of which one is selected, with the page of that toggle
 * on the frame's own stack. A tap goes through onTab, which moves the selection, closes the old
 * page and opens the one that the toggle's name stands for. The frame starts on the friends tab
 * and passes its update on to the stack.
 */
#include "Classes/social/friend/UCInviteMainUI.h"

#include "Classes/app/UserData.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/social/team/TeamListUI.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

// The order must match the Tab enum, because selectedTab returns the index found here: "zudui"
// gives 1, which is kPartyTab.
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
    // Without this the engine would not call update, and the pages would get none either.
    scheduleUpdate();
}

bool UCInviteMainUI::init() {
    if (!openLayout("fuben/ui_haoyouyaoqing_kuang.gui.xml", Presentation::FullScreen))
        return false;
    // Every toggle of the frame is a tab; the names below have pages.
    layout_.onOtherTap({this, &UCInviteMainUI::onTab});
    if (auto* friends = layout_.get<ui::UEPToggleButton>(kTabs[kFriendsTab]))
        select(*friends);
    openPage(kFriendsTab);
    return true;
}

void UCInviteMainUI::update(float seconds) {
    pages_.update(seconds);
}

int UCInviteMainUI::selectedTab() const {
    for (size_t index = 0; index < kTabs.size(); ++index) {
        if (selected_ && selected_->getName() == kTabs[index])
            return int(index);
    }
    return kNoPage;
}

void UCInviteMainUI::onTab(Layout::Component& component) {
    // The handler receives taps of other components too; the cast gives null for those that are no
    // toggles.
    auto* toggle = dynamic_cast<ui::UEPToggleButton*>(&component);
    // A touch on the selected tab keeps its page.
    if (!toggle || toggle == selected_)
        return;
    select(*toggle);
    // Closed before the switch, as a toggle without a page opens nothing to replace the old one.
    pages_.closeMenu();
    openPage(selectedTab());
}

void UCInviteMainUI::select(ui::UEPToggleButton& tab) {
    // The old tab is released first, so two toggles are never left selected together.
    if (selected_)
        selected_->setSelected(false);
    selected_ = &tab;
    tab.setSelected(true);
    tab.setSelectedTouchInvalid(true);
}

void UCInviteMainUI::openPage(int tab) {
    switch (tab) {
    case kFriendsTab: {
        const uint8_t mode = userData().undercityListMode == kSecondDungeonList
                                 ? FriendListUI::kInviteDungeon
                                 : FriendListUI::kInviteFriends;
        return pages_.setMenuController(FriendListUI::node(PlayerListResponse::kFriends, mode, false));
    }
    case kPartyTab:
        return pages_.setMenuController(TeamListUI::node(kPartyPageMode));
    default:
        return;
    }
}

} // namespace quivane
