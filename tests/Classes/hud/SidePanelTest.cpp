// The HUD's side panel: its folding, its task list and its team block.

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/FunctionMenu.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/instance/dungeon/UndercityUI.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/instance/quiz/ActivityAnswer.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/quest/detail/MissionDetailPop.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/reward/activity/CHuoDong.h"
#include "Classes/skill/tree/SkillTree.h"
#include "Classes/social/team/BotTeam.h"
#include "Classes/social/team/Team.h"
#include "Classes/social/team/TeamShow.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/unit/Direction.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/Player.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include <filesystem>

namespace test {
namespace {

using namespace quivane;

/// A mission that the sample's guide scripts lead, from its acceptance on.
constexpr uint32_t kGuidedMission = 1002;

struct Task {
    uint32_t id;
    uint8_t state = 1;
    uint8_t type = 1;
    uint8_t unfinished = 1;
    std::string name = "Wolves";
    bool withTarget = false;
    uint16_t openUi = 0;
    uint8_t autoFight = 0;
    uint32_t targetUnit = 101;
    uint8_t conditionDone = 0;
    uint8_t finishMode = 0;
};

Bytes missionRecord(const Task& task) {
    Packet packet =
        Packet(0).u32(task.id).u8(task.state).u8(task.type).u8(0).u8(task.unfinished).string(task.name);
    packet.u8(1).string("Wolves slain 0/5").u8(task.conditionDone).u8(0).u8(task.finishMode);
    packet.u8(task.withTarget);
    if (task.withTarget)
        packet.u32(sample::kTown)
            .u8(0)
            .string("Elder")
            .u8(1)
            .u8(30)
            .u8(21)
            .u32(task.targetUnit)
            .u8(task.autoFight);
    return packet.u16(task.openUi).body;
}

class SidePanel : public InGame {
protected:
    TouchTaskTeam& panel() const { return *TouchTaskTeam::getInstance(); }
    TaskListDispatcher& tasks() const { return *TaskListDispatcher::getInstance(); }
    TeamShow& team() const { return *TeamShow::getInstance(); }
    /// The team block's own component: the hero's block has an "nk1", an "nk2" and a "xue1" of its own.
    std::optional<Widget> inTeam(const std::string& name) const { return findIn(panel(), name); }
    bool slotShown(int number) const { return inTeam("nk" + std::to_string(number)).has_value(); }
    /// The team block's own component of that name, shown or not: the target panel has a "touxiang1", a
    /// "mingzi1" and a "xue3" of its own.
    const qv_uiedit::UEComponent* teamPart(const std::string& name) const {
        std::vector<const engine::Node*> nodes{&panel()};
        while (!nodes.empty()) {
            const engine::Node* node = nodes.back();
            nodes.pop_back();
            if (const auto* part = dynamic_cast<const qv_uiedit::UEComponent*>(node);
                part && part->getName() == name)
                return part;
            for (const engine::Node* child : node->getChildren())
                nodes.push_back(child);
        }
        return nullptr;
    }
    std::string teamText(const std::string& name) const {
        const auto widget = inTeam(name);
        return widget ? widget->text : std::string();
    }
    /// False when that slot does not show.
    bool tapSlot(int number) {
        const auto slot = inTeam("nk" + std::to_string(number));
        if (slot)
            tap(*slot->node);
        return slot.has_value();
    }

    /// As the world passes the task list on: into the store, then to its listener.
    void receiveTasks(const std::vector<Task>& missions) {
        Packet packet = Packet(0x271B).u16(missions.size());
        for (const Task& task : missions)
            packet.bytes(missionRecord(task));
        TaskListNotifify& list = *userData().getTaskList(true);
        list.read(*received(packet));
        list.updateListener = &tasks();
        list.updateListener->listUpdate(nullptr);
    }

    static Packet roster(uint32_t leader, const std::vector<std::pair<uint32_t, std::string>>& members) {
        Packet packet = Packet(0xD028).u32(leader).u16(members.size());
        for (const auto& [id, name] : members)
            packet.u32(id).string(name).u8(0).u8(1).u8(11).u16(30).string("Town").string("One").u8(0).u8(3);
        return packet;
    }

    void swipe(engine::Point from, engine::Point by) {
        touch(engine::TouchPhase::Began, from);
        runFor(0.1);
        touch(engine::TouchPhase::Moved, from + by);
        runFor(0.1);
        touch(engine::TouchPhase::Ended, from + by);
        runFor(0.1);
    }

    uint32_t role() const { return user().getRoleId(); }

