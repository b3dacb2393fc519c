#pragma once

// The frame from which the player, arranging a dungeon run, reaches friends and party members: a friends
// tab, which shows the friend list without its buttons, and a party tab. The pages live on the frame's own
// stack.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/OpenInstance.h"
#include "Classes/app/screen/Screen.h"

namespace ui {
class UEPToggleButton;
}

namespace quivane {

class UCInviteMainUI : public Screen, public OpenInstance<UCInviteMainUI> {
public:
    /// The tabs with a page, and any other toggle of the frame, which shows none.
    enum Tab : int { kNoPage = -1, kFriendsTab = 0, kPartyTab = 1 };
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

    int selectedTab() const;
    MenuManage& pages() { return pages_; }

private:
    void onTab(Layout::Component& component);
    void select(ui::UEPToggleButton& tab);
    void openPage(int tab);

    MenuManage pages_{this};
    ui::UEPToggleButton* selected_ = nullptr;
};

} // namespace quivane
