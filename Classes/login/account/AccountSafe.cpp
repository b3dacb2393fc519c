/*
 * Runs the account security screen as a menu plus six forms that share one set of routines:
 * describe() gives a form's layout and its lines, and build(), isFilledIn() and brokenRule() walk
 * those lines by place. open() loads a form on first use and records it in shown_, which dofunc(),
 * inputCheck() and onClose() read to learn what they act on. A submit goes out over HTTP or the
 * socket as the login type says, while two of the traditional-Chinese forms go to the Taiwan SDK.
 * When a code has been sent, the reply opens the form for it, and that form submits the code with
 * the account and password kept from the request.
 */
#include "Classes/login/account/AccountSafe.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/login/AccountServiceReply.h"
#include "Classes/login/AccountServiceRequest.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/net/HttpServiceController.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/account.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"
#include "quivanelab/uiedit/screen/UESurfaceNode.h"

#include <algorithm>

namespace quivane {
namespace {

using Keyboard = AccountField::Keyboard;

// These five are what isFilledIn() says about an empty field; a field that is filled but breaks
// its rule is reported by showWarning() with the rule's own complaint.
constexpr TextId kNoPassword{TextFile::Warning, 132};
constexpr TextId kNoAccount{TextFile::Warning, 134};
constexpr TextId kNoNewPassword{TextFile::Warning, 163};
constexpr TextId kNoPhone{TextFile::Warning, 164};
constexpr TextId kNoCode{TextFile::Warning, 165};

// One component in two roles: inputCheck() shows or hides it, and a tap on it runs showWarning().
constexpr char kWarningMarker[] = "button7";

// Adding and removing listeners both walk this list, so a reply added here is also taken away in
// the destructor.
constexpr std::array kHttpReplies{AccountRequest::RecoverPassword, AccountRequest::BindingCode,
                                  AccountRequest::BindMobile, AccountRequest::UnbindingCode,
                                  AccountRequest::UnbindMobile};
/// The channel whose Taiwan SDK also wants the build's recharge label.
constexpr int16_t kLabelledChannel = 1170;

/// Only drives the warning marker: the server decides what it takes.
struct Rule {
    // Lengths are in bytes and both ends are allowed: with 6 and 13, a text of 6 or 13 passes, one
    // of 5 or 14 does not.
    size_t minLength;
    size_t maxLength;
    // Without letters only the digits 0 to 9 pass, which is how the phone rule differs from the
    // others.
    bool withLetters;
    TextId complaint;
};
constexpr Rule kAccountRule{6, 13, true, {TextFile::Warning, 233}};
constexpr Rule kPasswordRule{6, 13, true, {TextFile::Warning, 234}};
constexpr Rule kNewPasswordRule{6, 13, true, {TextFile::Warning, 235}};
constexpr Rule kPhoneRule{9, 11, false, {TextFile::Warning, 236}};

// The position of a line in its form is also its Field value, so lines cannot be reordered without
// changing the enum.
struct Line {
    AccountField::Style style;
    TextId whenEmpty;
    // Null means that the field only has to be filled in; it never raises the warning marker.
    const Rule* rule = nullptr;
};
constexpr AccountField::Style kSecret{13, Keyboard::Letters, true};
// This line and the mail one must point to the very same rule object, because isAboutAnAccount()
// recognises an account form by that address.
constexpr Line kAccountLine{{13, Keyboard::Letters}, kNoAccount, &kAccountRule};
constexpr Line kMailAccountLine{{40, Keyboard::Letters}, kNoAccount, &kAccountRule};
constexpr Line kPasswordLine{kSecret, kNoPassword, &kPasswordRule};
constexpr Line kNewPasswordLine{kSecret, kNoNewPassword, &kNewPasswordRule};
/// Only the traditional-Chinese editions have it.
constexpr Line kRepetitionLine{kSecret, kNoNewPassword};
constexpr Line kPhoneLine{{11, Keyboard::Phone}, kNoPhone, &kPhoneRule};
// Has no rule: the form that asks for a lost password has no warning marker to drive.
constexpr Line kRecoveryPhoneLine{{13, Keyboard::Phone}, kNoPhone};
constexpr Line kBindCodeLine{{6}, kNoCode};
constexpr Line kUnbindCodeLine{{6, Keyboard::Letters}, kNoCode};

// Not the opposite of overSocket(): with a login type that is neither, the requests send nothing
// and no listener is added.
bool overHttp() {
    return PublicConst::getInstance()->getLoginType() == PublicConst::kLoginOverHttp;
}

bool overSocket() {
    return PublicConst::getInstance()->getLoginType() == PublicConst::kLoginOverSocket;
}

HttpServiceController& service() {
    return *HttpServiceController::getInstance();
}

int appid() {
    return PublicConst::getInstance()->getAppid();
}

// Takes the string at the package's current position, so a caller must first skip whatever stands
// before the message.
void showMessage(NetPackage& package) {
    showError(package.popString());
}

} // namespace

// Built anew on each call of describe(). There must be at least one line, since isAboutAnAccount()
// looks at the first without checking.
struct AccountSafe::Description {
    const char* layout;
    std::vector<Line> lines;

