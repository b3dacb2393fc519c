// The dungeon setting before a start, with the stand-in server's targets: the two patterns, their targets
// and rewards, the start buttons that start through the dungeon screen, and the pattern kept per dungeon
// until the next login.

#include "Classes/instance/dungeon/setting/UnderCitySetting.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

/// A hero of the level of the second list's dungeons, which the server lets in.
class DungeonSetting : public InGame {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().level = 65; }
    // Opens a setting and waits for its targets. The screen is looked up again at the end, and not
    // returned from the pointer made here, because a refused reply takes it away; the result is
    // null then.
    UnderCitySetting* openSetting(uint32_t dungeonId, uint8_t father = kFromQuickStart) {
        UnderCitySetting* screen = UnderCitySetting::create(dungeonId, father);
        openScreen(screen);
        EXPECT_FALSE(screen->isVisible()) << "hidden until its targets come";
        waitForReplies();
        runFrames(1);
        return findNode<UnderCitySetting>();
    }
    // The layout is looked up anew at each call, so it stays right after a screen was closed and
    // another opened. A setting must be there.
    LayoutView layout() const { return LayoutView(findNode<UnderCitySetting>()->getSurface()); }
    // Counts the reward slots lying directly in a canvas. One means filled once, two would mean
    // that a redraw left the old slot beneath the new.
    size_t slotsIn(const std::string& canvas) const {
        size_t slots = 0;
        for (engine::Node* child : layout().get(canvas)->getChildren())
            slots += dynamic_cast<ItemShow*>(child) != nullptr;
        return slots;
    }
    void close() {
        findNode<UnderCitySetting>()->setClosedEvent();
        runFrames(2);
    }
};

TEST_F(DungeonSetting, ThePatternsShowTheirTargetsAndEachRewardSlotOnce) {
    UnderCitySetting* screen = openSetting(21);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->pattern(), kNormalPattern) << "a dungeon seen for the first time";
    EXPECT_TRUE(layout().isChecked("button2"));
    // The normal pattern has a single target, which stands in the middle button "mb2" with the
    // other two hidden.
    EXPECT_TRUE(isShown("mb2"));
    EXPECT_FALSE(isShown("mb1"));
    EXPECT_FALSE(isShown("mb3"));
    EXPECT_TRUE(isShown("ewjlwp"));
    EXPECT_FALSE(isShown("scjlwp"));
    // Where the setting was opened from picks its start button: "b1" for the quick start, "b2" for
    // waiting for a team.
    EXPECT_TRUE(isShown("b1"));
    EXPECT_FALSE(isShown("b2"));
    EXPECT_EQ(textOf("mubiaomiaoshu"), "Clear the dungeon.");
    EXPECT_TRUE(isShown("tzcg1"));
    EXPECT_TRUE(showsText("Ulfar"));
    saveScreenshot("dungeon_setting_normal");
    tap("mb2");
    EXPECT_EQ(textOf("mubiaomiaoshu"), "Clear the dungeon.") << "the normal pattern's target is no button";

    tap("button3");
    EXPECT_EQ(screen->pattern(), kChallengePattern);
    EXPECT_TRUE(layout().isChecked("button3"));
    EXPECT_FALSE(layout().isChecked("button2"));
    // Changing to the challenge chooses its first target, the one at "mb1", and shows that
    // target's text.
    EXPECT_TRUE(layout().isChecked("mb1"));
    EXPECT_EQ(textOf("mubiaomiaoshu"), "Clear it within five minutes.");
    EXPECT_FALSE(isShown("tzcg1"));
    EXPECT_FALSE(isShown("ewjlwp"));
    tap("mb3");
    EXPECT_EQ(textOf("mubiaomiaoshu"), "Slay its keeper last.");
    EXPECT_TRUE(layout().isChecked("mb3"));
    EXPECT_FALSE(layout().isChecked("mb1"));
    // The challenge has four rewards but three places, so each place holds one and the fourth is
    // left out.
    for (const char* canvas : {"itemshow1", "itemshow2", "itemshow11"})
        EXPECT_EQ(slotsIn(canvas), 1u) << canvas << ": of four rewards three show";
    saveScreenshot("dungeon_setting_challenge");

    // Going back and forth fills the same canvases again. More than one slot in any of them would
    // mean that the old ones were not cleared.
    tap("button2");
    tap("button3");
    tap("button2");
    for (const char* canvas : {"itemshow21", "itemshow22", "itemshow23"})
        EXPECT_EQ(slotsIn(canvas), 1u) << canvas;

    tap("itemshow21");
    runFrames(2);
    EXPECT_NE(findNode<ItemDetail>(), nullptr);
}

