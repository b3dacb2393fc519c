#pragma once

// The account entry screen: name and password of the game's own accounts, checked as they are typed. A
// returning player also gets the fast login, straight to the last server.

#include "Classes/app/screen/Layout.h"
#include "Classes/login/LoginScenery.h"
#include "Classes/login/account/AccountField.h"
#include "engine/scene/Layer.h"
#include "quivanelab/ui/text/IMEListener.h"

#include <string_view>

namespace quivane {

class AccountAgreement;

/// The screen takes part in targeted touch but claims none: its components answer through the layout.
class TextInputScene : public engine::Layer, public qv::IMEListener, public LogoListener {
public:
    static TextInputScene* create();

    TextInputScene() { setTouchEnabled(true); }

    /// Letters and digits, and enough of them.
    static bool isCorrectInput(std::string_view input);
    /// The rule of the traditional-Chinese editions, whose accounts may be mail addresses.
    static bool isCorrectInput_tw(std::string_view input);

    bool init() override;
    void registerWithTouchDispatcher() override;

    virtual engine::Node* getNode() { return this; }
    virtual TextInputUI* getQVuserName() const { return accountInput_.input(); }
    virtual TextInputUI* getQVpassWord() const { return passwordInput_.input(); }
    /// Another input in place of a field's; the screen hears of its editing instead.
    virtual void setQVuserName(TextInputUI* input) { accountInput_.setInput(input); }
    virtual void setQVpassWord(TextInputUI* input) { passwordInput_.setInput(input); }

    /// Logs in with what the two fields hold. `sender` is not used; callers pass null.
    void InputOk(engine::Object* sender);
    /// Fills the fields with an account that has just been registered, and logs in.
    void logInAs(const std::string& account, const std::string& password);
    /// What the login button does.
    void loginServer();
    /// What the fast login button does.
    void doFastLoginServer();

    // The logins of the account types: the game's own, the card channel's and the traditional-Chinese
    // editions'.
    void loginOwnAccount();
    void loginBDDKAccount();
    void loginTWAccount();
    // What the login button and the fast login button do in each edition.
    void LoginGame_bt3();
    void LoginGame_tw_bt3();
    void LoginGame_bt4();
    void LoginGame_tw_bt4();

    // The marks of wrong input, by the standard rule and by that of the traditional-Chinese editions.
    void showCheckAccount();
    void showCheckPass();
    void showCheckAccount_tw();
    void showCheckPass_tw();
    void removeCheckInfo();
    /// In the first-login layouts, covers the login button while the input is not acceptable.
    void showLoginButton();
    /// The same by the other rule, in the traditional-Chinese editions' layout.
    void showLoginButton_tw();
    /// For coming back to this screen.
    void resetTxt();

    /// Adds the registration screen to the login scene.
    void CreateAccountRegistration();
    void CreateAccountRegistration_tw();

    void createLogo();
    void logoRandomStart(engine::Node* logo) override;
    void logoRandomEnd(engine::Node* logo) override;
    /// Null where the edition shows no logo.
    ui::SimpleAnimat* logoLoop() const { return logo_.loop(); }
    ui::SimpleAnimat* logoRandom() const { return logo_.flourish(); }

    bool attachWithIME(qv::UICompoment* component) override;
    bool detachWithIME(qv::UICompoment* component) override;

private:
    void buildFields();
    void hideHints();
    void prefill();
    /// Shown over the screen; null when it cannot be made.
    AccountAgreement* addAgreement();
    void showAgreementForReading();

    void openRegistration();
    void openAccountSecurity();
    void openWebPage();
    void onSecondButton();
    void loginToLastServer();
    bool isInputAcceptable(bool (*rule)(std::string_view)) const;

    Layout layout_;
    std::string layoutFile_;
    LoginLogo logo_;
    AccountField accountInput_;
    AccountField passwordInput_;
    bool returning_ = false;
};

} // namespace quivane
