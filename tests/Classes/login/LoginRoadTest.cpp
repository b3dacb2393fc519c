// From the login menu to the map, with both kinds of login.

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextInputUI.h"
#include "Classes/hud/message/PopUpNode.h"
#include "Classes/hud/message/TopMessage.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginMenu.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/TextInputScene.h"
#include "Classes/login/servers/SelectServerNewListScene.h"
#include "Classes/net/SocketController.h"
#include "Classes/net/messages/account.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/update/ResourceData.h"
#include "Classes/world/GameWorld.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/file/FileSystemStream.h"
#include "quivanelab/tex/UITextureCache.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/controls/SimpleAnimat.h"
#include "quivanelab/uiedit/controls/UEPCanvas.h"
#include "quivanelab/uiedit/controls/UEPScrollPan.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"
#include "quivanelab/uiedit/kinds/UELabel.h"
#include "quivanelab/uiedit/screen/NamedComponents.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "sample/server/modules/Accounts.h"
#include "sample/server/modules/Role.h"
#include "tests/support/driver/Widgets.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/LayoutOwn.h"

#include <fstream>
#include <optional>
#include <regex>

namespace quivane {
namespace {

using test::fromHex;
using test::Packet;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The number of the account service's login operation. Tests use it to look up the login requests
// that the service received and to replace its reply. A login over the socket is not counted there
// and is looked for as request 0x1002 on the game server instead.
constexpr int kLogInOperation = 2;
/// A little more than the frames between two turns of the game scene at its replies.
constexpr int kPumpFrames = 10;

// Places in the stand-in servers' list.
constexpr size_t kSmoothServer = 1;
// Choosing it puts the player into a queue at first; chosen again after the queue has been left,
// it leads to the role list.
constexpr size_t kCrowdedServer = 2;
// Choosing it is answered with a warning and the server list stays up. That gives a test a server
// it has spoken to without having a role list open.
constexpr size_t kFullServer = 3;

// The file is opened in binary mode because the saved login holds zero bytes and has a fixed size,
// and neither may be altered by a text conversion. A file that cannot be opened reads as an empty
// string, so callers that need the file check its size or content.
std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// A layout with the components of those names hidden.
std::string hiding(std::string layout, std::initializer_list<const char*> names) {
    // The text is moved through each call, so the changes add up and the layout that comes back
    // has every listed component hidden.
    for (const char* name : names)
        layout = test::withAttribute(std::move(layout), name, "visible", "false", "true");
    return layout;
}

// The steps that most tests share. The helpers that return nothing use fatal assertions, and in
// GoogleTest such an assertion leaves the helper but not the test that called it. After a failed
// openServerList or enterOnce the test body therefore goes on, and the later failures it reports
// follow from the first.
class Login : public test::AtLogin {
protected:
    // Runs frames until the screen is up and returns false if that does not happen within the
    // default limit of runUntil. The caller decides with ASSERT or EXPECT whether the test can go
    // on without the screen.
    bool shows(LoginScene::Tag screen) {
        return runUntil([screen] { return LoginScene::isShown(screen); });
    }
    bool reachesTheGame() {
        return runUntil([] { return MainController::gameState == GAMESTATE::Game; });
    }

    // A login can end at the panel of recommended servers or directly at the whole list, depending
    // on what was offered. The panel is looked for once, so logIn has to have brought its screen
    // by the time it returns. Two more frames then run before the caller taps an entry.
    void openServerList() {
        logIn();
        if (LoginScene::isShown(LoginScene::kRecommendedServers))
            tap("button1");
        ASSERT_TRUE(shows(LoginScene::kServerList));
        runFrames(2);
    }

    /// Enters the second server with the account's role.
    void enterOnce() {
        openServerList();
        tapServer(kSmoothServer);
        ASSERT_TRUE(shows(LoginScene::kRoleList));
        // This button of the role list enters the game with the role. Entering also leaves a saved
        // login behind, which is why tests of the returning player call this helper first and
        // start again afterwards.
        tap("jinruyouxi");
        ASSERT_TRUE(reachesTheGame());
    }

    /// The picture that names the server on the role list.
    static std::string serverPictureOfTheRoles() {
        auto* list = LoginScene::screen(LoginScene::kRoleList);
        // Without a role list the loop runs over an empty vector and the function ends at "no
        // canvas". The first visible widget named "text" that has exactly one child decides the
        // result; later ones are not looked at. The two fallback words make a failed comparison of
        // the path say how far the search came.
        for (const test::Widget& widget : list ? test::visibleWidgets(*list) : std::vector<test::Widget>{}) {
            if (widget.name != "text" || widget.node->getChildrenCount() != 1)
                continue;
            // The picture stands in a container.
            const engine::Node* container = *widget.node->getChildren().begin();
            // The container has to hold one child and that child has to be a sprite. In every
            // other case the pointer is null and the answer is "no picture" instead of a wrong
            // path.
            const auto* picture = container->getChildrenCount() == 1
                                      ? dynamic_cast<const engine::Sprite*>(*container->getChildren().begin())
                                      : nullptr;
            return picture ? picture->getTexture()->getPath() : "no picture";
        }
        return "no canvas";
    }

    // Changes a server's load on the server side, and the client learns of it by what it asks
    // next. The server is named by its id and not by its place in the list: id 2 is the one that
    // tests tap as kSmoothServer, place 1. The id must exist, since the result of findServer is
    // used without a check.
    void setLoad(uint32_t id, sample::ListedServer::Load load) {
        server.with(
            [&](sample::Realm& realm) { realm.state<sample::Accounts>().findServer(id)->load = load; });
    }
};

// Runs its tests once for each login type. The parameter is the number that start() takes, so a
// test compares it with kOverHttp or kOverSocket wherever the two logins are expected to behave
// differently.
class EitherLogin : public Login, public testing::WithParamInterface<int> {
protected:
    // The scene is already running when a test body begins. A test that changes a layout file has
    // to call start() again afterwards so that a new scene is built with the change.
    void SetUp() override {
        Login::SetUp();
        start(GetParam());
    }
    // The login type is part of the name because both runs of a test take the same pictures, and
    // the second would otherwise replace the first.
    void screenshot(const std::string& name) { saveScreenshot(name + (GetParam() ? "-socket" : "-http")); }
};

// The values 0 and 1 become the suffixes Http and Socket of the test names, so a failure shows
// which login it belongs to.
INSTANTIATE_TEST_SUITE_P(, EitherLogin, testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Socket" : "Http"; });

TEST_P(EitherLogin, EntersTheGameAndOffersTheSavedAccountAtTheNextStart) {
    enterOnce();
    // The zone is read from the latest greeting, since by now the client may have greeted more
    // than once on its way from the login to the game.
    EXPECT_EQ(server.hellos().back(), 2u) << "the line switch greets with the zone";
    // The first game data: the equipment, the bag, the fashion bag, the own guild and the soul, unasked.
    for (const uint16_t type : {0x2800, 0x2500, 0x6800, 0x38FC, 0x335D}) {
        const sample::Request request = server.next(type);
        EXPECT_EQ(request.type, type);
        EXPECT_THAT(request.body, IsEmpty()) << std::hex << type;
    }

    // The record's last 28 bytes, from offset 156, are little-endian numbers: zone 2, server 2,
    // role 1002 (ea 03 is 0x03EA), the area, card 0 and picture 2. The byte at offset 180 marks an
    // account that entered the game. The area is 1 over HTTP and 0 over the socket.
    const std::string saved = contentsOf(writableRoot() / "userLogin.dat");
    ASSERT_EQ(saved.size(), 184u);
    const std::string area = GetParam() == kOverHttp ? "01000000" : "00000000";
    EXPECT_EQ(test::Bytes(saved.begin() + 156, saved.end()),
              fromHex("02000000 02000000 ea030000" + area + "00000000 02000000 01010000"));
    // The password must turn up neither in the log nor in any file below the home directory.
    // Directories are skipped before they are read. On a failure the path is printed and not the
    // content, so the report does not repeat the password.
    EXPECT_THAT(logged(), Not(HasSubstr(kPassword)));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host.home())) {
        const bool leaks = entry.is_regular_file() && contentsOf(entry).find(kPassword) != std::string::npos;
        EXPECT_FALSE(leaks) << entry;
    }

    start(GetParam());
    EXPECT_TRUE(showsText(kAccount));
    screenshot("login-returning");
    tap("button3");
    waitForReplies();
    screenshot("login-last-server");

    // The login before this start stopped without a server being chosen, and it must not have
    // overwritten picture 2 from the first entry. The fast enter that follows depends on that
    // saved server.
    start(GetParam());
    EXPECT_EQ(login().lastPicId, 2) << "a login that chose no server keeps the saved one";
    tapText("Continue");
    EXPECT_TRUE(reachesTheGame());

    // Another account forgets the saved server before its login goes out.
    start(GetParam());
    // The picture is set to 7 by hand so that its reset to 0 can be seen; a value that was already
    // 0 would pass without any reset. The server is stalled before the tap, so the checks see the
    // record as the client left it, before a reply could change it.
    login().picId = 7;
    fill("input1", "wanderer");
    fill("input2", "demo123");
    server.stall(true);
    tap("button3");
    EXPECT_EQ(std::pair(login().picId, login().lastPicId), std::pair(0, int(LoginData::kNoPicture)));
    EXPECT_EQ(login().account, "wanderer");
    server.stall(false);
}

// Goes through one refusal after another in the same scene: a wrong password, a full server, a
// server under maintenance and a server that does not answer. Nothing is restarted in between,
// because the point is that each refusal leaves the screen usable for the next attempt.
TEST_P(EitherLogin, RefusalsAreToldAndTheScreenStillWorks) {
    logIn(kAccount, "mistaken");
    EXPECT_THAT(warningLine(), HasSubstr("Wrong account"));
    runFor(4);
    openServerList();
    screenshot("login-servers");
    // A label that the list does not fill would stand empty on the screen, so every label found
    // has to carry some text. The widget's name is printed to identify the one that failed.
    for (const test::Widget& widget : widgets()) {
        if (widget.kind == "UEPLabel") {
            EXPECT_FALSE(widget.text.empty()) << widget.name << " stands empty in the list";
        }
    }

    tapServer(kFullServer);
    EXPECT_THAT(warningLine(), HasSubstr("full"));
    // The pushed message changes the state of a server that the list already shows: server 2 gets
    // state 0, which is maintenance. The first number depends on the login type, 1 over HTTP and 2
    // over the socket. The tap that follows is refused with a box although the list was drawn
    // while the server was open.
    push(Packet(0x1024).u32(GetParam() == kOverHttp ? 1 : 2).u32(2).u8(0));
    tapServer(kSmoothServer);
    EXPECT_THAT(confirmText(), HasSubstr("maintenance"));
    confirm();

    // The test server holds its answers back, so the net wait has to end by itself within 25
    // seconds and leave a warning. Once the stall is lifted the role list appears without a second
    // tap, so the choice made during the stall still leads on.
    server.stall(true);
    tapServer(0);
    EXPECT_TRUE(runUntil([this] { return !netWaitShown(); }, 25));
    EXPECT_THAT(warningLine(), Not(testing::IsEmpty()));
    server.stall(false);
    EXPECT_TRUE(shows(LoginScene::kRoleList));
}

TEST_P(EitherLogin, ABusyServerHasAQueueThatCanBeLeft) {
    // Its panel takes touches as the layout has it, but not on the screen.
    changeFile("denglu_ui/ui_paidui.gui.xml", [](std::string layout) {
        // Finds the whole tag by searching forward for the name attribute and then backward to the
        // opening bracket. The blank at the end of "totalcontainers " belongs to the name, and
        // LayoutView is asked for it below in the same spelling. The closing bracket stays outside
        // the piece that is cut out.
        const size_t start = layout.rfind('<', layout.find(" name=\"totalcontainers \""));
        const size_t end = layout.find('>', start);
        std::string tag = layout.substr(start, end - start);
        for (const std::string attribute : {"lock", "enable"}) {
            // The attribute is searched with a leading blank so that it does not match the end of
            // a longer attribute name. When it is present, name and value are replaced together.
            // For lock="false" with its blank, the value begins 4 + 3 = 7 characters in, its
            // closing quote is at 12, and 13 characters are replaced.
            const size_t value = tag.find(" " + attribute + "=\"");
            if (value == std::string::npos)
                tag += " " + attribute + "=\"true\"";
            else
                tag.replace(value, tag.find('"', value + attribute.size() + 3) - value + 1,
                            " " + attribute + "=\"true\"");
        }
        return layout.replace(start, end - start, tag);
    });
    start(GetParam());
    openServerList();
    tapServer(kCrowdedServer);
    ASSERT_TRUE(waitFor("weizhi"));
    // The two labels together show the place in the queue and the second number sent with it.
    // Later only the first is watched, which has to fall from 3 to 2 as the queue moves on.
    EXPECT_EQ(textOf("weizhi") + " " + textOf("shijian"), "3 6");
    // The queue's panel is a child of the server list with tag 100. The layout was changed above
    // to let it take touches, so finding it disabled shows that the screen switched it off itself.
    const LayoutView panel(LoginScene::screen(LoginScene::kServerList)->getChildByTag(100));
    ASSERT_TRUE(panel.has("totalcontainers "));
    EXPECT_FALSE(panel.get("totalcontainers ")->isEnable()) << "the panel itself takes no touches";
    screenshot("login-queue");
    EXPECT_TRUE(runUntil([this] { return textOf("weizhi") == "2"; }));

    tap("but1");
    waitForReplies();
    // Leaving the queue has to send 0x2029 exactly once. next() takes the first request out, so
    // received() can only find a second one.
    EXPECT_EQ(server.next(0x2029).type, 0x2029);
    EXPECT_FALSE(server.received(0x2029));
    EXPECT_FALSE(isShown("weizhi"));

    tapServer(kCrowdedServer);
    EXPECT_TRUE(shows(LoginScene::kRoleList));
}

// Queue news counts only while the server list is on show. Here the role list covers it, so
// message 0x2003 with result 4 must not open the queue panel and leads to a new login instead.
TEST_P(EitherLogin, AQueueWithNoServerListOnShowLogsInAgain) {
    openServerList();
    tapServer(kSmoothServer);
    ASSERT_TRUE(shows(LoginScene::kRoleList));
    // Both ways of recognising a new login need a starting point. Over HTTP the number of logins
    // so far is kept; over the socket the recorded requests are dropped, so that a 0x1002 found
    // later cannot be the one of the first login.
    const size_t logins = accounts.requests(kLogInOperation).size();
    server.forgetRequests();

    // The server list is still there beneath the roles, hidden: it does not count.
    push(Packet(0x2003, 4).u32(12).u32(300));
    waitForReplies();
    EXPECT_FALSE(isShown("weizhi"));
    if (GetParam() == kOverSocket)
        EXPECT_TRUE(server.received(0x1002));
    else
        EXPECT_GT(accounts.requests(kLogInOperation).size(), logins);
}

TEST_P(EitherLogin, ADroppedConnectionIsToldAndThePlayerCanLogInAgain) {
    openServerList();
    // The full server refuses the player but leaves the client connected, with the server list
    // still open. The cut therefore hits a live connection before any role list has come.
    tapServer(kFullServer);
    server.cut();
    // The two logins tell the loss differently. Over HTTP a box has to be confirmed, while over
    // the socket the news is a text and the player closes the list by hand. Both must end where a
    // second login works.
    if (GetParam() == kOverHttp) {
        ASSERT_TRUE(waitForText("closed the connection"));
        confirm();
    } else {
        ASSERT_TRUE(waitForText("logged out"));
        tap("close");
    }
    runFrames(2);
    openServerList();
    tapServer(kSmoothServer);
    EXPECT_TRUE(shows(LoginScene::kRoleList));
}

TEST_F(Login, AConnectionLostAtTheAccountServiceIsToldByItsCodeExceptAtTheLogin) {
    start(kOverHttp);
    // Feeds a close code to the client without touching the real connection. Two frames let the
    // scene pick the code up, and it has to be reset to kNothingToReport afterwards, or the same
    // loss would be reported again on the next frames.
    const auto lose = [this](int code) {
        SocketController::setCloseResult(code);
        runFrames(2);
        EXPECT_EQ(SocketController::getCloseResult(), SocketController::kNothingToReport) << code;
    };

    // Before the login it closes quietly and forgets the server, except that a missing network is told.
    ASSERT_TRUE(LoginScene::isShown(LoginScene::kLoginMenu));
    // The numbers are made non-zero first so that clearing them can be seen. A read failure at the
    // login menu must show no box but still forget zone, server and role.
    login().zoneId = login().serverId = 2;
    login().roleId = 1002;
    lose(SocketController::kReadFailed);
    EXPECT_THAT(confirmText(), testing::IsEmpty());
    EXPECT_EQ(std::tuple(login().zoneId, login().serverId, login().roleId), std::tuple(0, 0, 0u));
    lose(SocketController::kNoNetwork);
    EXPECT_THAT(confirmText(), HasSubstr("no network connection"));
    confirm();

    // Further on, its box tells why by the code, and its one button starts again.
    const std::pair<int, const char*> cases[] = {
        {SocketController::kReadFailed, "The connection was lost."},
        {SocketController::kConnectTimedOut, "did not answer in time"},
        {SocketController::kClosedByServer, "closed the connection"},
        {5, "closed the connection"},
    };
    // Each round logs in anew, reaches the role list and loses the connection there. Confirming
    // the box brings the account entry, from which the next round starts. The bare 5 has no name
    // here and is told in the same words as kClosedByServer.
    for (const auto& [code, told] : cases) {
        runFrames(2);
        openServerList();
        tapServer(kSmoothServer);
        ASSERT_TRUE(shows(LoginScene::kRoleList));
        lose(code);
        EXPECT_THAT(confirmText(), HasSubstr(told)) << code;
        confirm();
        EXPECT_TRUE(shows(LoginScene::kAccountEntry)) << code;
    }
}

// Each notice arrives with an empty body, so its type alone decides the text. The scene is started
// again for each case because the notice ends the session, and confirming it has to lead back to
// the account entry.
TEST_F(Login, TheServersReasonForEndingTheSessionIsTold) {
    const struct {
        uint16_t notice;
        const char* told;
    } cases[] = {
        {0x2028, "logged in on another device"},
        {0x1114, "logged out by the server"},
    };
    for (const auto& [notice, told] : cases) {
        SCOPED_TRACE(told);
        start(kOverHttp);
        openServerList();
        tapServer(kSmoothServer);
        ASSERT_TRUE(shows(LoginScene::kRoleList));
        server.push(Packet(notice));
        ASSERT_TRUE(waitForText(told));
        confirm();
        EXPECT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kAccountEntry); }));
    }
}

