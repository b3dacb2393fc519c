// The detail window over the game, opened from the HUD's task list or by a mission that becomes complete.

#include "Classes/quest/detail/MissionDetailPop.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/app/widget/UtilExt.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/battle/EffectCartoon.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/menu/ChildMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/legion/mission/LegionMission.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/MissionMessages.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/TaskListNotifyMission.h"
#include "Classes/quest/daily/DailyTaskUI.h"
#include "Classes/quest/list/TaskListLayer.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/unit/Npc.h"
#include "Classes/unit/player/User.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/ImageButton.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "sample/server/modules/RoleChanges.h"
#include "tests/Classes/legion/GuildPages.h"
#include "tests/support/game/InGame.h"

namespace test {
namespace {

using namespace quivane;

constexpr uint32_t kElderMission = 1001;
constexpr uint32_t kSlimeMission = 1002;
constexpr uint32_t kDailyMission = 1030;
constexpr uint32_t kSortTheBagMission = 1040;
constexpr uint32_t kOgreMission = 1050;

bool isUnder(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor)
            return true;
    }
    return false;
}

class MissionPopUp : public InGame {
protected:
    /// Seasoned enough for the ogre chief.
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().level = 30; }

    void SetUp() override {
        InGame::SetUp();
        ASSERT_TRUE(runUntil([this] {
            const TaskListNotifify* tasks = userData().getTaskList(false);
            return tasks && !tasks->missions.empty() && TaskListDispatcher::getInstance();
        }));
        ASSERT_TRUE(tap("renwu"));
        runFor(1.5);
    }

    /// The open window of that mission, or null.
    MissionDetailPop* popUpOf(uint32_t missionId) const {
        for (MissionDetailPop* popUp : findAll<MissionDetailPop>()) {
            if (!popUp->isClosed() && popUp->getMission()->missionId == missionId)
                return popUp;
        }
        return nullptr;
    }

    MissionDetailPop* openFromRow(const std::string& name, uint32_t missionId,
                                  uint16_t detailAsked = 0x2708) {
        if (!tapText(name))
            return nullptr;
        waitForReplies();
        EXPECT_EQ(server.next(detailAsked).u32(), missionId);
        return popUpOf(missionId);
    }

    static float yOf(MissionDetailPop& popUp, const std::string& name) {
        return popUp.layout().get(name)->getPositionY();
    }
};

TEST_F(MissionPopUp, AcceptingStartsTheWalkAndTheNextWindowFollows) {
    MissionDetailPop* popUp = openFromRow("The elder's call", kElderMission);
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(showsText("The elder has sent for you."));
    EXPECT_EQ(popUp->getMissionDetail()->detailType(), 0x2708);
    EXPECT_EQ(MissionDetail::getActiveMissionDetail(), popUp->getMissionDetail());
    // With no screen open it lies among the game menu's children, which that menu turns the right way up.
    EXPECT_EQ(popUp->getParent(), GameMenu::current());
    EXPECT_EQ(popUp->getZOrder(), 0);
    EXPECT_EQ(popUp->getScaleY(), 1);
    saveScreenshot("mission_pop_up");

    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x2702).u32(), kElderMission);
    EXPECT_TRUE(runUntil(
        [] { return EffectCartoon::current()->getCurrentKind() == EffectCartoon::kTaskAccepted; }, 2));
    // The window closes, the next one is that of the mission ready to hand in, and the walk to the elder
    // ends in her menu.
    ASSERT_TRUE(runUntil([this] { return popUpOf(kDailyMission) != nullptr; }));
    EXPECT_TRUE(popUp->isClosed());
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }));
    EXPECT_EQ(server.next(0x3606).id(), sample::makeId(sample::kNpcUnit, 101));
}

/// The elder's mission is under way, and nothing is ready to hand in.
class MissionUnderWay : public MissionPopUp {
protected:
    void prepare(sample::Realm& realm) override {
        sample::Quests& quests = realm.state<sample::Quests>();
        quests.find(kElderMission)->state = sample::QuestMission::kAccepted;
        quests.find(kDailyMission)->reached = 0;
    }

    void SetUp() override {
        MissionPopUp::SetUp();
        // The elder's call is an entry mission, so entering with it accepted restarts its guide; these tests
        // play the pop-up without it.
        NewPlayerHelper* guide = NewPlayerHelper::getInstance();
        ASSERT_TRUE(guide);
        EXPECT_EQ(guide->getMissionId(), kElderMission);
        guide->setClose(false);
        runFrames(2);
        EXPECT_FALSE(findNode<NewPlayerHelper>());
    }
};

