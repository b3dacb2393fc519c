#pragma once

// The table of the distribution channels' SDKs: for each its Java class, and a row for each method. A row is
// called like a function, `Sdk_dl::payDLSdk(order, 30)`; the result comes back through a callback. The
// parameters of a payment are the fields of the game server's order, unchanged. The regional editions are in
// RegionalAdapters.h.

#include "Classes/pay/SdkCall.h"

#include <string>
#include <vector>

namespace quivane {

struct Sdk_360 {
    static constexpr char kClass[] = "com/tolvar/sdk/v360/SDK360";
    static constexpr SdkCall<> login360Sdk{kClass, "login360SDK"};
    static constexpr SdkCall<SdkText, SdkText> pay360Sdk{kClass, "pay360SDK"};
    static constexpr SdkCall<> exit360Sdk{kClass, "exit360SDK"};
};

struct Sdk_37 {
    static constexpr char kClass[] = "com/tolvar/sdk/v37/SDK37";
    static constexpr SdkCall<> login37SDK{kClass, "login37SDK"};
    static constexpr SdkCall<SdkText, SdkText, int> pay37SDK{kClass, "pay37SDK"};
    static constexpr SdkCall<SdkText, SdkText, SdkText, SdkText, SdkText> submitRoleInfo{kClass,
                                                                                         "submitRoleInfo"};
    static constexpr SdkCall<> exitGameSDK{kClass, "exitGameSDK"};
};

struct Sdk_3g {
    static constexpr char kClass[] = "com/tolvar/sdk/v3g/V3gSdk";
    static constexpr SdkCall<> login3gSdk{kClass, "login3gSdk"};
    static constexpr SdkCall<SdkText> onChargeSdk{kClass, "charge3gApi"};
    static constexpr SdkCall<> logout3gSdk{kClass, "logout3gSdk"};
};

struct Sdk_4399 {
    static constexpr char kClass[] = "com/tolvar/sdk/v4399/V4399Sdk";
    static constexpr SdkCall<> login4399Sdk{kClass, "doLogin"};
    static constexpr SdkCall<int, int, SdkText> charge4399Sdk{kClass, "onCharge4399"};
};

struct Sdk_51 {
    static constexpr char kClass[] = "com/tolvar/sdk/v51/SDK51";
    static constexpr SdkCall<> login51Sdk{kClass, "login51SDK"};
    static constexpr SdkCall<SdkText> pay51Sdk{kClass, "pay51SDK"};
};

struct Sdk_91 {
    static constexpr char kClass[] = "com/tolvar/sdk/v91/ND91Sdk";
    static constexpr SdkCall<bool> login91Sdk{kClass, "login91SDK"};
    static constexpr SdkCall<SdkText> pay91Sdk{kClass, "pay91SDK"};
    static constexpr SdkCall<int> setLoginResult{kClass, "setGameLoginResult"};
    static constexpr SdkCall<> enterUserSetting{kClass, "enterUserSetting"};
    static constexpr SdkCall<> enterPlatform{kClass, "enterPlatform"};
    static constexpr SdkCall<> enterAppBBS{kClass, "enterAppBBS"};
    static constexpr SdkCall<> enterUserFeedback{kClass, "enterUserFeedback"};
    static constexpr SdkCall<> exit91Sdk{kClass, "exit91SDK"};
    static constexpr SdkCall<> IncentiveEnter{kClass, "enterIncentiveWall"};