// A notice that the account is in use elsewhere arrives while the player is back at the account
// entry, where it is not told. The reason it brought must not be kept: when the next session is
// lost, the box has to give that loss's own cause.
TEST_F(Login, AReasonForAConnectionEndedQuietlyAtTheLoginIsNotToldOfALaterOne) {
    start(kOverHttp);
    openServerList();
    tapServer(kSmoothServer);
    ASSERT_TRUE(shows(LoginScene::kRoleList));
    // Back at the login with the connection still open, the player is logged in elsewhere.
    tap("close");
    ASSERT_TRUE(shows(LoginScene::kServerList));
    tap("close");
    ASSERT_TRUE(shows(LoginScene::kAccountEntry));
    // The notice comes by way of the open connection, so the frames of a whole turn pass before
    // the missing box means anything. Checked at once, the box would be missing simply because
    // nothing had arrived yet.
    server.push(Packet(0x2028));
    runFrames(kPumpFrames);
    EXPECT_THAT(confirmText(), IsEmpty()) << "the login closes it quietly";

    openServerList();
    tapServer(kSmoothServer);
    ASSERT_TRUE(shows(LoginScene::kRoleList));
    SocketController::setCloseResult(SocketController::kClosedByServer);
    runFrames(2);
    EXPECT_THAT(confirmText(), HasSubstr("closed the connection"));
}

TEST_F(Login, TheChannelHearsOfEachAnswerToEnteringBeforeTheRoleListComesBack) {
    start(kOverHttp);
    openServerList();
    tapServer(kSmoothServer);
    ASSERT_TRUE(shows(LoginScene::kRoleList));
    // The shell methods of four channels are replaced by recorders that write into this one list.
    // A call meant for one channel that went to another would therefore show up as a wrong or an
    // additional entry.
    std::vector<std::string> calls;
    auto& shell = host.shell();
    shell.define(Sdk_pps::enterGame.className, Sdk_pps::enterGame.method,
                 [&](std::string zone) { calls.push_back("pps " + zone); });
    shell.define(Sdk_oppo::showSpriteOppo.className, Sdk_oppo::showSpriteOppo.method,
                 [&](bool shown) { calls.push_back(shown ? "oppo shown" : "oppo hidden"); });
    shell.define(Sdk_37::submitRoleInfo.className, Sdk_37::submitRoleInfo.method,
                 [&](std::string zone, std::string zoneName, std::string role, std::string account,
                     std::string level) {
                     calls.push_back("37 " + zone + " " + zoneName + " " + role + " " + account + " " +
                                     level);
                 });
    shell.define(Sdk_vn::setServerID.className, Sdk_vn::setServerID.method,
                 [&](std::string zone) { calls.push_back("vn " + zone); });
    // Known values are written into the login record and the player's data, so the texts can be
    // predicted. Zone 4 appears as "ppsmobile_s4", as "S4" or as a plain "4", depending on the
    // channel.
    login().zoneId = 4;
    login().zoneName = "North";
    login().roleId = 1002;
    MainController::userData->level = 12;

    const std::pair<int16_t, std::string> cases[] = {
        {880, "pps ppsmobile_s4"},
        {876, "oppo hidden"},
        {1336, "37 S4 North 1002 " + std::string(kAccount) + " 12"},
        {1288, "vn 4"},
        {0, ""},
    };
    // Every channel is answered with the same refusal and must hear of it exactly once; channel 0
    // has an empty text, which stands for no call at all. The list is cleared first so that a
    // round sees only its own calls. The refusal's text and the role list must come through for
    // all of them.
    for (const auto& [channel, told] : cases) {
        SCOPED_TRACE(channel);
        PublicConst::getInstance()->setCocode(channel);
        calls.clear();
        push(Packet::refusal(0x2007, "Not now."));
        EXPECT_EQ(calls.empty() ? "" : calls.front(), told);
        EXPECT_EQ(calls.size(), told.empty() ? 0u : 1u);
        EXPECT_EQ(warningLine(), "Not now.");
        EXPECT_TRUE(LoginScene::isShown(LoginScene::kRoleList));
        runFor(4);
    }
}

// The text of these answers comes from the server and is shown as it is, in red, whether the
// result is 0 or 1. What differs is the net wait: 0x1004 leaves it running and the other two end
// it.
TEST_F(Login, TheServersPlainAnswersAreToldInRedAndSomeEndTheWait) {
    start(kOverSocket);
    openServerList();
    const struct {
        uint16_t type;
        uint8_t result;
        const char* told;
        bool endsTheWait;
    } cases[] = {
        {0x1011, 0, "Your password is changed.", true},
        {0x1004, 1, "That account is taken.", false},
        {0x202A, 1, "You are not in the queue.", true},
    };
    for (const auto& [type, result, told, endsTheWait] : cases) {
        SCOPED_TRACE(told);
        // The wait is put up by hand before each answer so that both outcomes can be seen. It is
        // closed again after the checks because the answer that leaves it standing would otherwise
        // hand it to the next round.
        showNetWait();
        push(Packet(type, result).string(told));
        EXPECT_EQ(warningLine(), told);
        EXPECT_EQ(warningColour(), 0xff0000u);
        EXPECT_EQ(netWaitShown(), !endsTheWait);
        closeNetWait();
        runFor(4);
    }
}

// A login type that is neither HTTP nor socket must send nothing by either way. Both are checked,
// since a fallback to one of them would look like a normal login, and the log has to name the type
// that was refused.
TEST_F(Login, ABuildOfAnotherLoginTypeLogsInThroughNeither) {
    constexpr int kNeitherLogin = 2;
    start(kNeitherLogin);
    logIn();
    EXPECT_TRUE(accounts.requests(kLogInOperation).empty());
    EXPECT_FALSE(server.received(0x1002));
    EXPECT_THAT(logged(), HasSubstr("login type 2 logs in neither"));

    // A dropped connection is told on the warning line, as over the socket, and asks nothing.
    SocketController::setCloseResult(SocketController::kReadFailed);
    runFrames(2);
    EXPECT_THAT(warningLine(), HasSubstr("logged out"));
    EXPECT_THAT(confirmText(), testing::IsEmpty());
}

// Takes the way back from the game to the role list and lets the request for the roles fail in
// three ways: answered with a queue notice, not answered at all, and not answered while the
// connection drops. Each has to end at the account entry so that the player is not left at a wait
// without an end.
TEST_P(EitherLogin, AFailedRoleListOnTheWayBackFromTheGameLeadsToTheAccountEntry) {
    enterOnce();
    // Result 4 in the reply is the queue notice. On the way back there is no server list to show a
    // queue on, so the panel must stay away and the account entry takes its place.
    server.replyTo(0x2002, Packet(0x2003, 4).u32(1).u32(1));
    MainController::leaveForRoleList();
    EXPECT_TRUE(shows(LoginScene::kAccountEntry));
    EXPECT_FALSE(isShown("weizhi"));

    // A list that never comes ends with its wait, and the player can log in again.
    server.restore(0x2002);
    start(GetParam());
    enterOnce();
    // An empty list of replies makes the server receive 0x2002 and stay silent. The account entry
    // must not be there after 30 seconds but has to come within another 40, so the wait is given
    // time and still ends.
    server.replyTo(0x2002, std::vector<Packet>{});
    MainController::leaveForRoleList();
    runFor(30);
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kAccountEntry));
    EXPECT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kAccountEntry); }, 40));

    // Over the socket, a connection lost meanwhile is told, and the wait runs on to its end.
    if (GetParam() != kOverSocket)
        return;
    server.restore(0x2002);
    start(GetParam());
    enterOnce();
    server.replyTo(0x2002, std::vector<Packet>{});
    MainController::leaveForRoleList();
    // One frame passes before the cut, so the connection is lost while the wait for the roles is
    // already running. The loss is told at once, but it must not shorten the wait: the account
    // entry comes when the wait is over.
    runFrames(1);
    server.cut();
    EXPECT_TRUE(waitForText("logged out"));
    EXPECT_TRUE(netWaitShown());
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kAccountEntry));
    EXPECT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kAccountEntry); }, 65));
}

// The reply to the choice of a server ends after the key and lacks the two numbers that a complete
// 0x1007 has behind it. Nothing of such a message may be used: no 0x200E is sent and the server
// list stays.
TEST_F(Login, ALineSwitchIsTakenOnlyWhole) {
    start(kOverSocket);
    openServerList();
    server.replyTo(
        0x1006, Packet(0x1007).string(kAccount).u32(2).string("localhost").u16(server.port()).string("key"));
    tapServer(kSmoothServer);
    runFrames(kPumpFrames);
    EXPECT_FALSE(server.received(0x200E));
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kServerList));
}

// The reply names the address and port that the client is already connected to. The client must
// keep that connection and go straight on to 0x200E with the account's name.
TEST_F(Login, ALineSwitchToTheServerAlreadyConnectedKeepsTheConnection) {
    start(kOverSocket);
    openServerList();
    // The line named by the server list's own address, where the stand-in's reply names it otherwise.
    server.replyTo(0x1006, Packet(0x1007)
                               .string(kAccount)
                               .u32(2)
                               .string("127.0.0.1")
                               .u16(server.port())
                               .string("key")
                               .u32(0)
                               .u32(0));
    // Each new connection adds a greeting, so an unchanged number of greetings after the switch
    // shows that the old connection was kept.
    const size_t connections = server.hellos().size();
    tapServer(kSmoothServer);
    EXPECT_EQ(server.next(0x200E).string(), kAccount);
    EXPECT_EQ(server.hellos().size(), connections);
    EXPECT_EQ(login().validateKey, "key");
}

// Result 1 in 0x200F refuses the validation, yet the client has to go on and ask for the roles
// with 0x2002.
TEST_F(Login, AFailedValidationStillAsksForTheRoles) {
    start(kOverSocket);
    openServerList();
    server.replyTo(0x200E, Packet(0x200F, 1));
    tapServer(kSmoothServer);
    EXPECT_EQ(server.next(0x2002).type, 0x2002);
}

TEST_F(Login, AMapEntryWithoutItsPackagesOffersTheirDownloadAndTheLayerThatGoesForItDropsItsClouds) {
    start(kOverSocket);
    logIn();
    waitForReplies();
    // Registers a resource package as not yet there. The map entry sent below then belongs to a
    // game whose packages are missing, and the download has to be offered before the map may open.
    ResourceData::getInstnce()->addResourceData({.zipPath = "050/data.zip", .group = "050"}, false);
    Packet entry(0);
    server.with([&](sample::Realm& realm) {
        // The role is copied out of the server's state before its level is raised, so the change
        // reaches the prepared message alone and the server's own role keeps its level.
        sample::Role role = realm.state<sample::Role>();
        role.map.level = 60;
        entry = sample::mapEntry(role);
    });
    push(entry);
    ASSERT_TRUE(waitForConfirm());
    EXPECT_EQ(confirmText(), MainController::userData->getSlicedDownTip());
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    // Held here as well, so that no sweep of unused textures takes them: only the layer's own end does.
    engine::TextureCache& cache = *qv::UITextureCache::sharedTextureCache();
    std::vector<engine::Ref<engine::Texture2D>> clouds;
    for (const char* cloud : {"maininterface/cloud0.png", "maininterface/cloud1.png",
                              "maininterface/cloud2.png", "maininterface/cloud3.png"}) {
        engine::Texture2D* texture = cache.textureForKey(cloud);
        ASSERT_TRUE(texture) << cloud;
        clouds.emplace_back(texture);
    }
    confirm();
    // Confirming leads to the download state and not into the game, and two frames later the login
    // layer is gone. Only then may the cache be checked, because the layer drops its clouds as it
    // ends.
    EXPECT_TRUE(runUntil([] { return MainController::gameState == GAMESTATE::SlicedDownload; }));
    runFrames(2);
    ASSERT_EQ(LoginScene::getInstance(), nullptr);
    for (const engine::Ref<engine::Texture2D>& cloud : clouds)
        EXPECT_EQ(cache.textureForKey(cloud->getPath()), nullptr) << cloud->getPath() << " stays cached";
}

