// The guide's targets, found on the real screens of a role in the town.

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/fashion/FashionCompResponse.h"
#include "Classes/avatar/fashion/FashionCompSelect.h"
#include "Classes/battle/Fast.h"
#include "Classes/battle/stage/SingleController.h"
#include "Classes/battle/stage/SingleMonster.h"
#include "Classes/card/CSwallowUI.h"
#include "Classes/card/divine/CDivine.h"
#include "Classes/card/pack/CCardpack.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/TouchWheel.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/hud/pad/RightPad.h"
#include "Classes/hud/pad/SkillButton.h"
#include "Classes/hud/pad/SoulButton.h"
#include "Classes/instance/hero/PKRobotChallenge.h"
#include "Classes/item/ItemShow.h"
#include "Classes/item/PropItemDetailInfoReponse.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/bag/Packsack.h"
#include "Classes/item/bag/RoleBag.h"
#include "Classes/item/detail/ItemDetail.h"
#include "Classes/item/forge/gemset/ItemSet.h"
#include "Classes/manor/ManorSeedSelect.h"
#include "Classes/manor/ManorUI.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/quest/TaskListDispatcher.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/shop/npc/NpcTrade.h"
#include "Classes/shop/npc/NpcTradeUI.h"
#include "Classes/skill/detail/SkillDetail.h"
#include "Classes/soul/SoulMenu.h"
#include "Classes/soul/skill/SoulSkill.h"
#include "Classes/soul/stone/SoulStoneMenu.h"
#include "Classes/unit/player/MapTouchUnit.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/TouchSmallMap.h"
#include "Classes/world/worldmap/WorldMap.h"
#include "Classes/world/worldmap/WorldMapListener.h"
#include "Classes/world/worldmap/WorldMapManager.h"
#include "engine/base/Create.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPFileNode.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Containers.h"
#include "sample/server/modules/DivineCards.h"
#include "sample/server/modules/DivineSwallow.h"
#include "sample/server/modules/Forge.h"
#include "sample/server/modules/ItemDetails.h"
#include "sample/server/modules/Role.h"
#include "tests/Classes/item/forge/ForgeFixture.h"
#include "tests/Classes/pet/PetCardScreens.h"
#include "tests/Classes/skill/SkillScreens.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/InGame.h"
#include "tests/support/game/Received.h"

#include <gmock/gmock.h>

#include <array>
#include <optional>

namespace test {
namespace {

using namespace quivane;
using H = NewPlayerHelper;
using testing::Contains;
using testing::ElementsAre;

// A unit's id pairs its kind with a number, while a script's create names a unit by its template
// number alone. So the elder appears twice here: as an id for looking the unit up in the world,
// and as the plain 101 for building the create text.
const sample::Id kElder = sample::makeId(sample::kNpcUnit, 101);
const sample::Id kTeleporter = sample::makeId(sample::kNpcUnit, 104);
constexpr uint32_t kElderTemplate = 101;
constexpr uint32_t kScroll = 9101;
// The slot has to lie beyond the bag's first page. The page test relies on that: its first create
// must fail and turn the page, which would not happen for a cell that is shown at once.
constexpr int16_t kScrollSlot = 25;

// Gives each test a role in the town and a guide that the test drives by hand. A create text is
// parsed by explainAction and run at once by actionWithCreate, so the result can be checked with
// no frame in between. This guide is not in the scene, so tests that run a whole script call
// stepFrame themselves. Tests that need a guide living through the game's own frames start one
// with initInstance instead.
class GuideTargets : public InGame {
protected:
    // A subclass that overrides this must call it first, as GuideTargetsOfLaterScreens does.
    // Otherwise its role has neither its place in the town nor the scroll that the bag tests look
    // for.
    void prepare(sample::Realm& realm) override {
        sample::placeRole(realm, sample::kTown, {35, 21});
        sample::Containers& own = realm.state<sample::Containers>();
        own.at(sample::Place::Bag).items[kScrollSlot] = own.mint(
            {.templateId = kScroll, .name = "Guide Scroll", .kind = sample::Item::kMaterial, .icon = 30});
    }

    // Splits a script text into its fields without running it. In "create:upmenu,1,text=go"
    // params[0] is "upmenu", which names the kind of target, params[1] is "1", which chooses among
    // that kind, and params[2] is "text=go", the pointer to show. A fourth field, where there is
    // one, describes the trail.
    H::StepAction action(std::string_view text) const {
        H::StepAction parsed;
        guide->explainAction(text, parsed);
        return parsed;
    }
    // True means that the target was found and is now pointed at. False has two meanings which the
    // tests tell apart by isClosing(): the target is not there yet and the create may be tried
    // again, or it cannot be had and the guide is ending.
    bool create(const std::string& text) { return guide->actionWithCreate(action(text)); }
    // The node added last to those whose touch the step waits for, or null when it waits for none.
    // Null does not mean that nothing is pointed at: a create with "noTouch" shows its pointer and
    // still leaves this list empty.
    engine::Node* stepNode() const {
        return guide->getCurStepNodes().empty() ? nullptr : guide->getCurStepNodes().back().get();
    }

    // Both replies are registered before the bag is opened, so that they are ready for whatever it
    // asks on opening. The check is an EXPECT because gtest's ASSERT macros return without a value
    // and cannot stand in a function that returns a reference.
    RoleBag& openBag() {
        server.replyTo(0x3517, Packet(0x3518).u32(1234));
        server.replyTo(0x3523, Packet(0x3524).u32(56));
        GameMenu::current()->openRoleBag(nullptr);
        waitForReplies();
        EXPECT_TRUE(RoleBag::getInstance());
        return *RoleBag::getInstance();
    }

    // Looked up at each call and not kept, because a change of map builds a new HUD with new
    // buttons. A reference held across travelTo would still mean the old one.
    static MainUI& hud() { return *MainUI::getInstance(); }

