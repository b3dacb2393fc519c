// Registration, the user agreement and account security.

#include "Classes/app/MainController.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/LayoutView.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginMenu.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/TextInputScene.h"
#include "Classes/login/account/AccountAgreement.h"
#include "Classes/login/account/AccountRegistrationScene.h"
#include "Classes/login/account/AccountSafe.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "engine/texture/Texture2D.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"
#include "tests/support/game/AtLogin.h"
#include "tests/support/game/CheckMarks.h"
#include "tests/support/game/LayoutOwn.h"

#include <fstream>
#include <sstream>

namespace quivane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Operation numbers under which accounts.requests() lists what reached the account service. Some
// tests below pass the same numbers as bare literals, so a change here has to be followed there.
constexpr int kRegisterOperation = 1;
constexpr int kLogInOperation = 2;
constexpr int kCheckAccountForm = 15;
constexpr int kTaiwanAppid = 29;
// Channel numbers, given to start() as its second argument. The tests also use the bare channels
// 0, 9999, 1234, 1290 and 1170, and what a form looks like depends on the channel together with
// the appid set before start().
constexpr int16_t kTraditional = 1389;
constexpr int16_t kKorean = 1619;

/// A layout with the components of those names shown or hidden.
std::string withShown(std::string layout, std::initializer_list<const char*> names, bool shown) {
    // Each pass works on the layout the pass before returned, so one string ends up with all the
    // names changed. An empty list gives the layout back as it came.
    for (const char* name : names)
        layout = test::withAttribute(std::move(layout), name, "visible", shown ? "true" : "false",
                                     shown ? "false" : "true");
    return layout;
}

// Steps shared by the tests below. It does not call start() itself: a test first sets the appid
// and changes the layouts it needs, then starts with the login way and channel it wants.
class AccountScreens : public test::AtLogin {
protected:
    // Calls the menu's handler directly instead of tapping its button, so it works whichever login
    // screen is up. The menu layer is dereferenced unchecked and has to exist once reset()
    // returns. The one frame lets the new screen settle before widgets are looked up by name.
    void openRegistration() {
        LoginScene::getInstance()->reset();
        LoginScene::screen<LoginMenuLayer>(LoginScene::kLoginMenu)->AccountRegistration(nullptr);
        runFrames(1);
    }
    /// The traditional-Chinese editions' own layouts, which show the lines that only they fill in.
    void useTraditionalLayouts() {
        // input3 is the registration's line for repeating the password, input4 the one of the
        // password change. The files have to be changed before the screen that reads them is
        // opened, so the tests call this ahead of openRegistration() or openSecurity().
        changeFile("denglu_ui/ui_zhuce.gui.xml", [](std::string layout) {
            return withShown(layout, {"input3", "text3"}, true);
        });
        changeFile("denglu_ui/ui_xiugaimima.gui.xml", [](std::string layout) {
            return withShown(layout, {"input4", "text4"}, true);
        });
    }
    // The security panel opens from the account entry, and a visible input1 is taken as the sign
    // that the entry is up. Without the first tap, button2 would be the menu's own, which opens
    // the registration instead.
    void openSecurity() {
        if (!isShown("input1"))
            tap("button3");
        tap("button2");
    }
    // Leaving a field can send a check of its text to the server. Waiting for the reply here lets
    // a test read the mark or message on its next line.
    void enter(const std::string& field, const std::string& text) {
        fill(field, text);
        waitForReplies();
    }
    /// The picture that stands upright in the registration's canvas.
    static std::string mark(const std::string& canvas) {
        // Gives an empty string when the registration has not been built or the canvas is not
        // visible, so a comparison with a picture's name fails instead of crashing.
        auto* registration = LoginScene::screen<AccountRegistrationScene>(LoginScene::kRegistration);
        if (!registration)
            return "";
        const engine::Node* holder = nullptr;
        // Runs through all the visible widgets and keeps the last one of that name; a widget that
        // does not match leaves the holder as it was.
        for (const test::Widget& widget : test::visibleWidgets(*registration))
            holder = widget.name == canvas ? widget.node : holder;
        return holder ? test::checkMarkIn(*holder) : "";
    }
    /// Gives the warning line that follows.
    std::string submit(const std::string& button) {
        // The replies are awaited before the line is read, because the warning may be the server's
        // answer and not the form's own. A wait still open afterwards is reported but does not
        // stop the test, and the line is returned all the same.
        tap(button);
        waitForReplies();
        EXPECT_FALSE(netWaitShown());
        return warningLine();
    }
};

// Runs its tests once over each way to log in. SetUp() has already called start() with the
// parameter, so a test here begins at the login and must not depend on layouts or an appid changed
// later.
class AccountScreensOfEitherLogin : public AccountScreens, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        AccountScreens::SetUp();
        start(GetParam());
    }
};

// The parameter is the login way itself: 0 names the run Http and 1 names it Socket. Since a test
// cannot tell which one it is in, the checks that nothing was sent look at both the account
// service and the socket server.
INSTANTIATE_TEST_SUITE_P(, AccountScreensOfEitherLogin, testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Socket" : "Http"; });

// Walks the form through its refusals in the order it makes them: no account name, a taken name,
// no password, and last an agreement that is not accepted. a17.png is the mark of a refusal,
// a16.png that of an acceptance.
TEST_P(AccountScreensOfEitherLogin, RegistrationWaitsUntilTheServerAcceptsBothFields) {
    tap("button2");
    EXPECT_THAT(submit("button"), HasSubstr("account name"));
    enter("input1", kAccount);
    EXPECT_TRUE(showsText("That account name is taken."));
    EXPECT_THAT(mark("tt1"), testing::EndsWith("small_picture/a17.png"));
    EXPECT_THAT(submit("button"), HasSubstr("password"));
    enter("input2", "opensesame");
    EXPECT_THAT(mark("tt2"), testing::EndsWith("small_picture/a16.png"));
    saveScreenshot("registration");
    // Both fields are filled now, but the account was refused. One good field is not enough, so
    // neither operation 1 nor packet 0x1004 may go out.
    submit("button");
    EXPECT_TRUE(accounts.requests(kRegisterOperation).empty());
    EXPECT_FALSE(server.received(0x1004));

    // The socket server can be told to forget what it received. For the account service the test
    // notes the count instead and compares it after the field is emptied, so the check made for
    // the taken name is not counted again.
    const size_t checksBefore = accounts.requests(kCheckAccountForm).size();
    server.forgetRequests();
    enter("input1", "");
    EXPECT_FALSE(showsText("taken"));
    EXPECT_TRUE(isShown("text1"));
    EXPECT_FALSE(server.received(0x1025)) << "an empty account is not checked";
    EXPECT_EQ(accounts.requests(kCheckAccountForm).size(), checksBefore);
    enter("input1", "newcomer");
    // The box starts ticked, which is why other tests register without touching it. This single
    // tap takes the consent away, and with both fields accepted the agreement is the only thing
    // left to complain about.
    tap("checkbox");
    EXPECT_THAT(submit("button"), HasSubstr("agreement"));

    tap("kuang8");
    EXPECT_TRUE(showsText("User agreement"));
    // Two buttons answer to this name in turn: the first tap closes the agreement's text, the
    // second leaves the registration for the menu.
    tap("close");
    EXPECT_FALSE(showsText("User agreement"));
    tap("close");
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kLoginMenu));
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kRegistration));
}

