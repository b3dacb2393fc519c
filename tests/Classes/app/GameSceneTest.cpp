/*
 * Plays the game scene against the sample server and checks how it handles lost connections,
 * reconnects, the back key, power saving and changes of map. A test usually pretends a loss or
 * pushes a packet, runs frames so that the scene reacts, then looks at the boxes shown and the
 * requests that the server received. Changing the map destroys the scene and builds another, so
 * what one map leaves to the next travels through MainController's data, and scene() has to be
 * asked again after each change. Tests that switch on single mode, the prologue, switch it off at
 * their end.
 */
#include "Classes/app/GameScene.h"

#include "Classes/app/GameSetData.h"
#include "Classes/app/MainController.h"
#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/SoundController.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/ConfirmBoxes.h"
#include "Classes/app/settings/CSystem.h"
#include "Classes/battle/autofight/ProtectionAI.h"
#include "Classes/hud/menu/MainMenuUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/PopUpUI.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/instance/hero/PKRobotManage.h"
#include "Classes/instance/pvp/PvpArenaManage.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/SavedLogin.h"
#include "Classes/net/SocketController.h"
#include "Classes/quest/npc/NpcMenu.h"
#include "Classes/shop/caravan/RunBusiness.h"
#include "Classes/social/chat/ChatRoomUI.h"
#include "Classes/world/GameWorld.h"
#include "engine/sprite/ProgressTimer.h"
#include "quivanelab/core/PlatformHelper.h"
#include "sample/server/modules/World.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

using engine::Director;
using test::Packet;

class InGameScene : public test::InGame {
protected:
    // Seconds of frames that let the scene pick up a close result and let the box it opens finish
    // opening, since a box takes no taps before that.
    static constexpr double kPumpAndBox = 1;
    // Not zero, so that a hello sent with the zone can be told from one sent with 0, and so that
    // the reset to 0 on the way back to the login shows.
    static constexpr int32_t kZone = 9;

    void SetUp() override {
        // The account and the zone are written after the base's set-up, so nothing done there can
        // replace them; the reconnect tests expect both to reach the server.
        InGame::SetUp();
        LoginData& login = *MainController::loginData;
        login.account = "ann";
        login.zoneId = kZone;
    }

    static GameScene& scene() { return *GameScene::getInstance(); }

    // Goes through the loading scene even when the kind stays the same, so each call ends in a
    // newly built game scene. The kind has to be set before the change starts, because the new
    // scene goes by it.
    void enterMap(MapKind kind) {
        MainController::userData->mapKind = kind;
        MainController::getInstance()->changeScene(GAMESTATE::Loading);
        waitForMap();
    }

    // Only reports a close code, as the network layer would, and runs frames until the scene has
    // dealt with it; this helper does not cut the socket itself.
    void loseConnection(int closeCode) {
        SocketController::setCloseResult(closeCode);
        runFor(kPumpAndBox);
    }

    bool showsWarningText(int id) const { return showsText(text({TextFile::Warning, id})); }
};

TEST_F(InGameScene, EachCloseCodeHasItsBox) {
    const struct {
        int code;
        int32_t loginType;
        std::string message;
        bool offersReconnect;
    } cases[] = {
        {1, 0, "did not answer", true}, {2, 0, "has closed", false}, {7, 0, "was lost", true},
        {7, 1, "was lost", false},      {8, 0, "no network", true},  {5, 0, "(code 5)", false},
    };
    for (const auto& [code, loginType, message, offersReconnect] : cases) {
        SCOPED_TRACE(code);
        // The login type decides whether code 7 offers to reconnect: it does with 0 and does not
        // with 1.
        PublicConst::getInstance()->setLoginType(loginType);
        loseConnection(code);
        // No round answers its box, so a single box here also shows that each loss replaces the
        // box of the one before.
        ASSERT_EQ(findAll<PopUpUI>().size(), 1u);
        EXPECT_THAT(findNode<PopUpUI>()->getContentString(), testing::HasSubstr(message));
        EXPECT_EQ(showsText("Reconnect"), offersReconnect);
    }
    // This is the box of code 5, the last in the table. Its button leads to the login and clears
    // the zone that the fixture had set to 9.
    tap("but1");
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    EXPECT_EQ(MainController::loginData->zoneId, 0);
}

class InGameSceneAwayFromAnNpc : public InGameScene {
protected:
    // Puts the role far enough from the NPC that the box can open while the hero is still walking.
    void prepare(sample::Realm& realm) override { sample::placeRole(realm, sample::kTown, {40, 28}); }
};