    // Tests replace this guide with a new one when they need a clean start, above all after a
    // create that ended it: isClosing() stays set on the old guide and would blur the next check.
    engine::Ref<H> guide = engine::makeRef<H>();
};

TEST_F(GuideTargets, TheHudTargetsAreItsWidgets) {
    RightPad& pad = *hud().getRightPad();
    struct Case {
        std::string create;
        engine::Node* expected;
    };
    // The second field stays empty for targets that need no choice, as in
    // "create:touchwheel,,text=go". Its comma must remain, or "text=go" would move up into
    // params[1] and no longer be read as the pointer.
    const Case cases[] = {
        {"create:upmenu,1,text=go", hud().getMenuButton(MainUI::kActivityButton)},
        {"create:rightpad,ok,text=go", pad.getOkButton()},
        {"create:touchwheel,,text=go", hud().getTouchWheel()->getTouchWheelBackNode()},
        {"create:soulskill,,text=go", hud().getSoulButton()},
        {"create:smallmap,,text=go", TouchSmallMap::SmallMap->getChildByTag(TouchSmallMap::kMapButtonTag)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.create);
        ASSERT_TRUE(each.expected);
        // Takes the previous case's node away, so that a match below can come only from this
        // case's create.
        guide->actionWithDestroy(false, false);
        ASSERT_TRUE(create(each.create));
        EXPECT_EQ(stepNode(), each.expected);
        EXPECT_TRUE(guide->isJustCreated());
        EXPECT_TRUE(guide->isTouchUpCheck());
        EXPECT_EQ(guide->getLastCreateAction().params[0], guide->getCurTagString());
    }
    // The soul button's hole is raised by its height, as the joystick's is by its plate's. A hole spends its
    // offset as it is cut; a pointer without a hole keeps it until the step ends.
    EXPECT_EQ(guide->getHoleOffset(), engine::Point());
    guide->actionWithDestroy(false, false);
    // With "noTouch" no hole is cut, so nothing spends the offset and it can be read after the
    // create: zero across and the button's height upwards.
    ASSERT_TRUE(create("create:soulskill,,text=go|noTouch"));
    EXPECT_EQ(guide->getHoleOffset(), engine::Point(0, hud().getSoulButton()->getContentSize().height));

    // The pad's OK button has its hole where it lies in its parent; the other widgets at their own origin.
    guide->actionWithDestroy(false, false);
    guide->forgetTargetSprite();
    // The menu button goes first to show the flag down, and the pad's button then raises it. In
    // the other order a flag left standing by the pad could not be told from one that the menu
    // button had set.
    ASSERT_TRUE(create("create:upmenu,1,text=go"));
    EXPECT_FALSE(guide->isHoleAtParentPosition());
    ASSERT_TRUE(create("create:rightpad,ok,text=go"));
    EXPECT_TRUE(guide->isHoleAtParentPosition());

    guide->actionWithDestroy(false, false);
    // A kind of target that the guide does not know is refused and leaves no node behind for the
    // step to wait on.
    EXPECT_FALSE(create("create:nothing,1,text=go"));
    EXPECT_TRUE(guide->getCurStepNodes().empty());
}

TEST_F(GuideTargets, ACreateTrailsItsTargetAndWaitsForItsTouchOnlyAsItsScriptSays) {
    engine::Node* button = hud().getMenuButton(MainUI::kActivityButton);
    const std::string trail = ",uieffect/track/230_85/effect.xml|246|95";
    // With "null" in place of a component's name the create points at the layout as a whole.
    const std::string column = "create:kuang/ui_zhujiemian_naijiu.gui.xml,null,arrow";
    struct Case {
        std::string create;
        bool waitsForTouch;
        size_t pointers;
        size_t trails;
    };
    // The columns vary apart from each other. "|noTouch" belongs to the pointer field, so the
    // trail follows it after a comma and is still shown. "null" as the pointer removes the pointer
    // alone: the trail and the wait for the touch remain.
    const Case cases[] = {
        {"create:upmenu,1,arrow", true, 1, 0},
        {"create:upmenu,1,arrow" + trail, true, 1, 1},
        {"create:upmenu,1,arrow|noTouch" + trail, false, 1, 1},
        {"create:upmenu,1,null" + trail, true, 0, 1},
        // A note that any touch ends leaves the target no touch of its own.
        {"create:upmenu,1,note(Go%100%50%300%80%touch)", false, 1, 0},
        {"create:upmenu,1,note(Go%100%50%300%80)", true, 1, 0},
        // A whole layout is pointed at, but neither trailed nor touched.
        {column + trail, false, 1, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.create);
        // The counts below are exact, so pointers and trails of the case before must be gone. Were
        // the first case's arrow left standing, the second case would count two pointers instead
        // of one.
        guide->actionWithDestroy(true, false);
        ASSERT_TRUE(create(each.create));
        EXPECT_EQ(stepNode() != nullptr, each.waitsForTouch);
        EXPECT_EQ(guide->getPointerHolders().size(), each.pointers);
        // An ASSERT, because the next check reads the first trail and needs the list to hold one.
        ASSERT_EQ(guide->getTrailEffects().size(), each.trails);
        if (each.trails) {
            EXPECT_EQ(guide->getTrailEffects()[0]->getParent(), button);
        }
    }
}

// The script takes the pointer away, and later the trail, while the step still waits for the target's touch.
TEST_F(GuideTargets, AStepTakesItsPointerAndItsTrailAwayAsItsScriptSays) {
    qv::IniSimpleToolA script;
    // The sleeps part the script into stages that fall into different frames. Without them the
    // pointer and the trail could be gone again before the test had looked at them once.
    ASSERT_EQ(script.LoadData("[1]\nInitAction=create:upmenu,1,arrow,uieffect/track/230_85/effect.xml|246|95 "
                              "sleep:2 cleanArrowAndTextBox sleep:2 cleanEffect return\n"),
              qv::IniDocument::kOk);
    // The order counts: the guide needs the script, then the number of the section to use, and
    // only then can explainWithStep turn that section's lines into the step's lists of actions.
    guide->takeScript(std::move(script));
    guide->setCurStep(1);
    guide->explainWithStep();
    engine::Node* button = hud().getMenuButton(MainUI::kActivityButton);
    // One pair for each stepFrame, as pointers and trails. {1, 1} follows the create, {0, 1}
    // follows cleanArrowAndTextBox and {0, 0} follows cleanEffect. The step's node is the button
    // all three times, so cleaning up the display does not give up the touch.
    const std::pair<size_t, size_t> shown[] = {{1, 1}, {0, 1}, {0, 0}};
    for (const auto& [pointers, trails] : shown) {
        guide->stepFrame();
        EXPECT_EQ(guide->getPointerHolders().size(), pointers);
        EXPECT_EQ(guide->getTrailEffects().size(), trails);
        // The trail is a child of the button itself and is found there by its tag, so it has to
        // leave the button as well as the guide's own list.
        EXPECT_EQ(button->getChildByTag(H::kTrailEffectTag) != nullptr, trails != 0);
        EXPECT_EQ(stepNode(), button);
    }
}

// When accepting the guide's mission fails, the step points at the button that the player touched again.
TEST_F(GuideTargets, AFailedAcceptPointsAtTheTouchedTargetAgain) {
    qv::IniSimpleToolA script;
    // Init points at the button, and the Ended list, which runs after the touch, waits for the
    // server to accept the mission. The failure therefore arrives when the step has already let go
    // of its button.
    ASSERT_EQ(script.LoadData("[1]\nInitAction=create:upmenu,1,arrow\nEndedAction=waitMissionAccept\n"),
              qv::IniDocument::kOk);
    guide->takeScript(std::move(script));
    // The same number is passed to failToAcceptMission below, so the failure is that of this
    // guide's own mission.
    guide->setMissionId(7);
    guide->setCurStep(1);
    guide->explainWithStep();
    engine::Node* button = hud().getMenuButton(MainUI::kActivityButton);
    guide->stepFrame();
    guide->stepFrame();
    ASSERT_EQ(stepNode(), button);
    // Reports the touch to the guide directly, as the widget would. The two frames after it carry
    // the step over to its Ended list, where the wait for the mission begins and no node is left
    // to touch.
    ASSERT_TRUE(guide->touchingOk(button, nullptr));
    guide->stepFrame();
    guide->stepFrame();
    ASSERT_EQ(guide->getCurTryActionType(), H::kActionWaitMissionAccept);
    EXPECT_EQ(stepNode(), nullptr);

    // The failure brings the step's create back, and a single frame is enough to run it: the
    // button is the step's node again and the player can retry.
    guide->failToAcceptMission(7);
    guide->stepFrame();
    EXPECT_EQ(stepNode(), button);
}

// The widget reports the player's touch, and the Touch list points at that widget again: the touch is spent,
// so the step waits for a second touch of its own.
TEST_F(GuideTargets, AReportedTouchIsSpentOnceWhenTheTouchListPointsAtTheSameWidgetAgain) {
    qv::IniSimpleToolA script;
    // "disable:autoParent" in the Ended list serves as a telltale. If one touch were counted
    // twice, it would finish the Init pointer and the Touch pointer together, the Ended list would
    // run, and isAutoParent() would turn false.
    ASSERT_EQ(script.LoadData("[1]\nInitAction=create:upmenu,1,arrow\nTouchAction=create:upmenu,1,arrow\n"
                              "EndedAction=disable:autoParent\n"),
              qv::IniDocument::kOk);
    guide->takeScript(std::move(script));
    guide->setCurStep(1);
    guide->explainWithStep();
    engine::Node* button = hud().getMenuButton(MainUI::kActivityButton);
    guide->stepFrame();
    guide->stepFrame();
    ASSERT_EQ(stepNode(), button);
    ASSERT_EQ(guide->getWaitState(), H::touch);
    // The player lifts the finger from the widget, which reports the touch as it ends.
    const engine::Point at = viewRect(*button).centre();
    // The finger goes down and up in separate frames, through the real input path, so that the
    // director records the button as the node last touched. The guide could take that record for a
    // second touch.
    touch(engine::TouchPhase::Began, at);
    runFrames(1);
    touch(engine::TouchPhase::Ended, at);
    ASSERT_EQ(engine::Director::instance().getLatestTouchUpNode(), button);
    // This first report uses the touch up. The Touch list's create then points at the same button,
    // which is why stepNode() looks unchanged on the next line although the step has moved on.
    ASSERT_TRUE(guide->touchingOk(button, nullptr));
    ASSERT_EQ(stepNode(), button);
    runFrames(1);
    // The director still says that a touch has just ended, which is the moment at risk. The two
    // guide frames that follow must not accept it, and the step must still be waiting in the touch
    // state.
    ASSERT_TRUE(engine::Director::instance().isCurTouchUp());
    guide->stepFrame();
    guide->stepFrame();
    EXPECT_EQ(guide->getWaitState(), H::touch);
    EXPECT_EQ(stepNode(), button);
    EXPECT_TRUE(guide->isAutoParent());
}

TEST_F(GuideTargets, ForcingRightAfterACreateMovesItsPointerOntoTheGuide) {
    engine::Node* button = hud().getMenuButton(MainUI::kActivityButton);
    ASSERT_TRUE(create("create:upmenu,1,arrow"));
    ASSERT_EQ(guide->getPointerHolders().size(), 1u);
    // Holding the old pointer keeps it alive after the guide has dropped it, so that the test can
    // still look at it and see that it was emptied.
    const engine::Ref<engine::Node> loose(guide->getPointerHolders()[0]);
    ASSERT_EQ(loose->getParent(), button->getParent()) << "a guide that holds no touch points from the HUD";
    // Forcing is tested in the state that directly follows a create, so the test first makes sure
    // that the guide is still in it.
    ASSERT_TRUE(guide->isJustCreated());

    // Once the guide holds the touches, its pointer has to be a child of the guide and no longer a
    // neighbour of the button in the HUD. There is still one pointer afterwards, and the step goes
    // on waiting for the same button.
    guide->actionWithForce(true);
    ASSERT_EQ(guide->getPointerHolders().size(), 1u);
    EXPECT_EQ(guide->getPointerHolders()[0]->getParent(), guide.get());
    EXPECT_EQ(loose->getChildrenCount(), 0) << "the old pointer is emptied";
    EXPECT_THAT(guide->getCurStepNodes(), ElementsAre(engine::Ref<engine::Node>(button)));
    guide->actionWithForce(false);
}

TEST_F(GuideTargets, APadSlotWithoutASkillFallsBackOnTheFirstSkill) {
    RightPad& pad = *hud().getRightPad();
    int firstSkill = -1;
    // Works out the expected slot from the pad as it is, instead of assuming one. If slot 0 held
    // an item and slot 1 a visible skill, firstSkill would become 1 and the loop would stop there.
    for (int slot = 0; slot < 5 && firstSkill < 0; ++slot) {
        const SkillButton* button = pad.getSkillButton(slot);
        if (button && button->isVisible() && button->getFast() && button->getFast()->isSkillFast())
            firstSkill = slot;
    }
    ASSERT_GE(firstSkill, 0) << "the demo role has a skill on its pad";
    // A slot that the pad lacks.
    ASSERT_FALSE(pad.getSkillButton(40));
    ASSERT_TRUE(create("create:rightpad,40,text=go"));
    EXPECT_EQ(stepNode(), pad.getSkillButton(firstSkill));

    // With no skill shown on the first five slots there is nothing to point at.
    for (int slot = 0; slot < 5; ++slot) {
        if (SkillButton* button = pad.getSkillButton(slot))
            button->setVisible(false);
    }
    EXPECT_FALSE(create("create:rightpad,40,text=go"));
    EXPECT_FALSE(create("create:rightpad,0,text=go"));

    // A forced guide that points at the pad takes the screens away from over it.
    guide->actionWithForce(true);
    runFrames(2);
    openBag();
    ASSERT_TRUE(create("create:rightpad,ok,text=go"));
    runFrames(2);
    EXPECT_FALSE(RoleBag::getInstance());
    guide->actionWithForce(false);
}

TEST_F(GuideTargets, TheTaskListTargetWaitsForTheOpenPanelAndTheNamedState) {
    // The packet lists one mission, number 7, with its goal not yet reached. That makes it a
    // mission for "find", and neither "take" nor "finish" may match it further down.
    Packet tasks = Packet(0x271B).u16(1).u32(7).u8(1).u8(1).u8(0).u8(1).string("Wolves at the gate");
    tasks.u8(1).string("Wolves slain 0/5").u8(0).u8(0).u8(0).u8(1);
    tasks.u32(sample::kTown).u8(0).string("Elder").u8(1).u8(30).u8(21).u32(101).u8(0).u16(0);
    TaskListNotifify& list = *userData().getTaskList(true);
    list.read(*received(tasks));
    // The list was read directly and not through the network, so the dispatcher is attached and
    // told by hand. It must be attached before the call, which goes through that very pointer, and
    // it then builds the rows that the guide searches.
    list.updateListener = TaskListDispatcher::getInstance();
    list.updateListener->listUpdate(nullptr);
    guide->setMissionId(7);

    // Folded, and not forced: nothing yet, and the panel stays as it is. (Entering the world unfolds it.)
    TouchTaskTeam::getInstance()->Fold(true);
    ASSERT_EQ(TouchTaskTeam::getInstance()->getCurState(), TouchTaskTeam::kFolded);
    EXPECT_FALSE(create("create:tasklist,find,text=go"));
    // The wait is as long as the one that lets a slide finish below. If the unforced create had
    // started the panel moving, it would no longer be folded by now.
    runFor(1.5);
    EXPECT_EQ(TouchTaskTeam::getInstance()->getCurState(), TouchTaskTeam::kFolded);

    // A forced guide turns the folded panel to its task page and slides it in.
    TouchTaskTeam::getInstance()->changeLableTeam();
    guide->actionWithForce(true);
    // Starting to open the panel does not yet count as finding the row: the create returns false
    // and relies on being tried again. A second try in mid-slide is refused too, since the row is
    // still moving.
    EXPECT_FALSE(create("create:tasklist,find,text=go"));
    EXPECT_EQ(MainController::taskTemState, TouchTaskTeam::kTaskTab);
    EXPECT_FALSE(create("create:tasklist,find,text=go")) << "still sliding";
    runFor(1.5);
    EXPECT_EQ(TouchTaskTeam::getInstance()->getCurState(), TouchTaskTeam::kUnfolded);
    guide->actionWithForce(false);

    // The row exists and the panel is open, so these two fail on the state alone: the mission has
    // been taken and is not finished.
    EXPECT_FALSE(create("create:tasklist,take,text=go"));
    EXPECT_FALSE(create("create:tasklist,finish,text=go"));
    ASSERT_TRUE(create("create:tasklist,find,text=go"));
    ShowMissionNode* row = TaskListDispatcher::getInstance()->getMissionDisplay(7);
    EXPECT_EQ(stepNode(), row);

    // Its pointer hides while the panel is folded, stays as it is while the panel slides, and shows once the
    // panel is open. (This guide is not in the scene: its frame's look at the pointers is called here.)
    engine::Node* holder = guide->getBoundHolder(row);
    ASSERT_NE(holder, nullptr);
    TouchTaskTeam& panel = *TouchTaskTeam::getInstance();
    // Makes sure of the panel's state, has the guide bring its pointers up to date, and reports
    // whether this one is shown. The state is checked first, so that a result is never credited to
    // the wrong phase of the slide.
    const auto looked = [&](TouchTaskTeam::State state) {
        EXPECT_EQ(panel.getCurState(), state);
        guide->guideNodeVisiableWithAddedNode();
        return holder->isVisible();
    };
    panel.Fold(true);
    EXPECT_FALSE(looked(TouchTaskTeam::kFolded));
    // The two slides give opposite answers. Opening starts with the pointer hidden, so it is still
    // hidden while sliding; closing starts with it shown, so it stays shown until the panel is
    // folded.
    panel.showNormal();
    runFrames(1);
    EXPECT_FALSE(looked(TouchTaskTeam::kSliding));
    runFor(1.5);
    EXPECT_TRUE(looked(TouchTaskTeam::kUnfolded));
    panel.showCollapse();
    runFrames(1);
    EXPECT_TRUE(looked(TouchTaskTeam::kSliding));
    runFor(1.5);
    EXPECT_FALSE(looked(TouchTaskTeam::kFolded));
    panel.Fold(false);

    // The list builds the row anew: the step waits for the new one, and only for a row in the named state.
    engine::Ref<engine::Node> rebuilt = engine::makeRef<engine::Node>();
    TaskListNotifyMission* mission = row->getNotifyMission();
    guide->mayBeCreateEffect(rebuilt.get(), mission);
    EXPECT_THAT(guide->getCurStepNodes(), ElementsAre(rebuilt));
    // With nothing left unfinished the mission no longer suits "find", so the offered row is
    // ignored and the step keeps the node it has. The value is put back afterwards because the
    // mission belongs to the shared list.
    mission->unfinished = 0;
    guide->mayBeCreateEffect(row, mission);
    EXPECT_THAT(guide->getCurStepNodes(), ElementsAre(rebuilt));
    mission->unfinished = 1;

    // Another mission's guide finds no row.
    guide->actionWithDestroy(false, false);
    // The list still holds mission 7 alone, so a guide of mission 8 has no row to point at,
    // although panel and state are right.
    guide->setMissionId(8);
    EXPECT_FALSE(create("create:tasklist,find,text=go"));
}

TEST_F(GuideTargets, ABagItemBeyondTheFirstPageTurnsTheBagFirst) {
    openBag();
    Packsack& bag = *Packsack::getInstance();
    ASSERT_EQ(bag.getCurPageIndex(), 0);
    const std::string create = "create:packsack," + std::to_string(kScroll) + ",text=go";
    // The first try finds the scroll on a hidden page, turns the bag towards it and returns false;
    // after the turn the same text succeeds. The member is called through this-> because the local
    // string of the same name hides it.
    EXPECT_FALSE(this->create(create));
    runFor(1);
    EXPECT_NE(bag.getCurPageIndex(), 0);
    ASSERT_TRUE(this->create(create));
    EXPECT_EQ(stepNode(), bag.getItemShow(kScrollSlot));
    EXPECT_EQ(guide->getSelectedTempId(), kScroll);
    saveScreenshot("guide-target-bag-page");

    // The item that the game saved for the guide; the gem form waits for the gem bag.
    guide->actionWithDestroy(false, false);
    // "auto" in place of a number takes the template id saved here, so the script need not know
    // which item the game handed out.
    guide->setSavedTmpId(kScroll);
    ASSERT_TRUE(this->create("create:packsack,auto,text=go"));
    EXPECT_EQ(stepNode(), bag.getItemShow(kScrollSlot));
    // Makes sure that this is not the gem bag, whose type is 20. The gem form then returns false
    // without ending the guide, because the gem bag may still be opened.
    ASSERT_NE(bag.getUIType(), 20);
    EXPECT_FALSE(this->create("create:packsack|gem,auto,text=go"));
    EXPECT_FALSE(guide->isClosing());
}

// A step that does not hold the touches lets the player close the bag under its pointer: it points at the
// cell again once the bag is open again.
TEST_F(GuideTargets, ABagClosedUnderItsPointerIsPointedAtAgainWhenItOpensAgain) {
    test::PackageBuilder package;
    package.add("/new_player/bag.ini",
                "[Condition]\nno_jump=1\n[1]\nInitAction=create:packsack," + std::to_string(kScroll) +
                    ",text=go\n",
                1'000'000);
    host.writeAsset("guide_bag.mpq", package.build());
    ASSERT_TRUE(qv::loadFileSystem("guide_bag.mpq"));
    openBag();
    engine::Ref<H> running(H::initInstance("bag.ini", 1));
    ASSERT_TRUE(running);
    ASSERT_TRUE(runUntil([&] { return !running->getCurStepNodes().empty(); }));
    ASSERT_EQ(running->getPointerHolders().size(), 1u);

    ASSERT_TRUE(tap("close"));
    // The pointer belongs to the bag's cell and goes with it. The guide's list of pointers must
    // follow, or it would hold one that is no longer on any screen.
    ASSERT_TRUE(runUntil([] { return !RoleBag::getInstance(); }));
    runFrames(3);
    EXPECT_TRUE(running->getPointerHolders().empty());
    // The player's next touch finds the closed bag's cell gone, and the step tries its create again.
    tap(engine::Point{400, 300});
    runFrames(3);
    EXPECT_TRUE(running->getCurStepNodes().empty());
    // Back in the init state the step has its create before it again and repeats it until a bag is
    // open.
    EXPECT_EQ(running->getWaitState(), H::init);

    openBag();
    ASSERT_TRUE(runUntil([&] { return !running->getCurStepNodes().empty(); }));
    // The cell is looked up in the bag that is open now. The opening after the close makes new
    // cells, so one remembered from the first bag would be the wrong thing to compare with.
    EXPECT_EQ(running->getCurStepNodes().back().get(), Packsack::getInstance()->getItemShow(kScrollSlot));
    EXPECT_EQ(running->getPointerHolders().size(), 1u);
    running->setClose(false);
    runFrames(2);
}

TEST_F(GuideTargets, TheProfessionTableChoosesTheItemOfTheRolesProfession) {
    openBag();
    const int pro = GameWorld::localUser()->getPro();
    // One more than the role's own number is certain to be a different profession, whichever role
    // the demo gives.
    const std::string other = std::to_string(pro + 1);
    const std::string mine = std::to_string(pro);
    struct Case {
        std::string selection;
        bool found;
    };
    // The table reads as a count, that many professions, then as many template ids in the same
    // order. If the role's profession is 1, the first case is "2|2|1|1|9101": profession 1 stands
    // second, so the second id, 9101, is taken. In the second case both columns are swapped and
    // the first id is taken. Choosing the wrong column would give item 1, which the bag lacks.
    const Case cases[] = {
        {"2|" + other + "|" + mine + "|1|" + std::to_string(kScroll), true},
        {"2|" + mine + "|" + other + "|" + std::to_string(kScroll) + "|1", true},
        {"2|" + other + "|" + other + "|" + std::to_string(kScroll) + "|" + std::to_string(kScroll), false},
        // Two professions but one template id: the table is short and finds nothing.
        {"2|" + mine + "|" + other + "|" + std::to_string(kScroll), false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.selection);
        guide->actionWithDestroy(false, false);
        // The page turns on the first try; the second finds the cell.
        guide = engine::makeRef<H>();
        // The result of this try is ignored on purpose. It may be false because the page has to
        // turn, or true when an earlier case has already turned it; the second try decides.
        create("create:packsack," + each.selection + ",text=go");
        runFor(0.5);
        EXPECT_EQ(create("create:packsack," + each.selection + ",text=go"), each.found);
        EXPECT_EQ(guide->isClosing(), !each.found) << "an item that the bag lacks ends the guide";
    }
}

TEST_F(GuideTargets, AMapUnitIsAimedAtAndTheMapKeepsItsTouch) {
    // A mask over the screen, so that the unit's hole shows where it is cut.
    const engine::Size screen = ui::UEEditDecode::getRealUsedScreenSize();
    // The mask takes its size from the guide, so the guide must fill the screen before
    // resetDrawPixel prepares the mask that the hole is cut into.
    guide->setSize(static_cast<uint16_t>(screen.width), static_cast<uint16_t>(screen.height));
    guide->setPosition(ui::UEEditDecode::getRealZeroPositon());
    guide->resetDrawPixel();
    ASSERT_TRUE(create("create:sprite," + std::to_string(kElderTemplate) + ",text=go"));
    Unit* elder = unit(kElder);
    ASSERT_TRUE(elder);
    EXPECT_EQ(guide->getCurSprite(), elder);
    // Pointing at a unit also makes it the role's aim, and marks that aim as chosen, just as the
    // player's own tap would.
    EXPECT_EQ(user().getAim(), elder);
    EXPECT_TRUE(user().aimChosen);
    // The map's touch unit waits for the touch; the unit itself is the step's pointer host.
    EXPECT_THAT(guide->getCurStepNodes(), Contains(engine::Ref<engine::Node>(MapTouchUnit::getInstance())));
    // The hole covers the figure, which stands above the unit's foot as its drawing rectangle says, and
    // spends the offset that the rectangle gave it.
    const engine::Rect drawn = elder->getRect();
    ASSERT_LT(drawn.origin.y, 0) << "the figure rises above its foot";
    const engine::Point foot = guide->convertToNodeSpace(elder->convertToWorldSpace({0, 0}));
    // The drawing rectangle counts y downwards from the foot, while the guide's space counts it
    // upwards, hence the minus signs. With the foot at (100, 50), an origin of (-20, -80) and a
    // size of 40 by 80, the middle is x = 100 - 20 + 20 = 100 and y = 50 + 80 - 40 = 90, which is
    // 40 above the foot.
    const engine::Point middle{foot.x + drawn.origin.x + drawn.size.width / 2,
                               foot.y - drawn.origin.y - drawn.size.height / 2};
    const engine::Image& mask = guide->getMaskImage();
    // The bounds are checked before the pixel is read, so that a unit standing off the screen
    // fails here with a clear cause. A pixel of 0 is one where the hole has been cut.
    ASSERT_TRUE(middle.x >= 0 && middle.y >= 0 && middle.x < mask.getWidth() && middle.y < mask.getHeight());
    EXPECT_EQ(mask.getPixel(static_cast<int>(middle.x), static_cast<int>(middle.y)), 0);
    EXPECT_EQ(guide->getHoleOffset(), engine::Point());
    // The same create put back while its pointer stands adds no second touch to wait for.
    ASSERT_TRUE(create("create:sprite," + std::to_string(kElderTemplate) + ",text=go"));
    EXPECT_EQ(
        std::ranges::count(guide->getCurStepNodes(), engine::Ref<engine::Node>(MapTouchUnit::getInstance())),
        1);
    EXPECT_EQ(guide->getPointerHolders().size(), 1u);
    EXPECT_EQ(guide->getHoleOffset(), engine::Point());

    // "lock" takes the unit that the player aims at. Without a hole for it, the offset waits for the step's
    // end.
    guide->actionWithDestroy(false, false);
    // "lock" finds the elder because the create above left it as the role's aim; no template
    // number is given. The offset kept here is the rectangle's corner with y turned upwards, so an
    // origin of (-20, -80) gives (-20, 80).
    ASSERT_TRUE(create("create:sprite,lock,text=go|noTouch"));
    EXPECT_EQ(guide->getCurSprite(), elder);
    EXPECT_EQ(guide->getHoleOffset(), engine::Point(drawn.origin.x, -drawn.origin.y));

    // Starting a new step clears what the last one left: the unit pointed at and the offset that
    // no hole had used. A leftover offset would shift the next step's hole.
    guide->newStepInit();
    EXPECT_FALSE(guide->getCurSprite());
    EXPECT_EQ(guide->getHoleOffset(), engine::Point());
    EXPECT_FALSE(create("create:sprite,999999,text=go")) << "no unit of that template";
}

TEST_F(GuideTargets, WhileAUnitIsPointedAtNoOtherCanBePicked) {
    ASSERT_TRUE(mountWaitingGuide());
    // A guide started with initInstance is needed here, since the picking of units is done by the
    // world and has to find the running guide by itself. The fixture's own guide only parses the
    // create text.
    const engine::Ref<NewPlayerHelper> running(NewPlayerHelper::initInstance("waiting.ini", 1));
    ASSERT_TRUE(running);
    ASSERT_TRUE(
        running->actionWithCreate(action("create:sprite," + std::to_string(kElderTemplate) + ",text=go")));
    const auto touchedAt = [&](const Unit* unit) {
        return world().checkTouchUnit(GameWorld::PickMode::Touch, unit->getPosition() - engine::Point{0, 10});
    };
    // The second way of picking searches around the role, over a range wide enough to take in
    // units far off. Both ways must respect the guide, or the action button could reach a unit
    // that a touch cannot.
    const auto found = [&] {
        return world().checkTouchUnit(GameWorld::PickMode::ActionButton, user().getPosition(), {4000, 4000});
    };
    // The check without the hold comes first. It proves that the teleporter can be picked at that
    // point, so the null below is due to the guide and not to a touch that missed.
    running->setEnable(false);
    ASSERT_EQ(touchedAt(unit(kTeleporter)), unit(kTeleporter))
        << "a guide that holds no touches leaves the map be";
    // As a forced step holds it.
    running->setEnable(true);
    EXPECT_EQ(touchedAt(unit(kTeleporter)), nullptr);
    EXPECT_EQ(touchedAt(unit(kElder)), unit(kElder));
    EXPECT_EQ(found(), unit(kElder));
}

TEST_F(GuideTargets, TheNpcMenuTargetIsTheRowOfTheNamedItem) {
    EXPECT_FALSE(create("create:npcmenu,Teleport,text=go")) << "no menu open";
    // The first tap takes aim, the second talks.
    tapUnit(kTeleporter);
    tapUnit(kTeleporter);
    // The menu may exist before its list does, so both are awaited, and the instance is tested
    // first because it is null until the server has answered.
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() && NpcMenu::getNpcMenu()->getMenuList(); }));
    ASSERT_TRUE(waitForText("Where shall I send you?"));
    EXPECT_FALSE(create("create:npcmenu,Sell,text=go"));
    ASSERT_TRUE(create("create:npcmenu,Teleport,text=go"));
    EXPECT_EQ(stepNode(), NpcMenu::getNpcMenu()->getNpcMenuItem("Teleport"));
}