// An account accepted after a refusal takes the refusal's mark and message away, and a refusal after an
// acceptance takes the acceptance back.
TEST_P(AccountScreensOfEitherLogin, EachCheckReplacesTheVerdictBeforeIt) {
    tap("button2");
    enter("input1", kAccount);
    ASSERT_TRUE(showsText("That account name is taken."));
    enter("input1", "newcomer");
    EXPECT_FALSE(showsText("taken"));
    EXPECT_THAT(mark("tt1"), testing::EndsWith("small_picture/a16.png"));
    // Gives the form an accepted password, so that the account's new refusal is the only thing
    // that can hold the registration back at the end.
    enter("input2", "opensesame");
    enter("input1", kAccount);
    EXPECT_THAT(mark("tt1"), testing::EndsWith("small_picture/a17.png"));
    // Clears what the earlier checks sent, so the last expectation speaks only of this press of
    // the button.
    server.forgetRequests();
    submit("button");
    EXPECT_TRUE(accounts.requests(kRegisterOperation).empty());
    EXPECT_FALSE(server.received(0x1004)) << "the account is no longer accepted";
}

TEST_F(AccountScreens, ARefusedCheckPutsTheServersWordsUnderTheField) {
    start(kOverSocket);
    openRegistration();
    enter("input1", kAccount);
    auto* registration = LoginScene::screen<AccountRegistrationScene>(LoginScene::kRegistration);
    ASSERT_NE(registration, nullptr);
    // tt3 is the holder for the server's words, apart from the canvas tt1 that carries the mark.
    // The text is looked for among its direct children only.
    engine::Node* place = test::layoutsOwn(*registration, "tt3");
    ASSERT_TRUE(place);
    const TextShow* words = nullptr;
    // Keeps the first TextShow among the children; once one is found, later children no longer
    // change it.
    for (const engine::Node* child : place->getChildren())
        words = words ? words : dynamic_cast<const TextShow*>(child);
    ASSERT_TRUE(words);
    EXPECT_TRUE(showsText("That account name is taken."));
    EXPECT_EQ(words->getContentSize().width, place->getContentSize().width);
    EXPECT_EQ(words->getPosition(), engine::Point(0, 5));
    EXPECT_EQ(words->getLayer()->getBorderWidth(), 8);
    EXPECT_EQ(words->getLayer()->getBorderColor(), qv::COLOR_BLACK);
    EXPECT_EQ(words->getLayer()->getAnchor(), qv::TextAnchor::Left);
}

// The account and password are acceptable in all three styles, so the unticked box is the sole
// reason for the refusal. Both of the SDK's registration calls are replaced by ones that raise a
// flag, because a form may register through the SDK and not through the server.
TEST_F(AccountScreens, EveryStyleRegistersOnlyWithTheAgreementAccepted) {
    bool sdkAsked = false;
    host.shell().define(Sdk_tw::kClass, "registerAccountTWForHW",
                        [&](std::string, std::string, std::string) { sdkAsked = true; });
    host.shell().define(Sdk_tw::kClass, "registerAccountTW",
                        [&](std::string, std::string) { sdkAsked = true; });
    useTraditionalLayouts();
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    const std::pair<const char*, int16_t> styles[] = {
        {"own", 0}, {"card channel", 9999}, {"traditional", 1234}};
    for (const auto& [style, channel] : styles) {
        SCOPED_TRACE(style);
        start(kOverSocket, channel);
        openRegistration();
        enter("input1", "newcomer");
        enter("input2", "opensesame");
        // Only a form that shows a line for repeating the password gets it filled. Left empty
        // there, it would be refused for that line and the agreement would not be what is tested.
        if (isShown("input3"))
            enter("input3", "opensesame");
        tap("checkbox");
        server.forgetRequests();
        EXPECT_THAT(submit("button"), HasSubstr("agreement"));
        EXPECT_FALSE(server.received(0x1004));
        EXPECT_FALSE(sdkAsked);
    }
}

TEST_F(AccountScreens, EachRegistrationStyleSizesAndTypesItsFields) {
    struct Field {
        size_t length;
        int keyboard;
        bool secret;
    };
    // For each style, the characters a field keeps, its keyboard type and whether it hides its
    // text. The number of entries doubles as the number of fields, so a list of three also says
    // that the form is the traditional one.
    const struct {
        const char* style;
        int16_t channel;
        std::vector<Field> fields; // account, password, confirmation
    } styles[] = {
        {"own", 0, {{11, 1, false}, {13, 1, true}}},
        {"card channel", 9999, {{14, 0, false}, {16, 0, true}}},
        {"traditional", 1234, {{40, 0, false}, {13, 0, true}, {13, 0, true}}},
    };
    useTraditionalLayouts();
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    for (const auto& [style, channel, fields] : styles) {
        SCOPED_TRACE(style);
        start(kOverSocket, channel);
        openRegistration();
        auto* registration = LoginScene::screen<AccountRegistrationScene>(LoginScene::kRegistration);
        ASSERT_NE(registration, nullptr);
        EXPECT_EQ(registration->isTw(), fields.size() == 3) << "the menu makes the traditional form there";
        // In the order of the field lists. The two-field styles have no third input, so the last
        // pointer is null there and must not be followed; the loops stop at fields.size() for that
        // reason.
        const TextInputUI* inputs[] = {registration->getQVuserName(), registration->getQVpassWord(),
                                       registration->getQVOkPassWord()};
        EXPECT_EQ(inputs[2] != nullptr, fields.size() == 3);
        for (size_t index = 0; index < fields.size(); ++index) {
            SCOPED_TRACE(index);
            ASSERT_NE(inputs[index], nullptr);
            // Fifty letters are more than the largest limit in the table, 40, so the length that
            // remains is the field's own limit. In the own style the account keeps 11 of them and
            // the password 13.
            fill("input" + std::to_string(index + 1), std::string(50, 'a'));
            EXPECT_EQ(inputs[index]->getString().size(), fields[index].length);
            EXPECT_EQ(inputs[index]->getTextField()->keyboardType(), fields[index].keyboard);
            EXPECT_EQ(inputs[index]->getTextField()->isPassword(), fields[index].secret);
        }
        // Leaving for the servers empties every field the style has and shows its hint again.
        registration->reset();
        // Uses the pointers fetched before reset(), which means reset() has to empty the existing
        // inputs and not replace them with new ones.
        for (size_t index = 0; index < fields.size(); ++index) {
            SCOPED_TRACE(index);
            EXPECT_EQ(inputs[index]->getString(), "");
            EXPECT_TRUE(isShown("text" + std::to_string(index + 1)));
        }
    }
}