TEST_F(Login, TheTaiwanPublisherHearsOfTheServerByItsChannelsNumber) {
    std::optional<std::string> told;
    host.shell().define(Sdk_tw::kClass, "initServerListTW", [&told](std::string number) { told = number; });
    struct Case {
        int32_t appid;
        int16_t channel;
        int32_t picId;
        std::optional<std::string> told;
    };
    // The number is a prefix chosen by appid and channel, followed by the picture's number plus
    // one in at least three digits. Picture 2 gives 003 and picture 11 gives 012, while picture
    // 1233 gives 1234 uncut, as in "5291234". The last two rows are combinations for which the SDK
    // must not be called.
    for (const Case& c : std::initializer_list<Case>{{29, 1170, 2, "604003"},
                                                     {31, 1619, 0, "604001"},
                                                     {32, 1286, 11, "719012"},
                                                     {42, 1665, 998, "719999"},
                                                     {48, 1180, 2, "610003"},
                                                     {29, 1623, 2, "609003"},
                                                     {29, 1389, 2, "529003"},
                                                     {29, 1591, 1233, "5291234"},
                                                     {30, 1180, 2, std::nullopt},
                                                     {29, 1288, 2, std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << c.appid << " " << c.channel);
        // Emptied before each case, so that a missing call shows as an empty optional and is not
        // mistaken for the number of the case before.
        told.reset();
        PublicConst::getInstance()->setAppid(c.appid);
        PublicConst::getInstance()->setCocode(c.channel);
        LoginScene::InitVeltraServer(c.picId);
        EXPECT_EQ(told, c.told);
    }
}

// Calls the channel login once for each account type and compares the form that reaches the
// account service, field by field, with a dash for every empty field. Type 6 sends the remembered
// name, type 29 is sent as type 0 with the token as its password, and type 41 wraps the token in a
// JSON object.
TEST_F(Login, EachAccountTypeSendsItsOwnCredentials) {
    start(kOverHttp);
    struct Case {
        int8_t type;
        std::string sent;        ///< Type, name, password, token and extension.
        std::string accountThen; ///< The login record's account and password afterwards.
    };
    for (const Case& c : std::initializer_list<Case>{{0, "0 acct pw - -", "acct pw"},
                                                     {8, "8 acct pw - -", "acct pw"},
                                                     {6, "6 remembered pw - -", "acct pw"},
                                                     {11, "11 uid - - ext", "acct pw"},
                                                     {28, "28 uid - tok ext", "uid -"},
                                                     {29, "0 uid tok - -", "uid tok"},
                                                     {30, "30 acct - tok -", "acct pw"},
                                                     {42, "42 acct - tok -", "acct pw"},
                                                     {41, "41 uid - {\"token\":\"tok\"} ext", "acct pw"},
                                                     {2, "2 uid - tok ext", "acct pw"},
                                                     {100, "100 uid - tok ext", "acct pw"},
                                                     {43, "43 - - - -", "acct pw"},
                                                     {101, "101 - - - -", "acct pw"},
                                                     {-5, "-5 - - - -", "acct pw"}}) {
        SCOPED_TRACE(int(c.type));
        // The record is filled again in every round because some types write into it: type 28 puts
        // the uid in place of the account and empties the password, and type 29 stores the token
        // as the password.
        login().account = "acct";
        login().password = "pw";
        LoginScene::userName = "remembered";
        // The number of requests is taken before the call and waited on afterwards. Without that,
        // back() could still return the form of the round before.
        const size_t before = accounts.requests(kLogInOperation).size();
        LoginScene::loginSeverSdk(c.type, "uid", "tok", "ext");
        EXPECT_EQ(login().account + " " + (login().password.empty() ? "-" : login().password), c.accountThen);
        ASSERT_TRUE(runUntil([&] { return accounts.requests(kLogInOperation).size() > before; }));
        const sample::Form form = accounts.requests(kLogInOperation).back();
        const auto field = [&form](const char* name) {
            const std::string value = form.get(name);
            return value.empty() ? std::string("-") : value;
        };
        EXPECT_EQ(field("logintype") + " " + field("username") + " " + field("password") + " " +
                      field("expansion") + " " + field("sdkversion"),
                  c.sent);
        waitForReplies();
    }

    // Without an uid, the one channel sends a name of its own in place of its account.
    login().sdkUid.clear();
    LoginScene::loginServer(29);
    // In the table above type 29 went out as type 0, so a form with "29" in it can only be the one
    // that this call sent. The token and extension are still those of the earlier logins, and the
    // name sent for the missing uid is "0".
    ASSERT_TRUE(runUntil([&] { return accounts.requests(kLogInOperation).back().get("logintype") == "29"; }));
    const sample::Form form = accounts.requests(kLogInOperation).back();
    EXPECT_EQ(form.get("username") + " " + form.get("expansion") + " " + form.get("sdkversion"), "0 tok ext");
}

TEST_F(Login, AChannelsLoginPutsTheServerListInPlaceOfTheMenuEvenWhenItOffersNone) {
    constexpr int16_t kUcChannel = 503;
    host.shell().define(Sdk_uc::kClass, "loginUCSDK", [](bool) {});
    start(kOverSocket, kUcChannel);
    // The reply carries an account and a token and then zero areas. The server list must open all
    // the same, because the login menu is taken away and nothing else would be on the screen.
    server.replyTo(0x1002, Packet(0x1003).u8(0).string("4711.uc").string("the-token").u8(0));
    tap("button3");
    // The shell's login method does nothing in this test, so the test itself hands in the answer
    // that the channel's SDK would give. The first argument is the account type, followed by the
    // user id and the token.
    ThirdSdkMgr::s2gb_login->loginSdk(2, "4711.uc", "the-token", "1.0");
    waitForReplies();
    EXPECT_EQ(server.next(0x1002).type, 0x1002);
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kLoginMenu));
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kServerList));
}

TEST_F(Login, AChannelsLayerOpensAtTheRoleListOnlyTheOnceItIsAskedTo) {
    constexpr int16_t kUcChannel = 503;
    host.shell().define(Sdk_uc::kClass, "loginUCSDK", [](bool) {});
    start(kOverSocket, kUcChannel);
    // The layer is remembered by its address so that its replacement can be recognised.
    // getInstance() may return null between two layers, which is why the condition asks for a
    // layer that exists and is a different one.
    const LoginScene* first = LoginScene::getInstance();
    MainController::leaveForRoleList();
    ASSERT_TRUE(
        runUntil([first] { return LoginScene::getInstance() && LoginScene::getInstance() != first; }));
    EXPECT_TRUE(netWaitShown()) << "the layer waits for the role list";

    // The next layer, after a lost connection, is the channel's login again and waits for nothing.
    const LoginScene* second = LoginScene::getInstance();
    // Resetting the game builds another layer without the request for the role list. If that
    // request outlived its first use, this layer would sit in a net wait for roles instead of
    // offering the channel's login.
    MainController::getInstance()->resetGame();
    ASSERT_TRUE(
        runUntil([second] { return LoginScene::getInstance() && LoginScene::getInstance() != second; }));
    runFrames(2);
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kLoginMenu));
}

// Follows the fast enter from a saved login through everything that can stop it: a wrong password,
// a changed server, a closed server, an entry without an answer and a refused entry. After the
// changed server and after each failed entry the fastEnter flag must be off, so that later lists
// wait for the player.
TEST_F(Login, AFastEnterChecksTheAccountAndStopsWhereTheServerDoes) {
    start(kOverHttp);
    enterOnce();
    start(kOverHttp);
    fill("input2", "another1");
    tapText("Continue");
    EXPECT_THAT(warningLine(), HasSubstr("not the saved account"));

    fill("input2", kPassword);
    const size_t logins = accounts.requests(kLogInOperation).size();
    const int savedServer = login().serverId;
    // The chosen server is moved away from the saved one, which has to be noticed before anything
    // is sent: the number of login requests may not grow. The old id is put back afterwards
    // because the following steps need the saved server again.
    login().serverId = savedServer + 1;
    tapText("Continue");
    EXPECT_THAT(warningLine(), HasSubstr("server has changed"));
    EXPECT_EQ(accounts.requests(kLogInOperation).size(), logins);
    EXPECT_FALSE(login().fastEnter);
    login().serverId = savedServer;
    runFor(4);

    setLoad(2, sample::ListedServer::kClosed);
    tapText("Continue");
    ASSERT_TRUE(waitForText("maintenance"));
    confirm();

    setLoad(2, sample::ListedServer::kSmooth);
    // The request to enter the game gets no answer. The role list, which a fast enter keeps
    // hidden, has to appear within 30 seconds so that the player can go on by hand, and it must
    // already name its server.
    server.replyTo(0x2006, std::vector<Packet>{});
    tapText("Continue");
    EXPECT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kRoleList); }, 30));
    EXPECT_FALSE(login().fastEnter);
    EXPECT_THAT(serverPictureOfTheRoles(), testing::EndsWith("/ss2.png"))
        << "the list kept hidden names its server";

    // A refused entry ends the fast enter where it stands: the role list stays for the player.
    start(kOverHttp);
    server.replyTo(0x2006, Packet::refusal(0x2007, "Not now."));
    tapText("Continue");
    EXPECT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kRoleList); }, 30));
    EXPECT_THAT(warningLine(), HasSubstr("Not now."));
    EXPECT_FALSE(login().fastEnter);

    // The next list, here after a role was deleted, waits for the player's choice.
    server.forgetRequests();
    // 0x2005 leads to a fresh role list. The requests were forgotten just before, so a 0x2006
    // found now would mean that the list had entered the game by itself once more.
    push(Packet(0x2005));
    waitForReplies();
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kRoleList));
    EXPECT_FALSE(server.received(0x2006));
}

TEST_F(Login, TheMenuNeedsTheAgreementAndTheEntryMarksWrongInput) {
    start(kOverHttp);
    saveScreenshot("login-menu");
    // The box is ticked when the menu opens, so this first tap removes the consent and the login
    // is refused. The second tap restores it and the same button then leads to the account entry.
    tap("checkbox");
    tap("button3");
    EXPECT_THAT(warningLine(), HasSubstr("agreement"));
    tap("checkbox");
    tap("button3");
    runFor(4);
    saveScreenshot("login-entry-empty");

    // A mark stands in the corner of its canvas, however large the canvas is.
    engine::Node* canvas = find("tt1")->node;
    // The canvas is made three times as large before the mark is drawn. A mark placed by the
    // middle or the far edge of its canvas would move with the size, while one in the corner keeps
    // the canvas's origin.
    canvas->setContentSize(canvas->getContentSize() * 3);
    // "five5" has five characters where at least six are asked for, and "under_score" is long
    // enough but contains an underscore. Both fields get the same hint. The pattern reads the two
    // joined texts as exactly two hints, with [^U]* ending the first where the second begins.
    fill("input1", "five5");
    fill("input2", "under_score");
    EXPECT_THAT(textOf("tt3") + textOf("tt4"), testing::MatchesRegex("(Use 6 to 13[^U]*){2}"));
    ASSERT_EQ(canvas->getChildrenCount(), 1u);
    const engine::Node& mark = *canvas->getChildren()[0];
    EXPECT_EQ(test::viewRect(mark).origin, test::viewRect(*canvas).origin);
    EXPECT_TRUE(test::standsUpright(mark));
    saveScreenshot("login-entry");
    tap("button4");
    EXPECT_THAT(warningLine(), HasSubstr("Please check"));
    EXPECT_TRUE(accounts.requests(kLogInOperation).empty());

    pressBack();
    EXPECT_THAT(confirmText(), HasSubstr("leave"));
}

TEST_F(Login, TheBackKeyAsksInABoxAboveTheScreensWhoseCancelEndsTheNetWait) {
    start(kOverSocket);
    // With the server stalled the login gets no answer, so the net wait is certain to be up when
    // the back key is pressed.
    server.stall(true);
    tap("button3");
    fill("input1", kAccount);
    fill("input2", kPassword);
    tap("button3");
    runFrames(2);
    ASSERT_TRUE(netWaitShown());
    pressBack();
    EXPECT_THAT(confirmText(), HasSubstr("leave"));
    const PopUpNode* holder = PopUpNode::getInstance();
    ASSERT_NE(holder, nullptr);
    // The box hangs in the login layer with order 21, one above the message line at 20, so it
    // covers the warnings. Scaled by -1 in height and placed at the window's top edge, both count
    // their y downwards, and the warning line's 123 is a distance from the top.
    EXPECT_EQ(holder->getParent(), LoginScene::getInstance());
    EXPECT_EQ(holder->getZOrder(), 21);
    EXPECT_EQ(holder->getScaleY(), -1);
    EXPECT_EQ(holder->getPosition(), engine::Point(0, engine::Director::instance().getWinSize().height));
    // The message line below it, whose warnings stand at their own height.
    const TopMessage* overlay = LoginScene::getInstance()->getTopMessage();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getParent(), LoginScene::getInstance());
    EXPECT_EQ(overlay->getZOrder(), 20);
    EXPECT_EQ(overlay->getScaleY(), -1);
    EXPECT_EQ(overlay->getPosition(), holder->getPosition());
    EXPECT_EQ(overlay->getDrawWarningY(), 123);
    // Cancelling the question whether to leave ends the wait as well, so the player can use the
    // entry again even though the server has still not answered.
    cancel();
    runFrames(2);
    EXPECT_FALSE(netWaitShown());
    server.stall(false);
}

TEST_F(Login, TheEntryLeavesItsFieldsAndHintsAsItsLayoutHasThem) {
    // Hides one hint and the other field in the layout. The entry has to leave both hidden and
    // must not show them when it sets up its fields, while the parts that the layout shows stay
    // visible.
    changeFile("denglu_ui/ui_denglu3.gui.xml", [](std::string layout) {
        return hiding(layout, {"text1", "input2"});
    });
    start(kOverHttp);
    tap("button3");
    ASSERT_TRUE(isShown("input1"));
    EXPECT_FALSE(isShown("text1"));
    EXPECT_TRUE(isShown("text2"));
    EXPECT_FALSE(isShown("input2"));

    auto* entry = LoginScene::screen<TextInputScene>(LoginScene::kAccountEntry);
    EXPECT_TRUE(engine::TouchDispatcher::instance().hasDelegate(entry)) << "it takes and declines touches";
    fill("input1", "wanderer");
    EXPECT_EQ(entry->getQVuserName()->getString(), "wanderer") << "its fields still take the touches";

    // Only the editing of its own fields hides their hints.
    const engine::Ref<TextInputUI> stray = TextInputUI::node("", {100, 30});
    entry->attachWithIME(stray.get());
    EXPECT_TRUE(isShown("text2"));
}