    /// Such a form begins with the account, and has the warning marker.
    bool isAboutAnAccount() const { return lines.front().rule == &kAccountRule; }
};

// `taiwan` has to be the flag the form was built with, not the present edition, or the lines no
// longer match the fields on screen. Callers that deal with a built form therefore pass the flag
// stored in it.
AccountSafe::Description AccountSafe::describe(FormId id, bool taiwan) {
    const Line& account = taiwan ? kMailAccountLine : kAccountLine;
    switch (id) {
    case kChangePassword: {
        // The lines land on kAccount 0, kPassword 1 and kNewPassword 2, and the repetition, if
        // added, on kRepetition 3. In the binding forms place 2 is kPhone, which has the same
        // value as kNewPassword.
        Description form{"denglu_ui/ui_xiugaimima.gui.xml", {account, kPasswordLine, kNewPasswordLine}};
        if (taiwan)
            form.lines.push_back(kRepetitionLine);
        return form;
    }
    case kBind:
        return {"denglu_ui/ui_zhanghaobangding1.gui.xml", {account, kPasswordLine, kPhoneLine}};
    case kUnbind:
        return {"denglu_ui/ui_jiechubangding1.gui.xml", {kAccountLine, kPasswordLine, kPhoneLine}};
    case kFindPassword:
        return {"denglu_ui/ui_zhaohuizhangmi.gui.xml", {kRecoveryPhoneLine}};
    case kBindCode:
        return {"denglu_ui/ui_zhanghaobangding2.gui.xml", {kBindCodeLine}};
    // Stands for kUnbindCode, the one form without a case of its own.
    default:
        return {"denglu_ui/ui_jiechubangding2.gui.xml", {kUnbindCodeLine}};
    }
}

AccountSafe* AccountSafe::create() {
    return engine::create<AccountSafe>();
}

AccountSafe::AccountSafe() {
    addPackageListener();
}

AccountSafe::~AccountSafe() {
    removePackageListener();
}

bool AccountSafe::init() {
    if (!Layer::init())
        return false;
    setScaleY(-1);
    (void)menu_.open(*this, "denglu_ui/ui_zhanghaoanquan.gui.xml");
    // The edition is asked at the tap, and chooses which variant of the form is built if none has
    // been yet.
    menu_.onTap("button3", [this] { ThirdSdkMgr::isTCVersion() ? chargePass_tw() : changePass(); });
    menu_.onTap("button0", {this, &AccountSafe::accountBind});
    menu_.onTap("button1", {this, &AccountSafe::accountDisBInd});
    menu_.onTap("button4", {this, &AccountSafe::findAccountPass});
    menu_.onTap("close", {this, &AccountSafe::onClose});
    // Requests over the socket need a connection, so it is started with the screen rather than at
    // the first submit.
    if (overSocket())
        MainController::getInstance()->netConnect();
    return true;
}

// Opening and closing

void AccountSafe::open(FormId id) {
    open(id, ThirdSdkMgr::isTCVersion());
}

// One form stands at a time. A code's reply that comes after the player went on to another form or back to
// the menu would otherwise leave two layouts up, whose shared "button6" submits the first form in order
// rather than the code that was typed.
void AccountSafe::open(FormId id, bool taiwan) {
    // Emptying shown_ before the build means that a form whose layout fails to load is never taken
    // for the one shown, and dofunc() and inputCheck() then do nothing. The old form is hidden but
    // keeps its text, which is why closing a code form brings back the binding form as it was
    // filled in.
    if (shown_)
        forms_[*std::exchange(shown_, std::nullopt)].layout.surface()->setVisible(false);
    showMenu(false);
    if (!forms_[id].layout && !build(id, taiwan))
        return;
    forms_[id].layout.surface()->setVisible(true);
    shown_ = id;
    // Comes after shown_ is set, since it looks there for the form whose marker it updates.
    inputCheck();
}

bool AccountSafe::build(FormId id, bool taiwan) {
    const Description description = describe(id, taiwan);
    // These are references into forms_, so the layout opened and the flag set here stay with the
    // form. The flag is written only once the layout has loaded.
    auto& [layout, fields, builtForTaiwan] = forms_[id];
    if (!layout.open(*this, description.layout))
        return false;
    builtForTaiwan = taiwan;
    // Places count from 0 but the fields are built with numbers from 1: the four lines of the
    // traditional-Chinese password form take places 0 to 3 and numbers 1 to 4.
    for (size_t place = 0; place < description.lines.size(); ++place)
        fields[place].build(layout, int(place + 1), description.lines[place].style, *this);
    // Only a form that begins with the account is prefilled, because place 0 of the others holds a
    // phone number or a code. It happens once, at the build; leave() keeps the account after that.
    if (const std::string& account = MainController::loginData->account;
        description.isAboutAnAccount() && !account.empty())
        fields[kAccount].setText(account);
    layout.onTap("button6", {this, &AccountSafe::dofunc});
    layout.onTap(kWarningMarker, {this, &AccountSafe::showWarning});
    layout.onTap("close", {this, &AccountSafe::onClose});
    return true;
}

void AccountSafe::leave(FormId id) {
    auto& [layout, fields, taiwan] = forms_[id];
    if (!layout)
        return;
    layout.surface()->setVisible(false);
    // An account form is cleared from place 1 on, so the account survives, and any other form from
    // place 0. The loop runs over all four places, including those for which the form built no
    // field.
    for (size_t place = describe(id, taiwan).isAboutAnAccount() ? kPassword : kOnly; place < fields.size();
         ++place)
        fields[place].clear();
}

void AccountSafe::showMenu(bool visible) {
    if (auto* root = menu_.mainRoot())
        root->setVisible(visible);
}

// The menu's visibility, not shown_, tells onClose() whether to leave the screen or to step back
// within it. A menu without a root counts as not shown.
bool AccountSafe::isMenuShown() const {
    const engine::Node* root = menu_.mainRoot();
    return root && root->isVisible();
}

void AccountSafe::onClose() {
    if (isMenuShown()) {
        setVisible(false);
        return LoginScene::show(LoginScene::kAccountEntry);
    }
    // Closing steps back one level: from a code form to the form that asked for the code, with
    // what was typed there still in place, and from any other form to the menu.
    const std::optional<FormId> closed = std::exchange(shown_, std::nullopt);
    if (closed == kBindCode || closed == kUnbindCode) {
        leave(*closed);
        return open(closed == kBindCode ? kBind : kUnbind);
    }
    // A code's reply may have opened its form over another one, which is left behind as well.
    for (const FormId id : {kChangePassword, kBind, kUnbind, kFindPassword})
        leave(id);
    for (const FormId id : {kBindCode, kUnbindCode}) {
        if (forms_[id].layout)
            forms_[id].layout.surface()->setVisible(false);
    }
    showMenu(true);
}

// Typing

bool AccountSafe::attachWithIME(qv::UICompoment* component) {
    for (const Form& form : forms_) {
        for (const AccountField& field : form.fields) {
            if (field.is(component))
                field.hideHint();
        }
    }
    return true;
}

// Hints come back only in a form that is visible. The marker is brought up to date here, when
// typing ends, and not at each key.
bool AccountSafe::detachWithIME(qv::UICompoment*) {
    for (const Form& form : forms_) {
        if (!form.layout || !form.layout.surface()->isVisible())
            continue;
        for (const AccountField& field : form.fields)
            field.revealHintIfEmpty();
    }
    inputCheck();
    return true;
}

bool AccountSafe::isCorrectInput(size_t minLength, size_t maxLength, std::string_view input,
                                 bool withLetters) {
    // Compares bytes with ASCII ranges, so any byte of a multi-byte UTF-8 character fails, as do
    // spaces and punctuation. For example "abc123" passes the account rule, while "12345678a"
    // fails the phone rule by its letter although its 9 bytes are enough.
    const auto isAllowed = [withLetters](char c) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        return (c >= '0' && c <= '9') || (withLetters && letter);
    };
    return input.size() >= minLength && input.size() <= maxLength && std::ranges::all_of(input, isAllowed);
}