TEST_F(InGameSceneAwayFromAnNpc, TheBoxOfALostConnectionOutlastsTheBackKeyAndAWalkToAnNpc) {
    const sample::Id treasurer = sample::makeId(sample::kNpcUnit, 111);
    waitForReplies();
    tapUnit(treasurer);
    tapUnit(treasurer);
    loseConnection(SocketController::kClosedByServer);
    // Neither the back key nor the second button may dismiss this box; the check after the walk
    // would find it gone.
    pressBack();
    tap("but2");
    // The hero walks on, and at the NPC the scene opens his menu, which takes ordinary boxes away.
    ASSERT_TRUE(runUntil([] { return NpcMenu::getNpcMenu() != nullptr; }));
    // Gives a box that the menu had started to close the time to vanish, so that the next check
    // cannot pass on one that is merely on its way out.
    runFor(kPumpAndBox);
    ASSERT_TRUE(showsText("has closed"));
    tap("but1");
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
}

TEST_F(InGameScene, OfTheTwoNoticesBeforeTheServerClosesTheTakeOverIsTold) {
    // Alone, this notice leads to text 217, as the next test shows. Followed by 0x2028 it gives
    // way to text 194.
    push(Packet(0x1114));
    push(Packet(0x2028));
    loseConnection(SocketController::kClosedByServer);
    EXPECT_TRUE(showsWarningText(194));
}

TEST_F(InGameScene, TheNoticeOfALogOutIsToldWhenTheServerCloses) {
    push(Packet(0x1114));
    loseConnection(SocketController::kClosedByServer);
    EXPECT_TRUE(showsWarningText(217));
}

TEST_F(InGameScene, ARefusedMoveCheckIsToldBeforeTheNoticeOfALogOut) {
    push(Packet(0x1114));
    // The code 255 makes this a refusal. Its text 500 is told in place of the 217 that 0x1114
    // alone would bring.
    push(Packet(0x9114, 255));
    loseConnection(SocketController::kClosedByServer);
    EXPECT_TRUE(showsWarningText(500));
}

// After a reconnection the server answers the entry again: the saved login then holds that the game was
// entered, and the next login shows the server and role lists.
TEST_F(InGameScene, AnEntryAnsweredInTheGameIsSavedAsEnteredAndEndsThePassThroughTheLists) {
    LoginData& login = *MainController::loginData;
    // Saved as not entered first, so the 1 read back below can come only from the answer to the
    // entry.
    login.enteredGame = 0;
    LoginScene::saveLoginData();
    login.fastEnter = true;
    push(Packet(0x2007));
    EXPECT_FALSE(login.fastEnter);
    // Loaded into a separate object, because checking the live login data would not show that
    // anything had been written to the store.
    LoginData saved;
    ASSERT_TRUE(loadSavedLogin(saved));
    EXPECT_EQ(saved.enteredGame, 1);
}

TEST_F(InGameScene, ALostConnectionTakesAwayTheScreensTheWaitAndTheBoxesBeforeItsOwn) {
    MainController::userData->onHookActionStart(false);
    scene().showChatRoom(ChatRoomUI::kLocalArea);
    runFrames(1);
    ASSERT_FALSE(scene().getMenuManage()->menuEmpty());
    // The reference keeps the box alive after the scene has removed it, so that its parent can
    // still be asked for.
    const engine::Ref question(popUpHolder()->createPopUpUI("ok", "back", "Sell the helmet?", nullptr));
    TopMessage::getInstance()->setNetWaiting();
    loseConnection(SocketController::kClosedByServer);
    EXPECT_TRUE(scene().getMenuManage()->menuEmpty());
    EXPECT_FALSE(TopMessage::getInstance()->getIsNetWaitting());
    EXPECT_EQ(question->getParent(), nullptr);
    // The scene has used up the result, so the same loss is not told again on a later frame. In
    // the prologue, by contrast, the result is left standing.
    EXPECT_EQ(SocketController::getCloseResult(), SocketController::kNothingToReport);
    EXPECT_TRUE(showsText("has closed"));
    // Auto-fight ends without a word to a server that is gone.
    EXPECT_FALSE(MainController::userData->isOnHook());
    EXPECT_FALSE(server.received(0x5910));
}

