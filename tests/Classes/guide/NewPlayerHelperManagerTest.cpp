// The guide's manager in the running game: which guide starts after the task list, the server's pushes and
// the mission rules, what follows a guide that ends, the skip button, and the tag bits that the stand-in
// server stores.

#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/guide/NewPlayerHelperManage.h"

#include "Classes/app/GameScene.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/TextParse.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/avatar/mount/CMountsUI.h"
#include "Classes/battle/KillPopup.h"
#include "Classes/battle/autofight/OnHookAI.h"
#include "Classes/hud/GameMenu.h"
#include "Classes/hud/MainUI.h"
#include "Classes/hud/TouchTaskTeam.h"
#include "Classes/hud/menu/AppExtendUI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/tower/TOFMenuUI.h"
#include "Classes/instance/tower/star/StarMainUI.h"
#include "Classes/item/Pack.h"
#include "Classes/item/PropItemDisplay.h"
#include "Classes/item/notice/ItemObtain.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/backlog.h"
#include "Classes/net/messages/quest.h"
#include "Classes/quest/TaskListNotifify.h"
#include "Classes/social/mail/MailMenuUI.h"
#include "Classes/unit/player/User.h"
#include "Classes/world/GameWorld.h"
#include "Classes/world/map/CCellWorld.h"
#include "Classes/world/map/CCellWorldLayer.h"
#include "Classes/world/map/GameMap.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/SimpleMessageBox.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "quivanelab/uiedit/widget/Action.h"
#include "quivanelab/uiedit/widget/ImageButton.h"
#include "sample/server/modules/Quests.h"
#include "sample/server/modules/Role.h"
#include "tests/support/PackageBuilder.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/InGame.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace quivane {
namespace {

using H = NewPlayerHelper;

constexpr uint16_t kStoreTags = 0x3410;
constexpr uint16_t kTaskListAsked = 0x271A;

/// The layout of a screen that a test opens and closes.
constexpr char kAppLayout[] = "ui_app/ui_app_gonglueluntan.gui.xml";

/// A step that waits for as long as a test lasts.
std::string waitingScript(std::string_view condition = "") {
    return "[Condition]\nno_jump=1\n" + std::string(condition) + "\n[1]\nNormalAction=sleep:1000000\n" +
           "[3]\nNormalAction=sleep:1000000\n[11]\nNormalAction=sleep:1000000\n";
}

std::string scripts() {
    // Above the version of anything that the sample's own packages hold.
    constexpr int64_t kVersion = 1'000'000;
    test::PackageBuilder package;
    package.add("/new_player/new_player.ini",
                "[NewPlayerGlobal]\nmissions_check=1030, 1040,1001\nmission_check_get=1001\n"
                "[lvup]\n20=lvup_20.ini\nabc=never.ini\n[Second]\nCover=5,9 5,9,1 x,7\n"
                "[Text]\nstep_over=Skip the lesson?\n",
                kVersion);
    // The finished mission's script has no restart step, so its guide ends at once.
    package.add("/new_player/1030.ini", waitingScript(), kVersion);
    package.add("/new_player/1040.ini", waitingScript("RestartAccept=3"), kVersion);
    package.add("/new_player/1001.ini", waitingScript("RestartAccess=1"), kVersion);
    package.add("/new_player/lvup_20.ini", waitingScript(), kVersion);
    package.add("/new_player/lvup_32.ini", waitingScript(), kVersion);
    package.add("/new_player/skippable.ini", "[1]\nNormalAction=sleep:1000000\n", kVersion);
    // A forced step whose bubble, on the activity button, carries the skip button.
    package.add("/new_player/pointing.ini", "[1]\nInitAction=force create:upmenu,1,arrow|text=The hall\n",
                kVersion);
    // A forced step that waits for a screen which never opens.
    package.add("/new_player/stuck.ini", "[1]\nInitAction=force create:ui_app/ui_app_none.gui.xml,x,arrow\n",
                kVersion);
    package.add("/new_player/layouts.ini",
                "[Condition]\nno_jump=1\n[1]\nInitAction=waitCreateGui:" + std::string(kAppLayout) +
                    " waitCloseGui:" + kAppLayout + " sleep:1000000\n",
                kVersion);
    package.add(
        "/new_player/1050.ini",
        "[Condition]\nno_jump=1\n[1]\nInitAction=create:upmenu,1,arrow\n[2]\nNormalAction=sleep:1000000\n",
        kVersion);
    package.add("/new_player/1060.ini",
                "[Condition]\nno_jump=1\n[1]\nInitAction=force sleep:5\nEndedAction=unforce\n"
                "[2]\nInitAction=force sleep:30\nEndedAction=unforce\n[3]\nNormalAction=sleep:1000000\n",
                kVersion);
    package.add("/new_player/datawait.ini",
                "[Condition]\nno_jump=1\n[1]\nInitAction=waitDataSuccess:0x2703 sleep:1000000\n", kVersion);
    for (const int kind : {2, 4, 5, 7, 9, 11, 12})
        package.add("/new_player/second_" + std::to_string(kind) + ".ini", waitingScript(), kVersion);
    return package.build();
}

class GuideManager : public test::InGame {
protected:
    explicit GuideManager(engine::PixelSize size = {800, 480}) : InGame(size) {}

    void SetUp() override {
        std::ofstream(host.assets() / "system.ini", std::ios::app) << "\n[Switch]\nNewPlayerHelper=1\n";
        InGame::SetUp();
        host.writeAsset("guide_test.mpq", scripts());
        ASSERT_TRUE(qv::loadFileSystem("guide_test.mpq"));
        // The first task list came before the scripts were there; going back to the login arms it again.
        H::reset();
        askForTaskList();
    }

    void prepare(sample::Realm& realm) override { realm.state<sample::Role>().guideTag = 0; }

    void askForTaskList() {
        server.forgetRequests();
        SendHandler::sendMessage(Request(msg::TaskList));
        ASSERT_EQ(server.next(kTaskListAsked).type, kTaskListAsked);
        waitForReplies();
    }

    /// The running guide, kept so that a test can end it as the frame after its close does.
    static engine::Ref<H> running() { return H::getInstance(); }
    /// The same, also while it closes.
    static engine::Ref<H> runningOrClosing() { return H::getInstance() ? H::getInstance() : closing(); }
    static H* closing() {
        H* found = nullptr;
        for (engine::Node* child : GameScene::getInstance()->getScene()->getChildren()) {
            if (auto* guide = dynamic_cast<H*>(child))
                found = guide;
        }
        return found;
    }
    static void finish(engine::Ref<H>& guide) {
        ASSERT_TRUE(guide);
        EXPECT_TRUE(guide->isClosing());
        guide->removeFromParent();
        guide.reset();
    }

    /// The notice of a gained item, as the server sends it, and the card that it shows.
    ItemObtain* gainCard() {
        const std::vector<ItemObtain*> before = findAll<ItemObtain>();
        server.push(sample::Packet(0x250F)
                        .id(sample::makeId(0, 77))
                        .string("Iron Blade")
                        .u8(2)
                        .u16(1)
                        .u16(1)
                        .u16(3)
                        .u8(0));
        ItemObtain* card = nullptr;
        EXPECT_TRUE(runUntil([&] {
            for (ItemObtain* each : findAll<ItemObtain>()) {
                if (std::ranges::find(before, each) == before.end())
                    card = each;
            }
            return card != nullptr;
        }));
        return card;
    }
    void pushSecondGuide(uint32_t kind) { push(sample::Packet(0x351B).u32(kind)); }
    void pushLevelUp(uint8_t level) {
        sample::Packet levelUp(0x3502);
        levelUp.u8(level);
        for (int figure = 0; figure < 6; ++figure)
            levelUp.u32(100);
        push(levelUp);
    }
    /// Ends the running guide, also one that is closing.
    void endTheGuide() {
        engine::Ref<H> guide = runningOrClosing();
        if (!guide)
            return;
        guide->setClose(false);
        finish(guide);
    }
    /// Rewrites the guide switch in the settings that each first entry reads again.
    void switchGuides(bool on) {
        const auto path = host.assets() / "system.ini";
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string settings = text.str();
        const std::string from = on ? "NewPlayerHelper=0" : "NewPlayerHelper=1";
        for (size_t at = settings.find(from); at != std::string::npos; at = settings.find(from, at))
            settings.replace(at, from.size(), on ? "NewPlayerHelper=1" : "NewPlayerHelper=0");
        std::ofstream(path) << settings;
    }
    uint32_t storedMask() {
        uint32_t mask = 0;
        server.with([&](sample::Realm& realm) { mask = realm.state<sample::Role>().guideTag; });
        return mask;
    }
};

TEST_F(GuideManager, TheFirstEntryStartsTheFirstEntryMissionWhoseGuideKeepsRunning) {
    // 1030 can be handed in, but its script has no finish step; 1040 is accepted and restarts at step 3.
    engine::Ref<H> guide = running();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getMissionId(), 1040u);
    EXPECT_EQ(guide->getCurStep(), 3);
    EXPECT_EQ(guide->getParent(), GameScene::getInstance()->getScene());
    EXPECT_EQ(guide->getZOrder(), H::kSceneZ);
    EXPECT_FALSE(H::isfirstInit());
    EXPECT_THAT(H::getAcceptableMissions(), testing::ElementsAre(1001u));