std::optional<TextId> AccountSafe::brokenRule(FormId id) const {
    const std::vector<Line> lines = describe(id, forms_[id].taiwan).lines;
    // Stops at the first broken rule in field order: with a 5-byte account and a 4-byte password,
    // only the account's complaint is returned.
    for (size_t place = 0; place < lines.size(); ++place) {
        const Rule* rule = lines[place].rule;
        const std::string input = forms_[id].fields[place].text();
        if (rule && !isCorrectInput(rule->minLength, rule->maxLength, input, rule->withLetters))
            return rule->complaint;
    }
    return std::nullopt;
}

void AccountSafe::inputCheck() {
    // The other forms are skipped because they have no marker. In the traditional-Chinese editions
    // the marker is hidden whatever was typed.
    if (shown_ && describe(*shown_, forms_[*shown_].taiwan).isAboutAnAccount())
        forms_[*shown_].layout.setVisible(kWarningMarker, !ThirdSdkMgr::isTCVersion() && brokenRule(*shown_));
}

void AccountSafe::showWarning() {
    // Checks the form afresh instead of keeping the result of inputCheck(), so the complaint fits
    // the text as it stands at the tap.
    if (const auto complaint = shown_ ? brokenRule(*shown_) : std::nullopt)
        showError(*complaint);
}