TEST_F(GuideTargets, TheEquipmentTargetAsksOnceForTheWornListAndSortsItByPart) {
    // As a new role's, the demo hero's worn pieces have no socket punched yet.
    server.with([](sample::Realm& realm) {
        for (const auto& [slot, item] : realm.state<sample::Containers>().at(sample::Place::Equipment).items)
            realm.state<sample::Forge>().items[item.id].punched = 0;
    });
    RoleBag& bag = openBag();
    // The first create sends the request and fails for want of the answer. The second comes while
    // the answer is still on its way and must wait too, without sending another.
    EXPECT_FALSE(create("create:equip,autoCheckPunchingAndInset,text=go"));
    EXPECT_FALSE(create("create:equip,autoCheckPunchingAndInset,text=go"));
    waitForReplies();
    // This takes the one request out of the server's record, so the next line can show that no
    // second one followed. With the list received, the guide has also stopped listening for it.
    EXPECT_TRUE(server.next(0x280F).type);
    EXPECT_FALSE(server.received(0x280F)) << "asked once";
    EXPECT_THAT(SendHandler::listenedTypes(), testing::Not(Contains(0x2810)));

    // A record that is no equipment would count as 0xFF, behind the real parts, in keeping with
    // the order that the guide sorts into.
    std::vector<uint8_t> parts;
    for (const auto& record : guide->getEquipList())
        parts.push_back(record->equip ? record->equip->part : 0xFF);
    ASSERT_EQ(parts.size(), 2u) << "the training sword and the padded vest";
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));

    // A new role, which has punched nothing yet, is led to the first piece that takes a socket: the sword.
    userData().setGuideTag(0);
    ASSERT_TRUE(create("create:equip,autoCheckPunchingAndInset,text=go"));
    EXPECT_EQ(stepNode(), bag.getEquipShow()->getEquipByPart(parts.front()));
    // The count is that of the piece just pointed at, and none of the demo hero's pieces has a
    // socket. This sets up the next check, where a piece with sockets is wanted and none is worn.
    EXPECT_EQ(guide->curEquipSocketCount(), 0);
    // Once it has punched, it is led to a piece with sockets; it wears none, and the guide cannot go on.
    userData().setGuideTag(H::kTagPunched);
    EXPECT_FALSE(create("create:equip,autoCheckPunchingAndInset,text=go"));
    EXPECT_TRUE(guide->isClosing());
}