TEST_F(MissionUnderWay, ACompletionBeneathTheNpcMenuWaitsThenHandsInToTheNext) {
    // The walk ends at the elder, whose words complete the mission while her menu is open.
    ASSERT_TRUE(tapText("The elder's call"));
    ASSERT_TRUE(runUntil([this] { return popUpOf(kElderMission) != nullptr; }, 60));
    MissionDetailPop* popUp = popUpOf(kElderMission);
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    EXPECT_FALSE(popUp->isVisible());
    waitForReplies();
    ASSERT_TRUE(tap("close"));
    runFor(0.3);
    EXPECT_FALSE(NpcMenu::getNpcMenu());
    EXPECT_TRUE(popUp->isVisible());
    waitForReplies();
    EXPECT_EQ(popUp->layout().get("js")->getTag(), MissionDetail::kHandIn);
    saveScreenshot("mission_pop_up_hand_in");

    // A reward opens its item detail.
    ItemShow* reward = findNode<ItemShow>();
    ASSERT_TRUE(reward);
    tap(*reward);
    waitForReplies();
    ItemDetail* item = findNode<ItemDetail>();
    ASSERT_TRUE(item);
    EXPECT_TRUE(showsText("Healing Draught"));
    item->removeFromParent();
    runFor(0.1);

    ASSERT_TRUE(tap("js"));
    sample::Request handIn = server.next(0x2706);
    EXPECT_EQ(handIn.u32(), kElderMission);
    EXPECT_EQ(handIn.u64() | handIn.u64(), 0u);
    waitForReplies();
    runFor(0.3);
    EXPECT_FALSE(popUpOf(kElderMission));
    MissionDetailPop* next = popUpOf(kSlimeMission);
    ASSERT_TRUE(next);
    waitForReplies();
    EXPECT_TRUE(showsText("The slimes have crept up"));
    // Of its three rewards the window shows the first two.
    const auto cells = findAll<ItemShow>();
    EXPECT_EQ(std::ranges::count_if(cells, [next](const ItemShow* cell) { return isUnder(cell, next); }), 2);
}

/// The elder's mission is under way, and arriving at her is to open no dialogue.
class MissionWalkedToInSilence : public MissionUnderWay {
protected:
    void prepare(sample::Realm& realm) override {
        MissionUnderWay::prepare(realm);
        realm.state<sample::Quests>().find(kElderMission)->finishMode = MissionFields::kFinishWithoutDialog;
    }
};

TEST_F(MissionWalkedToInSilence, GoWalksToTheTargetAndLeavesTheWindowOpen) {
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kElderMission));
    ASSERT_TRUE(popUp);
    waitForReplies();
    ASSERT_EQ(popUp->layout().get("js")->getTag(), MissionDetail::kGo);
    ASSERT_TRUE(tap("js"));
    EXPECT_TRUE(userData().getTaskList(false)->popUpPending) << "the next change opens the next window";
    const TaskListNotifyMission* walked = TaskListDispatcher::getInstance()->getAutoRunMission();
    ASSERT_TRUE(walked);
    EXPECT_EQ(walked->missionId, kElderMission);
    runFor(0.5);
    EXPECT_EQ(popUpOf(kElderMission), popUp);
    EXPECT_TRUE(popUp->isVisible());

    // The walk that the window's copy leads keeps the mission's own finish mode.
    ASSERT_TRUE(runUntil([this] { return dynamic_cast<Npc*>(user().getAim()) != nullptr; }, 60));
    runFor(1);
    EXPECT_FALSE(NpcMenu::getNpcMenu());
}

/// The elder's mission is under way, and leads nowhere: there is nothing to walk to.
class MissionUnderWayWithoutATarget : public MissionUnderWay {
protected:
    void prepare(sample::Realm& realm) override {
        MissionUnderWay::prepare(realm);
        sample::QuestMission& mission = *realm.state<sample::Quests>().find(kElderMission);
        mission.target.reset();
        mission.reportTo.reset();
    }
};

TEST_F(MissionUnderWayWithoutATarget, TheWindowOffersNoAction) {
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kElderMission));
    ASSERT_TRUE(popUp);
    waitForReplies();
    EXPECT_EQ(server.next(0x270F).u32(), kElderMission);
    EXPECT_EQ(MissionDetail::getActiveMissionDetail(), popUp->getMissionDetail()) << "its detail came";
    EXPECT_FALSE(isShown("js"));
}