// Submitting

bool AccountSafe::isFilledIn() const {
    // Needs shown_ to hold a form, which dofunc() makes sure of before it calls.
    const std::vector<Line> lines = describe(*shown_, forms_[*shown_].taiwan).lines;
    for (size_t place = 0; place < lines.size(); ++place) {
        if (forms_[*shown_].fields[place].empty()) {
            showError(lines[place].whenEmpty);
            return false;
        }
    }
    return true;
}

void AccountSafe::dofunc() {
    if (!shown_ || !isFilledIn())
        return;
    const bool taiwan = forms_[*shown_].taiwan;
    // Branches off before the wait is shown, because accBindButton_tw() returns without a request
    // when the two passwords differ and would otherwise leave the wait up.
    if (taiwan && shown_ == kBind)
        return accBindButton_tw();

    showNetWait();
    switch (*shown_) {
    case kChangePassword:
        return taiwan ? modiPass_tw() : modiPass();
    case kBind:
        return accBindButton();
    case kUnbind:
        // Must come before the request, which is sent with the two remembered strings.
        rememberAccount(kUnbind);
        return getDisBindingCode(bindUserName_, bindPassword_, typed(kUnbind, kPhone));
    case kFindPassword:
        return getPasswordBack(typed(kFindPassword, kOnly));
    case kBindCode:
        return bindingMobile(bindUserName_, bindPassword_, typed(kBindCode, kOnly));
    default:
        return disBindingMobile(bindUserName_, bindPassword_, typed(kUnbindCode, kOnly));
    }
}

// Keeps copies, because onClose() clears the password field while the reply is still on its way,
// and the code form has no account fields of its own. Binding and unbinding share the pair, so the
// later request replaces the earlier one's.
void AccountSafe::rememberAccount(FormId id) {
    bindUserName_ = typed(id, kAccount);
    bindPassword_ = typed(id, kPassword);
}

void AccountSafe::modiPass() {
    // This form has a single field for the new password, so the same text also serves as its
    // repetition.
    const std::string newPassword = typed(kChangePassword, kNewPassword);
    changePassword(typed(kChangePassword, kAccount), typed(kChangePassword, kPassword), newPassword,
                   newPassword);
}

void AccountSafe::modiPass_tw() {
    Sdk_tw::modificationPass(typed(kChangePassword, kAccount), typed(kChangePassword, kPassword),
                             typed(kChangePassword, kNewPassword), ModificationPassCallBack);
}

void AccountSafe::accBindButton() {
    rememberAccount(kBind);
    getBindingCode(bindUserName_, bindPassword_, typed(kBind, kPhone));
}

