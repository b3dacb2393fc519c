#include "Classes/login/TextInputScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/login/CheckMark.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/LoginScenery.h"
#include "Classes/login/SavedLogin.h"
#include "Classes/login/account/AccountAgreement.h"
#include "Classes/login/account/AccountSafe.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/update/DownLoadResources.h"
#include "engine/input/TouchDispatcher.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/ui/text/TextLayer.h"

#include <algorithm>

namespace quivane {

namespace {

constexpr TextId kNotAvailable{TextFile::Warning, 77};
constexpr TextId kAccountEmpty{TextFile::Warning, 79};
constexpr TextId kInputNotAcceptable{TextFile::Warning, 89};
constexpr TextId kNotTheSavedAccount{TextFile::Warning, 187};
constexpr TextId kNotTheSavedServer{TextFile::Warning, 189};

constexpr TextId kTaiwanWebPage{TextFile::Contact, 30};
constexpr TextId kKoreaWebPage{TextFile::Contact, 31};
constexpr TextId kInternationalWebPage{TextFile::Contact, 32};
constexpr TextId kAppStoreWebPage{TextFile::Contact, 33};

/// The fast login of the returning layouts; in the others it covers the login button.
constexpr char kSecondButton[] = "button4";
constexpr int kExplanationOutline = 8;
constexpr engine::Point kExplanationPosition{0, 5};

/// Ahead of the layouts' own handlers, which the screen lets have every touch.
constexpr int kTouchPriority = -128;
/// Behind the layout.
constexpr int kLogoZ = -1;
constexpr int kAgreementZ = 100;
constexpr int kAgreementTag = 77;

/// Where wrong input in a field is marked and explained.
struct Marks {
    const char* mark;
    const char* explanation;
    TextId rule;
};

constexpr Marks kAccountMarks{"tt1", "tt3", {TextFile::Warning, 151}};
constexpr Marks kPasswordMarks{"tt2", "tt4", {TextFile::Warning, 152}};

/// In characters.
struct Limits {
    size_t shortest;
    uint16_t longestAccount;
    uint16_t longestPassword;
};

Limits limits() {
    if (ThirdSdkMgr::isBDDKCocode())
        return {4, 14, 16};
    if (ThirdSdkMgr::isTCVersion())
        return {6, 40, 13};
    return {6, 13, 13};
}

bool isLetterOrDigit(char byte) {
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
}

using Rule = bool (*)(std::string_view);

void removeMarks(LayoutView layout, const Marks& marks) {
    layout.empty(marks.mark);
    layout.empty(marks.explanation);
}

void showCheck(LayoutView layout, const AccountField& field, const Marks& marks, Rule rule) {
    removeMarks(layout, marks);
    field.showHintIfEmpty();
    if (field.empty() || rule(field.text()))
        return;

    showCheckMark(layout, marks.mark, false);
    auto* explanation = TextShow::node(int(layout.sizeOf(marks.explanation).width), kExplanationOutline);
    explanation->getLayer()->setAntialias(true);
    explanation->setText(text(marks.rule), rgb::kRed, qv::TextAnchor::Center);
    explanation->setPosition(kExplanationPosition);
    layout.fill(marks.explanation, explanation);
}

/// The one first-login layout of the traditional-Chinese editions.
constexpr char kTaiwanFirstLogin[] = "denglu_ui/ui_denglu3.gui.xml";

struct LayoutFamily {
    const char* cardChannel;
    const char* appStore;
    const char* others;
};

constexpr LayoutFamily kReturningLayouts{"denglu_ui/ui_denglu2_baidu.gui.xml",
                                         "ui_app/ui_app_denglu2.gui.xml", "denglu_ui/ui_denglu2.gui.xml"};
constexpr LayoutFamily kFirstLoginLayouts{"denglu_ui/ui_denglu3_baidu.gui.xml",
                                          "ui_app/ui_app_denglu3.gui.xml", kTaiwanFirstLogin};

std::string layoutFile(bool returning) {
    const LayoutFamily& family = returning ? kReturningLayouts : kFirstLoginLayouts;
    if (ThirdSdkMgr::isBDDKCocode())
        return family.cardChannel;
    return ThirdSdkMgr::isAppStoreVersion() ? family.appStore : family.others;
}

std::optional<TextId> webPage() {
    if (ThirdSdkMgr::isAppStoreVersion())
        return kAppStoreWebPage;
    if (ThirdSdkMgr::isInternation())
        return kInternationalWebPage;
    if (ThirdSdkMgr::isKoreaVersion())
        return kKoreaWebPage;
    if (ThirdSdkMgr::isTCVersion())
        return kTaiwanWebPage;
    return std::nullopt;
}

void connectForSocketLogin() {
    if (LoginScene::logsInOverSocket())
        MainController::getInstance()->netConnect();
}

} // namespace

TextInputScene* TextInputScene::create() {
    return engine::create<TextInputScene>();
}

void TextInputScene::registerWithTouchDispatcher() {
    engine::TouchDispatcher::instance().addTargetedDelegate(this, kTouchPriority, true);
}

bool TextInputScene::isCorrectInput(std::string_view input) {
    return input.size() >= limits().shortest && std::ranges::all_of(input, isLetterOrDigit);
}

bool TextInputScene::isCorrectInput_tw(std::string_view input) {
    return !input.empty() && std::ranges::all_of(input, [](char byte) {
        return isLetterOrDigit(byte) || byte == '@' || byte == '.' || byte == '_';
    });
}

bool TextInputScene::init() {
    if (!Layer::init())
        return false;
    setScaleY(-1);
    if (ThirdSdkMgr::isAppStoreVersion() && !DownLoadResources::getPassCheck())
        Sdk_AppStore::showGAD();

    const LoginData& login = *MainController::loginData;
    returning_ = login.enteredGame == 1 || LoginScene::editionStartsAtAccountEntry();
    layoutFile_ = layoutFile(returning_);
    // Without its layout, which the loader reports, the screen stands with nothing to touch.
    if (layout_.open(*this, layoutFile_)) {
        if (returning_ || !login.account.empty())
            layout_.hide("text1", "text2");
        if (!returning_ && !login.account.empty())
            layout_.hide(kSecondButton);
    }
    if (editionShowsLogo())
        createLogo();
    buildFields();
    prefill();

    layout_.onTap("button1", {this, &TextInputScene::openRegistration});
    layout_.onTap("button2", {this, &TextInputScene::openAccountSecurity});
    layout_.onTap("button3", {this, &TextInputScene::loginServer});
    layout_.onTap(kSecondButton, {this, &TextInputScene::onSecondButton});
    layout_.onTap("button5", {this, &TextInputScene::openWebPage});
    layout_.onTap("button6", [] { showError(kNotAvailable); });

    if (ThirdSdkMgr::isKoreaVersion() && !AccountAgreement::getIntance() && !hasSavedLogin())
        addAgreement();
    return true;
}

void TextInputScene::buildFields() {
    constexpr auto kKeyboard = AccountField::Keyboard::Letters;
    accountInput_.build(layout_, 1, {limits().longestAccount, kKeyboard}, *this);
    passwordInput_.build(layout_, 2, {limits().longestPassword, kKeyboard, true}, *this);
    layout_.onTap("input1", [this] { accountInput_.hideHint(); });
    layout_.onTap("input2", [this] { passwordInput_.hideHint(); });
}

void TextInputScene::hideHints() {
    accountInput_.hideHint();
    passwordInput_.hideHint();
}

void TextInputScene::prefill() {
    const LoginData& login = *MainController::loginData;
    const int8_t type = LoginScene::getAccontType(login.account);
    if (type != LoginScene::kOwnAccount && type != LoginScene::kBddkAccount)
        return;
    accountInput_.replaceText(type == LoginScene::kOwnAccount ? login.account : LoginScene::userName);
    passwordInput_.replaceText(login.password);
}

// Checking the input.

bool TextInputScene::attachWithIME(qv::UICompoment* component) {
    for (const AccountField* field : {&accountInput_, &passwordInput_}) {
        if (field->is(component))
            field->hideHint();
    }
    return true;
}

bool TextInputScene::detachWithIME(qv::UICompoment*) {
    if (ThirdSdkMgr::isTCVersion()) {
        showCheckAccount_tw();
        showCheckPass_tw();
        showLoginButton_tw();
    } else {
        showCheckAccount();
        showCheckPass();
        showLoginButton();
    }
    return true;
}

void TextInputScene::showCheckAccount() {
    showCheck(layout_, accountInput_, kAccountMarks, isCorrectInput);
}

void TextInputScene::showCheckPass() {
    showCheck(layout_, passwordInput_, kPasswordMarks, isCorrectInput);
}

void TextInputScene::showCheckAccount_tw() {
    showCheck(layout_, accountInput_, kAccountMarks, isCorrectInput_tw);
}

void TextInputScene::showCheckPass_tw() {
    showCheck(layout_, passwordInput_, kPasswordMarks, isCorrectInput_tw);
}

void TextInputScene::removeCheckInfo() {
    removeMarks(layout_, kAccountMarks);
    removeMarks(layout_, kPasswordMarks);
}

bool TextInputScene::isInputAcceptable(bool (*rule)(std::string_view)) const {
    return rule(accountInput_.text()) && rule(passwordInput_.text());
}

void TextInputScene::showLoginButton() {
    if (!returning_)
        layout_.setVisible(kSecondButton, !isInputAcceptable(isCorrectInput));
}

void TextInputScene::showLoginButton_tw() {
    if (layoutFile_ == kTaiwanFirstLogin)
        layout_.setVisible(kSecondButton, !isInputAcceptable(isCorrectInput_tw));
}

void TextInputScene::resetTxt() {
    if (!MainController::loginData->account.empty())
        hideHints();
    showLoginButton();
}

// The ways to other screens.

AccountAgreement* TextInputScene::addAgreement() {
    AccountAgreement* agreement = AccountAgreement::node();
    if (!agreement)
        return nullptr;
    addChild(agreement, kAgreementZ, kAgreementTag);
    agreement->setVisible(true);
    return agreement;
}

// The agreement that was made last is shown again while it is this screen's; any other gets one of its own.
void TextInputScene::showAgreementForReading() {
    AccountAgreement* agreement = AccountAgreement::getIntance();
    if (agreement && agreement->getParent() == this && agreement->getTag() == kAgreementTag)
        agreement->setVisible(true);
    else
        agreement = addAgreement();
    if (agreement)
        agreement->setButtonVisible(false);
}

void TextInputScene::openRegistration() {
    if (!LoginScene::screen(LoginScene::kRegistration))
        ThirdSdkMgr::isTCVersion() ? CreateAccountRegistration_tw() : CreateAccountRegistration();
    LoginScene::getInstance()->openRegistration(LoginScene::kAccountEntry);
}

void TextInputScene::CreateAccountRegistration() {
    LoginScene::getInstance()->addRegistration(false);
}

void TextInputScene::CreateAccountRegistration_tw() {
    LoginScene::getInstance()->addRegistration(true);
}

void TextInputScene::createLogo() {
    logo_.build(*this, kLogoZ, *this);
}

void TextInputScene::logoRandomStart(engine::Node*) {
    logo_.showFlourish(true);
}

void TextInputScene::logoRandomEnd(engine::Node*) {
    logo_.showFlourish(false);
}

void TextInputScene::openAccountSecurity() {
    setVisible(false);
    if (LoginScene::screen(LoginScene::kAccountSecurity))
        return LoginScene::show(LoginScene::kAccountSecurity);
    LoginScene::getInstance()->setScreen(LoginScene::kAccountSecurity, AccountSafe::create());
}

void TextInputScene::openWebPage() {
    if (const auto address = webPage())
        qv::PlatformHelper::openURL(text(*address).c_str());
    else
        showError(kNotAvailable);
}

// Logging in.

void TextInputScene::InputOk(engine::Object*) {
    LoginData& login = *MainController::loginData;
    if (accountInput_.text() != login.account) {
        login.picId = 0;
        login.lastPicId = LoginData::kNoPicture;
    }
    login.validateKey.clear();
    login.account = accountInput_.text();
    login.password = passwordInput_.text();

    if (ThirdSdkMgr::isBDDKCocode())
        loginBDDKAccount();
    else if (ThirdSdkMgr::isTCVersion())
        loginTWAccount();
    else
        loginOwnAccount();
}

void TextInputScene::loginOwnAccount() {
    LoginScene::loginServer(LoginScene::kOwnAccount);
    if (LoginScene::logsInOverSocket())
        showNetWait();
}

void TextInputScene::loginBDDKAccount() {
    LoginData& login = *MainController::loginData;
    if (login.account != LoginScene::userName)
        login.enteredGame = false;
    LoginScene::userName = login.account;
    LoginScene::loginServer(LoginScene::kBddkAccount);
    showNetWait();
}

void TextInputScene::loginTWAccount() {
    LoginScene::loginServer(LoginScene::kTaiwanAccount);
}

void TextInputScene::logInAs(const std::string& account, const std::string& password) {
    accountInput_.replaceText(account);
    passwordInput_.replaceText(password);
    LoginData& login = *MainController::loginData;
    login.account = account;
    login.password = password;
    login.enteredGame = false;
    login.fastEnter = false;
    login.lastPicId = LoginData::kNoPicture;

    removeCheckInfo();
    showLoginButton();
    InputOk(nullptr);
}

void TextInputScene::loginServer() {
    MainController::loginData->fastEnter = false;
    if (ThirdSdkMgr::isTCVersion())
        LoginGame_tw_bt3();
    else if (ThirdSdkMgr::isVnVersion())
        Sdk_vn::getInstance()->showJxsdkLoginView();
    else if (ThirdSdkMgr::isInaCocode())
        Sdk_Ina::getInstance()->showLoginView();
    else
        LoginGame_bt3();
}

void TextInputScene::onSecondButton() {
    if (ThirdSdkMgr::isKoreaVersion())
        showAgreementForReading();
    else if (ThirdSdkMgr::isInaCocode())
        loginServer();
    else
        doFastLoginServer();
}

void TextInputScene::doFastLoginServer() {
    if (returning_)
        loginToLastServer();
    else if (ThirdSdkMgr::isTCVersion())
        LoginGame_tw_bt4();
    else if (isInputAcceptable(isCorrectInput))
        LoginGame_bt4();
    else
        showError(kInputNotAcceptable);
}

void TextInputScene::loginToLastServer() {
    LoginData& login = *MainController::loginData;
    if (accountInput_.text() != LoginScene::userName || passwordInput_.text() != LoginScene::password)
        return showError(kNotTheSavedAccount);
    if (login.serverId != LoginScene::serverId)
        return showError(kNotTheSavedServer);
    if (login.account.empty())
        return showError(kAccountEmpty);
    login.fastEnter = true;
    LoginGame_bt3();
}

void TextInputScene::LoginGame_bt3() {
    MainController::getInstance()->reConnectLoginServer();
    InputOk(nullptr);
}

void TextInputScene::LoginGame_tw_bt3() {
    InputOk(nullptr);
    connectForSocketLogin();
}

void TextInputScene::LoginGame_bt4() {
    layout_.hide(kSecondButton);
    MainController::loginData->fastEnter = false;
    connectForSocketLogin();
    InputOk(nullptr);
}

void TextInputScene::LoginGame_tw_bt4() {
    LoginGame_tw_bt3();
    Sdk_tw::getInstance()->LoginGame(accountInput_.text(), passwordInput_.text(), LoginGameCallBack);
}

} // namespace quivane
