// What the running game does with an SDK's answers, and the menu of links into the SDK.

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/RechargeVnHttp.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/SdkCenterMenu.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/pay/editions/RechargeVn.h"
#include "engine/scene/Director.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/net/NHttpRequest.h"
#include "quivanelab/ui/UILayerImage.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "tests/support/WebServer.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InGame.h"

#include <fstream>
#include <mutex>
#include <tuple>

namespace quivane {
namespace {

using test::fromHex;
using testing::HasSubstr;
using testing::Not;

constexpr int kLoginOperation = 2;

// Fixture for the tests that call the SDK receivers on a bare stage. serve() sets the channel code
// on the PublicConst singleton and login() gives the shared login data, so both change state that
// the code under test reads.
class SdkAnswers : public test::OnBareStage {
protected:
    static void serve(int16_t code) { PublicConst::getInstance()->setCocode(code); }
    // Gives a reference, so a test can set fields of the live session. It dereferences loginData,
    // which must therefore exist already.
    static LoginData& login() { return *MainController::loginData; }
};

TEST_F(SdkAnswers, ALoginLeavesTheGameAndStartsANewSession) {
    // The old key and the flag below are set to the opposite of what is expected, so the later
    // checks prove that loginSdk() changed them.
    login().validateKey = "old";
    LoginScene::isShowSdk = true;
    ThirdSdkMgr::s2gb_login->loginSdk(11, "uid", "the-token", "1.0");
    EXPECT_EQ(MainController::gameState, GAMESTATE::Login);
    EXPECT_FALSE(LoginScene::isShowSdk);
    EXPECT_EQ(server.next(0x2008).type, 0x2008);
    EXPECT_EQ(login().validateKey, "");
    // Then it logs in with the SDK's credentials, by the SDK's login type.
    const auto sdkLogin = [](const sample::Form& form) {
        // The later confirmation logs in with type 11 as well. Requiring that there is no
        // "expansion" field tells this first login from it.
        return form.get("logintype") == "11" && form.count("expansion") == 0;
    };
    // The login is not sent within loginSdk() itself as far as the test assumes, so it runs the
    // game until a matching form has come in.
    ASSERT_TRUE(runUntil([&] { return std::ranges::any_of(accounts.requests(kLoginOperation), sdkLogin); }));
    const auto logins = accounts.requests(kLoginOperation);
    // The assertion above has already found a match, so the iterator can be dereferenced.
    sample::Form first = *std::ranges::find_if(logins, sdkLogin);
    EXPECT_EQ(first["username"], "uid");
    EXPECT_EQ(first["sdkversion"], "1.0");

    // The confirmation passes neither user, login type nor version. The "uid", "11" and "1.0"
    // checked below must therefore have been kept from the loginSdk() call.
    ThirdSdkMgr::s2gb_login->loginConfirmMobageSdk("t", "s", "c");
    const auto confirms = [](const sample::Form& form) { return form.count("expansion") > 0; };
    ASSERT_TRUE(runUntil([&] { return std::ranges::any_of(accounts.requests(kLoginOperation), confirms); }));
    sample::Form form = accounts.requests(kLoginOperation).back();
    EXPECT_EQ(form["username"], "uid");
    EXPECT_EQ(form["logintype"], "11");
    // The three arguments travel as one JSON text in their order: "t" is the token, "s" the secret
    // and "c" the code.
    EXPECT_EQ(form["expansion"], R"({"token":"t","secret":"s","code":"c"})");
    EXPECT_EQ(form["sdkversion"], "1.0");
    EXPECT_THAT(logged(), Not(HasSubstr("the-token")));
}

TEST_F(SdkAnswers, TheLoginReceiverGivesTheBuildsChannel) {
    // Two codes in turn show that the receiver reads the current code and does not keep the first
    // one it saw.
    for (const int16_t code : {1387, 503}) {
        serve(code);
        EXPECT_EQ(ThirdSdkMgr::s2gb_login->getChannel(), code);
    }
}

TEST_F(SdkAnswers, ASwitchOfAccountOnlyLeavesTheGameServerAndAConfirmedExitAlsoEndsTheGame) {
    const GAMESTATE before = MainController::gameState;
    ThirdSdkMgr::s2gb_login->changeUserSdk();
    EXPECT_EQ(server.next(0x2008).type, 0x2008);
    // Frames are run before looking at the state, so a change of state or an ending that takes
    // effect a frame later would be caught too.
    runFrames(2);
    EXPECT_EQ(MainController::gameState, before);
    EXPECT_FALSE(engine::Director::instance().isEnding());

    using Exit = void (Sdk2GameBridge_Login::*)();
    // The five exits share one signature, so a table of member pointers can put them all through
    // the same checks.
    for (const Exit exit : {&Sdk2GameBridge_Login::exitWTF91SDK, &Sdk2GameBridge_Login::exitWTF360SDK,
                            &Sdk2GameBridge_Login::exitWTFUCSDK, &Sdk2GameBridge_Login::exitEGameSDK,
                            &Sdk2GameBridge_Login::exitLVYOUSDK}) {
        // The director is shared between the rounds. Without this reset the ending begun by the
        // first exit would satisfy the check for the other four.
        engine::Director::instance().reset();
        (ThirdSdkMgr::s2gb_login->*exit)();
        EXPECT_EQ(server.next(0x2008).type, 0x2008);
        EXPECT_TRUE(engine::Director::instance().isEnding());
    }
    // Clears the ending left by the last exit, so it does not outlive the test in the shared
    // director.
    engine::Director::instance().reset();
}

TEST_F(SdkAnswers, RegionalLoginsBuildTheirTokens) {
    // Waits for a login of the given type and gives its username and expansion joined together.
    // When none comes it gives a sentence instead, so the failed comparison says which type was
    // missing.
    const auto loggedInAs = [this](const char* type) {
        const auto ofType = [type](const sample::Form& form) { return form.get("logintype") == type; };
        if (!runUntil([&] { return std::ranges::any_of(accounts.requests(kLoginOperation), ofType); }))
            return std::string("no login of type ") + type;
        // Takes the newest login without filtering by type again, which is why one regional login
        // is awaited before the next is started.
        const sample::Form form = accounts.requests(kLoginOperation).back();
        return form.get("username") + form.get("expansion");
    };
    // The time goes into the token as a JSON string, and the account is the plain name: "minh",
    // "17" and "tok" give minh followed by {"token":"tok","time":"17"}.
    ThirdSdkMgr::s2gb_vnSdk->loginCbVnSdk("minh", "17", "tok");
    EXPECT_EQ(login().account + login().token, R"(minh{"token":"tok","time":"17"})");
    EXPECT_EQ(loggedInAs("30"), R"(minh{"token":"tok","time":"17"})");
    // Here the account is the second argument, "sari", while the first, "9", becomes the uid
    // inside the token.
    ThirdSdkMgr::s2gb_ina->loginCbInaSdk("9", "sari", 0, "sid");
    EXPECT_EQ(login().account + login().token, R"(sari{"uid":"9","sid":"sid"})");
    EXPECT_EQ(loggedInAs("42"), R"(sari{"uid":"9","sid":"sid"})");
}

TEST_F(SdkAnswers, ATaiwanRefusalIsShownAsItStands) {
    showNetWait();
    // The publisher's words go into the warning's markup as it writes them.
    ThirdSdkMgr::s2gb_tw->loginCbTwSdk(1, "No <a>such</a> account");
    EXPECT_TRUE(isNetWaiting()) << "without a login scene the wait is not the one that the login began";
    EXPECT_THAT(warningLine(), HasSubstr("such"));
    // The word inside the tags is shown but the tags are not, which is how the test sees that the
    // text was read as markup and not escaped.
    EXPECT_THAT(warningLine(), testing::Not(HasSubstr("<a>")));
    EXPECT_EQ(warningColour(), 0xFF0000u);
    ThirdSdkMgr::s2gb_tw->registerCbTwSdk(1, "Name <a>taken</a>");
    EXPECT_THAT(warningLine(), HasSubstr("taken"));
    EXPECT_THAT(warningLine(), testing::Not(HasSubstr("<a>")));
}

using SdkAnswersInGame = test::InGame;

TEST_F(SdkAnswersInGame, StorePurchasesGoToTheGameServerUnlessGivenUp) {
    // This test runs on the in-game fixture, which does not have the serve() of SdkAnswers, so it
    // brings its own.
    const auto serve = [](int16_t code) { PublicConst::getInstance()->setCocode(code); };
    serve(1358);
    showNetWait();
    // The word "cancele" in place of a purchase marks one given up. It ends the wait, and the next
    // message checked must already be that of the purchase "j".
    ThirdSdkMgr::s2gb_singaporeSdk->rechargeCbSdk("cancele", "");
    EXPECT_FALSE(isNetWaiting());
    ThirdSdkMgr::s2gb_singaporeSdk->rechargeCbSdk("j", "s");
    EXPECT_EQ(server.next(0x4c82).body, fromHex("4e05 01006a45 01007345"));
    ThirdSdkMgr::s2gb_singaporeSdk->rechargeCbSdk("", "s");
    // Compared with the body above, the part for the first argument alone differs. An empty
    // purchase is thus not treated like a cancelled one.
    EXPECT_EQ(server.next(0x4c82).body, fromHex("4e05 000045 01007345")) << "an empty purchase goes too";

    serve(1288);
    // With "InAppPurchase", a first argument of 1 reports the purchase to the game server, and 0,
    // as further down, means that it was given up.
    ThirdSdkMgr::s2gb_vnSdk->rechageCbVnSdk(1, "InAppPurchase", 0, 0, "", 0, "t", "r");
    EXPECT_EQ(server.next(0x4c1d).body, fromHex("00000000 0805 01007245"));
    // The cancelled purchase had ended the earlier wait, so the one standing here was begun again
    // by the callbacks since then.
    EXPECT_TRUE(isNetWaiting());
    EXPECT_EQ(RechargeVn::getTran(), "t") << "the token names the transaction to finish";
    // A purchase given up sends nothing and keeps the last transaction.
    ThirdSdkMgr::s2gb_vnSdk->rechageCbVnSdk(0, "InAppPurchase", 0, 0, "", 0, "u", "q");
    EXPECT_FALSE(isNetWaiting());
    // Gives a message sent late the chance to arrive before the test claims that there is none.
    runFrames(2);
    EXPECT_FALSE(server.received(0x4c1d));
    EXPECT_EQ(RechargeVn::getTran(), "t");

    // The purchase given up has just ended the wait, so a new one is needed to see the payment's
    // answer end it.
    showNetWait();
    ThirdSdkMgr::s2gb_tw->rechargeCbTwSdk(1, "declined");
    EXPECT_FALSE(isNetWaiting());
    EXPECT_EQ(warningLine(), "") << "a payment's answer only ends the wait";
}

// The Taiwan account answers belong to the login scene: one that comes once the game runs shows its line but
// leaves the game's wait standing.
TEST_F(SdkAnswersInGame, ALateTaiwanAccountAnswerLeavesTheGamesWait) {
    showNetWait();
    ThirdSdkMgr::s2gb_tw->loginCbTwSdk(1, "No such account");
    EXPECT_EQ(warningLine(), "No such account");
    ThirdSdkMgr::s2gb_tw->registerCbTwSdk(1, "Name taken");
    EXPECT_EQ(warningLine(), "Name taken");
    ThirdSdkMgr::s2gb_tw->modifyPasswordCbTwSdk(0, "");
    // A result of 0 with no text shows the game's own line, whereas the results of 1 above show
    // the text they were given.
    EXPECT_EQ(warningLine(), "Modify success");
    // Checked once after all three answers, so it fails if any of them ended the wait.
    EXPECT_TRUE(isNetWaiting());
}

/// A gateway that takes no payment, on the first loopback address whose gateway port is free: other games may
/// hold some. Gives the address, or "" when every one is held.
std::string refusingGateway(test::WebServer& server, std::vector<std::string>& posts, std::mutex& lock) {
    // The handler runs on the web server's thread, hence the lock around the list. It holds
    // references to the caller's list and mutex, which must outlive the server.
    server.Post("/vietnam/google", [&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock held(lock);
        posts.push_back(request.body);
        // This is an HTTP status, unrelated to the channel code 503 used elsewhere. The body is
        // recorded first, so a refused payment can still be examined.
        response.status = 503;
    });
    // Tries the hosts 2 to 254 and keeps the first on which the server starts. The port stays at
    // 8080 because the address that the gateway posts to is expected to have it.
    for (int host = 2; host < 255; ++host) {
        const std::string address = "127.0.0." + std::to_string(host);
        if (server.start(address, 8080))
            return address;
    }
    return "";
}

TEST_F(SdkAnswers, AVietnamPaymentIsPostedToTheGateway) {
    // Declared before the server, as is the mutex, so both are destroyed after it and its handler
    // does not outlast what it refers to.
    std::vector<std::string> posts;
    std::mutex lock;
    test::WebServer server;
    const std::string address = refusingGateway(server, posts, lock);
    ASSERT_NE(address, "");
    // Appends, so the existing settings stay. The stream is a temporary that closes at the end of
    // the statement, so the section is on disk before the gateway is first used.
    std::ofstream(host.assets() / "system.ini", std::ios::app)
        << "\n[Vietnam]\ngateway=" << address << "\nkey=shared-key\n";
    const std::string url = "http://" + address + ":8080/vietnam/";

    serve(1341);
    // The session's zone appears in the forms as fuid=4.
    login().zoneId = 4;
    RechargeVnHttp& gateway = *RechargeVnHttp::getInstance();
    const auto request = gateway.initHttpRequest();
    ASSERT_TRUE(request);
    // The message holds "&" and "=" on purpose. They must come out as %26 and %3D, or the text
    // would add a second amount field to the form.
    gateway.requestWriteAndroid(*request, {1, "minh", 20, 3, "ok&amount=9", 17, "tok", "id"});
    EXPECT_EQ(request->getUrl(), url + "google");
    EXPECT_STREQ(request->getRequestData(),
                 "username=minh&channel=1341&type=1&amount=20&status=3"
                 "&msg=ok%26amount%3D9&time=17&token=tok&transid=id&fuid=4&key=shared-key");
    // The publisher's codes post to its own endpoint.
    for (const int16_t code : {1288, 1289, 1342}) {
        serve(code);
        const auto publisher = gateway.initHttpRequest();
        ASSERT_TRUE(publisher) << code;
        EXPECT_EQ(publisher->getUrl(), url + "yuenan") << code;
    }
    // The loop above leaves 1342 in force, and the forms below expect channel=1341.
    serve(1341);

    // The store forms carry the session's account and server before what the store gave.
    login().account = "minh";
    const auto googlePlay = gateway.initHttpRequest();
    ASSERT_TRUE(googlePlay);
    gateway.requestWriteAndroidGooglePlay(*googlePlay, "order-1", "sig");
    EXPECT_STREQ(googlePlay->getRequestData(),
                 "username=minh&channel=1341&fuid=4&key=shared-key&orderid=order-1&datasignature=sig");
    const auto inApp = gateway.initHttpRequest();
    ASSERT_TRUE(inApp);
    gateway.requestWriteIosInAppPurchase(*inApp, "tx-1");
    EXPECT_STREQ(inApp->getRequestData(),
                 "username=minh&channel=1341&fuid=4&key=shared-key&transaction=tx-1");

    // The SDK's payment goes in the session's account. The wait ends with the post, and the player hears that
    // the gateway did not take it.
    login().account = "lan";
    showNetWait(60);
    // The account is not among the arguments, so the expected username=lan can come from the
    // session alone. The empty message still gives its field, as "msg=".
    ThirdSdkMgr::s2gb_vnSdk->rechageCbVnSdk(2, "card", 20, 3, "", 17, "pay-token-9", "tx-7");
    // The post is answered later than the call, so the wait must still stand here and end in the
    // frames that follow.
    EXPECT_TRUE(isNetWaiting());
    EXPECT_TRUE(runUntil([] { return !isNetWaiting(); }));
    EXPECT_THAT(warningLine(), HasSubstr("could not be reported"));
    // The list is also written by the server's thread. Declared after the server, this lock is
    // released before the server is destroyed.
    const std::scoped_lock held(lock);
    // Exactly one post is expected: the forms filled in earlier were compared but not sent.
    EXPECT_THAT(posts, testing::ElementsAre("username=lan&channel=1341&type=2&amount=20&status=3&msg=&time=17"
                                            "&token=pay-token-9&transid=tx-7&fuid=4&key=shared-key"));
    EXPECT_THAT(logged(), Not(HasSubstr("shared-key")));
    EXPECT_THAT(logged(), Not(HasSubstr("pay-token-9")));
}

/// The picture on the community menu's button of that name, released and pressed alike, or "" without one;
/// two that differ are given as "released | pressed".
std::string pictureOn(const std::vector<ui::UEPButton*>& buttons, const std::string& name) {
    for (const auto* button : buttons) {
        if (button->getName() != name)
            continue;
        // A button without a picture in this state counts as "", so a picture on one state alone
        // is given with an empty half, such as "a.png | ".
        const std::string up = button->getImgTextUp() ? button->getImgTextUp()->path : "";
        const std::string down = button->getImgTextDown() ? button->getImgTextDown()->path : "";
        return up == down ? up : up + " | " + down;
    }
    return "";
}

TEST_F(SdkAnswers, TheCommunityMenuOffersWhatTheChannelHas) {
    std::string opened;
    // Stands in for the SDK's methods: each handler keeps its own method name and writes it to the
    // shared variable when the menu calls it.
    for (const char* method : {"enterUserSetting", "enterAppBBS", "enterPlatform", "enterUserFeedback"})
        host.shell().define(Sdk_91::kClass, method, [&opened, method] { opened = method; });
    // The links start hidden, and the menu shows those of the channel.
    for (const char* link : {"bt1", "bt2", "bt3", "bt4"})
        setVisibleInFile("xitongshezhi/ui_shequ.gui.xml", link, false);
    serve(499);
    show(SdkCenterMenu::create(true));
    runFrames(2);
    saveScreenshot("community");
    // The fifth button has its picture with a platform centre, but never shows.
    EXPECT_EQ(pictureOn(findAll<ui::UEPButton>(), "bt5"), "ui_edit/res/big_picture/sdk1.png");
    EXPECT_FALSE(isShown("bt5"));
    EXPECT_FALSE(isShown("bt6"));
    // The pictures are numbered one ahead of the buttons: bt1 has sdk2.png and bt4 has sdk5.png,
    // since sdk1.png belongs to bt5.
    for (const auto& [button, method, picture] : {std::tuple{"bt1", "enterUserSetting", "sdk2.png"},
                                                  {"bt2", "enterAppBBS", "sdk3.png"},
                                                  {"bt3", "enterPlatform", "sdk4.png"},
                                                  {"bt4", "enterUserFeedback", "sdk5.png"}}) {
        EXPECT_EQ(pictureOn(findAll<ui::UEPButton>(), button),
                  std::string("ui_edit/res/big_picture/") + picture);
        tap(button);
        // The four names differ, so a tap that called nothing would leave the previous name here
        // and fail.
        EXPECT_EQ(opened, method);
    }
    tap("close");
    EXPECT_FALSE(findNode<SdkCenterMenu>());

    // The links start shown, and the menu hides those that the channel lacks: without a user centre, it
    // shows only "close".
    for (const char* link : {"bt1", "bt2", "bt3", "bt4"})
        setVisibleInFile("xitongshezhi/ui_shequ.gui.xml", link, true);
    // Code 503 offers bt1 alone. For code 0 the empty text equals none of the link names, so all
    // six are expected to be hidden.
    for (const auto& [code, offered] : {std::pair<int16_t, const char*>{503, "bt1"}, {0, ""}}) {
        serve(code);
        show(SdkCenterMenu::create(true));
        runFrames(1);
        // The name is a std::string so that the comparison with the offered link is by text and
        // not by pointer.
        for (const std::string link : {"bt1", "bt2", "bt3", "bt4", "bt5", "bt6"})
            EXPECT_EQ(isShown(link), link == offered) << code << " " << link;
        EXPECT_EQ(pictureOn(findAll<ui::UEPButton>(), "bt5"), "");
        tap("close");
        // The menu must be gone before the next round shows its own, or the lookups could find the
        // old buttons.
        EXPECT_FALSE(findNode<SdkCenterMenu>());
    }
}

TEST(RegionalAdapters, EachIsMadeOnceAndAgainAfterItIsDeleted) {
    // Works for any adapter with a static instance and getInstance(), taking the class from the
    // pointer's type. It deletes the object it is given, so the caller must not use that pointer
    // afterwards.
    const auto check = [](auto* first, const char* which) {
        using Adapter = std::remove_pointer_t<decltype(first)>;
        EXPECT_EQ(Adapter::instance, first) << which;
        EXPECT_EQ(Adapter::getInstance(), first) << which;
        delete first;
        // The destructor has to clear the static pointer, or getInstance() would go on handing out
        // the deleted object.
        EXPECT_EQ(Adapter::instance, nullptr) << which;
        // Compared with null and not with the first pointer, because the new object may be given
        // the same address.
        EXPECT_NE(Adapter::getInstance(), nullptr) << which;
    };
    check(Sdk_Ina::getInstance(), "Indonesia");
    check(Sdk_tw::getInstance(), "Taiwan");
    check(Sdk_vn::getInstance(), "Vietnam");
    check(Sdk_Singapore::getInstance(), "South-East Asia");
    check(CInAppPurchase::getInstance(), "store purchases");
}

} // namespace
} // namespace quivane