// Each state of a mission gives the action button its own action and caption, a frame of the "dongtai" set.
TEST_F(MissionPopUp, TheActionButtonTakesTheActionAndCaptionOfTheMissionsState) {
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kElderMission));
    ASSERT_TRUE(popUp);
    waitForReplies();
    auto* button = popUp->layout().get<ui::UEPButton>("js");
    ASSERT_TRUE(button);
    struct Owner : MissionDetailDataLisener {
        void onRecivedDetailData(MessageType, uint16_t, const Response*) override {}
    } owner;
    MissionDetail detail(owner, *popUp);
    struct Case {
        MissionState state;
        uint8_t unfinished;
        bool hasTarget;
        int action; ///< 0: no button.
        int frame;
    };
    constexpr Case kCases[] = {
        {MissionState::CanAccept, 1, true, MissionDetail::kAccept, 30},
        {MissionState::Accepted, 1, true, MissionDetail::kGo, 31},
        {MissionState::Accepted, 0, true, MissionDetail::kHandIn, 33},
        {MissionState::CanPublish, 1, false, MissionDetail::kPublish, 101},
        {MissionState::Accepted, 2, true, 0, 0},
    };
    for (const Case& mission : kCases) {
        const auto record = engine::makeRef<TaskListNotifyMission>();
        record->missionId = kElderMission;
        record->state = mission.state;
        record->unfinished = mission.unfinished;
        record->target.hasTarget = mission.hasTarget;
        ui::UEEditDecode::getInstance()->setCurSurface(
            dynamic_cast<ui::UESurfaceNode*>(popUp->layout().root()));
        detail.newRequest(button, record.get(), true);
        const std::string shown =
            std::to_string(int(mission.state)) + "/" + std::to_string(mission.unfinished);
        EXPECT_EQ(button->isVisible(), mission.action != 0) << shown;
        EXPECT_FALSE(button->isEnable()) << shown << ": until the detail comes";
        if (mission.action == 0)
            continue;
        EXPECT_EQ(button->getTag(), mission.action) << shown;
        const auto frame = UtilExt::getAtlasPicture("dongtai", mission.frame);
        ASSERT_TRUE(frame && button->getImgTextDown() && button->getImgTextUp()) << shown;
        EXPECT_EQ(button->getImgTextDown()->region, frame->region) << shown;
        EXPECT_EQ(button->getImgTextUp()->region, frame->region) << shown;
    }
}

TEST_F(MissionUnderWay, AChangeOfTheListPutsAWalkFromTheWindowOnTheListedMission) {
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kElderMission));
    ASSERT_TRUE(popUp);
    waitForReplies();
    ASSERT_TRUE(tap("js"));
    TaskListDispatcher* panel = TaskListDispatcher::getInstance();
    ASSERT_TRUE(panel->getAutoRunMission());
    EXPECT_EQ(panel->getAutoRunMission(), popUp->getMissionDetail()->getNotifiMission());

    // A change that names none of the role's missions.
    push(Packet(0x271C).u16(1).u8(2).u32(9999).u8(0));
    EXPECT_EQ(panel->getAutoRunMission(), userData().getTaskList(false)->getMissionFromId(kElderMission));
}

/// The tower's mission of the story is met at level 9, below the day's board that follows it.
class MissionBeforeTheNextsLevel : public InGame {
protected:
    void prepare(sample::Realm& realm) override {
        sample::Role& role = realm.state<sample::Role>();
        role.reachLevel(kBelowTheBoard);
        role.exp = 0;
        sample::Quests& quests = realm.state<sample::Quests>();
        const auto tower = std::ranges::find(quests.later, kTowerMission, &sample::QuestMission::id);
        tower->state = sample::QuestMission::kAccepted;
        tower->reached = tower->needed;
        quests.missions.push_back(*tower);
        quests.later.erase(tower);
    }

    static constexpr uint8_t kBelowTheBoard = 9;
    static constexpr uint32_t kTowerMission = sample::kFirstStoryMission + 2;
    static constexpr uint32_t kBoardMission = kTowerMission + 1;
};

TEST_F(MissionBeforeTheNextsLevel, AHandInOffersTheNextMissionOnlyOnceTheLevelOpensIt) {
    const sample::Id elder = sample::makeId(sample::kNpcUnit, 101);
    tapUnit(elder);
    tapUnit(elder);
    ASSERT_TRUE(runUntil([this] { return showsText("The tower of fate (to hand in)"); }, 30));
    runFor(1);
    ASSERT_TRUE(tapText("The tower of fate (to hand in)"));
    ASSERT_TRUE(waitFor("js"));
    runFor(1);
    server.forgetRequests();
    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x2706).u32(), kTowerMission);
    waitForReplies();
    runFor(1);
    EXPECT_EQ(user().getLevel(), kBelowTheBoard) << "the tower's pay leaves the role below the board";
    while (server.received(0x2708))
        EXPECT_NE(server.next(0x2708).u32(), kBoardMission)
            << "no offer of a mission that the level keeps shut";
    EXPECT_EQ(warningLine(), "");
    EXPECT_FALSE(userData().getTaskList(false)->getMissionFromId(kBoardMission));

    // The level that opens it brings it onto the list, on offer.
    onTheServer([](sample::Realm& realm) { sample::gainExperience(realm, 900); });
    ASSERT_TRUE(
        runUntil([this] { return userData().getTaskList(false)->getMissionFromId(kBoardMission); }, 3));
    EXPECT_EQ(userData().getTaskList(false)->getMissionFromId(kBoardMission)->state, MissionState::CanAccept);
}

