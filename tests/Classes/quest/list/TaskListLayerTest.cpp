// The quest list, a page of the character's frame.

#include "Classes/quest/list/TaskListLayer.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/detail/MissionDetailPop.h"
#include "Classes/unit/player/User.h"
#include "quivanelab/ui/PanelContainer.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/InGame.h"

#include <algorithm>

namespace test {
namespace {

using namespace quivane;

// Drives the quest list page in a running game against a sample server. The fixture opens the
// character frame on its tasks page and waits until the first row's detail is in, so a test starts
// with the elder's mission shown. Tests then tap rows and buttons or push packets, and compare
// rows, detail and buttons with the requests that reached the server. A mission on offer asks for
// its detail with 0x2708 and one under way with 0x270F; 0x2702 accepts, 0x2704 abandons, 0x271B
// replaces the whole list and 0x271C adds to it.
constexpr uint32_t kElderMission = 1001;
constexpr uint32_t kOgreMission = 1050;
constexpr uint32_t kMoonpetalMission = 1003;

/// A beginner, whom accepting a mission does not send walking.
class QuestList : public InGame {
protected:
    // The window size is a parameter so that a derived fixture can run the same list in another
    // window.
    explicit QuestList(engine::PixelSize size = {800, 480}) : InGame(size) {}

    /// The ogre chief, who waits for level 30, is on offer all the same, last.
    void prepare(sample::Realm& realm) override {
        realm.state<sample::Role>().level = 10;
        auto& quests = realm.state<sample::Quests>();
        // Appending keeps the missions already on offer in front, so the elder's stays the first
        // row, the one selected on opening.
        std::ranges::move(quests.locked, std::back_inserter(quests.missions));
        // The move leaves the source as long as it was, full of moved-from missions, so it has to
        // be emptied separately.
        quests.locked.clear();
    }

    // The order matters: the task list must hold missions before the page opens, and the page must
    // exist before anything calls list(), which dereferences it.
    void SetUp() override {
        InGame::SetUp();
        ASSERT_TRUE(runUntil([this] {
            const TaskListNotifify* tasks = userData().getTaskList(false);
            return tasks && !tasks->missions.empty();
        }));
        openScreen(ChildMenuUI::node(ChildMenuUI::kCharacterFrame, ChildMenuUI::kTasks));
        ASSERT_TRUE(runUntil([] { return TaskListLayer::getInstance() != nullptr; }));
        // Opening the page selects the first row and asks for its detail; that reply has to be in
        // before a test looks at the detail or its buttons.
        waitForReplies();
    }

    // Dereferences the instance unchecked, so call it only while the page is open. Tests that
    // close the page look at getInstance() instead.
    TaskListLayer& list() const { return *TaskListLayer::getInstance(); }
    LayoutView page() const { return list().getSurface(); }
    // The page places this node by whether the mission has rewards, so its position before and
    // after a selection tells the two placements apart.
    float detailY() const { return page().get("neikuang")->getPositionY(); }
    // Needs a selected mission, as the pointer is not checked. Tests of an empty list use
    // rowCount() and isShown() instead.
    uint32_t shown() const { return list().getDetail()->getNotifiMission()->missionId; }

    /// Whether the page itself shows that text: the side panel beneath the frame lists the missions too.
    bool pageShows(const std::string& text) const {
        // Climbs from the widget through its parents: meeting the page means it lies on it,
        // running out of parents means it lies elsewhere.
        const auto onPage = [this](const engine::Node* node) {
            for (; node; node = node->getParent()) {
                if (node == &list())
                    return true;
            }
            return false;
        };
        // Part of a widget's text is enough, but the text and the place must be those of the same
        // widget.
        return std::ranges::any_of(widgets(), [&](const Widget& widget) {
            return widget.text.find(text) != std::string::npos && onPage(widget.node);
        });
    }