// Without the tick, registration is refused and its screen is not even built, while the agreement
// can still be read. Both screens are made once: opening them again must return the same object
// and add no second child.
TEST_F(Login, TheMenuGatesOnlyRegistrationAndLoginAndMakesOneRegistration) {
    start(kOverHttp);
    tap("checkbox");
    tap("button2");
    EXPECT_THAT(warningLine(), HasSubstr("agreement"));
    EXPECT_EQ(LoginScene::screen(LoginScene::kRegistration), nullptr);
    tap("kuang8");
    EXPECT_TRUE(showsText("User agreement"));
    tap("close");
    EXPECT_FALSE(showsText("User agreement"));
    // The agreement is read once, and only shown again after that.
    const auto* menu = LoginScene::screen<LoginMenuLayer>(LoginScene::kLoginMenu);
    ASSERT_NE(menu, nullptr);
    // The surface's address is kept and compared after the agreement has been closed and opened
    // again. Equal addresses, together with the count of surfaces below, show that it was hidden
    // and shown and not loaded a second time.
    const ui::UESurfaceNode* agreement = menu->agreementSurface();
    ASSERT_NE(agreement, nullptr);
    tap("kuang8");
    EXPECT_EQ(menu->agreementSurface(), agreement);
    EXPECT_TRUE(agreement->isVisible());
    int surfaces = 0;
    for (const engine::Node* child : menu->getChildren())
        surfaces += dynamic_cast<const ui::UESurfaceNode*>(child) != nullptr;
    EXPECT_EQ(surfaces, 2) << "the menu and one agreement";
    tap("close");

    tap("checkbox");
    tap("button2");
    // The registration screen is also compared by address. Closing it brings the menu back and the
    // next tap has to show the same screen; the count of children with its tag then rules out a
    // second one beneath it.
    engine::Node* registration = LoginScene::screen(LoginScene::kRegistration);
    ASSERT_NE(registration, nullptr);
    EXPECT_TRUE(registration->isVisible());
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kLoginMenu));
    tap("close");
    ASSERT_TRUE(LoginScene::isShown(LoginScene::kLoginMenu));
    tap("button2");
    EXPECT_EQ(LoginScene::screen(LoginScene::kRegistration), registration);
    EXPECT_TRUE(registration->isVisible());
    int registrations = 0;
    for (const engine::Node* child : LoginScene::getInstance()->getChildren())
        registrations += child->getTag() == LoginScene::kRegistration;
    EXPECT_EQ(registrations, 1);
}

// While the agreement is open, nothing of the menu beneath it can be touched, whatever its layout lets
// through.
TEST_F(Login, TheAgreementKeepsTheMenuOutOfReach) {
    changeFile("denglu_ui/ui_yonghuxieyi.gui.xml", [](std::string layout) {
        // The first enable attribute in the text is switched off, and 14 is the length of the
        // piece replaced, blank and quotes included. The agreement then lets touches through by
        // its layout. If the attribute is missing, replace() throws because the position is
        // invalid, so the test cannot pass on an unchanged layout.
        const size_t root = layout.find(" enable=\"true\"");
        EXPECT_NE(root, std::string::npos);
        return layout.replace(root, 14, " enable=\"false\"");
    });
    start(kOverHttp);
    // The positions of the two menu buttons are taken while the menu is free. The taps go to these
    // points afterwards, as a finger would, and whatever lies at the point decides what happens.
    const engine::Point offline = centreOf("button4");
    const engine::Point registration = centreOf("button2");
    tap("kuang8");
    ASSERT_TRUE(showsText("User agreement"));
    tap(offline);
    tap(registration);
    runFrames(1);
    // The two buttons leave different traces: the offline button would set playedOffline and the
    // registration button would build its screen. Both traces missing means that neither was
    // reached.
    EXPECT_EQ(MainController::userData->playedOffline, 0);
    EXPECT_EQ(LoginScene::screen(LoginScene::kRegistration), nullptr);
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kLoginMenu));

    // Closed, it gives the menu back.
    tap("close");
    tap(registration);
    EXPECT_NE(LoginScene::screen(LoginScene::kRegistration), nullptr);
}

TEST_F(Login, AMenuWithoutTheAgreementsBoxGatesNothing) {
    changeFile("denglu_ui/ui_denglu.gui.xml", [](std::string layout) {
        // The box gets another name of the same length, so the 16 characters replaced leave the
        // rest of the layout as it was. The menu then finds no box to ask and lets the login
        // through.
        const size_t named = layout.find(" name=\"checkbox\"");
        EXPECT_NE(named, std::string::npos);
        return layout.replace(named, 16, " name=\"tickless\"");
    });
    start(kOverHttp);
    tap("button3");
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kAccountEntry));
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kLoginMenu));
}

TEST_F(Login, TheOfflinePrologueNeedsNoAgreementAndIsRemembered) {
    start(kOverHttp);
    // Removes the tick first, so the offline button is used in the state in which login and
    // registration are refused.
    tap("checkbox");
    ASSERT_EQ(MainController::userData->playedOffline, 0);
    tap("button4");
    EXPECT_EQ(MainController::userData->playedOffline, 1);
    EXPECT_TRUE(MainController::userData->getIsSingleMode());
    EXPECT_TRUE(runUntil([] { return MainController::gameState != GAMESTATE::Login; }));
}

TEST_F(Login, TheOfflinePrologueFromTheSceneTakesRaceGenderAndProfessionInThatOrder) {
    start(kOverHttp);
    // Three different numbers are passed, so two arguments that changed places would show in the
    // player's data. They count as taken over only after createSingleData() has succeeded.
    LoginScene::getInstance()->inSingleMode(2, 1, 21);
    UserData& user = *MainController::userData;
    ASSERT_TRUE(user.createSingleData());
    EXPECT_EQ(user.nation, 2);
    EXPECT_EQ(user.gender, 1);
    EXPECT_EQ(user.pro, 21);
}

// Compares the layer's pictures with the area that the layouts really use: the background fills it
// from its lower left corner and lies behind everything at -101. The clouds hang from its upper
// edge in four pairs, one order number apart.
TEST_F(Login, TheBackgroundFillsTheUsedAreaAndEachPairOfCloudsDriftsAtItsOwnSpeed) {
    start(kOverHttp);
    const LoginScene& layer = *LoginScene::getInstance();
    const engine::Sprite& background = *layer.getBackImgNode();
    const engine::Point zero = ui::UEEditDecode::getRealZeroPositon();
    const engine::Size used = ui::UEEditDecode::getRealUsedScreenSize();
    EXPECT_EQ(background.getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(background.getPosition(), zero);
    EXPECT_FLOAT_EQ(background.getScaleX() * background.getContentSize().width, used.width);
    EXPECT_FLOAT_EQ(background.getScaleY() * background.getContentSize().height, used.height);
    EXPECT_EQ(background.getZOrder(), -101);

    struct Cloud {
        const char* picture;
        int zOrder;
        float speed;
    };
    // Finds the two sprites of a cloud by the end of their texture's path and sorts them from
    // right to left. The order is needed twice: the distance of the pair is taken from the first
    // to the second, and the later positions have to be compared with the right earlier ones.
    const auto pairOf = [&layer](const Cloud& cloud) {
        std::vector<engine::Sprite*> pair;
        for (engine::Node* child : layer.getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite && sprite->getTexture() && sprite->getTexture()->getPath().ends_with(cloud.picture))
                pair.push_back(sprite);
        }
        std::ranges::sort(pair, std::greater{}, &engine::Node::getPositionX);
        return pair;
    };
    constexpr Cloud kClouds[] = {
        {"cloud0.png", -100, 20}, {"cloud1.png", -99, 10}, {"cloud2.png", -98, 20}, {"cloud3.png", -97, 30}};
    std::vector<float> before;
    for (const Cloud& cloud : kClouds) {
        const std::vector<engine::Sprite*> pair = pairOf(cloud);
        ASSERT_EQ(pair.size(), 2u) << cloud.picture;
        for (const engine::Sprite* sprite : pair) {
            EXPECT_EQ(sprite->getZOrder(), cloud.zOrder) << cloud.picture;
            EXPECT_EQ(sprite->getAnchorPoint(), engine::Point(0, 1)) << cloud.picture;
            EXPECT_FLOAT_EQ(sprite->getScaleY(), background.getScaleY()) << cloud.picture;
            EXPECT_FLOAT_EQ(sprite->getPositionY(), zero.y + used.height) << cloud.picture;
            before.push_back(sprite->getPositionX());
        }
        EXPECT_NEAR(pair[0]->getPositionX() - pair[1]->getPositionX(),
                    pair[1]->getContentSize().width * pair[1]->getScaleX(), 1)
            << cloud.picture << ": the second follows the first by its width";
    }
    // Two seconds pass, so every cloud must have moved by twice its speed: 40 for cloud0.png at 20
    // and 60 for cloud3.png at 30, each within 1. The iterator walks the saved positions in the
    // order in which they were stored, by cloud and within the pair from right to left.
    runFor(2);
    auto start = before.begin();
    for (const Cloud& cloud : kClouds) {
        for (const engine::Sprite* sprite : pairOf(cloud))
            EXPECT_NEAR(sprite->getPositionX() - *start++, 2 * cloud.speed, 1) << cloud.picture;
    }
}

TEST_F(Login, TheShownVersionStandsInTheLowerRightCorner) {
    start(kOverHttp);
    const std::string version = PublicConst::getInstance()->getShowVer();
    ASSERT_FALSE(version.empty());
    const engine::LabelTTF* label = nullptr;
    // The version label has no tag or name to ask for, so it is found by its text among the
    // layer's children. Its anchor at (1, 0) puts its own lower right corner on the corner of the
    // used area, and a longer version grows to the left.
    for (engine::Node* child : LoginScene::getInstance()->getChildren()) {
        if (auto* text = dynamic_cast<engine::LabelTTF*>(child); text && text->getString() == version)
            label = text;
    }
    ASSERT_NE(label, nullptr);
    const engine::Point zero = ui::UEEditDecode::getRealZeroPositon();
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(1, 0));
    EXPECT_EQ(label->getPosition(),
              engine::Point(zero.x + ui::UEEditDecode::getRealUsedScreenSize().width, zero.y));
    EXPECT_EQ(label->getFontSize(), 16);
    EXPECT_EQ(label->getColor(), engine::Color3::fromRgb(0x33FFFF));
}

// The editions of Japan, Doveviv, Korea, Thailand, Vietnam, South-East Asia and Indonesia leave the logo out
// of the menu; the others show it.
TEST_F(Login, SevenEditionsShowNoLogoOnTheMenu) {
    const struct {
        const char* name;
        int appid;
        int16_t channel;
        bool logo;
    } editions[] = {
        {"own", 0, 0, true},           {"Japan", 29, 1180, false},     {"Doveviv", 41, 1278, false},
        {"Korea", 29, 1170, false},    {"Thailand", 29, 1286, false},  {"Vietnam", 0, 1288, false},
        {"Singapore", 0, 1358, false}, {"Indonesia", 70, 1450, false},
    };
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.name);
        // The appid is set before start() because the menu decides on its logo while it is built.
        // Some editions share a channel type and differ by appid, so the two values only mean an
        // edition together.
        PublicConst::getInstance()->setAppid(edition.appid);
        start(kOverHttp, edition.channel);
        const auto* menu = LoginScene::screen<LoginMenuLayer>(LoginScene::kLoginMenu);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->logoLoop() != nullptr, edition.logo);
        EXPECT_EQ(menu->logoRandom() != nullptr, edition.logo);
    }
}

// On a display taller than the layouts, where the background is stretched and the used area starts below
// the layouts' own origin.
class TallLogin : public test::AtLogin {
protected:
    // The display is 800 by 720. This shape makes the used area begin at another point than the
    // layouts, so a place computed without that offset would be wrong here.
    TallLogin() : AtLogin({800, 720}) {}
};

TEST_F(TallLogin, TheLogoStandsAboveTheMiddleOfTheBackgroundAtItsScale) {
    start(kOverHttp);
    const auto* menu = LoginScene::screen<LoginMenuLayer>(LoginScene::kLoginMenu);
    ASSERT_NE(menu, nullptr);
    const float scale = LoginScene::getInstance()->getBackImgNode()->getScaleY();
    // Makes sure that the background really is stretched on this display. At a scale near 1 the
    // height of 178 would be the same with and without the scale, and the test would prove
    // nothing.
    ASSERT_GT(scale, 1.2f);
    const engine::Point zero = ui::UEEditDecode::getRealZeroPositon();
    const engine::Point place{zero.x + ui::UEEditDecode::getRealUsedScreenSize().width / 2,
                              zero.y + scale * 178};
    for (const ui::SimpleAnimat* logo : {menu->logoLoop(), menu->logoRandom()}) {
        ASSERT_NE(logo, nullptr);
        EXPECT_EQ(logo->getPosition(), place);
        EXPECT_FLOAT_EQ(logo->getScaleX(), scale);
        EXPECT_FLOAT_EQ(logo->getScaleY(), scale);
    }
}

// Its menu hides the agreement, which stays accepted: registering and logging in both go to the channel.
TEST_F(Login, TheNinetyOneChannelsOwnLoginTakesRegistrationAndLoginWithoutTheAgreement) {
    constexpr int16_t k91Channel = 499;
    int channelLogins = 0;
    host.shell().define(Sdk_91::kClass, "login91SDK", [&channelLogins](bool) { ++channelLogins; });
    start(kOverHttp, k91Channel);
    EXPECT_FALSE(isShown("kuang3") || isShown("kuang8") || isShown("checkbox"));
    // The channel may already have been asked to log in when the menu opened, so the calls are
    // counted from here. Each of the two taps must add one.
    const int before = channelLogins;
    tap("button2");
    tap("button3");
    EXPECT_EQ(channelLogins, before + 2);
    EXPECT_EQ(LoginScene::screen(LoginScene::kRegistration), nullptr);
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kAccountEntry));
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kLoginMenu));
}

TEST_F(Login, TheServersOnOfferFollowTheAccountService) {
    start(kOverHttp);
    // The service accepts the login but sends no recommendation. The panel has to open in its form
    // without a last server and still offer its button to the whole list.
    accounts.replyTo(kLogInOperation, {{"status", "1"}});
    logIn();
    EXPECT_TRUE(isShown("fuq1"));
    EXPECT_FALSE(isShown("fuq") || isShown("fuwuqi")) << "an empty recommendation is drawn too";
    ASSERT_TRUE(waitFor("nk4"));
    saveScreenshot("login-recommended");

    tap("button1");
    ASSERT_TRUE(waitFor("fuwuqi")) << "the empty list asks for another";
    const std::vector<SelectServerNewListScene*> lists = findAll<SelectServerNewListScene>();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_TRUE(engine::TouchDispatcher::instance().hasDelegate(lists[0])) << "it takes and declines touches";
    // Server 5 opens on the server side while the list is on the screen. The maintenance mark has
    // to vanish without a tap, which shows that the list asks for new states and redraws itself.
    setLoad(5, sample::ListedServer::kSmooth);
    ASSERT_TRUE(runUntil([this] { return !isShown("weihu"); }));
    EXPECT_TRUE(isShown("tuijian")) << "a rebuilt list keeps its recommendation";

    tap("dq");
    EXPECT_FALSE(isShown("tuijian"));
    // After the change of tab, the first place is that of the second area: the tap must choose
    // area 2 and server 6, and not the first server of the area shown before.
    tapServer(0);
    EXPECT_EQ(std::pair(login().areaId, login().serverId), std::pair(2, 6));
}