// A guide that keeps mission windows shut closes the newest one as it asks for that while it holds the
// touches: another mission's window, or with the "all" form also its own mission's.
TEST_F(MissionUnderWay, AGuideHoldingTheTouchesShutsTheWindowOfAnotherMissionOrWithAllAnyWindow) {
    TaskListNotifyMission* elder = userData().getTaskList(false)->getMissionFromId(kElderMission);
    ASSERT_TRUE(elder);
    engine::Ref<NewPlayerHelper> guide = engine::makeRef<NewPlayerHelper>();
    const auto ask = [&guide](std::string_view text) {
        NewPlayerHelper::StepAction action;
        guide->explainAction(text, action);
        guide->actionWithStateChange(action);
    };
    const auto open = [&] {
        MissionDetailPop::createAndAdd(elder);
        waitForReplies();
        return popUpOf(kElderMission) != nullptr;
    };
    const auto shut = [&] { return runUntil([&] { return popUpOf(kElderMission) == nullptr; }, 1); };

    guide->setMissionId(kSlimeMission);
    ASSERT_TRUE(open());
    ask("enable:notPopupTaskDetail");
    EXPECT_FALSE(shut()) << "the touches are free";

    guide->setMissionId(kElderMission);
    guide->actionWithForce(true);
    ask("enable:notPopupTaskDetail");
    EXPECT_FALSE(shut()) << "the guide's own mission";
    guide->setMissionId(kSlimeMission);
    ask("enable:notPopupTaskDetail");
    EXPECT_TRUE(shut());

    guide->setMissionId(kElderMission);
    ASSERT_TRUE(open());
    ask("enable:notPopupTaskDetail,all");
    EXPECT_TRUE(shut());
    guide->actionWithForce(false);
}

TEST_F(MissionPopUp, AnOfferOverAScreenWaitsOverTheMenuAndShowsAsTheScreenCloses) {
    openScreen(CMountsUI::getInstance(false));
    waitForReplies();
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kElderMission));
    ASSERT_TRUE(popUp);
    waitForReplies();
    EXPECT_FALSE(popUp->isVisible());
    EXPECT_EQ(popUp->getParent(), GameScene::getInstance()->getCommonLayer());
    EXPECT_EQ(popUp->getZOrder(), 2);
    EXPECT_EQ(popUp->getTag(), MissionDetailPop::kTag);
    EXPECT_EQ(popUp->getScaleY(), -1);

    ASSERT_TRUE(tap("close"));
    runFor(0.3);
    EXPECT_FALSE(isShown("b2")) << "the mounts have closed";
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_TRUE(showsText("The elder has sent for you."));
    saveScreenshot("mission_offer_after_the_mounts");
    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x2702).u32(), kElderMission);
}

TEST_F(MissionPopUp, AnOpenWindowHoldsTheAutoFightInPlaceUntilItCloses) {
    SendHandler::startOnHook();
    ASSERT_TRUE(runUntil([this] { return userData().isOnHook(); }));
    ASSERT_TRUE(user().canMove());
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kElderMission));
    ASSERT_TRUE(popUp);
    waitForReplies();
    EXPECT_FALSE(userData().getOnHookAI()->getCanMove());
    EXPECT_FALSE(user().canMove());
    // A window that takes the old one's place holds the hero on, once the old one has gone.
    MissionDetailPop* again =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kElderMission));
    ASSERT_TRUE(again);
    waitForReplies();
    runFor(0.5);
    ASSERT_EQ(findAll<MissionDetailPop>().size(), 1u);
    EXPECT_FALSE(userData().getOnHookAI()->getCanMove());
    EXPECT_FALSE(user().canMove());
    ASSERT_TRUE(tap("close"));
    EXPECT_TRUE(runUntil([this] { return user().canMove(); }, 1));
    EXPECT_FALSE(popUpOf(kElderMission));
}

TEST_F(MissionPopUp, ANewWindowOfAMissionReplacesTheOldOne) {
    TaskListNotifyMission* elder = userData().getTaskList(false)->getMissionFromId(kElderMission);
    MissionDetailPop* first = MissionDetailPop::createAndAdd(elder);
    ASSERT_TRUE(first);
    MissionDetailPop* second = MissionDetailPop::createAndAdd(elder);
    ASSERT_TRUE(second);
    EXPECT_TRUE(first->isClosed());
    waitForReplies();
    runFrames(2);
    EXPECT_EQ(popUpOf(kElderMission), second);
    EXPECT_EQ(findAll<MissionDetailPop>().size(), 1u);
}

/// A level short of the pets' lesson.
class MissionPopUpBeforeALesson : public MissionPopUp {
protected:
    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().level = 14; }
};

