// What a change of scene holds back and what it forgets.

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/guide/NewPlayerHelper.h"
#include "Classes/hud/notice/MailRepair.h"
#include "Classes/instance/dungeon/setting/UnderCitySetting.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/net/SocketController.h"
#include "Classes/social/chat/ChatData.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/file/IniSimpleTool.h"
#include "sample/server/modules/Role.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/InGame.h"

namespace quivane {
namespace {

using sample::Request;
using test::Bytes;
using test::Packet;

using LeavingForTheRoles = test::InGame;

// A package that arrives directly after 0x200D must not reach the scene that is being left: it is
// kept until the login scene can show it.
TEST_F(LeavingForTheRoles, WhatArrivesBehindTheWayOutWaitsForTheSceneItLeadsTo) {
    // The role list that follows shows the picture of a server that the fixture's login never chose.
    allowMissing("small_picture/area_0/");
    // Only the list that comes with the way out can show.
    server.replyTo(0x2002, std::vector<Packet>{});
    Packet roles(0x2003);
    roles.u16(1).u32(4242).u8(1).u8(1).u8(0).u16(7).string("Wren").string("").bytes(Bytes(17));
    roles.string("Resting in the town").bytes(Bytes(32)).u8(0).string("");
    // Both packages go out in one push, so the role list is already there when the way out is
    // handled.
    Bytes burst = Packet(0x200D).wire();
    const Bytes list = roles.wire();
    burst.insert(burst.end(), list.begin(), list.end());
    server.pushBytes(burst);
    ASSERT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::Login; }));
    EXPECT_TRUE(runUntil([&] { return showsText("Wren"); }));
}

TEST_F(LeavingForTheRoles, TheWayOutToTheLoginForgetsTheSessionsZoneServerAndRoleButNotTheAccount) {
    LoginData& login = *MainController::loginData;
    login.account = "ann";
    login.zoneId = 9;
    login.serverId = 3;
    // The role must be set beforehand, or the zero expected below would prove nothing.
    ASSERT_NE(login.roleId, 0u);
    push(Packet(0x2009));
    ASSERT_EQ(MainController::gameState, GAMESTATE::Login);
    EXPECT_EQ(LoginScene::FrameTag, LoginScene::Frame::Login);
    EXPECT_EQ(login.zoneId, 0);
    EXPECT_EQ(login.serverId, 0);
    EXPECT_EQ(login.roleId, 0u);
    EXPECT_EQ(login.account, "ann");
}

// Two kinds of leftovers are tried: the chat's private name, and a player model of which one field
// survives and another returns to its first value.
TEST_F(LeavingForTheRoles, TheWayOutLeavesNoChatBehindAndTheNextPlayerModelKeepsOnlyThePrologueMark) {
    ChatData::getInstance()->setSavePrivateName("Wren");
    MainController::userData->playedOffline = 1;
    MainController::userData->tipsType = 3;
    push(Packet(0x2009));
    // The clearing comes with the new scene, so it gets two frames before the results are read.
    runFrames(2);
    ASSERT_EQ(MainController::gameState, GAMESTATE::Login);
    // The way out raises this flag, and it is down again once the clearing is done.
    EXPECT_FALSE(MainController::clearFlag);
    EXPECT_EQ(ChatData::getInstance()->getSavePrivateName(), "");
    EXPECT_EQ(MainController::userData->playedOffline, 1);
    // The new model starts at 1; the 3 set above went with the old one.
    EXPECT_EQ(MainController::userData->tipsType, 1);
}

TEST_F(LeavingForTheRoles, TheConnectionIsMadeAgainOnlyWhereItIsDown) {
    MainController& controller = *MainController::getInstance();
    // Each connection opens with a greeting, so the number of greetings counts the connections.
    const size_t connections = server.hellos().size();
    // The connection is up, so this must not make another; the count is compared further down.
    controller.resetNetWork();
    // The address is read again even where there is a connection to keep.
    qv::IniSimpleToolA ini;
    ASSERT_EQ(ini.LoadFile("res://system.ini"), qv::IniDocument::kOk);
    // A wrong port on purpose: finding the file's value afterwards shows that `netConnect` read it
    // again.
    MainController::loginData->serverPort = 1;
    controller.netConnect();
    EXPECT_EQ(MainController::loginData->serverPort, ini.GetLongValue("IP", "port"));
    // Over the connection there is, the device introduces itself: a zero byte, its identity and four zeros.
    server.forgetRequests();
    controller.shortConnect();
    Request introduction = server.next(0x1040);
    EXPECT_EQ(introduction.u8(), 0);
    EXPECT_EQ(introduction.string(), qv::PlatformHelper::getDeviceUUID());
    EXPECT_EQ(introduction.u32(), 0u);
    // The whole body has been read, so nothing follows the four zeros.
    EXPECT_EQ(introduction.position, introduction.body.size());
    // Gives a connection made by mistake the time to greet before the count is compared.
    runFor(0.5);
    EXPECT_EQ(server.hellos().size(), connections);

    // `netConnect` put the file's address into the record, so the test server's has to be restored
    // before connecting again.
    MainController::loginData->serverIp = "127.0.0.1";
    MainController::loginData->serverPort = server.port();
    controller.closeConnect();
    // One frame passes between closing and resetting, so that the reset finds the connection down.
    runFrames(1);
    controller.resetNetWork();
    ASSERT_TRUE(runUntil([&] { return server.hellos().size() == connections + 1; }));
    // The greeting carries 0 and no zone.
    EXPECT_EQ(server.hellos().back(), 0u);
}

