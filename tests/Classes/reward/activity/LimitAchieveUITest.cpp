// A limited-time activity's achievements: their states, their countdown, and claiming one.

#include "Classes/reward/activity/LimitAchieveUI.h"

#include "Classes/app/screen/Screen.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;
using testing::HasSubstr;

// Opening the page is left to each test and not done in a SetUp, because the page asks for its
// rows with 0x3C16 as it opens. A test that needs other rows, or silence, has to stage that answer
// first.
class LimitAchievements : public InGame {
protected:
    // Null until openPage runs, and replaced by each further call, so row() and the checks on the
    // page always speak of the page opened last.
    LimitAchieveUI* page = nullptr;

    void openPage(int32_t activity) {
        page = LimitAchieveUI::node(activity);
        ASSERT_TRUE(page);
        openScreen(page);
        waitForReplies();
    }
    // Looks the row's node up afresh on each call, so a row is still found after a new list has
    // rebuilt the nodes. An index past the last built row has no node, which is why tests check
    // getSaveTimeNode itself for absent rows.
    LayoutView row(int index) const { return LayoutView(page->getSaveTimeNode(index)); }
    // Packs the label's channels as 0xRRGGBB to compare with the rgb constants. Each is widened
    // before its shift, so pure red gives 0xFF0000.
    static Rgb colourOf(LayoutView view, const std::string& name) {
        const engine::Color3 colour = view.get<qv_uiedit::UELabel>(name)->getLabel()->getColor();
        return Rgb(colour.r) << 16 | Rgb(colour.g) << 8 | Rgb(colour.b);
    }
};

TEST_F(LimitAchievements, DurationsFromADayOnDropTheSeconds) {
    // 3700 is 3600 + 60 + 40, hence 1h1m40s. 90061 is 86400 + 3600 + 60 + 1, and its last second
    // is dropped because a day has been reached. Zero and negative durations give no text at all.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {3700, "1h1m40s"}, {3599, "0h59m59s"}, {90061, "1d1h1m"}, {86400, "1d0h0m"}, {0, ""}, {-5, ""}};
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(LimitAchieveUI::secondToMinute(seconds), shown) << seconds;
}

TEST_F(LimitAchievements, RowsShowTheirStatesAndAClaimMarksTheClaimedRow) {
    openPage(0);
    EXPECT_TRUE(row(0).isVisible("lq1")) << "running";
    EXPECT_FALSE(row(0).get("lq1")->isEnable()) << "and not to be touched";
    EXPECT_FALSE(row(0).isVisible("lq2"));
    EXPECT_TRUE(row(1).isVisible("lq2")) << "achieved";
    EXPECT_TRUE(row(3).isVisible("unreach"));
    EXPECT_FALSE(row(3).isVisible("lq1"));
    // Each row's y is that of the row before it plus that row's height plus 10, so positions grow
    // with the index.
    for (const int index : {1, 2}) {
        const engine::Node* above = page->getSaveTimeNode(index - 1);
        EXPECT_EQ(page->getSaveTimeNode(index)->getPositionY(),
                  above->getPositionY() + above->getContentSize().height + 10)
            << "rows stand 10 apart";
    }
    runFor(1);
    EXPECT_THAT(row(2).textOf("condition"), HasSubstr("1h1m"));
    saveScreenshot("limited_achievements");

    tap(*row(1).get("lq2"));
    // A claim carries the activity and then the row's id, not its index: the row at index 1 has id
    // 2.
    auto claim = server.next(0x3C18);
    EXPECT_EQ(claim.u32(), 0u) << "the activity";
    EXPECT_EQ(claim.u32(), 2u) << "the row's id";
    waitForReplies();
    EXPECT_TRUE(row(1).isVisible("reach"));
    EXPECT_FALSE(row(1).isVisible("lq2"));
    EXPECT_FALSE(row(2).isVisible("reach")) << "only the claimed row";

    // What was claimed stays claimed.
    page->setClosedEvent();
    // The closed page gets two frames before another is opened. The new page has to learn the
    // claimed state from the server's list, as it shares no nodes with the old one.
    runFrames(2);
    openPage(0);
    EXPECT_TRUE(row(1).isVisible("reach"));

    // A copied row's reward opens the detail of its own item, told by the canvas's tag.
    ASSERT_EQ(row(2).get("reward2")->getTag(), 201);
    tap(*row(2).get("reward2"));
    waitForReplies();
    EXPECT_NE(findNode<ItemDetail>(), nullptr);
    EXPECT_TRUE(showsText("Restores 300 HP when drunk."));
}