    // The task panel saw the acceptable mission 1001 meanwhile and queued its guide.
    EXPECT_EQ(guide->getNextGuideMission(), 1001u);

    // Later task lists start no entry mission, but the panel starts the acceptable mission's guide.
    guide->setClose(false);
    finish(guide);
    askForTaskList();
    guide = running();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getMissionId(), 1001u);
    EXPECT_EQ(guide->getCurStep(), 1);
    EXPECT_EQ(H::checkFirstEnter(), false);
    // Its own mission, still on offer in the next list, is not queued behind it.
    askForTaskList();
    EXPECT_EQ(guide->getNextGuideMission(), 0u);
}

TEST_F(GuideManager, TheFirstItemGuideStoresItsBitOnceAndThenOnlyRaisesTheAlert) {
    engine::Ref<H> mission = running();
    mission->setClose(false);
    finish(mission);

    pushSecondGuide(H::kSecondFirstItem);
    engine::Ref<H> guide = running();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getSecondeType(), H::kSecondFirstItem);
    sample::Request store = server.next(kStoreTags);
    EXPECT_EQ(store.u32(), H::kTagFirstItem);
    waitForReplies();
    EXPECT_EQ(storedMask(), H::kTagFirstItem);
    EXPECT_EQ(userData().getGuideTag(), H::kTagFirstItem);
    guide->setClose(true);
    finish(guide);

    server.forgetRequests();
    pushSecondGuide(H::kSecondFirstItem);
    EXPECT_FALSE(H::isRunning());
    EXPECT_EQ(userData().getGuideAlert(), 1u);
    EXPECT_FALSE(server.received(kStoreTags));
}

TEST_F(GuideManager, AGainCardWaitsForTheTouchThatTheQueuedGainsGuidePointsAtAndEndsTheGuideBeforeIt) {
    engine::Ref<H> mission = running();
    pushSecondGuide(H::kSecondFirstItem);
    ASSERT_EQ(mission->getNextGuideType(), H::kSecondFirstItem);
    const engine::Ref<ItemObtain> card(gainCard());
    ASSERT_TRUE(card);
    EXPECT_EQ(H::getStaticTramOwner(), card.get());
    EXPECT_TRUE(mission->isClosing());
    runFor(5);
    EXPECT_TRUE(card->getParent());
    EXPECT_FALSE(card->getClosed());
}

// Opening the main menu leaves the guide's standing highlight where it is; any other screen takes it away.
TEST_F(GuideManager, TheMainMenuKeepsTheStandingHighlightThatAnyOtherScreenEnds) {
    engine::Ref<H> mission = running();
    pushSecondGuide(H::kSecondFirstItem);
    const engine::Ref<ItemObtain> card(gainCard());
    ASSERT_TRUE(card);
    ASSERT_EQ(H::getStaticTramOwner(), card.get());
    tap("nk2");
    ASSERT_TRUE(runUntil([] { return MainMenuUI::getInstance() != nullptr; }, 1));
    EXPECT_EQ(H::getStaticTramOwner(), card.get());
    struct Plain : MenuController {
        void setClosedEvent() override { setClosed(); }
    };
    GameMenu::current()->getMenuManage()->setMenuController(engine::makeRef<Plain>(), false);
    EXPECT_EQ(H::getStaticTramOwner(), nullptr);
}

TEST_F(GuideManager, AGainCardWaitsWhileTheGainsGuideRunsAndARaisedAlertHoldsOnlyTheNextCard) {
    engine::Ref<H> mission = running();
    mission->setClose(false);
    finish(mission);
    pushSecondGuide(H::kSecondFirstItem);
    engine::Ref<H> gains = running();
    ASSERT_TRUE(gains);
    const engine::Ref<ItemObtain> guided(gainCard());
    ASSERT_TRUE(guided);
    EXPECT_EQ(H::getStaticTramOwner(), guided.get());
    EXPECT_FALSE(gains->isClosing());
    gains->setClose(true);
    finish(gains);

    // Asked again once it has run, the guide only raises the alert, which the next card spends.
    pushSecondGuide(H::kSecondFirstItem);
    ASSERT_FALSE(H::isRunning());
    ASSERT_EQ(userData().getGuideAlert(), 1u);
    const engine::Ref<ItemObtain> alerted(gainCard());
    ASSERT_TRUE(alerted);
    EXPECT_EQ(userData().getGuideAlert(), 0u);
    EXPECT_EQ(H::getStaticTramOwner(), alerted.get());
    // The trail moved on, and took the card that held it.
    EXPECT_FALSE(guided->getParent());
    runFor(4);
    EXPECT_TRUE(alerted->getParent());

    // A card that nothing points at lets the last trail go, and goes by itself.
    const engine::Ref<ItemObtain> plain(gainCard());
    ASSERT_TRUE(plain);
    EXPECT_EQ(H::getStaticTramOwner(), nullptr);
    runFor(4);
    EXPECT_FALSE(alerted->getParent());
    EXPECT_TRUE(plain->getClosed());
    EXPECT_FALSE(plain->getParent());
}

TEST_F(GuideManager, SecondGuidesWaitBehindAMissionGuideAndGiveWayByTheCoverPairs) {
    engine::Ref<H> mission = running();
    ASSERT_EQ(mission->getMissionId(), 1040u);
    server.forgetRequests();
    pushSecondGuide(H::kSecondStars);
    EXPECT_EQ(H::getInstance(), mission.get());
    EXPECT_EQ(mission->getNextGuideType(), H::kSecondStars);
    EXPECT_FALSE(server.received(kStoreTags))
        << "the bit is sent only when the guide is asked while none runs";

    // When the mission guide ends, the queued kind follows it, and gives way at once to the guide of the
    // mission that the task panel queued.
    mission->setClose(true);
    finish(mission);
    engine::Ref<H> stars = runningOrClosing();
    ASSERT_TRUE(stars);
    EXPECT_EQ(stars->getSecondeType(), H::kSecondStars);
    EXPECT_EQ(stars->getNextGuideMission(), 1001u);
    finish(stars);
    engine::Ref<H> access = running();
    ASSERT_TRUE(access);
    EXPECT_EQ(access->getMissionId(), 1001u);
    access->setClose(false);
    finish(access);

    // Asked while none runs, it starts and is never asked again.
    pushSecondGuide(H::kSecondStars);
    engine::Ref<H> again = running();
    ASSERT_TRUE(again);
    EXPECT_EQ(server.next(kStoreTags).u32(), H::kTagStars);
    waitForReplies();
    again->setClose(false);
    finish(again);
    pushSecondGuide(H::kSecondStars);
    EXPECT_FALSE(H::isRunning());

    // "5,9" lets kind 9 replace kind 5; no pair names 5 and 7, so that request is dropped.
    pushSecondGuide(5);
    engine::Ref<H> five = running();
    ASSERT_TRUE(five);
    pushSecondGuide(7);
    EXPECT_EQ(H::getInstance(), five.get());
    EXPECT_EQ(five->getNextGuideType(), 0);
    pushSecondGuide(9);
    EXPECT_TRUE(five->isClosing());
    finish(five);
    ASSERT_TRUE(H::getInstance());
    EXPECT_EQ(H::getInstance()->getSecondeType(), 9);
}