TEST_F(Login, TheLastServerLeadsTheRecommendationsWithItsRoleAndConnects) {
    start(kOverHttp);
    enterOnce();
    start(kOverHttp);
    tap("button3");
    ASSERT_TRUE(waitFor("nk3"));
    EXPECT_TRUE(isShown("fuq"));
    EXPECT_FALSE(isShown("fuq1") || isShown("nk30") || isShown("nk4") || isShown("nk5"));
    const std::vector<test::Widget> last = test::visibleWidgets(*find("nk3")->node);
    EXPECT_TRUE(std::ranges::any_of(last, [](const auto& widget) {
        return widget.text.starts_with("Lv. 12");
    })) << "the role of the last server";

    const int32_t saved = login().serverId;
    // The chosen server is cleared before the tap. The saved id can then only come back because
    // the last server's place was tapped, and not because it was still in the record.
    login().serverId = 0;
    tap(centreOf("nk3"));
    EXPECT_TRUE(shows(LoginScene::kRoleList));
    EXPECT_EQ(login().serverId, saved);
}

TEST_F(Login, TheLastServerTakesItsStatesFromTheRecommendationRedrawsItsRoleAndClosesToTheEntry) {
    constexpr int kListServersOperation = 101;
    start(kOverHttp);
    enterOnce();
    start(kOverHttp);
    // The saved server, recommended and under maintenance now, at another address.
    const auto record = [](const std::string& name) {
        return std::to_string(LoginScene::s_preAreaId) + ",0," + std::to_string(LoginScene::preZoneId) + "," +
               std::to_string(LoginScene::preServerId) + ",0,2," + std::to_string(LoginScene::prePicId) +
               ",0, 10.0.0.9 ,4321,0,0,0,0,0,1," + name;
    };
    accounts.replyTo(kLogInOperation, {{"status", "1"}, {"recom", record("Vale")}});
    tap("button3");
    ASSERT_TRUE(waitFor("nk3"));
    // Address, port and both states of the last server must now be those of the recommendation and
    // no longer those that were saved, since the server may have moved or closed since the last
    // login.
    EXPECT_EQ(std::tuple(LoginScene::preIp, LoginScene::prePort, LoginScene::m_sPreWorkState,
                         LoginScene::m_sPreShowState),
              std::tuple("10.0.0.9", 4321, 0, 2));
    // An entry holds two forms, the one for maintenance first and the one for an open server
    // second. The saved server has to be drawn in the first.
    const LayoutView last(find("nk3")->node->getChildren()[0]);
    ASSERT_TRUE(last.has("weihu")) << "the saved server is drawn in its maintenance form";
    EXPECT_TRUE(last.root()->isVisible());
    const size_t connections = server.hellos().size();
    tap(centreOf("nk3"));
    EXPECT_THAT(confirmText(), HasSubstr("maintenance"));
    confirm();
    EXPECT_EQ(server.hellos().size(), connections);

    // Each redraw takes the last role's portrait and labels away before it draws the role anew.
    const auto redraw = [&](int level, const std::string& name) {
        LoginScene::m_sPreLv = level;
        LoginScene::m_sPreProId = 1;
        accounts.replyTo(kListServersOperation, {{"status", "1"}, {"recom", record(name)}});
        runFor(11);
        ASSERT_TRUE(showsText(name));
    };
    redraw(12, "Coast");
    EXPECT_TRUE(showsText("Lv. 12"));
    // Level 0 stands for no role. The label of level 12 from the round before has to be gone,
    // which fails if a redraw only adds its labels.
    redraw(0, "Harbour");
    EXPECT_FALSE(showsText("Lv."));

    tap("close");
    runFrames(1);
    EXPECT_EQ(LoginScene::screen(LoginScene::kRecommendedServers), nullptr);
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kAccountEntry));
}

TEST_F(Login, AnEmptyServerListSaysSoAndLeavesTheRecommendedButtonAsItsLayoutHasIt) {
    start(kOverHttp);
    // The list's data is static and is emptied here directly, without a reply from a server. The
    // screen still has to open and return true, with a warning in place of its entries.
    SelectServerNewListScene::serverSelectData.clear();
    ASSERT_TRUE(LoginScene::getInstance()->changeToServerList());
    runFrames(1);
    EXPECT_EQ(warningLine(), "This server cannot be entered now.");
    EXPECT_FALSE(isShown("fuwuqi"));
    EXPECT_TRUE(isShown("button1"));
    EXPECT_TRUE(isShown("tuijian"));
}

TEST_F(Login, AnAreaOfMoreServersThanAByteCountsChoosesTheOneTapped) {
    start(kOverHttp);
    ServerListZoneInfo area{.id = 1};
    // Place 256 is the first that does not fit into a byte; cut to one it would be 0 and choose
    // server 1000. With the place kept whole, the server is 1000 + 256 = 1256.
    for (int32_t place = 0; place < 257; ++place)
        area.servers.push_back({.workState = ServerListInfo::kSmooth,
                                .zoneId = 1,
                                .serverId = 1000 + place,
                                .picId = 1,
                                .address = "127.0.0.1",
                                .port = int32_t(server.port())});
    SelectServerNewListScene::serverSelectData = {area};
    ASSERT_TRUE(LoginScene::getInstance()->changeToServerList());
    LoginScene::screen<SelectServerNewListScene>(LoginScene::kServerList)->inServer(0, 256);
    EXPECT_EQ(login().serverId, 1256);
}

// Tests the list of areas and servers with data of chosen size. layOut has to be called first,
// because it changes the file that the list is built from and records which form the expectations
// are to follow.
class ZonedList : public Login {
protected:
    /// Both panes of the layout scroll, bounce and show their side bars, or none of them, so that what the
    /// list turns on or off is seen against it.
    void layOut(bool scrolling) {
        changeFile("denglu_ui/ui_fuwuqiliebiao.gui.xml", [scrolling](std::string layout) {
            // The pattern matches the scroll, slider and elasticity attributes with either value.
            // The replacement keeps the name found as $1 and sets the value, so both panes get the
            // same state whatever the file says.
            static const std::regex kFlags(
                R"re((EnableScroll[HV]|ShowSlider|EnableElasticity)="(true|false)")re");
            for (const std::string name : {"framebody", "framebody1"}) {
                // The closing quote is part of the search, so "framebody" does not find
                // "framebody1". Only the text of that one tag is rewritten, and the flags of other
                // components stay as they are.
                const size_t named = layout.find(" name=\"" + name + "\"");
                EXPECT_NE(named, std::string::npos) << name;
                const size_t start = layout.rfind('<', named);
                const size_t end = layout.find('>', named);
                layout.replace(start, end - start,
                               std::regex_replace(layout.substr(start, end - start), kFlags,
                                                  scrolling ? R"($1="true")" : R"($1="false")"));
            }
            return layout;
        });
        scrolling_ = scrolling;
    }

    /// Opens a list of that many areas of that many open servers, the first of each recommended.
    void expectTheListOf(size_t areas, size_t servers) {
        SCOPED_TRACE(testing::Message() << areas << " areas of " << servers);
        start(kOverHttp);
        SelectServerNewListScene::serverSelectData.clear();
        for (size_t area = 0; area < areas; ++area)
            SelectServerNewListScene::serverSelectData.push_back(areaOf(int32_t(area % 2 + 1), servers));
        ASSERT_TRUE(LoginScene::getInstance()->changeToServerList());
        runFrames(1);

        qv::UIScrollView* tabView = nullptr;
        qv::UIScrollView* serverView = nullptr;
        for (ui::UEPScrollPan* pane : findAll<ui::UEPScrollPan>())
            (pane->getName() == "framebody" ? tabView : serverView) = pane->getUIScrollView();
        ASSERT_TRUE(tabView && serverView);
        // The two panes follow different rules. The areas scroll with more than three of them and
        // only if the layout allows it, so the list can switch that off but not on. The servers
        // scroll with more than six whatever the layout says, and neither pane scrolls sideways.
        const bool tabsAsLaidOut = areas > 3 && scrolling_;
        EXPECT_FALSE(tabView->isEnableScrollX());
        EXPECT_EQ(tabView->isEnableScrollY(), tabsAsLaidOut);
        EXPECT_EQ(tabView->isEnableElasticity(), tabsAsLaidOut);
        EXPECT_FALSE(serverView->isEnableScrollX());
        EXPECT_EQ(serverView->isEnableScrollY(), servers > 6);
        EXPECT_EQ(serverView->isEnableElasticity(), servers > 6);

        // Each entry has the tag of its server's place.
        std::vector<engine::Node*> entries(servers);
        for (engine::Node* entry : serverView->getComponents()) {
            ASSERT_LT(size_t(entry->getTag()), entries.size());
            entries[size_t(entry->getTag())] = entry;
        }
        ASSERT_EQ(std::ranges::count(entries, nullptr), 0);
        // The servers stand in two columns 280 apart and in rows 100 apart. Place 5 is in column 5
        // % 2 = 1 and row 5 / 2 = 2, so it lies at (280, 200) from the first entry.
        for (size_t place = 0; place < entries.size(); ++place)
            EXPECT_EQ(entries[place]->getPosition() - entries[0]->getPosition(),
                      engine::Point(280 * float(place % 2), 100 * float(place / 2)))
                << place;
        EXPECT_TRUE(find("button1")->node->getChildByTag(7)) << "the recommended server's picture";
    }

private:
    /// An area of that many open servers, the first of them recommended.
    static ServerListZoneInfo areaOf(int32_t id, size_t servers) {
        // All servers are open and numbered from 1 within their area. The one at place 0 is marked
        // as recommended, which gives the list's first button a server to show.
        ServerListZoneInfo area{.id = id};
        for (size_t place = 0; place < servers; ++place)
            area.servers.push_back({.workState = ServerListInfo::kSmooth,
                                    .zoneId = id,
                                    .serverId = int32_t(place + 1),
                                    .showState = uint8_t(place == 0 ? ServerListInfo::kRecommended : 0),
                                    .picId = 1,
                                    .address = "127.0.0.1",
                                    .port = 1});
        return area;
    }

    // Whether the changed layout lets its panes scroll. expectTheListOf needs it because the pane
    // of the areas depends on the layout.
    bool scrolling_ = false;
};

TEST_F(ZonedList, ScrollsOnlyWhatOutgrowsItOverALayoutThatScrolls) {
    // Three areas and six servers are the most that fit without scrolling, and four and seven the
    // fewest that do not. The pair of calls therefore checks both sides of each limit.
    layOut(true);
    expectTheListOf(3, 6);
    expectTheListOf(4, 7);
}

TEST_F(ZonedList, ScrollsWhatOutgrowsItOverALayoutThatDoesNot) {
    // The layout forbids scrolling here. Seven servers must scroll nevertheless, while four areas
    // stay still as they were laid out.
    layOut(false);
    expectTheListOf(4, 7);
    expectTheListOf(1, 2);
}

// A server whose validation key is still held needs no new connection: choosing it again sends
// 0x2002 at once. The test makes sure that there is a key before it relies on this.
TEST_F(Login, AServerChosenAgainWithItsValidationAsksForTheRolesAtOnce) {
    start(kOverHttp);
    openServerList();
    tapServer(kSmoothServer);
    ASSERT_TRUE(shows(LoginScene::kRoleList));
    ASSERT_FALSE(login().validateKey.empty());
    tap("close");
    ASSERT_TRUE(shows(LoginScene::kServerList));
    // The greetings are counted here, and the first request for the roles is taken out next, so
    // that the 0x2002 read after the second choice must be a new one.
    const size_t hellos = server.hellos().size();
    (void)server.next(0x2002);

    tapServer(kSmoothServer);
    EXPECT_EQ(server.next(0x2002).type, 0x2002);
    EXPECT_TRUE(shows(LoginScene::kRoleList));
    EXPECT_EQ(server.hellos().size(), hellos) << "no new connection";

    // The validated server asks for its roles, whatever state its record has taken since the list was drawn.
    tap("close");
    ASSERT_TRUE(shows(LoginScene::kServerList));
    // The server's record is set to maintenance directly in the static data, without a redraw of
    // the list. A server that is already validated has to ignore this, where one chosen for the
    // first time would be refused.
    for (ServerListZoneInfo& area : SelectServerNewListScene::serverSelectData) {
        for (ServerListInfo& each : area.servers) {
            if (area.id == login().areaId && each.serverId == login().serverId)
                each.workState = ServerListInfo::kMaintenance;
        }
    }
    tapServer(kSmoothServer);
    EXPECT_EQ(server.next(0x2002).type, 0x2002);
    EXPECT_TRUE(shows(LoginScene::kRoleList));
    EXPECT_EQ(server.hellos().size(), hellos);

    tap("close");
    ASSERT_TRUE(shows(LoginScene::kServerList));
    // The kept key belongs to one server only. Choosing another has to open a new connection,
    // which shows as one more greeting.
    tapServer(0);
    EXPECT_GT(server.hellos().size(), hellos) << "another server connects anew";
}