TEST_F(InGameScene, TheMainMenuReplacesWhatIsOpenAndThePrologueHasOnlyTheSettings) {
    scene().showChatRoom(ChatRoomUI::kLocalArea);
    // Held by a reference, because the box is asked whether it is closed after the menu has taken
    // it away.
    const engine::Ref question(popUpHolder()->createPopUpUI("ok", "back", "Sell the helmet?", nullptr));
    runFrames(1);
    scene().showGameMenu();
    runFrames(2);
    EXPECT_EQ(findNode<ChatRoomUI>(), nullptr);
    EXPECT_TRUE(question->getIsClosed());
    ASSERT_NE(MainMenuUI::getInstance(), nullptr);
    EXPECT_EQ(scene().getMenuManage()->getController(), MainMenuUI::getInstance());
    // The portrait again closes it.
    scene().showGameMenu();
    // Closing takes some frames, so the instance is checked only after a second.
    runFor(1);
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
    EXPECT_TRUE(scene().getMenuManage()->menuEmpty());

    MainController::userData->setSingleMode(true);
    scene().showGameMenu();
    runFrames(2);
    EXPECT_NE(findNode<CSystem>(), nullptr);
    EXPECT_EQ(MainMenuUI::getInstance(), nullptr);
    // The flag belongs to the user data and not to the scene, so a new scene would not clear it.
    MainController::userData->setSingleMode(false);
}

TEST_F(InGameScene, ThePrologueIgnoresALostConnectionButTheArenasFightAgainEnds) {
    MainController::userData->setSingleMode(true);
    // Set beforehand, so that the false below shows that the loss itself ended it, even though no
    // box is shown.
    PvpArenaManage::setBattleAgain(true);
    loseConnection(SocketController::kReadFailed);
    EXPECT_EQ(findNode<PopUpUI>(), nullptr);
    EXPECT_EQ(SocketController::getCloseResult(), SocketController::kReadFailed) << "left as it came";
    EXPECT_FALSE(PvpArenaManage::battleAgainState());
    // The loss is still pending here. It is cleared before the prologue ends, or the scene could
    // take it up as soon as single mode is off.
    SocketController::setCloseResult(SocketController::kConnected);
    MainController::userData->setSingleMode(false);
}

TEST_F(InGameScene, AFastReconnectGoesThroughSwitchAndValidation) {
    // The switch answer gives the sample server's own port, so the second connection of the
    // reconnect lands on the same server and its hello is recorded next to the others.
    server.replyTo(
        0x1048, Packet(0x1049).string("").u32(0).string("127.0.0.1").u16(server.port()).string("key").u64(0));
    server.replyTo(0x200E, Packet(0x200F));
    // An empty list means that the request is recorded but gets no answer.
    server.replyTo(0x2002, std::vector<Packet>{});
    server.replyTo(0x2006, Packet(0x2007));
    loseConnection(SocketController::kReadFailed);
    saveScreenshot("game_reconnect_box");
    tapText("Reconnect");
    EXPECT_TRUE(TopMessage::getInstance()->getIsNetWaitting());
    waitForReplies();

    // The first hello is from entering the game, the second from the connection that asks for the
    // switch, and the third, which carries the zone, from the connection to the address in the
    // answer.
    EXPECT_THAT(server.hellos(), testing::ElementsAre(0, 0, kZone));
    // Validation and entry both send the account first and then the key that the switch answer
    // handed out.
    for (const uint16_t type : {0x200E, 0x2006}) {
        auto request = server.next(type);
        EXPECT_EQ(request.string(), "ann");
        EXPECT_EQ(request.string(), "key");
    }
    EXPECT_TRUE(server.received(0x2002));
    EXPECT_FALSE(showsWarningText(229));
}

TEST_F(InGameScene, ALineSwitchThatTheServerSendsUnaskedIsFollowed) {
    server.replyTo(0x200E, Packet(0x200F));
    server.replyTo(0x2002, std::vector<Packet>{});
    server.replyTo(0x2006, Packet(0x2007));
    // Carries the same fields in the same order as the 0x1049 that answers a requested switch.
    push(Packet(0x1007).string("").u32(0).string("127.0.0.1").u16(server.port()).string("moved").u64(0));
    waitForReplies();

    // One hello fewer than in a fast reconnect: the address has come by itself, so no connection
    // is needed to ask for it.
    EXPECT_THAT(server.hellos(), testing::ElementsAre(0, kZone));
    EXPECT_EQ(MainController::loginData->validateKey, "moved");
    auto validation = server.next(0x200E);
    EXPECT_EQ(validation.string(), "ann");
    EXPECT_EQ(validation.string(), "moved");
    EXPECT_TRUE(server.received(0x2006));
    EXPECT_FALSE(showsWarningText(229));
}