// Kinds 2 and 3 wait for level 18, kind 7 raises the level-up mark, and kind 12 is asked once.
TEST_F(GuideManager, SecondGuideKindsKeepTheirOwnRulesBeforeTheyStart) {
    endTheGuide();
    user().setLevel(17);
    pushSecondGuide(H::kSecondLevel18A);
    EXPECT_FALSE(H::isRunning()) << "below level 18";
    user().setLevel(18);
    pushSecondGuide(H::kSecondLevel18A);
    ASSERT_TRUE(H::getInstance());
    EXPECT_EQ(H::getInstance()->getSecondeType(), H::kSecondLevel18A);
    endTheGuide();

    userData().levelUpNotice = false;
    MailRepair::getInstance()->setLvUpShow(false);
    ASSERT_FALSE(isShown("jiantou"));
    pushSecondGuide(H::kSecondLevelUp);
    EXPECT_TRUE(userData().levelUpNotice);
    EXPECT_TRUE(isShown("jiantou"));
    ASSERT_TRUE(H::getInstance());
    EXPECT_EQ(H::getInstance()->getSecondeType(), H::kSecondLevelUp);
    endTheGuide();

    // The bit goes to the server also from a map where no guide starts.
    server.forgetRequests();
    const MapKind kind = userData().mapKind;
    userData().mapKind = MapKind::SnowBattle;
    pushSecondGuide(H::kSecondOnce12);
    userData().mapKind = kind;
    EXPECT_FALSE(H::isRunning());
    EXPECT_EQ(server.next(kStoreTags).u32(), H::kTagOnce12);
    waitForReplies();
    pushSecondGuide(H::kSecondOnce12);
    EXPECT_FALSE(H::isRunning()) << "its bit is stored";
}

// The constellations page asks for its guide each time a sign is drawn, but not over a guide that runs.
TEST_F(GuideManager, TheConstellationsPageStartsItsGuideOnlyWhenNoneRuns) {
    engine::Ref<H> mission = running();
    ASSERT_TRUE(mission);
    openScreen(TOFMenuUI::node(kTOFConstellations));
    waitForReplies();
    ASSERT_NE(dynamic_cast<StarMainUI*>(TOFMenuUI::getInstance()->currentScreen()), nullptr);
    EXPECT_EQ(H::getInstance(), mission.get());
    EXPECT_NE(mission->getNextGuideType(), H::kSecondStars) << "nothing queued behind the running guide";
    closeScreens();
    runFrames(2);
    mission.reset();
    for (int guard = 0; guard < 4 && runningOrClosing(); ++guard)
        endTheGuide();
    ASSERT_FALSE(H::isRunning());

    server.forgetRequests();
    openScreen(TOFMenuUI::node(kTOFConstellations));
    waitForReplies();
    ASSERT_TRUE(H::getInstance());
    EXPECT_EQ(H::getInstance()->getSecondeType(), H::kSecondStars);
    EXPECT_EQ(server.next(kStoreTags).u32(), H::kTagStars);
}

// While the switch is off no first entry, second guide or mission on offer starts a guide; level-up guides do
// not look at it.
TEST_F(GuideManager, WithTheSwitchOffOnlyLevelUpGuidesStart) {
    endTheGuide();
    switchGuides(false);
    H::reset();
    askForTaskList();
    EXPECT_FALSE(H::isRunning());
    EXPECT_TRUE(H::isfirstInit()) << "the first entry waits for the switch";
    EXPECT_FALSE(H::checkAccessMission(1001));
    pushSecondGuide(5);
    EXPECT_FALSE(H::isRunning());
    pushLevelUp(20);
    ASSERT_TRUE(H::getInstance());
    EXPECT_EQ(H::getInstance()->getIniName(), "lvup_20.ini");
}

// The first entry slides the folded task panel in, unless the first step of the guide that it started hides
// the panel.
TEST_F(GuideManager, TheFirstEntrySlidesTheTaskPanelInUnlessItsGuideHidesIt) {
    TouchTaskTeam* panel = MainUI::getInstance()->getChildByTag<TouchTaskTeam>(MainUI::kSidePanelTag);
    ASSERT_TRUE(panel);
    const auto enterAgain = [&] {
        endTheGuide();
        panel->Fold(true);
        H::reset();
        askForTaskList();
    };
    enterAgain();
    ASSERT_TRUE(H::getInstance());
    EXPECT_NE(panel->getCurState(), TouchTaskTeam::kFolded);

    test::PackageBuilder hiding;
    hiding.add("/new_player/1040.ini",
               "[Condition]\nno_jump=1\nRestartAccept=3\n[3]\nInitAction=unvisibleTasklist sleep:1000000\n",
               2'000'000);
    host.writeAsset("guide_hiding.mpq", hiding.build());
    ASSERT_TRUE(qv::loadFileSystem("guide_hiding.mpq"));
    enterAgain();
    ASSERT_TRUE(H::getInstance());
    EXPECT_EQ(H::getInstance()->getMissionId(), 1040u);
    EXPECT_EQ(panel->getCurState(), TouchTaskTeam::kFolded);
}

// A mission on offer starts the first entry's guide only when the settings offer it too.
TEST_F(GuideManager, TheFirstEntryPassesOverAMissionOnOfferThatTheSettingsDoNotOffer) {
    test::PackageBuilder settings;
    settings.add("/new_player/new_player.ini",
                 "[NewPlayerGlobal]\nmissions_check=1001,1040\nmission_check_get=\n", 2'000'000);
    host.writeAsset("guide_offers.mpq", settings.build());
    ASSERT_TRUE(qv::loadFileSystem("guide_offers.mpq"));
    endTheGuide();
    H::reset();
    askForTaskList();
    ASSERT_TRUE(H::getInstance());
    EXPECT_EQ(H::getInstance()->getMissionId(), 1040u);
}

// A step that shows the task list again brings the panel back on its task page, also from its team page.
TEST_F(GuideManager, ShowingTheTaskListBringsThePanelBackOnItsTaskPage) {
    TouchTaskTeam* panel = MainUI::getInstance()->getChildByTag<TouchTaskTeam>(MainUI::kSidePanelTag);
    ASSERT_TRUE(panel);
    endTheGuide();
    test::PackageBuilder showing;
    showing.add("/new_player/showing.ini",
                "[Condition]\nno_jump=1\n[1]\nInitAction=visibleTasklist sleep:1000000\n", 2'000'000);
    host.writeAsset("guide_showing.mpq", showing.build());
    ASSERT_TRUE(qv::loadFileSystem("guide_showing.mpq"));
    panel->changeLableTeam();
    panel->Fold(true);

    engine::Ref<H> guide = H::initInstance("showing.ini", 1);
    ASSERT_TRUE(guide);
    EXPECT_EQ(MainController::taskTemState, TouchTaskTeam::kTaskTab);
    EXPECT_TRUE(runUntil([&] { return panel->getCurState() == TouchTaskTeam::kUnfolded; }));
}

// A step that holds the camera still leaves it where it was while the hero moves, until a later action lets
// it follow the hero again.
TEST_F(GuideManager, AStepHoldsTheCameraStillUntilItFollowsTheHeroAgain) {
    endTheGuide();
    test::PackageBuilder still;
    still.add("/new_player/camera.ini",
              "[Condition]\nno_jump=1\n[1]\nInitAction=staticCamera sleep:10 autoCamera sleep:1000000\n",
              2'000'000);
    host.writeAsset("guide_camera.mpq", still.build());
    ASSERT_TRUE(qv::loadFileSystem("guide_camera.mpq"));
    const auto camera = [&] { return world().getMap()->getMap()->getCurrentLayer()->getMapCamera(); };
    const engine::Point start = user().getPosition();

    engine::Ref<H> guide = H::initInstance("camera.ini", 1);
    ASSERT_TRUE(guide);
    const engine::Point held = camera();
    // Far enough to move the camera on any side of the map.
    const engine::Point away = start + engine::Point{start.x < 400 ? 320.0f : -320.0f, 0};
    user().setPosition(away.x, away.y);
    runFrames(3);
    EXPECT_EQ(camera(), held);
    EXPECT_TRUE(runUntil([&] { return camera() != held; }, 1));
    EXPECT_EQ(guide->getCurTryActionType(), H::kActionSleep);
    endTheGuide();
}

// A guide that ends while its step holds the camera still, here by its own "exit", lets the camera follow
// the hero again: otherwise it would stay behind until the next map.
TEST_F(GuideManager, AGuideThatEndsWhileItHoldsTheCameraLetsItFollowTheHeroAgain) {
    endTheGuide();
    test::PackageBuilder still;
    still.add("/new_player/camera_exit.ini",
              "[Condition]\nno_jump=1\n[1]\nInitAction=staticCamera sleep:5 exit\n", 2'000'000);
    host.writeAsset("guide_camera_exit.mpq", still.build());
    ASSERT_TRUE(qv::loadFileSystem("guide_camera_exit.mpq"));
    const auto camera = [&] { return world().getMap()->getMap()->getCurrentLayer()->getMapCamera(); };
    const engine::Point start = user().getPosition();

    ASSERT_TRUE(H::initInstance("camera_exit.ini", 1));
    const engine::Point held = camera();
    const engine::Point away = start + engine::Point{start.x < 400 ? 320.0f : -320.0f, 0};
    user().setPosition(away.x, away.y);
    runFrames(2);
    ASSERT_EQ(camera(), held);
    ASSERT_TRUE(runUntil([&] { return !H::getInstance() && !closing(); }));
    EXPECT_TRUE(runUntil([&] { return camera() != held; }));
}