// The level that brings the pets' lesson comes while a mission's window is open: the lesson shuts the window
// as it takes the touches, where its Accept would wait dimmed beneath, and the mission is taken on from its
// row once the lesson is over.
TEST_F(MissionPopUpBeforeALesson, ALessonThatALevelBringsShutsTheOpenWindowAndTheMissionIsTakenOnAfter) {
    ASSERT_TRUE(openFromRow("The elder's call", kElderMission));
    runFor(1);
    sample::Packet levelUp(0x3502);
    levelUp.u8(15);
    for (int figure = 0; figure < 6; ++figure)
        levelUp.u32(100);
    push(levelUp);
    ASSERT_TRUE(waitForText("Tap your portrait to open the menu."));
    runFor(1);
    EXPECT_EQ(popUpOf(kElderMission), nullptr) << "the window shuts";
    EXPECT_FALSE(isShown("js"));

    // The player skips the lesson, and finds the mission where it was offered.
    tap(*NewPlayerHelper::getInstance()->getSkipButton());
    ASSERT_TRUE(waitForText("Skip this lesson?"));
    runFor(1);
    ASSERT_TRUE(tap("msgbox_leftbtn"));
    ASSERT_TRUE(runUntil([] { return NewPlayerHelper::getInstance() == nullptr; }, 5));
    ASSERT_TRUE(openFromRow("The elder's call", kElderMission));
    runFor(1);
    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x2702).u32(), kElderMission);
}

TEST_F(MissionPopUp, TheFrameRisesWithoutRewardsAndTheAmountsCloseUp) {
    MissionDetailPop* withRewards = openFromRow("The elder's call", kElderMission);
    ASSERT_TRUE(withRewards);
    const float frameY = yOf(*withRewards, "kuangmove");
    const float secondIconY = yOf(*withRewards, "jl3");
    ASSERT_TRUE(tap("close"));
    runFor(0.2);

    // Gold alone takes the place of the experience above it.
    MissionDetailPop* bare = openFromRow("The ogre chief", kOgreMission);
    ASSERT_TRUE(bare);
    EXPECT_EQ(yOf(*bare, "kuangmove"), frameY - MissionDetailPop::kNoRewardsRise);
    EXPECT_FALSE(isShown("jl3"));
    EXPECT_EQ(yOf(*bare, "jl4"), secondIconY);
    EXPECT_TRUE(showsText("5000"));
    saveScreenshot("mission_pop_up_no_rewards");
    ASSERT_TRUE(tap("close"));
    runFor(0.2);

    // Experience alone goes down a little, and its number further.
    MissionDetailPop* experience =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kSortTheBagMission));
    ASSERT_TRUE(experience);
    waitForReplies();
    EXPECT_FALSE(isShown("jl4"));
    EXPECT_EQ(yOf(*experience, "jl3"), secondIconY + MissionDetail::kAmountShift);
    EXPECT_EQ(yOf(*experience, "jl5"), yOf(*experience, "jl3") + MissionDetail::kAmountShift);
    saveScreenshot("mission_pop_up_experience_alone");
}

// The server writes a mission's texts with the game's inline codes, in which an ampersand is plain text.
TEST_F(MissionPopUp, TheDescriptionIsReadWithTheGamesInlineCodes) {
    Packet detail = Packet(0x2709).u32(kOgreMission).string("The ogre chief").u16(0);
    detail.string("<color=0xff0000|Grusk> raids the mill & the barns.").string("");
    server.replyTo(0x2708, detail.u8(0).u8(0).bytes(Bytes(24)).u8(0).u8(0));
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kOgreMission));
    ASSERT_TRUE(popUp);
    waitForReplies();
    const auto* text = dynamic_cast<TextShow*>(popUp->layout().get("miaoshu1")->getChildByTag(15));
    ASSERT_TRUE(text);
    EXPECT_THAT(text->displayedText(), testing::StartsWith("Grusk raids the mill & the barns."));
}

// The amounts come as signed numbers; experience alone still goes down, with its number below it.
TEST_F(MissionPopUp, TheAmountsReadAsSignedNumbers) {
    Packet detail = Packet(0x2709).u32(kOgreMission).string("The ogre chief").u16(0);
    detail.string("Grusk raids the mill.").string("").u8(0).u8(0);
    detail.u32(0).u32(0xFFFFFFFE).u32(0).u32(0xFFFFFFFF).u32(0).u32(0);
    server.replyTo(0x2708, detail.u8(0).u8(0));
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kOgreMission));
    ASSERT_TRUE(popUp);
    waitForReplies();
    EXPECT_EQ(popUp->layout().textOf("jl5"), "-2");
    EXPECT_EQ(popUp->layout().textOf("jl8"), "-1");
    EXPECT_FALSE(isShown("jl4"));
}