// The opposite of the role list behind 0x200D: after 0x2009 the rest of the burst belongs to the
// closed connection and is dropped.
TEST_F(LeavingForTheRoles, WhatTheClosedConnectionBroughtInGoesWithIt) {
    // The number 0 is only a start value; the assignment inside `with` replaces the whole packet
    // with a map entry for the server's current role.
    Packet entry(0);
    server.with([&](sample::Realm& realm) { entry = sample::mapEntry(realm.state<sample::Role>()); });
    Bytes burst = Packet(0x2009).wire();
    const Bytes map = entry.wire();
    burst.insert(burst.end(), map.begin(), map.end());
    server.pushBytes(burst);
    ASSERT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::Login; }));
    // A map entry that was still handled would lead back into the game within this time.
    runFor(2);
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
}

TEST_F(LeavingForTheRoles, TheSlicedDownloadTellsTheServerThatThePlayerHasGoneOffLine) {
    // Clears what entering the game already sent, so a match below can only come from the change
    // of scene.
    server.forgetRequests();
    MainController::getInstance()->changeToSlicedDownloadScene();
    EXPECT_EQ(MainController::gameState, GAMESTATE::SlicedDownload);
    EXPECT_EQ(MainController::getInstance()->getSceneIndex(), int32_t(GAMESTATE::SlicedDownload));
    // Packages are held back while the scene changes.
    EXPECT_FALSE(SocketController::canGetPackege);
    EXPECT_TRUE(runUntil([&] { return server.received(0x200A); }));
}

TEST_F(LeavingForTheRoles, TheWayOutOfTheGameTellsTheServerAndOpensTheLoginEntry) {
    server.forgetRequests();
    LoginData& login = *MainController::loginData;
    login.zoneId = 9;
    // Starts from another frame, so that finding `Login` below shows that the call chose it.
    LoginScene::FrameTag = LoginScene::Frame::RoleList;
    MainController::getInstance()->goToLoginScreen();
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    // Read right after the call: the flag is up, and the clearing is still to come.
    EXPECT_TRUE(MainController::clearFlag);
    EXPECT_EQ(LoginScene::FrameTag, LoginScene::Frame::Login);
    EXPECT_EQ(login.zoneId, 0);
    EXPECT_EQ(login.roleId, 0u);
    EXPECT_TRUE(runUntil([&] { return server.received(0x2008); }, 1));
    // Asked only once 0x2008 has arrived, so that the server has had time to receive a wrong
    // message as well.
    EXPECT_FALSE(server.received(0x200A));
}

TEST_F(LeavingForTheRoles, TheWayBackToTheServersGoesOffLineAndOpensNoLoginFrame) {
    server.forgetRequests();
    // Starts from `Login`, since the call is expected to reset the frame to `None`.
    LoginScene::FrameTag = LoginScene::Frame::Login;
    MainController::getInstance()->goToSelectServerScreen();
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    EXPECT_TRUE(MainController::clearFlag);
    EXPECT_EQ(LoginScene::FrameTag, LoginScene::Frame::None);
    EXPECT_TRUE(runUntil([&] { return server.received(0x200A); }));
    EXPECT_FALSE(server.received(0x2008)) << "the player goes off line, not out of the game";
}

TEST_F(LeavingForTheRoles, OnlyAGameWithoutTheServersLeadStraightToTheRoleList) {
    // The refusal must leave no trace, so state and flag are checked after two more frames.
    EXPECT_FALSE(MainController::goToSelectRoleScreen());
    runFrames(2);
    EXPECT_EQ(MainController::gameState, GAMESTATE::Game);
    EXPECT_FALSE(MainController::clearFlag);

    // The same call succeeds once this is set, which makes it the deciding condition here.
    MainController::userData->lowSynchro = true;
    EXPECT_TRUE(MainController::goToSelectRoleScreen());
    EXPECT_TRUE(MainController::clearFlag);
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    // The login scene that it leads to asks for the role list at once.
    EXPECT_TRUE(runUntil([&] { return server.received(0x2002); }, 1));
}

TEST_F(LeavingForTheRoles, TheWayToTheRegistrationOpensItOnTheNewLoginScene) {
    LoginData& login = *MainController::loginData;
    login.zoneId = 9;
    login.serverId = 3;
    MainController::getInstance()->goToAccountRegistrationScreen();
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    EXPECT_TRUE(MainController::clearFlag);
    EXPECT_EQ(login.zoneId, 0);
    EXPECT_EQ(login.serverId, 0);
    EXPECT_EQ(login.roleId, 0u);
    // The state changes within the call, but the registration appears on the new scene, which
    // needs these frames.
    runFrames(2);
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kRegistration));
    EXPECT_FALSE(server.received(0x2008)) << "the registration tells the server nothing";
}