TEST_P(AccountScreensOfEitherLogin, ARegistrationLeftForTheServersIsEmptiedOfItsFieldsAndMarks) {
    tap("button2");
    enter("input1", "newcomer");
    enter("input2", "opensesame");
    auto* registration = LoginScene::screen<AccountRegistrationScene>(LoginScene::kRegistration);
    ASSERT_NE(registration, nullptr);
    // Asks afresh on each call, so the same helper serves before and after the form is left. It
    // lists visible widgets only.
    const auto names = [registration] {
        std::vector<std::string> shown;
        for (const test::Widget& widget : test::visibleWidgets(*registration))
            shown.push_back(widget.name);
        return shown;
    };
    // Counts what hangs in a canvas, a mark being a child of it. A canvas that is not visible is
    // reported as a failure, so the 0 returned then cannot pass for an empty one.
    const auto marks = [registration](const std::string& canvas) {
        for (const test::Widget& widget : test::visibleWidgets(*registration)) {
            if (widget.name == canvas)
                return widget.node->getChildrenCount();
        }
        ADD_FAILURE() << "no " << canvas;
        return 0;
    };
    // Establishes that there is something to clear: both marks stand and the account's caption is
    // gone. Without this the checks at the end could hold for a form that had never been filled.
    ASSERT_GT(marks("tt1"), 0);
    ASSERT_GT(marks("tt2"), 0);
    ASSERT_THAT(names(), testing::Not(testing::Contains("text1")));

    tap("button");
    // Either server screen will do, since which of them follows a registration is not what this
    // test is about.
    ASSERT_TRUE(runUntil([] {
        return LoginScene::isShown(LoginScene::kServerList) ||
               LoginScene::isShown(LoginScene::kRecommendedServers);
    }));
    EXPECT_FALSE(registration->isVisible());
    EXPECT_EQ(registration->getQVuserName()->getString(), "");
    EXPECT_EQ(registration->getQVpassWord()->getString(), "");
    // The form is hidden by now and the helpers see only visible widgets, so it is shown again by
    // hand to look at what it still holds.
    registration->setVisible(true);
    EXPECT_THAT(names(), testing::IsSupersetOf({"text1", "text2"}));
    EXPECT_EQ(marks("tt1") + marks("tt2"), 0);
}

// Goes through binding, finding a password by phone and unbinding in one run, since the later
// forms use the phone bound by the first. Every form has button6 to send and input1 onwards as
// fields, so the same names mean different widgets as forms open and close.
TEST_P(AccountScreensOfEitherLogin, APhoneIsBoundAndUnboundWithItsCode) {
    openSecurity();
    saveScreenshot("account-security");
    tap("button0");
    fill("input1", kAccount);
    fill("input2", "bad");
    EXPECT_THAT(submit("button6"), HasSubstr("phone number"));
    fill("input3", "555010012");
    // button7 is the marker for a broken rule and tells which one it is. Here it is the password
    // "bad", which has three characters. The marker only informs: the next press of button6 still
    // reaches the server, whose answer is about the account.
    EXPECT_THAT(submit("button7"), HasSubstr("A password has"));
    saveScreenshot("account-bind");
    EXPECT_THAT(submit("button6"), HasSubstr("Wrong account")) << "a broken rule does not hold it back";

    fill("input2", kPassword);
    EXPECT_FALSE(isShown("button7"));
    // The server's answer carries the code and opens the form to type it in. From here input1 is
    // the code's field and no longer the account's.
    EXPECT_THAT(submit("button6"), HasSubstr("246810"));
    fill("input1", "111111");
    EXPECT_THAT(submit("button6"), HasSubstr("not the code"));
    // Back on the bind form, which still holds its three fields. The first press sends them again
    // and reopens the code form empty; the second finds no code typed and is refused for that.
    tap("close");
    submit("button6");
    EXPECT_THAT(submit("button6"), HasSubstr("enter the code"));
    fill("input1", "246810");
    EXPECT_THAT(submit("button6"), HasSubstr("now bound"));
    // One close for the code form and one for the bind form beneath it. The inputs can still be
    // read afterwards: the account has stayed and the password has been emptied.
    tap("close");
    tap("close");
    const auto* screen = LoginScene::screen<AccountSafe>(LoginScene::kAccountSecurity);
    EXPECT_EQ(screen->getQVuserNameBind()->getString(), kAccount);
    EXPECT_EQ(screen->getQVpassWordBInd()->getString(), "");

    tap("button4");
    fill("input1", "555010012");
    EXPECT_THAT(submit("button6"), HasSubstr("on its way"));
    tap("close");

    tap("button1");
    fill("input1", kAccount);
    fill("input2", kPassword);
    fill("input3", "555010012");
    EXPECT_THAT(submit("button6"), HasSubstr("246810"));
    fill("input1", "246810");
    EXPECT_THAT(submit("button6"), HasSubstr("no longer bound"));
}

TEST_P(AccountScreensOfEitherLogin, AChangedPasswordLogsIn) {
    openSecurity();
    tap("button3");
    fill("input1", kAccount);
    fill("input2", kPassword);
    fill("input3", "candle99");
    saveScreenshot("account-password");
    EXPECT_THAT(submit("button6"), HasSubstr("has been changed"));
    // The first close leaves the password form, the second the security panel, so that the login
    // that follows starts from the account entry.
    tap("close");
    tap("close");
    logIn(kAccount, "candle99");
    EXPECT_TRUE(showsText("Choose a server"));
}

// While the agreement's text is open, nothing of the form beneath it can be touched, whatever its layout lets
// through; closed, it gives the form back.
TEST_F(AccountScreens, TheAgreementsTextKeepsTheRegistrationOutOfReach) {
    changeFile(AccountAgreement::kLayout, [](std::string layout) {
        // Switches off the first enabled component in the file. The 14 characters replaced are the
        // whole attribute with its leading space; putting in the longer "false" form is no
        // trouble, as replace() moves the rest along.
        const size_t root = layout.find(" enable=\"true\"");
        EXPECT_NE(root, std::string::npos);
        return layout.replace(root, 14, " enable=\"false\"");
    });
    start(kOverSocket);
    openRegistration();
    // The place is taken while the form is uncovered and tapped as a point, so the tap goes to
    // whatever lies there. A tap by name could find a widget of the dialog instead.
    const engine::Point registering = centreOf("button");
    tap("kuang8");
    ASSERT_TRUE(showsText("User agreement"));
    tap(registering);
    waitForReplies();
    EXPECT_THAT(warningLine(), testing::Not(HasSubstr("account name")));
    tap("close");
    ASSERT_FALSE(showsText("User agreement"));
    // The same point now has to work. This shows that the earlier tap was held back by the dialog
    // and had not simply missed the button.
    tap(registering);
    EXPECT_THAT(warningLine(), HasSubstr("account name"));
}

TEST_F(AccountScreens, TheAgreementsTextOverTheRegistrationAnswersByTheRegistrationsNames) {
    // The dialog's button has the same name as the registration's, and a tap on it is answered by
    // that name. With both fields empty, pressing it brings the form's complaint about the account
    // name and leaves the dialog open.
    changeFile(AccountAgreement::kLayout,
               [](std::string layout) { return withShown(layout, {"button"}, true); });
    start(kOverSocket);
    openRegistration();
    tap("kuang8");
    ASSERT_TRUE(showsText("User agreement"));
    tapText("Accept");
    EXPECT_THAT(warningLine(), HasSubstr("account name")) << "its button is the register button";
    EXPECT_TRUE(showsText("User agreement"));
    tap("close");
    EXPECT_FALSE(showsText("User agreement"));
    EXPECT_TRUE(LoginScene::isShown(LoginScene::kRegistration));
}