TEST_F(MissionPopUp, ARefusedAcceptSaysWhyByItsResultAndClosesTheWindow) {
    server.replyTo(0x2702, Packet(0x2703, 1));
    ASSERT_TRUE(openFromRow("The ogre chief", kOgreMission));
    ASSERT_TRUE(tap("js"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "Your level is too low for this mission.");
    runFor(0.2);
    EXPECT_FALSE(popUpOf(kOgreMission));
}

TEST_F(MissionPopUp, OnlyTheWindowThatAskedActsOnAReply) {
    MissionDetailPop* popUp = openFromRow("The ogre chief", kOgreMission);
    ASSERT_TRUE(popUp);
    // Replies that it did not ask for: an accept, and the detail of another mission.
    push(Packet(0x2703, 1));
    EXPECT_EQ(warningLine(), "");
    Packet other =
        Packet(0x2709).u32(kElderMission).string("Elsewhere").u16(0).string("Not this one").string("");
    push(other.u8(0).u8(0).bytes(Bytes(24)).u8(0).u8(0));
    EXPECT_FALSE(showsText("Not this one"));
    EXPECT_EQ(popUpOf(kOgreMission), popUp);

    // Its mission may leave the list; the window keeps its own record.
    push(Packet(0x271C).u16(1).u8(2).u32(kOgreMission).u8(0));
    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x2702).u32(), kOgreMission);
    waitForReplies();
    runFor(0.2);
    EXPECT_FALSE(popUpOf(kOgreMission));
}

// Two details may wait at once, the quest list's and a window's: each takes only its own mission's.
TEST_F(MissionPopUp, AWindowWaitingForItsDetailLeavesAnotherMissionsDetailAlone) {
    server.replyTo(0x2708, std::vector<sample::Packet>{});
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kOgreMission));
    ASSERT_TRUE(popUp);
    EXPECT_EQ(server.next(0x2708).u32(), kOgreMission);
    const auto detailOf = [](uint32_t missionId, const char* text) {
        Packet detail = Packet(0x2709).u32(missionId).string("A mission").u16(0).string(text).string("");
        return detail.u8(0).u8(0).bytes(Bytes(24)).u8(0).u8(0);
    };
    push(detailOf(kElderMission, "Not this one"));
    EXPECT_FALSE(showsText("Not this one"));
    EXPECT_FALSE(popUp->layout().get("js")->isEnable()) << "still waiting";
    EXPECT_NE(MissionDetail::getActiveMissionDetail(), popUp->getMissionDetail());

    push(detailOf(kOgreMission, "Grusk raids the mill."));
    EXPECT_TRUE(showsText("Grusk raids the mill."));
    EXPECT_TRUE(popUp->layout().get("js")->isEnable());
    EXPECT_EQ(MissionDetail::getActiveMissionDetail(), popUp->getMissionDetail());
}

TEST_F(MissionPopUp, AnAcceptLeftUnansweredPastItsWaitTakesNoLaterReplyAsItsOwn) {
    server.replyTo(0x2702, std::vector<sample::Packet>{});
    MissionDetailPop* popUp = openFromRow("The ogre chief", kOgreMission);
    ASSERT_TRUE(popUp);
    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x2702).u32(), kOgreMission);
    runFor(TopMessage::kDefaultWaitSeconds + 1);
    EXPECT_EQ(warningLine(), "The server did not answer in time.");
    push(Packet(0x2703, 1));
    EXPECT_NE(warningLine(), "Your level is too low for this mission.");
    EXPECT_EQ(popUpOf(kOgreMission), popUp);

    // Nor did it change the list: the next change of it opens no window of another mission over this one.
    push(Packet(0x271C).u16(1).u8(2).u32(kElderMission).u8(0));
    runFor(0.3);
    const auto open = findAll<MissionDetailPop>();
    EXPECT_EQ(std::ranges::count_if(open, [](const MissionDetailPop* shown) { return !shown->isClosed(); }),
              1);
}

// A hand-in that the server refuses leads to no next window: the line that the player taps after it opens its
// own window, and a later change of the list opens none over it.
TEST_F(MissionPopUp, ARefusedHandInLeavesNoWindowDueForTheNextTap) {
    server.replyTo(0x2706, Packet(0x2707, 1));
    ASSERT_TRUE(openFromRow("Board duties", kDailyMission, 0x270F));
    ASSERT_TRUE(tap("js"));
    waitForReplies();
    runFor(0.3);
    EXPECT_FALSE(popUpOf(kDailyMission));

    MissionDetailPop* tapped = openFromRow("The ogre chief", kOgreMission);
    ASSERT_TRUE(tapped);
    push(Packet(0x271C).u16(1).u8(2).u32(kElderMission).u8(0));
    runFor(0.3);
    EXPECT_EQ(popUpOf(kOgreMission), tapped);
    EXPECT_FALSE(popUpOf(kDailyMission)) << "no window of another mission comes over the tapped one";
}

// A notice that makes two missions ready to hand in opens the first one's window and stops there: the second
// is one that the server knows, so its window would open and stay.
TEST_F(MissionPopUp, ANoticeOfTwoMissionsReadyToHandInOpensOnlyTheFirstsWindow) {
    const auto ready = [](uint32_t id) {
        // Accepted, its one condition done, handed in from its window, with no target and no screen.
        Packet record = Packet(0).u32(id).u8(1).u8(1).u8(0).u8(0).string("Ready");
        record.u8(1).string("5/5").u8(1).u8(0).u8(1).u8(0);
        return record.u16(0).body;
    };
    push(Packet(0x271C).u16(2).u8(1).bytes(ready(kOgreMission)).u8(1).bytes(ready(kElderMission)));
    EXPECT_EQ(server.next(0x270F).u32(), kOgreMission);
    waitForReplies();
    runFor(0.3);
    EXPECT_FALSE(server.received(0x270F));
    EXPECT_TRUE(popUpOf(kOgreMission));
    EXPECT_FALSE(popUpOf(kElderMission));
}

