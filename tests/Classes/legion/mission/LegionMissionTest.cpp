// The missions tab as the leader plays it: the guild's missions as rows, the detail of the selected one, its
// actions, and a selection that keeps its place while the list changes.

#include "Classes/legion/mission/LegionMission.h"
#include "Classes/app/TextParse.h"
#include "Classes/app/UserData.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/ItemTemplates.h"
#include "sample/server/modules/Quests.h"
#include "tests/Classes/legion/GuildPages.h"

namespace test {
namespace {

using namespace quivane;

// Drives the page by taps on its nodes and by changes to the sample server's missions. With the
// server's list untouched, row n stands for mission 7001 + n, so row 3 is mission 7004; once a
// test drops missions, the later ids move up.
class GuildMissions : public GuildPages {
protected:
    // Gives null when no LegionMission is in the scene after the tab opens, so the tests assert on
    // the result before they use it.
    LegionMission* openMissions() {
        openTab("rw");
        return findNode<LegionMission>();
    }

    // Taps the toggle named "1" inside the row, then waits so that the detail the tap asked for
    // has come and had a frame to show. Indices count from 0 in the list as it stands now; a row
    // already selected sends no request.
    void selectRow(LegionMission& page, size_t index) {
        tap(*page.row(index).get("1"));
        waitForReplies();
        runFrames(1);
    }

    /// The server's guild missions but those of these ids.
    void dropMissions(std::vector<uint32_t> ids) {
        // Changes the server's state alone. The page keeps its old rows until the list is asked
        // for again, by reqMissList or by a pushed change of missions. Ids not in the list are
        // passed over.
        server.with([ids](sample::Realm& realm) {
            std::erase_if(realm.state<sample::Quests>().missions, [&](const sample::QuestMission& mission) {
                return std::ranges::count(ids, mission.id);
            });
        });
    }
};

TEST_F(GuildMissions, RowsNameKindLevelAndStateAndTheFirstIsSelected) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->rowCount(), 5u);
    EXPECT_EQ(page->selectedRow(), 0u);
    // 0x2708 carries the mission's id, so the number read here shows which row the page took as
    // selected.
    EXPECT_EQ(server.next(0x2708).u32(), 7001u) << "the first row's detail is asked for";
    EXPECT_EQ(page->row(0).textOf("2"), "[Guild] [10]Clear the Wolf Den (on offer)");
    // Row 0 is the template node itself and not a copy, so whatever is done to the node "1" of the
    // layout is done to the first row as well.
    EXPECT_EQ(page->row(0).root(), LayoutView(page->getSurface()).get("1")) << "the template itself";
    EXPECT_EQ(colourOf("[Guild] [10]Clear the Wolf Den (on offer)"), 0xFFFFFF);
    // The colour follows the comparison of levels: 60 is above 12, so the caption turns from white
    // to red and its state reads as too low.
    EXPECT_EQ(colourOf("[Guild] [60]Guard the Caravan (level too low)"), 0xFF0000) << "above the role's 12";
    EXPECT_EQ(page->row(2).textOf("2"), "[Guild] [12]Gather Timber (under way)");
    EXPECT_EQ(page->row(3).textOf("2"), "[Reward] Bounty: Bandit Chief (ready to publish)");
    EXPECT_TRUE(isShown("js"));
    EXPECT_FALSE(isShown("fq")) << "a mission on offer is not abandoned";
    EXPECT_TRUE(showsText("Done 0/1")) << "the detail came";
    saveScreenshot("guild_missions");

    // Opening the page has already asked for the list once. Without this the check for 0x2733
    // below would pass on that first request.
    server.forgetRequests();
    tap("js");
    // On a mission on offer the button "js" accepts it, and the request names the mission by id,
    // not by row.
    EXPECT_EQ(server.next(0x2702).u32(), 7001u);
    waitForReplies();
    EXPECT_TRUE(server.received(0x2733)) << "the change of missions asks for the list again";
    EXPECT_EQ(page->selectedRow(), 0u);
    EXPECT_EQ(page->row(0).textOf("2"), "[Guild] [10]Clear the Wolf Den (under way)");
}