TEST_F(GuideTargets, ThePunchingTagChoosesBetweenAPieceWithoutSocketsAndOneWithThem) {
    RoleBag& bag = openBag();
    // A piece that allows a socket and has none, a piece whose sockets are punched, and no equipment at all.
    const sample::Item potion{
        .templateId = 204, .name = "Elixir", .kind = sample::Item::kConsumable, .icon = 38};
    const sample::Item vest{.templateId = 110,
                            .name = "Padded Vest",
                            .kind = sample::Item::kEquipment,
                            .subtype = sample::worn_slot::kBody,
                            .icon = 7};
    const sample::Item sword{.templateId = 100,
                             .name = "Training Sword",
                             .kind = sample::Item::kEquipment,
                             .subtype = sample::worn_slot::kWeapon,
                             .quality = 3,
                             .icon = 1};
    // The pieces are sent as potion, vest, sword, which is not the order that the guide should
    // keep. Sorted by part they must come out as sword, vest and, last, the potion, which has no
    // part.
    Packet reply = Packet(0x2810).u8(3);
    sample::writeDetail(reply, potion);
    sample::writeDetail(reply, vest);
    sample::writeDetail(reply, sword);

    struct Case {
        uint32_t tags;
        uint8_t part;
        int sockets;
    };
    // Before the first punch, the vest, which has no socket yet; after it, the sword, which has two.
    for (const Case& each : {Case{~H::kTagPunched, sample::worn_slot::kBody, 0},
                             Case{H::kTagPunched, sample::worn_slot::kWeapon, 2}}) {
        SCOPED_TRACE(each.tags);
        userData().setGuideTag(each.tags);
        guide = engine::makeRef<H>();
        // The create is needed although it fails: it is what makes the guide ask and wait. The
        // answer is then handed to the guide directly, so the test decides what the list holds.
        EXPECT_FALSE(create("create:equip,autoCheckPunchingAndInset,text=go"));
        guide->onReceived(*received(reply));
        const auto& list = guide->getEquipList();
        ASSERT_EQ(list.size(), 3u);
        // Only the first two records are sure to describe equipment; their pointers are checked
        // because the next lines read through them.
        ASSERT_TRUE(list[0]->equip && list[1]->equip);
        EXPECT_EQ(list[0]->equip->part, sample::worn_slot::kWeapon) << "sorted by part";
        EXPECT_EQ(list[1]->equip->part, sample::worn_slot::kBody);
        EXPECT_FALSE(list[2]->equip) << "what is no equipment goes last";

        ASSERT_TRUE(create("create:equip,autoCheckPunchingAndInset,text=go"));
        EXPECT_EQ(guide->curEquipSocketCount(), each.sockets);
        // The script asks whether the piece it points at has a socket.
        H::StepAction hasHole;
        guide->explainAction("if:curEqipHasHole,exit", hasHole);
        bool decided = false;
        // The condition gives its answer as the return value, true for the sword's two sockets and
        // false for the vest's none. It judges the piece that the last create chose, so it has to
        // follow that create.
        EXPECT_EQ(guide->actionWithIfDo(hasHole, decided), each.sockets != 0);
        EXPECT_EQ(stepNode(), bag.getEquipShow()->getEquipByPart(each.part));
        EXPECT_FALSE(create("create:equip,other,text=go")) << "only one way of picking is known";
    }
}

TEST_F(GuideTargets, ARefusedEmptyOrShortEquipmentListEndsTheGuide) {
    // Announces two records but carries one, so the reading runs out in the middle of the list.
    // Not even the record that was read in full may be kept: the list has to end up empty.
    Packet cutShort = Packet(0x2810).u8(2);
    sample::writeDetail(cutShort, sample::Item{.templateId = 100, .kind = sample::Item::kEquipment});
    // Three bad answers with one outcome. The guide stops listening, keeps no records and closes,
    // because the same create would otherwise be tried for ever against a list that will not come.
    for (Packet reply : {Packet::refusal(0x2810, "No."), Packet(0x2810).u8(0), cutShort}) {
        guide = engine::makeRef<H>();
        EXPECT_FALSE(create("create:equip,autoCheckPunchingAndInset,text=go"));
        EXPECT_THAT(SendHandler::listenedTypes(), Contains(0x2810));
        guide->onReceived(*received(reply));
        EXPECT_THAT(SendHandler::listenedTypes(), testing::Not(Contains(0x2810)));
        EXPECT_TRUE(guide->getEquipList().empty());
        EXPECT_TRUE(guide->isClosing());
    }

    // A guide that is gone before the answer comes stops listening with it.
    guide = engine::makeRef<H>();
    EXPECT_FALSE(create("create:equip,autoCheckPunchingAndInset,text=go"));
    // Dropping the last reference destroys the guide while its request is still open. It must take
    // itself off the list of listeners, or the answer awaited below would be delivered to an
    // object that is gone.
    guide = nullptr;
    EXPECT_THAT(SendHandler::listenedTypes(), testing::Not(Contains(0x2810)));
    waitForReplies();
}

