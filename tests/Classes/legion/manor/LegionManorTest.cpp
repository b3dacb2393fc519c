// The manor tab as the leader plays it: three figures, the buildings with their requirements, and an upgrade
// whose reply brings the number of guild rewards that may be published.

#include "Classes/legion/manor/LegionManor.h"
#include "Classes/app/UserData.h"
#include "Classes/legion/mission/LegionMission.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/UIContainer.h"
#include "tests/Classes/legion/GuildPages.h"

#include <algorithm>

namespace test {
namespace {

using namespace quivane;

// Drives the manor tab against the sample server. Request 0x382C brings the list 0x382D, three
// figures and then the buildings; an upgrade goes out as 0x382E, and its answer 0x382F stores the
// publish count and makes the page ask for the list again. One fixture plays the leader with a
// building at its top level, the other a member whose upgrades the server refuses. Replies are
// scripted before LookManors or a tap, and rows are read only after waitForReplies.
class GuildManor : public GuildPages {
protected:
    void prepareGuild(sample::Guilds& guilds) override {
        // Puts the third building at its top level, so that one list holds both kinds of row: "7"
        // shows on the first, "8" on the third.
        guilds.listed[0].buildings[2].level = sample::GuildWork::kTopLevel;
    }
};

// Position 4 may open the tab but not upgrade, and here the third building keeps the level of the
// sample data.
class GuildManorAsMember : public GuildPages {
protected:
    GuildManorAsMember() { position = 4; }
};

TEST_F(GuildManor, UpgradingTheMissionBoardRaisesThePublishCount) {
    openTab("ld");
    LegionManor* page = findNode<LegionManor>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(textOf("jf1"), "340");
    EXPECT_FALSE(isShown("grgx1")) << "the manor has three figures";
    EXPECT_FALSE(isShown("grgx"));
    EXPECT_FALSE(LayoutView(page->getSurface()).isVisible("1")) << "the row template, shown in the layout";
    ASSERT_EQ(page->shownRows(), 3u);
    EXPECT_TRUE(page->row(0).isVisible("7"));
    EXPECT_FALSE(page->row(2).isVisible("7"));
    EXPECT_TRUE(page->row(2).isVisible("8")) << "at its top level";
    // Against the guild's own level 5, funds 5000 and renown 340.
    EXPECT_EQ(colourOf("Level:3"), 0xFFFF00);
    EXPECT_EQ(colourOf("Funds:1000"), 0xFFFF00);
    // The guild's renown of 340 falls short of 500, which shows in red; the 300 below is covered
    // and shows in yellow.
    EXPECT_EQ(colourOf("Renown:500"), 0xFF0000);
    EXPECT_EQ(colourOf("Renown:300"), 0xFFFF00);
    EXPECT_FALSE(showsText("Renown:800")) << "a building at its top level needs nothing more";
    saveScreenshot("guild_manor");

    ASSERT_EQ(LegionMission::getInstance(), nullptr);
    // Clears the requests sent while the tab opened, so that the checks for 0x382E and 0x382C
    // below speak of the taps alone.
    server.forgetRequests();
    tap(*page->row(2).get("8"));
    runFrames(1);
    EXPECT_FALSE(server.received(0x382E)) << "the second button tells only";
    EXPECT_EQ(page->row(1).get("LegionItem")->getTag(), 101) << "as the guide finds it";
    // Were the count 4 already, finding 4 after the reply would prove nothing.
    ASSERT_NE(userData().getlegionRewardCanPublishCount(), 4);
    tap(*page->row(1).get("LegionItem"));
    EXPECT_TRUE(netWaitShown());
    // The request carries 22 for the second row, neither its index 1 nor its tag 101.
    EXPECT_EQ(server.next(0x382E).u32(), 22u);
    waitForReplies();
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), 4) << "stored with no missions page open";
    EXPECT_TRUE(server.received(0x382C));
    EXPECT_EQ(textOf("mc1"), "4400") << "the list came again";
    EXPECT_EQ(page->shownRows(), 3u);
    // The rows of the last list went before the new ones came: three rows, tagged 100 to 102, once each.
    std::vector<int> tags;
    for (engine::Node* child : LayoutView(page->getSurface()).scrollView("nrk")->getComponents()) {
        // Tags below 100 belong to other components of the list, not to its rows.
        if (child->getTag() >= 100)
            tags.push_back(child->getTag());
    }
    std::ranges::sort(tags);
    EXPECT_EQ(tags, (std::vector<int>{100, 101, 102}));
    EXPECT_FALSE(netWaitShown());
}

// A vertical scale of -1 mirrors the picture about its anchor. With the anchor at y 1 and the
// position at -10, a picture of height h covers -10 to h - 10.
TEST_F(GuildManor, ABuildingsPictureHangsFromTheTopLeftOfItsCanvas) {
    openTab("ld");
    LegionManor* page = findNode<LegionManor>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shownRows(), 3u);
    const engine::Node* canvas = page->row(0).get("1");
    ASSERT_NE(canvas, nullptr);
    std::vector<const ui::UIContainer*> pictures;
    for (const engine::Node* child : canvas->getChildren())
        if (const auto* picture = dynamic_cast<const ui::UIContainer*>(child))
            pictures.push_back(picture);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]->getZOrder(), 2);
    EXPECT_EQ(pictures[0]->getScaleY(), -1.0f);
    EXPECT_EQ(pictures[0]->getAnchorPoint(), (engine::Point{0, 1}));
    EXPECT_EQ(pictures[0]->getPosition(), (engine::Point{0, -10}));
}