TEST_F(GuildMissions, TheSelectedRowIgnoresAnotherTapAndATapOnAnotherMovesTheHighlight) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    // Reads the highlight from the toggle itself, as the player sees it, and not from the page's
    // own record in selectedRow.
    const auto selected = [page](size_t index) {
        const auto* toggle = page->row(index).get<ui::UEPToggleButton>("1");
        return toggle && toggle->getSelected();
    };
    EXPECT_TRUE(selected(0));
    // The detail of 7001 was asked for when the page opened; it has to be forgotten for the
    // absence below to mean anything.
    server.forgetRequests();
    selectRow(*page, 0);
    EXPECT_FALSE(server.received(0x2708)) << "a tap on the selected row asks nothing";
    selectRow(*page, 3);
    EXPECT_EQ(server.next(0x2708).u32(), 7004u);
    EXPECT_TRUE(selected(3));
    // All the rows but 3, so that a highlight left behind on the old row, or set on a wrong one,
    // is found.
    for (const size_t other : {0u, 1u, 2u, 4u})
        EXPECT_FALSE(selected(other)) << other;
}

TEST_F(GuildMissions, TheAbandonBoxNamesItsButtons) {
    // Captions of their own, other than any box's.
    changeFile("txt/tasklist.txt", [](std::string file) {
        // The newline before the number ties the match to the start of a line, so that "159=" is
        // not taken for "59=". Entry 59 is the caption of the first button and 60 that of the
        // second.
        for (const auto& [id, words] : {std::pair{"\n59=", "Abandon it"}, std::pair{"\n60=", "Keep it"}}) {
            const size_t line = file.find(id);
            EXPECT_NE(line, std::string::npos) << id;
            // Position line + 4 is past the newline, two digits and the equals sign. With
            // "\n59=Yes\n" found at 100, the caption starts at 104, the next newline is at 107,
            // and 107 - 100 - 4 = 3 characters are replaced.
            if (line != std::string::npos)
                file.replace(line + 4, file.find('\n', line + 1) - line - 4, words);
        }
        return file;
    });
    // Has to come after the file is changed and before the page opens, so that the captions are
    // read from the changed text.
    TextParse::release();
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    selectRow(*page, 2);
    ASSERT_TRUE(tap("fq"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(textOf("but1"), "Abandon it");
    EXPECT_EQ(textOf("but2"), "Keep it");
    server.forgetRequests();
    cancel();
    // Time for a request that should not come: checking at once would miss one sent a few frames
    // later.
    runFor(0.5);
    EXPECT_FALSE(server.received(0x2704)) << "kept";
}

TEST_F(GuildMissions, ADetailThatComesFitsTheDescriptionsScrollToWhatItHolds) {
    // An empty set of replies leaves the request unanswered, so the page opens with its list but
    // without a detail, and the pane has not been fitted to one.
    server.replyTo(0x2708, std::vector<Packet>{});
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    const LayoutView layout(page->getSurface());
    qv::UIScrollView* view = layout.scrollView("liebiao1");
    ASSERT_NE(view, nullptr);
    // Something of the description now reaches far below what the pane measured.
    layout.get("miaoshu")->setPositionY(900);
    // Moving the node does not measure the pane again. This makes sure the height is still below
    // 900, or the last check would hold without the detail doing anything.
    ASSERT_LT(view->getUsedLocalBounds().height, 900);
    server.restore(0x2708);
    // The new list asks for the detail of the selected row again, and this time the restored
    // server answers.
    page->reqMissList();
    waitForReplies();
    runFrames(1);
    ASSERT_EQ(layout.textOf("miaoshu"), "Done 0/1") << "the detail came";
    EXPECT_GE(view->getUsedLocalBounds().height, 900);
}

TEST_F(GuildMissions, TheDetailShowsTheFirstAndFourthAmountsEachOnlyAboveNought) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    // The page already shows the detail without diamonds, so the list is asked for again, which
    // brings the detail of the selected row with it.
    server.with([](sample::Realm& realm) { realm.state<sample::Quests>().find(7001)->diamonds = 30; });
    page->reqMissList();
    waitForReplies();
    runFrames(1);
    const LayoutView layout(page->getSurface());
    // Clear the Wolf Den gives 2000 gold, 5000 experience and 30 diamonds: the first, second and fourth.
    ASSERT_EQ(layout.textOf("miaoshu"), "Done 0/1") << "the detail came";
    // The amounts stand in crossed places: the first, gold, in "jl6" with "jl4" beside it, and the
    // fourth, diamonds, in "jl5" with "jl3".
    EXPECT_EQ(layout.textOf("jl6"), "2000");
    EXPECT_EQ(layout.textOf("jl5"), "30");
    for (const char* part : {"jl3", "jl4", "jl5", "jl6"})
        EXPECT_TRUE(layout.isVisible(part)) << part;
    EXPECT_FALSE(showsText("5000")) << "the guild's detail has no second amount";

    // Guard the Caravan gives no diamonds.
    selectRow(*page, 1);
    // The detail before this one showed both amounts, so the checks below also prove that a detail
    // hides what the last one left visible.
    EXPECT_EQ(layout.textOf("jl6"), "12000");
    EXPECT_FALSE(layout.isVisible("jl3"));
    EXPECT_FALSE(layout.isVisible("jl5"));
}

TEST_F(GuildMissions, ADetailThatComesOnceTheListHasEmptiedLeavesTheDescriptionAndTheAbandonButtonHidden) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    // Gather Timber is under way, and its detail lets it be abandoned.
    selectRow(*page, 2);
    ASSERT_TRUE(isShown("fq"));
    // Keeps the detail of mission 7003 as the server sent it, to be pushed by hand later as the
    // reply that arrives too late.
    const Packet gatherTimber = server.lastSent(0x2710);
    ASSERT_EQ(gatherTimber.type, 0x2710);
    // The list comes again and asks for the selected row's detail, which is slow to come.
    server.replyTo(0x270F, std::vector<Packet>{});
    server.forgetRequests();
    page->reqMissList();
    waitForReplies();
    // The detail of a mission under way is asked for with 0x270F and comes as 0x2710, where one on
    // offer uses 0x2708.
    EXPECT_EQ(server.next(0x270F).u32(), 7003u);
    // A list whose count is 0: it leaves no row selected while the detail of 7003 is still owed.
    server.replyTo(0x2733, Packet(0x2734).u16(0));
    page->reqMissList();
    waitForReplies();
    ASSERT_FALSE(isShown("liebiao1"));
    ASSERT_FALSE(isShown("fq"));
    // The detail arrives now that no row holds its mission. Were it shown, the button "fq" would
    // offer to abandon a mission that the list does not have.
    push(gatherTimber);
    waitForReplies();
    runFrames(1);
    EXPECT_FALSE(isShown("liebiao1")) << "the mission of no row";
    EXPECT_FALSE(isShown("fq")) << "nothing to abandon";
}