// The list opens at the area of the last login when the login reply points there, and otherwise at the
// reply's position; the last server's button shows only with a last login.
TEST_F(Login, TheZonedListOpensAtTheAreaThatTheLoginNames) {
    // The last column is the tab's place: area 1 is tab 0 and area 2 is tab 1. With a last login
    // and equal positions (5, 5) the area of the login counts. With 5 and 1 the second number
    // names area 1, so tab 0 opens. With 5 and 7 there is no area 7 and the first tab opens.
    const struct {
        const char* what;
        int32_t lastPicId, areaId, positionFirst, positionSecond;
        size_t tab;
    } cases[] = {
        {"no last login", LoginData::kNoPicture, 2, 2, 2, 1},
        {"no last login, the reply's position", LoginData::kNoPicture, 1, 1, 2, 1},
        {"the last login's area", 6, 2, 5, 5, 1},
        {"the reply's position", 6, 2, 5, 1, 0},
        {"an area that the list lacks", 6, 2, 5, 7, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        start(kOverHttp);
        SelectServerNewListScene::serverSelectData.clear();
        for (const int32_t id : {1, 2})
            SelectServerNewListScene::serverSelectData.push_back(
                {.id = id,
                 .servers = {{.workState = ServerListInfo::kSmooth,
                              .zoneId = id,
                              .serverId = id,
                              .picId = id == 1 ? 1 : 6,
                              .address = "127.0.0.1",
                              .port = 1}}});
        // The picture on the last server's button is put together from this area and the record's
        // last picture, here area_2/ss6.png. Both are set by hand because nobody logged in during
        // this test.
        LoginScene::s_preAreaId = 2;
        login().lastPicId = each.lastPicId;
        login().areaId = each.areaId;
        login().positionFirst = each.positionFirst;
        login().positionSecond = each.positionSecond;
        ASSERT_TRUE(LoginScene::getInstance()->changeToServerList());
        runFrames(1);
        auto* list = LoginScene::screen<SelectServerNewListScene>(LoginScene::kServerList);
        ASSERT_NE(list, nullptr);
        auto* tabs = dynamic_cast<qv_uiedit::UEScrollPan*>(test::layoutsOwn(*list, "framebody"));
        ASSERT_TRUE(tabs && tabs->getUIScrollView());
        // Every tab is examined and not just the expected one, so two tabs checked at the same
        // time would fail as well. A tab carries its place as its tag.
        for (engine::Node* node : tabs->getUIScrollView()->getComponents()) {
            const auto* tab = dynamic_cast<const ui::UEPToggleButton*>(node);
            ASSERT_TRUE(tab);
            EXPECT_EQ(tab->getIsChecked(), size_t(tab->getTag()) == each.tab) << tab->getTag();
        }
        const bool last = each.lastPicId >= 0;
        EXPECT_EQ(test::layoutsOwn(*list, "button2")->isVisible(), last);
        EXPECT_EQ(test::layoutsOwn(*list, "shangcidengl")->isVisible(), last);
        const auto named = [](const engine::Node* child) {
            const auto* picture = dynamic_cast<const engine::Sprite*>(child);
            return picture && picture->getTexture()->getPath().ends_with("area_2/ss6.png");
        };
        EXPECT_EQ(std::ranges::any_of(test::layoutsOwn(*list, "button2")->getChildren(), named), last)
            << "the last server's picture";
    }
}

TEST_F(Login, TheRecommendedButtonConnectsOnlyWhileItShowsItsServer) {
    start(kOverHttp);
    openServerList();
    auto* list = LoginScene::screen<SelectServerNewListScene>(LoginScene::kServerList);
    ASSERT_NE(list, nullptr);
    engine::Node* button = test::layoutsOwn(*list, "button1");
    ASSERT_TRUE(button && button->isVisible());
    ASSERT_TRUE(button->getChildByTag(7));
    // Child 7 of the button is the picture of the recommended server, and the button goes by it:
    // without the picture a tap must not connect. Rebuilding the content puts the picture back,
    // and the same tap then leads to the role list.
    button->removeChildByTag(7);
    const size_t hellos = server.hellos().size();
    tap("button1");
    runFrames(kPumpFrames);
    EXPECT_EQ(server.hellos().size(), hellos) << "without its picture the button offers nothing";

    list->initServerContent();
    ASSERT_TRUE(button->getChildByTag(7));
    tap("button1");
    EXPECT_TRUE(shows(LoginScene::kRoleList));
    EXPECT_GT(server.hellos().size(), hellos);
}

// A rebuild, as a refresh that changed a state makes, draws the areas that the list had when it was built,
// and hides the templates again.
TEST_F(Login, ARebuiltZonedListKeepsItsAreasAndHidesItsTemplates) {
    start(kOverHttp);
    openServerList();
    auto* list = LoginScene::screen<SelectServerNewListScene>(LoginScene::kServerList);
    ASSERT_NE(list, nullptr);
    auto* tabs = dynamic_cast<qv_uiedit::UEScrollPan*>(test::layoutsOwn(*list, "framebody"));
    ASSERT_TRUE(tabs && tabs->getUIScrollView());
    const size_t drawn = tabs->getUIScrollView()->getComponents().size();
    ServerList& data = SelectServerNewListScene::serverSelectData;
    ASSERT_EQ(drawn, data.size());
    // A third area is added to the static data after the list was built. The rebuild must still
    // draw the old number of tabs, because the list keeps to the areas it was made with.
    data.push_back(data.front());
    data.back().id = 99;
    // These three components serve as templates for the tabs and entries. They are made visible by
    // hand so that the rebuild has something to hide; otherwise they would pass without it doing
    // anything.
    for (const char* name : {"dq", "1", "2"})
        test::layoutsOwn(*list, name)->setVisible(true);

    list->initServerContent();
    EXPECT_EQ(tabs->getUIScrollView()->getComponents().size(), drawn);
    for (const char* name : {"dq", "1", "2"})
        EXPECT_FALSE(test::layoutsOwn(*list, name)->isVisible()) << name;
}

TEST_F(Login, ARecommendedServerUnderMaintenanceOnlySaysSo) {
    constexpr int kListServersOperation = 101;
    // Area, areas' count, zone, server, work and show state, picture, -, address, port, -, the last role's
    // level, profession, race and gender, recommended, name.
    const std::string closed = "1,0,1,1,0,0,1,0,127.0.0.1,1,0,0,0,0,0,1,Greenhollow";
    // Differs from the other record in its work state, the fifth number, which is 1 here for an
    // open server, and in its zone, server, picture and name.
    const std::string open = "1,0,2,2,1,0,2,0,127.0.0.1,1,0,0,0,0,0,1,Silverbrook";
    start(kOverHttp);
    accounts.replyTo(kLogInOperation, {{"status", "1"}, {"recom", closed}});
    // The refresh gets the same record as the login did. With another text the panel would be
    // redrawn in the middle of the checks that expect it unchanged.
    accounts.replyTo(kListServersOperation, {{"status", "1"}, {"recom", closed}});
    logIn();
    ASSERT_TRUE(isShown("fuq1"));
    EXPECT_TRUE(isShown("nk5"));
    EXPECT_FALSE(isShown("nk30") || isShown("nk4"));
    EXPECT_TRUE(isShown("weihu"));
    EXPECT_TRUE(showsText("Greenhollow"));
    EXPECT_FALSE(showsText("Lv.")) << "no role there yet";

    // The tap on the server under maintenance opens a box, and no 0x1048 may have reached the
    // server: the refusal is made by the client alone.
    tap("fuwuqi");
    EXPECT_THAT(confirmText(), HasSubstr("maintenance"));
    confirm();
    EXPECT_FALSE(server.received(0x1048));

    // A refresh that brings the same text leaves the panel as it stands; another redraws it.
    engine::Node* single = find("nk5")->node;
    // The place is hidden by hand as a marker. It stays hidden as long as nothing is redrawn, and
    // a redraw shows it again, so its visibility tells whether the refresh did anything in those
    // 11 seconds.
    single->setVisible(false);
    runFor(11);
    EXPECT_FALSE(single->isVisible());
    accounts.replyTo(kListServersOperation, {{"status", "1"}, {"recom", open}});
    runFor(11);
    EXPECT_TRUE(isShown("nk5"));
    EXPECT_TRUE(showsText("Silverbrook"));
    EXPECT_FALSE(isShown("weihu"));
}

// A redraw puts the name picture alone into its box, names the server in the first label of the names it
// may have, and hides the places that get no server whatever they hold.
TEST_F(Login, ARedrawFindsTheEntrysPartsAsThePanelNamesThem) {
    constexpr int kListServersOperation = 101;
    const auto record = [](const std::string& name) {
        return "1,0,2,2,1,0,2,0,127.0.0.1,1,0,0,0,0,0,1," + name;
    };
    start(kOverHttp);
    accounts.replyTo(kLogInOperation, {{"status", "1"}, {"recom", record("Silverbrook")}});
    logIn();
    ASSERT_TRUE(shows(LoginScene::kRecommendedServers));
    ASSERT_TRUE(isShown("nk5"));
    engine::Node* single = find("nk5")->node;
    // The place has its two forms as children: the one for maintenance at 0 and the one for an
    // open server at 1, which is the one that is drawn here.
    ASSERT_EQ(single->getChildrenCount(), 2);
    const LayoutView open(single->getChildren()[1]);
    ASSERT_TRUE(open.has("liuchang") && open.root()->isVisible());

    Layout::Component* box = open.get("mingzi");
    // A foreign canvas is put into the box that holds the picture of the server's name. The redraw
    // has to empty the box before it adds its picture, so the canvas loses its parent and one
    // child remains.
    engine::Ref<ui::UEPCanvas> stray = engine::create<ui::UEPCanvas>();
    box->addChild(stray.get());
    // "sj" names a component of another kind, the label answers to "sj1".
    ui::NodeMap& names = dynamic_cast<ui::NamedComponents&>(*open.root()).getNodeMap();
    const engine::Ref<engine::Node> label = names.at("sj");
    names["sj"] = open.get("jiaose");
    names["sj1"] = label;
    // A place without its two forms.
    engine::Node* empty = test::layoutsOwn(*LoginScene::screen(LoginScene::kRecommendedServers), "nk4");
    ASSERT_TRUE(empty);
    empty->removeAllChildren();
    empty->setVisible(true);

    accounts.replyTo(kListServersOperation, {{"status", "1"}, {"recom", record("Coast")}});
    runFor(11);
    EXPECT_EQ(dynamic_cast<qv_uiedit::UELabel&>(*label).getText(), "Coast");
    EXPECT_FALSE(empty->isVisible());
    EXPECT_EQ(stray->getParent(), nullptr);
    ASSERT_EQ(box->getChildrenCount(), 1);
    const auto* picture = dynamic_cast<const engine::Sprite*>(box->getChildren()[0]);
    ASSERT_TRUE(picture);
    EXPECT_THAT(picture->getTexture()->getPath(), testing::EndsWith("area_1/sv2.png"));
}

// Each redraw starts from marks all shown, so that a mark the entry does not have must be hidden by it.
TEST_F(Login, AnEntryShowsItsOwnMarksAndItsLastRoleByGenderAndRace) {
    constexpr int kListServersOperation = 101;
    // Work states 1, 2 and 3 have a mark each; show state 1 has "new", 2 has "jian" and 0 has
    // none. The portrait follows from race and gender together, so the four rows take every
    // combination of race 1 and 2 with gender 1 and 0.
    const struct {
        int work, show, level, profession, race, gender;
        const char* mark;     // the one work-state mark shown
        const char* showMark; // the one show-state mark shown, if any
        const char* portrait;
    } cases[] = {
        {1, 1, 12, 1, 1, 1, "liuchang", "new", "zjm59.png"},
        {2, 2, 30, 11, 2, 1, "yongji", "jian", "zjm56.png"},
        {3, 0, 5, 21, 1, 0, "baoman", nullptr, "zjm58.png"},
        {3, 0, 7, 31, 2, 0, "baoman", nullptr, "zjm57.png"},
    };
    start(kOverHttp);
    accounts.replyTo(kLogInOperation, {{"status", "1"}});
    logIn();
    ASSERT_TRUE(shows(LoginScene::kRecommendedServers));
    int round = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.portrait);
        // The round's number goes into the server's name, so that no two records are equal; a
        // refresh that brings the same text would leave the panel as it is. The counter rises
        // here, after which it is 1 in the first round.
        const std::string record = "1,0,2,2," + std::to_string(each.work) + "," + std::to_string(each.show) +
                                   ",2,0,127.0.0.1,1,0," + std::to_string(each.level) + "," +
                                   std::to_string(each.profession) + "," + std::to_string(each.race) + "," +
                                   std::to_string(each.gender) + ",1,Server" + std::to_string(round++);
        // In the first round the place has not been drawn yet, as the login brought no
        // recommendation. From the second round on, all marks are switched on before the refresh,
        // and those that do not belong to the new entry must be switched off by it.
        if (round > 1) {
            const LayoutView before(find("nk5")->node->getChildren()[1]);
            for (const char* mark : {"liuchang", "yongji", "baoman", "new", "jian"})
                before.setVisible(mark, true);
        }
        accounts.replyTo(kListServersOperation, {{"status", "1"}, {"recom", record}});
        runFor(11);
        ASSERT_TRUE(isShown("nk5"));
        const LayoutView open(find("nk5")->node->getChildren()[1]);
        ASSERT_TRUE(open.root()->isVisible());
        for (const char* mark : {"liuchang", "yongji", "baoman"})
            EXPECT_EQ(open.isVisible(mark), std::string_view(mark) == each.mark) << mark;
        for (const char* mark : {"new", "jian"})
            EXPECT_EQ(open.isVisible(mark), each.showMark && std::string_view(mark) == each.showMark) << mark;

        // The component from the layout only marks the place and size of the portrait. It is
        // hidden, and the portrait hangs beside it in the same parent under tag 4096, with the two
        // labels under 4097 and 4098.
        engine::Node* frame = open.get("jiaose");
        ASSERT_TRUE(frame);
        EXPECT_FALSE(frame->isVisible());
        engine::Node& parent = *frame->getParent();
        const auto* portrait = dynamic_cast<const engine::Sprite*>(parent.getChildByTag(4096));
        ASSERT_TRUE(portrait);
        EXPECT_THAT(portrait->getTexture()->getPath(), testing::EndsWith(each.portrait));
        // The portrait is stretched to the size of the hidden component in both directions, so
        // pictures of any size fit. The height's scale is negative because the panel is flipped,
        // and it is drawn from the anchor (0, 1), moved by (-5, -15).
        const engine::Size size = frame->getContentSize();
        EXPECT_FLOAT_EQ(portrait->getScaleX(), size.width / portrait->getContentSize().width);
        EXPECT_FLOAT_EQ(portrait->getScaleY(), -size.height / portrait->getContentSize().height);
        EXPECT_EQ(portrait->getAnchorPoint(), engine::Point(0, 1));
        EXPECT_EQ(portrait->getPosition(), frame->getPosition() + engine::Point(-5, -15));

        const auto* level = dynamic_cast<const engine::LabelTTF*>(parent.getChildByTag(4097));
        const auto* profession = dynamic_cast<const engine::LabelTTF*>(parent.getChildByTag(4098));
        ASSERT_TRUE(level && profession);
        EXPECT_EQ(level->getString(), "Lv. " + std::to_string(each.level));
        EXPECT_EQ(level->getColor().rgb(), 0x00FF00u);
        // The labels are placed one from the other: the level at half the portrait's width and 4
        // beyond its height, and the profession one line further by the level label's own height.
        // A change to the portrait's place moves both.
        EXPECT_EQ(level->getPosition(),
                  portrait->getPosition() + engine::Point(size.width / 2, size.height + 4));
        EXPECT_EQ(profession->getString(), text(TextId{TextFile::Attribute, each.profession}));
        EXPECT_EQ(profession->getColor().rgb(), 0x00FFFFu);
        EXPECT_EQ(profession->getPosition(),
                  level->getPosition() + engine::Point(1, level->getContentSize().height));
        for (const auto* label : {level, profession}) {
            EXPECT_EQ(label->getFontName(), "song");
            EXPECT_FLOAT_EQ(label->getFontSize(), 12);
            EXPECT_LT(label->getScaleY(), 0) << "upright in the flipped panel";
        }
    }
}

TEST_F(Login, OnlyTheFirstTwoRecommendedRecordsAreOfferedEachInItsPlace) {
    // The server's number serves as its zone, server and picture alike, so server 3 gives
    // "1,0,3,3,1,0,3,0,...". The parameter hides the fixture's member of the same name, which is
    // why the port is read through this->server.
    const auto record = [this](int server, int recommended, const std::string& name) {
        const std::string id = std::to_string(server);
        return "1,0," + id + "," + id + ",1,0," + id + ",0,127.0.0.1," + std::to_string(this->server.port()) +
               ",0,0,0,0,0," + std::to_string(recommended) + "," + name;
    };
    // The third record is recommended too, and never offered.
    const struct {
        int firstRecommended;
        std::vector<const char*> shown, hidden, named, absent;
        const char* chosen;
    } cases[] = {
        {1, {"nk30", "nk4"}, {"nk5"}, {"Vale", "Coast"}, {"Harbour"}, "nk4"},
        {0, {"nk5"}, {"nk30", "nk4"}, {"Coast"}, {"Vale", "Harbour"}, "nk5"},
    };
    // With the first two records recommended, both are offered in the places for two. With the
    // first not recommended, only the second is offered, in the place for a single one, and the
    // third does not move up. In both cases the entry tapped has to choose server 4.
    for (const auto& [firstRecommended, shown, hidden, named, absent, chosen] : cases) {
        SCOPED_TRACE(firstRecommended);
        start(kOverHttp);
        // The records are joined with "||", which separates one server from the next in the
        // recommendation. Their order matters, since a record's position decides whether it can be
        // offered.
        const std::string recommendation = record(3, firstRecommended, "Vale") + "||" +
                                           record(4, 1, "Coast") + "||" + record(5, 1, "Harbour");
        accounts.replyTo(kLogInOperation, {{"status", "1"}, {"recom", recommendation}});
        logIn();
        ASSERT_TRUE(shows(LoginScene::kRecommendedServers));
        ASSERT_TRUE(isShown("fuq1"));
        for (const char* place : shown)
            EXPECT_TRUE(isShown(place)) << place;
        for (const char* place : hidden)
            EXPECT_FALSE(isShown(place)) << place;
        for (const char* name : named)
            EXPECT_TRUE(showsText(name)) << name;
        for (const char* name : absent)
            EXPECT_FALSE(showsText(name)) << name;

        tap(centreOf(chosen));
        EXPECT_EQ(login().serverId, 4) << "the server of the entry tapped";
    }
}