    /// Entering the world has slid the panel in; the tests of its folding start with it out of the way.
    void foldFirst() {
        ASSERT_EQ(panel().getCurState(), TouchTaskTeam::kUnfolded);
        panel().Fold(true);
        runFrames(1);
        ASSERT_EQ(panel().getCurState(), TouchTaskTeam::kFolded);
        ASSERT_FALSE(userData().sidePanelUnfolded);
    }
};

TEST_F(SidePanel, ATabUnfoldsThePanelInTheTimeItsWidthTakes) {
    foldFirst();
    ASSERT_TRUE(tap("renwu"));
    EXPECT_EQ(panel().getCurState(), TouchTaskTeam::kSliding);
    runFor(panel().foldDistance() / TouchTaskTeam::kSlideSpeed + 0.1);
    EXPECT_EQ(panel().getCurState(), TouchTaskTeam::kUnfolded);
    EXPECT_TRUE(userData().sidePanelUnfolded);
}

TEST_F(SidePanel, FoldingDuringASlideHoldsOverTheSlidesEnd) {
    foldFirst();
    const float folded = panel().getPositionX();
    ASSERT_TRUE(tap("renwu"));
    ASSERT_EQ(panel().getCurState(), TouchTaskTeam::kSliding);
    runFor(0.1);
    panel().Fold(true);
    runFor(panel().foldDistance() / TouchTaskTeam::kSlideSpeed + 0.1);
    EXPECT_EQ(panel().getCurState(), TouchTaskTeam::kFolded);
    EXPECT_FALSE(userData().sidePanelUnfolded);
    EXPECT_FLOAT_EQ(panel().getPositionX(), folded);
}

TEST_F(SidePanel, OnABattleMapUnfoldingLeavesThePanelFoldedButRemembersIt) {
    foldFirst();
    const float folded = panel().getPositionX();
    for (const MapKind kind : {MapKind::WorldBoss, MapKind::LegionDungeon}) {
        userData().mapKind = kind;
        panel().Fold(false);
        EXPECT_TRUE(userData().sidePanelUnfolded) << int(kind);
        const bool heldFolded = kind != MapKind::LegionDungeon;
        EXPECT_EQ(panel().getCurState(), heldFolded ? TouchTaskTeam::kFolded : TouchTaskTeam::kUnfolded)
            << int(kind);
        EXPECT_EQ(panel().getPositionX() == folded, heldFolded) << int(kind);
        panel().Fold(true);
    }
}

TEST_F(SidePanel, ASidewaysSwipeFoldsAndUnfoldsButADriftingOneDoesNot) {
    foldFirst();
    // Each begins on the task tab and ends beside it, so that it is no tap.
    swipe(centreOf("renwu"), {81, 31});
    EXPECT_EQ(panel().getCurState(), TouchTaskTeam::kFolded);
    swipe(centreOf("renwu"), {81, 30});
    runFor(2);
    EXPECT_EQ(panel().getCurState(), TouchTaskTeam::kUnfolded);
    swipe(centreOf("renwu"), {-80, 0});
    EXPECT_EQ(panel().getCurState(), TouchTaskTeam::kUnfolded);
    swipe(centreOf("renwu"), {-81, 0});
    runFor(2);
    EXPECT_EQ(panel().getCurState(), TouchTaskTeam::kFolded);
}

TEST_F(SidePanel, ASwipeIsNotReadFromATouchThatHasEnded) {
    // The first touch ends below the tab, and its finger's place goes to the next, which begins far to the
    // right, beyond the panel.
    foldFirst();
    const engine::Point tab = centreOf("renwu");
    touch(engine::TouchPhase::Began, tab);
    touch(engine::TouchPhase::Ended, tab + engine::Point{0, 40});
    touch(engine::TouchPhase::Began, tab + engine::Point{200, 0});
    runFor(0.5);
    touch(engine::TouchPhase::Ended, tab + engine::Point{200, 0});
    runFor(1);
    EXPECT_EQ(panel().getCurState(), TouchTaskTeam::kFolded);
}

TEST_F(SidePanel, TheTaskListShowsTheMissionsAndRunsToATarget) {
    receiveTasks({{.id = 1, .name = "Wolves at the gate", .withTarget = true},
                  {.id = 2, .unfinished = 0, .name = "Herbs for the elder"},
                  {.id = 3, .state = 0, .type = 4, .name = "A secret"},
                  {.id = 4, .state = 0, .name = "Lost letters"},
                  {.id = 5, .state = 2, .type = 5, .name = "A riddle to publish"},
                  {.id = 6, .state = 3, .type = 4, .name = "A riddle of another state"}});
    // A hidden mission has no row while it is on offer or to be published, and one in any other state.
    EXPECT_EQ(tasks().rowCount(), 4u);
    EXPECT_FALSE(tasks().getMissionDisplay(5));
    EXPECT_TRUE(tasks().getMissionDisplay(6));
    EXPECT_TRUE(dynamic_cast<ui::UIScrollViewExt*>(tasks().rowList()));
    EXPECT_FALSE(tasks().rowList()->isEnableElasticity());
    EXPECT_FALSE(tasks().rowList()->isShowSlider());
    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);
    EXPECT_TRUE(showsText("[Main] Wolves at the gate"));
    EXPECT_TRUE(showsText("Wolves slain 0/5"));
    // The progress line is as wide and high as its row, and wraps within it.
    const ShowMissionNode* row = tasks().getMissionDisplay(1);
    ASSERT_TRUE(row);
    // The panel is its rows' stage, and the list, built untouchable, takes touches once shown.
    EXPECT_EQ(row->getUIStage(), &tasks());
    EXPECT_TRUE(tasks().rowList()->isEnable());
    for (const engine::LabelTTF* label : findAll<engine::LabelTTF>()) {
        if (label->getString() == "Wolves slain 0/5") {
            EXPECT_EQ(label->getDimensions(), row->getContentSize());
        }
    }
    EXPECT_TRUE(showsText("(complete)"));
    EXPECT_TRUE(showsText("(on offer)"));
    EXPECT_FALSE(showsText("A secret"));
    saveScreenshot("side_panel_tasks");

    // A change of one row refills its labels in place; what the guide has laid on the row stays.
    ShowMissionNode& firstRow = *tasks().getMissionDisplay(1);
    const auto guideTrail = engine::makeRef<engine::Node>();
    firstRow.addChild(guideTrail.get());
    TaskListNotifyMission& first = *userData().getTaskList(false)->getMissionFromId(1);
    first.conditions.front().text = "Wolves slain 3/5";
    tasks().listUpdate(&first);
    runFor(0.1);
    EXPECT_TRUE(showsText("Wolves slain 3/5"));
    EXPECT_FALSE(showsText("Wolves slain 0/5"));
    EXPECT_EQ(tasks().getMissionDisplay(1), &firstRow);
    EXPECT_EQ(guideTrail->getParent(), &firstRow);

    // The player walks to the elder and, once there, talks to him.
    ASSERT_TRUE(tapText("[Main] Wolves at the gate"));
    EXPECT_EQ(tasks().getAutoRunMission(), &first);
    EXPECT_EQ(user().getAutoRunTargetLiser(), &tasks());
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }));
    EXPECT_EQ(NpcMenu::getNpcMenu()->getNpc()->templateId, 101u);
    // The walk is over, but the panel keeps the mission until the task list changes it.
    EXPECT_FALSE(user().getAutoRunTargetLiser());
    EXPECT_EQ(tasks().getAutoRunMission(), &first);
    // The elder stays the hero's aim, as one that the player chose.
    runFrames(2);
    EXPECT_EQ(user().getAim(), NpcMenu::getNpcMenu()->getNpc());
    EXPECT_TRUE(user().aimChosen);
}

// A row's title names its type, and its colour and second line tell its state; a special mission is orange
// whatever its state.
TEST_F(SidePanel, ARowIsTitledByItsTypeAndColouredByItsState) {
    struct Case {
        Task task;
        int tag;
        const char* title;
        Rgb colour;
        const char* second;
        Rgb secondColour;
    };
    const Case kCases[] = {
        {{.id = 1}, 1, "[Main] Wolves", 0xFFFF00, "Wolves slain 0/5", 0xB8B8B8},
        {{.id = 2, .type = 2, .unfinished = 0}, 2, "[Side] Wolves", 0x00FF00, " (complete)", 0x00FF00},
        {{.id = 3, .state = 0, .type = 3}, -3, "[Daily] Wolves", 0x00FFFF, " (on offer)", 0x00FFFF},
        {{.id = 4, .state = 3, .type = 4}, 4, "[Secret] Wolves", 0x00FFFF, " (on offer)", 0x00FFFF},
        {{.id = 5, .state = 0, .type = 6}, 5, "[Special] Wolves", 0xFF6600, " (on offer)", 0xFF6600},
        {{.id = 6, .type = 7}, 6, "Wolves", 0xFFFF00, "Wolves slain 0/5", 0xB8B8B8},
        // A condition is met by a 1 alone.
        {{.id = 7, .conditionDone = 1}, 7, "[Main] Wolves", 0xFFFF00, "Wolves slain 0/5", 0x00FF00},
        {{.id = 8, .conditionDone = 2}, 8, "[Main] Wolves", 0xFFFF00, "Wolves slain 0/5", 0xB8B8B8},
    };
    std::vector<Task> all;
    for (const Case& each : kCases)
        all.push_back(each.task);
    receiveTasks(all);
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.title);
        const ShowMissionNode* row = tasks().getMissionDisplay(each.tag);
        ASSERT_TRUE(row);
        std::map<std::string, const engine::LabelTTF*> labels;
        for (const engine::Node* child : row->getChildren()) {
            if (const auto* label = dynamic_cast<const engine::LabelTTF*>(child))
                labels[label->getString()] = label;
        }
        ASSERT_EQ(labels.size(), 2u);
        ASSERT_TRUE(labels.contains(each.title));
        ASSERT_TRUE(labels.contains(each.second));
        EXPECT_EQ(labels[each.title]->getColor(), engine::Color3::fromRgb(each.colour));
        EXPECT_EQ(labels[each.second]->getColor(), engine::Color3::fromRgb(each.secondColour));
        EXPECT_EQ(labels[each.title]->getScaleY(), -1);
    }
}