/// How a reconnect fails: the name of the case, what the servers answer its switch request with, and whether
/// that is an answer. Each case outlasts the reconnect's wait, twenty seconds of frames, so each is a test of
/// its own.
struct ReconnectFailure {
    const char* name;
    // A function rather than a stored list, so the packets are built when a test calls it and not
    // while the static table is being initialised.
    std::vector<Packet> (*answer)();
    bool answered;
};
const ReconnectFailure kReconnectFailures[] = {
    {"Refused", [] { return std::vector{Packet::refusal(0x1049, "full")}; }, true},
    {"CutShort", [] { return std::vector{Packet(0x1007).string("").u32(0).string("cut short")}; }, true},
    {"LastFieldsCutShort",
     [] {
         // A full answer ends in a 64-bit field. This one ends in 32 bits, so it stops four bytes
         // short although the address, port and key are all there.
         return std::vector{Packet(0x1049).string("").u32(0).string("127.0.0.1").u16(1).string("key").u32(0)};
     },
     true},
    {"ValidationFailed", [] { return std::vector{Packet(0x200F, 1)}; }, true},
    {"EntryRefused", [] { return std::vector{Packet(0x2007, 1)}; }, true},
    {"Unanswered", [] { return std::vector<Packet>{}; }, false},
};

class InGameSceneReconnect : public InGameScene, public testing::WithParamInterface<ReconnectFailure> {};

TEST_P(InGameSceneReconnect, EveryFailureOfAReconnectEndsInOneBox) {
    // Whatever the case sends comes straight back on the switch request. The failed validation and
    // the refused entry are therefore tested without going through the steps before them.
    server.replyTo(0x1048, GetParam().answer());
    // Started directly and not from the box of a lost connection, so the only box that can be
    // counted at the end is that of the failure.
    scene().fastConnect();
    waitForReplies();
    runFor(kPumpAndBox);
    // A failure that the server tells ends the wait at once, so that the back key and the box work.
    EXPECT_EQ(TopMessage::getInstance()->getIsNetWaitting(), !GetParam().answered);
    EXPECT_EQ(showsWarningText(229), GetParam().answered);
    // Runs past the twenty seconds of the reconnect's wait. Unanswered, the failure is told only
    // now; answered, it was told before, and the end of the wait must not add a second box.
    runFor(21);
    EXPECT_TRUE(showsWarningText(229));
    EXPECT_EQ(PopUpNode::getInstance()->getChildrenCount(), 1);
}

// GoogleTest builds the test names from these, so a case's name must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, InGameSceneReconnect, testing::ValuesIn(kReconnectFailures),
                         [](const auto& info) { return info.param.name; });

TEST_F(InGameScene, TheBackKeyAsksOnceBeforeLeaving) {
    // While the client waits for the network, the back key does nothing: no box may open.
    TopMessage::getInstance()->setNetWaiting();
    scene().doBackKey();
    EXPECT_EQ(findNode<PopUpUI>(), nullptr);
    TopMessage::getInstance()->closeNetWaiting();

    scene().doBackKey();
    // The second press comes while the question is already open and must not stack another on it.
    scene().doBackKey();
    EXPECT_EQ(findAll<PopUpUI>().size(), 1u);
    saveScreenshot("game_exit_box");
    tap("but2");
    runFor(kPumpAndBox);
    EXPECT_EQ(findNode<PopUpUI>(), nullptr);
    EXPECT_FALSE(Director::instance().isEnding());

    scene().doBackKey();
    tap("but1");
    EXPECT_TRUE(Director::instance().isEnding());
    // Besides ending the Director, the confirmed exit has to send 0x2008 to the server.
    server.next(0x2008);
}