TEST_F(DungeonSetting, TheChallengeNeedsAChallengeAndThePatternIsKeptUntilTheNextLogin) {
    // Dungeon 22 has no challenge, which swaps "tzms" for "tzmshs" but leaves "button3" open to
    // taps.
    ASSERT_NE(openSetting(22, kFromTeamWait), nullptr);
    EXPECT_FALSE(isShown("tzms"));
    EXPECT_TRUE(isShown("tzmshs"));
    EXPECT_TRUE(isShown("b2"));
    EXPECT_FALSE(isShown("b1"));
    tap("button3");
    EXPECT_EQ(warningLine(), "What you look for is not there just now.");
    // The tap is refused, so the toggles have to go back to the normal pattern and not stay on the
    // button just tapped.
    EXPECT_FALSE(layout().isChecked("button3"));
    EXPECT_TRUE(layout().isChecked("button2"));
    close();

    openSetting(21);
    tap("button3");
    close();
    // This is a new screen, so the challenge can only come from what was kept for dungeon 21 when
    // the one before it was in use.
    EXPECT_EQ(openSetting(21)->pattern(), kChallengePattern);
    close();
    // Clearing drops the kept patterns, and a dungeon opened afterwards counts as seen for the
    // first time.
    UnderCitySetting::clearSelcted();
    EXPECT_EQ(openSetting(21)->pattern(), kNormalPattern);
    close();
}

TEST_F(DungeonSetting, ATargetButtonWithoutATargetKeepsTheSelection) {
    // The reply starts with the challenge's id, then the count of normal targets, here 0, and the
    // count of challenge targets, here 2. Each target is an id, a text and two more bytes, and the
    // friend's name ends the body.
    Packet reply = Packet(0x4371).u32(7001).u8(0).u8(2);
    for (uint32_t id : {11, 12})
        reply.u32(id).string("Target " + std::to_string(id)).u8(0).u8(0);
    server.replyTo(0x4370, reply.string("Ulfar"));
    openSetting(21);
    tap("button3");
    tap("mb2");
    EXPECT_EQ(textOf("mubiaomiaoshu"), "Target 12");
    // The third button has no target, so its tap empties the text but leaves "mb2" checked, the
    // last button that had one.
    tap("mb3");
    EXPECT_EQ(textOf("mubiaomiaoshu"), "");
    EXPECT_TRUE(layout().isChecked("mb2"));
    EXPECT_FALSE(layout().isChecked("mb3"));
    EXPECT_FALSE(layout().isChecked("mb1"));
}

// Target 99 has no pictures; the fourth target has no button.
TEST_F(DungeonSetting, EachTargetButtonShowsItsOwnTargetsPicturesOrNone) {
    // The missing pictures of target 99 are part of the test and are announced beforehand.
    allowMissing("event/99");
    // One normal target, 21, and four challenge targets. The order of the ids gives the buttons:
    // 11 on "mb1", 99 on "mb2", 13 on "mb3", and 12 on none.
    Packet reply = Packet(0x4371).u32(7001).u8(1).u32(21).string("Clear the dungeon.").u8(0).u8(0).u8(4);
    for (uint32_t id : {11, 99, 13, 12})
        reply.u32(id).string("Target " + std::to_string(id)).u8(0).u8(0);
    server.replyTo(0x4370, reply.string("Ulfar"));
    openSetting(21);
    // Gives the paths of a button's raised and pressed pictures in one string, with "none" for a
    // picture that isn't set.
    const auto pictures = [this](const char* button) {
        const auto* toggle = layout().get<ui::UEPToggleButton>(button);
        const auto pathOf = [](const qv::UILayerImage* image) { return image ? image->path : "none"; };
        return pathOf(toggle->getImgTextUp()) + " " + pathOf(toggle->getImgTextDown());
    };
    const std::string event = "ui_edit/res/big_picture/event/";
    EXPECT_EQ(pictures("mb2"), event + "21a.png " + event + "21b.png");

    tap("button3");
    EXPECT_EQ(pictures("mb1"), event + "11a.png " + event + "11b.png");
    // The middle button is shared by both patterns. Under the challenge it belongs to target 99,
    // so the pictures of normal target 21 must be taken off and not left standing.
    EXPECT_EQ(pictures("mb2"), "none none") << "not the normal target's";
    EXPECT_EQ(pictures("mb3"), event + "13a.png " + event + "13b.png");
    // Back on the normal pattern the same button has to get the pictures of target 21 again.
    tap("button2");
    EXPECT_EQ(pictures("mb2"), event + "21a.png " + event + "21b.png");
}