TEST_F(AccountScreens, WithoutAKeyForPasswordsEachRequestThatCarriesOneIsRefusedAtOnce) {
    const std::filesystem::path settings = host.assets() / "system.ini";
    std::stringstream kept;
    // The file is read in full before it is written again. The reading stream is a temporary that
    // closes at the end of this statement, so the two do not overlap.
    kept << std::ifstream(settings).rdbuf();
    std::string withoutKey = kept.str();
    const size_t key = withoutKey.find("[RSA]");
    ASSERT_NE(key, std::string::npos);
    // Cuts from "[RSA]" up to the next section's bracket. If the section starts at 100 and the
    // next one at 160, 60 characters go. If it is the last section, find() gives npos and erase()
    // takes everything to the end.
    withoutKey.erase(key, withoutKey.find('[', key + 1) - key);
    std::ofstream(settings) << withoutKey;
    // Done after the file is rewritten, so that the controller built next starts from the settings
    // without the key.
    HttpServiceController::destroyInstance();
    // One frame is too short for an exchange with a server, so a warning seen here comes from the
    // client itself. The pause afterwards gives a request that was sent all the same time to
    // arrive before the counts at the end of the test.
    const auto toldAtOnce = [this](const char* what) {
        runFrames(1);
        EXPECT_THAT(warningLine(), HasSubstr("cannot be sent safely")) << what;
        EXPECT_FALSE(netWaitShown()) << what;
        runFor(4);
    };

    start(kOverHttp);
    tap("button3");
    fill("input1", kAccount);
    fill("input2", kPassword);
    tap("button3");
    toldAtOnce("the login");

    // Fills the session as a channel's login would have, since this way in takes no form and has
    // to be called directly.
    login().sdkUid = "4711";
    login().token = "the-token";
    MainController::getInstance()->loginConfirmMobageSdk("token", "secret", "code");
    toldAtOnce("a channel's login");

    start(kOverHttp);
    openRegistration();
    enter("input1", "newcomer");
    enter("input2", "opensesame");
    tap("button");
    toldAtOnce("the registration");

    start(kOverHttp);
    openSecurity();
    tap("button3");
    fill("input1", kAccount);
    fill("input2", kPassword);
    fill("input3", "candle99");
    tap("button6");
    toldAtOnce("the change of password");
    EXPECT_TRUE(accounts.requests(2).empty() && accounts.requests(1).empty() && accounts.requests(3).empty());
}

TEST_F(AccountScreens, ARegistrationOverTheSocketIsToldAndLogsTheNewAccountInAfresh) {
    start(kOverSocket);
    // Leftovers of an earlier session. The registration has to clear them, or the new account
    // would be treated as a player who had already been in the game.
    login().enteredGame = true;
    login().fastEnter = true;
    login().lastPicId = 3;
    openRegistration();
    enter("input1", "newcomer");
    enter("input2", "opensesame");
    server.forgetRequests();
    tap("button");
    // The login that follows by itself once the account has been registered. Its fields can only
    // be read in the order they were written, so the byte and the 32-bit number are read past to
    // reach the account and the password.
    sample::Request request = server.next(0x1002);
    ASSERT_EQ(request.type, 0x1002);
    request.u8();
    EXPECT_EQ(request.string(), "newcomer");
    request.u32();
    EXPECT_EQ(request.string(), "opensesame");
    EXPECT_THAT(warningLine(), HasSubstr("Your account is ready."));
    EXPECT_EQ(login().account, "newcomer");
    EXPECT_FALSE(login().enteredGame);
    EXPECT_EQ(login().lastPicId, LoginData::kNoPicture);
    EXPECT_TRUE(runUntil([] { return LoginScene::isShown(LoginScene::kServerList); }));
    EXPECT_FALSE(server.received(0x1006)) << "the new account chooses its server";
}

TEST_F(AccountScreens, TheCardChannelRegistersWithoutChecks) {
    start(kOverSocket, 9999);
    openRegistration();
    // Fifteen letters for a field that holds 14, so the last "s" is cut and the request carries
    // "fourteenletter". The password of two letters shows that this form leaves the rules to the
    // server, whose refusal is the line expected below.
    enter("input1", "fourteenletters");
    enter("input2", "pw");
    EXPECT_FALSE(server.received(0x1025));
    MainController::userData->playedOffline = 1;
    EXPECT_THAT(submit("button"), HasSubstr("6+ letters"));
    // Read in the order of the packet: account, password, channel, a fixed 1, the device's id and
    // the prologue flag. Leaving a read out would shift all those after it.
    sample::Request request = server.next(0x1004);
    EXPECT_EQ(request.string(), "fourteenletter");
    EXPECT_EQ(request.string(), "pw");
    EXPECT_EQ(request.u16(), 9999);
    EXPECT_EQ(request.u16(), 1);
    EXPECT_EQ(request.string(), qv::PlatformHelper::getDeviceUUID());
    EXPECT_EQ(request.u8(), 1) << "the player has tried the prologue";
}

TEST_F(AccountScreens, AnAccountServiceRegistrationTellsItsChannelAndWhetherTheCardChannelSentIt) {
    const struct {
        const char* style;
        int16_t channel;
        const char* loginType;
    } styles[] = {{"own", 0, "0"}, {"card channel", 9999, "1"}};
    for (const auto& [style, channel, loginType] : styles) {
        SCOPED_TRACE(style);
        start(kOverHttp, channel);
        openRegistration();
        enter("input1", "newcomer");
        enter("input2", "opensesame");
        // Taken in each round, because the list may still hold the request of the round before.
        // One more than this means that the tap sent exactly one registration.
        const size_t before = accounts.requests(kRegisterOperation).size();
        tap("button");
        waitForReplies();
        ASSERT_EQ(accounts.requests(kRegisterOperation).size(), before + 1);
        sample::Form form = accounts.requests(kRegisterOperation).back();
        EXPECT_EQ(form["channel"], std::to_string(channel));
        EXPECT_EQ(form["logintype"], loginType);
        EXPECT_EQ(form["ostype"], std::to_string(PublicConst::getInstance()->getPlatform()));
        EXPECT_EQ(form["username"], "newcomer");
        EXPECT_EQ(form["mac"], qv::PlatformHelper::getDeviceUUID());
    }
}

TEST_F(AccountScreens, TheTaiwanPublishersSdkRegistersOnceThePasswordsAgree) {
    std::vector<std::string> sent;
    // Both calls of the SDK write to the same list, and its length tells which one was used: three
    // entries with the recharge label, two without it.
    host.shell().define(Sdk_tw::kClass, "registerAccountTWForHW",
                        [&](std::string account, std::string password, std::string label) {
                            sent = {account, password, label};
                        });
    host.shell().define(Sdk_tw::kClass, "registerAccountTW", [&](std::string account, std::string password) {
        sent = {account, password};
    });
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    PublicConst::getInstance()->setRechargeFun("store");
    useTraditionalLayouts();
    // Only some channels hand the SDK the recharge label too.
    const std::pair<int16_t, std::vector<std::string>> channels[] = {
        {1234, {"me@example.org", "secret1", "store"}},
        {kTraditional, {"me@example.org", "secret1"}},
    };
    // In each round the form refuses an empty repetition, then one that differs, and hands over to
    // the SDK only when both passwords are the same. The list is emptied first, so an entry from
    // the last channel cannot satisfy the check.
    for (const auto& [channel, expected] : channels) {
        SCOPED_TRACE(channel);
        sent.clear();
        start(kOverHttp, channel);
        openRegistration();
        fill("input1", "me@example.org");
        fill("input2", "secret1");
        EXPECT_THAT(submit("button"), HasSubstr("again"));
        fill("input3", "secret2");
        EXPECT_THAT(submit("button"), HasSubstr("differ"));
        if (channel == 1234)
            saveScreenshot("registration-taiwan");
        EXPECT_TRUE(sent.empty());
        fill("input3", "secret1");
        tap("button");
        EXPECT_EQ(sent, expected);
    }
}