TEST_F(GuildMissions, AGuildMissionOnOfferIsTooHighOnlyAboveTheRolesLevel) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    // The role's level has 16 bits and the mission's has 8, as the last case needs: 300 does not
    // fit in a byte.
    struct Case {
        uint16_t role;
        uint8_t mission;
        const char* state;
        int64_t colour;
    };
    // 11 and 12 are within a role's level of 12, and 13 is the first above it. In the last case a
    // level cut to 8 bits would be 300 - 256 = 44, and a mission of level 50 would wrongly read as
    // too high.
    for (const Case& each :
         {Case{12, 11, " (on offer)", 0xFFFFFF}, Case{12, 12, " (on offer)", 0xFFFFFF},
          Case{12, 13, " (level too low)", 0xFF0000}, Case{300, 50, " (on offer)", 0xFFFFFF}}) {
        SCOPED_TRACE(testing::Message() << each.role << " " << int(each.mission));
        // Set on the client's own user, since the page does the comparing; the mission's level
        // comes from the server and so needs a new list.
        GameWorld::localUser()->setLevel(each.role);
        server.with([&each](sample::Realm& realm) {
            realm.state<sample::Quests>().find(7001)->bracket = each.mission;
        });
        page->reqMissList();
        waitForReplies();
        const std::string shown =
            "[Guild] [" + std::to_string(each.mission) + "]Clear the Wolf Den" + each.state;
        EXPECT_EQ(page->row(0).textOf("2"), shown);
        EXPECT_EQ(colourOf(shown), each.colour);
    }
}