    static void update91Sdk() {}
    static void IncentiveEnterStore() {}
    static void IncentiveSet() {}
    static void IncentiveSelect() {}
};

struct Sdk_Amazon {
    static constexpr char kClass[] = "com/tolvar/sdk/amazon/SDKAmazon";
    static constexpr SdkCall<SdkText> rechargeAmazonSdk{kClass, "rechargeAmazonSdk"};
};

struct Sdk_anzhi {
    static constexpr char kClass[] = "com/tolvar/sdk/anzhi/SDKAnzhi";
    static constexpr SdkCall<int, SdkText> payAnzhiSdk{kClass, "payAnzhiSDK"};
};

struct Sdk_bykn {
    static constexpr char kClass[] = "com/tolvar/sdk/bykn/ByknSdk";
    static constexpr SdkCall<> loginByknSdk{kClass, "loginBykn"};
    static constexpr SdkCall<SdkText, SdkText> payByknSdk{kClass, "payBykn"};
};

struct Sdk_ChangWan {
    static constexpr char kClass[] = "com/tolvar/sdk/changwan/SDKChangWan";
    static constexpr SdkCall<> loginChangWanSdk{kClass, "loginChangWanSDK"};
    static constexpr SdkCall<int, int, SdkText, SdkText> payChangWanSdk{kClass, "payChangWanSdk"};
    static constexpr SdkCall<> enterUerCenter{kClass, "enterUserCenter"};
};

struct Sdk_ckbox {
    static constexpr char kClass[] = "com/tolvar/punchbox/Tolvar2X_ckbox";
    static constexpr SdkCall<> exitCkboxSdk{kClass, "exitCkBox"};
};

struct Sdk_DK {
    static constexpr char kClass[] = "com/tolvar/sdk/duoku/SDKDuoku";
    static constexpr SdkCall<SdkText, SdkText, bool> loginDKSdk{kClass, "loginDK"};
    static constexpr SdkCall<SdkText, int> chargeDKSdk{kClass, "onChargeDK"};
};

struct Sdk_dl {
    static constexpr char kClass[] = "com/tolvar/sdk/dl/DLSDK";
    static constexpr SdkCall<> loginDLSdk{kClass, "loginDLSDK"};
    static constexpr SdkCall<SdkText, int> payDLSdk{kClass, "payDLSDK"};
    static constexpr SdkCall<> enterUserSetting{kClass, "enterUserSetting"};
};

struct Sdk_Doveviv {
    static constexpr char kClass[] = "com/tolvar/sdk/doveviv/SDKDoveviv";
    static constexpr SdkCall<int> loginDovevivSdk{kClass, "loginDovevivSDK"};
    static constexpr SdkCall<SdkText> payDovevivQQ{kClass, "payDovevivSure"};