TEST_F(Login, AChannelLoginGoesThroughItsSdk) {
    constexpr int16_t kUcChannel = 503;
    int asked = 0;
    host.shell().define(Sdk_uc::kClass, "loginUCSDK", [&asked](bool) { ++asked; });
    start(kOverHttp, kUcChannel);
    tap("button3");
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(isShown("input1"));

    // The answer of the SDK is handed in by the test. Type, name and token are compared as one
    // joined text: "2", "4711.uc" and "the-token". The token must not appear in the log.
    ThirdSdkMgr::s2gb_login->loginSdk(2, "4711.uc", "the-token", "1.0");
    ASSERT_TRUE(shows(LoginScene::kRecommendedServers));
    sample::Form form = accounts.requests(kLogInOperation).back();
    EXPECT_EQ(form["logintype"] + form["username"] + form["expansion"], "24711.ucthe-token");
    EXPECT_THAT(logged(), Not(HasSubstr("the-token")));

    // Every screen past the account entry gives way to the login menu, and the entry keeps its state.
    LoginScene* layer = LoginScene::getInstance();
    constexpr LoginScene::Tag kPast[] = {LoginScene::kAccountSecurity, LoginScene::kRegistration,
                                         LoginScene::kRoleCreation, LoginScene::kRoleList,
                                         LoginScene::kServerList};
    // Screens that this login did not open are filled with empty nodes, and all are shown. Without
    // that, a screen that does not exist would count as hidden and the check after the logout
    // would say nothing about it.
    for (const LoginScene::Tag tag : kPast) {
        if (!LoginScene::screen(tag))
            layer->setScreen(tag, engine::Node::create());
        LoginScene::show(tag);
    }
    LoginScene::show(LoginScene::kAccountEntry);
    ThirdSdkMgr::s2gb_login->logoutSdk();
    runFrames(3);
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kLoginMenu));
    EXPECT_FALSE(isShown("fuwuqi"));
    for (const LoginScene::Tag tag : kPast)
        EXPECT_FALSE(LoginScene::isShown(tag)) << int(tag);
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kAccountEntry));

    // Without its login menu the layer is made again.
    layer->setScreen(LoginScene::kLoginMenu, nullptr);
    ThirdSdkMgr::s2gb_login->logoutSdk();
    ASSERT_TRUE(
        runUntil([layer] { return LoginScene::getInstance() && LoginScene::getInstance() != layer; }));
    EXPECT_TRUE(LoginScene::screen(LoginScene::kLoginMenu));
}

TEST_F(Login, TheLayersTouchesSoundACloseAndAButtonEachByItsOwnSound) {
    start(kOverHttp);
    logIn();
    ASSERT_TRUE(shows(LoginScene::kRecommendedServers));
    auto& heard = host.audio().effects;
    // Taps a component and returns the sounds played since. The host's list grows through the
    // whole test, so its size before the tap marks where the new entries begin.
    const auto tapped = [&](const std::string& name) {
        const size_t before = heard.size();
        tap(name);
        std::vector<std::string> played;
        for (size_t index = before; index < heard.size(); ++index)
            played.push_back(heard[index].path);
        return played;
    };
    EXPECT_THAT(tapped("window"), IsEmpty()) << "a canvas is no button";
    EXPECT_THAT(tapped("close"), ElementsAre(testing::EndsWith("/sound/ogg/close.mp3")));
    runFrames(2);
    EXPECT_THAT(tapped("button3"), ElementsAre(testing::EndsWith("/sound/ogg/button.mp3")));
}

TEST_F(Login, TheChannelsAccountCheckAndTokenRepliesReachTheirSdks) {
    // Collects what the channel is told about the account check. Two entries are expected: the
    // text of the passed check and an empty text for the refused one, whose own words are not
    // handed on.
    std::vector<std::string> toldUc;
    host.shell().define(Sdk_uc::kClass, "loginResult",
                        [&toldUc](std::string text) { toldUc.push_back(text); });
    std::string authorised;
    host.shell().define(Sdk_mobage::kClass, "authmobageSDK",
                        [&authorised](std::string token, std::string secret) {
                            authorised = token + "/" + secret;
                            return std::string();
                        });
    start(kOverSocket);
    logIn();

    LoginScene::UCAccountVerification("4711.uc", "pass");
    EXPECT_TRUE(netWaitShown());
    push(Packet(msg::UCAccountVerificationReply).string("passed"));
    EXPECT_FALSE(netWaitShown());
    push(Packet(msg::UCAccountVerificationReply, 1).string("not this one"));
    EXPECT_THAT(toldUc, ElementsAre("passed", "")) << "a refused check tells the channel nothing but that";

    // The refused token comes first, when no token has been handed on yet. It has to be shown as a
    // warning and must not reach the SDK, whereas the next message passes both texts on and stores
    // them.
    push(Packet(msg::MobageToken, 1).string("The channel is down."));
    EXPECT_EQ(warningLine(), "The channel is down.");
    EXPECT_TRUE(authorised.empty());
    push(Packet(msg::MobageToken).string("the-token").string("the-secret"));
    EXPECT_EQ(authorised, "the-token/the-secret");
    EXPECT_EQ(Sdk_mobage::mobage_token + " " + Sdk_mobage::mobage_secret, "the-token the-secret");
}

TEST_F(Login, TheChannelsVerificationIsTakenOnlyWhole) {
    start(kOverSocket);
    logIn();
    // A known token is stored first. The message with two of its three texts must leave it as it
    // is, although its first text could be read; the complete message then replaces all three
    // values.
    Sdk_mobage::mobage_token = "kept";
    push(Packet(msg::LoginMobageServerReply).string("new-token").string("new-secret"));
    EXPECT_EQ(Sdk_mobage::mobage_token, "kept");
    push(Packet(msg::LoginMobageServerReply).string("new-token").string("new-secret").string("auth"));
    EXPECT_EQ(Sdk_mobage::mobage_token + Sdk_mobage::mobage_secret + Sdk_mobage::mobage_verify_auth,
              "new-tokennew-secretauth");
}

TEST_F(Login, TheTaiwanPublishersSdkChecksThePasswordAndHearsOfTheServer) {
    constexpr int16_t kJapan = 1180;
    std::string told;
    host.shell().define(Sdk_tw::kClass, "initServerListTW", [&told](std::string number) { told = number; });
    // The publisher's login applies to a combination of appid and channel, so the appid must be
    // set before the scene is started with its channel.
    PublicConst::getInstance()->setAppid(29);
    // From the recommended servers, and from the list.
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList);
        told.clear();
        start(kOverHttp, kJapan);
        logIn("a.b@c", "pw");
        // Takes the place of the SDK's answer to the password check: result 0 and the name under
        // which the publisher knows the account. From here on this name is used in place of the
        // typed one.
        LoginGameCallBack(0, "tw-name");
        ASSERT_TRUE(shows(LoginScene::kRecommendedServers));
        // The account service hears the SDK's name with the typed password, as a login of the SDK.
        const sample::Form form = accounts.requests(kLogInOperation).back();
        EXPECT_EQ(form.get("username") + " " + form.get("password") + " " + form.get("logintype"),
                  "tw-name pw 1");
        EXPECT_EQ(form.get("expansion") + form.get("sdkversion"), "");
        if (fromList) {
            tap("button1");
            ASSERT_TRUE(shows(LoginScene::kServerList));
            runFrames(2);
        }
        // Both the recommended panel and the whole list lead to the same two results: 0x1048
        // carries the publisher's name, and the publisher is told a number that ends in 003, the
        // server's picture 2 plus one.
        tapServer(1);
        EXPECT_EQ(server.next(0x1048).string(), "tw-name");
        EXPECT_EQ(told, "610003");
    }
}

TEST_F(Login, AScreenWhoseLayoutIsMissingOpensNothing) {
    struct Case {
        const char* layout;
        int loginType;
        const char* button; ///< Opens the screen from the one before.
        LoginScene::Tag before;
        bool stays; ///< Whether the screen before stays up, or has already been hidden.
        /// A screen that stands without its layout, with nothing to touch.
        LoginScene::Tag empty = LoginScene::kNoScreen;
    };
    // The first, before any login has been saved, starts at the login menu.
    const Case kCases[] = {
        {"denglu_ui/ui_zhuce.gui.xml", kOverHttp, "button2", LoginScene::kLoginMenu, false,
         LoginScene::kRegistration},
        {"denglu_ui/ui_fuwuqixuanze.gui.xml", kOverSocket, nullptr, LoginScene::kAccountEntry, false,
         LoginScene::kServerList},
        {"denglu_ui/ui_zhanghaoanquan.gui.xml", kOverHttp, "button2", LoginScene::kAccountEntry, false,
         LoginScene::kAccountSecurity},
        {"denglu_ui/ui_zhuce.gui.xml", kOverHttp, "button1", LoginScene::kAccountEntry, false,
         LoginScene::kRegistration},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.layout);
        start(each.loginType);
        // The layout is removed after the start, so that the scene's first screen is still built
        // normally and the loss hits the screen that is opened from it.
        loseFile(each.layout);
        if (!each.button)
            logIn();
        else if (each.before == LoginScene::kAccountEntry && !isShown("input1"))
            tap("button3");
        if (each.button)
            tap(each.button);
        waitForReplies();
        EXPECT_EQ(LoginScene::isShown(each.before), each.stays);
        if (each.empty != LoginScene::kNoScreen) {
            EXPECT_TRUE(LoginScene::isShown(each.empty));
        }
    }

    // The security menu goes before the form that it opens is made.
    restoreFile("denglu_ui/ui_zhanghaoanquan.gui.xml");
    start(kOverHttp);
    // Here the menu keeps its layout and the form behind it loses its own. The security menu is
    // hidden before the form is built, so it is gone although the form cannot open.
    loseFile("denglu_ui/ui_xiugaimima.gui.xml");
    if (!isShown("input1"))
        tap("button3");
    tap("button2");
    ASSERT_TRUE(isShown("button0"));
    tap("button3");
    EXPECT_FALSE(isShown("button0"));

    // The menu stands without its layout, with nothing to touch.
    loseFile("denglu_ui/ui_denglu.gui.xml");
    start(kOverHttp);
    EXPECT_NE(LoginScene::screen(LoginScene::kLoginMenu), nullptr);
    restoreFile("denglu_ui/ui_denglu.gui.xml");

    // The recommended servers' button closes the panel, whether the whole list opens or not.
    start(kOverHttp);
    // The panel of recommended servers is opened while the layout of the whole list is missing.
    // Its button removes the panel first, and after the failed opening neither of the two screens
    // exists.
    loseFile("denglu_ui/ui_fuwuqiliebiao.gui.xml");
    logIn();
    ASSERT_TRUE(LoginScene::isShown(LoginScene::kRecommendedServers));
    tap("button1");
    waitForReplies();
    EXPECT_EQ(LoginScene::screen(LoginScene::kRecommendedServers), nullptr);
    EXPECT_EQ(LoginScene::screen(LoginScene::kServerList), nullptr);
}

// Layouts are read once: these go before the first login scene has read them.
TEST_F(Login, TheMenuAndTheAccountEntryStandWithoutTheirLayouts) {
    loseFile("denglu_ui/ui_denglu.gui.xml");
    loseFile("denglu_ui/ui_denglu3.gui.xml");
    start(kOverHttp);
    auto* menu = LoginScene::screen<LoginMenuLayer>(LoginScene::kLoginMenu);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(isShown("button3"));
    // Nothing can be tapped: the way that the menu's button takes.
    menu->loginInput(nullptr);
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kAccountEntry));
    EXPECT_FALSE(isShown("input1"));
}

// The server's reply gives the account a name of its own, "tw-name". The choice of a server has to
// be sent under that name and not under the typed "a.b@c".
TEST_F(Login, TheTaiwanPublishersServersKnowTheAccountByTheirOwnNameOverTheSocket) {
    constexpr int16_t kJapan = 1180;
    PublicConst::getInstance()->setAppid(29);
    start(kOverSocket, kJapan);
    // One area with one open server, then the two values that the list ends with.
    server.replyTo(0x1002, Packet(0x1003)
                               .u8(0)
                               .string("tw-name")
                               .string("token")
                               .u8(1)
                               .u32(1)
                               .string("East")
                               .u8(1)
                               .u32(2)
                               .u8(1)
                               .string("")
                               .u8(0)
                               .u32(2)
                               .u32(0)
                               .u8(0));
    logIn("a.b@c", "pw");
    ASSERT_TRUE(shows(LoginScene::kServerList));
    runFrames(2);
    tapServer(0);
    // The request is read in the order in which it was written, so the name must be taken before
    // the two numbers. Zone 1 and server 2 are those of the one area and server in the reply
    // above.
    sample::Request choice = server.next(0x1006);
    EXPECT_EQ(choice.string(), "tw-name");
    EXPECT_EQ(choice.u32(), 1u) << "the zone";
    EXPECT_EQ(choice.u32(), 2u) << "the server";
}

TEST_F(Login, ALayerOpenedForTheLoginShowsTheEntryWithoutASavedAccount) {
    using Frame = LoginScene::Frame;
    for (const Frame frame : {Frame::Default, Frame::Login, Frame::None}) {
        SCOPED_TRACE(int(frame));
        // The value is set before start() because the new layer reads it while it is built. Only
        // Frame::Login adds the account entry, and the login menu is there in all three cases.
        LoginScene::FrameTag = frame;
        start(kOverHttp);
        EXPECT_TRUE(LoginScene::isShown(LoginScene::kLoginMenu));
        EXPECT_EQ(LoginScene::isShown(LoginScene::kAccountEntry), frame == Frame::Login);
    }
}

TEST_F(Login, OnlyAnAccountThatEnteredTheGameGetsTheReturningEntry) {
    for (const char entered : {'\x01', '\x02', '\x00'}) {
        SCOPED_TRACE(int(entered));
        // The account is filled up with zeros to 180 bytes, as sizeof counts the string's
        // terminator and the added 1 takes it out again. The flag then lies at offset 180, and the
        // record is brought to its full 184 bytes. Only the value 1 counts as having entered; 2 is
        // treated like 0.
        std::string record = std::string(kAccount) + std::string(180 - sizeof(kAccount) + 1, '\0');
        record += entered;
        record.resize(184, '\0');
        std::ofstream(writableRoot() / "userLogin.dat", std::ios::binary) << record;
        start(kOverHttp);
        if (!isShown("input1"))
            tap("button3");
        ASSERT_TRUE(isShown("input1"));
        EXPECT_EQ(isShown("button4"), entered == 1) << "the returning layout's fast login";
    }
}