// A change of the player's missions, or a new list of them, that the detail passes on.
TEST_F(GuildMissions, AChangeOfMissionsAsksForTheListAndTheDetailOfTheRowInTheSelectedPlace) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    selectRow(*page, 1);
    // Either message has to lead to the same three things: a new list, the place kept and the
    // detail asked for again.
    for (const MessageType type : {0x271C, 0x271B}) {
        SCOPED_TRACE(testing::Message() << std::hex << type);
        server.forgetRequests();
        push(Packet(type).u16(0));
        waitForReplies();
        runFrames(1);
        EXPECT_TRUE(server.received(0x2733));
        // The selection is kept by place. The list has not changed here, so place 1 is still
        // mission 7002.
        EXPECT_EQ(page->selectedRow(), 1u);
        EXPECT_EQ(server.next(0x2708).u32(), 7002u) << "the detail of the second row, asked for again";
    }
}

TEST_F(GuildMissions, AMissionOfAnotherKindHasAnEmptyRowThatCanBeSelected) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    // A kind the page has no caption for. The mission still takes up a row, so the rows after it
    // keep their indices and match the server's list.
    server.with([](sample::Realm& realm) { realm.state<sample::Quests>().find(7002)->type = 9; });
    page->reqMissList();
    waitForReplies();
    ASSERT_EQ(page->rowCount(), 5u);
    EXPECT_EQ(page->row(1).textOf("2"), "");
    EXPECT_EQ(page->row(2).textOf("2"), "[Guild] [12]Gather Timber (under way)");
    server.forgetRequests();
    // The row has no words but its toggle still takes the tap, and the detail is asked for by the
    // mission's id as for any other row.
    selectRow(*page, 1);
    EXPECT_EQ(page->selectedRow(), 1u);
    EXPECT_EQ(server.next(0x2708).u32(), 7002u);
}

TEST_F(GuildMissions, ClearingADetailEmptiesWhatTheDetailFilled) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(showsText("Done 0/1"));
    const LayoutView view(page->getSurface());
    // Something must be there first, or the count of 0 after the clearing would prove nothing.
    ASSERT_GT(view.get("miaoshu1")->getChildrenCount(), 0) << "the story the detail wrote";
    const auto label = [&](const char* name) { return view.get<qv_uiedit::UELabel>(name); };
    const std::vector<std::string> parts{"jl1", "jl2", "jl3", "jl4", "jl5", "jl6"};
    for (const std::string& part : parts)
        view.show(part); // as a detail with both rewards and both amounts shows them
    // Called on the class, with the nodes handed in. Mind the order, which is not that of the
    // names: "jl4" and the label "jl6" come before "jl3" and the label "jl5", so each amount's two
    // parts stand together.
    LegionMission::clearDetail(label("miaoshu"), view.get("jl1"), view.get("jl2"), view.get("jl4"),
                               label("jl6"), view.get("jl3"), label("jl5"), view.get("miaoshu1"));
    EXPECT_EQ(view.textOf("miaoshu"), "");
    for (const std::string& part : parts)
        EXPECT_FALSE(view.isVisible(part)) << part;
    EXPECT_EQ(view.get("miaoshu1")->getChildrenCount(), 0);
    // Any of the nodes may be missing from a layout, so null in every place has to be borne.
    LegionMission::clearDetail(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}

TEST_F(GuildMissions, AMissionIsAbandonedBehindABoxAndARewardPublished) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    selectRow(*page, 2);
    EXPECT_EQ(page->selectedRow(), 2u);
    ASSERT_TRUE(isShown("fq"));
    // What follows is read with next, so requests left over from opening the page and selecting
    // the row are dropped first.
    server.forgetRequests();
    tap("fq");
    runFrames(2);
    EXPECT_EQ(confirmText(), "Abandon this mission? Its progress will be lost.");
    confirm();
    EXPECT_EQ(server.next(0x2704).u32(), 7003u);
    waitForReplies();

    selectRow(*page, 3);
    // The same button that accepts a mission on offer with 0x2702 publishes a reward mission with
    // 0x3837.
    tap("js");
    EXPECT_EQ(server.next(0x3837).u32(), 7004u);
    waitForReplies();
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), 2);
}