void AccountSafe::accBindButton_tw() {
    // In these editions the form registers an account, and its third field repeats the password.
    if (typed(kBind, kPassword) != typed(kBind, kPhone))
        return;
    rememberAccount(kBind);
    // dofunc() left this to be done here, once the passwords are known to agree.
    showNetWait();
    const PublicConst& constants = *PublicConst::getInstance();
    if (constants.getCocode() == kLabelledChannel)
        Sdk_tw::registerAccountForHW(bindUserName_, bindPassword_, RegisterCallBack,
                                     constants.getRechargeFun());
    else
        Sdk_tw::registerAccount(bindUserName_, bindPassword_, RegisterCallBack);
}

// Requests

void AccountSafe::changePassword(const std::string& account, const std::string& password,
                                 const std::string& newPassword, const std::string& newAgain) {
    // Over HTTP the repetition is dropped; only the socket message carries it.
    if (overHttp())
        tellWhenUnsent(service().changePassword(appid(), account, password, newPassword));
    else if (overSocket())
        SendHandler::changePass(account, password, newPassword, newAgain);
}

void AccountSafe::getBindingCode(const std::string& account, const std::string& password,
                                 const std::string& phone) {
    if (overHttp())
        tellWhenUnsent(service().getBindingCode(appid(), account, password, phone));
    else if (overSocket())
        SendHandler::mobileBind(account, password, phone);
}

void AccountSafe::bindingMobile(const std::string& account, const std::string& password,
                                const std::string& code) {
    if (overHttp())
        tellWhenUnsent(service().bindingMobile(appid(), account, password, code));
    else if (overSocket())
        SendHandler::bindCheckCode(account, password, code);
}

void AccountSafe::getDisBindingCode(const std::string& account, const std::string& password,
                                    const std::string& phone) {
    if (overHttp())
        tellWhenUnsent(service().getDisBindingCode(appid(), account, password, phone));
    else if (overSocket())
        SendHandler::mobileDisBind(account, password, phone);
}

void AccountSafe::disBindingMobile(const std::string& account, const std::string& password,
                                   const std::string& code) {
    if (overHttp())
        tellWhenUnsent(service().disBindingMobile(appid(), account, password, code));
    else if (overSocket())
        SendHandler::disBindCheckCode(account, password, code);
}

void AccountSafe::getPasswordBack(const std::string& phone) {
    if (overHttp())
        service().getPasswordBack(appid(), phone);
    else if (overSocket())
        SendHandler::findAccountPass(phone);
}

// Replies. That to a change of password goes to the login scene.

void AccountSafe::addPackageListener() {
    if (overHttp()) {
        for (const AccountRequest id : kHttpReplies)
            service().addHTTPPackageListener(id, this);
    } else if (overSocket()) {
        // The message stands behind one 32-bit value here, 4 bytes, and behind two in the
        // unbinding reply, 8 bytes. Both have to be skipped before onCodeSent() reads the text.
        replies_.onAnswer(msg::MobileBindReply, [this](NetPackage& package) {
            package.skip(sizeof(uint32_t));
            onCodeSent(package, kBindCode);
        });
        replies_.onAnswer(msg::MobileDisBindReply, [this](NetPackage& package) {
            package.skip(2 * sizeof(uint32_t));
            onCodeSent(package, kUnbindCode);
        });
        for (const MessageType type :
             {msg::BindCheckCodeReply, msg::DisBindCheckCodeReply, msg::FindAccountPassReply})
            replies_.onAnswer(type, [](NetPackage& package) { showMessage(package); });
    }
}

void AccountSafe::removePackageListener() {
    replies_.stopAll();
    if (overHttp()) {
        for (const AccountRequest id : kHttpReplies)
            service().removeHTTPPackageListener(id, this);
    }
}

void AccountSafe::onCodeSent(NetPackage& package, FormId codeForm) {
    // The form is opened only on success, but the server's message is shown either way; after a
    // refusal the player stays on the form already open.
    if (package.succeeded())
        open(codeForm);
    showMessage(package);
}

void AccountSafe::onHttpReceived(const HttpResponsetPacket& packet) {
    const AccountServiceReply reply(packet.data);
    // The wait is taken down for every reply, whether it succeeded or not, before a form or a
    // message comes up.
    closeNetWait();
    if (reply.succeeded() && packet.type == AccountRequest::BindingCode)
        accountBindConfirm();
    else if (reply.succeeded() && packet.type == AccountRequest::UnbindingCode)
        accountDisBIndConfrim();
    showError(reply.message());
}

} // namespace quivane