// A row writes its title 2 in from its left and 4 down from its top and its second line 24 below that; while
// pressed it shows the row picture behind them, over the whole row.
TEST_F(SidePanel, ARowsLinesStandAtTheirPlacesOverThePictureOfAPressedRow) {
    receiveTasks({{.id = 1, .name = "Wolves at the gate"}});
    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);
    const ShowMissionNode& row = *tasks().getMissionDisplay(1);
    const engine::Rect box = viewRect(row);
    std::vector<const engine::LabelTTF*> lines;
    const engine::Sprite* picture = nullptr;
    for (const engine::Node* child : row.getChildren()) {
        if (const auto* label = dynamic_cast<const engine::LabelTTF*>(child))
            lines.push_back(label);
        else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child); sprite && lines.empty())
            picture = sprite;
    }
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& [line, down] : {std::pair{lines[0], 4.0f}, {lines[1], 28.0f}}) {
        SCOPED_TRACE(line->getString());
        EXPECT_NEAR(viewRect(*line).minX(), box.minX() + 2, 0.5);
        EXPECT_NEAR(viewRect(*line).minY(), box.minY() + down, 0.5);
    }
    ASSERT_TRUE(picture) << "the picture lies beneath the lines";
    EXPECT_EQ(picture->getTexture(), tasks().getSelectImg());
    EXPECT_FALSE(picture->isVisible());
    const engine::Point centre = box.centre();
    touch(engine::TouchPhase::Began, centre);
    runFrames(1);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(viewRect(*picture), box);
    touch(engine::TouchPhase::Cancelled, centre);
    runFrames(1);
    EXPECT_FALSE(picture->isVisible());
}

// A touch on an unfinished mission without a target opens the screen that it names; a finished one opens
// its detail, but with a target it does nothing; a target is walked to only while the mission is unfinished.
TEST_F(SidePanel, ATouchOnARowOpensItsScreenOrItsDetailOrWalksToItsTarget) {
    receiveTasks({{.id = 1, .name = "Ride out", .openUi = TaskListDispatcher::kMounts},
                  {.id = 2, .unfinished = 0, .name = "Done here"},
                  {.id = 3, .unfinished = 0, .name = "Done there", .withTarget = true}});
    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);
    // The detail window asks for the accepted mission's detail as it opens.
    ASSERT_TRUE(tapText("[Main] Done there"));
    runFor(0.5);
    EXPECT_FALSE(user().autoRunMission);
    EXPECT_FALSE(tasks().getAutoRunMission());
    EXPECT_FALSE(server.received(0x270F));

    ASSERT_TRUE(tapText("[Main] Ride out"));
    waitForReplies();
    EXPECT_TRUE(CMountsUI::getInstance(true));
    EXPECT_FALSE(server.received(0x270F));
    closeScreens();
    runFor(0.5);

    ASSERT_TRUE(tapText("[Main] Done here"));
    EXPECT_EQ(server.next(0x270F).u32(), 2u);
    closeScreens();
    runFor(0.5);

    // Only a mission at its first stage opens its screen or walks: at a later one, its detail opens, or
    // nothing happens when it has a target.
    receiveTasks({{.id = 4, .unfinished = 2, .name = "Ride on", .openUi = TaskListDispatcher::kMounts},
                  {.id = 5, .unfinished = 2, .name = "Far off", .withTarget = true}});
    runFor(0.5);
    ASSERT_TRUE(tapText("[Main] Far off"));
    runFor(0.5);
    EXPECT_FALSE(tasks().getAutoRunMission());
    ASSERT_TRUE(tapText("[Main] Ride on"));
    EXPECT_EQ(server.next(0x270F).u32(), 4u);
}

// On arrival the panel starts automatic fighting for a mission that asks for it, once past level 10.
TEST_F(SidePanel, AnArrivalStartsAutomaticFightingPastLevelTenForAMissionThatAsks) {
    for (const auto& [level, autoFight, fights] :
         {std::tuple{10, 1, false}, {11, 0, false}, {11, 2, false}, {11, 1, true}}) {
        SCOPED_TRACE(testing::Message() << level << " " << autoFight);
        receiveTasks({{.id = 1, .withTarget = true, .autoFight = uint8_t(autoFight)}});
        TaskListNotifyMission* mission = userData().getTaskList(false)->getMissionFromId(1);
        tasks().setAutoRunMission(mission);
        user().setLevel(uint8_t(level));
        user().setPosition(float(mission->target.tileX * 32 + 16), float(mission->target.tileY * 32 + 16));
        server.forgetRequests();
        EXPECT_TRUE(tasks().autoRunFinishCallback(0));
        if (fights) {
            EXPECT_EQ(server.next(0x590E).type, 0x590E);
        } else {
            runFor(0.5);
            EXPECT_FALSE(server.received(0x590E));
        }
        closeScreens();
        runFor(0.5);
    }
}

// A hidden mission has no row to refill: the change of one draws the whole list, where it may now have a row.
// The change of another mission without a row changes nothing.
TEST_F(SidePanel, AChangeOfAHiddenMissionDrawsTheWholeList) {
    receiveTasks({{.id = 1}, {.id = 3, .state = 0, .type = 4, .name = "A secret"}});
    EXPECT_EQ(tasks().rowCount(), 1u);
    TaskListNotifyMission& secret = *userData().getTaskList(false)->getMissionFromId(3);
    secret.state = MissionState::Accepted;
    tasks().listUpdate(&secret);
    EXPECT_EQ(tasks().rowCount(), 2u);
    EXPECT_TRUE(tasks().getMissionDisplay(3));

    const auto stranger = engine::makeRef<TaskListNotifyMission>();
    stranger->missionId = 9;
    stranger->missionType = MissionType::Main;
    stranger->state = MissionState::Accepted;
    tasks().listUpdate(stranger.get());
    EXPECT_EQ(tasks().rowCount(), 2u);
    EXPECT_FALSE(tasks().getMissionDisplay(9));
}

TEST_F(SidePanel, TheTaskListScrollsOnlyWithMoreRowsThanFit) {
    receiveTasks({{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}});
    EXPECT_FALSE(tasks().rowList()->isEnableScrollY()) << "four rows fit";
    receiveTasks({{.id = 1}, {.id = 2}, {.id = 3}, {.id = 4}, {.id = 5}});
    EXPECT_EQ(tasks().rowCount(), 5u);
    EXPECT_TRUE(tasks().rowList()->isEnableScrollY());
}

// The guide brings a row into view by scrolling the list up or down until the row's top is in its middle.
TEST_F(SidePanel, TheGuideScrollsARowToTheMiddleOfTheList) {
    std::vector<Task> many;
    for (uint32_t id = 1; id <= 10; ++id)
        many.push_back({.id = id});
    receiveTasks(many);
    ShowMissionNode* row = tasks().getMissionDisplay(6);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->getIndex(), 5u);
    tasks().setTaskInLookAt(row);
    const qv::Rectangle2D view = tasks().rowList()->getViewPortRect();
    EXPECT_FLOAT_EQ(view.x, 0);
    EXPECT_FLOAT_EQ(view.y, row->getPositionY() - SidePanelList::kHeight / 2);

    // A list drawn anew shows its top again.
    tasks().listUpdate(nullptr);
    EXPECT_FLOAT_EQ(tasks().rowList()->getViewPortRect().y, 0);
}