TEST_F(GuideTargets, TheLastCreateGoesBackIntoTheListOfItsWaitState) {
    qv::IniSimpleToolA script;
    // "noTouch" lets the step go on inside its Init list without waiting for the button, and the
    // long sleep then holds it there. The create is thus already used up while its list still has
    // something in it.
    ASSERT_EQ(
        script.LoadData("[1]\nInitAction=create:upmenu,1,text=go|noTouch,uieffect/trail.gif sleep:1000\n"),
        qv::IniDocument::kOk);
    guide->takeScript(std::move(script));
    guide->setCurStep(1);
    guide->explainWithStep();
    guide->stepFrame();
    guide->stepFrame();
    ASSERT_EQ(guide->getLastCreateAction().type, H::kActionCreate);
    ASSERT_EQ(guide->getWaitState(), H::init);
    const auto initTypes = [this] {
        std::vector<int> types;
        for (const H::StepAction& each : guide->getStepActions(H::StepList::init))
            types.push_back(each.type);
        return types;
    };
    ASSERT_THAT(initTypes(), ElementsAre(H::kActionSleep));

    // The create goes to the head of the list, before the sleep, so that it is the next action to
    // run. It is marked as restored, which tells it apart from the same create read from the
    // script.
    guide->restoreLastCreateAction();
    EXPECT_THAT(initTypes(), ElementsAre(H::kActionCreate, H::kActionSleep));
    EXPECT_TRUE(guide->getStepActions(H::StepList::init)[0].restored);

    // Sets the pointer field of the remembered create to "null". Put back after this, it would
    // find its target again but show no arrow or text.
    guide->eraseLastCreateActionArrowTextBox();
    EXPECT_EQ(guide->getLastCreateAction().params[2], "null");
    EXPECT_TRUE(guide->getLastCreateAction().boxErased);

    // A create of another step is put back only once its box was erased.
    guide->setCurStep(2);
    guide->restoreLastCreateAction();
    EXPECT_THAT(initTypes(), ElementsAre(H::kActionCreate, H::kActionCreate, H::kActionSleep));
}

