// The dungeon's invite frame: its friends page without buttons, and the switch between its tabs.

#include "Classes/social/friend/UCInviteMainUI.h"
#include "Classes/app/UserData.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/social/friend/FriendListUI.h"
#include "Classes/social/team/TeamListUI.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

class InviteFrame : public InGame {
protected:
    // Gives null both when the frame has no page and when its page is of another type. The frame
    // must be open, since its instance is used without a check.
    FriendListUI* friendsPage() {
        return dynamic_cast<FriendListUI*>(UCInviteMainUI::getInstance()->pages().getController());
    }
    // A missing widget or one that is not a toggle also gives false, so a false result proves
    // little unless the same name is seen checked elsewhere in the test.
    bool checked(const std::string& tab) const {
        const auto widget = find(tab);
        const auto* toggle = widget ? dynamic_cast<const ui::UEPToggleButton*>(widget->node) : nullptr;
        return toggle && toggle->getIsChecked();
    }
    /// The frame's own layout, not its page's.
    const ui::UESurfaceNode* frameSurface() const {
        // Looks at direct children alone and takes the first surface found, so a surface nested
        // deeper is not returned.
        for (const engine::Node* child : UCInviteMainUI::getInstance()->getChildren()) {
            if (const auto* surface = dynamic_cast<const ui::UESurfaceNode*>(child))
                return surface;
        }
        return nullptr;
    }
};

TEST_F(InviteFrame, ShowsTheFriendsWithoutButtonsAndSwitchesTabs) {
    openScreen(UCInviteMainUI::create());
    // The friend rows come from the server's replies, so the text checks below need this wait.
    waitForReplies();
    ASSERT_NE(UCInviteMainUI::getInstance(), nullptr);
    EXPECT_FALSE(world().isVisible());
    ASSERT_NE(frameSurface(), nullptr);
    EXPECT_TRUE(frameSurface()->getIsBackBlack());
    EXPECT_TRUE(checked("haoyou"));
    EXPECT_FALSE(checked("zudui"));
    FriendListUI* page = friendsPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->mode(), FriendListUI::kInviteFriends);
    // The button name is streamed into the failure message, because the loop would otherwise not
    // tell which one was visible.
    for (const char* button : {"button1", "button2", "button3", "button4", "button5"})
        EXPECT_FALSE(isShown(button)) << button;
    EXPECT_TRUE(showsText("Corwin"));
    saveScreenshot("invite_frame");

    // A row opens the player menu, as in the social frame.
    ASSERT_TRUE(tapText("Corwin"));
    runFrames(2);
    EXPECT_NE(findNode<FunctionMenu>(), nullptr);
    // The frame's own chain lets the menu go once a touch beside it has closed it.
    leaveMenu();
    EXPECT_EQ(findNode<FunctionMenu>(), nullptr);

    // Forgets the requests of the first friends page, so that the 0xD004 check further down can be
    // met only by what is sent from here on.
    server.forgetRequests();
    tap("zudui");
    runFrames(2);
    EXPECT_EQ(UCInviteMainUI::getInstance()->selectedTab(), UCInviteMainUI::kPartyTab);
    EXPECT_EQ(friendsPage(), nullptr);
    // A null friendsPage() alone could mean an empty frame; this cast shows that the party page
    // has taken its place.
    auto* partyPage = dynamic_cast<TeamListUI*>(UCInviteMainUI::getInstance()->pages().getController());
    EXPECT_NE(partyPage, nullptr);
    EXPECT_TRUE(checked("zudui"));
    EXPECT_FALSE(checked("haoyou"));
    // The selected tab stays down and keeps its page.
    tap("zudui");
    runFrames(2);
    EXPECT_EQ(UCInviteMainUI::getInstance()->selectedTab(), UCInviteMainUI::kPartyTab);
    EXPECT_TRUE(checked("zudui"));
    // Compares pointers, not types: a page built anew by the second tap would also be a TeamListUI
    // but would normally have another address.
    EXPECT_EQ(UCInviteMainUI::getInstance()->pages().getController(), partyPage);

    // The dungeon's second list has its friends in the other mode.
    userData().undercityListMode = 1;
    tap("haoyou");
    waitForReplies();
    ASSERT_NE(friendsPage(), nullptr);
    EXPECT_EQ(friendsPage()->mode(), FriendListUI::kInviteDungeon);
    EXPECT_TRUE(server.received(0xD004));

    tap("close");
    runFrames(2);
    // Closing clears the instance, so friendsPage() and frameSurface() must not be called after
    // this point.
    EXPECT_EQ(UCInviteMainUI::getInstance(), nullptr);
}

TEST_F(InviteFrame, AToggleOfTheFrameWithoutAPageShowsNone) {
    openScreen(UCInviteMainUI::create());
    waitForReplies();
    ASSERT_NE(friendsPage(), nullptr);
    // A toggle that the frame's layout may hold beside the two tabs.
    auto* other = engine::create<ui::UEPToggleButton>();
    // The name matches neither tab, which is what should lead to kNoPage.
    other->changeName("qita");
    other->setSize(80, 40);
    other->setEnable(true);
    const auto tab = find("haoyou");
    const auto* friends = tab ? dynamic_cast<const ui::UEPToggleButton*>(tab->node) : nullptr;
    ASSERT_NE(friends, nullptr);
    // With the edit and id of the friends tab copied, the two toggles still differ in name, and
    // the frame must not take this one for the friends tab.
    other->setMyEdit(friends->getMyEdit());
    other->setId(friends->getId());
    // The helper returns a const pointer, but the surface itself was not created const, so casting
    // that away to add a child is valid.
    const_cast<ui::UESurfaceNode*>(frameSurface())->getMainRoot()->addChild(other);
    runFrames(1);
    tap(*other);
    runFrames(2);
    EXPECT_EQ(UCInviteMainUI::getInstance()->selectedTab(), UCInviteMainUI::kNoPage);
    // Selecting a toggle without a page also removes the friends page, instead of leaving it under
    // a tab that is no longer checked.
    EXPECT_EQ(UCInviteMainUI::getInstance()->pages().getController(), nullptr);
    EXPECT_FALSE(checked("haoyou"));
    EXPECT_TRUE(other->getSelected());

    // With the earlier requests forgotten, 0xD004 can only come from the return to the friends
    // tab, which shows that the list is asked for again.
    server.forgetRequests();
    tap("haoyou");
    waitForReplies();
    EXPECT_NE(friendsPage(), nullptr);
    EXPECT_TRUE(server.received(0xD004));
    // The added toggle takes part in the same exclusive choice as the tabs: it released haoyou
    // when tapped, and haoyou now releases it.
    EXPECT_FALSE(other->getSelected());
}

} // namespace
} // namespace test
