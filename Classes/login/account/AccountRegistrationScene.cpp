#include "Classes/login/account/AccountRegistrationScene.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/login/AccountServiceReply.h"
#include "Classes/login/AccountServiceRequest.h"
#include "Classes/login/CheckMark.h"
#include "Classes/login/LoginScene.h"
#include "Classes/login/account/AccountAgreement.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/account.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "quivanelab/core/PlatformHelper.h"
#include "quivanelab/ui/text/TextLayer.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>

namespace quivane {
namespace {

using Keyboard = AccountField::Keyboard;

constexpr TextId kNoPassword{TextFile::Warning, 132};
constexpr TextId kNoConfirmation{TextFile::Warning, 133};
constexpr TextId kNoAccount{TextFile::Warning, 134};
constexpr TextId kPasswordsDiffer{TextFile::Warning, 135};
constexpr TextId kAgreementNotAccepted{TextFile::Warning, 159};

constexpr char kLayout[] = "denglu_ui/ui_zhuce.gui.xml";
constexpr char kBddkLayout[] = "denglu_ui/ui_zhuce_baidu.gui.xml";
constexpr char kAgreed[] = "checkbox";

enum FieldNumber { kAccountField = 1, kPasswordField, kConfirmationField };
constexpr AccountField::Style kTaiwanPassword{.maxCharacters = 13, .secret = true};

/// Where the server's verdict on a field is shown.
struct Verdict {
    const char* mark;
    const char* message;
};
constexpr Verdict kAccountVerdict{"tt1", "tt3"};
constexpr Verdict kPasswordVerdict{"tt2", "tt4"};
constexpr int kMessageOutline = 8;
constexpr engine::Point kMessagePosition{0, 5};

constexpr std::array kHttpReplies{AccountRequest::Register, AccountRequest::CheckAccount,
                                  AccountRequest::CheckPassword};
constexpr uint16_t kRegistrationFlag = 1;
/// The channels whose Taiwan SDK also wants the build's recharge label.
constexpr std::array kLabelledChannels{1170, 1234, 1235};

const PublicConst& build() {
    return *PublicConst::getInstance();
}

bool isOwnStyle() {
    return !ThirdSdkMgr::isBDDKCocode() && !ThirdSdkMgr::isTCVersion();
}

void clearVerdict(LayoutView layout, const Verdict& verdict) {
    layout.empty(verdict.mark);
    layout.empty(verdict.message);
}

void showVerdict(LayoutView layout, const Verdict& verdict, bool ok, const std::string& message) {
    showCheckMark(layout, verdict.mark, ok);
    layout.empty(verdict.message);
    if (ok)
        return;
    auto* view = TextShow::node(int(layout.sizeOf(verdict.message).width), kMessageOutline);
    view->getLayer()->setAntialias(true);
    view->setText(message, rgb::kRed, qv::TextAnchor::Left);
    view->setPosition(kMessagePosition);
    layout.fill(verdict.message, view);
}

std::string refusalIn(NetPackage& package) {
    return package.succeeded() ? std::string() : package.popString();
}

bool require(bool condition, TextId complaint) {
    if (!condition)
        showError(complaint);
    return condition;
}

} // namespace

AccountRegistrationScene* AccountRegistrationScene::node(bool tw) {
    return engine::create<AccountRegistrationScene>(tw);
}

bool AccountRegistrationScene::init() {
    if (!Layer::init())
        return false;
    setScaleY(-1);
    const bool built = isOwnStyle() ? initUI_QV() : ThirdSdkMgr::isBDDKCocode() ? initUI_BDDK() : initUI_TW();
    if (built)
        layout_.setChecked(kAgreed, true);
    routeTaps(layout_);
    routeTaps(agreement_);
    return true;
}

void AccountRegistrationScene::routeTaps(Layout& layout) {
    layout.onTap("button", {this, &AccountRegistrationScene::onRegister});
    layout.onTap("close", {this, &AccountRegistrationScene::onClose});
    layout.onTap("input1", [this] { accountInput_.hideHint(); });
    layout.onTap("input2", [this] { passwordInput_.hideHint(); });
    layout.onTap("kuang8", {this, &AccountRegistrationScene::showAgreement});
}

bool AccountRegistrationScene::initUI_QV() {
    if (!layout_.open(*this, kLayout))
        return false;
    accountInput_.build(layout_, kAccountField, {.maxCharacters = 11, .keyboard = Keyboard::Letters}, *this);
    passwordInput_.build(layout_, kPasswordField,
                         {.maxCharacters = 13, .keyboard = Keyboard::Letters, .secret = true}, *this);
    return true;
}

bool AccountRegistrationScene::initUI_BDDK() {
    if (!layout_.open(*this, kBddkLayout))
        return false;
    accountInput_.build(layout_, kAccountField, {.maxCharacters = 14}, *this);
    passwordInput_.build(layout_, kPasswordField, {.maxCharacters = 16, .secret = true}, *this);
    return true;
}

bool AccountRegistrationScene::initUI_TW() {
    if (!layout_.open(*this, kLayout))
        return false;
    accountInput_.build(layout_, kAccountField, {.maxCharacters = 40}, *this);
    passwordInput_.build(layout_, kPasswordField, kTaiwanPassword, *this);
    initTextInput();
    return true;
}

void AccountRegistrationScene::initTextInput() {
    confirmInput_.build(layout_, kConfirmationField, kTaiwanPassword, *this);
}

void AccountRegistrationScene::onEnter() {
    Layer::onEnter();
    if (build().getLoginType() == PublicConst::kLoginOverHttp) {
        for (const AccountRequest id : kHttpReplies)
            HttpServiceController::getInstance()->addHTTPPackageListener(id, this);
    } else if (build().getLoginType() == PublicConst::kLoginOverSocket) {
        replies_.onAnswer(msg::CheckAccountReply, [this](NetPackage& package) {
            showCheckAccount(package.succeeded(), refusalIn(package));
        });
        replies_.onAnswer(msg::CheckPassReply, [this](NetPackage& package) {
            showCheckPass(package.succeeded(), refusalIn(package));
        });
        replies_.on(msg::AccountRegestrationReply,
                    [](NetPackage& package) { showError(package.popString()); });
    }
}

void AccountRegistrationScene::onExit() {
    Layer::onExit();
    replies_.stopAll();
    if (build().getLoginType() == PublicConst::kLoginOverHttp) {
        for (const AccountRequest id : kHttpReplies)
            HttpServiceController::getInstance()->removeHTTPPackageListener(id, this);
    }
}

void AccountRegistrationScene::reset() {
    for (AccountField* field : {&accountInput_, &passwordInput_, &confirmInput_})
        field->clear();
    clearVerdict(layout_, kAccountVerdict);
    clearVerdict(layout_, kPasswordVerdict);
}

void AccountRegistrationScene::onClose() {
    if (agreement_ && agreement_.surface()->isVisible())
        return showAgreementOverForm(false);
    if (enterLog_ != LoginScene::kLoginMenu && enterLog_ != LoginScene::kAccountEntry)
        return;
    LoginScene::show(LoginScene::Tag(enterLog_));
    setVisible(false);
}

void AccountRegistrationScene::showAgreement() {
    if (!agreement_ && !agreement_.open(*this, AccountAgreement::kLayout))
        return;
    showAgreementOverForm(true);
}

// While the agreement is open, nothing of the form beneath it can be touched, whatever its layout lets
// through.
void AccountRegistrationScene::showAgreementOverForm(bool shown) {
    agreement_.surface()->setVisible(shown);
    if (ui::UESurfaceNode* form = layout_.surface())
        form->setforceDisableAllTouch(shown);
}

// The server's checks

bool AccountRegistrationScene::attachWithIME(qv::UICompoment* component) {
    for (const AccountField* field : {&accountInput_, &passwordInput_, &confirmInput_}) {
        if (field->is(component))
            field->hideHint();
    }
    return true;
}

bool AccountRegistrationScene::detachWithIME(qv::UICompoment* component) {
    const auto leave = [this](const AccountField& field, const Verdict& verdict, auto check) {
        if (field.empty()) {
            field.revealHintIfEmpty();
            clearVerdict(layout_, verdict);
        } else if (isOwnStyle()) {
            showNetWait();
            check(field.text());
        }
    };
    if (accountInput_.is(component))
        leave(accountInput_, kAccountVerdict, checkAccount);
    else if (passwordInput_.is(component))
        leave(passwordInput_, kPasswordVerdict, checkPassword);
    else if (confirmInput_.is(component))
        confirmInput_.revealHintIfEmpty();
    return true;
}

void AccountRegistrationScene::checkAccount(const std::string& account) {
    if (build().getLoginType() == PublicConst::kLoginOverHttp)
        HttpServiceController::getInstance()->checkAccount(build().getAppid(), account);
    else if (build().getLoginType() == PublicConst::kLoginOverSocket)
        SendHandler::checkAccount(account);
}

void AccountRegistrationScene::checkPassword(const std::string& password) {
    if (build().getLoginType() == PublicConst::kLoginOverHttp)
        HttpServiceController::getInstance()->checkPWD(build().getAppid(), password);
    else if (build().getLoginType() == PublicConst::kLoginOverSocket)
        SendHandler::checkPass(password);
}

void AccountRegistrationScene::onHttpReceived(const HttpResponsetPacket& packet) {
    if (packet.type != AccountRequest::CheckAccount && packet.type != AccountRequest::CheckPassword)
        return;
    closeNetWait();
    const AccountServiceReply reply(packet.data);
    if (packet.type == AccountRequest::CheckAccount)
        showCheckAccount(reply.succeeded(), reply.message());
    else
        showCheckPass(reply.succeeded(), reply.message());
}

void AccountRegistrationScene::showCheckAccount(bool ok, const std::string& message) {
    accountChecked_ = ok;
    showVerdict(layout_, kAccountVerdict, ok, message);
}

void AccountRegistrationScene::showCheckPass(bool ok, const std::string& message) {
    passwordChecked_ = ok;
    showVerdict(layout_, kPasswordVerdict, ok, message);
}

// Registering

bool AccountRegistrationScene::isFilledIn() const {
    return require(layout_.isChecked(kAgreed), kAgreementNotAccepted) &&
           require(!accountInput_.empty(), kNoAccount) && require(!passwordInput_.empty(), kNoPassword);
}

void AccountRegistrationScene::onRegister(Component& component) {
    if (ThirdSdkMgr::isBDDKCocode())
        onTouchFrom_bddk(component.getName(), component);
    else if (ThirdSdkMgr::isTCVersion())
        onTouchFrom_tw(component.getName(), component);
    else
        onTouchFrom(component.getName(), component);
}

void AccountRegistrationScene::onTouchFrom(const std::string&, Component&) {
    if (isFilledIn() && accountChecked_ && passwordChecked_)
        sendRegistration();
}

void AccountRegistrationScene::onTouchFrom_bddk(const std::string&, Component&) {
    if (isFilledIn())
        sendRegistration();
}

void AccountRegistrationScene::onTouchFrom_tw(const std::string&, Component&) {
    if (!isFilledIn() || !require(!confirmInput_.empty(), kNoConfirmation) ||
        !require(confirmInput_.text() == passwordInput_.text(), kPasswordsDiffer))
        return;
    showNetWait();
    if (std::ranges::count(kLabelledChannels, build().getCocode()) > 0)
        Sdk_tw::getInstance()->registerAccountForHW(accountInput_.text(), passwordInput_.text(),
                                                    RegisterCallBack, build().getRechargeFun());
    else
        Sdk_tw::getInstance()->registerAccount(accountInput_.text(), passwordInput_.text(), RegisterCallBack);
}

void AccountRegistrationScene::sendRegistration() const {
    showNetWait();
    accountRegestration(accountInput_.text(), passwordInput_.text(), build().getCocode(), kRegistrationFlag,
                        qv::PlatformHelper::getDeviceUUID(), MainController::userData->playedOffline);
}

void AccountRegistrationScene::accountRegestration(const std::string& account, const std::string& password,
                                                   uint16_t channel, uint16_t flag,
                                                   const std::string& deviceId, uint8_t playedOffline) {
    if (build().getLoginType() == PublicConst::kLoginOverHttp) {
        tellWhenUnsent(HttpServiceController::getInstance()->accountRegist(
            account, password, build().getAppid(), channel, ThirdSdkMgr::isBDDKCocode(),
            build().getPlatform(), deviceId));
    } else if (build().getLoginType() == PublicConst::kLoginOverSocket) {
        SendHandler::AccountRegestration(account, password, channel, flag, deviceId, playedOffline);
    }
}

} // namespace quivane