// A guide that holds the touches and points at a quest below the third row scrolls the list to it; a guide
// that leaves the touches free leaves the list where the player put it.
TEST_F(SidePanel, AForcedGuidePointingAtAQuestLowDownScrollsTheListToIt) {
    std::vector<Task> many;
    for (uint32_t id = 1; id <= 10; ++id)
        many.push_back({.id = id, .withTarget = true});
    receiveTasks(many);
    const engine::Ref<NewPlayerHelper> guide = engine::makeRef<NewPlayerHelper>();
    guide->setMissionId(6);
    NewPlayerHelper::StepAction pointAtIt;
    ASSERT_TRUE(guide->explainAction("create:tasklist,find,arrow", pointAtIt));
    ShowMissionNode* row = tasks().getMissionDisplay(6);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->getIndex(), 5u);

    ASSERT_TRUE(guide->actionWithCreate(pointAtIt));
    EXPECT_FLOAT_EQ(tasks().rowList()->getViewPortRect().y, 0);
    guide->actionWithDestroy(true, false);

    guide->actionWithForce(true);
    ASSERT_TRUE(guide->actionWithCreate(pointAtIt));
    EXPECT_FLOAT_EQ(tasks().rowList()->getViewPortRect().y, row->getPositionY() - SidePanelList::kHeight / 2);
    guide->actionWithForce(false);
    guide->actionWithDestroy(true, false);
}

// A row of the guide's mission that has been accepted ends the guide's wait for the acceptance, when the row
// is drawn anew and when it is refilled; while the mission is on offer the wait goes on.
TEST_F(SidePanel, AnAcceptedRowOfTheGuidesMissionEndsTheGuidesWaitForTheAcceptance) {
    receiveTasks({{.id = kGuidedMission, .name = "Slimes"}});
    NewPlayerHelper* guide = NewPlayerHelper::initInstance(kGuidedMission, 1, true);
    ASSERT_TRUE(guide);
    TaskListNotifyMission& mission = *userData().getTaskList(false)->getMissionFromId(kGuidedMission);
    for (const bool whole : {true, false}) {
        for (const MissionState state : {MissionState::CanAccept, MissionState::Accepted}) {
            SCOPED_TRACE(testing::Message() << whole << " " << int(state));
            qv::IniSimpleToolA script;
            ASSERT_EQ(script.LoadData("[1]\nInitAction=waitMissionAccept\n"), qv::IniDocument::kOk);
            guide->takeScript(std::move(script));
            guide->setCurStep(1);
            guide->explainWithStep();
            guide->newStepInit();
            mission.state = state;
            tasks().listUpdate(whole ? nullptr : &mission);
            EXPECT_EQ(guide->getStepActions(NewPlayerHelper::StepList::init).front().type,
                      state == MissionState::Accepted ? NewPlayerHelper::kActionReleased
                                                      : NewPlayerHelper::kActionWaitMissionAccept);
        }
    }
}

// The guide's wait for the player to find its mission's target ends on the third frame drawn after the walk
// to that mission arrives, not before.
TEST_F(SidePanel, AnArrivalAtTheGuidesMissionEndsTheGuidesFindWaitThreeFramesLater) {
    receiveTasks({{.id = kGuidedMission, .name = "Slimes"}});
    NewPlayerHelper* guide = NewPlayerHelper::initInstance(kGuidedMission, 1, true);
    ASSERT_TRUE(guide);
    qv::IniSimpleToolA script;
    ASSERT_EQ(script.LoadData("[1]\nInitAction=waitfind\n"), qv::IniDocument::kOk);
    guide->takeScript(std::move(script));
    guide->setCurStep(1);
    guide->explainWithStep();
    guide->newStepInit();
    const auto waiting = [&] {
        const auto actions = guide->getStepActions(NewPlayerHelper::StepList::init);
        return !actions.empty() && actions.front().type == NewPlayerHelper::kActionWaitFind;
    };
    tasks().setAutoRunMission(userData().getTaskList(false)->getMissionFromId(kGuidedMission));
    EXPECT_TRUE(tasks().autoRunFinishCallback(0));
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_TRUE(waiting()) << "before frame " << frame;
        runFrames(1);
    }
    EXPECT_FALSE(waiting());
}

// The rows that fit are reckoned in 233 points, not in the list's 223: with rows 56 high the one gives four,
// the other three. The sample's rows are 52 high, where both give four.
TEST(SidePanelRows, FitInTwoHundredAndThirtyThreePoints) {
    SidePanelList rows;
    rows.rowSize = {205, 56};
    const auto list = engine::makeRef<ui::UIScrollViewExt>(uint16_t(205), uint16_t(SidePanelList::kHeight));
    rows.list = list.get();
    for (const auto& [count, scrolls] : {std::pair{size_t(4), false}, {size_t(5), true}}) {
        rows.settle(count);
        EXPECT_EQ(rows.list->isEnableScrollY(), scrolls) << count;
    }
}

// A component whose action carries the mission tag acts as a touch on the mission record it carries: one of
// the task list, or a copy that a mission window holds, which the list does not.
TEST_F(SidePanel, AnActionOnAMissionRecordActsAsATouchOnIt) {
    receiveTasks({{.id = 5, .state = 0, .name = "Lost letters"}, {.id = 1, .withTarget = true}});
    const TaskListNotifify& list = *userData().getTaskList(false);
    const auto source = engine::makeRef<ui::UIComponent>();
    source->setUserData(list.getMissionFromId(5));
    source->setEventActionByTag(TaskListDispatcher::kMissionAction + 1, &tasks(), "mission");
    source->doAction();
    runFor(0.5);
    EXPECT_FALSE(server.received(0x2708)) << "another tag";
    EXPECT_FALSE(findNode<MissionDetailPop>());

    source->setEventActionByTag(TaskListDispatcher::kMissionAction, &tasks(), "mission");
    source->doAction();
    EXPECT_EQ(server.next(0x2708).u32(), 5u);
    closeScreens();
    runFor(0.5);

    const auto copy = engine::makeRef<TaskListNotifyMission>();
    copy->copy(*list.getMissionFromId(1));
    ASSERT_FALSE(list.isMissionExist(copy.get()));
    source->setUserData(copy.get());
    source->doAction();
    EXPECT_EQ(tasks().getAutoRunMission(), copy.get());
    EXPECT_EQ(user().getAutoRunTargetLiser(), &tasks());
}

TEST_F(SidePanel, ATouchThatLeavesARowAndComesBackStillActsOnIt) {
    receiveTasks({{.id = 5, .state = 0, .name = "Lost letters"}});
    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);
    const auto shown = findText("Lost letters");
    ASSERT_TRUE(shown);
    const engine::Point row = shown->rect.centre();
    touch(engine::TouchPhase::Began, row);
    runFrames(1);
    touch(engine::TouchPhase::Moved, row + engine::Point{0, 80});
    runFrames(1);
    EXPECT_FALSE(tasks().getMissionDisplay(5)->isPressed());
    touch(engine::TouchPhase::Moved, row);
    runFrames(1);
    touch(engine::TouchPhase::Ended, row);
    runFrames(2);
    EXPECT_EQ(server.next(0x2708).u32(), 5u);
}