/// A guild mission to publish, shown in its window with the publish button.
class GuildBountyPopUp : public MissionPopUp {
protected:
    static constexpr uint32_t kBounty = 7004;

    void SetUp() override {
        MissionPopUp::SetUp();
        bounty->missionId = kBounty;
        bounty->state = MissionState::CanPublish;
        Packet detail =
            Packet(0x2709).u32(kBounty).string("Bounty").u16(0).string("A bounty for the guild.").string("");
        server.replyTo(0x2708, detail.u8(0).u8(0).bytes(Bytes(24)).u8(0).u8(0));
        MissionDetailPop* popUp = MissionDetailPop::createAndAdd(bounty.get());
        ASSERT_TRUE(popUp);
        waitForReplies();
        ASSERT_EQ(popUp->layout().get("js")->getTag(), MissionDetail::kPublish);
    }

    engine::Ref<TaskListNotifyMission> bounty = engine::makeRef<TaskListNotifyMission>();
};

TEST_F(GuildBountyPopUp, PublishingLeavesTheNextWindowDue) {
    server.replyTo(0x3837, Packet(0x3838).u8(2));
    ASSERT_TRUE(tap("js"));
    EXPECT_EQ(server.next(0x3837).u32(), kBounty);
    EXPECT_TRUE(userData().getTaskList(false)->popUpPending);
    waitForReplies();
    EXPECT_EQ(userData().getlegionRewardCanPublishCount(), 2);
    runFor(0.2);
    EXPECT_FALSE(popUpOf(kBounty));
    // The next change of the list opens the next mission's window.
    push(Packet(0x271C).u16(1).u8(2).u32(kOgreMission).u8(0));
    runFor(0.3);
    EXPECT_FALSE(findAll<MissionDetailPop>().empty());
    EXPECT_FALSE(userData().getTaskList(false)->popUpPending);
}

TEST_F(GuildBountyPopUp, ARefusedPublicationSaysWhyAndLeavesNoWindowDue) {
    server.replyTo(0x3837, Packet::refusal(0x3838, "The guild has published enough today."));
    ASSERT_TRUE(tap("js"));
    waitForReplies();
    EXPECT_EQ(warningLine(), "The guild has published enough today.");
    runFor(0.2);
    EXPECT_FALSE(popUpOf(kBounty));
    EXPECT_FALSE(userData().getTaskList(false)->popUpPending);
}

/// A mission whose detail waits for the guide to store its tag first.
class MissionHeldByTheGuide : public MissionPopUp {
protected:
    void prepare(sample::Realm& realm) override {
        MissionPopUp::prepare(realm);
        sample::Quests& quests = realm.state<sample::Quests>();
        sample::QuestMission held = *quests.find(kOgreMission);
        held.id = kHeldMission;
        held.state = sample::QuestMission::kAccepted;
        quests.missions.push_back(held);
        realm.state<sample::Role>().guideTag &= ~NewPlayerHelper::kTagMissionHeld;
    }

    static constexpr uint32_t kHeldMission = 1786;
};

TEST_F(MissionHeldByTheGuide, ItsDetailIsAskedOnceTheTagIsStoredAndOnlyOnce) {
    server.replyTo(0x270F, std::vector<sample::Packet>{});
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kHeldMission));
    ASSERT_TRUE(popUp);
    EXPECT_EQ(server.next(0x3410).u32() & NewPlayerHelper::kTagMissionHeld, NewPlayerHelper::kTagMissionHeld);
    EXPECT_FALSE(server.received(0x270F)) << "held back";
    waitForReplies();
    EXPECT_EQ(server.next(0x270F).u32(), kHeldMission);
    EXPECT_FALSE(popUp->layout().get("js")->isEnable()) << "until the detail comes";

    // A later tag reply, while the detail is still on its way, asks nothing more.
    push(Packet(0x3411).u32(userData().getGuideTag()));
    runFor(0.3);
    EXPECT_FALSE(server.received(0x270F));
}