TEST_F(DungeonSetting, TheStartButtonsStartTheChosenPatternThroughTheDungeonScreen) {
    // The list is chosen before the dungeon screen opens, so that it opens on the one with "Heroic
    // Cellar".
    userData().undercityListMode = UndercityUI::kSecondList;
    findNode<MainUI>()->goUnderCityUI();
    waitForReplies();
    // The row is found by both its name and its text, and tapped at its centre.
    for (const Widget& widget : widgets()) {
        if (widget.name == "3" && widget.text == "Heroic Cellar")
            tap(widget.rect.centre());
    }
    int settings = 0;
    // A second listener counts the setting replies beside the screen's own. The list's selection
    // came before it, so the count starts from 0.
    Replies counted;
    counted.on(0x4371, [&settings](NetPackage&) { ++settings; });
    server.forgetRequests();

    // This "button2" is the dungeon screen's and opens the setting; the taps after it go to the
    // setting, which has buttons of the same names.
    tap("button2");
    waitForReplies();
    runFrames(2);
    // The dungeon's id 21 is 0x15, sent as four bytes with the lowest first.
    EXPECT_EQ(server.next(0x4370).body, fromHex("15000000"));
    EXPECT_EQ(settings, 1) << "one request, one reply";
    ASSERT_NE(findNode<UnderCitySetting>(), nullptr);
    EXPECT_TRUE(isShown("b1"));
    tap("button3");
    saveScreenshot("dungeon_setting_over_the_dungeon_screen");
    tap("b1");
    runFrames(2);
    EXPECT_EQ(findNode<UnderCitySetting>(), nullptr);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Enter Heroic Cellar?");
    // A box of the starts that the world closes, with the challenge on both of its answers.
    const PopUpUI& box = *PopUpNode::getInstance()->getShownPopUp();
    EXPECT_EQ(box.getUIEvent(), PopUpEvent::DungeonStart);
    // 0x1b59 is 7001, the id of the challenge, which stands in for the dungeon's own id when the
    // challenge is chosen.
    EXPECT_EQ(box.getActionDataA(), 0x1b59);
    EXPECT_EQ(box.getActionDataB(), 0x1b59);
    confirm();
    // The bytes 59 1b 00 00 are 7001 with the lowest first. The second number is 0 for this start,
    // and 1 for the start that waits for a team below.
    EXPECT_EQ(server.next(0xD030).body, fromHex("591b0000 00000000 00")) << "the challenge's id";
    waitForReplies();
    runFrames(2);

    server.forgetRequests();
    tap("button1");
    waitForReplies();
    runFrames(2);
    ASSERT_NE(findNode<UnderCitySetting>(), nullptr);
    EXPECT_TRUE(isShown("b2"));
    // The dungeon screen's "button1" opens the setting for a team, and the challenge chosen for
    // this dungeon before is still kept.
    EXPECT_EQ(findNode<UnderCitySetting>()->pattern(), kChallengePattern);
    // Changing back to the normal pattern makes the start send the dungeon's id 21 in place of
    // 7001.
    tap("button2");
    tap("b2");
    runFrames(2);
    ASSERT_NE(findNode<UnderCitySetting>(), nullptr) << "waiting for a team only hides it";
    EXPECT_FALSE(findNode<UnderCitySetting>()->isVisible());
    EXPECT_EQ(server.next(0xD030).body, fromHex("15000000 01000000 00")) << "the dungeon's own id";
    waitForReplies();
    runFrames(2);
    ASSERT_TRUE(findNode<UndercityUI>()->isWaiting());
    // The setting is still there but hidden, and it has a "button3" of its own. The tap must reach
    // the dungeon screen's button, which cancels the wait.
    tap("button3");
    EXPECT_TRUE(server.received(0x4306)) << "the hidden setting lets the wait be cancelled";
    waitForReplies();
    runFrames(2);

    tap("button1");
    waitForReplies();
    runFrames(2);
    const auto screens = findAll<UnderCitySetting>();
    // The hidden setting was never removed, so there are two now. The reply to the new one must
    // not bring the old one back into view.
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_FALSE(screens.front()->isVisible()) << "the reply is the new screen's";
    EXPECT_TRUE(screens.back()->isVisible());
}