    // The start of a row's text will do, without its state. The second argument is the request the
    // tap must cause, 0x2708 or 0x270F by the mission's state. A failed tap ends only this helper,
    // not the test that called it.
    void select(const std::string& row, uint16_t detailAsked) {
        ASSERT_TRUE(tapText(row));
        waitForReplies();
        EXPECT_TRUE(server.received(detailAsked)) << row;
        // Forgotten here so that a later check sees only what was sent after this selection.
        server.forgetRequests();
    }
};

TEST_F(QuestList, ListsTheOrdinaryMissionsAndPlacesTheDetailByItsRewards) {
    EXPECT_EQ(list().rowCount(), 3u);
    EXPECT_TRUE(pageShows("[2]The elder's call (on offer)"));
    EXPECT_TRUE(pageShows("[2]Tidy pack (under way)"));
    // Asks the page alone, since the side panel may name a mission that the page must leave out.
    EXPECT_FALSE(pageShows("Board duties"));
    EXPECT_FALSE(pageShows("barrow"));
    EXPECT_EQ(shown(), kElderMission);
    EXPECT_TRUE(showsText("The elder has sent for you."));
    EXPECT_FALSE(isShown("fq"));
    // Taken while the elder's mission, which has rewards, is shown; these three positions are what
    // the later selections are compared with.
    const float withRewards = detailY();
    const float experienceY = page().get("jl3")->getPositionY();
    const float goldY = page().get("jl4")->getPositionY();
    saveScreenshot("quest_list");

    // A selection makes the page the current layout again, whatever was current before.
    ui::UEEditDecode::getInstance()->clearCurSurface();
    select("[30]The ogre chief", 0x2708);
    EXPECT_EQ(ui::UEEditDecode::getInstance()->getCurSurface(), list().getSurface());
    EXPECT_EQ(shown(), kOgreMission);
    // The goal is the mission's first condition.
    EXPECT_TRUE(pageShows("Gorrum defeated 0/1"));
    // Without rewards the node's Y is smaller by exactly this constant than the one noted above.
    EXPECT_EQ(detailY(), withRewards - TaskListLayer::kNoRewardsRise);
    saveScreenshot("quest_list_no_rewards");

    // An accepted mission that cannot be abandoned and has no target offers neither button.
    select("[2]Tidy pack", 0x270F);
    EXPECT_FALSE(isShown("js"));
    EXPECT_FALSE(isShown("fq"));

    // The amounts that the last two moved come back to their places with both shown again.
    select("[2]The elder's call", 0x2708);
    // Compared exactly: a shift added anew at each selection, rather than worked out from the
    // layout's own places, would show as a drift here.
    EXPECT_EQ(page().get("jl3")->getPositionY(), experienceY);
    EXPECT_EQ(page().get("jl4")->getPositionY(), goldY);

    // No detail pops up over the game meanwhile.
    EXPECT_FALSE(
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kOgreMission)));
}

TEST_F(QuestList, AcceptsAbandonsThroughTheBoxAndFollowsTheChanges) {
    // The first row is selected already, so its button can be tapped at once. The same button
    // accepts a mission on offer and walks to the target of one under way; its tag tells which.
    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x2702).u32(), kElderMission);
    waitForReplies();
    ASSERT_TRUE(runUntil([this] { return showsText("[2]The elder's call (under way)"); }));

    // The mission has changed state, so the same row now asks with 0x270F where it would have
    // asked with 0x2708 before.
    select("[2]The elder's call", 0x270F);
    ASSERT_TRUE(isShown("fq"));
    ASSERT_TRUE(tap("fq"));
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), "Abandon this mission? Its progress will be lost.");
    saveScreenshot("quest_list_abandon");
    confirm();
    EXPECT_EQ(server.next(0x2704).u32(), kElderMission);
    waitForReplies();
    // An abandoned mission is not dropped from the list: its row goes back to being on offer.
    ASSERT_TRUE(runUntil([this] { return showsText("[2]The elder's call (on offer)"); }));
}