TEST_F(MissionHeldByTheGuide, TheDetailOfItsMissionThatComesWhileItsOwnRequestIsHeldIsTaken) {
    server.replyTo(0x3410, std::vector<sample::Packet>{});
    MissionDetailPop* popUp =
        MissionDetailPop::createAndAdd(userData().getTaskList(false)->getMissionFromId(kHeldMission));
    ASSERT_TRUE(popUp);
    waitForReplies();
    ASSERT_FALSE(server.received(0x270F)) << "held back";

    // Another window asks for the same mission's detail.
    SendHandler::sendMessage(TakeMissionRequestTemplate(0x270F, kHeldMission));
    waitForReplies();
    runFor(0.3);
    EXPECT_FALSE(netWaitShown());
    server.forgetRequests();
    // The window never asked, so the guide's leave sends its own request; its answer changes nothing.
    push(Packet(0x3411).u32(userData().getGuideTag() | NewPlayerHelper::kTagMissionHeld));
    EXPECT_EQ(server.next(0x270F).u32(), kHeldMission);
    waitForReplies();
    runFor(0.3);
    EXPECT_FALSE(netWaitShown());
    EXPECT_EQ(popUpOf(kHeldMission), popUp);
    EXPECT_EQ(MissionDetail::getActiveMissionDetail(), popUp->getMissionDetail());
}

// A detail that has shown and asked for one mission, as the quest list's does, still asks for the next one's
// detail once the guide lets it go.
TEST_F(MissionHeldByTheGuide, ADetailThatAskedForAnotherMissionAsksForTheHeldOneOnceTheTagIsStored) {
    struct Owner : MissionDetailDataLisener {
        void onRecivedDetailData(MessageType, uint16_t, const Response*) override {}
    } owner;
    const auto holder = engine::makeRef<engine::Node>();
    MissionDetail detail(owner, *holder);
    TaskListNotifify& tasks = *userData().getTaskList(false);
    detail.newRequest(nullptr, tasks.getMissionFromId(kOgreMission), false);
    EXPECT_EQ(server.next(0x2708).u32(), kOgreMission);
    waitForReplies();

    server.replyTo(0x270F, std::vector<sample::Packet>{});
    detail.newRequest(nullptr, tasks.getMissionFromId(kHeldMission), false);
    EXPECT_FALSE(server.received(0x270F)) << "held back";
    EXPECT_EQ(server.next(0x3410).u32() & NewPlayerHelper::kTagMissionHeld, NewPlayerHelper::kTagMissionHeld);
    waitForReplies();
    EXPECT_EQ(server.next(0x270F).u32(), kHeldMission);
}

TEST_F(MissionPopUp, TheDailyMissionsHandInOpensTheBoard) {
    MissionDetailPop* popUp = openFromRow("Board duties", kDailyMission, 0x270F);
    ASSERT_TRUE(popUp);
    EXPECT_TRUE(showsText("Today's duty"));
    EXPECT_TRUE(showsText("Duty of the board done 1/1"));
    ASSERT_TRUE(tap("js"));
    waitForReplies();
    EXPECT_EQ(EffectCartoon::current()->getCurrentKind(), EffectCartoon::kTaskFinished);
    ASSERT_TRUE(runUntil(
        [] { return DailyTaskUI::getInstance(false) && DailyTaskUI::getInstance(false)->getSurface(); }));
    EXPECT_EQ(DailyTaskUI::getInstance(false)->tasks().size(), 9u);
}

/// A member of the guild, whose guild missions can be open beneath the quest list.
class HandInBesideTheGuildMissions : public GuildPages {};

// The next mission's window is named by a hand-in unless both the quest list and the guild missions are open.
TEST_F(HandInBesideTheGuildMissions, BothListsOpenLeaveTheNextWindowUnnamed) {
    constexpr uint32_t kNext = 1002;
    constexpr uint32_t kEarlier = 4242;
    openTab("rw");
    ASSERT_TRUE(LegionMission::getInstance());
    openScreen(ChildMenuUI::node(ChildMenuUI::kCharacterFrame, ChildMenuUI::kTasks));
    ASSERT_TRUE(runUntil([] { return TaskListLayer::getInstance() != nullptr; }));
    waitForReplies();
    ASSERT_TRUE(LegionMission::getInstance()) << "beneath the quest list";

    struct Owner : MissionDetailDataLisener {
        void onRecivedDetailData(MessageType, uint16_t, const Response*) override {}
    } owner;
    const auto holder = engine::makeRef<engine::Node>();
    MissionDetail detail(owner, *holder);
    detail.newRequest(nullptr, userData().getTaskList(false)->getMissionFromId(kElderMission), false);
    waitForReplies();
    server.replyTo(0x2706, Packet(0x2707).u32(kNext));
    TaskListNotifify& tasks = *userData().getTaskList(false);
    tasks.popUpMissionId = kEarlier;
    detail.sendRequstMsg(MissionDetail::kHandIn);
    EXPECT_EQ(server.next(0x2706).u32(), kElderMission);
    waitForReplies();
    EXPECT_EQ(tasks.popUpMissionId, kEarlier);

    // With the quest list closed, the guild missions alone stand: the hand-in names the next window.
    ASSERT_TRUE(tap("close"));
    ASSERT_TRUE(runUntil([] { return TaskListLayer::getInstance() == nullptr; }));
    ASSERT_TRUE(LegionMission::getInstance());
    detail.sendRequstMsg(MissionDetail::kHandIn);
    waitForReplies();
    EXPECT_EQ(tasks.popUpMissionId, kNext);
}

} // namespace
} // namespace test