TEST_F(AccountScreens, ATaiwanRegistrationLogsTheNewAccountInThroughTheSdk) {
    std::vector<std::string> loginsAsked;
    host.shell().define(Sdk_tw::kClass, "loginTWSDK", [&](std::string account, std::string password) {
        // The SDK may answer before the call returns, so the session holds the new account already.
        const LoginData& login = *MainController::loginData;
        loginsAsked = {account, password, login.account, login.password};
    });
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    start(kOverHttp, 1234);
    // The bridge is called directly in the SDK's place. A first argument of 0 is a success; 3 in
    // the registration and 1 in the password change below are refusals.
    Sdk2GameBridge_TW& sdk = *ThirdSdkMgr::s2gb_tw;

    sdk.registerCbTwSdk(0, "");
    EXPECT_EQ(warningLine(), "register succeed");
    EXPECT_EQ(warningColour(), 0xFF0000u) << "every line of the Taiwan SDK is red";
    EXPECT_TRUE(loginsAsked.empty()) << "no registration screen, no login";

    openRegistration();
    fill("input1", "me@example.org");
    fill("input2", "secret1");
    showNetWait();
    // The SDK's text comes with colour markup, of which the warning line shows only the words. The
    // refusal ends the wait and asks for no login.
    sdk.registerCbTwSdk(3, "<f color=\"ffff0000\">That name is taken.</f>");
    EXPECT_FALSE(isNetWaiting());
    EXPECT_EQ(warningLine(), "That name is taken.");
    EXPECT_TRUE(loginsAsked.empty());

    // Marks of an old session, set so that their clearing can be seen. After the success they have
    // to be gone before the new account is logged in.
    LoginData& login = *MainController::loginData;
    login.enteredGame = login.fastEnter = true;
    login.validateKey = "old session";
    login.lastPicId = 4;
    showNetWait();
    sdk.registerCbTwSdk(0, "");
    EXPECT_FALSE(isNetWaiting()) << "a success ends the wait as a refusal does";
    EXPECT_EQ(warningLine(), "register succeed");
    // The first two are what the SDK was given, the last two what the session held at that moment.
    // All four come from the registration's fields, since the SDK's answer carries no account or
    // password.
    EXPECT_THAT(loginsAsked, ElementsAre("me@example.org", "secret1", "me@example.org", "secret1"));
    EXPECT_FALSE(login.enteredGame || login.fastEnter);
    EXPECT_EQ(login.validateKey, "");
    EXPECT_EQ(login.lastPicId, LoginData::kNoPicture);

    // A password change is told by a fixed line, never by the SDK's text.
    sdk.modifyPasswordCbTwSdk(0, "sdk words");
    EXPECT_EQ(warningLine(), "Modify success");
    EXPECT_EQ(warningColour(), 0xFF0000u);
    sdk.modifyPasswordCbTwSdk(1, "sdk words");
    EXPECT_EQ(warningLine(), "Modify failure");
    EXPECT_EQ(warningColour(), 0xFF0000u);
}

// The SDK's answer to a login from the account entry goes on to the account service with the SDK's name for
// the player; with no account entry open it starts nothing.
TEST_F(AccountScreens, ATaiwanLoginGoesOnToTheAccountServiceFromTheAccountEntry) {
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    start(kOverHttp, 1234);
    Sdk2GameBridge_TW& sdk = *ThirdSdkMgr::s2gb_tw;
    // Tells a login that came through the SDK from others sent to the same operation. The count is
    // made anew on each call, so it can be polled while frames run.
    const auto byTaiwan = [](const sample::Form& form) { return form.get("logintype") == "1"; };
    const auto taiwanLogins = [&] {
        return std::ranges::count_if(accounts.requests(kLogInOperation), byTaiwan);
    };

    ASSERT_TRUE(LoginScene::screen<TextInputScene>(LoginScene::kAccountEntry));
    // The SDK's answer brings only the player's name. The password sent to the account service is
    // the one the session already holds, so it is put there first.
    MainController::loginData->password = "lantern7";
    sdk.loginCbTwSdk(0, "tw-4711");
    EXPECT_EQ(MainController::loginData->userName, "tw-4711");
    ASSERT_TRUE(runUntil([&] { return taiwanLogins() > 0; }));
    // Kept in a variable of its own because std::ranges::find_if gives no usable iterator into a
    // temporary vector.
    const auto logins = accounts.requests(kLogInOperation);
    sample::Form form = *std::ranges::find_if(logins, byTaiwan);
    EXPECT_EQ(form["username"], "tw-4711");
    EXPECT_EQ(form["password"], "lantern7");
    EXPECT_EQ(form.count("expansion") + form.count("sdkversion"), 0u);

    // Takes the account entry away. The second answer then has no screen to act for: the session
    // keeps the first name and, after time enough for a request, the count is still 1.
    LoginScene::getInstance()->setScreen(LoginScene::kAccountEntry, nullptr);
    sdk.loginCbTwSdk(0, "tw-other");
    runFor(2);
    EXPECT_EQ(taiwanLogins(), 1);
    EXPECT_EQ(MainController::loginData->userName, "tw-4711");
}

// A payment's answer ends the wait of the game's menu layer only: one that comes once the player is back at
// the login leaves the login's wait, which its own answer ends.
TEST_F(AccountScreens, OnlyTheLoginsOwnAnswerEndsItsWait) {
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    start(kOverHttp, 1234);
    showNetWait();
    // Payment answers from three publishers' bridges, arriving while the login is waiting. None of
    // them may close a wait that belongs to the login.
    ThirdSdkMgr::s2gb_tw->rechargeCbTwSdk(1, "declined");
    ThirdSdkMgr::s2gb_singaporeSdk->rechargeCbSdk("cancele", "");
    ThirdSdkMgr::s2gb_vnSdk->rechageCbVnSdk(0, "InAppPurchase", 0, 0, "", 0, "u", "q");
    EXPECT_TRUE(isNetWaiting());
    ThirdSdkMgr::s2gb_tw->loginCbTwSdk(1, "No such account");
    EXPECT_FALSE(isNetWaiting());
    EXPECT_EQ(warningLine(), "No such account");
    showNetWait();
    ThirdSdkMgr::s2gb_tw->modifyPasswordCbTwSdk(1, "");
    EXPECT_FALSE(isNetWaiting());
}