TEST_F(GuideTargets, TheLastCreateGoesBackByTheWaitStateOnlyWhenItMay) {
    using L = H::StepList;
    // The step's lists that are watched. Each case compares all six, so a create that landed in
    // the wrong one is noticed as well as one that is missing.
    constexpr std::array kLists{L::init, L::normal, L::touch, L::ended, L::fail, L::fork};
    const std::string create = "create:upmenu,1,text=go|noTouch";
    struct Case {
        std::string name;
        /// The step's lists after the create in the Init list.
        std::string lists;
        // The state the guide was in before the present one. It matters for touch, which has no
        // place of its own for the create and falls back on where the step came from.
        H::tStepWatiState previous;
        H::tStepWatiState state;
        /// The list whose head becomes the create; none when it goes nowhere.
        std::optional<L> into;
        bool pending;
        H::tStepWatiState after;
        /// The step that is current when the create is put back.
        int16_t step = 1;
    };
    // In the touch state the guide returns to the previous state, but puts the create there only
    // if that state is normal and its list has run empty. In the pending state the create becomes
    // the pending action instead of entering a list. While a wait is being tried, or when the step
    // has changed, nothing is put back.
    const Case cases[] = {
        {"normal", " sleep:1000\nNormalAction=sleep:5", H::init, H::normal, L::normal, false, H::normal},
        {"fail", " sleep:1000\nFailAction=sleep:5", H::init, H::fail, L::fail, false, H::fail},
        {"ended", " sleep:1000\nEndedAction=sleep:5", H::init, H::ended, L::ended, false, H::ended},
        {"touch after an empty list", " sleep:1000", H::normal, H::touch, L::normal, false, H::normal},
        {"touch after a list with actions", " sleep:1000\nNormalAction=sleep:5", H::normal, H::touch,
         std::nullopt, false, H::normal},
        {"touch after the Fail list", " sleep:1000", H::fail, H::touch, std::nullopt, false, H::fail},
        {"pending", " sleep:1000", H::init, H::pending, std::nullopt, true, H::pending},
        {"idle", " sleep:1000", H::init, H::idle, std::nullopt, false, H::idle},
        {"a wait is tried", " waitCreateGui:nowhere/ui_none.gui.xml", H::init, H::init, std::nullopt, false,
         H::init},
        {"another step", " sleep:1000", H::init, H::init, std::nullopt, false, H::init, 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        guide = engine::makeRef<H>();
        qv::IniSimpleToolA script;
        ASSERT_EQ(script.LoadData("[1]\nInitAction=" + create + each.lists + "\n"), qv::IniDocument::kOk);
        guide->takeScript(std::move(script));
        guide->setCurStep(1);
        guide->explainWithStep();
        guide->stepFrame();
        guide->stepFrame();
        ASSERT_EQ(guide->getLastCreateAction().type, H::kActionCreate);
        // Both calls are needed: the guide remembers the state it leaves, so setting first the
        // previous and then the present state gives it the history that the case describes.
        guide->setWaitState(each.previous);
        guide->setWaitState(each.state);
        // Set after the create has run, so that in the last case the remembered create belongs to
        // step 1 while step 2 is current.
        guide->setCurStep(each.step);
        std::array<size_t, kLists.size()> before{};
        for (size_t i = 0; i < kLists.size(); ++i)
            before[i] = guide->getStepActions(kLists[i]).size();

        guide->restoreLastCreateAction();
        for (size_t i = 0; i < kLists.size(); ++i) {
            const std::vector<H::StepAction>& list = guide->getStepActions(kLists[i]);
            // An empty optional equals no list, so in the cases without a destination all six
            // lists must keep their size. Otherwise the one named must have grown by one, with the
            // create at its head.
            if (each.into == kLists[i]) {
                ASSERT_EQ(list.size(), before[i] + 1);
                EXPECT_EQ(list.front().type, H::kActionCreate);
                EXPECT_TRUE(list.front().restored);
            } else {
                EXPECT_EQ(list.size(), before[i]) << "list " << i;
            }
        }
        EXPECT_EQ(guide->getPendingAction().type == H::kActionCreate, each.pending);
        EXPECT_EQ(guide->getWaitState(), each.after);
    }
}

TEST_F(GuideTargets, AfterAChangeOfMapTheGuidePointsAgainAtItsTarget) {
    test::PackageBuilder package;
    package.add("/new_player/pointing.ini",
                "[Condition]\nno_jump=1\n[1]\nInitAction=create:upmenu,1,text=go\n", 1'000'000);
    host.writeAsset("guide_targets.mpq", package.build());
    ASSERT_TRUE(qv::loadFileSystem("guide_targets.mpq"));
    engine::Ref<H> running(H::initInstance("pointing.ini", 1));
    ASSERT_TRUE(running);
    runFrames(2);
    ASSERT_EQ(running->getWaitState(), H::touch) << "the step waits for its button to be touched";
    // The reference keeps the old button alive through the change of map. Without it the new
    // button might be given the same address, and the check that the two differ would mean
    // nothing.
    const engine::Ref<engine::Node> before(running->getCurStepNodes().back());
    EXPECT_EQ(before.get(), hud().getMenuButton(MainUI::kActivityButton));
    EXPECT_FALSE(running->getLastCreateAction().restored);

    travelTo(sample::kField, {12, 22});
    runFrames(2);
    // The guide outlives the old map's scene and has to be moved into the new one, or it would
    // receive no more frames and could not point at anything.
    ASSERT_EQ(running->getParent(), GameScene::getInstance()->getScene());
    // The create went back into the list that ran it, and found the button of the new map's HUD.
    EXPECT_TRUE(running->getLastCreateAction().restored);
    ASSERT_FALSE(running->getCurStepNodes().empty());
    EXPECT_EQ(running->getCurStepNodes().back().get(), hud().getMenuButton(MainUI::kActivityButton));
    EXPECT_NE(running->getCurStepNodes().back(), before);
    EXPECT_EQ(running->getWaitState(), H::touch);
    ASSERT_EQ(running->getPointerHolders().size(), 1u) << "the old HUD took its pointer along";
    EXPECT_EQ(running->getPointerHolders()[0]->getParent(),
              hud().getMenuButton(MainUI::kActivityButton)->getParent());
    running->setClose(false);
    runFrames(2);
}

TEST_F(GuideTargets, TheItemDetailTargetIsAButtonOfThePopUpOfTheSelectedItem) {
    SendHandler::getPacksack();
    waitForReplies();
    // The red potion has a use button.
    PropItemDisplay* potion = userData().getPacksack()->getItem(13);
    ASSERT_TRUE(potion);
    // The pop-up is opened straight from the item and not by a tap in the bag, so the guide has no
    // selected item that matches it. That is what the plain form below is refused for.
    engine::Ref<ItemDetail> popUp(ItemDetail::roleBagAndEquipNode(potion, ItemContext::Bag, true, false));
    openScreen(popUp);
    ASSERT_TRUE(runUntil([&] { return popUp->getDetail() && popUp->isVisible(); }));
    runFor(0.6);
    ASSERT_TRUE(popUp->getButtonWithIndex(0));

    // Another item was chosen in the bag: the button names no component of the layout either.
    EXPECT_FALSE(create("create:wupin/ui_wupin.gui.xml,0,text=go"));
    // "|noId" after the button's index drops the comparison with the selected item, so the same
    // button is found.
    ASSERT_TRUE(create("create:wupin/ui_wupin.gui.xml,0|noId,text=go"));
    EXPECT_EQ(stepNode(), popUp->getButtonWithIndex(0));
    EXPECT_TRUE(guide->isTouchUpCheck());
    saveScreenshot("guide-target-item-detail");
}

TEST_F(GuideTargets, TheMainMenuTargetWaitsUntilTheMenuHasSlidIn) {
    EXPECT_FALSE(create("create:kuang/ui_zhucaidan.gui.xml,5,text=go")) << "no menu";
    ASSERT_TRUE(tap("nk2"));
    ASSERT_TRUE(MainMenuUI::getInstance());
    // The menu may already stand in full when the tap returns, and then there is no half-open
    // moment to test. If it is still sliding, the create must fail, yet the guide has already
    // noted which kind of screen it is after.
    if (!MainMenuUI::getInstance()->isFullVisible()) {
        EXPECT_FALSE(create("create:kuang/ui_zhucaidan.gui.xml,5,text=go"));
        EXPECT_EQ(guide->getSurfaceKind(), 1);
    }
    ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
    ASSERT_TRUE(create("create:kuang/ui_zhucaidan.gui.xml,5,text=go"));
    ui::UESurfaceNode* surface =
        ui::UEEditDecode::getInstance()->getSurfaceWithName("kuang/ui_zhucaidan.gui.xml");
    EXPECT_EQ(stepNode(), surface->findUENode("5"));

    // The whole layout is pointed at, but no touch on it ends the step.
    guide->actionWithDestroy(false, false);
    ASSERT_TRUE(create("create:kuang/ui_zhucaidan.gui.xml,null,text=go"));
    // No node to touch although the create succeeded: a script can point at a whole menu and let
    // something else end the step.
    EXPECT_TRUE(guide->getCurStepNodes().empty());
    EXPECT_FALSE(create("create:kuang/ui_zhucaidan.gui.xml,noSuchButton,text=go"));
    // A path goes on only through nested layouts.
    EXPECT_FALSE(create("create:kuang/ui_zhucaidan.gui.xml,5|inner,text=go"));
    guide->actionWithDestroy(false, false);
    EXPECT_EQ(guide->getSurfaceKind(), 0);
}

// A pointer on the main menu is lost with the menu, touched or not: the step waits for the menu again.
TEST_F(GuideTargets, TheMainMenuClosedUnderItsPointerIsPointedAtAgainWhenItOpensAgain) {
    test::PackageBuilder package;
    package.add("/new_player/menu.ini",
                "[Condition]\nno_jump=1\n[1]\nInitAction=create:kuang/ui_zhucaidan.gui.xml,5,text=go\n",
                1'000'000);
    host.writeAsset("guide_menu.mpq", package.build());
    ASSERT_TRUE(qv::loadFileSystem("guide_menu.mpq"));
    engine::Ref<H> running(H::initInstance("menu.ini", 1));
    ASSERT_TRUE(running);
    ASSERT_TRUE(tap("nk2"));
    // The guide started before the menu was opened and has been trying since then; one pointer
    // shows that it found the button once the menu had slid in.
    ASSERT_TRUE(runUntil([&] { return running->getPointerHolders().size() == 1; }));

    // A touch beside the menu folds it away; it is no touch of the step.
    tap(engine::Point{700, 240});
    ASSERT_TRUE(runUntil([] { return !MainMenuUI::getInstance(); }));
    runFrames(3);
    EXPECT_TRUE(running->getPointerHolders().empty());
    // No touch of the step was made, so it goes back to init and not on to its next list.
    EXPECT_EQ(running->getWaitState(), H::init);

    ASSERT_TRUE(tap("nk2"));
    ASSERT_TRUE(runUntil([&] { return !running->getPointerHolders().empty(); }));
    const auto menus = ui::UEEditDecode::getInstance()->getMultiSurfaceWithName("kuang/ui_zhucaidan.gui.xml");
    ASSERT_FALSE(menus.empty());
    ASSERT_EQ(running->getCurStepNodes().size(), 1u);
    // The layout's surfaces are listed from the oldest to the newest. The last one is the menu
    // just opened, and the button must be that one's, even if the first menu were still listed.
    EXPECT_EQ(running->getCurStepNodes().back().get(), menus.back()->findUENode("5"));
    running->setClose(false);
    runFrames(2);
}

TEST_F(GuideTargets, ALayoutTargetIsOnTheNewestSurfaceAndAHiddenDurabilityFigureEndsTheGuide) {
    const std::string layout = "kuang/ui_zhujiemian_naijiu.gui.xml";
    const std::string figure = "create:" + layout + ",naijiu,text=go";
    ui::UEEditDecode& decode = *ui::UEEditDecode::getInstance();
    ui::UESurfaceNode* column = decode.getSurfaceWithName(layout);
    ASSERT_TRUE(column && column->findUENode("naijiu"));
    // Hidden is this figure's normal state while nothing is worn out. There is no point in waiting
    // for it to appear, so the create closes the guide instead of just failing.
    ASSERT_FALSE(column->findUENode("naijiu")->isVisible()) << "nothing is worn out";
    EXPECT_FALSE(create(figure));
    EXPECT_TRUE(guide->isClosing());

    // Another surface of the same layout, made later, is the one pointed at.
    guide = engine::makeRef<H>();
    ui::UESurfaceNode* newer = decode.createFromFile(layout);
    ASSERT_TRUE(newer);
    hud().addChild(newer);
    newer->findUENode("naijiu")->setVisible(true);
    // Both surfaces hold a component of that name, but only the newer one's is visible. Had the
    // guide picked the older surface, the create would have failed and closed the guide as it did
    // above.
    ASSERT_TRUE(create(figure));
    EXPECT_EQ(stepNode(), newer->findUENode("naijiu"));
    EXPECT_FALSE(guide->isClosing());
    decode.closeSurface(newer);
    runFrames(2);
}

TEST_F(GuideTargets, APathOfNamesGoesOnOnlyThroughShownNestedLayouts) {
    const std::string layout = "showcase/ui_showcase.gui.xml";
    ui::UEEditDecode& decode = *ui::UEEditDecode::getInstance();
    ui::UESurfaceNode* surface = decode.createFromFile(layout);
    ASSERT_TRUE(surface);
    hud().addChild(surface);
    // A nested layout is a file node with names of its own. The path "card|frame" therefore finds
    // "card" on the surface first and then looks for "frame" inside it.
    auto* card = dynamic_cast<ui::UEPFileNode*>(surface->findUENode("card"));
    ASSERT_TRUE(card);
    qv_uiedit::UEComponent* frame = card->findUENode("frame");
    ASSERT_TRUE(frame);
    // The first name is taken shown or not; each further one only while it is shown.
    card->setVisible(false);
    struct Case {
        std::string path;
        bool frameShown;
        engine::Node* expected;
    };
    const Case cases[] = {
        {"card", true, card},
        {"card|frame", true, frame},
        {"card|frame", false, nullptr},
        {"card|nothing", true, nullptr},
        // A label holds no layout to go on into.
        {"status|frame", true, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.path + (each.frameShown ? "" : " (hidden)"));
        guide->actionWithDestroy(false, false);
        // Set anew for each case, both ways, because the cases share one surface and the third of
        // them hides the frame.
        frame->setVisible(each.frameShown);
        EXPECT_EQ(create("create:" + layout + "," + each.path + ",text=go"), each.expected != nullptr);
        EXPECT_EQ(stepNode(), each.expected);
        // A target found by its names leaves the touch-ups to the layout's own report.
        EXPECT_FALSE(guide->isTouchUpCheck());
        // A path that finds nothing is a reason to try again, not to stop: unlike the durability
        // figure, a missing name leaves the guide running.
        EXPECT_FALSE(guide->isClosing());
    }
    decode.closeSurface(surface);
    runFrames(2);
}

TEST_F(GuideTargets, TheConfirmBoxTargetWaitsUntilTheBoxHasGrown) {
    PopUpUI* box = openConfirmBox({.text = "Go on?"});
    ASSERT_TRUE(box);
    // The button's name is read from the box, so the create text follows the layout whatever the
    // component is called there.
    const auto* ok = dynamic_cast<qv_uiedit::UEComponent*>(box->getOkButton());
    ASSERT_TRUE(ok);
    const std::string create = "create:denglu_ui/ui_tanchu.gui.xml," + ok->getName() + ",text=go";
    runFrames(1);
    ASSERT_LT(box->getScaleX(), 1.0f);
    EXPECT_FALSE(this->create(create));
    // The box can be answered before it has reached its full size. The target is refused until the
    // scale is 1, since a hole cut earlier would fit a button that is still growing.
    ASSERT_TRUE(waitForConfirm());
    // Waiting for an answer, but still growing.
    EXPECT_FALSE(this->create(create));
    ASSERT_TRUE(runUntil([box] { return box->getScaleX() >= 1.0f; }, 1));
    ASSERT_TRUE(this->create(create));
    EXPECT_EQ(stepNode(), box->getOkButton());
}

TEST_F(GuideTargets, TheWorldMapTargetIsTheButtonOfTheNpc) {
    EXPECT_FALSE(create("create:worldmap_npc,102,text=go")) << "no world map";
    WorldMapListener::Instance()->Init();
    waitForReplies();
    ASSERT_TRUE(WorldMapManager::getWorldMapManager());
    const WorldMap& map = *WorldMapManager::getWorldMapManager()->getWorldMap();
    ASSERT_TRUE(create("create:worldmap_npc,102,text=go"));
    EXPECT_EQ(stepNode(), map.GetNPCNodeByTempId(102));
    EXPECT_FALSE(create("create:worldmap_npc,999,text=go"));
}

// On a region screen the target is the map's button whose tag is the script's number, wherever it stands.
TEST_F(GuideTargets, TheRegionMapTargetIsTheMapButtonOfTheScriptsNumber) {
    ui::UEEditDecode& decode = *ui::UEEditDecode::getInstance();
    ui::UESurfaceNode* surface = decode.createFromFile("map/ui_ditu1.gui.xml");
    ASSERT_TRUE(surface);
    hud().addChild(surface);
    ui::UEPCanvas* map = surface->findUECanvas("map");
    ASSERT_TRUE(map);
    std::vector<ui::UEPButton*> regions;
    // The tags differ from the order of adding, so a number read as a position would be found out.
    // The script's 3 must give the second button added; 2 must give nothing, although there are
    // two buttons; and "go" is no number at all.
    for (const int tag : {7, 3}) {
        regions.push_back(engine::create<ui::UEPButton>());
        regions.back()->setUEUserTag(tag);
        map->addChild(regions.back());
    }
    bool wait = false;
    // The function is called directly, so the first field of the text, "x", plays no part here and
    // only the second one is read.
    EXPECT_EQ(guide->createFormXmlSurfaceWorldMap(surface, action("create:x,3,text=go"), wait), regions[1]);
    EXPECT_EQ(guide->createFormXmlSurfaceWorldMap(surface, action("create:x,2,text=go"), wait), nullptr)
        << "no button of that tag, though the map holds a second";
    EXPECT_EQ(guide->createFormXmlSurfaceWorldMap(surface, action("create:x,go,text=go"), wait), nullptr);
    decode.closeSurface(surface);
    runFrames(2);
}

TEST_F(GuideTargets, TheShopTargetTurnsToItsPageAndRemembersTheItem) {
    EXPECT_FALSE(create("create:npcshop,Fishing Line,text=go")) << "no shop";
    const UnitId grocer = toUnitId(sample::makeId(sample::kNpcUnit, 102));
    openScreen(NpcTrade::node(&grocer, nullptr, mainScreenStack(), eNpcTradeType::Ordinary));
    waitForReplies();
    NpcTradeUI& shop = *NpcTradeUI::getInstance();
    EXPECT_FALSE(create("create:npcshop,Fishing Line,text=go")) << "it lies on another page";
    // The page number before the bar turns the shop to that page, and the item is then found there
    // by its name. Without the number the page on display is searched and left as it is.
    ASSERT_TRUE(create("create:npcshop,1|Fishing Line,text=go"));
    EXPECT_EQ(shop.getCurrentPage(), 1);
    PropItemDisplay* item = nullptr;
    EXPECT_EQ(stepNode(), shop.getItemNode("Fishing Line", item));
    // The name is enough for the script, but the guide also keeps the item's template id, so that
    // later steps can recognise the same item.
    EXPECT_EQ(guide->getSelectedTempId(), 407u);
}

TEST_F(GuideTargets, TheHomelandScrollsToABuildingBeyondItsEdge) {
    user().setLevel(30);
    ASSERT_TRUE(tap("nk2"));
    ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
    ASSERT_TRUE(tap("5"));
    runFor(0.5);
    ui::UESurfaceNode* surface =
        ui::UEEditDecode::getInstance()->getSurfaceWithName("jiayuan/ui_jiayuan.gui.xml");
    ASSERT_TRUE(surface);
    // The create brings the building into view and finds it in the same call, so there is no
    // second try as with the bag's pages.
    ASSERT_TRUE(create("create:jiayuan/ui_jiayuan.gui.xml,yld,text=go"));
    EXPECT_EQ(stepNode(), surface->findUENode("yld"));
    EXPECT_FALSE(create("create:jiayuan/ui_jiayuan.gui.xml,noSuchBuilding,text=go"));
    saveScreenshot("guide-target-homeland");
}

TEST_F(GuideTargets, TheFashionMaterialTargetIsTheTickOfTheMaterialThatTheBagHolds) {
    EXPECT_FALSE(create("create:fashion_select," + std::to_string(kScroll) + ",text=go")) << "no list";
    openBag();
    const PropItemDisplay* scroll = Packsack::getInstance()->getPropItemDisplay(kScrollSlot);
    ASSERT_TRUE(scroll && scroll->templateId == kScroll);
    auto offer = std::make_shared<FashionCompResponse>();
    // The offer names its materials by unit id, while the script gives a template id, so the guide
    // has to go through the bag: 9101 is found there, its unit id is looked up in the offer, and
    // the match is row 1. The shirt in row 0 keeps the answer from being right by chance.
    offer->items = {FASHIONITEM{.name = "Linen Shirt", .exp = 40},
                    FASHIONITEM{.unitId = scroll->unitId, .name = "Guide Scroll", .exp = 50}};
    openScreen(FashionCompSelect::node(offer, 0));
    runFor(0.5);
    ASSERT_TRUE(findNode<FashionCompSelect>());
    ASSERT_TRUE(Packsack::getInstance()) << "the bag stays open under the list";

    ASSERT_TRUE(create("create:fashion_select," + std::to_string(kScroll) + ",text=go"));
    EXPECT_EQ(stepNode(), findNode<FashionCompSelect>()->getCheckNodeWithTempId(int(kScroll)));
    EXPECT_EQ(dynamic_cast<qv_uiedit::UEComponent*>(stepNode())->getTag(), 1) << "the second row's tick";
    EXPECT_FALSE(create("create:fashion_select,204,text=go")) << "the bag holds no such material";
    // The third way to fail: the item lies in the bag but the list does not offer it. Both lookups
    // must succeed, and the field must be a number.
    const PropItemDisplay* first = Packsack::getInstance()->getPropItemDisplay(0);
    ASSERT_TRUE(first && first->templateId != kScroll);
    EXPECT_FALSE(create("create:fashion_select," + std::to_string(first->templateId) + ",text=go"))
        << "the list does not offer the bag's first item";
    EXPECT_FALSE(create("create:fashion_select,tick,text=go"));
}

/// A role of a level that opens the divination and the soul tree.
class GuideTargetsOfLaterScreens : public GuideTargets {
protected:
    void prepare(sample::Realm& realm) override {
        GuideTargets::prepare(realm);
        // Set after the base class has filled the realm, so that the higher level is the one the
        // role enters the game with.
        realm.state<sample::Role>().level = 45;
    }
    // Waits for the entry itself before tapping it, as the menu slides in. A failed ASSERT leaves
    // this helper alone and the calling test goes on, so the tests check the screen they expect
    // for themselves.
    void fromMainMenu(const std::string& entry) {
        ASSERT_TRUE(tap("nk2"));
        ASSERT_TRUE(runUntil([this, entry] { return isShown(entry); }, 2));
        ASSERT_TRUE(tap(entry));
    }
};

TEST_F(GuideTargetsOfLaterScreens, TheDivinationTargetsAreItsCardCells) {
    EXPECT_FALSE(create("create:new_blood_soul,,text=go")) << "no divination screen";
    fromMainMenu("1");
    ASSERT_TRUE(runUntil([this] { return isShown("xuehun"); }, 2));
    ASSERT_TRUE(tap("xuehun"));
    waitForReplies();
    // Three things have to come together: the screen, its layout with the button shown, and the
    // end of the network wait, which would otherwise lie over the cards.
    ASSERT_TRUE(runUntil([this] { return CDivine::getDivine() && isShown("but6") && !netWaitShown(); }));
    ASSERT_TRUE(create("create:new_blood_soul,,text=go"));
    bool rebuilt = false;
    EXPECT_EQ(stepNode(), CDivine::getDivine()->getCardPack()->getFirstColorItem(rebuilt));
    saveScreenshot("guide-target-card-pack");

    // An equipped card's cell on the divination layout.
    guide->actionWithDestroy(false, false);
    ui::UESurfaceNode* surface = CDivine::getDivine()->getSurface();
    ASSERT_TRUE(create("create:xuehun/ui_xuehun.gui.xml,itemshow1,text=go"));
    // The name leads to the cell's place on the layout, but the target is the first child inside
    // it, which is the card that takes the touch.
    EXPECT_EQ(stepNode(), *surface->findUENode("itemshow1")->getChildren().begin());
    EXPECT_TRUE(guide->isTouchUpCheck());
    EXPECT_FALSE(create("create:xuehun/ui_xuehun.gui.xml,itemshowX,text=go"));

    // The swallow panel, once the server offers food for the first equipped card.
    EXPECT_FALSE(create("create:blood_soul_swallow,,text=go")) << "no swallow panel";
    CDivine& divine = *CDivine::getDivine();
    sample::Packet list(0);
    CCardAtt tapped;
    // The card's values are copied inside the call because the realm belongs to the server. The
    // food list is built there too, for the same card id, so that what is pushed below fits the
    // card set as clicked.
    server.with([&](sample::Realm& realm) {
        const sample::BloodCard& card = sample::divineCards(realm).equipped.front();
        tapped.id = card.id;
        tapped.slot = card.slot;
        tapped.nameId = card.nameId;
        tapped.colour = card.colour;
        tapped.animId = card.animId;
        tapped.level = card.level;
        tapped.progress = card.progress;
        tapped.equipped = true;
        list = sample::swallowList(realm, card.id);
    });
    // The clicked card is set before the list is pushed, in the order of a real tap, where the
    // player chooses a card and the server then answers for it.
    divine.setClickCard(tapped);
    server.push(list);
    waitForReplies();
    runFrames(2);
    ASSERT_TRUE(divine.getSwllow());
    // Without a card to offer, the panel would be open and the create would still fail, so the
    // test first makes sure that there is one.
    ASSERT_TRUE(divine.getSwllow()->getFirstColorItem());
    guide->actionWithDestroy(false, false);
    ASSERT_TRUE(create("create:blood_soul_swallow,,text=go"));
    EXPECT_EQ(stepNode(), divine.getSwllow()->getFirstColorItem());

    // The swallow panel's own layout has no handler: its buttons are found by name.
    guide->actionWithDestroy(false, false);
    const std::string swallow = CSwallowUI::kLayout;
    ASSERT_TRUE(create("create:" + swallow + ",but6,text=go"));
    EXPECT_EQ(stepNode(), ui::UEEditDecode::getInstance()->getSurfaceWithName(swallow)->findUENode("but6"));
}

TEST_F(GuideTargetsOfLaterScreens, TheSoulStoneTargetIsTheButtonOfItsPlace) {
    openScreen(SoulStoneMenu::create());
    waitForReplies();
    const SoulStoneMenu* page = findNode<SoulStoneMenu>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(create("create:hunji/ui_fenghun2.gui.xml,hj3,text=go"));
    // The expected button comes from the page and not from the layout's component, because for
    // this layout the page itself keeps the buttons by the name of their place.
    EXPECT_EQ(stepNode(), page->getSoulStoneButton("hj3"));
    EXPECT_TRUE(guide->isTouchUpCheck());
    EXPECT_FALSE(create("create:hunji/ui_fenghun2.gui.xml,nothing,text=go"));
}

TEST_F(GuideTargetsOfLaterScreens, TheSoulTreeTargetIsAnItemOfTheTree) {
    fromMainMenu("2");
    waitForReplies();
    ASSERT_TRUE(SoulMenu::getInstance());
    ASSERT_TRUE(tap("num2"));
    waitForReplies();
    runFor(0.5);
    const SoulSkill* tree = SoulMenu::getInstance()->getSoulSkill();
    ASSERT_TRUE(tree);
    ASSERT_TRUE(tree->getTouchSoulItemById(1));
    // The number after the bar is the id of a soul item, which the tree looks up itself. The
    // surface kind noted below is 2, where the main menu gave 1.
    ASSERT_TRUE(create("create:hunji/ui_huiji_zhuhun.gui.xml,itemshow|1,text=go"));
    EXPECT_EQ(stepNode(), tree->getTouchSoulItemById(1));
    EXPECT_EQ(guide->getSurfaceKind(), 2);
}

TEST_F(GuideTargets, TheMissionPopUpTargetWaitsForThePopUpOfTheGuidesMission) {
    constexpr uint32_t kElderMission = 1001;
    // The task list arrives from the server some time after the role has entered, and the
    // dispatcher has to exist before its rows can be read.
    ASSERT_TRUE(runUntil([this] {
        const TaskListNotifify* tasks = userData().getTaskList(false);
        return tasks && !tasks->missions.empty() && TaskListDispatcher::getInstance();
    }));
    ASSERT_TRUE(tap("renwu"));
    runFor(1.5);
    guide->setMissionId(kElderMission);
    // The mission is on offer: its row is the target of a "take".
    ASSERT_TRUE(create("create:tasklist,take,text=go"));
    EXPECT_EQ(stepNode(), TaskListDispatcher::getInstance()->getMissionDisplay(kElderMission));

    const std::string accept = "create:renwu/ui_renwu_tanchu.gui.xml,js,text=go";
    EXPECT_FALSE(create(accept)) << "no pop-up";
    ASSERT_TRUE(tapText("The elder's call"));
    waitForReplies();
    ui::UESurfaceNode* surface =
        ui::UEEditDecode::getInstance()->getSurfaceWithName("renwu/ui_renwu_tanchu.gui.xml");
    ASSERT_TRUE(surface);
    ASSERT_TRUE(create(accept));
    EXPECT_EQ(stepNode(), surface->findUENode("js"));
    saveScreenshot("guide-target-mission-pop-up");

    // The same pop-up with the same button is still open, and only the guide's mission has
    // changed. Pointing here would lead the player to accept the wrong one.
    guide->setMissionId(kElderMission + 1);
    EXPECT_FALSE(create(accept)) << "the pop-up shows another mission than the guide's";
}

TEST_F(GuideTargets, DuringAutomaticFightingTheFightButtonTargetIsTheStopButton) {
    SendHandler::startOnHook();
    ASSERT_TRUE(runUntil([this] { return userData().isOnHook(); }));
    runFrames(2);
    engine::Node* start = hud().getMenuButton(MainUI::kAutoFightButton);
    engine::Node* stop = hud().getMenuButton(MainUI::kStopFightButton);
    ASSERT_TRUE(start && stop);
    // The start button is hidden while automatic fighting goes on. A pointer on it would lead
    // nowhere, so the same script number is turned to the stop button that stands in for it.
    ASSERT_FALSE(start->isVisible());
    ASSERT_TRUE(create("create:upmenu,3,text=go"));
    EXPECT_EQ(stepNode(), stop);

    // Without the stop button the hidden one stays the target.
    guide->actionWithDestroy(false, false);
    // With no stop button to turn to, the create still succeeds and returns the hidden start
    // button: being hidden is not by itself a reason to refuse a menu button.
    stop->removeFromParent();
    ASSERT_TRUE(create("create:upmenu,3,text=go"));
    EXPECT_EQ(stepNode(), start);
}

TEST_F(GuideTargets, TheManorTargetsAreAFieldAndASeedOfTheStrip) {
    user().setLevel(30);
    ASSERT_TRUE(tap("nk2"));
    ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance()->isFullVisible(); }, 1));
    ASSERT_TRUE(tap("5"));
    ASSERT_TRUE(tap("zy"));
    waitForReplies();
    ASSERT_TRUE(ManorUI::getInstance());
    ui::UESurfaceNode* manor =
        ui::UEEditDecode::getInstance()->getSurfaceWithName("zhuanyuan/ui_zhuangyuan1.gui.xml");
    ASSERT_TRUE(manor);
    ASSERT_TRUE(create("create:zhuanyuan/ui_zhuangyuan1.gui.xml,t4,text=go"));
    EXPECT_EQ(stepNode(), manor->findUENode("t4"));

    const std::string seed = "create:zhuanyuan/ui_zhuangyuan2.gui.xml,1,text=go";
    EXPECT_FALSE(create(seed)) << "no seed strip";
    // Tapping the field opens the seed strip, so the two targets follow each other as they would
    // in a script: first the field, then a seed by its tag.
    ASSERT_TRUE(tap("t4"));
    waitForReplies();
    ASSERT_TRUE(ManorSeedSelect::getInstance());
    guide->actionWithDestroy(false, false);
    ASSERT_TRUE(create(seed));
    EXPECT_EQ(stepNode(), ManorSeedSelect::getInstance()->getSeedByTag(1));
    EXPECT_TRUE(guide->isTouchUpCheck());
    saveScreenshot("guide-target-seed");
}

