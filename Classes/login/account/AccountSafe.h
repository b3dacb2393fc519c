#pragma once

// Account security: a menu of forms that change the password, bind a phone number to the account, unbind it,
// and ask for a lost password. Binding and unbinding each lead to a second form, for the code that the phone
// receives.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/login/account/AccountField.h"
#include "engine/scene/Layer.h"

#include <array>
#include <optional>

namespace quivane {

class AccountSafe : public engine::Layer, public HTTPPackageListener, public qv::IMEListener {
public:
    /// Without its menu's layout, which the loader reports, the screen stands with nothing to touch.
    static AccountSafe* create();

    /// Whether `input` has that many bytes, all of them digits or, with `withLetters`, ASCII letters.
    static bool isCorrectInput(size_t minLength, size_t maxLength, std::string_view input, bool withLetters);

    AccountSafe();
    ~AccountSafe() override;
    bool init() override;

    void changePass() { open(kChangePassword, false); }
    /// The traditional-Chinese editions' form, which has a fourth field to repeat the new password in, and
    /// goes to their SDK.
    void chargePass_tw() { open(kChangePassword, true); }
    void accountBind() { open(kBind); }
    void accountDisBInd() { open(kUnbind); }
    void findAccountPass() { open(kFindPassword); }
    void accountBindConfirm() { open(kBindCode); }
    void accountDisBIndConfrim() { open(kUnbindCode); }

    // The inputs. Each is null until its form has been opened.
    TextInputUI* getQVuserName() const { return inputOf(kChangePassword, kAccount); }
    TextInputUI* getQVpassWord() const { return inputOf(kChangePassword, kPassword); }
    TextInputUI* getQVpassWordNew() const { return inputOf(kChangePassword, kNewPassword); }
    TextInputUI* getQVpassWordNewConfirm() const { return inputOf(kChangePassword, kRepetition); }
    TextInputUI* getQVuserNameBind() const { return inputOf(kBind, kAccount); }
    TextInputUI* getQVpassWordBInd() const { return inputOf(kBind, kPassword); }
    TextInputUI* getQVpassWordNewBind() const { return inputOf(kBind, kPhone); }
    TextInputUI* getQVuserNameDisBind() const { return inputOf(kUnbind, kAccount); }
    TextInputUI* getQVpassWordDisBInd() const { return inputOf(kUnbind, kPassword); }
    TextInputUI* getQVpassWordNewDIsBind() const { return inputOf(kUnbind, kPhone); }
    TextInputUI* getQVPhoneNum() const { return inputOf(kFindPassword, kOnly); }
    TextInputUI* getQVcheckCodeBind() const { return inputOf(kBindCode, kOnly); }
    TextInputUI* getQVcheckCodeDisBInd() const { return inputOf(kUnbindCode, kOnly); }

    void setQVuserName(TextInputUI* input) { setInput(kChangePassword, kAccount, input); }
    void setQVpassWord(TextInputUI* input) { setInput(kChangePassword, kPassword, input); }
    void setQVpassWordNew(TextInputUI* input) { setInput(kChangePassword, kNewPassword, input); }
    void setQVpassWordNewConfirm(TextInputUI* input) { setInput(kChangePassword, kRepetition, input); }
    void setQVuserNameBind(TextInputUI* input) { setInput(kBind, kAccount, input); }
    void setQVpassWordBInd(TextInputUI* input) { setInput(kBind, kPassword, input); }
    void setQVpassWordNewBind(TextInputUI* input) { setInput(kBind, kPhone, input); }
    void setQVuserNameDisBind(TextInputUI* input) { setInput(kUnbind, kAccount, input); }
    void setQVpassWordDisBInd(TextInputUI* input) { setInput(kUnbind, kPassword, input); }
    void setQVpassWordNewDIsBind(TextInputUI* input) { setInput(kUnbind, kPhone, input); }
    void setQVPhoneNum(TextInputUI* input) { setInput(kFindPassword, kOnly, input); }
    void setQVcheckCodeBind(TextInputUI* input) { setInput(kBindCode, kOnly, input); }
    void setQVcheckCodeDisBInd(TextInputUI* input) { setInput(kUnbindCode, kOnly, input); }

    /// Shows or hides the warning marker of the form shown.
    void inputCheck();
    /// Tells the player of the first rule that the form shown breaks.
    void showWarning();

    /// Submits the form that is shown.
    void dofunc();
    void modiPass();
    void modiPass_tw();
    void accBindButton();
    void accBindButton_tw();

    // The requests, each to the account service or over the socket, as the login type says.
    static void changePassword(const std::string& account, const std::string& password,
                               const std::string& newPassword, const std::string& newAgain);
    static void getBindingCode(const std::string& account, const std::string& password,
                               const std::string& phone);
    static void bindingMobile(const std::string& account, const std::string& password,
                              const std::string& code);
    static void getDisBindingCode(const std::string& account, const std::string& password,
                                  const std::string& phone);
    static void disBindingMobile(const std::string& account, const std::string& password,
                                 const std::string& code);
    static void getPasswordBack(const std::string& phone);

    void onHttpReceived(const HttpResponsetPacket& packet) override;
    bool attachWithIME(qv::UICompoment* component) override;
    bool detachWithIME(qv::UICompoment* component) override;
    /// Nothing changes with time.
    void update(float) override {}

    /// Listens for the replies of the login type. The constructor calls it, the destructor the other.
    void addPackageListener();
    void removePackageListener();

private:
    enum FormId { kChangePassword, kBind, kUnbind, kFindPassword, kBindCode, kUnbindCode, kFormCount };
    /// The places of the fields in their forms.
    enum Field {
        kOnly = 0,
        kAccount = 0,
        kPassword,
        kNewPassword,
        kPhone = kNewPassword,
        kRepetition,
        kMaxFields
    };

    struct Description;

    /// Loaded when it is first opened, and from then on only shown and hidden.
    struct Form {
        Layout layout;
        std::array<AccountField, kMaxFields> fields;
        /// In the form of the traditional-Chinese editions.
        bool taiwan = false;
    };

    static Description describe(FormId id, bool taiwan);
    TextInputUI* inputOf(FormId id, Field field) const { return forms_[id].fields[field].input(); }
    void setInput(FormId id, Field field, TextInputUI* input) { forms_[id].fields[field].setInput(input); }

    /// In the edition's form. Once built, a form keeps the form it was built in.
    void open(FormId id);
    void open(FormId id, bool taiwan);
    bool build(FormId id, bool taiwan);
    /// Forgets what was typed, but for the account.
    void leave(FormId id);
    /// Shows or hides the menu's main root.
    void showMenu(bool visible);
    bool isMenuShown() const;
    void onClose();
    /// `codeForm` is where the code that has been sent is typed.
    void onCodeSent(NetPackage& package, FormId codeForm);

    /// The complaint about the first field that breaks its rule.
    std::optional<TextId> brokenRule(FormId id) const;

    /// Tells the player of the first empty field.
    bool isFilledIn() const;
    std::string typed(FormId id, Field field) const { return forms_[id].fields[field].text(); }
    /// Of the form that asks for a code.
    void rememberAccount(FormId id);

    Layout menu_;
    std::array<Form, kFormCount> forms_;
    /// None while the menu is.
    std::optional<FormId> shown_;
    Replies replies_;
    // Of the last request for a code, which the code is sent with.
    std::string bindUserName_;
    std::string bindPassword_;
};

} // namespace quivane