using LoginAgain = test::AtLogin;

// The login scene is already showing when the change to it is made, and the change must still run
// in full.
TEST_F(LoginAgain, TheLoginSceneForgetsWhatTheLastRoleLeftAlsoOverItself) {
    // A South-East Asian build, which reports each way to the login to the channel.
    constexpr int16_t kSingaporeCode = 1394;
    start(kOverHttp, kSingaporeCode);
    int reported = 0;
    // Defined after `start`, so nothing that the start reported is counted, and calls with other
    // event names add 0. The single report expected below belongs to the change of scene alone.
    host.shell().define("com/tolvar/singaporeSDK/SingaporeSDK", "AppsflyerEvent",
                        [&](std::string name) { reported += name == "DownloadResources" ? 1 : 0; });
    // From here on each value is set to the opposite of what the login scene should leave: the
    // marks to true, one entry in the map, and the icon animation to false.
    MailRepair::haveOnLineReward = true;
    NewPlayerHelper::setTaskListHidden(true);
    UnderCitySetting::ucSelcted[7] = kChallengePattern;
    UserData& user = *MainController::userData;
    user.setJiangLiInfo(true);
    user.setWorldBossFlag(true);
    user.setShouChongIconAnim(false);
    MainController::getInstance()->changeScene(GAMESTATE::Login);
    EXPECT_FALSE(MailRepair::haveOnLineReward);
    EXPECT_FALSE(NewPlayerHelper::isTaskListHidden());
    EXPECT_TRUE(UnderCitySetting::ucSelcted.empty());
    EXPECT_FALSE(user.getJiangLiInfo());
    EXPECT_FALSE(user.getWorldBossFlag());
    EXPECT_TRUE(user.getShouChongIconAnim());
    // Exactly one: the change reports once, even though the login scene replaces itself.
    EXPECT_EQ(reported, 1);
    runFrames(2);
    EXPECT_EQ(MainController::getInstance()->getSceneIndex(), int32_t(GAMESTATE::Login));
}

TEST_F(LoginAgain, OnlyTheReconnectionToTheZoneGreetsWithTheZone) {
    start(kOverSocket);
    MainController& controller = *MainController::getInstance();
    // A zone is chosen before both reconnections, so the greeting shows which of them uses it.
    login().zoneId = 9;
    const size_t connections = server.hellos().size();

    // The login server's address is read afresh, whatever the record held.
    login().serverPort = 1;
    controller.reConnectLoginServer();
    ASSERT_TRUE(runUntil([&] { return server.hellos().size() == connections + 1; }));
    // The login server is greeted with 0 although zone 9 is set.
    EXPECT_EQ(server.hellos().back(), 0u);

    controller.reConnect();
    ASSERT_TRUE(runUntil([&] { return server.hellos().size() == connections + 2; }));
    // Back to the zone, the greeting carries its number, 9.
    EXPECT_EQ(server.hellos().back(), 9u);

    // Accounts that log in through the account service have no login server on the socket.
    PublicConst::getInstance()->setLoginType(kOverHttp);
    controller.reConnectLoginServer();
    // Half a second for a connection that must not come; the count stays at the two made above.
    runFor(0.5);
    EXPECT_EQ(server.hellos().size(), connections + 2);
}

TEST_F(LoginAgain, OnlyTheDevelopersLogoTurnsInAndTakesItsTime) {
    start(kOverHttp);
    allowMissing("1.png");
    // Kept for comparing addresses only; the scene behind it may be gone by the later checks.
    const engine::Scene* login = engine::Director::instance().getRunningScene();
    MainController::getInstance()->changeScene(GAMESTATE::Logo);
    // The turn to the logo takes more than half a second and is over after a full one, so the
    // running scene is read at both points.
    runFor(0.5);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), login) << "still turning away";
    runFor(0.5);
    const engine::Scene* logo = engine::Director::instance().getRunningScene();
    EXPECT_NE(logo, login);
    MainController::getInstance()->changeScene(GAMESTATE::Login);
    // Two frames are enough here, against the half second that did not suffice for the logo.
    runFrames(2);
    EXPECT_NE(engine::Director::instance().getRunningScene(), logo) << "the others come at once";
}

TEST_F(LoginAgain, AStateWithoutASceneOnlyHoldsThePackagesBackAndKeepsItsNumber) {
    start(kOverHttp);
    MainController& controller = *MainController::getInstance();
    const engine::Scene* shown = engine::Director::instance().getRunningScene();
    // The number 9 leads to no scene: the running scene and `gameState` stay, and only the index
    // and the hold on packages change.
    controller.changeScene(GAMESTATE{9});
    runFrames(2);
    EXPECT_FALSE(SocketController::canGetPackege);
    EXPECT_EQ(controller.getSceneIndex(), 9);
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), shown);
    // No new scene comes to end this change, so the test ends it itself.
    controller.finishChange();
}

} // namespace
} // namespace quivane