TEST_F(QuestList, TheAbandonBoxAbandonsTheMissionItAskedAboutWhileTheListHoldsIt) {
    ASSERT_TRUE(tap("js"));
    waitForReplies();
    // Copied from a fresh set of quests, not from the running server's, so the acceptance made
    // above has to be repeated on the copy.
    sample::QuestMission elder = *sample::Quests().find(kElderMission);
    elder.state = sample::QuestMission::kAccepted;
    // Builds a whole list: a 16-bit count, then the missions in the order given. The order
    // matters, because a new list selects its first row.
    const auto listOf = [](std::initializer_list<const sample::QuestMission*> missions) {
        Packet list(0x271B);
        list.u16(uint16_t(missions.size()));
        for (const sample::QuestMission* mission : missions)
            sample::writeMission(list, *mission);
        return list;
    };
    const sample::QuestMission ogre = *sample::Quests().find(kOgreMission);
    const auto askToAbandonTheElders = [&] {
        select("[2]The elder's call", 0x270F);
        ASSERT_TRUE(tap("fq"));
        ASSERT_TRUE(waitForConfirm());
    };

    // A list without the mission asked about: the answer abandons nothing.
    askToAbandonTheElders();
    // Replaces the list while the box is still open, leaving the question about a mission that is
    // no longer there.
    push(listOf({&ogre}));
    waitForReplies();
    confirm();
    // Gives a wrongly sent request time to arrive, so that its absence means something. Earlier
    // requests were forgotten in select().
    runFor(0.5);
    EXPECT_FALSE(server.received(0x2704));

    // A list that selects the ogre chief's row: the answer abandons the elder's mission all the same.
    push(listOf({&ogre, &elder}));
    waitForReplies();
    askToAbandonTheElders();
    push(listOf({&ogre, &elder}));
    waitForReplies();
    // Without this the next check would prove little: the selection has moved to 1050 while the
    // box still asks about 1001, so abandoning the selected mission would send the wrong id.
    ASSERT_EQ(shown(), kOgreMission);
    server.forgetRequests();
    confirm();
    EXPECT_EQ(server.next(0x2704).u32(), kElderMission);
}

TEST_F(QuestList, GoWalksToTheTargetAndClosesTheFrame) {
    // The elder's mission has to be accepted first, since its button offers the walk only once it
    // is under way.
    ASSERT_TRUE(tap("js"));
    waitForReplies();
    // After a mission that offers no action, the button comes back for one that can be walked to.
    select("[2]Tidy pack", 0x270F);
    ASSERT_FALSE(isShown("js"));
    select("[2]The elder's call", 0x270F);
    ASSERT_TRUE(isShown("js"));
    // The tag holds the action that a tap will carry out, so this makes sure the tap below walks
    // and does not accept.
    ASSERT_EQ(page().get("js")->getTag(), MissionDetail::kGo);
    ASSERT_TRUE(tap("js"));
    runFor(0.3);
    EXPECT_FALSE(TaskListLayer::getInstance());
    // The mission being walked to is kept by the dispatcher, so it outlasts the page that started
    // the walk.
    EXPECT_TRUE(TaskListDispatcher::getInstance()->getAutoRunMission());
}

TEST_F(QuestList, ANewListSelectsTheFirstRowAndAnEmptyOneHidesTheDetail) {
    // Moves the selection off the first row, so that finding row 0 selected afterwards is the new
    // list's doing.
    select("[30]The ogre chief", 0x2708);
    server.forgetRequests();
    // Only a scratch buffer: its type is never sent, and its body is appended to the real packet
    // after the count.
    Packet ogre(0);
    sample::writeMission(ogre, *sample::Quests().find(kOgreMission));
    push(Packet(0x271B).u16(1).bytes(ogre.body));
    waitForReplies();
    EXPECT_EQ(list().rowCount(), 1u);
    EXPECT_EQ(list().selectedRow(), TaskListLayer::Row(0));
    // The new list asks for the detail again, even though the same mission was shown just before.
    EXPECT_EQ(server.next(0x2708).u32(), kOgreMission);

    // A count of zero and no missions: no row is left to select, so the detail and both buttons
    // have to go.
    push(Packet(0x271B).u16(0));
    EXPECT_EQ(list().rowCount(), 0u);
    EXPECT_FALSE(isShown("liebiao1"));
    EXPECT_FALSE(isShown("js"));
    EXPECT_FALSE(isShown("fq"));
}