// A list that starts scrolling under the finger takes the touch from the row, which no longer shows pressed
// and is not acted on when the finger lifts.
TEST_F(SidePanel, ARowThatTheListScrollsAwayFromUnderTheFingerIsNoLongerPressed) {
    std::vector<Task> many;
    for (uint32_t id = 1; id <= 10; ++id)
        many.push_back({.id = id, .state = 0, .name = "Errand " + std::to_string(id)});
    receiveTasks(many);
    ASSERT_TRUE(tasks().rowList()->isEnableScrollY());
    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);
    const auto shown = findText("Errand 2");
    ASSERT_TRUE(shown);
    const engine::Point row = shown->rect.centre();
    touch(engine::TouchPhase::Began, row);
    runFrames(1);
    ASSERT_TRUE(tasks().getMissionDisplay(2)->isPressed());
    saveScreenshot("side_panel_row_pressed");
    // Within the row, but past the distance at which the list starts to scroll.
    touch(engine::TouchPhase::Moved, row + engine::Point{0, -20});
    runFrames(1);
    EXPECT_FALSE(tasks().getMissionDisplay(2)->isPressed());
    saveScreenshot("side_panel_row_scrolled_away");
    touch(engine::TouchPhase::Ended, row + engine::Point{0, -20});
    runFrames(2);
    EXPECT_FALSE(server.received(0x2708));
}

TEST_F(SidePanel, TheSingaporeEditionWritesItsRowsSmallerButForItsChineseVariant) {
    receiveTasks({{.id = 1}});
    const auto sizeOfProgress = [this] {
        for (const engine::LabelTTF* label : findAll<engine::LabelTTF>()) {
            if (label->getString() == "Wolves slain 0/5")
                return label->getFontSize();
        }
        return 0.0f;
    };
    // Default, Singapore and its Chinese variant.
    for (const auto& [code, size] : {std::pair{4464, 16.0f}, {1394, 12.0f}, {1443, 16.0f}}) {
        PublicConst::getInstance()->setCocode(int16_t(code));
        tasks().listUpdate(nullptr);
        EXPECT_EQ(sizeOfProgress(), size) << code;
    }
}

TEST_F(SidePanel, AWalkThatEndsWithoutAMissionStillTurnsTheHeroToItsAim) {
    ASSERT_EQ(tasks().getAutoRunMission(), nullptr);
    Unit* elder = world().getSpFromTemId(101);
    ASSERT_NE(elder, nullptr);
    user().setAim(elder);
    user().changeDirToAim();
    const int16_t facing = user().getDirection();
    user().setDirection(facing == dir::kUp ? dir::kDown : dir::kUp);
    EXPECT_TRUE(tasks().autoRunFinishCallback(0));
    EXPECT_EQ(user().getDirection(), facing);
}

// The walk's end counts as the arrival only within four tiles of the target; short of that the panel keeps
// waiting for the rest of the walk and does nothing of the arrival.
TEST_F(SidePanel, AWalkThatEndsShortOfTheTargetIsNotTheArrival) {
    receiveTasks({{.id = 1, .withTarget = true}});
    TaskListNotifyMission* mission = userData().getTaskList(false)->getMissionFromId(1);
    ASSERT_TRUE(mission);
    tasks().setAutoRunMission(mission);
    const auto standAt = [this, mission](int tilesAway) {
        user().setPosition(float((mission->target.tileX + tilesAway) * 32 + 16),
                           float(mission->target.tileY * 32 + 16));
    };
    user().setAim(nullptr);
    standAt(5);
    EXPECT_FALSE(tasks().autoRunFinishCallback(0));
    EXPECT_EQ(user().getAim(), nullptr);
    standAt(4);
    EXPECT_TRUE(tasks().autoRunFinishCallback(0));
    EXPECT_EQ(user().getAim(), world().getSpFromTemId(101));
}

// On arrival the hero turns to the mission's target unit: an NPC is talked to, unless the mission is finished
// without its dialogue, and a gatherable is gathered.
TEST_F(SidePanel, AnArrivalTalksToATargetNpcAndGathersATargetGatherable) {
    struct Arrival {
        uint32_t unit;
        uint8_t finishMode;
        bool talks;
    };
    for (const auto& [unit, finishMode, talks] :
         {Arrival{401, 0, false}, Arrival{101, 0, true}, Arrival{101, 2, false}}) {
        SCOPED_TRACE(testing::Message() << unit << " " << int(finishMode));
        receiveTasks({{.id = 1, .withTarget = true, .targetUnit = unit, .finishMode = finishMode}});
        TaskListNotifyMission* mission = userData().getTaskList(false)->getMissionFromId(1);
        tasks().setAutoRunMission(mission);
        world().stopGatherAI();
        user().setPosition(float(mission->target.tileX * 32 + 16), float(mission->target.tileY * 32 + 16));
        user().aimChosen = false;
        user().movedThisWalk = true;
        EXPECT_TRUE(tasks().autoRunFinishCallback(0));
        EXPECT_EQ(user().getAim(), world().getSpFromTemId(unit));
        EXPECT_TRUE(user().aimChosen);
        EXPECT_FALSE(user().movedThisWalk);
        EXPECT_EQ(world().isGather(), unit == 401);
        runFor(0.5);
        EXPECT_EQ(NpcMenu::getNpcMenu() != nullptr, talks);
        closeScreens();
        runFor(0.5);
    }
}

// While the panel slides, a touch that ends on a row does nothing; one that ends off the row does nothing
// either, and leaves the director without a node of the last touch-up.
TEST_F(SidePanel, ATouchOnARowDoesNothingWhileThePanelSlidesOrWhenItEndsOffTheRow) {
    receiveTasks({{.id = 5, .state = 0, .name = "Lost letters"}});
    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);
    const auto shown = findText("Lost letters");
    ASSERT_TRUE(shown);
    const engine::Point row = shown->rect.centre();

    touch(engine::TouchPhase::Began, row);
    panel().showCollapse();
    ASSERT_EQ(panel().getCurState(), TouchTaskTeam::kSliding);
    touch(engine::TouchPhase::Ended, row);
    runFor(0.5);
    EXPECT_FALSE(server.received(0x2708));
    panel().Fold(false);
    runFor(2);
    ASSERT_EQ(panel().getCurState(), TouchTaskTeam::kUnfolded);

    touch(engine::TouchPhase::Began, row);
    runFrames(1);
    touch(engine::TouchPhase::Moved, row + engine::Point{0, 80});
    runFrames(1);
    touch(engine::TouchPhase::Ended, row + engine::Point{0, 80});
    EXPECT_EQ(engine::Director::instance().getLatestTouchUpNode(), nullptr);
    runFor(0.5);
    EXPECT_FALSE(server.received(0x2708));

    // The same touch ended on the row acts on it, and the director keeps its node.
    touch(engine::TouchPhase::Began, row);
    runFrames(1);
    touch(engine::TouchPhase::Ended, row);
    EXPECT_NE(engine::Director::instance().getLatestTouchUpNode(), nullptr);
    EXPECT_EQ(server.next(0x2708).u32(), 5u);
}