// A step that selects a letter waits for the inbox's list and opens the letter of that sender and title; a
// sender type below 1 selects nothing, and a letter that the list lacks ends the guide.
TEST_F(GuideManager, SelectingALetterWaitsForTheInboxAndEndsTheGuideWithoutTheLetter) {
    endTheGuide();
    test::PackageBuilder letters;
    // The last one selects a few frames after its start: a guide that ends in the pass of its start does not
    // start at all.
    for (const auto& [name, actions] : {std::pair{"letter_2.ini", "selectMail:2,Guide"},
                                        {"letter_0.ini", "selectMail:0,Guide"},
                                        {"letter_1.ini", "sleep:2 selectMail:1,Guide"}}) {
        letters.add("/new_player/" + std::string(name),
                    "[Condition]\nno_jump=1\n[1]\nInitAction=" + std::string(actions) + " sleep:1000000\n",
                    2'000'000);
    }
    host.writeAsset("guide_letters.mpq", letters.build());
    ASSERT_TRUE(qv::loadFileSystem("guide_letters.mpq"));
    // Two letters of sender type 2, the one that the guide names second.
    sample::Packet inbox = sample::Packet(0x4805).u16(1).u16(0).u16(2);
    for (const auto& [number, title] : {std::pair{100u, "Welcome"}, {101u, "Guide"}})
        inbox.id(sample::makeId(9, number)).u8(0).u8(0).u32(0).string(title).u32(5).u8(2).string(title);
    server.replyTo(0x4804, inbox);
    server.forgetRequests();
    openScreen(MailMenuUI::node(MailMenuUI::kInbox));

    engine::Ref<H> guide = H::initInstance("letter_2.ini", 1);
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getCurTryActionType(), H::kActionSelectMail) << "before the list";
    waitForReplies();
    EXPECT_EQ(guide->getCurTryActionType(), H::kActionSleep);
    EXPECT_EQ(server.next(0x4806).body, sample::Packet(0).id(sample::makeId(9, 100)).body)
        << "the list's first";
    EXPECT_EQ(server.next(0x4806).body, sample::Packet(0).id(sample::makeId(9, 101)).body);
    endTheGuide();

    guide = H::initInstance("letter_0.ini", 1);
    ASSERT_TRUE(guide);
    waitForReplies();
    EXPECT_EQ(guide->getCurTryActionType(), H::kActionSleep);
    EXPECT_FALSE(server.received(0x4806));
    endTheGuide();

    guide = H::initInstance("letter_1.ini", 1);
    ASSERT_TRUE(guide);
    runFrames(3);
    EXPECT_FALSE(H::isRunning());
    EXPECT_TRUE(guide->isClosing());
    guide.reset();
}

// The end of a guide gives back what its touch lock held: the boxes to come, auto-fight, the HUD's download
// reward, and the hero's walk that it listened to.
TEST_F(GuideManager, AnEndingGuideGivesBackWhatItsTouchLockHeld) {
    endTheGuide();
    userData().onHookActionStart(false);
    MailRepair* column = MailRepair::getInstance();
    column->setSlicedDownRewardAvailable(true);
    column->setShowSlicedDownBtn(true);
    // The online reward is counting down.
    push(sample::Packet(0x5309).u8(0).u32(125).u32(600));
    ASSERT_TRUE(isShown("gxyl"));
    ASSERT_TRUE(isShown("lb2"));
    const PopUpNode* boxes = GameMenu::current()->getPopUpNode();
    ASSERT_TRUE(boxes);

    engine::Ref<H> guide = H::initInstance("stuck.ini", 1);
    ASSERT_TRUE(guide);
    runFrames(2);
    ASSERT_TRUE(guide->isForced());
    EXPECT_FALSE(userData().getOnHookAI()->isRunning());
    EXPECT_FALSE(isShown("gxyl"));
    EXPECT_FALSE(isShown("lb2"));
    EXPECT_FALSE(boxes->isVisible());
    user().setAutoRunTargetLiser(guide.get());

    // Gone without the frame that lets go of the touches.
    guide->setClose(false);
    finish(guide);
    EXPECT_TRUE(userData().getOnHookAI()->isRunning());
    EXPECT_TRUE(isShown("gxyl"));
    EXPECT_TRUE(isShown("lb2"));
    EXPECT_TRUE(boxes->isVisible());
    EXPECT_FALSE(user().getAutoRunTargetLiser());
}

// The count of a "packsack" condition is that of the first stack of its template in the bag.
TEST_F(GuideManager, ThePacksackConditionWeighsTheFirstStackOfItsTemplate) {
    Pack* bag = userData().getPacksack();
    ASSERT_TRUE(bag);
    constexpr uint32_t kTemplate = 990001;
    ASSERT_FALSE(bag->getItemByTempId(kTemplate));
    const int last = bag->getPackSize() - 1;
    for (const auto& [slot, count] : {std::pair{last - 1, uint16_t(5)}, {last, uint16_t(3)}}) {
        auto item = engine::makeRef<PropItemDisplay>(true);
        item->templateId = kTemplate;
        item->count = count;
        item->slot = int16_t(slot);
        bag->setItem(slot, item);
    }
    struct Case {
        const char* condition;
        bool holds;
    };
    for (const Case& c : {Case{"packsack{990001}", true}, Case{"packsack{990001}{0}", true},
                          Case{"packsack{990001}{5}", true}, Case{"packsack{990001}{3}", false},
                          Case{"packsack{990002}", false}, Case{"packsack{", false}}) {
        const auto guide = engine::makeRef<H>();
        H::StepAction action;
        guide->explainAction(std::string("if:") + c.condition + ",exit", action);
        bool decided = false;
        EXPECT_EQ(guide->actionWithIfDo(action, decided), c.holds) << c.condition;
        EXPECT_TRUE(decided) << c.condition;
    }
}

// A script may hide the boxes to come, or show the newest first, only while its guide holds the touches;
// showing them again, or the usual order, it may ask for at any time.
TEST_F(GuideManager, AScriptHidesTheConfirmBoxesOnlyWhileItsGuideHoldsTheTouches) {
    endTheGuide();
    const PopUpNode* boxes = GameMenu::current()->getPopUpNode();
    ASSERT_TRUE(boxes);
    const auto apply = [](H& guide, std::string_view text) {
        H::StepAction action;
        guide.explainAction(text, action);
        guide.actionWithStateChange(action);
    };

    engine::Ref<H> guide = H::initInstance("lvup_20.ini", 1);
    ASSERT_TRUE(guide);
    ASSERT_FALSE(guide->isForced());
    apply(*guide, "disable:visiableMsgBox");
    EXPECT_TRUE(boxes->isVisible());
    endTheGuide();

    guide = H::initInstance("stuck.ini", 1);
    ASSERT_TRUE(guide);
    runFrames(2);
    ASSERT_TRUE(guide->isForced());
    apply(*guide, "enable:visiableMsgBox");
    EXPECT_TRUE(boxes->isVisible());
    apply(*guide, "disable:visiableMsgBox");
    EXPECT_FALSE(boxes->isVisible());
}

// Of an urgent box and a later plain one, the urgent one shows, unless the newest are shown first.
TEST_F(GuideManager, AScriptShowsTheNewestBoxFirstOnlyWhileItsGuideHoldsTheTouches) {
    endTheGuide();
    const auto apply = [](H& guide, std::string_view text) {
        H::StepAction action;
        guide.explainAction(text, action);
        guide.actionWithStateChange(action);
    };
    const auto newestShows = [&] {
        // The holder goes when its last box has gone.
        PopUpNode* boxes = GameMenu::current()->getPopUpNode();
        EXPECT_TRUE(boxes);
        if (!boxes)
            return false;
        PopUpUI* urgent = boxes->createPopUpUI("ok", "cancel", "Urgent", nullptr, 5);
        PopUpUI* later = boxes->createPopUpUI("ok", "cancel", "Later", nullptr, 1);
        EXPECT_TRUE(urgent && later);
        const bool newest = later && boxes->getShownPopUp() == later;
        for (PopUpUI* box : {urgent, later})
            if (box)
                box->setIsClosed(true);
        runFrames(2);
        return newest;
    };

    engine::Ref<H> guide = H::initInstance("lvup_20.ini", 1);
    ASSERT_TRUE(guide);
    ASSERT_FALSE(guide->isForced());
    apply(*guide, "enable:msgBoxOrderByCreateTime");
    EXPECT_FALSE(newestShows()) << "the touches are free";
    endTheGuide();

    guide = H::initInstance("stuck.ini", 1);
    ASSERT_TRUE(guide);
    runFrames(2);
    ASSERT_TRUE(guide->isForced());
    apply(*guide, "enable:msgBoxOrderByCreateTime");
    EXPECT_TRUE(newestShows());
    endTheGuide();

    // The usual order comes back at any time.
    guide = H::initInstance("lvup_20.ini", 1);
    ASSERT_TRUE(guide);
    ASSERT_FALSE(guide->isForced());
    apply(*guide, "disable:msgBoxOrderByCreateTime");
    EXPECT_FALSE(newestShows());
}