TEST_F(GuideTargets, TheRobotTargetIsTheRobotOfItsRowAndColumn) {
    EXPECT_FALSE(create("create:yld_pk,0|0,text=go")) << "no hero hall";
    user().setLevel(30);
    MailRepair::openPKRobot();
    waitForReplies();
    const PKRobotChallenge* challenge = findNode<PKRobotChallenge>();
    ASSERT_TRUE(challenge);
    ASSERT_TRUE(challenge->getRobotWithIndex(1, 2));
    // The first number is the row and the second the column, in the order of getRobotWithIndex. A
    // letter in place of the column and a missing column are both refused.
    ASSERT_TRUE(create("create:yld_pk,1|2,text=go"));
    EXPECT_EQ(stepNode(), challenge->getRobotWithIndex(1, 2));
    EXPECT_FALSE(create("create:yld_pk,1|x,text=go")) << "both must be numbers";
    EXPECT_FALSE(create("create:yld_pk,1,text=go"));
}

// Runs on the forge's fixture, whose role and screens are set up otherwise than in GuideTargets.
// It cannot derive from both, so it brings a guide and a create helper of its own.
class GuideGemTargets : public ForgeFixture {
protected:
    bool create(const std::string& text) {
        H::StepAction parsed;
        guide->explainAction(text, parsed);
        return guide->actionWithCreate(parsed);
    }
    engine::Ref<H> guide = engine::makeRef<H>();
};