TEST_F(GuildMissions, TheActionButtonTakesTheCaptionOfEachMissionSelectedWhateverLayoutCameLast) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    const auto* button = LayoutView(page->getSurface()).get<ui::UEPButton>("js");
    ASSERT_NE(button, nullptr);
    // The caption is a picture, so captions are compared by the region of the image they show. A
    // button without a picture gives an empty rectangle.
    const auto caption = [button] {
        return button->getImgTextDown() ? button->getImgTextDown()->region : qv::Rectangle2D{};
    };
    // The first row's mission is on offer, so this is the picture for accepting.
    const qv::Rectangle2D accept = caption();
    selectRow(*page, 3);
    // The two pictures have to differ, or the equality at the end would hold even if the button
    // had kept its old caption.
    ASSERT_NE(caption(), accept) << "a reward mission is published";

    // Another layout is the current one, as after any layout read since the page's.
    auto* decode = ui::UEEditDecode::getInstance();
    // Makes a foreign layout the current surface. A page that looked its button up through the
    // current surface, and not through its own, would now miss it.
    ASSERT_TRUE(decode->setCurSurface(decode->getSurfaceWithName(LegionGetInfo::kLayout)));
    selectRow(*page, 0);
    EXPECT_EQ(caption(), accept);
}

TEST_F(GuildMissions, TheDetailStandsWhereLaidOutWithItemRewardsAndFurtherLeftWithout) {
    // With the detail held back nothing has moved the node yet, so the x read below is the one the
    // layout gives.
    server.replyTo(0x2708, std::vector<Packet>{});
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    const LayoutView layout(page->getSurface());
    const auto detailX = [&] { return layout.get("neikuang")->getPositionX(); };
    const float laidOut = detailX();
    server.restore(0x2708);
    // The guild's missions give no items; Gather Timber gives one here.
    server.with([](sample::Realm& realm) {
        realm.state<sample::Quests>().find(7003)->rewards = {sample::itemOf(sample::kHealingDraught)};
    });
    page->reqMissList();
    waitForReplies();
    runFrames(1);
    EXPECT_EQ(detailX(), laidOut - LegionMission::kNoRewardsShift) << "Clear the Wolf Den";
    selectRow(*page, 1);
    // The second detail without items in a row. The shift is taken from the laid out x, so it does
    // not add up: laidOut - kNoRewardsShift again, not twice that.
    EXPECT_EQ(detailX(), laidOut - LegionMission::kNoRewardsShift) << "measured from the layout's place";
    selectRow(*page, 2);
    // The detail before was shifted left, so an item reward must also bring the node back.
    EXPECT_EQ(detailX(), laidOut) << "Gather Timber";
}

TEST_F(GuildMissions, TheAbandonBoxAbandonsTheMissionItAskedAboutWhileTheListHoldsIt) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    // Leaves the box open and unanswered, so that the list can change behind it before the answer
    // is given.
    const auto askToAbandon = [&](size_t row) {
        selectRow(*page, row);
        ASSERT_TRUE(tap("fq"));
        ASSERT_TRUE(waitForConfirm());
    };
    // A change of missions has the page ask for its list again.
    const auto listComesAgain = [&] {
        push(Packet(0x271C).u16(0));
        waitForReplies();
        runFrames(1);
    };

    // Gather Timber, whose row the list without the first mission gives to the bounty that followed it.
    askToAbandon(2);
    dropMissions({7001});
    listComesAgain();
    // The list was 7001 to 7005 with 7003 in row 2. Without 7001 it starts at 7002, so row 2 now
    // holds 7004 and is still the selected one.
    ASSERT_EQ(page->selectedRow(), 2u);
    server.forgetRequests();
    confirm();
    // The answer goes to the mission the box was opened for, not to the one now selected: 7003,
    // although row 2 is 7004.
    EXPECT_EQ(server.next(0x2704).u32(), 7003u);
    waitForReplies();

    // Taken again, and gone from the list before the answer: it is not abandoned.
    selectRow(*page, 1);
    tap("js");
    waitForReplies();
    runFrames(1);
    askToAbandon(1);
    dropMissions({7003});
    listComesAgain();
    server.forgetRequests();
    // The box still asks about 7003, which the list lacks by now, so the confirmed answer must
    // send nothing.
    confirm();
    runFor(0.5);
    EXPECT_FALSE(server.received(0x2704));
}

