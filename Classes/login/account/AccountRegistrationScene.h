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

    virtual TextInputUI* getQVuserName() const { return account_.input(); }
    virtual void setQVuserName(TextInputUI* input) { account_.setInput(input); }
    virtual TextInputUI* getQVpassWord() const { return password_.input(); }
    virtual void setQVpassWord(TextInputUI* input) { password_.setInput(input); }
    /// Null outside the traditional-Chinese editions.
    virtual TextInputUI* getQVOkPassWord() const { return confirmation_.input(); }
    virtual void setQVOkPassWord(TextInputUI* input) { confirmation_.setInput(input); }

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
    bool initUI_QV();
    bool initUI_BDDK();
    bool initUI_TW();
    void initTextInput();

    void onClose();
    void showAgreement();

    // The register button of each style.
    void onTouchFrom();
    void onTouchFrom_bddk();
    void onTouchFrom_tw();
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
    AccountField account_;
    AccountField password_;
    AccountField confirmation_; ///< Only the traditional-Chinese style builds one.
    uint8_t enterLog_ = 0;
    // Whether the server accepted the field when it was last asked.
    bool accountChecked_ = false;
    bool passwordChecked_ = false;
    bool tw_;
};

} // namespace quivane