// A touch on an accepted, unfinished mission without a target that has a guide starts the guide, silently;
// without a guide, the touch plays the button sound and goes on to the detail.
TEST_F(SidePanel, ATouchOnAMissionWithAGuideStartsItWithoutTheButtonSound) {
    const auto buttonSounds = [this] {
        return std::ranges::count_if(host.audio().effects, [](const test::RecordingAudio::Sound& sound) {
            return std::filesystem::path(sound.path).stem() == "button";
        });
    };
    receiveTasks({{.id = kGuidedMission, .name = "Slimes"}, {.id = 7, .name = "No guide"}});
    ASSERT_FALSE(NewPlayerHelper::getInstance());
    const auto before = buttonSounds();
    tasks().clickEvent(userData().getTaskList(false)->getMissionFromId(7));
    EXPECT_EQ(buttonSounds(), before + 1);
    EXPECT_FALSE(NewPlayerHelper::getInstance());
    EXPECT_EQ(server.next(0x270F).u32(), 7u);
    closeScreens();
    runFor(0.5);

    tasks().clickEvent(userData().getTaskList(false)->getMissionFromId(kGuidedMission));
    ASSERT_TRUE(NewPlayerHelper::getInstance());
    EXPECT_EQ(NewPlayerHelper::getInstance()->getMissionId(), kGuidedMission);
    EXPECT_EQ(buttonSounds(), before + 1);
    runFor(0.5);
    EXPECT_FALSE(server.received(0x270F));
}

// The screens that a mission names by number; 8 and 10 warn below the dungeons' level.
TEST_F(SidePanel, AMissionsScreenNumberOpensItsScreen) {
    MenuManage& stack = *GameScene::getInstance()->getMenuManage();
    const auto top = [&stack] { return stack.getController(); };
    struct Case {
        uint16_t id;
        std::function<bool(MenuController*)> opened;
    };
    const auto page = [](int32_t type) {
        return [type](MenuController* screen) {
            auto* frame = dynamic_cast<ChildMenuUI*>(screen);
            return frame && frame->getMenuXmlIndex() == ChildMenuUI::kCharacterFrame &&
                   frame->getMenuManage()->getController() &&
                   (type == ChildMenuUI::kSkills
                        ? dynamic_cast<SkillMenu*>(frame->getMenuManage()->getController()) != nullptr
                        : dynamic_cast<CDivine*>(frame->getMenuManage()->getController()) != nullptr);
        };
    };
    const auto dungeon = [](int mode) {
        return [mode](MenuController* screen) {
            auto* list = dynamic_cast<UndercityUI*>(screen);
            return list && list->listMode() == mode;
        };
    };
    // The hall of the named activity keeps the tabs that the plain hall hides.
    const auto hall = [this](bool named) {
        return [this, named](MenuController* screen) {
            return dynamic_cast<CHuoDong*>(screen) && isShown("kaifu") == named;
        };
    };
    const Case kCases[] = {
        {1, [](MenuController* screen) { return dynamic_cast<ChildMenuUI*>(screen) != nullptr; }},
        {2, page(ChildMenuUI::kDivination)},
        {3, [](MenuController* screen) { return dynamic_cast<ManorUI*>(screen) != nullptr; }},
        {5,
         [](MenuController* screen) {
             auto* souls = dynamic_cast<SoulMenu*>(screen);
             return souls && souls->getState() == SoulMenu::kSlots;
         }},
        {6, [](MenuController* screen) { return dynamic_cast<DailyTaskUI*>(screen) != nullptr; }},
        {7, page(ChildMenuUI::kSkills)},
        {8, dungeon(UndercityUI::kFirstList)},
        {9, hall(false)},
        {10, dungeon(UndercityUI::kThirdList)},
        {11, [](MenuController* screen) { return dynamic_cast<ActivityAnswer*>(screen) != nullptr; }},
        {12, [](MenuController* screen) { return dynamic_cast<TOFMenuUI*>(screen) != nullptr; }},
        {13, [](MenuController* screen) { return dynamic_cast<PKRobotManage*>(screen) != nullptr; }},
        {14, hall(true)},
    };
    user().setLevel(60);
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.id);
        tasks().openUI(each.id);
        runFor(0.5);
        EXPECT_TRUE(each.opened(top()));
        closeScreens();
        runFor(0.5);
    }
    // An open activity hall is not opened again; a number of no screen opens nothing.
    tasks().openUI(TaskListDispatcher::kActivities);
    runFor(0.5);
    MenuController* first = top();
    ASSERT_TRUE(dynamic_cast<CHuoDong*>(first));
    tasks().openUI(TaskListDispatcher::kActivities);
    tasks().openUI(15);
    runFor(0.5);
    EXPECT_EQ(top(), first);
    closeScreens();
    runFor(0.5);

    user().setLevel(1);
    for (const uint16_t id : {TaskListDispatcher::kDungeon, TaskListDispatcher::kDungeonList}) {
        SCOPED_TRACE(id);
        tasks().openUI(id);
        runFor(0.2);
        EXPECT_FALSE(top());
        EXPECT_EQ(warningLine(), text(TextId{TextFile::Warning, 271}));
        EXPECT_EQ(warningColour(), 0xFF0000u);
    }
}

// Coming and leaving the scene the panel empties the task list's listener, whoever it is; leaving, it lets
// its picture go.
TEST_F(SidePanel, APanelThatComesOrLeavesEmptiesTheTaskListsListener) {
    receiveTasks({{.id = 1}});
    const engine::Ref<TaskListDispatcher> leaving = &tasks();
    TaskListNotifify& list = *userData().getTaskList(false);
    struct Other : TaskListUpdateListener {
        void listUpdate(TaskListNotifyMission*) override {}
    } other;
    list.updateListener = &other;
    leaving->removeFromParent();
    EXPECT_FALSE(list.updateListener);
    EXPECT_FALSE(TaskListDispatcher::getInstance());
    EXPECT_FALSE(leaving->getSelectImg());
    // A panel that is made empties it as well, for the world's next list to hand to that panel.
    list.updateListener = &other;
    const engine::Ref<TaskListDispatcher> coming = TaskListDispatcher::node();
    ASSERT_TRUE(coming);
    EXPECT_FALSE(list.updateListener);
}

TEST(ArrivalAtAMission, CountsWithinFourTilesEachWay) {
    EXPECT_TRUE(TaskListDispatcher::checkAutoRunResult(10, 10, 14, 6));
    EXPECT_FALSE(TaskListDispatcher::checkAutoRunResult(10, 10, 15, 10));
    EXPECT_FALSE(TaskListDispatcher::checkAutoRunResult(10, 10, 10, 5));
}