TEST_F(GuideManager, LevelUpGuidesStartWaitOrReplaceAfterTheRunningGuide) {
    engine::Ref<H> mission = running();
    pushLevelUp(10);
    EXPECT_TRUE(mission->getNextConfigIniName().empty());
    pushLevelUp(20);
    EXPECT_EQ(mission->getNextConfigIniName(), "lvup_20.ini") << "queued behind the mission guide";
    EXPECT_FALSE(mission->isClosing());

    // Going back to the login empties the queue first, so nothing follows.
    H::reset();
    finish(mission);
    EXPECT_FALSE(H::isRunning());
    EXPECT_TRUE(H::isfirstInit());

    pushSecondGuide(5);
    engine::Ref<H> second = running();
    ASSERT_TRUE(second);
    pushLevelUp(20);
    EXPECT_TRUE(second->isClosing()) << "a second guide that does not hold the touches gives way";
    finish(second);
    engine::Ref<H> level = running();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->getIniName(), "lvup_20.ini");
    EXPECT_EQ(level->getCurStep(), 1);
    pushLevelUp(20);
    EXPECT_FALSE(level->isClosing()) << "its own script again";
}

// A second or named guide that holds the touches goes on when a guide is queued behind it, whatever is
// queued; once it lets them go, the next one queued ends it at once.
TEST_F(GuideManager, AGuideHoldingTheTouchesGoesOnWithAGuideQueuedBehindIt) {
    endTheGuide();
    const std::function<void(H&)> queues[] = {
        [](H& guide) { guide.setNextConfigIniName("lvup_20.ini", 1); },
        [](H& guide) { guide.setNextGuideType(5); },
        [](H& guide) { guide.setNextGuideMission(1040); },
    };
    for (size_t each = 0; each < std::size(queues); ++each) {
        SCOPED_TRACE(each);
        engine::Ref<H> guide = H::initInstance("stuck.ini", 1);
        ASSERT_TRUE(guide);
        runFrames(2);
        ASSERT_TRUE(guide->isForced());
        queues[each](*guide);
        EXPECT_FALSE(guide->isClosing());
        guide->actionWithForce(false);
        queues[each](*guide);
        EXPECT_TRUE(guide->isClosing());
        // Nothing follows it.
        H::reset();
        finish(guide);
        ASSERT_FALSE(H::isRunning());
    }
}

// An entry mission that is not one of those on offer starts its guide from the first step once it is
// accepted.
TEST_F(GuideManager, AnAcceptedEntryMissionStartsItsGuideUnlessItIsOnOfferOrAGuideRuns) {
    endTheGuide();
    H::checkAcceptedMission(1001);
    EXPECT_FALSE(H::isRunning()) << "a mission on offer";
    H::checkAcceptedMission(9999);
    EXPECT_FALSE(H::isRunning()) << "not an entry mission";
    H::checkAcceptedMission(1040);
    engine::Ref<H> guide = running();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getMissionId(), 1040u);
    EXPECT_EQ(guide->getCurStep(), 1) << "not its restart step";
    H::checkAcceptedMission(1030);
    EXPECT_EQ(running(), guide) << "one guide at a time";
}

TEST_F(GuideManager, TheBackKeyLeavesAnEnabledGuideAloneAndOtherwiseEndsItWithTheScreens) {
    engine::Ref<H> mission = running();
    mission->setClose(false);
    finish(mission);
    ASSERT_TRUE(H::initInstance("skippable.ini", 1));
    engine::Ref<H> guide = running();
    MenuManage& screens = *GameScene::getInstance()->getMenuManage();
    GameScene::getInstance()->showGameMenu();
    runFrames(2);
    ASSERT_FALSE(screens.menuEmpty());

    guide->setEnable(true);
    pressBack();
    runFrames(2);
    EXPECT_FALSE(screens.menuEmpty());
    EXPECT_FALSE(guide->isClosing());

    guide->setEnable(false);
    pressBack();
    runFrames(2);
    EXPECT_TRUE(screens.menuEmpty());
    finish(guide);
}

TEST_F(GuideManager, TheSkipButtonAsksBeforeItEndsTheGuideAndTheQueuedOneFollows) {
    engine::Ref<H> mission = running();
    EXPECT_EQ(mission->getSkipButton(), nullptr) << "its script says no_jump";
    mission->setClose(false);
    finish(mission);
    allowMissing("close_normal.png");
    allowMissing("close_select.png");

    ASSERT_TRUE(H::initInstance("skippable.ini", 1));
    engine::Ref<H> guide = running();
    guide->setNextGuideMission(1001);
    // Queueing on a named guide that does not hold the touches ends it at once.
    EXPECT_TRUE(guide->isClosing());
    finish(guide);
    guide = running();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getMissionId(), 1001u);

    // The mission's script has no skip button, but the guide's own action still asks.
    guide->setNextGuideType(9);
    ui::Action skip("TagAction");
    skip.setActionData(H::kSkipButtonTag);
    ui::ActionEvent skipTapped(nullptr, &skip);
    guide->itemAction(nullptr, &skipTapped);
    ASSERT_TRUE(waitFor("msgbox_rightbtn"));
    EXPECT_TRUE(guide->isSkipAsked());
    saveScreenshot("guide-skip-question");
    tap("msgbox_rightbtn");
    runFrames(2);
    EXPECT_FALSE(guide->isSkipAsked());
    EXPECT_FALSE(guide->isClosing());

    guide->itemAction(nullptr, &skipTapped);
    ASSERT_TRUE(waitFor("msgbox_leftbtn"));
    tap("msgbox_leftbtn");
    runFrames(2);
    EXPECT_FALSE(guide->isSkipAsked());
    finish(guide);
    ASSERT_TRUE(H::getInstance());
    EXPECT_EQ(H::getInstance()->getSecondeType(), 9);
}

// A second tap on the skip button while its question shows asks nothing more: the one question that shows
// answers both ways, and no question is left behind that nothing answers. Over a question whose layout's root
// takes no touches, the button beside it still hears the tap.
TEST_F(GuideManager, ASecondTapOnTheSkipButtonLeavesTheOneQuestionThatItAsked) {
    {
        const auto path = host.assets() / "ui_edit" / "ui_messageBox.gui.xml";
        std::stringstream file;
        file << std::ifstream(path).rdbuf();
        std::string layout = file.str();
        const size_t root = layout.find("<com.g2d.studio.ui.edit.gui.UERoot ");
        const size_t enabled = layout.find(" enable=\"true\"", root);
        ASSERT_LT(enabled, layout.find('>', root)) << "the box's root takes touches";
        layout.replace(enabled, 15, " enable=\"false\"");
        std::ofstream(path) << layout;
    }
    endTheGuide();
    allowMissing("close_normal.png");
    allowMissing("close_select.png");
    ASSERT_TRUE(H::initInstance("pointing.ini", 1));
    engine::Ref<H> guide = running();
    ui::ImageButton* skip = guide->getSkipButton();
    ASSERT_TRUE(skip);
    runFrames(2);
    ASSERT_TRUE(guide->isForced());
    ASSERT_TRUE(skip->getParent()) << "a bubble carries it";
    const auto questions = [this] {
        return std::ranges::count_if(findAll<qv_uiedit::UEComponent>(), [](const auto* button) {
            return button->getName() == ui::SimpleMessageBox::getRightBtnName();
        });
    };

    tap(*skip);
    ASSERT_TRUE(waitFor("msgbox_rightbtn"));
    tap(*skip);
    runFrames(2);
    EXPECT_EQ(questions(), 1);
    tap("msgbox_rightbtn");
    runFrames(2);
    EXPECT_EQ(questions(), 0);
    EXPECT_FALSE(isShown("msgbox_leftbtn"));
    EXPECT_FALSE(guide->isClosing());

    tap(*skip);
    ASSERT_TRUE(waitFor("msgbox_leftbtn"));
    tap(*skip);
    runFrames(2);
    tap("msgbox_leftbtn");
    runFrames(2);
    EXPECT_TRUE(guide->isClosing());
    EXPECT_FALSE(isShown("msgbox_leftbtn"));
}