TEST_F(AccountScreens, EachEditionChangesThePasswordWhereItsAccountsAre) {
    std::vector<std::string> sent;
    host.shell().define(Sdk_tw::kClass, "modifyPasswordTW",
                        [&](std::string account, std::string password, std::string newPassword) {
                            sent = {account, password, newPassword};
                        });
    // The own edition goes first and the layouts are changed only in the second round, so the
    // first one still sees the files as they are.
    for (const bool taiwan : {false, true}) {
        SCOPED_TRACE(taiwan);
        sent.clear();
        PublicConst::getInstance()->setAppid(taiwan ? kTaiwanAppid : 0);
        start(kOverSocket, taiwan ? kTraditional : 0);
        if (taiwan)
            useTraditionalLayouts();
        openSecurity();
        tap("button3");
        ASSERT_EQ(isShown("input4"), taiwan)
            << "the edition's layout has a line to repeat the new password in";
        // Eleven characters, so the address fits the own edition's account field, which keeps 13.
        // The 14-character address used for the SDK elsewhere in these tests would be cut short
        // there.
        fill("input1", "me@mail.org");
        fill("input2", "old1234");
        fill("input3", "new1234");
        if (taiwan) {
            EXPECT_THAT(submit("button6"), HasSubstr("new password"));
            fill("input4", "new1234");
        }
        tap("button6");
        waitForReplies();
        if (taiwan)
            EXPECT_THAT(sent, ElementsAre("me@mail.org", "old1234", "new1234"));
        else
            EXPECT_EQ(server.next(0x1010).string(), "me@mail.org");
        // The request read by next() is no longer waiting, so for the own edition this says that
        // only one was sent. For Taiwan it says that the change went to the SDK alone.
        EXPECT_FALSE(server.received(0x1010));
    }
}

TEST_F(AccountScreens, TheEditionsOwnLinesShowAsTheirLayoutsHaveThem) {
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    start(kOverHttp, kKorean);
    AccountAgreement* agreement = AccountAgreement::getIntance();
    ASSERT_NE(agreement, nullptr);
    // The plain agreement still contains the consent components and merely hides them. Each is
    // therefore first required to exist, as a misspelt name would otherwise look like a hidden
    // one.
    const LayoutView dialog(agreement->getSurface());
    EXPECT_TRUE(dialog.get("close")->isVisible());
    for (const char* consent : {"checkbox0", "checkbox1", "button", "button1", "1", "2"}) {
        ASSERT_NE(dialog.get(consent), nullptr) << consent;
        EXPECT_FALSE(dialog.get(consent)->isVisible()) << consent << " of the plain agreement";
    }

    start(kOverHttp, kTraditional);
    openSecurity();
    tap("button3");
    // Shows that the form is open before its extra line is expected to be absent; with no form on
    // the screen that check would hold by itself. The layouts are left unchanged here, in contrast
    // to the tests that call useTraditionalLayouts().
    ASSERT_TRUE(isShown("input3"));
    EXPECT_FALSE(isShown("input4"));
    EXPECT_FALSE(isShown("text4"));
    tap("close");
    tap("close");
    openRegistration();
    ASSERT_TRUE(isShown("input2"));
    EXPECT_FALSE(isShown("input3"));
    EXPECT_FALSE(isShown("text3"));
}

TEST_F(AccountScreens, TheSecurityMenuHidesItsMainRootWhateverItsName) {
    // Gives the panel's main root the name "menu", so the panel can only hide the right node if it
    // does not rely on a fixed name. The buttons have to vanish behind a form and return when it
    // closes.
    nestMainRoot("denglu_ui/ui_zhanghaoanquan.gui.xml", "menu");
    start(kOverHttp);
    openSecurity();
    ASSERT_TRUE(isShown("menu"));
    tap("button3");
    EXPECT_FALSE(isShown("menu"));
    EXPECT_TRUE(isShown("input1"));
    tap("close");
    EXPECT_TRUE(isShown("menu"));
    EXPECT_TRUE(isShown("button0"));
}

TEST_F(AccountScreens, TheSecurityFormsShowTheCaptionsOfEmptyFieldsWhenAFieldIsLeft) {
    // Hides two captions in the file, so that seeing them later can only come from the screen's
    // code. Filling input3 and leaving it brings back the captions of the two empty fields, while
    // its own stays hidden because it now has text.
    changeFile("denglu_ui/ui_xiugaimima.gui.xml", [](std::string layout) {
        return withShown(layout, {"text1", "text2"}, false);
    });
    start(kOverSocket);
    openSecurity();
    tap("button3");
    ASSERT_TRUE(isShown("input1"));
    EXPECT_FALSE(isShown("text1")) << "without a login to fill it with, the account's caption stays";
    fill("input3", "new1234");
    EXPECT_TRUE(isShown("text1"));
    EXPECT_TRUE(isShown("text2"));
    EXPECT_FALSE(isShown("text3"));
}

TEST_F(AccountScreens, TheKoreanAgreementTakesBothTicks) {
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    start(kOverHttp, 1290);
    AccountAgreement* agreement = AccountAgreement::getIntance();
    ASSERT_NE(agreement, nullptr);
    // With one of the two boxes ticked, Accept has no effect and the dialog stays. The live button
    // and its dimmed twin button1 are separate components, of which one is shown at a time.
    tap("checkbox0");
    saveScreenshot("agreement");
    tapText("Accept");
    EXPECT_TRUE(agreement->isVisible());
    tap("checkbox1");
    // A box ticked off again dims the button once more.
    const LayoutView dialog(agreement->getSurface());
    EXPECT_TRUE(dialog.isVisible("button"));
    EXPECT_FALSE(dialog.isVisible("button1"));
    tap("checkbox1");
    EXPECT_FALSE(dialog.isVisible("button"));
    EXPECT_TRUE(dialog.isVisible("button1"));
    tap("checkbox1");
    tapText("Accept");
    EXPECT_FALSE(agreement->isVisible());

    // Later the fast login's button opens the same dialog for reading only, however often.
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        tap("button4");
        EXPECT_EQ(AccountAgreement::getIntance(), agreement);
        EXPECT_TRUE(agreement->isVisible());
        EXPECT_FALSE(showsText("Accept"));
        EXPECT_FALSE(isShown("checkbox0"));
        tap("close");
        EXPECT_FALSE(agreement->isVisible());
        EXPECT_TRUE(LoginScene::isShown(LoginScene::kAccountEntry));
    }
    // Looks at both ways to log in, because reading the agreement again must not count as pressing
    // the login.
    EXPECT_FALSE(accounts.requests(2).size() || server.received(0x1002)) << "it logs in nowhere";

    // Once a newer dialog stands elsewhere, the button gives the screen one of its own.
    const engine::Ref<AccountAgreement> elsewhere = AccountAgreement::node();
    tap("button4");
    const AccountAgreement* reading = AccountAgreement::getIntance();
    ASSERT_NE(reading, elsewhere.get());
    EXPECT_NE(reading, agreement);
    EXPECT_EQ(reading->getParent(), LoginScene::screen(LoginScene::kAccountEntry));
    EXPECT_EQ(reading->getTag(), 77);
    EXPECT_TRUE(reading->isVisible());
    EXPECT_FALSE(showsText("Accept"));
}

TEST_F(AccountScreens, AnAgreementWithoutItsCloseButtonKeepsItsBoxesWhenOpenedForReading) {
    changeFile("denglu_ui/ui_yonghuxieyi1.gui.xml", [](std::string layout) {
        const size_t close = layout.find(" name=\"close\"");
        EXPECT_NE(close, std::string::npos);
        // The 13 characters replaced are the attribute with its leading space. Renaming the button
        // leaves it in the layout but out of reach of a lookup for "close", and the notice this
        // causes has to be allowed before the start.
        return layout.replace(close, 13, " name=\"shut\"");
    });
    allowMissing("component \"close\"");
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    start(kOverHttp, 1290);
    AccountAgreement* agreement = AccountAgreement::getIntance();
    ASSERT_NE(agreement, nullptr);
    tap("checkbox0");
    tap("checkbox1");
    tapText("Accept");
    ASSERT_FALSE(agreement->isVisible());
    // With a close button the consent lines are hidden for reading. Without one they stay, and
    // with them Accept, the button that has just been seen to close the dialog.
    tap("button4");
    ASSERT_TRUE(agreement->isVisible());
    EXPECT_TRUE(isShown("checkbox0"));
    EXPECT_TRUE(isShown("checkbox1"));
    EXPECT_TRUE(showsText("Accept"));
}