TEST_F(InGameScene, ATouchUndoesAllPowerSaving) {
    GameSetData& settings = *GameSetData::getInstance();
    // Read before any saving starts, since this is the value that the touch has to bring back.
    const int brightness = qv::PlatformHelper::getCurrenBrigthness();
    // Music has to be playing first, or its stop and its return would show nothing.
    SoundController::getInstance()->loadBGMusic(1);
    SoundController::getInstance()->playBGMusic();

    scene().autoECLogic(46);
    EXPECT_EQ(settings.getFrameQuality(), GameSetData::kLowQuality);
    // The darkest stage is set directly, on top of the lowered frame quality, so that one touch
    // has both to undo.
    scene().setAutoECState(GameScene::kDarkScreen);
    EXPECT_TRUE(host.audio().music.stopped);
    // A result of 0 means that no effect was started; after the touch the same call gives another
    // value.
    EXPECT_EQ(SoundController::getInstance()->playOggEffect("mail"), 0u);
    EXPECT_EQ(qv::PlatformHelper::getCurrenBrigthness(), 0);
    EXPECT_TRUE(MainController::userData->ecSoundOn);
    // A frame every 0.2 seconds is five a second, against thirty once the screen has been touched.
    EXPECT_DOUBLE_EQ(Director::instance().getFrameInterval(), 0.2);

    tap(engine::Point{400, 240});
    EXPECT_EQ(settings.getFrameQuality(), GameSetData::kMiddleQuality);
    EXPECT_FALSE(host.audio().music.stopped);
    EXPECT_NE(SoundController::getInstance()->playOggEffect("mail"), 0u);
    EXPECT_FALSE(MainController::userData->ecSoundOn);
    EXPECT_FALSE(MainController::userData->ecFrameQualityOn);
    EXPECT_EQ(qv::PlatformHelper::getCurrenBrigthness(), brightness);
    EXPECT_DOUBLE_EQ(Director::instance().getFrameInterval(), 1.0 / 30);
}

TEST_F(InGameScene, LeavingTheGuildBattleAsksForItsResultOnce) {
    const auto asksAfterEntering = [&](MapKind kind) {
        // Earlier requests are forgotten before the change, so the result tells only of this
        // entry.
        server.forgetRequests();
        enterMap(kind);
        return server.received(0xD090);
    };
    EXPECT_FALSE(asksAfterEntering(MapKind::LegionBattle));
    EXPECT_TRUE(asksAfterEntering(MapKind::OpenWorld));
    // Going from one open map to another must not ask again: leaving the battle is what asks, and
    // only for the first map after it.
    EXPECT_FALSE(asksAfterEntering(MapKind::OpenWorld));
}

TEST_F(InGameScene, LeavingTheCaravansMapOpensTheCaravanTrackOnce) {
    const auto opensAfterEntering = [&](MapKind kind) {
        enterMap(kind);
        waitForReplies();
        return RunBusiness::getInstance() != nullptr;
    };
    EXPECT_FALSE(opensAfterEntering(MapKind::Caravan));
    EXPECT_TRUE(opensAfterEntering(MapKind::OpenWorld));
    // Nobody closed the track that the previous entry opened, so this also shows that it does not
    // outlive the change of map.
    EXPECT_FALSE(opensAfterEntering(MapKind::OpenWorld));
}

TEST_F(InGameScene, LeavingTheRobotHallOpensTheRobotManagementOnceForEachVisit) {
    const auto opensAfterEntering = [&](MapKind kind) {
        enterMap(kind);
        const bool opened = findNode<PKRobotManage>() != nullptr;
        // Closes what the entry opened, so that the next search cannot find a management screen
        // left over from this one.
        if (MenuManage* screens = scene().getMenuManage())
            screens->closeMenu();
        return opened;
    };
    EXPECT_FALSE(opensAfterEntering(MapKind::RobotHall));
    EXPECT_TRUE(opensAfterEntering(MapKind::OpenWorld));
    EXPECT_FALSE(opensAfterEntering(MapKind::OpenWorld));
    // A second visit sets it up afresh: entering the hall opens nothing, and leaving it opens the
    // screen once more.
    EXPECT_FALSE(opensAfterEntering(MapKind::RobotHall));
    EXPECT_TRUE(opensAfterEntering(MapKind::OpenWorld));
}

TEST_F(InGameScene, TheNextMapStartsTheAutoFightThatWasAskedForOnce) {
    const auto startsAfterEntering = [&] {
        server.forgetRequests();
        enterMap(MapKind::OpenWorld);
        return server.received(0x590E);
    };
    EXPECT_FALSE(startsAfterEntering());
    MainController::userData->saveStartOnHookFlag(true);
    EXPECT_TRUE(startsAfterEntering());
    // The flag is used up by the map that acts on it, which is why the entry after it starts
    // nothing.
    EXPECT_FALSE(MainController::userData->getStartOnHookFlag());
    EXPECT_FALSE(startsAfterEntering());
}