TEST_F(SidePanel, TheTeamBlockFollowsTheRoster) {
    EXPECT_FALSE(isShown("duiwu"));
    push(roster(role(), {{role(), "Aldric"}, {7, "Mira"}, {8, "Tobin"}, {9, "Edda"}, {10, "Fenn"}}));
    ASSERT_TRUE(tap("duiwu"));
    runFor(1.5);
    EXPECT_EQ(MainController::taskTemState, TouchTaskTeam::kTeamTab);
    EXPECT_EQ(teamText("mingzi1"), "Mira");
    EXPECT_EQ(teamText("mingzi3"), "Edda");
    EXPECT_EQ(team().slot(3).getTeamMate()->roleId, 9);

    // Mira leaves: the rest move up.
    push(Packet(0xD02A).u32(7));
    EXPECT_EQ(teamText("mingzi1"), "Tobin");
    EXPECT_EQ(teamText("mingzi3"), "Fenn");

    // Offline, the shade covers the portrait and the bar is empty; a life above the maximum fills it.
    const auto shaded = [this] {
        const auto* box = teamPart("touxiang1");
        return box && box->getChildByTag(TeamShow::kOfflineShadeTag) != nullptr;
    };
    // The bar is cut to its bounds whenever it is drawn, whatever it was before.
    const auto bar = [this] { return dynamic_cast<qv::UICompoment*>(inTeam("xue1")->node); };
    ASSERT_TRUE(bar());
    bar()->setClipBounds(false);
    push(Packet(0xD02E).u32(8).u8(2).u8(1).u32(300).u8(2).u32(600));
    EXPECT_EQ(inTeam("xue1")->rect.size.width, TeamShow::kFullBar / 2);
    EXPECT_TRUE(bar()->isClipBounds());
    EXPECT_FALSE(shaded());
    push(Packet(0xD02E).u32(8).u8(1).u8(5).u8(0));
    EXPECT_EQ(inTeam("xue1")->rect.size.width, 0);
    EXPECT_TRUE(shaded());
    {
        // The shade hangs upright, ten points below the portrait's centre.
        const engine::Node* box = inTeam("touxiang1")->node;
        const engine::Node* shade = box->getChildByTag(TeamShow::kOfflineShadeTag);
        ASSERT_TRUE(shade);
        const engine::Size size = box->getContentSize();
        EXPECT_EQ(shade->getPosition(), engine::Point(size.width / 2, size.height / 2 - 10));
        EXPECT_EQ(shade->getScaleY(), -1);
    }
    push(Packet(0xD02E).u32(8).u8(2).u8(5).u8(1).u8(1).u32(900));
    EXPECT_EQ(inTeam("xue1")->rect.size.width, TeamShow::kFullBar);
    EXPECT_FALSE(shaded());
    // Online, but without a maximum: no life to show.
    push(Packet(0xD02E).u32(8).u8(1).u8(2).u32(0));
    EXPECT_EQ(inTeam("xue1")->rect.size.width, 0);
    saveScreenshot("side_panel_team");

    // A new party in place of this one: the slots show its records only, none of the party that went.
    push(roster(role(), {{role(), "Aldric"}, {8, "Tobin"}, {11, "Gwen"}}));
    const Team* party = userData().getTeam();
    EXPECT_EQ(team().slot(1).getTeamMate(), party->getTeamMate(8));
    EXPECT_EQ(team().slot(2).getTeamMate(), party->getTeamMate(11));
    EXPECT_EQ(teamText("mingzi2"), "Gwen");
    EXPECT_FALSE(slotShown(3));
    EXPECT_EQ(team().slot(3).getTeamMate(), nullptr);

    push(Packet(0xD02A).u32(role()));
    EXPECT_FALSE(isShown("duiwu"));
    EXPECT_EQ(MainController::taskTemState, TouchTaskTeam::kTaskTab);
}

TEST_F(SidePanel, TheTeamTabChosenIsTheTabOfTheNextMapsPanel) {
    push(roster(role(), {{role(), "Aldric"}, {7, "Mira"}}));
    ASSERT_TRUE(tap("duiwu"));
    runFor(1.5);
    const TouchTaskTeam* before = &panel();
    travelTo(sample::kField, {6, 22});
    ASSERT_NE(&panel(), before);
    EXPECT_EQ(teamText("mingzi1"), "Mira");
    EXPECT_FALSE(tasks().isVisible());
    EXPECT_EQ(MainController::taskTemState, TouchTaskTeam::kTeamTab);
}

TEST_F(SidePanel, ATouchOnASlotOffersTheTeamCommandsAndCompanionsComeAfterTheMembers) {
    const auto menuIds = [this] {
        std::vector<int32_t> ids;
        if (const FunctionMenu* menu = findNode<FunctionMenu>(); menu && !menu->getClosed()) {
            for (const FunctionMenuItem& item : menu->items())
                ids.push_back(item.id);
        }
        return ids;
    };
    const auto marks = [this](int slot) {
        const auto* box = teamPart("touxiang" + std::to_string(slot));
        return box ? box->getChildren().size() : size_t(0);
    };
    Packet party = roster(role(), {{role(), "Aldric"}, {7, "Mira"}});
    // Tobin is of another server.
    party.u32(8).string("Tobin").u8(0).u8(1).u8(11).u16(30).string("Town").string("Two").u8(1).u8(3);
    party.body[4] = 3;
    push(party);
    ASSERT_TRUE(tap("duiwu"));
    runFor(1.5);
    ASSERT_FALSE(slotShown(3));
    // A companion who joins while the block shows takes its first free slot at once.
    push(Packet(0x2434).u64(77).u32(10).u32(20).string("Rook").u8(1).u8(9).string("Cave"));
    EXPECT_EQ(teamText("mingzi3"), "Rook") << "the companion after the members";
    EXPECT_EQ(inTeam("xue3")->rect.size.width, TeamShow::kFullBar / 2);
    push(Packet(0x2435).u64(77).u32(5).u32(20));
    EXPECT_EQ(inTeam("xue3")->rect.size.width, TeamShow::kFullBar / 4) << "the companion's new life";
    EXPECT_EQ(marks(1), 1u) << "the portrait alone: the player leads";

    // A command, as a tap on its row of the menu; the menu is closed after it.
    const auto choose = [&](int32_t command) {
        const std::vector<int32_t> ids = menuIds();
        const auto row = std::ranges::find(ids, command) - ids.begin();
        for (auto* entry : findAll<qv_uiedit::UEComponent>()) {
            if (entry->getName() == "pindao" && entry->getTag() == row && entry->isVisible()) {
                tap(*entry);
                break;
            }
        }
        runFrames(2);
        if (findNode<FunctionMenu>() && !findNode<FunctionMenu>()->getClosed())
            pressBack();
        runFrames(2);
    };
    team().doTouchMate(0);
    runFrames(2);
    EXPECT_THAT(menuIds(), testing::IsSupersetOf({FunctionMenu::kKickFromTeam, FunctionMenu::kHandOverTeam}));
    choose(FunctionMenu::kKickFromTeam);
    EXPECT_EQ(server.next(0xD016).u32(), 7u);
    ASSERT_TRUE(tapSlot(1));
    runFrames(2);
    choose(FunctionMenu::kHandOverTeam);
    EXPECT_EQ(server.next(0xD022).u32(), 7u) << "the lead handed to the member touched";

    // Offline, a member of another server has no menu, yet his unit on the map is still the one aimed at.
    Player* tobin = Player::initPlayer();
    tobin->setUId(toUnitId(sample::makeId(sample::kPlayerUnit, 58)));
    tobin->setRoleId(8);
    world().addSp(tobin, true, true, GameWorld::kUnitLayer);
    push(Packet(0xD02E).u32(8).u8(1).u8(5).u8(0));
    ASSERT_NE(user().getAim(), tobin);
    ASSERT_TRUE(tapSlot(2));
    runFrames(2);
    // Not an empty menu: none opens.
    const FunctionMenu* menu = findNode<FunctionMenu>();
    EXPECT_TRUE(!menu || menu->getClosed());
    EXPECT_EQ(user().getAim(), tobin);

    // Mira leads now, with her mark; when she goes, Tobin and the companion move up.
    push(Packet(0xD02C).u32(7));
    ASSERT_EQ(marks(1), 2u);
    {
        // The mark sits at the portrait's corner, its own way up and squeezed in height only.
        const auto* box = teamPart("touxiang1");
        ASSERT_TRUE(box && !box->getChildren().empty());
        const engine::Node* mark = *box->getChildren().rbegin();
        EXPECT_EQ(mark->getScaleX(), 1);
        EXPECT_FLOAT_EQ(mark->getScaleY(), -0.6f);
        EXPECT_EQ(mark->getAnchorPoint(), engine::Point(0, 0));
        EXPECT_EQ(mark->getPosition(), engine::Point(-9, 4));
    }
    push(Packet(0xD02A).u32(7));
    EXPECT_EQ(teamText("mingzi1"), "Tobin");
    EXPECT_EQ(teamText("mingzi2"), "Rook");
    EXPECT_FALSE(slotShown(3));
    // The player's own life changes only what is shown: he takes no free slot.
    push(Packet(0xD02E).u32(role()).u8(1).u8(1).u32(300));
    EXPECT_FALSE(slotShown(3));
    // Wren joins after the companion and takes the slot after his. A companion who was never there leaves
    // the slots as they stand, where drawing them again would put the members first.
    Packet wren = Packet(0xD029).u32(12).string("Wren");
    wren.u8(0).u8(1).u8(11).u16(30).string("Town").string("One").u8(0).u8(3);
    push(wren);
    ASSERT_EQ(teamText("mingzi3"), "Wren");
    push(Packet(0x2436).u64(78));
    EXPECT_EQ(teamText("mingzi2"), "Rook");
    // One who goes: the slots are drawn again from both rosters, and the last is left empty.
    push(Packet(0x2436).u64(77));
    EXPECT_EQ(teamText("mingzi1"), "Tobin");
    EXPECT_EQ(teamText("mingzi2"), "Wren");
    EXPECT_FALSE(slotShown(3));
    EXPECT_FALSE(showsText("Rook"));
}