TEST_F(AccountScreens, AnAgreementThatGoesForgetsOnlyItselfAsTheNewest) {
    start(kOverHttp);
    engine::Ref<AccountAgreement> older = AccountAgreement::node();
    engine::Ref<AccountAgreement> newer = AccountAgreement::node();
    // Letting go of the older dialog must not clear the record of the newest one, so its end has
    // to check whether it is the one recorded. The frame leaves time for a release that is carried
    // out later.
    older.reset();
    runFrames(1);
    EXPECT_EQ(AccountAgreement::getIntance(), newer.get()) << "an older dialog's end leaves the newer one";
    newer.reset();
    runFrames(1);
    EXPECT_EQ(AccountAgreement::getIntance(), nullptr);
}

// Until it is accepted, nothing of the account entry beneath it can be touched, whatever its layout lets
// through.
TEST_F(AccountScreens, TheAgreementAtTheFirstStartKeepsTheAccountEntryOutOfReach) {
    changeFile("denglu_ui/ui_yonghuxieyi1.gui.xml", [](std::string layout) {
        const size_t root = layout.find(" enable=\"true\"");
        EXPECT_NE(root, std::string::npos);
        return layout.replace(root, 14, " enable=\"false\"");
    });
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    start(kOverHttp, 1290);
    ASSERT_NE(AccountAgreement::getIntance(), nullptr);
    // button2 of the account entry would open the security panel. The dialog's root lets touches
    // through here, so the dialog has to stop them by some other means than its layout.
    tap(centreOf("button2"));
    runFrames(1);
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kAccountSecurity));
    EXPECT_TRUE(AccountAgreement::getIntance()->isVisible());
}

TEST_F(AccountScreens, ClosingTheKoreanAgreementAtTheFirstStartEndsTheGame) {
    // The dialog shows its close button whatever its layout gives it.
    changeFile("denglu_ui/ui_yonghuxieyi1.gui.xml",
               [](std::string layout) { return withShown(layout, {"close"}, false); });
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    start(kOverHttp, 1290);
    ASSERT_NE(AccountAgreement::getIntance(), nullptr);
    EXPECT_TRUE(isShown("close"));
    // At the first start refusing the agreement ends the game. When the same dialog is opened
    // later for reading, its close button only hides it.
    tap("close");
    EXPECT_TRUE(engine::Director::instance().isEnding());
}

TEST_F(AccountScreens, TheSecurityPanelIsBuiltOnceAndShownAgain) {
    start(kOverHttp);
    openSecurity();
    auto* panel = LoginScene::screen<AccountSafe>(LoginScene::kAccountSecurity);
    ASSERT_NE(panel, nullptr);
    tap("close");
    ASSERT_TRUE(LoginScene::isShown(LoginScene::kAccountEntry));
    tap("button2");
    // The same pointer shows that the panel was kept when it was closed and not built a second
    // time.
    EXPECT_EQ(LoginScene::screen<AccountSafe>(LoginScene::kAccountSecurity), panel);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(LoginScene::isShown(LoginScene::kAccountEntry));
    int panels = 0;
    // Counts the scene's children with the panel's tag, each match adding 1. A second panel left
    // behind would not show in the pointer above but would make this 2.
    for (engine::Node* child : LoginScene::getInstance()->getChildren())
        panels += child->getTag() == LoginScene::kAccountSecurity;
    EXPECT_EQ(panels, 1);
}

// Either way on from the menu leaves no security panel standing beside the screen it opens.
TEST_F(AccountScreens, TheMenuHidesTheSecurityPanelOnItsWaysOn) {
    // The menu's handlers are called through member pointers, so a new way on from the menu needs
    // only another row with the screen it opens.
    const struct {
        const char* way;
        void (LoginMenuLayer::*go)(engine::Object*);
        LoginScene::Tag opens;
    } ways[] = {
        {"account entry", &LoginMenuLayer::loginInput, LoginScene::kAccountEntry},
        {"registration", &LoginMenuLayer::AccountRegistration, LoginScene::kRegistration},
    };
    start(kOverHttp);
    openSecurity();
    auto* menu = LoginScene::screen<LoginMenuLayer>(LoginScene::kLoginMenu);
    ASSERT_NE(menu, nullptr);
    for (const auto& [way, go, opens] : ways) {
        SCOPED_TRACE(way);
        // Both are shown again in each round, because the handler of the round before has hidden
        // them. This sets up the case in question: the panel still visible while the menu is used.
        LoginScene::show(LoginScene::kAccountSecurity);
        LoginScene::show(LoginScene::kLoginMenu);
        (menu->*go)(nullptr);
        EXPECT_FALSE(LoginScene::isShown(LoginScene::kAccountSecurity));
        EXPECT_FALSE(LoginScene::isShown(LoginScene::kLoginMenu));
        EXPECT_TRUE(LoginScene::isShown(opens));
    }
}

TEST_F(AccountScreens, ClosingTheSecurityFormsForgetsWhatEachOfThemHeld) {
    start(kOverSocket);
    openSecurity();
    tap("button3");
    fill("input2", "oldsecret");
    // A bind code's late answer opens its form over the password change.
    server.push(sample::Packet(0x1032).u32(0).string("Your code is on its way."));
    waitForReplies();
    const auto* screen = LoginScene::screen<AccountSafe>(LoginScene::kAccountSecurity);
    // The pushed answer has opened the code form although no bind form was ever opened. Closing it
    // therefore leads to a bind form made on the way, and only the next close reaches the panel's
    // buttons.
    ASSERT_NE(screen->getQVcheckCodeBind(), nullptr);
    tap("close");
    EXPECT_NE(screen->getQVuserNameBind(), nullptr);
    tap("close");
    ASSERT_TRUE(isShown("button3"));
    tap("button3");
    // The text typed before the interruption is gone when the form is opened anew.
    EXPECT_EQ(screen->getQVpassWord()->getString(), "");

    // One that comes while the menu is up takes its place, and closes back to the bind form.
    tap("close");
    server.push(sample::Packet(0x1032).u32(0).string("Your code is on its way."));
    waitForReplies();
    // input1 without input2 is the code form, which has a single field. After one close input3
    // shows the bind form, and after the next button3 shows the panel's menu again.
    EXPECT_FALSE(isShown("button3"));
    ASSERT_TRUE(isShown("input1"));
    EXPECT_FALSE(isShown("input2"));
    tap("close");
    EXPECT_TRUE(isShown("input3"));
    EXPECT_FALSE(isShown("button3"));
    tap("close");
    EXPECT_TRUE(isShown("button3"));
}