TEST_F(QuestList, ADetailThatComesOnceTheListHasEmptiedLeavesTheDescriptionAndTheAbandonButtonHidden) {
    // The elder's call, once under way, may be abandoned.
    ASSERT_TRUE(tap("js"));
    waitForReplies();
    ASSERT_TRUE(runUntil([this] { return showsText("[2]The elder's call (under way)"); }));
    select("[2]The elder's call", 0x270F);
    ASSERT_TRUE(isShown("fq"));
    // The server's real detail is kept so that it can be pushed by hand later, after the list has
    // emptied.
    const Packet elderDetail = server.lastSent(0x2710);
    ASSERT_EQ(elderDetail.type, 0x2710);
    // A new list asks for its detail again, which is slow to come, and then the list empties.
    server.replyTo(0x270F, std::vector<Packet>{});
    Packet elder(0);
    // Written from the running server's quests, where the mission is accepted; a fresh set would
    // have it on offer, and the page would ask with 0x2708 instead.
    server.with([&elder](sample::Realm& realm) {
        sample::writeMission(elder, *realm.state<sample::Quests>().find(kElderMission));
    });
    push(Packet(0x271B).u16(1).bytes(elder.body));
    waitForReplies();
    // Shows that the detail was asked for and is still owed when the list empties.
    EXPECT_EQ(server.next(0x270F).u32(), kElderMission);
    push(Packet(0x271B).u16(0));
    // Both are hidden before the late detail arrives, so if either is visible afterwards, that
    // detail brought it back.
    ASSERT_FALSE(isShown("liebiao1"));
    ASSERT_FALSE(isShown("fq"));
    push(elderDetail);
    waitForReplies();
    runFrames(1);
    EXPECT_FALSE(isShown("liebiao1")) << "the mission of no row";
    EXPECT_FALSE(isShown("fq")) << "nothing to abandon";
}

/// With a mission whose detail the guide holds back until its tag is stored.
class QuestListWithAHeldMission : public QuestList {
protected:
    void prepare(sample::Realm& realm) override {
        QuestList::prepare(realm);
        sample::Quests& quests = realm.state<sample::Quests>();
        // A copy, not a reference: push_back on the same container may move its elements. The
        // level stays the ogre chief's, hence the row text "[30]The held road".
        sample::QuestMission held = *quests.find(kOgreMission);
        held.id = kHeldMission;
        held.name = "The held road";
        held.state = sample::QuestMission::kAccepted;
        quests.missions.push_back(held);
        // Clears this one bit and keeps the rest of the role's guide tag.
        realm.state<sample::Role>().guideTag &= ~NewPlayerHelper::kTagMissionHeld;
    }

    static constexpr uint32_t kHeldMission = 1786;
};

TEST_F(QuestListWithAHeldMission, TheDetailPanelAsksAgainForAMissionThatTheGuideHeldBack) {
    // The first row's detail has gone already; the held mission's goes once the guide lets it.
    ASSERT_TRUE(tapText("[30]The held road"));
    waitForReplies();
    EXPECT_EQ(server.next(0x270F).u32(), kHeldMission);
    EXPECT_EQ(shown(), kHeldMission);
}

TEST_F(QuestList, AListOpenedWithoutMissionsFollowsTheNoticeThatBringsOne) {
    // The fixture's page has to be gone first, so that the one opened below is new and starts from
    // the empty list.
    closeScreens();
    runFor(0.2);
    ASSERT_FALSE(TaskListLayer::getInstance());
    push(Packet(0x271B).u16(0));
    openScreen(ChildMenuUI::node(ChildMenuUI::kCharacterFrame, ChildMenuUI::kTasks));
    ASSERT_TRUE(runUntil([] { return TaskListLayer::getInstance() != nullptr; }));
    EXPECT_EQ(list().rowCount(), 0u);
    // Drops what was asked so far, so that the 0x2708 checked further down can only come from the
    // notice.
    server.forgetRequests();
    // A detail that another panel asked for finds this one showing no mission, and passes it by.
    Packet detail = Packet(0x2709).u32(kOgreMission).string("The ogre chief").u16(0).string("Elsewhere");
    push(detail.string("").u8(0).u8(0).bytes(Bytes(24)).u8(0).u8(0));
    EXPECT_FALSE(showsText("Elsewhere"));

    // Unlike a whole list, the notice has one more byte between its count and its missions.
    Packet added = Packet(0x271C).u16(1).u8(0);
    sample::writeMission(added, *sample::Quests().find(kOgreMission));
    push(added);
    waitForReplies();
    EXPECT_EQ(list().rowCount(), 1u);
    EXPECT_TRUE(showsText("[30]The ogre chief (on offer)"));
    // A mission that comes into an empty list is selected without a tap, and its detail is asked
    // for.
    EXPECT_EQ(server.next(0x2708).u32(), kOgreMission);
    waitForReplies();
    EXPECT_TRUE(isShown("liebiao1")) << "the detail area comes back with the detail";
}

