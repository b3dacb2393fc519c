#pragma once

// The framed window with a row of tabs in which the character screens and the social screens open. It is a
// screen of the main stack, and has a stack of its own for the screen of the selected tab. A tab's screen
// that closes by itself leaves the frame open, with no page, until another tab or "close" is touched.

#include "Classes/app/MenuManage.h"
#include "Classes/app/screen/Screen.h"

#include <memory>

namespace quivane {

class ChildMenuUI : public Screen {
public:
    enum Frame : int32_t { kCharacterFrame = 1, kSocialFrame = 4 };

    /// The user tags of the frames' tabs.
    enum MenuType : int32_t {
        kFirstTab = 0, ///< Whichever the layout has first.
        kAttributes = 20,
        kBag = 21,
        kSkills = 22,
        kTasks = 23,
        kDivination = 24,
        kMail = 25,
        kNearby = 26,
        kTeam = 27,
        kFriends = 28,
        kFriendsSecondMode = 29,
    };

    /// Autoreleased; null when the layout of its `Frame` is missing. A kind that is no `Frame` loads no
    /// layout.
    static ChildMenuUI* node(int32_t kind, int32_t menuType = kFirstTab, MenuController* screen = nullptr);

    ChildMenuUI();
    ~ChildMenuUI() override;

    /// Selects the tab, and opens `screen` or else the tab's own.
    void setMenuType(int32_t menuType, MenuController* screen = nullptr);
    /// Replaces the screen in the frame. A type without a screen leaves the frame empty.
    void doFunction(int32_t menuType);

    /// The `Frame`.
    int32_t getMenuXmlIndex() const { return kind_; }
    /// The stack inside the frame.
    MenuManage* getMenuManage() { return tabStack_.get(); }

    void update(float seconds) override;
    /// The frame goes with its tab's screen.
    void setClosedEvent() override;

private:
    bool initMenu(int32_t kind);
    void onTap(Layout::Component& component);
    MenuController* createPage(int32_t menuType);

    std::unique_ptr<MenuManage> tabStack_ = std::make_unique<MenuManage>(this);
    int32_t kind_ = 0;
};

} // namespace quivane