// An answer names no row: one that comes once its wait has run out and another row was claimed marks the row
// that it answers.
TEST_F(LimitAchievements, ALateClaimAnswerMarksTheRowThatItAnswers) {
    Packet rows(0x3C17);
    rows.u32(2);
    rows.u8(2).string("First").u32(0).u32(8).u32(0);
    rows.u8(2).string("Second").u32(0).u32(9).u32(0);
    server.replyTo(0x3C16, rows);
    openPage(0);
    // An empty list of replies keeps the server silent, so the first claim stays unanswered while
    // its wait runs out.
    server.replyTo(0x3C18, std::vector<Packet>{});
    tap(*row(0).get("lq2"));
    EXPECT_EQ(server.next(0x3C18).type, 0x3C18);
    runFor(21); // Until the wait gives up.
    tap(*row(1).get("lq2"));
    EXPECT_EQ(server.next(0x3C18).type, 0x3C18);
    // The answer has no body, so the page can match it only by the order of its claims. With two
    // of them open, this first answer belongs to index 0, although index 1 was tapped last.
    push(Packet(0x3C19));
    EXPECT_TRUE(row(0).isVisible("reach"));
    EXPECT_FALSE(row(1).isVisible("reach"));
    EXPECT_TRUE(row(1).isVisible("lq2"));
}

