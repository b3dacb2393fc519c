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
    /// Null without its layout.
    static AccountSafe* create();

    /// Whether `input` has that many bytes, all of them digits or, with `withLetters`, ASCII letters.
    static bool isCorrectInput(size_t minLength, size_t maxLength, std::string_view input, bool withLetters);

    AccountSafe();
    bool init() override;

    void changePass() { open(kChangePassword); }
    void accountBind() { open(kBind); }
    void accountDisBInd() { open(kUnbind); }
    void findAccountPass() { open(kFindPassword); }
    void accountBindConfirm() { open(kBindCode); }
    void accountDisBIndConfrim() { open(kUnbindCode); }

    void onHttpReceived(const HttpResponsetPacket& packet) override;
    bool attachWithIME(qv::UICompoment* component) override;
    bool detachWithIME(qv::UICompoment* component) override;

private:
    enum FormId { kChangePassword, kBind, kUnbind, kFindPassword, kBindCode, kUnbindCode, kFormCount };
    static constexpr size_t kMaxFields = 4;

    struct Description;

    /// Loaded when it is first opened, and from then on only shown and hidden.
    struct Form {
        Layout layout;
        std::array<AccountField, kMaxFields> fields;
    };

    static Description describe(FormId id);
    void addPackageListener();

    void open(FormId id);
    bool build(FormId id);
    /// Forgets what was typed, but for the account.
    void leave(FormId id);
    void onClose();
    void askForCode(FormId from, FormId to);

    /// The complaint about the first field that breaks its rule.
    std::optional<TextId> brokenRule(FormId id) const;
    /// Shows or hides the warning marker.
    void inputCheck();
    void showWarning();

    /// Submits the form that is shown.
    void dofunc();
    void modiPass();
    void modiPass_tw();
    void accBindButton();
    void accBindButton_tw();
    std::string typed(size_t field) const { return forms_[*shown_].fields[field].text(); }
    void rememberAccount();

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
