#pragma once

// The frame from which the player, arranging a dungeon run, reaches friends and party members: a friends
// tab, which shows the friend list without its buttons, and a party tab. The pages live on the frame's own
// stack.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"

namespace quivane {

class UCInviteMainUI : public Screen, public OpenInstance<UCInviteMainUI> {
public:
    enum Tab : int { kFriendsTab = 0, kPartyTab = 1 };
    /// The tab that the party page is opened with, as a signed byte (255).
    static constexpr signed char kPartyPageMode = -1;

    /// Autoreleased; null without its layout.
    static UCInviteMainUI* create();
    /// `instance`: the open frame, or null.
    static UCInviteMainUI* getInstance();

    UCInviteMainUI();

    bool init() override;
    void update(float seconds) override;
    void setClosedEvent() override { setClosed(); }

    int selectedTab() const { return selected_; }
    MenuManage& pages() { return pages_; }

private:
    void select(int tab);
    void openPage();

    MenuManage pages_{this};
    int selected_ = kFriendsTab;
};

} // namespace quivane