TEST_F(GuildMissions, TheFirstRowStandsInTheTemplatesPlaceAndTheOthersBelowAtItsX) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    const LayoutView layout(page->getSurface());
    // Away from the origin in both directions, so that a row taking its x or y from elsewhere is
    // told apart.
    layout.get("1")->setPosition(6, 3);
    // Whatever tag the layout gives the template and its toggle, each row and its toggle carry its place.
    layout.get("1")->setTag(7);
    // The template and the toggle inside it share the name "1"; inside makes the search start
    // within the template, so the toggle is reached and not the row.
    layout.inside("1").get("1")->setTag(7);
    page->reqMissList();
    waitForReplies();
    ASSERT_EQ(page->rowCount(), 5u);
    const float height = layout.get("1")->getContentSize().height;
    EXPECT_EQ(page->row(0).root()->getPosition(), engine::Point(6, 3));
    // The x comes from the template but the y does not: row 2 stands at 2 * height and not at 2 *
    // height + 3.
    for (size_t index = 1; index < page->rowCount(); ++index)
        EXPECT_EQ(page->row(index).root()->getPosition(), engine::Point(6, float(index) * height)) << index;
    for (size_t index = 0; index < page->rowCount(); ++index) {
        // Both tags are overwritten with the row's index, so the 7 set above must not survive, not
        // even on row 0, which is the template itself.
        EXPECT_EQ(page->row(index).root()->getTag(), int(index));
        EXPECT_EQ(page->row(index).get("1")->getTag(), int(index));
    }
}

TEST_F(GuildMissions, AListOfFourStartsAtTheTopAndALongerOneKeepsItsPlace) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    const LayoutView layout(page->getSurface());
    // A first row far taller than the pane, so that four rows can be scrolled as well as five.
    layout.get("1")->setContentSize({layout.get("1")->getContentSize().width, 1000});
    qv::UIScrollView* view = layout.scrollView("libiao");
    ASSERT_NE(view, nullptr);
    // The rows are placed anew from the template's height, which gives the pane something to
    // scroll.
    page->reqMissList();
    waitForReplies();
    view->lookAt(0, 20);
    // Proves that the pane did scroll. Were it too short, both the kept place and the return to
    // the top would read 0.
    ASSERT_EQ(view->getViewPortRect().y, 20);
    page->reqMissList();
    waitForReplies();
    ASSERT_EQ(page->rowCount(), 5u);
    EXPECT_EQ(view->getViewPortRect().y, 20) << "five keep their place";

    dropMissions({7005});
    page->reqMissList();
    waitForReplies();
    ASSERT_EQ(page->rowCount(), 4u);
    // The pane was still at 20 before this list, so the 0 comes from the list of four and not from
    // a pane that had not moved.
    EXPECT_EQ(view->getViewPortRect().y, 0);
}

TEST_F(GuildMissions, TillTheListComesThePageIsAsLaidOutAndTheListEndsTheWaitOfTheDetail) {
    // The list is held back, so the page is seen in the state before any list.
    server.replyTo(0x2733, std::vector<Packet>{});
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(netWaitShown()) << "while the list is asked for";
    // A refresh without a list must not be taken for an empty list, which would hide the pane, the
    // button and the template.
    page->refreshList();
    for (const char* shown : {"liebiao1", "js"})
        EXPECT_TRUE(isShown(shown)) << shown << " as the sample's layout has it";
    EXPECT_TRUE(LayoutView(page->getSurface()).isVisible("1")) << "the row template";

    server.restore(0x2733);
    // The detail stays unanswered from here on, so if asking for it showed the wait, the wait
    // would still be up at the end.
    server.replyTo(0x2708, std::vector<Packet>{});
    page->reqMissList();
    waitForReplies();
    EXPECT_TRUE(server.received(0x2708)) << "the first row's detail is asked for";
    EXPECT_FALSE(netWaitShown()) << "and comes without the wait";
}

TEST_F(GuildMissions, AListCutShortChangesNothing) {
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    selectRow(*page, 2);
    ASSERT_EQ(page->rowCount(), 5u);
    const std::string third = page->row(2).textOf("2");
    // One mission is announced and none follows.
    push(Packet(0x2734).u16(1));
    EXPECT_EQ(page->rowCount(), 5u);
    EXPECT_EQ(page->selectedRow(), 2u);
    EXPECT_EQ(page->row(2).textOf("2"), third);
}

