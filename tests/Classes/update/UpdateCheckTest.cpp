// The check of the service's state and of the application's version.

#include "Classes/app/PublicConst.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/update/DownLoadResources.h"
#include "Classes/update/UpdateScene.h"
#include "tests/Classes/update/StartingUp.h"

namespace quivane {
namespace {

using test::Packet;
using testing::ElementsAre;

// Starts the game against a scripted account service or game server and follows the check that
// stands between the launch and the login. A test sets the answer, launches, reads the box or
// notice board that comes up, and taps on until the game reaches GAMESTATE::Login or ends. Answers
// are read when a check runs, so a new one must be set before updateFinish(0) or the timed refresh
// starts the next check.
constexpr char kApk[] = "http://example.com/game.apk";
constexpr char kNoticeBoard[] = "ui_edit/ui_gonggao.gui.xml";

class UpdateCheck : public test::StartingUp {
protected:
    // Wider than the 800 of the game's own layout, so that the test of the notice board can tell
    // whether the board is centred.
    UpdateCheck() : StartingUp({1000, 480}) {}

    void SetUp() override {
        StartingUp::SetUp();
        installPackages();
        // Only notes the address, so updates shows how often the game asked for an update and from
        // where.
        host.shell().define(engine::shell::kQVUpdate, "updateApk",
                            [this](const std::string& address) { updates.push_back(address); });
    }

    // In these tests srvstate 0 is open, 1 is closed, and 2 is open with a notice to read first.
    // For isupdate, 0 asks for nothing, 1 forces the update and 2 leaves it to the player.
    void serviceSays(int srvstate, int isupdate) {
        accounts.replyTo(kServerState,
                         {{"status", "1"},
                          {"srvstate", std::to_string(srvstate)},
                          {"isupdate", std::to_string(isupdate)},
                          {"updateurl", kApk},
                          {"bbsurl", "http://example.com/forum"},
                          {"content", R"(<f color="FFFFFFFF">The realm reopens at noon.</f>)"}});
    }

    void logInOverTheSocket() {
        launch();
        PublicConst::getInstance()->setLoginType(PublicConst::kLoginOverSocket);
        // The test server's port is known only at run time, so it is appended to the asset's own
        // text.
        host.writeAsset("system.ini", test::readFile(host.assets() / "system.ini") +
                                          "[IP]\nport=" + std::to_string(server.port()) + "\n");
    }

    void expectLastWords(const std::string& words) {
        waitForText(words);
        // The wait display has to be gone first, as it would keep the tap from the box.
        EXPECT_FALSE(netWaitShown());
        tapOk();
        EXPECT_TRUE(hasEnded());
    }