TEST_F(QuestList, AShorterListHidesTheRowsItLeavesOverAndALongerOneShowsThemAgain) {
    qv::UIScrollView* pane = page().scrollView("libiao");
    ASSERT_TRUE(pane);
    // Returns a copy of the child pointers on each call, so a copy kept from before a change can
    // be compared with the pane after it.
    const auto rows = [pane] {
        const auto& children = pane->getPanContainer()->getChildren();
        return std::vector<engine::Node*>(children.begin(), children.end());
    };
    // Rows left over are hidden but stay children of the pane, so only the visible ones can be
    // counted against the list.
    const auto shownRows = [&] {
        return std::ranges::count_if(rows(), [](const engine::Node* row) { return row->isVisible(); });
    };
    // The layout's own row is the first.
    engine::Node* own = page().get("1");
    ASSERT_EQ(own->getParent(), pane->getPanContainer());
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(own->getTag(), 0);
    const std::vector<engine::Node*> three = rows();
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(shownRows(), 3);
    // Each row's toggle carries the mission that it shows, in the list's order.
    const auto carried = [&](size_t row) {
        const auto* toggle = LayoutView(rows()[row]).get<ui::UEPToggleButton>("1");
        const auto* mission = toggle ? toggle->getUserData<TaskListNotifyMission>() : nullptr;
        return mission ? mission->missionId : 0u;
    };
    EXPECT_EQ(carried(0), kElderMission);

    Packet missions(0);
    sample::writeMission(missions, *sample::Quests().find(kOgreMission));
    push(Packet(0x271B).u16(1).bytes(missions.body));
    waitForReplies();
    EXPECT_EQ(list().rowCount(), 1u);
    // The same three nodes in the same order: rows are used again, not rebuilt. Two of them are
    // merely hidden.
    EXPECT_EQ(rows(), three);
    EXPECT_EQ(shownRows(), 1);
    // The first row is kept but must carry the new mission, 1050 in place of 1001, or a tap on it
    // would act on the old one.
    EXPECT_EQ(carried(0), kOgreMission);
    EXPECT_TRUE(own->isVisible());
    EXPECT_TRUE(pageShows("[30]The ogre chief"));

    // Appends to the same buffer, which then holds the ogre chief followed by the elder, as the
    // count of 2 below requires.
    sample::writeMission(missions, *sample::Quests().find(kElderMission));
    push(Packet(0x271B).u16(2).bytes(missions.body));
    waitForReplies();
    EXPECT_EQ(list().rowCount(), 2u);
    EXPECT_EQ(rows(), three);
    EXPECT_EQ(shownRows(), 2);
    EXPECT_TRUE(pageShows("[2]The elder's call"));
}

TEST_F(QuestList, TheCloseEventLeavesThePageToItsFrame) {
    list().setClosedEvent();
    // Leaves time for a removal that is put off to a later frame, so that the page still being
    // there is a real result.
    runFor(0.2);
    EXPECT_TRUE(TaskListLayer::getInstance());
}

/// The moonpetal is picked; Tilda has not been told yet.
class MoonpetalPicked : public QuestList {
protected:
    // Starts from the usual quests and adds the moonpetal mission as accepted and with its whole
    // count reached, though not yet reported.
    void prepare(sample::Realm& realm) override {
        QuestList::prepare(realm);
        sample::Quests& quests = realm.state<sample::Quests>();
        const auto later = std::ranges::find(quests.later, kMoonpetalMission, &sample::QuestMission::id);
        // Guards the dereference below. A failure here ends only this function, not the test.
        ASSERT_NE(later, quests.later.end());
        sample::QuestMission picked = *later;
        picked.state = sample::QuestMission::kAccepted;
        // With the count full, reporting is all that is left, which is what the description must
        // say.
        picked.reached = picked.needed;
        quests.missions.push_back(picked);
    }
};

TEST_F(MoonpetalPicked, AMissionUnderWaySaysWhatIsLeftToDo) {
    select("[4]Moonpetals for Tilda (under way)", 0x270F);
    EXPECT_EQ(shown(), kMoonpetalMission);
    EXPECT_EQ(textOf("miaoshu"), "Report to Tilda");
    saveScreenshot("quest_list_report_due");
}

// The same list and preparation in a window of 1024 by 576 in place of 800 by 480.
class WideQuestList : public QuestList {
protected:
    WideQuestList() : QuestList({1024, 576}) {}
};

TEST_F(WideQuestList, FillsAWiderWindowAsItsFrameDoes) {
    EXPECT_EQ(list().rowCount(), 3u);
    EXPECT_TRUE(showsText("The elder has sent for you."));
    saveScreenshot("quest_list_wide");
}

} // namespace
} // namespace test