TEST_F(GuildManor, RowsLieOnWholePoints) {
    openTab("ld");
    LegionManor* page = findNode<LegionManor>();
    ASSERT_NE(page, nullptr);
    Layout::Component* row = page->getSurface() ? LayoutView(page->getSurface()).get("1") : nullptr;
    ASSERT_NE(row, nullptr);
    // The height is cut to a whole number before it is multiplied: 50.5 gives rows at 0, 50 and
    // 100. Cutting each position instead would put the third at 101.
    row->setContentSize({row->getContentSize().width, 50.5f});
    // Wherever the template stands, the rows start at the list's left edge.
    row->setPositionX(7);
    // The template is measured again for each list, so its new size and place count from the next
    // reply on.
    page->LookManors();
    waitForReplies();
    ASSERT_EQ(page->shownRows(), 3u);
    for (size_t index = 0; index < 3; ++index)
        EXPECT_EQ(page->row(index).root()->getPosition(), (engine::Point{0, 50.0f * float(index)})) << index;

    // Every list that comes starts again at the top, wherever the last one was scrolled to.
    row->setContentSize({row->getContentSize().width, 400});
    // Three rows of 400 make 1200, which gives the list something to scroll.
    page->LookManors();
    waitForReplies();
    qv::UIScrollView* list = LayoutView(page->getSurface()).scrollView("nrk");
    ASSERT_NE(list, nullptr);
    list->lookAt(0, 300, false);
    runFrames(1);
    // Makes sure that the list really moved; otherwise the zero below would say nothing about the
    // new list.
    ASSERT_NE(list->getViewPortRect().y, 0.0f);
    page->LookManors();
    waitForReplies();
    runFrames(1);
    EXPECT_EQ(list->getViewPortRect().y, 0.0f);
}

TEST_F(GuildManor, TheBuildingsScrollUpAndDownOnlyWhateverTheLayoutGivesTheirPane) {
    useContraryLayouts();
    openTab("ld");
    LegionManor* page = findNode<LegionManor>();
    ASSERT_NE(page, nullptr);
    qv::UIScrollView* list = LayoutView(page->getSurface()).scrollView("nrk");
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isEnableScrollX());
    EXPECT_TRUE(list->isEnableScrollY()) << "as the layout gives it";
}

// A reply cut short changes nothing and ends the wait: a list keeps the rows and figures shown, an upgrade
// keeps the publish count and asks for no list.
TEST_F(GuildManor, RepliesCutShortChangeNothing) {
    openTab("ld");
    LegionManor* page = findNode<LegionManor>();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shownRows(), 3u);
    const std::string funds = textOf("my1");
    // The three figures arrive whole, but the count promises a building that does not follow. The
    // figures are not taken either, so the page changes nothing until the whole reply is read.
    server.replyTo(0x382C, Packet(0x382D).u32(1).u32(2).u32(3).u16(1));
    page->LookManors();
    waitForReplies();
    EXPECT_EQ(page->shownRows(), 3u);
    EXPECT_EQ(textOf("my1"), funds);
    EXPECT_FALSE(netWaitShown());

    const uint8_t count = userData().getlegionRewardCanPublishCount();
    server.replyTo(0x382E, Packet(0x382F));
    // The list asked for above would otherwise count as one asked for after the upgrade.
    server.forgetRequests();
    tap(*page->row(1).get("LegionItem"));
    waitForReplies();
    EXPECT_TRUE(server.received(0x382E));
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), count);
    EXPECT_FALSE(server.received(0x382C)) << "no list is asked for after an upgrade cut short";
    EXPECT_FALSE(netWaitShown());
}

// The same third row as the leader's, one fixture apart: the level decides which button shows, not
// the position. A member is offered the upgrade too, and the server's refusal is what stops it.
TEST_F(GuildManorAsMember, ABuildingBelowItsTopLevelOffersItsUpgrade) {
    openTab("ld");
    LegionManor* page = findNode<LegionManor>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(showsText("Lv 2")) << "the treasury";
    EXPECT_TRUE(page->row(2).isVisible("7"));
    EXPECT_FALSE(page->row(2).isVisible("8"));
}

TEST_F(GuildManorAsMember, ARefusedUpgradeChangesNothing) {
    openTab("ld");
    LegionManor* page = findNode<LegionManor>();
    ASSERT_NE(page, nullptr);
    const uint8_t count = userData().getlegionRewardCanPublishCount();
    tap(*page->row(0).get("LegionItem"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Only the leader and the deputies upgrade buildings.");
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), count);
    EXPECT_EQ(page->shownRows(), 3u);

    // A refused list keeps the rows and the figures that the page shows.
    const std::string funds = textOf("my1");
    server.replyTo(0x382C, Packet::refusal(0x382D, "The steward is away."));
    page->LookManors();
    EXPECT_TRUE(netWaitShown());
    waitForReplies();
    EXPECT_EQ(warningLine(), "The steward is away.");
    EXPECT_EQ(page->shownRows(), 3u);
    EXPECT_TRUE(page->row(0).isVisible("LegionItem"));
    EXPECT_EQ(textOf("my1"), funds);
    EXPECT_FALSE(netWaitShown());

    // A count of 0 is a complete list, unlike a refusal: the old rows go and the figures 1, 2 and
    // 3 are taken, the second of them into "my1".
    server.replyTo(0x382C, Packet(0x382D).u32(1).u32(2).u32(3).u16(0));
    page->LookManors();
    waitForReplies();
    EXPECT_EQ(page->shownRows(), 0u);
    EXPECT_EQ(textOf("my1"), "2") << "an empty manor still shows its figures";
}

} // namespace
} // namespace test