TEST_F(InGameScene, ThePotionGuardRunsOnEachMapButTheSnowBattleAndNeverInThePrologue) {
    // Each map follows one where the guard ran, so it stays stopped only when leaving stops it.
    struct Case {
        MapKind map;
        bool prologue;
        bool runs;
    };
    const Case cases[] = {
        {MapKind::OpenWorld, false, true},
        {MapKind::SnowBattle, false, false},
        {MapKind::OpenWorld, false, true},
        {MapKind::OpenWorld, true, false},
    };
    UserData& user = *MainController::userData;
    for (const Case& each : cases) {
        // Set before the map is entered, because the guard is started or left stopped as the new
        // scene is set up.
        user.setSingleMode(each.prologue);
        enterMap(each.map);
        EXPECT_EQ(user.getProtectionAI()->isRunning(), each.runs)
            << "map kind " << int(each.map) << (each.prologue ? " in the prologue" : "");
    }
    user.setSingleMode(false);
}

TEST_F(InGameScene, ThePotionGuardsCooldownsStandStillInTheHallOfHeroes) {
    ProtectionItem& potion = *MainController::userData->getProtectionAI()->getItem(OnHookSettings::kHpItem);
    const auto cooldownAfterASecondOn = [&](MapKind kind) {
        enterMap(kind);
        // The cooldown is set after the map has been entered, so frames spent on loading cannot
        // shorten it. One second later it must be below 5 on the open map and exactly 5 in the
        // hall.
        potion.threshold = 50;
        potion.cdNow = 5;
        runFor(1);
        return potion.cdNow;
    };
    EXPECT_LT(cooldownAfterASecondOn(MapKind::OpenWorld), 5);
    EXPECT_EQ(cooldownAfterASecondOn(MapKind::RobotHall), 5);
    if (MenuManage* screens = scene().getMenuManage())
        screens->closeMenu();
}

TEST_F(InGameScene, ANewWorldIsFreshOnlyUntilTheFirstPackageAfterIt) {
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
    // The old scene has to be gone first; otherwise the wait that follows would be met at once by
    // the old scene and its world. enterMap is not used here, because the world must be caught
    // before a package reaches it.
    ASSERT_TRUE(runUntil([] { return !GameScene::getInstance(); }));
    ASSERT_TRUE(
        runUntil([] { return GameScene::getInstance() && GameScene::getInstance()->getGameWorld(); }));
    GameWorld* world = scene().getGameWorld();
    ASSERT_TRUE(world->isFresh());
    push(Packet(0x5C2C));
    EXPECT_FALSE(world->isFresh());
}

TEST_F(InGameScene, AMapChangeShowsItsProgressAndKeepsPackagesForTheNewScene) {
    MainController::userData->mapMusicId = 3;
    MainController::getInstance()->changeScene(GAMESTATE::Loading);
    // With both requests left unanswered, the entry goes no further by itself, and the 0x200F
    // pushed during the loading is what has to lead to 0x2006.
    server.replyTo(0x2002, std::vector<Packet>{});
    server.replyTo(0x2006, std::vector<Packet>{});
    server.push(Packet(0x200F));
    ASSERT_TRUE(runUntil([&] { return !GameScene::getInstance(); }));
    // Catches the loading scene part of the way, when the old scene is gone and the new one is not
    // yet built.
    ASSERT_TRUE(runUntil([&] { return findNode<engine::ProgressTimer>()->getPercentage() >= 60; }));
    EXPECT_EQ(GameScene::getInstance(), nullptr);
    EXPECT_TRUE(showsText("1.0.0"));
    EXPECT_THAT(host.audio().music.path, testing::EndsWith("sound/bg/3.mp3"));
    saveScreenshot("loading");
    // The package that calls for this request has been sent, but it is held back until there is a
    // game scene to handle it; the request is found only after that.
    EXPECT_FALSE(server.received(0x2006));

    ASSERT_TRUE(runUntil([] { return GameScene::getInstance() != nullptr; }));
    EXPECT_DOUBLE_EQ(Director::instance().getFrameInterval(), 1.0 / 30);
    waitForReplies();
    EXPECT_TRUE(server.received(0x2006));

    // A little over ten seconds, so that the report made at ten falls inside; its number is the 10
    // read below.
    runFor(10.1);
    EXPECT_EQ(server.next(0x3414).u32(), 10u);
    server.next(0x1100);
}

} // namespace
} // namespace quivane