// The layout hides the row template, whose copies the page shows as rows.
TEST_F(GuildMissions, TheSelectionKeepsItsPlaceOrFallsToTheLastRow) {
    changeFile(LegionMission::kLayout, [](std::string document) {
        const std::string shown = " visible=\"true\"";
        // Looks for the first visible="true" after the name "1", so that the template is hidden
        // and not an earlier node. If none is found the document stays as it is and the check
        // fails the test.
        const size_t at = document.find(shown, document.find(" name=\"1\""));
        EXPECT_NE(at, std::string::npos);
        return at == std::string::npos ? document : document.replace(at, shown.size(), " visible=\"false\"");
    });
    LegionMission* page = openMissions();
    ASSERT_NE(page, nullptr);
    selectRow(*page, 4);
    dropMissions({7004, 7005});
    page->reqMissList();
    waitForReplies();
    EXPECT_EQ(page->rowCount(), 3u);
    // Place 4 is past the end of three rows, so the selection falls to the last index, 3 - 1 = 2.
    EXPECT_EQ(page->selectedRow(), 2u);
    // Rows 3 and 4 are gone from the list, and the last one left takes the highlight.
    qv::UIScrollView* list = LayoutView(page->getSurface()).scrollView("libiao");
    ASSERT_NE(list, nullptr);
    std::vector<int> shown;
    // Counts what is visible and not what the pane holds, since rows no longer in use may stay in
    // it as hidden nodes.
    for (const engine::Node* row : list->getComponents()) {
        if (row->isVisible())
            shown.push_back(row->getTag());
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAre(0, 1, 2));
    EXPECT_TRUE(page->row(2).get<ui::UEPToggleButton>("1")->getSelected());

    // Copies of the three missions, taken before they are dropped, so that the server can offer
    // the same list again later.
    std::vector<sample::QuestMission> kept;
    server.with([&kept](sample::Realm& realm) {
        for (const auto& mission : realm.state<sample::Quests>().missions) {
            if (mission.id >= 7001 && mission.id <= 7003)
                kept.push_back(mission);
        }
    });
    dropMissions({7001, 7002, 7003});
    page->reqMissList();
    waitForReplies();
    EXPECT_EQ(page->rowCount(), 0u);
    // No selection at all, which is not the same as row 0.
    EXPECT_FALSE(page->selectedRow());
    EXPECT_FALSE(isShown("liebiao1"));
    EXPECT_FALSE(isShown("js"));
    EXPECT_FALSE(isShown("fq"));
    EXPECT_FALSE(LayoutView(page->getSurface()).isVisible("1")) << "the template row";

    // A list that comes again after an empty one shows its rows, a selection and the detail.
    server.with([kept](sample::Realm& realm) {
        auto& missions = realm.state<sample::Quests>().missions;
        missions.insert(missions.end(), kept.begin(), kept.end());
    });
    page->reqMissList();
    waitForReplies();
    runFrames(1);
    EXPECT_EQ(page->rowCount(), 3u);
    // The empty list cleared the selection, so there is no place to keep and it starts again at
    // the first row.
    EXPECT_EQ(page->selectedRow(), 0u);
    // Hidden both by the layout and by the empty list, and now the first row, so it has to be
    // shown again.
    EXPECT_TRUE(LayoutView(page->getSurface()).isVisible("1")) << "the template row";
    EXPECT_TRUE(page->row(0).isVisible("2"));
    EXPECT_TRUE(isShown("liebiao1"));
    EXPECT_TRUE(isShown("js"));

    // A refusal in place of the list, unlike one cut short, does empty the page: the rows go and
    // the server's reason is shown.
    server.replyTo(0x2733, Packet::refusal(0x2734, "The mission board is closed."));
    page->reqMissList();
    waitForReplies();
    EXPECT_EQ(warningLine(), "The mission board is closed.");
    EXPECT_EQ(warningColour(), rgb::kRed);
    EXPECT_EQ(page->rowCount(), 0u);
}

} // namespace
} // namespace test