// Three members fill the block: a companion who joins then has no slot, yet stays with the player and takes
// the slot a member leaves.
TEST_F(SidePanel, ACompanionFindsNoSlotWhileThreeMembersFillTheBlock) {
    push(roster(role(), {{role(), "Aldric"}, {7, "Mira"}, {8, "Tobin"}, {9, "Edda"}}));
    ASSERT_TRUE(tap("duiwu"));
    runFor(1.5);
    push(Packet(0x2434).u64(77).u32(10).u32(20).string("Rook").u8(1).u8(9).string("Cave"));
    const auto names = [this] {
        return std::vector<std::string>{teamText("mingzi1"), teamText("mingzi2"), teamText("mingzi3")};
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Mira", "Tobin", "Edda"}));
    ASSERT_NE(team().slot(3).getTeamMate(), nullptr);
    EXPECT_EQ(team().slot(3).getTeamMate()->roleId, 9);
    ASSERT_TRUE(userData().getBotTeam());
    EXPECT_EQ(userData().getBotTeam()->getTeamMatesNum(), 1);

    push(Packet(0xD02A).u32(8));
    EXPECT_EQ(names(), (std::vector<std::string>{"Mira", "Edda", "Rook"}));
}

// A walk to a mission that crosses into another map goes on there: the panel of the new map takes the
// mission that the hero carried across and hears the walk's end.
TEST_F(SidePanel, AWalkToAMissionIsHeardByThePanelOfTheNextMap) {
    receiveTasks({{.id = 1, .withTarget = true}});
    const engine::Ref<TaskListNotifyMission> mission = userData().getTaskList(false)->getMissionFromId(1);
    tasks().clickEvent(mission.get());
    ASSERT_EQ(tasks().getAutoRunMission(), mission.get());
    const engine::Ref<TaskListDispatcher> before = &tasks();
    travelTo(sample::kField, {6, 22});
    TaskListDispatcher* after = TaskListDispatcher::getInstance();
    ASSERT_TRUE(after);
    ASSERT_NE(after, before.get());
    EXPECT_EQ(after->getAutoRunMission(), mission.get());
    EXPECT_EQ(user().getAutoRunTargetLiser(), after);
}

// The mission that the panel holds goes with the hero to the next map, also once its walk has ended: the
// next map's panel holds it and hears the player's walks.
TEST_F(SidePanel, AMissionWhoseWalkHasEndedGoesOnToTheNextMap) {
    receiveTasks({{.id = 1, .withTarget = true}});
    TaskListNotifyMission* mission = userData().getTaskList(false)->getMissionFromId(1);
    tasks().setAutoRunMission(mission);
    ASSERT_FALSE(user().autoRunMission);
    ASSERT_NE(user().getAutoRunTargetLiser(), &tasks());
    const engine::Ref<TaskListDispatcher> before = &tasks();
    travelTo(sample::kField, {6, 22});
    TaskListDispatcher* after = TaskListDispatcher::getInstance();
    ASSERT_TRUE(after);
    ASSERT_NE(after, before.get());
    EXPECT_EQ(after->getAutoRunMission(), mission);
    EXPECT_EQ(user().getAutoRunTargetLiser(), after);
}

// A mission's window sends the hero on with its own copy of the mission, and may close before the hero
// arrives: the panel keeps the copy through the walk, and the arrival still talks to its target.
TEST_F(SidePanel, AWalkOnACopyThatItsOwnerDroppedStillArrives) {
    receiveTasks({{.id = 1, .withTarget = true}});
    auto copy = engine::makeRef<TaskListNotifyMission>();
    copy->copy(*userData().getTaskList(false)->getMissionFromId(1));
    const engine::WeakRef<TaskListNotifyMission> held = copy.get();
    tasks().clickEvent(copy.get());
    copy = nullptr;
    ASSERT_TRUE(held);
    ASSERT_EQ(tasks().getAutoRunMission(), held.get());
    user().setPosition(float(held->target.tileX * 32 + 16), float(held->target.tileY * 32 + 16));
    EXPECT_TRUE(tasks().autoRunFinishCallback(0));
    EXPECT_EQ(user().getAim(), world().getSpFromTemId(101));
    runFor(0.5);
    EXPECT_TRUE(NpcMenu::getNpcMenu());
}

TEST_F(SidePanel, TheTabLastChosenOutlivesAChangeOfMap) {
    push(roster(role(), {{role(), "Aldric"}, {7, "Mira"}}));
    panel().changeLableTeam();
    TaskListDispatcher::getInstance()->setAutoRunMission(engine::makeRef<TaskListNotifyMission>().get());
    const engine::Ref<TaskListDispatcher> before = TaskListDispatcher::getInstance();
    ASSERT_TRUE(before && before->getSelectImg());
    travelTo(sample::kField, {6, 22});
    // The panel that left with the old map let its row picture go.
    EXPECT_FALSE(before->getSelectImg());
    ASSERT_TRUE(TouchTaskTeam::getInstance());
    EXPECT_TRUE(panel().getTeamShow());
    EXPECT_TRUE(slotShown(1));
}

// A row is found by its mission's id, minus the id for a daily mission, over the whole range of ids.
TEST(MissionRowTag, IsTheIdOrMinusTheIdOfADailyMission) {
    const struct {
        MissionType type;
        uint32_t id;
        int tag;
    } cases[] = {{MissionType::Main, 7, 7},
                 {MissionType::Daily, 7, -7},
                 {MissionType::Daily, 0x80000000u, INT32_MIN},
                 {MissionType::Side, 0x80000000u, INT32_MIN},
                 {MissionType::Daily, 0x80000001u, INT32_MAX}};
    for (const auto& row : cases) {
        const auto mission = engine::makeRef<TaskListNotifyMission>();
        mission->missionType = row.type;
        mission->missionId = row.id;
        EXPECT_EQ(ShowMissionNode::tagOf(*mission), row.tag) << row.id;
    }
}

} // namespace
} // namespace test
