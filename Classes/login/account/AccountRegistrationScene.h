#pragma once

// The panel on which a new player makes an account. It only sends the requests and shows how the server
// judges each field; the login scene takes over once the account exists.

#include "Classes/app/screen/Layout.h"
#include "Classes/app/screen/Replies.h"
#include "Classes/login/account/AccountField.h"
#include "engine/scene/Layer.h"

namespace quivane {

class AccountRegistrationScene : public engine::Layer, public HTTPPackageListener, public qv::IMEListener {
public:
    /// The style follows the edition, whatever `tw` is. Without its layout, which the loader reports, the
    /// screen stands with nothing to touch.
    static AccountRegistrationScene* node(bool tw);

    explicit AccountRegistrationScene(bool tw) : tw_(tw) {}
    bool init() override;

    virtual engine::Node* getNode() { return this; }
    bool isTw() const { return tw_; }

    virtual TextInputUI* getQVuserName() const { return accountInput_.input(); }
    virtual void setQVuserName(TextInputUI* input) { accountInput_.setInput(input); }
    virtual TextInputUI* getQVpassWord() const { return passwordInput_.input(); }
    virtual void setQVpassWord(TextInputUI* input) { passwordInput_.setInput(input); }
    /// Null outside the traditional-Chinese editions.
    virtual TextInputUI* getQVOkPassWord() const { return confirmInput_.input(); }
    virtual void setQVOkPassWord(TextInputUI* input) { confirmInput_.setInput(input); }

    /// The tag of the login scene's screen that closing leads back to.
    virtual uint8_t getEnterLog() const { return enterLog_; }
    virtual void setEnterLog(uint8_t tag) { enterLog_ = tag; }

    /// Empties the fields and takes their marks away.
    void reset();

    void showCheckAccount(bool ok, const std::string& message);
    void showCheckPass(bool ok, const std::string& message);

    void onEnter() override;
    void onExit() override;
    void onHttpReceived(const HttpResponsetPacket& packet) override;
    bool attachWithIME(qv::UICompoment* component) override;
    bool detachWithIME(qv::UICompoment* component) override;

private:
    using Component = LayoutView::Component;

    bool initUI_QV();
    bool initUI_BDDK();
    bool initUI_TW();
    void initTextInput();
    /// The agreement's text, once it is open, reports its taps here too, by the same names.
    void routeTaps(Layout& layout);

    void onClose();
    void showAgreement();
    void showAgreementOverForm(bool shown);

    /// The register button, whose handler the edition chooses.
    void onRegister(Component& component);
    void onTouchFrom(const std::string& name, Component& component);
    void onTouchFrom_bddk(const std::string& name, Component& component);
    void onTouchFrom_tw(const std::string& name, Component& component);
    /// Tells the player what is not.
    bool isFilledIn() const;
    void sendRegistration() const;

    static void checkAccount(const std::string& account);
    static void checkPassword(const std::string& password);
    static void accountRegestration(const std::string& account, const std::string& password, uint16_t channel,
                                    uint16_t flag, const std::string& deviceId, uint8_t playedOffline);

    Layout layout_;
    Layout agreement_; ///< The agreement text, opened on the first tap of "kuang8".
    Replies replies_;
    // Each input with the hint that stands in it while it is empty; the getters above hand out the inputs.
    AccountField accountInput_;
    AccountField passwordInput_;
    AccountField confirmInput_; ///< Only the traditional-Chinese style builds one.
    uint8_t enterLog_ = 0;
    // Whether the server accepted the field when it was last asked.
    bool accountChecked_ = false;
    bool passwordChecked_ = false;
    bool tw_;
};

} // namespace quivane