    static std::string payDovevivOrderParam() {
        return SdkCall<>{kClass, "getPayDovevivOrderForParam"}.ask<std::string>().value_or("");
    }
};

struct Sdk_e7wan {
    static constexpr char kClass[] = "com/tolvar/sdk/e7wan/SDKE7WAN";
    static constexpr SdkCall<> registerE7wan{kClass, "registerE7wan"};
    static constexpr SdkCall<> userCenterE7wan{kClass, "userCenterE7wan"};
    static constexpr SdkCall<> loginE7wan{kClass, "loginE7wan"};
    static constexpr SdkCall<SdkText, SdkText> payE7wan{kClass, "payE7wan"};
};

struct Sdk_Egame {
    static constexpr char kClass[] = "com/tolvar/sdk/egame/SDKEgame";
    static constexpr SdkCall<SdkText, int> payEgameSdk{kClass, "payEgameSDK"};
    static constexpr SdkCall<> exitEGameSDK{kClass, "exitEGameSDK"};
};

struct Sdk_gfan {
    static constexpr char kClass[] = "com/tolvar/sdk/gfan/GfanSDK";
    static constexpr SdkCall<int, SdkText> payGfanSdk{kClass, "payGfanSDK"};
};

struct Sdk_jinli {
    static constexpr char kClass[] = "com/tolvar/sdk/jinli/JINLISDK";
    static constexpr SdkCall<> loginJINLISdk{kClass, "loginJINLISDK"};
    static constexpr SdkCall<SdkText, SdkText> payJINLISdk{kClass, "payJINLISDK"};
};

struct Sdk_KuDong {
    static constexpr char kClass[] = "com/tolvar/sdk/kudong/SDKKuDong";
    static constexpr SdkCall<> loginKuDongSDK{kClass, "loginKuDongSDK"};
    static constexpr SdkCall<int, SdkText> payKuDongSdk{kClass, "payKuDongSdk"};
};

struct Sdk_Lenovo {
    static constexpr char kClass[] = "com/tolvar/sdk/lenovo/SDKLenovo";
    static constexpr SdkCall<> loginLenovoSdk{kClass, "loginLenovoSdk"};
    static constexpr SdkCall<int, SdkText> payLenovoSdk{kClass, "payLenovoSdk"};
    static constexpr SdkCall<> exitLenovoSdk{kClass, "exitLenovoSdk"};
};

struct Sdk_lvyou {
    static constexpr char kClass[] = "com/tolvar/sdk/lvyou/LVYOUSDK";
    static constexpr SdkCall<bool> loginLVYOUSdk{kClass, "loginLVYOUSDK"};
    static constexpr SdkCall<SdkText, SdkText, SdkText> payLVYOUSdk{kClass, "payLVYOUSDK"};
    static constexpr SdkCall<> exitLVYOUSdk{kClass, "ExitLVYOU"};
    static constexpr SdkCall<> enterUserSetting{kClass, "enterUserSetting"};
};

struct Sdk_mmy {
    static constexpr char kClass[] = "com/tolvar/sdk/mmy/MMYSDK";
    static constexpr SdkCall<> loginMMYSdk{kClass, "loginMMYSDK"};
    static constexpr SdkCall<SdkText, SdkText> payMMYSdk{kClass, "payMMYSDK"};
};

struct Sdk_mobage {
    static constexpr char kClass[] = "com/tolvar/sdk/mobage/SDKmobage";
    static constexpr SdkCall<> setMenuInvisible{kClass, "setmenuinvisible"};
    static constexpr SdkCall<> loginmobageSdk{kClass, "loginmobageSDK"};
    static constexpr SdkCall<int, SdkText, SdkText> paymobageSdk{kClass, "paymobageSDK"};

    /// The Java method returns a text, which is of no use to the game.
    static void authmobageSDK(SdkText token, SdkText secret) {
        SdkCall<SdkText, SdkText>{kClass, "authmobageSDK"}.ask<std::string>(token, secret);
    }

    // Secrets of the session: never log them.
    static inline std::string mobage_token;
    static inline std::string mobage_secret;
    static inline std::string mobage_verify_auth;
};

struct Sdk_Nibiru {
    static constexpr char kClass[] = "com/tolvar/sdk/nibiru/NibiruSdk";
    static constexpr SdkCall<> exitNibiruSdk{kClass, "destroySdk"};
    static constexpr SdkCall<int, SdkText> payNibiruSdk{kClass, "paySdk"};

