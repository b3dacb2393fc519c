// The dungeon setting before a start, with the stand-in server's targets: the two patterns, their targets
// and rewards, the start buttons, and the pattern kept per dungeon until the next login.

#include "Classes/instance/dungeon/setting/UnderCitySetting.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

class DungeonSetting : public InGame {
protected:
    UnderCitySetting* openSetting(uint32_t dungeonId, uint8_t father = kFromQuickStart) {
        UnderCitySetting* screen = UnderCitySetting::create(dungeonId, father);
        openScreen(screen);
        EXPECT_FALSE(screen->isVisible()) << "hidden until its targets come";
        waitForReplies();
        runFrames(1);
        return findNode<UnderCitySetting>();
    }
    LayoutView layout() const { return LayoutView(findNode<UnderCitySetting>()->getSurface()); }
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
    UnderCitySetting* screen = openSetting(1);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->pattern(), kNormalPattern) << "a dungeon seen for the first time";
    EXPECT_TRUE(layout().isChecked("button2"));
    EXPECT_TRUE(isShown("mb2"));
    EXPECT_FALSE(isShown("mb1"));
    EXPECT_FALSE(isShown("mb3"));
    EXPECT_TRUE(isShown("ewjlwp"));
    EXPECT_FALSE(isShown("scjlwp"));
    EXPECT_TRUE(isShown("b1"));
    EXPECT_FALSE(isShown("b2"));
    EXPECT_EQ(textOf("mubiaomiaoshu"), "Clear the crypt.");
    EXPECT_TRUE(isShown("tzcg1"));
    EXPECT_TRUE(showsText("Ulfar"));
    saveScreenshot("dungeon_setting_normal");
    tap("mb2");
    EXPECT_EQ(textOf("mubiaomiaoshu"), "Clear the crypt.") << "the normal pattern's target is no button";

    tap("button3");
    EXPECT_EQ(screen->pattern(), kChallengePattern);
    EXPECT_TRUE(layout().isChecked("button3"));
    EXPECT_FALSE(layout().isChecked("button2"));
    EXPECT_TRUE(layout().isChecked("mb1"));
    EXPECT_EQ(textOf("mubiaomiaoshu"), "Clear it within five minutes.");
    EXPECT_FALSE(isShown("tzcg1"));
    EXPECT_FALSE(isShown("ewjlwp"));
    tap("mb3");
    EXPECT_EQ(textOf("mubiaomiaoshu"), "Slay the warden last.");
    EXPECT_TRUE(layout().isChecked("mb3"));
    EXPECT_FALSE(layout().isChecked("mb1"));
    for (const char* canvas : {"itemshow1", "itemshow2", "itemshow11"})
        EXPECT_EQ(slotsIn(canvas), 1u) << canvas << ": of four rewards three show";
    saveScreenshot("dungeon_setting_challenge");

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
    ASSERT_NE(openSetting(2, kFromTeamWait), nullptr);
    EXPECT_FALSE(isShown("tzms"));
    EXPECT_TRUE(isShown("tzmshs"));
    EXPECT_TRUE(isShown("b2"));
    EXPECT_FALSE(isShown("b1"));
    tap("button3");
    EXPECT_EQ(warningLine(), "What you look for is not there just now.");
    EXPECT_FALSE(layout().isChecked("button3"));
    EXPECT_TRUE(layout().isChecked("button2"));
    close();

    openSetting(1)->setUndercityUI(findNode<UnderCitySetting>());
    tap("button3");
    close();
    UnderCitySetting* again = openSetting(1);
    EXPECT_EQ(again->pattern(), kChallengePattern);
    again->setUndercityUI(again);
    tap("b1");
    runFrames(2);
    EXPECT_EQ(findNode<UnderCitySetting>(), nullptr) << "closed, with no dungeon screen to start from";

    UnderCitySetting::clearSelcted();
    EXPECT_EQ(openSetting(1)->pattern(), kNormalPattern);
    close();

    openSetting(1, kFromTeamWait)->setUndercityUI(findNode<UnderCitySetting>());
    tap("b2");
    runFrames(2);
    ASSERT_NE(findNode<UnderCitySetting>(), nullptr) << "waiting for a team only hides it";
    EXPECT_FALSE(findNode<UnderCitySetting>()->isVisible());
}

TEST_F(DungeonSetting, ARefusedOrShortReplyLeavesNothingToSee) {
    server.replyTo(0x4370, Packet::refusal(0x4371, "Not today."));
    openScreen(UnderCitySetting::create(1, kFromQuickStart));
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(findNode<UnderCitySetting>(), nullptr);
    EXPECT_EQ(warningLine(), "") << "its text is not shown";

    server.replyTo(0x4370, Packet(0x4371).u32(7001).u8(3).u32(1));
    openScreen(UnderCitySetting::create(1, kFromQuickStart));
    waitForReplies();
    runFrames(1);
    ASSERT_NE(findNode<UnderCitySetting>(), nullptr);
    EXPECT_FALSE(findNode<UnderCitySetting>()->isVisible());
}

} // namespace
} // namespace test