TEST_F(LimitAchievements, ARunningRowTurnsRedInItsLastHourAndEndsUnreached) {
    Packet rows(0x3C17);
    rows.u32(5);
    rows.u8(1).string("Soon over").u32(3601).u32(5).u32(0);
    // Two seconds are few enough to run out during the waits below, so this row ends on the page's
    // own countdown without a new list.
    rows.u8(1).string("Short").u32(2).u32(7).u32(0);
    rows.u8(2).string("Claim me").u32(0).u32(8).u32(0);
    // Three rewards are one more than the row's canvases, reward1 and reward2, can hold.
    rows.u8(2).string("Extra rewards").u32(0).u32(6).u32(3);
    for (uint32_t id : {20, 33, 61})
        rows.u32(id).u32(1).u32(3).u32(1).string("Reward");
    rows.u8(0).string("Never built").u32(0).u32(9).u32(0);
    server.replyTo(0x3C16, rows);
    openPage(0);
    ASSERT_LE(page->getSaveTime(0), 3601.0f);
    // The countdown steps every half second, not with each frame.
    const float before = page->getSaveTime(0);
    // Waiting for a step first puts the clock just behind one. The next 0.3 seconds then stay
    // inside the half second, and another 0.3 make 0.6, which crosses one step. The 0.45 leaves
    // room for uneven frames.
    ASSERT_TRUE(runUntil([&] { return page->getSaveTime(0) < before; }, 1));
    const float stepped = page->getSaveTime(0);
    runFor(0.3f);
    EXPECT_EQ(page->getSaveTime(0), stepped);
    runFor(0.3f);
    EXPECT_LT(page->getSaveTime(0), stepped - 0.45f);
    // Stops at the first value of 3600.5 or less, which still shows as a full hour, so the green
    // just before the change can be checked.
    while (page->getSaveTime(0) > 3600.5f)
        runFrames(1);
    EXPECT_EQ(row(0).textOf("condition"), "1h0m0s");
    EXPECT_EQ(colourOf(row(0), "condition"), rgb::kGreen);
    runFor(1.5);
    EXPECT_THAT(row(0).textOf("condition"), HasSubstr("0h59m5"));
    EXPECT_EQ(colourOf(row(0), "condition"), rgb::kRed);
    EXPECT_TRUE(row(1).textOf("condition").empty());
    EXPECT_TRUE(row(1).isVisible("unreach")) << "its time is over";
    EXPECT_FALSE(row(1).isVisible("lq1"));
    // A third reward has no canvas: the list ends there, that row without its state's look.
    EXPECT_EQ(row(3).get("reward2")->getTag(), 33);
    // The row's id is 6. Its claim button has not been given that id, because building stopped at
    // the third reward.
    EXPECT_NE(row(3).get("lq2")->getTag(), 6);
    EXPECT_FALSE(page->getSaveTimeNode(4));
    EXPECT_FALSE(showsText("Never built"));

    // The refusal arrives under the claim's answer type, 0x3C19. The row must stay claimable after
    // it, with lq2 still showing.
    server.replyTo(0x3C18, Packet::refusal(0x3C19, "Not yet."));
    tap(*row(2).get("lq2"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Not yet.");
    EXPECT_TRUE(row(2).isVisible("lq2"));
}

TEST_F(LimitAchievements, EachRequestWaitsForItsAnswerAndARefusedListLeavesThePageEmpty) {
    server.replyTo(0x3C16, std::vector<Packet>{});
    openPage(0);
    EXPECT_TRUE(netWaitShown());
    // A refused list must end the wait as a good one does, or the player would stay locked behind
    // it.
    push(Packet::refusal(0x3C17, "The festival has not begun."));
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(std::pair(warningLine(), warningColour()),
              std::pair(std::string("The festival has not begun."), 0xFF0000u));
    EXPECT_FALSE(page->getSaveTimeNode(0));

    // A reward's cell shows its item's icon, count and quality; its canvas carries the item.
    push(
        Packet(0x3C17).u32(1).u8(2).string("Gather").u32(0).u32(4).u32(1).u32(61).u32(2).u32(8).u32(5).string(
            "Egg"));
    ASSERT_TRUE(page->getSaveTimeNode(0));
    const Layout::Component* canvas = row(0).get("reward1");
    EXPECT_EQ(canvas->getTag(), 61);
    const ItemShow* cell = nullptr;
    // Keeps the first ItemShow among the children and passes over nodes of other kinds that the
    // canvas may hold.
    for (engine::Node* child : canvas->getChildren())
        cell = cell ? cell : dynamic_cast<const ItemShow*>(child);
    ASSERT_TRUE(cell && cell->getData());
    EXPECT_EQ(cell->getData()->iconId, 8);
    EXPECT_EQ(cell->getData()->count, 2);
    EXPECT_EQ(cell->getData()->quality, 5);
    EXPECT_EQ(cell->getContentSize(), canvas->getContentSize());

    server.replyTo(0x3C18, std::vector<Packet>{});
    tap(*row(0).get("lq2"));
    EXPECT_EQ(server.next(0x3C18).type, 0x3C18);
    EXPECT_TRUE(netWaitShown());
    push(Packet(0x3C19));
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(row(0).isVisible("reach"));
    server.restore(0x3C18);
}

TEST_F(LimitAchievements, TheRowTemplateIsHiddenUntilTheRowsCome) {
    // Without an answer the page stays in the state between opening and its first list, where the
    // template must not be seen.
    server.replyTo(0x3C16, std::vector<Packet>{});
    openPage(0);
    const LayoutView view(page->getSurface());
    EXPECT_FALSE(view.isVisible("11"));
    // A first list without rows builds none, and the template shows as laid out.
    push(Packet(0x3C17).u32(0));
    waitForReplies();
    EXPECT_TRUE(view.isVisible("11"));
    EXPECT_FALSE(page->getSaveTimeNode(0));
}

TEST_F(LimitAchievements, ThePageSwitchesOffItsRootAndFramesWhateverItsLayoutGives) {
    // Set before the page is opened, so that the page's own switching off is tested and not a
    // value its layout happens to give.
    useContraryLayouts(Contrary::On);
    openPage(0);
    ASSERT_TRUE(page->getSurface());
    const LayoutView view(page->getSurface());
    ASSERT_TRUE(page->getSurface()->getMainRoot());
    EXPECT_FALSE(page->getSurface()->getMainRoot()->isEnable());
    for (const char* frame : {"total", "waikuang"})
        EXPECT_FALSE(view.get(frame)->isEnable()) << frame;
    EXPECT_TRUE(row(1).isVisible("lq2")) << "the rows still come";
}

TEST_F(LimitAchievements, ASecondListReplacesTheFirstOneWhole) {
    openPage(0);
    // The first list must really fill the second slot and start a countdown, or the checks for
    // leftovers below would prove nothing.
    ASSERT_EQ(row(0).get("reward2")->getTag(), 404) << "the old coins";
    runFor(1);
    ASSERT_FALSE(row(0).textOf("condition").empty()) << "the first row counts down";
    // The new row has no rewards and is not running, so any tag, cell or countdown found in it
    // could only come from the old list.
    push(Packet(0x3C17).u32(1).u8(0).string("Only this").u32(0).u32(9).u32(0));
    waitForReplies();
    EXPECT_EQ(row(0).textOf("title"), "Only this");
    EXPECT_EQ(row(0).textOf("condition"), "") << "the layout's own words, not the last list's countdown";
    for (const char* slot : {"reward1", "reward2"}) {
        // Both have to go: the tag names the item that a tap opens, and the ItemShow child is what
        // the player sees.
        EXPECT_EQ(row(0).get(slot)->getTag(), 0) << slot;
        const auto& held = row(0).get(slot)->getChildren();
        EXPECT_TRUE(std::ranges::none_of(held, [](engine::Node* child) {
            return dynamic_cast<ItemShow*>(child);
        })) << slot;
    }
    EXPECT_FALSE(page->getSaveTimeNode(1));
    EXPECT_FALSE(showsText("First to the fields"));

    push(Packet(0x3C17).u32(0));
    waitForReplies();
    EXPECT_FALSE(showsText("Only this")) << "an empty list leaves no row of the last to claim";
}

} // namespace
} // namespace test