TEST_F(Login, TheSavedLoginIsRememberedByTheLoginSceneEachTimeItIsBuilt) {
    // zone 3, server 12, role 0, area 4, card 0, picture 7.
    const test::Bytes numbers = fromHex("03000000 0c000000 00000000 04000000 00000000 07000000");
    // The name takes the first 156 bytes, five letters and 151 zeros, and the six numbers follow
    // as four little-endian bytes each: 0c 00 00 00 is server 12.
    std::string record = std::string("saved") + std::string(156 - 5, '\0');
    record.append(numbers.begin(), numbers.end());
    record.resize(184, '\0');
    std::ofstream(writableRoot() / "userLogin.dat", std::ios::binary) << record;
    // Fills the scene's static values with others first, so that a value left untouched by the
    // start shows as 99 or "other". The level has to fall from 30 to 0, because the saved role is
    // 0.
    std::tie(LoginScene::userName, LoginScene::serverId, LoginScene::preServerId, LoginScene::preZoneId,
             LoginScene::prePicId, LoginScene::s_preAreaId, LoginScene::m_sPreLv) =
        std::tuple("other", 99, 99, 99, 99, 99, 30);
    start(kOverHttp);
    EXPECT_EQ(std::tie(LoginScene::userName, LoginScene::serverId, LoginScene::preServerId,
                       LoginScene::preZoneId, LoginScene::prePicId, LoginScene::s_preAreaId,
                       LoginScene::m_sPreLv),
              std::tuple("saved", 12, 12, 3, 7, 4, 0));
    EXPECT_EQ(std::tuple(login().lastPicId, login().picId), std::tuple(7, 0))
        << "the picture is the last one's";
}

TEST_F(Login, TheAccountServicesLoginTakesItsNamesItsTimeAndOnlyAWholePosition) {
    // A position counts only if it consists of exactly two numbers. "5" has too few, "6,x" holds
    // something that is no number and "4,9,1" has too many; all three leave the earlier 1 and 2 in
    // place, the readable first number included.
    const std::pair<const char*, std::pair<int32_t, int32_t>> cases[] = {
        {"4,9", {4, 9}}, {"5", {1, 2}}, {"6,x", {1, 2}}, {"4,9,1", {1, 2}}};
    for (const auto& [position, expected] : cases) {
        SCOPED_TRACE(position);
        start(kOverHttp);
        std::tie(login().positionFirst, login().positionSecond) = std::tuple(1, 2);
        login().recomList = "earlier";
        // The time is the largest value of an unsigned 64-bit number. Read into a signed or a
        // shorter type it would not come back as UINT64_MAX.
        accounts.replyTo(kLogInOperation, {{"status", "1"},
                                           {"position", position},
                                           {"sign", "signed"},
                                           {"time", "18446744073709551615"},
                                           {"username", "wanderer"}});
        logIn();
        EXPECT_EQ(std::pair(login().positionFirst, login().positionSecond), expected);
        EXPECT_EQ(std::tie(login().account, login().sign), std::tuple("wanderer", "signed"));
        EXPECT_EQ(login().signTime, UINT64_MAX);
        EXPECT_EQ(login().recomList, "") << "a reply without recommendations forgets the earlier ones";
    }
}

TEST_F(Login, TheCardEditionSavesTheRememberedAccountAndTheOthersTheRecordsOwn) {
    constexpr int16_t kCardChannel = 9999;
    for (const int16_t channel : {kCardChannel, int16_t(0)}) {
        SCOPED_TRACE(channel);
        start(kOverHttp, channel);
        // The two possible sources of the saved name get different texts, so the file shows which
        // one was used. The name in the record ends at its first zero byte.
        LoginScene::userName = "remembered";
        login().account = "typed";
        LoginScene::saveLoginData();
        const std::string saved = contentsOf(writableRoot() / "userLogin.dat");
        EXPECT_EQ(saved.substr(0, saved.find('\0')), channel == kCardChannel ? "remembered" : "typed");
    }
}

TEST_F(Login, EachEditionChecksTheAccountByItsOwnRuleAndShowsItsLogo) {
    struct Edition {
        const char* name;
        int appid;
        int16_t channel;
        bool logo;
        const char* account;
        bool marked;
        bool secondButton; ///< The fast login of a returning layout, or the cover of the login button.
    };
    constexpr int kTaiwanAppid = 29;
    const Edition kEditions[] = {
        {"own", 0, 0, true, "me@mail.org", true, true},
        {"own", 0, 0, true, "letters7", false, false},
        {"card", 0, 9999, true, "abcd", false, false},
        {"traditional", kTaiwanAppid, 1389, true, "me@mail.org", false, false},
        {"traditional", kTaiwanAppid, 1389, true, "me mail", true, true},
        {"Japan", kTaiwanAppid, 1180, false, "me@mail.org", false, true},
    };
    for (const Edition& edition : kEditions) {
        SCOPED_TRACE(std::string(edition.name) + " " + edition.account);
        PublicConst::getInstance()->setAppid(edition.appid);
        start(kOverHttp, edition.channel);
        // Not every edition opens with the menu, so its logo is checked only where there is a
        // menu. The entry's logo is checked in all of them.
        if (auto* menu = LoginScene::screen<LoginMenuLayer>(LoginScene::kLoginMenu)) {
            EXPECT_EQ(menu->logoLoop() != nullptr, edition.logo);
        }
        if (!isShown("input1"))
            tap("button3");
        auto* entry = LoginScene::screen<TextInputScene>(LoginScene::kAccountEntry);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->logoRandom() != nullptr, edition.logo);

        fill("input1", edition.account);
        fill("input2", "secret1");
        EXPECT_EQ(!textOf("tt3").empty(), edition.marked);
        EXPECT_EQ(isShown("button4"), edition.secondButton);
    }
}

// Without a saved account the own edition opens at the login menu; these editions open at the account entry,
// and the Vietnamese one hides its SDK's floating icon.
TEST_F(Login, SomeEditionsOpenAtTheAccountEntryWithoutTheMenu) {
    std::vector<int> vietnamIcon;
    host.shell().define(Sdk_vn::kClass, "showIcon", [&](int shown) { vietnamIcon.push_back(shown); });
    constexpr int kTaiwanAppid = 29;
    constexpr int kIndonesiaAppid = 70;
    const struct {
        const char* name;
        int appid;
        int16_t channel;
        bool atEntry;
    } editions[] = {
        {"own", 0, 0, false},
        {"Japan", kTaiwanAppid, 1180, true},
        {"Korea", kTaiwanAppid, 1170, true},
        {"Thailand", kTaiwanAppid, 1286, true},
        {"Vietnam", 0, 1288, true},
        {"Indonesia", kIndonesiaAppid, 1450, true},
    };
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.name);
        PublicConst::getInstance()->setAppid(edition.appid);
        // Emptied for each edition, so that the icon's calls belong to one start. The Vietnamese
        // edition must hide the icon exactly once and the others must not call the method at all.
        vietnamIcon.clear();
        start(kOverHttp, edition.channel);
        runFrames(1);
        EXPECT_EQ(LoginScene::isShown(LoginScene::kLoginMenu), !edition.atEntry);
        EXPECT_EQ(LoginScene::isShown(LoginScene::kAccountEntry), edition.atEntry);
        EXPECT_EQ(vietnamIcon, edition.channel == 1288 ? std::vector<int>{0} : std::vector<int>{});
    }
}

// The Indonesian edition's login is its publisher's: without that in the shell, the tap is logged and the
// account entry stays as it was.
TEST_F(Login, TheIndonesianLoginIsLeftToItsPublisher) {
    PublicConst::getInstance()->setAppid(70);
    start(kOverHttp, 1450);
    runFrames(1);
    ASSERT_TRUE(LoginScene::isShown(LoginScene::kAccountEntry));
    // The shell has no login method for this edition yet. The tap has to end in a log entry, with
    // no net wait left up and no request sent to the account service.
    ASSERT_TRUE(tap("button3"));
    EXPECT_THAT(logged(), HasSubstr("error to get methodInfo : InaSdkMgr loginInaSdk()"));
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kAccountEntry));
    EXPECT_FALSE(netWaitShown());
    EXPECT_TRUE(accounts.requests(kLogInOperation).empty());

    int asked = 0;
    // Now the publisher's method exists and the same button calls it once. The account service
    // still receives nothing, because the login is the publisher's business from here on.
    host.shell().define(Sdk_Ina::showLoginView.className, Sdk_Ina::showLoginView.method,
                        [&asked] { ++asked; });
    ASSERT_TRUE(tap("button3"));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(accounts.requests(kLogInOperation).empty());
    PublicConst::getInstance()->setAppid(PublicConst::kDefaultAppid);
}

TEST_F(Login, TheLogosFlourishTakesThePlaceOfItsLoopNowAndThen) {
    start(kOverHttp);
    const auto* menu = LoginScene::screen<LoginMenuLayer>(LoginScene::kLoginMenu);
    ASSERT_TRUE(menu && menu->logoLoop() && menu->logoRandom());
    // Waits for the flourish to appear, to go and to appear again. At each change the loop must
    // have the opposite visibility, so that the logo is neither missing nor drawn twice.
    for (const bool flourish : {true, false, true}) {
        ASSERT_TRUE(runUntil([&] { return menu->logoRandom()->isVisible() == flourish; }, 15));
        EXPECT_NE(menu->logoLoop()->isVisible(), flourish);
    }
    // After each run it waits whole seconds, from 2 to 9, before it plays again.
    ASSERT_TRUE(runUntil([&] { return !menu->logoRandom()->isVisible(); }, 15));
    // The shortest pause is 2 seconds, so after 1.9 nothing may play yet. Another 8.2 seconds
    // bring the total to 10.1, which covers the longest pause of 9.
    runFor(1.9);
    EXPECT_FALSE(menu->logoRandom()->isVisible());
    EXPECT_TRUE(runUntil([&] { return menu->logoRandom()->isVisible(); }, 8.2));

    // A new menu shows the loop, and the flourish only once it plays.
    const engine::Ref<LoginMenuLayer> fresh = LoginMenuLayer::create();
    ASSERT_TRUE(fresh && fresh->logoLoop() && fresh->logoRandom());
    EXPECT_TRUE(fresh->logoLoop()->isVisible());
    EXPECT_FALSE(fresh->logoRandom()->isVisible());
}

// The way back from the world to the server list logs in at the account service again as the scene changes.
// The answer is the login scene's, whichever scene it comes to first, so the list comes every time: the way
// back is taken at each frame of the game scene's turns at its replies. No screen of this edition offers the
// way back, so the test takes it; the rest is tapped.
TEST_F(Login, EveryWayBackToTheServerListReachesTheRoleList) {
    constexpr int kReturns = 100;
    enterTheWorldAs(kAccount, kPassword);
    for (int round = 1; round <= kReturns; ++round) {
        SCOPED_TRACE(round);
        // The number of frames runs through 0 to 9 and begins again, so the hundred returns start
        // at every frame of a turn ten times each. A loss that depends on the moment would show in
        // one of them.
        runFrames(round % kPumpFrames);
        const size_t logins = accounts.requests(kLogInOperation).size();
        MainController::getInstance()->goToSelectServerScreen();
        ASSERT_TRUE(waitFor("fuwuqi")) << tree();
        // Exactly one login per return is expected. A second one would mean that the first answer
        // was lost and asked for again, which the list on the screen alone would not reveal.
        EXPECT_EQ(accounts.requests(kLogInOperation).size(), logins + 1);
        tapServer(0);
        ASSERT_TRUE(shows(LoginScene::kRoleList)) << tree();
        ASSERT_TRUE(tap("jinruyouxi"));
        // The round ends only when the world and its player both exist, because the next return
        // has to start from a running game.
        ASSERT_TRUE(runUntil([] { return GameWorld::current() && GameWorld::current()->getUser(); }))
            << tree();
    }
}

// A channel that logs in while the world runs goes back to the login scene, which hears the answer at
// whichever frame of the game scene's turns the login came.
TEST_F(Login, AChannelsLoginFromTheWorldReachesTheServers) {
    enterTheWorldAs(kAccount, kPassword);
    // Each round waits one frame more than the last before the channel logs in, from 0 to 9, so
    // every position within a turn of the game scene is used once.
    for (int frames = 0; frames < kPumpFrames; ++frames) {
        SCOPED_TRACE(frames);
        runFrames(frames);
        ThirdSdkMgr::s2gb_login->loginSdk(0, kAccount, "", "1.0");
        ASSERT_TRUE(shows(LoginScene::kRecommendedServers)) << tree();
        tapServer(0);
        ASSERT_TRUE(shows(LoginScene::kRoleList)) << tree();
        ASSERT_TRUE(tap("jinruyouxi"));
        ASSERT_TRUE(runUntil([] { return GameWorld::current() && GameWorld::current()->getUser(); }))
            << tree();
    }
}

TEST_F(Login, AnAccountsNameTellsItsChannel) {
    // The ending of the name decides. "a.bddk" also contains ".bd" and must still give 6 and not
    // 27, and the three endings that begin with ".pp" have to be told apart. A name without an
    // ending gives 0 and an empty one -1.
    const std::pair<const char*, int> kCases[] = {{"", -1},      {"plain", 0},  {"a.pptv", 13},
                                                  {"a.pps", 10}, {"a.ppx", 5},  {"a.bddk", 6},
                                                  {"a.bd", 27},  {"a.lvan", 41}};
    for (const auto& [account, type] : kCases)
        EXPECT_EQ(LoginScene::getAccontType(account), type) << account;
    // The same ending can mean another type under another channel number: ".lvan" changes from 41
    // to 100 here, while ".uc" gives 2.
    PublicConst::getInstance()->setCocode(1620);
    EXPECT_EQ(LoginScene::getAccontType("a.lvan"), 100);
    EXPECT_EQ(LoginScene::getAccontType("a.uc"), 2);
}

TEST(AccountNameSearch, CountsFromOneAndBeginsWhereItIsTold) {
    struct Case {
        const char* text;
        const char* pattern;
        int start;
        int found;
    };
    // Positions count from 1, so ".pp" in "a.pptv" is found at 2. In "a.pp.pp" a search from 3
    // passes over the match at 2 and finds the one at 5. A start of 0 works like 1, and a start
    // behind the end of the text finds nothing and gives -1.
    const Case kCases[] = {
        {"a.pptv", ".pp", 1, 2}, {"a.pp.pp", ".pp", 3, 5}, {"a.pp", ".pp", 3, -1},
        {"a.pp", ".qq", 1, -1},  {"abc", "c", 9, -1},      {"abc", "a", 0, 1},
    };
    for (const Case& each : kCases)
        EXPECT_EQ(LoginScene::mystrstr(each.text, each.pattern, each.start), each.found)
            << each.text << " " << each.pattern << " " << each.start;
}

TEST(TokenText, TakesAKeysStringAndSaysWhyWhenItCannot) {
    struct Case {
        const char* text;
        int result;
        const char* value;
    };
    // A text that breaks off inside the value still yields what is there, as the second row shows.
    // A missing key gives -2 and an empty text -1.
    const Case kCases[] = {
        {R"({"token":"abc","uid":"7"})", 0, "abc"},
        {R"({"token":"abc)", 0, "abc"},
        {R"({"uid":"7"})", -2, "kept"},
        {"", -1, "kept"},
    };
    for (const Case& each : kCases) {
        // Filled beforehand so that a failed call can be seen to leave the caller's string as it
        // was.
        std::string value = "kept";
        EXPECT_EQ(LoginScene::get_json_data(each.text, "token", value), each.result) << each.text;
        EXPECT_EQ(value, each.value) << each.text;
    }
}

} // namespace
} // namespace quivane