    std::vector<std::string> updates;
};

// The box ends the game itself, even where the channel would first ask the player in a way out of its own.
TEST_F(UpdateCheck, ARefusalEndsTheGame) {
    accounts.replyTo(kServerState, {{"status", "0"}, {"message", "This channel has closed."}});
    launch();
    constexpr int16_t kChannelWithItsOwnExit = 499;
    PublicConst::getInstance()->setCocode(kChannelWithItsOwnExit);
    expectLastWords("This channel has closed.");
}

TEST_F(UpdateCheck, SilenceEndsItAfterHalfAMinute) {
    accounts.fail(kServerState);
    launch();
    // At 29 seconds the game must still be waiting. The box may come only after that, while
    // expectLastWords() waits for its text.
    runFor(29);
    EXPECT_TRUE(netWaitShown());
    saveScreenshot("update_check");
    expectLastWords("The service does not answer");
}

TEST_F(UpdateCheck, NoNetworkEndsItAtOnce) {
    network = kNoNetwork;
    launch();
    expectLastWords("no network connection");
}

TEST_F(UpdateCheck, AnOptionalUpdateCanBeDeclined) {
    serviceSays(0, 2);
    launch();
    waitForText("A new version is out");
    tapCancel();
    EXPECT_TRUE(reaches(GAMESTATE::Login));
    EXPECT_TRUE(updates.empty());
}

TEST_F(UpdateCheck, AForcedUpdateIsCheckedAgainEvenUnderTheNoticeBoard) {
    serviceSays(2, 1);
    launch();
    waitForText("reopens at noon");
    saveScreenshot("update_notice");
    tap("enter");
    EXPECT_THAT(host.openedUrls(), ElementsAre("http://example.com/forum"));
    // Closing the board brings up the forced update's box, while the board itself still stands
    // beneath it and can be measured.
    tap("ok");
    // In a window wider than the game the board stands in its middle, as the box does.
    const auto middle = [this](const char* left, const char* right) {
        return (centreOf(left).x + centreOf(right).x) / 2;
    };
    EXPECT_NEAR(middle("enter", "ok"), middle("msgbox_leftbtn", "msgbox_rightbtn"), 1);
    tapOk();
    EXPECT_THAT(updates, ElementsAre(kApk));
    EXPECT_TRUE(showsText("This version is too old"));
    saveScreenshot("update_forced");

    // The answer is replaced before updateFinish(0) starts the second check. That check now finds
    // no update to force, and the game goes on without another tap on the board.
    serviceSays(2, 0);
    UpdateScene::getInstance()->updateFinish(0);
    EXPECT_TRUE(reaches(GAMESTATE::Login));
}

// Without its layout the board would leave the player before nothing to press.
TEST_F(UpdateCheck, ANoticeBoardThatCannotBeBuiltLeadsOnAsItsClosingWould) {
    std::filesystem::remove(host.assets() / kNoticeBoard);
    allowMissing("ui_gonggao");
    serviceSays(2, 0);
    launch();
    EXPECT_TRUE(reaches(GAMESTATE::Login));
}

TEST_F(UpdateCheck, ANoticeBoardWithoutItsPaneShowsNoNoticeAndStillLeadsOn) {
    std::string layout = test::readFile(host.assets() / kNoticeBoard);
    const std::string pane = R"(name="neirong")";
    // Renames the pane, so that the board is built but has nothing called "neirong". If the layout
    // did not hold that name, replace() would throw std::out_of_range and the test would fail
    // rather than pass for nothing.
    layout.replace(layout.find(pane), pane.size(), R"(name="another")");
    host.writeAsset(kNoticeBoard, layout);
    serviceSays(2, 0);
    launch();
    waitForText("Notice");
    EXPECT_FALSE(showsText("reopens at noon"));
    tap("ok");
    EXPECT_TRUE(reaches(GAMESTATE::Login));
}

// The check that follows the update keeps the box out of reach until it has its answer.
TEST_F(UpdateCheck, TheForcedUpdatesBoxWaitsUnderTheCheckThatFollowsTheUpdate) {
    serviceSays(0, 1);
    launch();
    waitForText("This version is too old");
    tapOk();
    // With the service silent, the second check stays open. Both taps below must then change
    // nothing: a second entry in updates or an ended game would show that one got through.
    accounts.fail(kServerState);
    UpdateScene::getInstance()->updateFinish(0);
    runFrames(1);
    EXPECT_TRUE(netWaitShown());
    tapOk();
    tapCancel();
    EXPECT_THAT(updates, ElementsAre(kApk));
    EXPECT_FALSE(hasEnded());
}

TEST_F(UpdateCheck, AClosedServiceOpensOnlyByAReadableRefresh) {
    serviceSays(1, 0);
    launch();
    waitForText("reopens at noon");
    accounts.replyWithText(kServerState, "Bad gateway");
    // The refresh comes once a minute: after 59 seconds there is still the launch's one request,
    // and 2 seconds later there are two. The unreadable answer leaves the service closed, so
    // closing the board still speaks of maintenance.
    runFor(59);
    EXPECT_EQ(accounts.requests(kServerState).size(), 1u);
    runFor(2);
    EXPECT_EQ(accounts.requests(kServerState).size(), 2u);
    tap("close");
    EXPECT_TRUE(showsText("closed for maintenance"));
    tapCancel();

    serviceSays(0, 0);
    runFor(60);
    // The refresh has found the service open, yet nothing goes on by itself. It takes the player's
    // OK.
    EXPECT_EQ(DownLoadResources::getInstance(false), nullptr);
    tap("ok");
    EXPECT_TRUE(reaches(GAMESTATE::Login));
}

TEST_F(UpdateCheck, WhileTheServiceStaysClosedItsBoxOnlyLetsThePlayerLeave) {
    serviceSays(1, 0);
    launch();
    waitForText("reopens at noon");
    // Long enough for one refresh, which hears again that the service is closed. After that, OK
    // and the box's cancel lead nowhere, and only the box's own OK ends the game.
    runFor(61);
    tap("ok");
    tapCancel();
    tap("close");
    EXPECT_TRUE(showsText("closed for maintenance"));
    tapOk();
    EXPECT_TRUE(hasEnded());
}

TEST_F(UpdateCheck, TheClosedServicesBoxStaysUnderWhatItsOkLeadsToOnceTheServiceHasOpened) {
    serviceSays(1, 0);
    launch();
    waitForText("reopens at noon");
    tap("close");
    // The service opens while the box is already up, so its OK now leads to the forced update
    // instead of ending the game.
    serviceSays(2, 1);
    runFor(61);
    tapOk();
    EXPECT_TRUE(showsText("This version is too old"));
    EXPECT_TRUE(showsText("closed for maintenance"));
}

TEST_F(UpdateCheck, TheGameServerCanAnswerInstead) {
    server.replyTo(0x1041, Packet(0x1042).string(kApk).u8(1));
    logInOverTheSocket();
    waitForText("This version is too old");
    EXPECT_EQ(server.next(0x1041).body, test::fromHex("90d00300 06000000 0000"));
    tapOk();
    EXPECT_THAT(updates, ElementsAre(kApk));

    server.replyTo(0x1041, Packet(0x1042).string("").u8(0));
    UpdateScene::getInstance()->updateFinish(0);
    EXPECT_TRUE(reaches(GAMESTATE::Login));
    // With the login over the socket the whole check runs through the game server, and the account
    // service is never asked.
    EXPECT_TRUE(accounts.requests(kServerState).empty());
}

TEST_F(UpdateCheck, AChannelWithAnUpdateCheckOfItsOwnAnswersInsteadOfTheGameServer) {
    logInOverTheSocket();
    constexpr int16_t kChannelThatChecksItself = 499;
    PublicConst::getInstance()->setCocode(kChannelThatChecksItself);
    runFor(1);
    EXPECT_FALSE(netWaitShown());
    ASSERT_NE(ThirdSdkMgr::s2gb_update, nullptr);
    // The answer comes in through this pointer, which is set only while the update scene waits for
    // it. Two frames after the login is reached it must be null again.
    ThirdSdkMgr::s2gb_update->updateFinishSdk();
    EXPECT_TRUE(reaches(GAMESTATE::Login));
    EXPECT_FALSE(server.received(0x1041));
    runFrames(2);
    EXPECT_EQ(ThirdSdkMgr::s2gb_update, nullptr) << "a late answer finds no update scene";
}

TEST_F(UpdateCheck, TheGameServerCanRefuse) {
    server.replyTo(0x1041, Packet::refusal(0x1042, "Come back tomorrow."));
    logInOverTheSocket();
    expectLastWords("Come back tomorrow.");
}

TEST_F(UpdateCheck, OnlyStoreEditionsTakeTheStoreSwitches) {
    launch();
    // The switches are static and outlive each call, so the order of the values matters: the
    // malformed ones are tried while (1, 1) stands, and "0,2" then shows that a proper value does
    // get through.
    const auto switchesAfter = [](const std::string& value) {
        parserServerState("<root><appadcheck>" + value + "</appadcheck></root>");
        return std::pair(DownLoadResources::getPassCheck(), DownLoadResources::getShowOption());
    };
    // The channel is not yet a store edition here, so "0,0" is passed over.
    EXPECT_EQ(switchesAfter("0,0"), std::pair(1, 1));
    constexpr int16_t kVietnam = 1288;
    PublicConst::getInstance()->setCocode(kVietnam);
    for (const char* malformed : {"0", "0,x", "0,0,0"})
        EXPECT_EQ(switchesAfter(malformed), std::pair(1, 1)) << malformed;
    EXPECT_EQ(switchesAfter("0,2"), std::pair(0, 2));

    // The advertisement starts while either switch is off; in this edition it is its adapter's.
    constexpr int16_t kSingapore = 1358;
    PublicConst::getInstance()->setCocode(kSingapore);
    // Clears away an adapter that may be left over, so that a null pointer after "1,1" shows that
    // none was started. Deleting a null pointer does nothing.
    delete Sdk_Singapore::instance;
    EXPECT_EQ(switchesAfter("1,1"), std::pair(1, 1));
    EXPECT_EQ(Sdk_Singapore::instance, nullptr);
    switchesAfter("1,0");
    EXPECT_NE(Sdk_Singapore::instance, nullptr);
    delete Sdk_Singapore::instance;
}

} // namespace
} // namespace quivane