TEST_F(GuideGemTargets, TheGemFormFindsTheGemAmongTheGemsThatTheBagShows) {
    constexpr uint32_t kRuby = 301;
    ASSERT_TRUE(bagItem(16) && bagItem(16)->templateId == kRuby) << "the role carries its rubies in slot 16";
    openForgeOnWornWeapon();
    tap("setbutton");
    waitForReplies();
    ASSERT_TRUE(ItemSet::getInstance());
    Packsack& gems = *ItemSet::getInstance()->getPacksack();
    // The same type number that the bag test checks against: here it must be 20, and the gem form
    // of the create is therefore allowed to search.
    ASSERT_EQ(gems.getUIType(), 20);
    ASSERT_TRUE(gems.getPropItemDisplay(0) && gems.getPropItemDisplay(0)->templateId == kRuby);
    // The rubies lie in slot 16 of the role's bag but in cell 0 of the gem bag, which shows them
    // first. The guide must use the place in the bag on display: cell 16 would be a different one.
    ASSERT_TRUE(create("create:packsack|gem," + std::to_string(kRuby) + ",text=go"));
    ASSERT_FALSE(guide->getCurStepNodes().empty());
    EXPECT_EQ(guide->getCurStepNodes().back().get(), gems.getItemShow(0)) << "the gem bag's own first cell";
    EXPECT_FALSE(guide->isClosing());
}

// Starts from the stage with the pet cards open, and so keeps its own guide and helpers, which
// work as those of GuideTargets do.
class GuidePetTargets : public OnPetCardStage {
protected:
    bool create(const std::string& text) {
        H::StepAction parsed;
        guide->explainAction(text, parsed);
        return guide->actionWithCreate(parsed);
    }
    engine::Node* stepNode() const {
        return guide->getCurStepNodes().empty() ? nullptr : guide->getCurStepNodes().back().get();
    }
    engine::Ref<H> guide = engine::makeRef<H>();
};

TEST_F(GuidePetTargets, ThePetTargetsAreEntriesOfTheCollectionAndOfThePicker) {
    PetCardUI& collection = *PetCardUI::getInstance(true);
    ASSERT_TRUE(collection.getAPetWithIndex(0));
    ASSERT_TRUE(create("create:pet_select,0,text=go"));
    EXPECT_EQ(stepNode(), collection.getAPetWithIndex(0));
    // The collection is open and holds a card at index 0, so this failure shows that the two kinds
    // of target are kept apart: the picker's entries are not looked for in the collection.
    EXPECT_FALSE(create("create:petcard_select,0,text=go")) << "no picker";

    open(PetCardSelect::create(nullptr, PetCardSelect::kSale, 50));
    waitForReplies();
    runFor(0.5);
    ASSERT_TRUE(picker() && picker()->getPetCardWithIndex(0));
    guide->actionWithDestroy(false, false);
    ASSERT_TRUE(create("create:petcard_select,0,text=go"));
    EXPECT_EQ(stepNode(), picker()->getPetCardWithIndex(0));
}

// Adds a guide to the fixture of the skill screens, so that a test can open a skill tree and point
// into it.
class GuideSkillTargets : public SkillScreens {
protected:
    bool create(const std::string& text) {
        H::StepAction parsed;
        guide->explainAction(text, parsed);
        return guide->actionWithCreate(parsed);
    }
    engine::Ref<H> guide = engine::makeRef<H>();
};

TEST_F(GuideSkillTargets, TheSkillTreeTargetIsTheIconOfAnOpenSkill) {
    SkillTree& tree = openTree(kCharacterModule);
    ui::UESurfaceNode* surface = tree.getSurface();
    ASSERT_TRUE(surface);
    ASSERT_EQ(surface->findUENode("skillicon12")->getTag(), 0);
    ASSERT_TRUE(
        create("create:jineng/ui_jineng.gui.xml,skillicon12,text=go,uieffect/track/skill/effect.xml"));
    ASSERT_FALSE(guide->getCurStepNodes().empty());
    // The step waits for the icon, the first child of the skill's place, because that is what the
    // player touches. The place has a name in the layout and the icon is reached through it.
    EXPECT_EQ(guide->getCurStepNodes().back().get(),
              *surface->findUENode("skillicon12")->getChildren().begin());
    // The trail goes round the skill's place, not its icon.
    ASSERT_EQ(guide->getTrailEffects().size(), 1u);
    EXPECT_EQ(guide->getTrailEffects()[0]->getParent(), surface->findUENode("skillicon12"));
    EXPECT_TRUE(guide->isTouchUpCheck());
    // Kept for the tap further down, since by then the guide that found the icon has been replaced
    // and no longer lists it.
    engine::Node* icon = guide->getCurStepNodes().back().get();

    // A mastered skill cannot be the guide's: it finds nothing, and the guide ends.
    ASSERT_NE(surface->findUENode("skillicon11")->getTag(), 0);
    EXPECT_FALSE(create("create:jineng/ui_jineng.gui.xml,skillicon11,text=go"));
    EXPECT_TRUE(guide->isClosing());

    // The skill's detail: a button of its menu, for a guide that goes on.
    guide = engine::makeRef<H>();
    const std::string detailButton = "create:jineng/ui_jinengxiangqing.gui.xml,0,text=go";
    EXPECT_FALSE(create(detailButton)) << "no detail open";
    // The tap on the icon opens the detail, whose buttons are then chosen by index. Before that
    // the same text fails and does not end the guide.
    tap(*icon);
    waitForReplies();
    ASSERT_TRUE(
        runUntil([] { return SkillDetail::getInstance() && SkillDetail::getInstance()->getMenuButton(0); }));
    runFor(0.5);
    ASSERT_TRUE(create(detailButton));
    EXPECT_EQ(guide->getCurStepNodes().back().get(), SkillDetail::getInstance()->getMenuButton(0));
}

/// The opening stage, started from the login menu without a role.
class GuideStageTargets : public AtLogin {
protected:
    // The base class is set up first, then the menu button starts the stage. Loading may take
    // long, hence the wait of up to 30 seconds. If the ASSERT fails, gtest does not run the test
    // body, which could not do without the stage.
    void SetUp() override {
        AtLogin::SetUp();
        start(kOverHttp);
        tap("button4");
        ASSERT_TRUE(runUntil([] { return SingleController::current() && GameWorld::current(); }, 30));
    }
    bool create(const std::string& text) {
        H::StepAction parsed;
        guide->explainAction(text, parsed);
        return guide->actionWithCreate(parsed);
    }
    engine::Ref<H> guide = engine::makeRef<H>();
};

TEST_F(GuideStageTargets, TheStageMonsterTargetSizesItsHoleFromTheScript) {
    ASSERT_TRUE(
        runUntil([] { return SingleController::current()->getSingleData().getSingleMonster(1); }, 30));
    SingleMonster* monster = SingleController::current()->getSingleData().getSingleMonster(1);
    // The bounds of the hole cut in the mask.
    const auto hole = [this] {
        const engine::Image& mask = guide->getMaskImage();
        int left = mask.getWidth(), right = -1, low = mask.getHeight(), high = -1;
        for (int row = 0; row < mask.getHeight(); ++row) {
            for (int x = 0; x < mask.getWidth(); ++x) {
                if (mask.getPixel(x, row) == 0) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    low = std::min(low, row);
                    high = std::max(high, row + 1);
                }
            }
        }
        return engine::Rect(left, low, right - left, high - low);
    };
    // In the middle of the screen, so that its hole lies inside the mask.
    monster->setPosition(monster->getParent()->convertToNodeSpace({400, 240}));
    // Wipes the mask before each of the two creates. The scan takes in all the cut pixels, so an
    // old hole would be measured together with the new one.
    guide->resetDrawPixel();
    ASSERT_TRUE(create("create:sprite,singleMonster|120|90,text=go"));
    const engine::Rect sized = hole();
    EXPECT_EQ(guide->getCurSprite(), monster);
    // The hole is as big as the script says, also the first time the monster is pointed at.
    const engine::Size drawn = monster->getRect().size;
    // The guide keeps the difference between the wanted size and the monster's own. For a monster
    // drawn 50 by 70, "120|90" gives an extra 70 across and 20 upwards.
    EXPECT_EQ(guide->getHoleExtraSize(), engine::Size(120 - drawn.width, 90 - drawn.height));
    EXPECT_TRUE(guide->isHoleAtParentPosition());
    EXPECT_EQ(monster->getContentSize(), monster->getRect().size);
    EXPECT_THAT(guide->getCurStepNodes(), Contains(engine::Ref<engine::Node>(MapTouchUnit::getInstance())));

    // Without the sizes the hole keeps the monster's own.
    guide->newStepInit();
    guide->resetDrawPixel();
    ASSERT_TRUE(create("create:sprite,singleMonster,text=go"));
    EXPECT_EQ(guide->getHoleExtraSize(), engine::Size());

    // The script's size is the hole's, spread evenly on every side of the monster's own.
    const engine::Rect own = hole();
    // One pixel of tolerance, since the hole is cut in whole pixels while sizes and positions need
    // not be whole. Equal centres show that the extra size was shared out on both sides and did
    // not push the hole to one.
    EXPECT_NEAR(sized.size.width, 120, 1);
    EXPECT_NEAR(sized.size.height, 90, 1);
    EXPECT_NEAR(sized.centre().x, own.centre().x, 1);
    EXPECT_NEAR(sized.centre().y, own.centre().y, 1);
}

} // namespace
} // namespace test
