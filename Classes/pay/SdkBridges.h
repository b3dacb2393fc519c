#pragma once

// The interfaces through which the channel SDKs' answers reach the game, always on the GL thread. A receiver
// registers with `ThirdSdkMgr`. Destroying it withdraws it, so that a late answer is dropped.

#include <cstdint>
#include <string>

namespace quivane {

class Sdk2GameBridge_Login {
public:
    /// `loginType` tells the account service which channel vouches for the player.
    virtual void loginSdk(int8_t loginType, const std::string& uid, const std::string& token,
                          const std::string& version) = 0;
    /// The player logged out inside the SDK.
    virtual void logoutSdk() = 0;
    virtual void loginConfirmMobageSdk(const std::string& token, const std::string& secret,
                                       const std::string& code) = 0;
    virtual int16_t getChannel() = 0;
    /// The player switched accounts inside the SDK.
    virtual void changeUserSdk() = 0;

    // The player confirmed the SDK's exit dialog.
    virtual void exitWTF91SDK() = 0;
    virtual void exitWTF360SDK() = 0;
    virtual void exitWTFUCSDK() = 0;
    virtual void exitEGameSDK() = 0;
    virtual void exitLVYOUSDK() = 0;

protected:
    ~Sdk2GameBridge_Login();
};

/// A result of 0 is success, and a login's text then the user's id. Otherwise the text is for the player.
class Sdk2GameBridge_TW {
public:
    virtual void registerCbTwSdk(int result, const std::string& text) = 0;
    virtual void loginCbTwSdk(int result, const std::string& text) = 0;
    virtual void modifyPasswordCbTwSdk(int result, const std::string& text) = 0;
    virtual void rechargeCbTwSdk(int result, const std::string& text) = 0;

protected:
    ~Sdk2GameBridge_TW();
};

class sdk2GameBridge_Vn {
public:
    virtual void loginCbVnSdk(const std::string& account, const std::string& time,
                              const std::string& token) = 0;
    virtual void registerCbVnSdk(int, const std::string&, int, int, const std::string&, int,
                                 const std::string&, const std::string&) = 0;
    virtual void rechageCbVnSdk(int type, const std::string& source, int amount, int status,
                                const std::string& message, int time, const std::string& token,
                                const std::string& transactionId) = 0;

protected:
    ~sdk2GameBridge_Vn();
};

class Sdk2GameBridge_Singapore {
public:
    /// A store purchase has ended.
    virtual void rechargeCbSdk(const std::string& json, const std::string& sign) = 0;

protected:
    ~Sdk2GameBridge_Singapore();
};

class Sdk2GameBridge_Ina {
public:
    virtual void loginCbInaSdk(const std::string& uid, const std::string& account, int,
                               const std::string& sid) = 0;
    virtual void rechargeCbInaSdk(const std::string&, const std::string&) = 0;

protected:
    ~Sdk2GameBridge_Ina();
};

/// A receiver overrides the results of the channels that it serves.
class Sdk2GameBridge_Recharge {
public:
    virtual void rechargeFinishYDMMSdk(const std::string&) {}
    virtual void rechargeFinishMobageSdk(const std::string&) {}
    virtual void rechargeFinishAmazonSdk(const std::string&, const std::string&) {}

protected:
    ~Sdk2GameBridge_Recharge();
};

class Sdk2GameBridge_Update {
public:
    virtual void updateFinishSdk() = 0;
    virtual void forceUpdateCancelSdk() = 0;

protected:
    ~Sdk2GameBridge_Update();
};

class Sdk2GameBridge_Microblog {
public:
    virtual void sendMicroblogSucceed() = 0;

protected:
    ~Sdk2GameBridge_Microblog();
};

/// The game pad's direction keys and stick.
class Sdk2GameBridge_KeyMove {
public:
    virtual void moveUp() = 0;
    virtual void moveDown() = 0;
    virtual void moveLeft() = 0;
    virtual void moveRight() = 0;
    virtual void moveAngle(float x, float y) = 0;
    virtual void moveStop() = 0;

protected:
    ~Sdk2GameBridge_KeyMove();
};

class Sdk2GameBridge_KeyAction {
public:
    virtual void actionOK() = 0;
    virtual void actionSkill(int slot) = 0;

protected:
    ~Sdk2GameBridge_KeyAction();
};

class Sdk2GameBridge_KeySoul {
public:
    virtual void skillSoul() = 0;

protected:
    ~Sdk2GameBridge_KeySoul();
};

} // namespace quivane