// The skip question is the settings' own text, centred, under the game's words for OK and cancel; while it
// shows, the button that the guide points at takes no touch, and once it is answered it takes them again.
TEST_F(GuideManager, TheSkipQuestionHoldsTheTouchesUntilItIsAnswered) {
    endTheGuide();
    allowMissing("close_normal.png");
    allowMissing("close_select.png");
    ASSERT_TRUE(H::initInstance("pointing.ini", 1));
    engine::Ref<H> guide = running();
    runFrames(2);
    ui::ImageButton* skip = guide->getSkipButton();
    ASSERT_TRUE(skip && skip->getParent());
    const engine::Node& hall = *MainUI::getInstance()->getMenuButton(MainUI::kActivityButton);

    tap(*skip);
    ASSERT_TRUE(waitFor("msgbox_leftbtn"));
    EXPECT_EQ(textOf("msgbox_leftbtn"), TextParse::getString(5, 59));
    EXPECT_EQ(textOf("msgbox_rightbtn"), TextParse::getString(5, 60));
    const auto labels = findAll<engine::LabelTTF>();
    const auto question = std::ranges::find_if(
        labels, [](const engine::LabelTTF* label) { return label->getString() == "Skip the lesson?"; });
    ASSERT_NE(question, labels.end());
    EXPECT_EQ((*question)->getHorizontalAlignment(), engine::TextAlignment::Center);
    tap(hall);
    runFrames(2);
    EXPECT_FALSE(guide->isClosing()) << "the pointed button heard the tap";

    tap("msgbox_rightbtn");
    runFrames(2);
    tap(hall);
    runFrames(2);
    EXPECT_TRUE(guide->isClosing()) << "the tap on the pointed button ends the guide's last step";
}

TEST_F(GuideManager, ALessonThatThePlayerSkippedComesBackWithTheNextTaskListWhileItsMissionIsOnOffer) {
    allowMissing("close_normal.png");
    allowMissing("close_select.png");
    engine::Ref<H> guide = running();
    if (guide && guide->getMissionId() != 1001) {
        guide->setClose(false);
        finish(guide);
        askForTaskList();
        guide = running();
    }
    ASSERT_TRUE(guide);
    ASSERT_EQ(guide->getMissionId(), 1001u) << "the lesson of the mission on offer";
    ui::Action skip("TagAction");
    skip.setActionData(H::kSkipButtonTag);
    ui::ActionEvent skipTapped(nullptr, &skip);
    guide->itemAction(nullptr, &skipTapped);
    ASSERT_TRUE(waitFor("msgbox_leftbtn"));
    tap("msgbox_leftbtn");
    runFrames(2);
    finish(guide);

    // The task panel sees the mission still on offer in the next task list, and its lesson starts again.
    askForTaskList();
    guide = running();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getMissionId(), 1001u);
}

TEST_F(GuideManager, WhileTheTouchesAreHeldTheSkipButtonRidesOnEachNewBubble) {
    engine::Ref<H> mission = running();
    mission->setClose(false);
    finish(mission);
    const auto shown = [](const engine::Node* node) {
        for (; node; node = node->getParent()) {
            if (!node->isVisible() || !node->isRunning())
                return false;
        }
        return true;
    };

    // A forced step shows the button, which no bubble carries yet.
    ASSERT_TRUE(H::initInstance("stuck.ini", 1));
    engine::Ref<H> guide = running();
    ui::ImageButton* skip = guide->getSkipButton();
    ASSERT_TRUE(skip);
    runFrames(2);
    ASSERT_TRUE(guide->isForced());
    EXPECT_TRUE(skip->isVisible());
    EXPECT_EQ(skip->getParent(), nullptr);

    // A bubble takes it into its top right corner, and when the pointer goes the next bubble takes it.
    engine::Node& target = *MainUI::getInstance()->getMenuButton(MainUI::kActivityButton);
    bool noTouch = false;
    guide->createArrowAndTextBox(&target, {"text=First"}, noTouch);
    runFrames(1);
    const engine::Node* bubble = skip->getParent();
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(shown(skip));
    const engine::Size room = bubble->getContentSize();
    const engine::Size button = skip->getContentSize();
    EXPECT_FLOAT_EQ(skip->getPositionX(), room.width - button.width + button.width / 3);
    EXPECT_FLOAT_EQ(skip->getPositionY(), room.height - button.height + button.height / 3);
    guide->cleanArrowAndTextBox();
    guide->createArrowAndTextBox(&target, {"text=Second"}, noTouch);
    runFrames(1);
    EXPECT_TRUE(shown(skip)) << "the second bubble carries it";
    // Also from a bubble that goes in the pass that made it, which lasts to the end of that frame.
    guide->cleanArrowAndTextBox();
    guide->createArrowAndTextBox(&target, {"text=Third"}, noTouch);
    guide->cleanArrowAndTextBox();
    guide->createArrowAndTextBox(&target, {"text=Fourth"}, noTouch);
    runFrames(1);
    EXPECT_TRUE(shown(skip)) << "the fourth bubble carries it";
    // A note box takes it into its own top right corner.
    guide->cleanArrowAndTextBox();
    guide->createArrowAndTextBox(&target, {"note(%Read this.%100%50%300%80)"}, noTouch);
    runFrames(1);
    ASSERT_TRUE(skip->getParent());
    EXPECT_EQ(skip->getParent()->getParent(), guide->getChildByTag(H::kNoteMaskChildTag));
    EXPECT_TRUE(shown(skip)) << "the note box carries it";
    EXPECT_FLOAT_EQ(skip->getPositionX(), 300 - button.width + button.width / 3);
    EXPECT_FLOAT_EQ(skip->getPositionY(), 80 - button.height + button.height / 3);

    // A tap on it asks whether to end the guide.
    tap(*skip);
    ASSERT_TRUE(waitFor("msgbox_leftbtn"));
    tap("msgbox_leftbtn");
    runFrames(2);
    EXPECT_TRUE(guide->isClosing());
}

TEST_F(GuideManager, MissionRulesHoldARequestForItsBitAndMoveTheGuideOn) {
    engine::Ref<H> mission = running();
    server.forgetRequests();
    EXPECT_TRUE(H::checkAfterMissionStateChange(1786, 0, 0x2708)) << "a mission on offer is not held";
    EXPECT_FALSE(H::checkAfterMissionStateChange(10007, 1, 0x270F));
    EXPECT_EQ(server.next(kStoreTags).u32(), H::kTagMissionHeld);
    waitForReplies();
    EXPECT_TRUE(H::checkAfterMissionStateChange(10007, 1, 0x270F));

    mission->setCurStep(1);
    EXPECT_TRUE(H::checkAfterMissionStateChange(8012, 2, 0x2707));
    EXPECT_EQ(mission->getCurStep(), 10);

    EXPECT_TRUE(H::checkAfterMissionStateChange(10403, 2, msg::FinishMissionReply));
    EXPECT_EQ(H::getInstance(), mission.get()) << "a running guide is left alone";
    mission->wouldBeClose(1001);
    EXPECT_FALSE(mission->isClosing());
    mission->wouldBeClose(1040);
    finish(mission);
    engine::Ref<H> access = running();
    ASSERT_TRUE(access) << "the task panel's queued mission follows";
    access->setClose(false);
    finish(access);
    H::checkAfterMissionStateChange(10403, 2, msg::FinishMissionReply);
    ASSERT_TRUE(H::getInstance());
    EXPECT_EQ(H::getInstance()->getIniName(), "lvup_32.ini");
}

TEST_F(GuideManager, AnAwaitedReplyReleasesItsWaitAndARefusedOneEndsTheGuide) {
    engine::Ref<H> mission = running();
    mission->setClose(false);
    finish(mission);
    struct Case {
        uint16_t type;
        uint8_t result;
        bool released;
        bool ends;
    };
    const Case cases[] = {
        {0x2703, 0, true, false}, {0x2703, 3, false, true}, {0x2705, 3, false, false}, // not awaited
    };
    for (const Case& c : cases) {
        engine::Ref<H> guide = H::initInstance("datawait.ini", 1);
        ASSERT_TRUE(guide);
        ASSERT_THAT(guide->getWaitDataTypes(), testing::ElementsAre(0x2703u));
        push(sample::Packet(c.type, c.result));
        // The step machine runs every frame: a released wait is gone from the list by now, and so is the
        // type that it awaited.
        EXPECT_EQ(guide->getWaitDataTypes().empty(), c.released || c.ends)
            << std::hex << c.type << " " << int(c.result);
        EXPECT_EQ(guide->isClosing(), c.ends) << std::hex << c.type << " " << int(c.result);
        if (!guide->isClosing())
            guide->setClose(false);
        finish(guide);
    }
}

