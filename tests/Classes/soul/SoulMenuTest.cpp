// The soul menu's frame as it is played: opened from the main menu, its tabs, the tree's level gate, and the
// soul tree's pop-up that it recognises.

#include "Classes/soul/SoulMenu.h"

#include "Classes/app/MenuManage.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/soul/skill/SoulPack.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// The gate is tried on both sides of this number: at 44 the tree's tab is refused, at 45 it opens.
constexpr int kTreeLevel = 45;

class SoulMenus : public InGame {
protected:
    // Only for tests in which the frame does open, since it hands back a reference to it. The test
    // without the frame's layout therefore makes the same taps itself.
    SoulMenu& openFromMainMenu() {
        tap("nk2");
        EXPECT_TRUE(runUntil([this] { return isShown("2"); }, 2));
        tap("2");
        waitForReplies();
        SoulMenu* frame = SoulMenu::getInstance();
        EXPECT_NE(frame, nullptr);
        return *frame;
    }
    // Reads the frame that is open now, so one must be open. The order is slots, tree, stones:
    // {false, true, false} means that the tree's tab is down.
    static std::vector<bool> tabsDown() {
        LayoutView frame(SoulMenu::getInstance()->getSurface());
        return {frame.isChecked("num1"), frame.isChecked("num2"), frame.isChecked("num3")};
    }
};

TEST_F(SoulMenus, TheMainMenuOpensOneFrameThatGoesWithItsClose) {
    user().setLevel(kTreeLevel - 1);
    SoulMenu& frame = openFromMainMenu();
    EXPECT_EQ(frame.getState(), SoulMenu::kSlots);
    EXPECT_EQ(tabsDown(), (std::vector<bool>{true, false, false}));
    // The frame covers the world, which it hides beneath its backdrop.
    EXPECT_TRUE(frame.getSurface()->getIsBackBlack());
    EXPECT_FALSE(world().isVisible());
    saveScreenshot("soul_menu_frame");

    // A second opening only picks the first tab again.
    frame.setState(SoulMenu::kStones);
    EXPECT_EQ(SoulMenu::node(SoulMenu::kSlots), &frame);
    EXPECT_EQ(frame.getState(), SoulMenu::kSlots);
    EXPECT_EQ(tabsDown(), (std::vector<bool>{true, false, false}));

    // A tab that the frame does not have puts every tab up and leaves the page that is shown.
    frame.setState(3);
    // The state keeps the number it was given, even though no tab answers to it.
    EXPECT_EQ(frame.getState(), 3);
    EXPECT_EQ(tabsDown(), (std::vector<bool>{false, false, false}));
    // The slots were the last page picked, so theirs is the page that has to be still in view.
    ASSERT_NE(frame.getSoulPack(), nullptr);
    EXPECT_TRUE(frame.getSoulPack()->isVisible());
    frame.setState(SoulMenu::kSlots);

    // The world's soul skill notice leaves an open frame alone.
    world().touchGetSoulSkill(nullptr);
    runFrames(2);
    EXPECT_EQ(SoulMenu::getInstance(), &frame);

    waitForReplies(); // the stone page's list
    tap("close");
    EXPECT_TRUE(runUntil([] { return SoulMenu::getInstance() == nullptr; }, 1));
    // Clears what the first frame asked for, so that the 0x3350 found below can only come from the
    // second one.
    server.forgetRequests();
    world().touchGetSoulSkill(nullptr);
    EXPECT_TRUE(runUntil([] { return SoulMenu::getInstance() != nullptr; }, 1));
    EXPECT_TRUE(server.next(0x3350).type) << "a new frame makes its pages anew";
}

TEST_F(SoulMenus, TheTreeWaitsForItsLevelAndTheStonesAskForTheirListFromAnotherTab) {
    user().setLevel(kTreeLevel - 1);
    SoulMenu& frame = openFromMainMenu();

    tap("num2");
    EXPECT_THAT(confirmText(), HasSubstr("level 45"));
    EXPECT_EQ(frame.getState(), SoulMenu::kSlots);
    EXPECT_EQ(tabsDown(), (std::vector<bool>{true, false, false}));
    // The notice has to be gone before the tabs are tapped again.
    confirm();

    // The level rises while the frame is open: the gate looks at it on each tap, not once at the
    // opening.
    user().setLevel(kTreeLevel);
    tap("num2");
    waitForReplies();
    EXPECT_EQ(frame.getState(), SoulMenu::kTree);
    EXPECT_EQ(tabsDown(), (std::vector<bool>{false, true, false}));

    // The tree asks for itself on every visit; the slots page is only hidden.
    ASSERT_NE(frame.getSoulPack(), nullptr);
    // The first visit's request is dropped here, so the 0x3380 below proves that the second visit
    // asks again.
    server.forgetRequests();
    tap("num1");
    tap("num2");
    waitForReplies();
    EXPECT_TRUE(server.next(0x3380).type);
    EXPECT_EQ(frame.getSoulPack()->isVisible(), false);

    tap("num3");
    // Two requests are expected from one tap: the change from another tab sends one, and making
    // the page sends the other. Each call of next takes one off, which is why none may be left
    // after the tab is tapped a second time.
    EXPECT_TRUE(server.next(0x6700).type);
    EXPECT_TRUE(server.next(0x6700).type) << "and once more by the stone page as it is made";
    EXPECT_EQ(frame.getState(), SoulMenu::kStones);
    EXPECT_EQ(tabsDown(), (std::vector<bool>{false, false, true}));
    // The tab that is down takes no touch.
    runFor(21);
    EXPECT_FALSE(netWaitShown());
    tap("num3");
    waitForReplies();
    EXPECT_FALSE(server.received(0x6700));

    // Coming back from the slots is again a change of tab, but the page exists by now, so one
    // request goes out instead of two.
    tap("num1");
    tap("num3");
    EXPECT_TRUE(server.next(0x6700).type);
    waitForReplies();
    EXPECT_FALSE(server.received(0x6700)) << "the stone page is only shown again";
}