    /// Whether all direction keys are up.
    static bool canMoveStop() { return SdkCall<>{kClass, "isMoveKeyAllReleased"}.ask<bool>().value_or(true); }
};

struct Sdk_oppo {
    static constexpr char kClass[] = "com/tolvar/sdk/oppo/SDKOPPO";
    static constexpr SdkCall<bool> loginOppo{kClass, "loginOPPO"};
    static constexpr SdkCall<int, SdkText, SdkText> payOppo{kClass, "payOPPO"};
    static constexpr SdkCall<bool> showSpriteOppo{kClass, "showSprite"};
};

struct Sdk_pps {
    static constexpr char kClass[] = "com/tolvar/sdk/pps/SDKPPS";
    static constexpr SdkCall<> loginPPSSdk{kClass, "loginPPSSDK"};
    static constexpr SdkCall<SdkText, SdkText, SdkText> payPPSSdk{kClass, "payPPSSDK"};
    static constexpr SdkCall<SdkText> createRole{kClass, "createRole"};
    static constexpr SdkCall<SdkText> enterGame{kClass, "enterGame"};
};

struct Sdk_PPTV {
    static constexpr char kClass[] = "com/tolvar/sdk/pptv/SDKPPTV";
    static constexpr SdkCall<> loginPptvSdk{kClass, "loginPptvSDK"};
    static constexpr SdkCall<SdkText, SdkText, SdkText> payPptvSdk{kClass, "payPptvSDK"};
};

struct Sdk_ppw {
    static constexpr char kClass[] = "com/tolvar/sdk/ppw/SDKPPW";
    static constexpr SdkCall<> loginPPWSdk{kClass, "loginPPWSDK"};
    static constexpr SdkCall<SdkText, SdkText, SdkText> payPPWSdk{kClass, "payPPWSDK"};
};

struct Sdk_qv {
    static constexpr char kClass[] = "com/tolvar/sdk/qv/QVSDK";
    static constexpr SdkCall<bool> loginQVSdk{kClass, "loginQVSDK"};
    static constexpr SdkCall<SdkText> payQVSdk{kClass, "payQVSDK"};
};

struct Sdk_QVPush {
    static constexpr char kClass[] = "com/tolvar/tools/QVPush";
    /// The user, the application id and the channel code.
    static constexpr SdkCall<SdkText, int, int> startPushService{kClass, "startPushService"};
};

struct Sdk_RVKQ {
    static constexpr char kClass[] = "com/tolvar/sdk/pd/SDKpd";
    static constexpr SdkCall<> loginRVKQSdk{kClass, "loginPdSdk"};
    static constexpr SdkCall<int, SdkText, SdkText, SdkText> payRVKQSdk{kClass, "payPdSdk"};
    static constexpr SdkCall<> enterUserSetting{kClass, "enterUserSetting"};
};

struct Sdk_Sanxing {
    static constexpr char kClass[] = "com/tolvar/sdk/sanxing/SDKSanxing";
    static constexpr SdkCall<bool> loginSanxingSdk{kClass, "loginSanxingSDK"};
    static constexpr SdkCall<SdkText, SdkText> paySanxingSdk{kClass, "paySanxingSDK"};
};

struct Sdk_ShiYao {
    static constexpr char kClass[] = "com/tolvar/sdk/sy/SYSDK";
    static constexpr SdkCall<> loginShiYaoSdk{kClass, "loginShiYaoSDK"};
    static constexpr SdkCall<SdkText, int, SdkText, int> payShiYaoSdk{kClass, "payShiYaoSdk"};
};

struct Sdk_Sina {
    static constexpr char kClass[] = "com/tolvar/sdk/Sina/SDKSina";
    static constexpr SdkCall<bool> loginSinaSdk{kClass, "loginSinaSDK"};
    static constexpr SdkCall<int, SdkText> paySinaSdk{kClass, "paySinaSDK"};

    /// What the last login gave for making orders.
    static inline std::vector<std::string> pay_params;
};

struct Sdk_Sohu {
    static constexpr char kClass[] = "com/tolvar/sdk/sohu/SDKSohu";
    static constexpr SdkCall<bool> loginSohuSdk{kClass, "loginSohuSdk"};
    static constexpr SdkCall<int, int, SdkText> chargeSohuSdk{kClass, "rechargeSohuSdk"};
};

struct Sdk_tiantian {
    static constexpr char kClass[] = "com/tolvar/sdk/tiantian/SDKTianTian";
    static constexpr SdkCall<> loginTianTianSdk{kClass, "loginTianTianSDK"};
    static constexpr SdkCall<int, int, SdkText> payTianTianSdk{kClass, "payTianTianSDK"};
    static constexpr SdkCall<> exitTianTianSdk{kClass, "exitTianTianSdk"};
};

struct Sdk_uc {
    static constexpr char kClass[] = "com/tolvar/sdk/uc/UCSDK";
    static constexpr SdkCall<bool> loginUCSdk{kClass, "loginUCSDK"};
    static constexpr SdkCall<SdkText> payUCSdk{kClass, "payUCSDK"};
    static constexpr SdkCall<> enterUserSetting{kClass, "enterUserSetting"};
    static constexpr SdkCall<SdkText> setLoginResult{kClass, "loginResult"};
    static constexpr SdkCall<> exitUCSdk{kClass, "ucSdkExit"};