TEST_F(GuideManager, AStartThatFailsLeavesTheRunningGuideRunning) {
    const engine::Ref<H> mission = running();
    ASSERT_TRUE(mission);
    // A script that is not there, and one without the step to start at.
    EXPECT_EQ(H::initInstance("absent.ini", 1), nullptr);
    EXPECT_EQ(H::initInstance("1030.ini", 5), nullptr);
    EXPECT_EQ(H::initInstance(10), nullptr);
    EXPECT_EQ(H::getInstance(), mission.get());
    EXPECT_FALSE(mission->isClosing());
}

// The registry of several guides keeps rules of its own: its start begins the guides of the entry missions,
// a second guide of a kind that may start starts beside the guides that run, a level's script starts unless
// a guide of that script is held, and the finish of mission 10403 starts its lesson over running guides.
TEST_F(GuideManager, TheRegistryOfSeveralGuidesStartsThemByItsOwnRules) {
    endTheGuide();
    NewPlayerHelperManage registry;
    const auto held = [&registry] {
        std::vector<std::string> guides;
        for (const engine::Ref<H>& guide : registry.getHelpers()) {
            if (!guide->getIniName().empty())
                guides.push_back(guide->getIniName());
            else if (guide->getSecondeType() != 0)
                guides.push_back("second " + std::to_string(guide->getSecondeType()));
            else
                guides.push_back("mission " + std::to_string(guide->getMissionId()));
        }
        return guides;
    };
    // 1030's script has no finish step; the accepted 1040 starts, and then no mission guide starts over it.
    registry.init();
    EXPECT_TRUE(registry.isEnableSwitch());
    EXPECT_THAT(registry.getEntryMissions(), testing::ElementsAre(1030u, 1040u, 1001u));
    ASSERT_THAT(held(), testing::ElementsAre("mission 1040"));

    // Without it, the entry mission on offer starts its guide; a mission on offer that is no entry mission
    // starts none.
    engine::Ref<H> entry = registry.getHelpers().front();
    entry->setClose(false);
    registry.removeNewPlayerHelper(entry);
    finish(entry);
    NewPlayerHelperManage other;
    other.takeSettings(true, {1040}, {});
    other.checkAccessMissionInList();
    EXPECT_TRUE(other.getHelpers().empty());
    registry.checkAccessMissionInList();
    ASSERT_THAT(held(), testing::ElementsAre("mission 1001"));

    registry.checkLvUp(20);
    registry.checkLvUp(20);
    user().setLevel(17);
    registry.checkSecondGuide(H::kSecondLevel18A);
    registry.checkSecondGuide(5);
    server.forgetRequests();
    registry.checkSecondGuide(H::kSecondFirstItem);
    EXPECT_EQ(server.next(kStoreTags).u32(), H::kTagFirstItem);
    waitForReplies();
    registry.checkSecondGuide(H::kSecondFirstItem);
    EXPECT_EQ(userData().getGuideAlert(), 1u);
    registry.checkAfterMissionStateChange(10403, 2, msg::FinishMissionReply);
    EXPECT_THAT(held(),
                testing::ElementsAre("mission 1001", "lvup_20.ini", "second 5", "second 4", "lvup_32.ini"));

    for (const engine::Ref<H>& guide : registry.getHelpers()) {
        guide->setClose(false);
        guide->removeFromParent();
    }
}

TEST_F(GuideManager, ConditionsReadTheGuidesMissionTheMapAndTheBag) {
    const Pack* bag = MainController::userData->getPacksack();
    ASSERT_TRUE(bag && !bag->getItems().empty());
    const PropItemDisplay& item = *bag->getItems().begin()->second;
    const std::string id = std::to_string(item.templateId);
    const std::string count = std::to_string(item.count);
    const std::string otherCount = std::to_string(item.count + 1);
    struct Case {
        uint32_t mission;
        std::string condition;
        bool holds;
    };
    // 1040 is accepted with its condition still open and no path target; 1030 is accepted and done.
    const Case cases[] = {
        {1040, "targetFinish", false},
        {1040, "findPathOk", true},
        {1040, "submit", false},
        {1030, "targetFinish", true},
        {1030, "submit", true},
        {9999, "findPathOk", false},
        {9999, "targetFinish", false},
        {0, "notInFB", true},
        {0, "inFB", false},
        {0, "packsack{" + id + "}", true},
        {0, "packsack{" + id + "}{" + count + "}", true},
        {0, "packsack{" + id + "}{0}", true},
        {0, "packsack{" + id + "}{" + otherCount + "}", false},
        {0, "packsack{999999}", false},
        {0, "packsack{", false},
    };
    for (const Case& c : cases) {
        const auto guide = engine::makeRef<H>();
        guide->setMissionId(c.mission);
        H::StepAction action;
        guide->explainAction("if:" + c.condition + ",exit", action);
        bool decided = false;
        EXPECT_EQ(guide->actionWithIfDo(action, decided), c.holds) << c.mission << " " << c.condition;
        EXPECT_TRUE(decided) << c.condition;
    }

    // With a path target, 1040 is on its way only once its count is done.
    TaskListNotifyMission* sorting = MainController::userData->getTaskList(false)->getMissionFromId(1040);
    ASSERT_TRUE(sorting && sorting->isAccepted() && sorting->unfinished != 0);
    sorting->target.hasTarget = true;
    const auto findPathOk = [] {
        const auto guide = engine::makeRef<H>();
        guide->setMissionId(1040);
        H::StepAction action;
        guide->explainAction("if:findPathOk,exit", action);
        bool decided = false;
        return guide->actionWithIfDo(action, decided);
    };
    EXPECT_FALSE(findPathOk());
    sorting->unfinished = 0;
    EXPECT_TRUE(findPathOk());
    sorting->state = MissionState::CanAccept;
    EXPECT_FALSE(findPathOk()) << "done but not accepted";
}

// Auto-fight, the mount, the blood soul, the pet cards waiting and the kind of map are the player's own.
TEST_F(GuideManager, ConditionsReadThePlayersOwnState) {
    UserData& user = *MainController::userData;
    const auto holds = [](const std::string& condition) {
        const auto guide = engine::makeRef<H>();
        H::StepAction action;
        guide->explainAction("if:" + condition + ",exit", action);
        bool decided = false;
        const bool result = guide->actionWithIfDo(action, decided);
        EXPECT_TRUE(decided) << condition;
        return result;
    };
    const std::vector<std::string> conditions{"onHook", "rideMount", "hasXuehun",
                                              "hasPet", "inFB",      "notInFB"};
    const auto all = [&] {
        std::vector<bool> found;
        for (const std::string& condition : conditions)
            found.push_back(holds(condition));
        return found;
    };
    ASSERT_FALSE(user.isOnHook());
    ASSERT_TRUE(GameWorld::localUser());
    ASSERT_EQ(GameWorld::localUser()->getHorse(), 0);
    EXPECT_EQ(all(), (std::vector<bool>{false, false, false, false, false, true}));

    user.onHookActionStart(false);
    GameWorld::localUser()->setHorse(3);
    user.setHaveXuehun(true);
    server.push(sample::Packet(msg::BackLogCounterH).u32(2));
    waitForReplies();
    // A battlefield is no dungeon.
    user.mapKind = MapKind::Battlefield;
    EXPECT_EQ(all(), (std::vector<bool>{true, true, true, true, false, true}));
    user.mapKind = MapKind::Dungeon;
    EXPECT_EQ(all(), (std::vector<bool>{true, true, true, true, true, false}));

    user.mapKind = MapKind::OpenWorld;
    user.onHookActionStop(false);
    GameWorld::localUser()->setHorse(0);
    user.setHaveXuehun(false);
}

// The mount count waits for the mounts screen and its list, then asks for exactly the number given.
TEST_F(GuideManager, TheMountCountConditionWaitsForTheListAndWantsTheExactCount) {
    const auto ask = [](const std::string& action, bool& decided) {
        const auto guide = engine::makeRef<H>();
        H::StepAction parsed;
        guide->explainAction(action, parsed);
        decided = true;
        return guide->actionWithIfDo(parsed, decided);
    };
    bool decided = true;
    openScreen(CMountsUI::getInstance(false));
    ASSERT_EQ(CMountsUI::getInstance(true)->getMountsNum(), -1);
    EXPECT_FALSE(ask("if:mountsNum{8},exit", decided));
    EXPECT_FALSE(decided) << "the list has not come";

    waitForReplies();
    ASSERT_EQ(CMountsUI::getInstance(true)->getMountsNum(), 8);
    struct Case {
        const char* action;
        bool holds;
    };
    for (const Case& c : {Case{"if:mountsNum{8},exit", true}, Case{"if:mountsNum{7},exit", false},
                          Case{"if:mountsNum{9},exit", false}, Case{"nif:mountsNum{8},exit", false},
                          Case{"nif:mountsNum{7},exit", true}}) {
        EXPECT_EQ(ask(c.action, decided), c.holds) << c.action;
        EXPECT_TRUE(decided) << c.action;
    }
    CMountsUI::getInstance(true)->setClosedEvent();
}