// The friend's name is a player's, shown as it stands in the label's middle, from the left of its line.
TEST_F(DungeonSetting, TheFriendsNameShowsAsItStands) {
    // No challenge and no targets, so only the name is left to show. Its angle brackets and
    // ampersand would be lost or changed if it were read as markup.
    server.replyTo(0x4370, Packet(0x4371).u32(0).u8(0).u8(0).string("Brenna <the Bold> & co"));
    ASSERT_NE(openSetting(21), nullptr);
    engine::Node* label = layout().get("haoyoumingzi");
    ASSERT_NE(label, nullptr);
    const TextShow* view = nullptr;
    for (engine::Node* child : label->getChildren())
        view = view ? view : dynamic_cast<const TextShow*>(child);
    ASSERT_NE(view, nullptr);
    EXPECT_THAT(view->displayedText(), testing::HasSubstr("Brenna <the Bold> & co"));
    EXPECT_EQ(view->getLayer()->getText().attributeAt(1).color.toARGB(), 0xFECCCCCCu);
    EXPECT_EQ(view->getLayer()->getAnchor(), qv::TextAnchor::Left);
    // The view is centred on the label while its text is set from the left, so anchor and
    // alignment are checked apart.
    EXPECT_EQ(view->getAnchorPoint(), engine::Point(0.5f, 0.5f));
    EXPECT_EQ(view->getPosition(),
              engine::Point(label->getContentSize().width / 2, label->getContentSize().height / 2));
}

TEST_F(DungeonSetting, ARefusedOrShortReplyLeavesNothingToSee) {
    // The refusal comes under the reply's id 0x4371, and the setting has to remove itself without
    // ever being shown.
    server.replyTo(0x4370, Packet::refusal(0x4371, "Not today."));
    openScreen(UnderCitySetting::create(21, kFromQuickStart));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<UnderCitySetting>(), nullptr);
    EXPECT_EQ(warningLine(), "") << "its text is not shown";

    // The count promises three normal targets, but the body ends after the first one's id. The
    // screen stays in the tree, hidden, as its targets never came whole.
    server.replyTo(0x4370, Packet(0x4371).u32(7001).u8(3).u32(1));
    openScreen(UnderCitySetting::create(21, kFromQuickStart));
    waitForReplies();
    runFrames(1);
    ASSERT_NE(findNode<UnderCitySetting>(), nullptr);
    EXPECT_FALSE(findNode<UnderCitySetting>()->isVisible());

    // Its reply has come: the next setting's reply is that one's alone.
    server.restore(0x4370);
    openScreen(UnderCitySetting::create(22, kFromQuickStart));
    waitForReplies();
    runFrames(1);
    const auto screens = findAll<UnderCitySetting>();
    // The setting of the short reply is still there, so the whole reply that follows reaches a
    // tree with two of them and may only show the newer.
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_FALSE(screens.front()->isVisible());
    EXPECT_TRUE(screens.back()->isVisible());
}

} // namespace
} // namespace test