    static void initSdk(int /*channelCode*/) {}
};

struct Sdk_Wdj {
    static constexpr char kClass[] = "com/tolvar/sdk/Wdj/SDKWdj";
    static constexpr SdkCall<> loginWdjSdk{kClass, "loginWdjSDK"};
    static constexpr SdkCall<int, SdkText> payWdjSdk{kClass, "payWdjSDK"};
};

struct Sdk_weigame {
    static constexpr char kClass[] = "com/tolvar/sdk/weigame/weigameSdk";
    static constexpr SdkCall<bool> loginWeigameSdk{kClass, "loginWeiPhoneSdk"};
    static constexpr SdkCall<SdkText, SdkText> chargeWeigameSdk{kClass, "buyWeigameProps"};
    static constexpr SdkCall<> logoutWeigameSkd{kClass, "logoutWegame"};
};

struct Sdk_Xiaomi {
    static constexpr char kClass[] = "com/tolvar/sdk/mi/SDKxiaomi";
    static constexpr SdkCall<> loginxiaomiSdk{kClass, "loginxiaomiSDK"};
    static constexpr SdkCall<int, SdkText, SdkText> payxiaomiSdk{kClass, "payxiaomiSDK"};
    static constexpr SdkCall<> enterUserSetting{kClass, "enterUserSetting"};
};

struct Sdk_ydmm {
    static constexpr char kClass[] = "com/tolvar/sdk/ydmm/YDmmSdk";
    static constexpr SdkCall<int, SdkText> onChargeYdmm{kClass, "onCharge"};
};

struct Sdk_youlong {
    static constexpr char kClass[] = "com/tolvar/sdk/youlong/SDKYouLong";
    static constexpr SdkCall<> loginYouLongSdk{kClass, "loginYouLongSDK"};
    static constexpr SdkCall<SdkText, SdkText, SdkText, SdkText, SdkText> payYouLongSdk{kClass,
                                                                                        "payYouLongSDK"};
};

struct Sdk_youyou {
    static constexpr char kClass[] = "com/tolvar/sdk/youyou/YOUYOUSDK";
    static constexpr SdkCall<> loginYOUYOUSdk{kClass, "loginYOUYOUSDK"};
    static constexpr SdkCall<> registerYOUYOUSdk{kClass, "registerYOUYOUSDK"};
    static constexpr SdkCall<int, SdkText, SdkText> payYOUYOUSdk{kClass, "payYOUYOUSDK"};
    static constexpr SdkCall<SdkText, SdkText, SdkText> notifyYOUYOUSdk{kClass, "notifyYOUYOUSDK"};
};

struct Sdk_yyh {
    static constexpr char kClass[] = "com/tolvar/sdk/yyh/SDKYYH";
    static constexpr SdkCall<int, SdkText> payYYHSdk{kClass, "payYYHSDK"};
};

// The channels of other platforms, which have nothing to call here.

struct Sdk_hm {
    static void checkUpdateForHm() {}
};

struct Sdk_i4 {
    static void loginI4Sdk() {}
    static void payI4Sdk(SdkText, SdkText, SdkText, int) {}
    static void enterSetting() {}
    static void exitSDK() {}
};

struct Sdk_itools {
    static void loginIToolsSdk() {}
    static void payIToolsSdk(float, SdkText) {}
    static void enterUserSetting() {}
};

struct Sdk_ky {
    static void login() {}
    static void qvLoginFinishCall(int /*result*/, SdkText) {}
    static void payKYSdk(SdkText, SdkText, SdkText, SdkText) {}
    static void updateKYSdk() {}
    static void enterSetting() {}
    static void exitKYSdk() {}
};

struct Sdk_pp {
    static void loginPPSdk(bool) {}
    static void payPPSdk(int, SdkText) {}
    static void enterUserSetting() {}
    static void checkPPUpdate() {}
};

} // namespace quivane