TEST_F(SoulMenus, TheTreesLevelNoticeOutlastsTheFrame) {
    user().setLevel(kTreeLevel - 1);
    SoulMenu& frame = openFromMainMenu();
    tap("num2");
    ASSERT_THAT(confirmText(), HasSubstr("level 45"));
    // Closes the frame from code while the notice is still up. The notice must not go with it, and
    // its button must still work once the frame is gone.
    frame.setClosedEvent();
    EXPECT_TRUE(runUntil([] { return SoulMenu::getInstance() == nullptr; }, 1));
    EXPECT_THAT(confirmText(), HasSubstr("level 45"));
    confirm();
    EXPECT_TRUE(confirmText().empty());
}

TEST_F(SoulMenus, WithoutItsLayoutAPageIsNotMadeAndItsTabShowsNothing) {
    user().setLevel(kTreeLevel);
    // Both layouts must be lost before the frame opens, because the slots page is made along with
    // it.
    loseFile("hunji/ui_huiji.gui.xml");
    loseFile("hunji/ui_huiji_zhuhun.gui.xml");
    SoulMenu& frame = openFromMainMenu();
    EXPECT_EQ(frame.getSoulPack(), nullptr);
    tap("num2");
    runFrames(2);
    // The state still moves to the tree at level 45. It is the page that is missing, and without
    // it nothing asks for the tree.
    EXPECT_EQ(frame.getState(), SoulMenu::kTree);
    EXPECT_EQ(frame.getSoulSkill(), nullptr);
    EXPECT_FALSE(server.received(0x3380));
    tap("num1");
    // With the slots' tab down, this close of a pop-up would be handed on to the slots page. There
    // is none here, and the call must pass without harm.
    frame.goBack(SoulPack::kSoulSkillSetType, SoulPack::kSoulSkillSetFlag);
    EXPECT_EQ(tabsDown(), (std::vector<bool>{true, false, false}));
}

TEST_F(SoulMenus, WithoutItsLayoutNoFrameOpensAndTheMainMenuStays) {
    loseFile("hunji/ui_huiji_kuang.gui.xml");
    tap("nk2");
    EXPECT_TRUE(runUntil([this] { return isShown("2"); }, 2));
    tap("2");
    runFrames(2);
    EXPECT_EQ(SoulMenu::getInstance(), nullptr);
    EXPECT_TRUE(isShown("2"));
    // The world's notice is the other way to a frame, and it must come to nothing as well.
    world().touchGetSoulSkill(nullptr);
    runFrames(2);
    EXPECT_EQ(SoulMenu::getInstance(), nullptr);
}

TEST_F(SoulMenus, TheFrameRecognisesOnlyTheSoulTreesPopUp) {
    user().setLevel(kTreeLevel);
    SoulMenu& frame = openFromMainMenu();
    // Both pop-ups are for skill 2001, so what tells them apart is the way they were made and not
    // their skill.
    SkillDetail* node = SkillDetail::nodeBySoulTree(2001);
    SkillDetail* slot = SkillDetail::skillNode(2001, 1, nullptr);
    ASSERT_TRUE(node && slot);
    EXPECT_TRUE(frame.checkController(node));
    // The recognition has to hold from both sides, the frame knowing the pop-up and the pop-up the
    // frame.
    EXPECT_TRUE(node->checkController(&frame));
    EXPECT_FALSE(frame.checkController(slot));
    EXPECT_FALSE(frame.checkController(nullptr));
    EXPECT_FALSE(node->checkController(slot));
    EXPECT_FALSE(slot->checkController(&frame)) << "only the soul tree's pop-up looks for the frame";

    // Once the pop-up is set as the menu's controller, the frame itself serves as the key that
    // finds it.
    frame.getControllerMenuManage()->setMenuController(node);
    EXPECT_EQ(frame.getControllerMenuManage()->getControllerByObject(&frame), node);
}

} // namespace
} // namespace test
