// The activity rankings as they are played: each tab's list is asked for once, the player's row stands out,
// and "check" brings it into the middle of the view.

#include "Classes/reward/rank/RankMainUI.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/reward/rank/RankDescInfo.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

class ActivityRanking : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        openScreen(RankMainUI::node());
        waitForReplies();
        ASSERT_TRUE(frame());
    }
    RankMainUI* frame() const { return RankMainUI::getInstance(); }
    LayoutView page(int number) const {
        RankDescInfo* view = frame()->pageView(number);
        return view ? LayoutView(view->getSurface()) : LayoutView();
    }
    qv::UIScrollView* list(int number) const { return page(number).scrollView("nrk"); }
};

TEST_F(ActivityRanking, EachTabAsksForItsListOnceAndThePlayersRowStandsOut) {
    EXPECT_EQ(server.next(0xD0B0).body, Packet(0).u8(1).body);
    RankDescInfo* first = frame()->pageView(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->rowCount(), 12u);
    EXPECT_EQ(frame()->getRank(), 5u);
    ASSERT_TRUE(first->ownRow());
    const LayoutView own(first->ownRow());
    EXPECT_EQ(own.textOf("1"), "Aldric");
    EXPECT_EQ(own.textOf("5"), "5");
    const auto colorOf = [](const LayoutView& row, const char* label) {
        return row.get<qv_uiedit::UELabel>(label)->getLabel()->getColor();
    };
    for (const char* label : {"1", "2", "3", "4", "5"})
        EXPECT_EQ(colorOf(own, label), engine::Color3::fromRgb(0xF09600)) << label;
    const LayoutView other(page(1).scrollView("nrk")->getComponentByTag(1));
    EXPECT_EQ(colorOf(other, "1"), engine::Color3::fromRgb(0xF5F5A0));
    EXPECT_EQ(colorOf(other, "2"), engine::Color3::fromRgb(0xFFFFFF));
    saveScreenshot("activity_ranking");

    // "check" puts the player's row in the middle of the view.
    tap("check");
    runFor(0.5);
    const engine::Rect pane = viewRect(*page(1).get("nrk"));
    const engine::Rect row = viewRect(*first->ownRow());
    EXPECT_NEAR(row.centre().y, pane.centre().y, row.size.height / 2 + 1);

    tap("but3");
    EXPECT_EQ(server.next(0xD0B0).body, Packet(0).u8(3).body);
    waitForReplies();
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(frame()->pageView(3)->isVisible());
    EXPECT_EQ(frame()->getRank(), 0u);
    tap("check");
    EXPECT_EQ(warningLine(), "None");

    tap("but1");
    runFrames(2);
    EXPECT_FALSE(server.received(0xD0B0)) << "a page once come is kept";
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(frame()->getRank(), 5u);

    // A tab shows the page of its tag, whatever its name: none for a tag beyond the pages, the fourth for 4.
    const LayoutView tabs(frame()->getSurface());
    for (const int tag : {0, RankMainUI::kPages + 1}) {
        tabs.get("but2")->setUEUserTag(tag);
        tap("but2");
        runFrames(2);
        EXPECT_FALSE(server.received(0xD0B0)) << tag;
        EXPECT_TRUE(first->isVisible()) << tag;
    }
    tabs.get("but2")->setUEUserTag(4);
    tabs.setChecked("but2", false);
    tap("but2");
    EXPECT_EQ(server.next(0xD0B0).body, Packet(0).u8(4).body);
}

TEST_F(ActivityRanking, AnEmptyListDoesNotScrollAndARankBeyondItFindsNothing) {
    server.replyTo(0xD0B0, Packet(0xD0B1).u32(3).u16(0));
    tap("but5");
    waitForReplies();
    ASSERT_TRUE(frame()->pageView(5));
    EXPECT_EQ(frame()->pageView(5)->rowCount(), 0u);
    // The page never hides its row template: over the sample's layout, which shows it, an empty page shows
    // it.
    EXPECT_TRUE(page(5).isVisible("11"));
    EXPECT_FALSE(list(5)->isEnableScrollY());
    EXPECT_TRUE(list(1)->isEnableScrollY());
    EXPECT_FALSE(list(1)->isEnableScrollX());

    // The player is ranked, but on no row of this list: there is nothing to look at, and nothing to say.
    ASSERT_EQ(frame()->getRank(), 3u);
    tap("check");
    EXPECT_EQ(warningLine(), "");
}

TEST_F(ActivityRanking, AListThatComesAfterItsWaitRanOutFillsThePageItWasAskedFor) {
    server.forgetRequests();
    server.replyTo(0xD0B0, std::vector<Packet>{});
    tap("but3");
    runFor(25);
    tap("but4");
    EXPECT_EQ(server.next(0xD0B0).body, Packet(0).u8(3).body);
    EXPECT_EQ(server.next(0xD0B0).body, Packet(0).u8(4).body);
    push(Packet(0xD0B1).u32(0).u16(1).u32(1).string("Late Lark").u32(9).u32(1).string(""));
    waitForReplies();
    ASSERT_TRUE(frame()->pageView(3));
    EXPECT_EQ(frame()->pageView(3)->rowCount(), 1u);
    EXPECT_FALSE(frame()->pageView(4)) << "the fourth page's list has not come";

    // The fourth page's request went with a connection that has since closed, and its list never comes: the
    // new connection's first list is that of its own request.
    ASSERT_TRUE(reconnect());
    runFor(25);
    tap("but2");
    EXPECT_EQ(server.next(0xD0B0).body, Packet(0).u8(2).body);
    push(Packet(0xD0B1).u32(0).u16(1).u32(1).string("Late Lark").u32(9).u32(1).string(""));
    EXPECT_TRUE(frame()->pageView(2));
    EXPECT_FALSE(frame()->pageView(4));
    server.restore(0xD0B0);
}

TEST_F(ActivityRanking, ARefusedListLeavesItsTabToAskAgain) {
    server.replyTo(0xD0B0, Packet::refusal(0xD0B1, "The tower's list is being counted."));
    tap("but4");
    waitForReplies();
    EXPECT_EQ(warningLine(), "The tower's list is being counted.");
    EXPECT_FALSE(frame()->pageView(4));
    server.restore(0xD0B0);
    server.forgetRequests();
    tap("but2");
    waitForReplies();
    tap("but4");
    waitForReplies();
    EXPECT_TRUE(frame()->pageView(4));
    EXPECT_EQ(frame()->getRank(), 7u);
}

} // namespace
} // namespace test