TEST_F(AccountScreens, TheSecurityFormsAboutAnAccountBeginWithTheLoggedInOne) {
    start(kOverSocket);
    login().account = "wanderer5";
    openSecurity();
    // Each button with the getter of its form's first field. The last form asks for a phone
    // number, so the account of the session must not appear in it.
    const struct {
        const char* button;
        TextInputUI* (AccountSafe::*first)() const;
        const char* expected;
    } forms[] = {
        {"button3", &AccountSafe::getQVuserName, "wanderer5"},
        {"button0", &AccountSafe::getQVuserNameBind, "wanderer5"},
        {"button1", &AccountSafe::getQVuserNameDisBind, "wanderer5"},
        {"button4", &AccountSafe::getQVPhoneNum, ""},
    };
    for (const auto& [button, first, expected] : forms) {
        SCOPED_TRACE(button);
        tap(button);
        const auto* screen = LoginScene::screen<AccountSafe>(LoginScene::kAccountSecurity);
        ASSERT_NE((screen->*first)(), nullptr);
        EXPECT_EQ((screen->*first)()->getString(), expected);
        // The caption belongs to an empty field, so it is expected just where the expected text is
        // empty.
        EXPECT_EQ(isShown("text1"), *expected == '\0');
        tap("close");
    }
}

TEST_F(AccountScreens, EachSecurityFormSizesAndTypesItsFields) {
    // What a field is reached by, the characters it keeps, its keyboard and whether it hides its
    // text; secret is left out in the rows where it is false.
    struct Field {
        TextInputUI* (AccountSafe::*input)() const;
        size_t length;
        int keyboard;
        bool secret = false;
    };
    struct Form {
        void (AccountSafe::*open)();
        std::vector<Field> fields;
    };
    using S = AccountSafe;
    const std::vector<Form> plain = {
        {&S::changePass,
         {{&S::getQVuserName, 13, 1}, {&S::getQVpassWord, 13, 1, true}, {&S::getQVpassWordNew, 13, 1, true}}},
        {&S::accountBind,
         {{&S::getQVuserNameBind, 13, 1},
          {&S::getQVpassWordBInd, 13, 1, true},
          {&S::getQVpassWordNewBind, 11, 4}}},
        {&S::accountDisBInd,
         {{&S::getQVuserNameDisBind, 13, 1},
          {&S::getQVpassWordDisBInd, 13, 1, true},
          {&S::getQVpassWordNewDIsBind, 11, 4}}},
        {&S::findAccountPass, {{&S::getQVPhoneNum, 13, 4}}},
        {&S::accountBindConfirm, {{&S::getQVcheckCodeBind, 6, 0}}},
        {&S::accountDisBIndConfrim, {{&S::getQVcheckCodeDisBInd, 6, 1}}},
    };
    // The traditional edition changes the password in a form of its own with a fourth field for
    // the repetition, and its account fields hold 40 characters in place of 13.
    const std::vector<Form> traditional = {
        {&S::chargePass_tw,
         {{&S::getQVuserName, 40, 1},
          {&S::getQVpassWord, 13, 1, true},
          {&S::getQVpassWordNew, 13, 1, true},
          {&S::getQVpassWordNewConfirm, 13, 1, true}}},
        {&S::accountBind,
         {{&S::getQVuserNameBind, 40, 1},
          {&S::getQVpassWordBInd, 13, 1, true},
          {&S::getQVpassWordNewBind, 11, 4}}},
        {&S::accountDisBInd, {{&S::getQVuserNameDisBind, 13, 1}}},
    };
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    useTraditionalLayouts();
    for (const auto& [channel, forms] :
         {std::pair{int16_t(0), plain}, std::pair{kTraditional, traditional}}) {
        SCOPED_TRACE(channel);
        start(kOverSocket, channel);
        openSecurity();
        auto* screen = LoginScene::screen<AccountSafe>(LoginScene::kAccountSecurity);
        ASSERT_NE(screen, nullptr);
        // The forms are opened one after another through their methods and not closed in between.
        // This also reaches the two code forms, which otherwise open only after a server's answer.
        for (const auto& [open, fields] : forms) {
            (screen->*open)();
            for (size_t place = 0; place < fields.size(); ++place) {
                SCOPED_TRACE(place);
                const Field& field = fields[place];
                const TextInputUI* input = (screen->*field.input)();
                ASSERT_NE(input, nullptr);
                EXPECT_EQ(input->getTag(), int(place + 1));
                // Fifty digits exceed all the limits in the lists, the largest being 40, so what
                // remains is the limit itself. The position, counted from 1, is both the input's
                // tag and the number in its component's name.
                fill("input" + std::to_string(place + 1), std::string(50, '7'));
                EXPECT_EQ(input->getString().size(), field.length);
                EXPECT_EQ(input->getTextField()->keyboardType(), field.keyboard);
                EXPECT_EQ(input->getTextField()->isPassword(), field.secret);
            }
        }
    }
}

TEST_F(AccountScreens, TheTaiwanBindFormRegistersOnceItsPasswordsAgreeAndShowsNoMarker) {
    std::vector<std::string> sent;
    host.shell().define(Sdk_tw::kClass, "registerAccountTWForHW",
                        [&](std::string account, std::string password, std::string label) {
                            sent = {account, password, label};
                        });
    host.shell().define(Sdk_tw::kClass, "registerAccountTW", [&](std::string account, std::string password) {
        sent = {account, password};
    });
    PublicConst::getInstance()->setAppid(kTaiwanAppid);
    PublicConst::getInstance()->setRechargeFun("store");
    // Only that channel hands the SDK the recharge label too.
    const std::pair<int16_t, std::vector<std::string>> channels[] = {
        {1170, {"me@example.org", "secret1", "store"}},
        {kTraditional, {"me@example.org", "secret1"}},
    };
    // Here the third line repeats the password, though left empty it draws the warning about the
    // phone number. A repetition that differs calls no SDK and opens no wait; one that agrees does
    // both.
    for (const auto& [channel, expected] : channels) {
        SCOPED_TRACE(channel);
        sent.clear();
        start(kOverHttp, channel);
        if (AccountAgreement* agreement = AccountAgreement::getIntance())
            agreement->setVisible(false); // the Korean channel's, read at the first start
        openSecurity();
        tap("button0");
        ASSERT_TRUE(isShown("input1"));
        EXPECT_FALSE(isShown("button7")) << "the edition shows no marker for the broken rules";
        fill("input1", "me@example.org");
        fill("input2", "secret1");
        EXPECT_THAT(submit("button6"), HasSubstr("phone number"));
        fill("input3", "secret2");
        EXPECT_FALSE(isShown("button7"));
        tap("button6");
        EXPECT_FALSE(netWaitShown());
        EXPECT_TRUE(sent.empty());
        fill("input3", "secret1");
        tap("button6");
        EXPECT_TRUE(netWaitShown());
        EXPECT_EQ(sent, expected);
        closeNetWait();
    }
}

TEST(AccountRules, CountBytesAndTakeOnlyAscii) {
    // Lengths of 6 to 13 bytes are accepted: 5 letters are too few and 14 too many. The underscore
    // is refused though the length is right, and so is the last name, which has five characters
    // but six bytes in UTF-8.
    const std::pair<const char*, bool> accounts[] = {{"abcde", false},        {"abcDE6", true},
                                                     {"abcdefghijklm", true}, {"abcdefghijklmn", false},
                                                     {"abc_de", false},       {"abcdé", false}};
    for (const auto& [account, correct] : accounts)
        EXPECT_EQ(AccountSafe::isCorrectInput(6, 13, account, true), correct) << account;
    // With the last argument false only digits count. The text has nine characters, within 9 to
    // 11, so it is the letter at its end that gets it refused.
    EXPECT_FALSE(AccountSafe::isCorrectInput(9, 11, "55501001a", false));
}

} // namespace
} // namespace quivane