TEST_F(GuideManager, ALayoutOpeningAndClosingReleasesItsWaits) {
    engine::Ref<H> mission = running();
    mission->setClose(false);
    finish(mission);
    engine::Ref<H> guide = H::initInstance("layouts.ini", 1);
    ASSERT_TRUE(guide);
    const auto head = [&] { return guide->getStepActions(H::StepList::init).front().type; };
    ASSERT_EQ(head(), H::kActionWaitCreateGui);

    openScreen(AppExtendUI::create());
    runFrames(2);
    guide->stepFrame();
    EXPECT_EQ(head(), H::kActionWaitCloseGui);
    closeScreens();
    runFrames(2);
    guide->stepFrame();
    EXPECT_EQ(head(), H::kActionSleep);
    guide->setClose(false);
    finish(guide);
}

TEST_F(GuideManager, AGuideGoesWithThePlayerToTheNextMap) {
    engine::Ref<H> guide = running();
    travelTo(sample::kField, {12, 22});
    EXPECT_EQ(H::getInstance(), guide.get());
    EXPECT_EQ(guide->getParent(), GameScene::getInstance()->getScene());
    EXPECT_EQ(guide->getZOrder(), H::kSceneZ);
}

// The HUD that the pointer stood on is rebuilt on the new map: the step points at the new HUD's button once,
// and one touch on it moves the guide on.
TEST_F(GuideManager, AnUnforcedPointerFollowsThePlayerToTheNextMapAndOneTouchEndsItsStep) {
    engine::Ref<H> mission = running();
    mission->setClose(false);
    finish(mission);
    engine::Ref<H> guide = H::initInstance(1050, 0, false);
    ASSERT_TRUE(guide);
    ASSERT_TRUE(runUntil([&] { return !guide->getCurStepNodes().empty(); }));
    // A touch elsewhere is weighed against the step's target, as the player's touches are.
    tap(engine::Point{400, 300});
    travelTo(sample::kField, {12, 22});
    ASSERT_EQ(H::getInstance(), guide.get());
    ASSERT_TRUE(runUntil([&] { return !guide->getPointerHolders().empty(); }));
    runFrames(10);
    engine::Node* button = MainUI::getInstance()->getMenuButton(MainUI::kActivityButton);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(guide->getPointerHolders().size(), 1u);
    ASSERT_EQ(guide->getCurStepNodes().size(), 1u);
    EXPECT_EQ(guide->getCurStepNodes().front().get(), button);

    tap(*button);
    EXPECT_TRUE(runUntil([&] { return guide->getCurStep() == 2; }));
}

TEST_F(GuideManager, AKillNoticeKeptByTheGuideShowsWhenItEndsWithThePlayerDead) {
    // The kept values go to the pop-up as the notice came: the seventh is the revive time, the eighth the
    // kind of the killer (1 allows no revenge) and the ninth the killer.
    const auto keepNotice = [](H& guide) { guide.saveDeadData(7, 0, 0, "", "", 0, 10, 1, "Gorrum"); };
    engine::Ref<H> guide = running();
    keepNotice(*guide);
    guide->setClose(false);
    finish(guide);
    EXPECT_FALSE(KillPopup::getInstance()) << "the player lives";

    ASSERT_TRUE(H::initInstance(1001, 0, false));
    guide = running();
    keepNotice(*guide);
    user().setHP(0);
    guide->setClose(false);
    finish(guide);
    runFrames(2);
    ASSERT_TRUE(KillPopup::getInstance());
    EXPECT_EQ(KillPopup::getInstance()->getReviveTime(), 9);
    EXPECT_TRUE(showsText("Gorrum"));
    EXPECT_FALSE(isShown("fuchoubut"));

    // A dead player whose pop-up went, with no notice kept, gets it back when a guide ends.
    closeScreens();
    runFrames(2);
    ASSERT_FALSE(KillPopup::getInstance());
    ASSERT_TRUE(H::initInstance(1001, 0, false));
    guide = running();
    guide->setClose(false);
    finish(guide);
    runFrames(2);
    EXPECT_TRUE(KillPopup::getInstance());
    saveScreenshot("guide-end-kill-popup-without-notice");
}

// The pop-up opens when one step lets go of the touches, and the next step's touch lock closes the screens
// again: the notice is kept while the player is dead, and shows once more when that lock ends.
TEST_F(GuideManager, AKillNoticeThatTheNextStepsTouchLockClosesShowsAgainWhenThatLockEnds) {
    engine::Ref<H> mission = running();
    mission->setClose(false);
    finish(mission);
    engine::Ref<H> guide = H::initInstance(1060, 0, false);
    ASSERT_TRUE(guide);
    ASSERT_TRUE(guide->isForced());
    ASSERT_TRUE(guide->isEnable());
    pushAndTake(sample::Packet(0x3700).u32(10).u32(7).u32(0).u32(0).u8(0).string("Gorrum"));
    EXPECT_FALSE(KillPopup::getInstance()) << "the guide keeps the notice";
    user().setHP(0);

    ASSERT_TRUE(runUntil([&] { return guide->getCurStep() == 2 && guide->isForced(); }));
    runFrames(3);
    EXPECT_FALSE(KillPopup::getInstance()) << "the touch lock closes the screens";
    ASSERT_TRUE(runUntil([&] { return guide->getCurStep() == 3; }));
    runFrames(2);
    EXPECT_TRUE(KillPopup::getInstance());
}

/// Letterboxed: the guide covers the layouts' area, and its confirm box stands in it.
class LetterboxedGuide : public GuideManager {
protected:
    LetterboxedGuide() : GuideManager({1024, 600}) {}
};

TEST_F(LetterboxedGuide, TheSkipQuestionStandsInTheLayoutArea) {
    engine::Ref<H> guide = running();
    EXPECT_EQ(guide->getContentSize(), ui::UEEditDecode::getRealUsedScreenSize());
    ui::Action skip("TagAction");
    skip.setActionData(H::kSkipButtonTag);
    ui::ActionEvent skipTapped(nullptr, &skip);
    guide->itemAction(nullptr, &skipTapped);
    ASSERT_TRUE(waitFor("msgbox_leftbtn"));
    saveScreenshot("guide-skip-question-letterboxed");
    tap("msgbox_leftbtn");
    runFrames(2);
    EXPECT_TRUE(guide->isClosing());
}

/// A display taller than the layouts: the guide lies below the layouts' area and reaches above it.
class TallGuide : public GuideManager {
protected:
    TallGuide() : GuideManager({800, 600}) {}
};

TEST_F(TallGuide, TheSkipQuestionStandsFromTheGuidesHeightLessItsPlace) {
    engine::Ref<H> guide = running();
    ASSERT_LT(guide->getPositionY(), 0);
    ui::Action skip("TagAction");
    skip.setActionData(H::kSkipButtonTag);
    ui::ActionEvent skipTapped(nullptr, &skip);
    guide->itemAction(nullptr, &skipTapped);
    ASSERT_TRUE(waitFor("msgbox_leftbtn"));
    const ui::UESurfaceNode* box = ui::UESurfaceNode::above(find("msgbox_leftbtn")->node);
    ASSERT_TRUE(box && box->getMainRoot());
    // Mirrored, from the guide's height less the guide's own place.
    EXPECT_EQ(box->getParent(), guide.get());
    EXPECT_EQ(box->getZOrder(), 101);
    EXPECT_EQ(box->getScaleY(), -1);
    EXPECT_EQ(box->getPosition(), engine::Point(0, guide->getContentSize().height - guide->getPositionY()));
    saveScreenshot("guide-skip-question-tall");
    tap("msgbox_leftbtn");
    runFrames(2);
    EXPECT_TRUE(guide->isClosing());
}

class NewRole : public test::InGame {
protected:
    void prepare(sample::Realm& realm) override {
        sample::Role& role = realm.state<sample::Role>();
        role.id = 7001;
        role.level = 1;
    }
};

TEST_F(NewRole, FindsItsEntryMissionAndAnEmptyGuideMask) {
    waitForReplies();
    const TaskListNotifify* list = userData().getTaskList(false);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->getMissionFromId(1000));
    EXPECT_FALSE(list->getMissionFromId(1001)) << "the entry mission takes the elder's place";
    EXPECT_EQ(userData().getGuideTag(), 0u);
}

} // namespace
} // namespace quivane
