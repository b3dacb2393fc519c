// The natives of cases/ChannelTest.java.

#include "Classes/app/PublicConst.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/RechargeCallSdkFunc.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/SdkWeiBo.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "hosts/android/Jni.h"

#include <optional>
#include <sstream>

namespace {

using namespace quivane;
using Text = const std::string&;

// Sends one line to the Java test, with a bar before each argument: `report("skill", 2)` gives
// "skill|2", and an event without arguments is its bare name. Arguments are written by their
// stream operators, so their types decide how they look.
void report(const char* event, const auto&... arguments) {
    std::ostringstream line;
    line << event;
    ((line << '|' << arguments), ...);
    engine::callJava({"ChannelTest", "report"}, line.str());
}

/// Reports every answer to the test.
struct Receiver final : Sdk2GameBridge_Login,
                        Sdk2GameBridge_TW,
                        sdk2GameBridge_Vn,
                        Sdk2GameBridge_Singapore,
                        Sdk2GameBridge_Ina,
                        Sdk2GameBridge_Recharge,
                        Sdk2GameBridge_Update,
                        Sdk2GameBridge_Microblog,
                        Sdk2GameBridge_KeyMove,
                        Sdk2GameBridge_KeyAction,
                        Sdk2GameBridge_KeySoul {
    // Registers this one object for every bridge it implements. ThirdSdkMgr is given its address,
    // so the object must stay where it was built; a copy would not be the one registered.
    Receiver() {
        ThirdSdkMgr::setSdkLoginBridge(this);
        ThirdSdkMgr::setSdkTwBridge(this);
        ThirdSdkMgr::setSdkVnBridge(this);
        ThirdSdkMgr::setSdkSingapore(this);
        ThirdSdkMgr::setSdkIna(this);
        ThirdSdkMgr::setSdkRechargeBridge(this);
        ThirdSdkMgr::setSdkUpdateBridge(this);
        ThirdSdkMgr::setSdkMicroblogBridge(this);
        ThirdSdkMgr::setSdkKeyMoveBridge(this);
        ThirdSdkMgr::setSdkKeyActionBridge(this);
        ThirdSdkMgr::setSdkKeySoulBridge(this);
    }

    void loginSdk(int8_t type, Text uid, Text token, Text version) override {
        // A stream writes an int8_t as a character, so a type of 5 would come out as a control
        // character. The cast makes it a number.
        report("login", int{type}, uid, token, version);
    }
    void logoutSdk() override { report("logout"); }
    void loginConfirmMobageSdk(Text token, Text secret, Text code) override {
        // Adds the static value as it stands during the callback, so the test can see whether it
        // was set before the answer was passed on.
        report("confirm", token, secret, code, Sdk_mobage::mobage_verify_auth);
    }
    // Answers with a fixed 0 and reports nothing, so a question for the channel does not show
    // among the events.
    int16_t getChannel() override { return 0; }
    void changeUserSdk() override { report("change user"); }
    void exitWTF91SDK() override { report("exit 91"); }
    void exitWTF360SDK() override { report("exit 360"); }
    void exitWTFUCSDK() override { report("exit UC"); }
    void exitEGameSDK() override { report("exit EGame"); }
    void exitLVYOUSDK() override { report("exit LVYOU"); }
    // The four TW answers have the same parameters, so the words in front are all that tells the
    // test which of them arrived.
    void registerCbTwSdk(int result, Text text) override { report("TW register", result, text); }
    void loginCbTwSdk(int result, Text text) override { report("TW login", result, text); }
    void modifyPasswordCbTwSdk(int result, Text text) override { report("TW password", result, text); }
    void rechargeCbTwSdk(int result, Text text) override { report("TW paid", result, text); }
    void loginCbVnSdk(Text account, Text time, Text token) override {
        report("VN login", account, time, token);
    }
    // Left empty, so this answer leaves no line for the test.
    void registerCbVnSdk(int, Text, int, int, Text, int, Text, Text) override {}
    void rechageCbVnSdk(int type, Text source, int amount, int status, Text message, int time, Text token,
                        Text id) override {
        // Sends all eight values in the order of the parameters. Several share a type, so a mix-up
        // on the way would compile and shows only here.
        report("VN paid", type, source, amount, status, message, time, token, id);
    }
    void rechargeCbSdk(Text json, Text sign) override { report("store paid", json, sign); }
    void loginCbInaSdk(Text uid, Text account, int number, Text sid) override {
        report("Ina login", uid, account, number, sid);
    }
    // Empty as well: a call passes unseen.
    void rechargeCbInaSdk(Text, Text) override {}
    void rechargeFinishYDMMSdk(Text order) override { report("YDMM paid", order); }
    void rechargeFinishMobageSdk(Text order) override { report("Mobage paid", order); }
    void rechargeFinishAmazonSdk(Text first, Text second) override { report("Amazon paid", first, second); }
    void updateFinishSdk() override { report("updated"); }
    void forceUpdateCancelSdk() override {}
    void sendMicroblogSucceed() override { report("shared"); }
    void moveUp() override { report("up"); }
    void moveDown() override { report("down"); }
    void moveLeft() override { report("left"); }
    void moveRight() override { report("right"); }
    // Floats take the stream's default form: 0.5 arrives as "0.5" and 1 as "1", without a decimal
    // point.
    void moveAngle(float x, float y) override { report("angle", x, y); }
    void moveStop() override { report("stop"); }
    void actionOK() override { report("ok"); }
    void actionSkill(int slot) override { report("skill", slot); }
    void skillSoul() override { report("soul"); }
};

// Calls an adapter with a value-initialised argument for each parameter: numbers are 0, flags
// false, pointers null. The types are deduced from the row, so an adapter whose signature changes
// still compiles here, and the new types are what the call uses.
template <class... Parameters> void call(const SdkCall<Parameters...>& row) {
    row(Parameters{}...);
}

// The fold over the comma operator runs the rows from left to right, so the calls are made in the
// order listed.
void callEach(const auto&... rows) {
    (call(rows), ...);
}

// Covers the adapters for which the receiver has the TW, VN, Singapore and Ina bridges. Those that
// take a callback or are given chosen values are called by name; the others go through `callEach`
// with defaults.
void callRegionalAdapters() {
    callEach(Sdk_tw::RechargeForAndroid, Sdk_tw::InitServerListForAndroid, Sdk_tw::openURL);
    // The callbacks are the functions that take the answer when it comes back. Account and
    // password are different words, so an exchange of the two can be seen in Java.
    Sdk_tw::registerAccount("account", "password", RegisterCallBack);
    Sdk_tw::registerAccountForHW("account", "password", RegisterCallBack, "label");
    Sdk_tw::LoginGame("account", "password", LoginGameCallBack);
    // Old and new password share a type, and their different words show which is which.
    Sdk_tw::modificationPass("account", "old", "new", ModificationPassCallBack);
    Sdk_tw::Recharge("product", "partner", RechargeCallBack, "label");
    Sdk_tw::InitPartytrackEvent(1);
    callEach(Sdk_vn::showJxsdkLoginView, Sdk_vn::setServerID, Sdk_vn::showPayUI);
    Sdk_vn::showIcon(1);
    callEach(Sdk_Singapore::molPinPay, Sdk_Singapore::molWalletPay, Sdk_Singapore::googplay);
    Sdk_Singapore::purchaseEvent("name", "", "");
    callEach(Sdk_Ina::showLoginView);
}

} // namespace

// Calls the adapters one after another, mostly with default values, so what is tried is the way
// into Java: the class, the method and its parameter types. A new adapter is not picked up by
// itself; it has to be added to this list or to `callRegionalAdapters`.
JAVA_NATIVE(void) Java_ChannelTest_callEveryAdapter(JNIEnv*, jclass) {
    callEach(Sdk_360::login360Sdk, Sdk_360::pay360Sdk, Sdk_360::exit360Sdk);
    // No row looks at the outcome of the one before, so paying is tried whether or not the login
    // worked.
    callEach(Sdk_37::login37SDK, Sdk_37::pay37SDK, Sdk_37::submitRoleInfo, Sdk_37::exitGameSDK);
    callEach(Sdk_3g::login3gSdk, Sdk_3g::onChargeSdk, Sdk_3g::logout3gSdk);
    callEach(Sdk_4399::login4399Sdk, Sdk_4399::charge4399Sdk);
    callEach(Sdk_51::login51Sdk, Sdk_51::pay51Sdk);
    callEach(Sdk_91::login91Sdk, Sdk_91::pay91Sdk, Sdk_91::setLoginResult, Sdk_91::enterUserSetting,
             Sdk_91::enterPlatform, Sdk_91::enterAppBBS, Sdk_91::enterUserFeedback, Sdk_91::exit91Sdk,
             Sdk_91::IncentiveEnter);
    callEach(Sdk_Amazon::rechargeAmazonSdk);
    callEach(Sdk_anzhi::payAnzhiSdk);
    callEach(Sdk_bykn::loginByknSdk, Sdk_bykn::payByknSdk);
    callEach(Sdk_ChangWan::loginChangWanSdk, Sdk_ChangWan::payChangWanSdk, Sdk_ChangWan::enterUerCenter);
    callEach(Sdk_ckbox::exitCkboxSdk);
    callEach(Sdk_DK::loginDKSdk, Sdk_DK::chargeDKSdk);
    callEach(Sdk_dl::loginDLSdk, Sdk_dl::payDLSdk, Sdk_dl::enterUserSetting);
    callEach(Sdk_Doveviv::loginDovevivSdk, Sdk_Doveviv::payDovevivQQ);
    callEach(Sdk_e7wan::registerE7wan, Sdk_e7wan::userCenterE7wan, Sdk_e7wan::loginE7wan,
             Sdk_e7wan::payE7wan);
    callEach(Sdk_Egame::payEgameSdk, Sdk_Egame::exitEGameSDK);
    callEach(Sdk_gfan::payGfanSdk);
    callEach(Sdk_jinli::loginJINLISdk, Sdk_jinli::payJINLISdk);
    callEach(Sdk_KuDong::loginKuDongSDK, Sdk_KuDong::payKuDongSdk);
    callEach(Sdk_Lenovo::loginLenovoSdk, Sdk_Lenovo::payLenovoSdk, Sdk_Lenovo::exitLenovoSdk);
    callEach(Sdk_lvyou::loginLVYOUSdk, Sdk_lvyou::payLVYOUSdk, Sdk_lvyou::exitLVYOUSdk,
             Sdk_lvyou::enterUserSetting);
    callEach(Sdk_mmy::loginMMYSdk, Sdk_mmy::payMMYSdk);
    callEach(Sdk_mobage::setMenuInvisible, Sdk_mobage::loginmobageSdk, Sdk_mobage::paymobageSdk);
    callEach(Sdk_Nibiru::exitNibiruSdk, Sdk_Nibiru::payNibiruSdk);
    callEach(Sdk_oppo::loginOppo, Sdk_oppo::payOppo, Sdk_oppo::showSpriteOppo);
    callEach(Sdk_pps::loginPPSSdk, Sdk_pps::payPPSSdk, Sdk_pps::createRole, Sdk_pps::enterGame);
    callEach(Sdk_PPTV::loginPptvSdk, Sdk_PPTV::payPptvSdk);
    callEach(Sdk_ppw::loginPPWSdk, Sdk_ppw::payPPWSdk);
    callEach(Sdk_qv::loginQVSdk, Sdk_qv::payQVSdk);
    callEach(Sdk_QVPush::startPushService);
    callEach(Sdk_RVKQ::loginRVKQSdk, Sdk_RVKQ::payRVKQSdk, Sdk_RVKQ::enterUserSetting);
    callEach(Sdk_Sanxing::loginSanxingSdk, Sdk_Sanxing::paySanxingSdk);
    callEach(Sdk_ShiYao::loginShiYaoSdk, Sdk_ShiYao::payShiYaoSdk);
    callEach(Sdk_Sina::loginSinaSdk, Sdk_Sina::paySinaSdk);
    callEach(Sdk_Sohu::loginSohuSdk, Sdk_Sohu::chargeSohuSdk);
    callEach(Sdk_tiantian::loginTianTianSdk, Sdk_tiantian::payTianTianSdk, Sdk_tiantian::exitTianTianSdk);
    callEach(Sdk_uc::loginUCSdk, Sdk_uc::payUCSdk, Sdk_uc::enterUserSetting, Sdk_uc::setLoginResult,
             Sdk_uc::exitUCSdk);
    callEach(Sdk_Wdj::loginWdjSdk, Sdk_Wdj::payWdjSdk);
    callEach(Sdk_weigame::loginWeigameSdk, Sdk_weigame::chargeWeigameSdk, Sdk_weigame::logoutWeigameSkd);
    callEach(Sdk_Xiaomi::loginxiaomiSdk, Sdk_Xiaomi::payxiaomiSdk, Sdk_Xiaomi::enterUserSetting);
    callEach(Sdk_ydmm::onChargeYdmm);
    callEach(Sdk_youlong::loginYouLongSdk, Sdk_youlong::payYouLongSdk);
    callEach(Sdk_youyou::loginYOUYOUSdk, Sdk_youyou::registerYOUYOUSdk, Sdk_youyou::payYOUYOUSdk,
             Sdk_youyou::notifyYOUYOUSdk);
    callEach(Sdk_yyh::payYYHSdk);
    // This adapter hands back a value, which is sent to the test as an event of its own.
    report("Doveviv order", Sdk_Doveviv::payDovevivOrderParam());
    // Two different words instead of defaults, so an exchange of token and secret would show.
    Sdk_mobage::authmobageSDK("token", "secret");
    Sdk_Nibiru::canMoveStop();
    callEach(RechargeCallSdkFunc::doAliPay, RechargeCallSdkFunc::doUmPay, RechargeCallSdkFunc::doMO9Pay);
    // The 1 stands where `Java_ChannelTest_share` passes its `service`, so only one service is
    // tried from here.
    SdkWeiBo::getInstance()->Authorize("key", "secret", "address", 1);
    SdkWeiBo::getInstance()->sendWeibo("text");
    callRegionalAdapters();
}

// The receiver is static, so it lives on between calls from Java, and `emplace` builds it in
// place, which the addresses held by ThirdSdkMgr depend on. Answers are reported only after a call
// with true. A second such call destroys the old receiver first and then registers the new one.
JAVA_NATIVE(void) Java_ChannelTest_receive(JNIEnv*, jclass, jboolean receiving) {
    static std::optional<Receiver> receiver;
    if (receiving)
        receiver.emplace();
    else
        receiver.reset();
}

JAVA_NATIVE(jboolean) Java_ChannelTest_logIn(JNIEnv*, jclass, jshort channelCode) {
    // The channel code is kept in a singleton: it has to be set before the login that it is meant
    // for, and it stays set for later calls. The result is that of `sdkLogin` itself; the account
    // arrives separately, through the receiver's `loginSdk`.
    PublicConst::getInstance()->setCocode(channelCode);
    return ThirdSdkMgr::sdkLogin(true);
}

JAVA_NATIVE(jstring) Java_ChannelTest_sinaPayParameters(JNIEnv* env, jclass) {
    std::string joined;
    // Joins the parts in their stored order with nothing between them, so the borders are lost:
    // "ab" and "c" give the same text as "a" and "bc".
    for (const std::string& text : Sdk_Sina::pay_params)
        joined += text;
    return jni::toJava(env, joined);
}

// Reads the static value directly, so the test can look at it without waiting for
// `loginConfirmMobageSdk`, which reports the same one.
JAVA_NATIVE(jstring) Java_ChannelTest_mobageVerification(JNIEnv* env, jclass) {
    return jni::toJava(env, Sdk_mobage::mobage_verify_auth);
}

JAVA_NATIVE(void) Java_ChannelTest_share(JNIEnv* env, jclass, jstring text, jint service) {
    // `Authorize` has no parameter for the text, so it is left in the singleton first. Set
    // afterwards, it would come too late for anything that `Authorize` does with it.
    SdkWeiBo::getInstance()->shareText = jni::fromJava(env, text);
    SdkWeiBo::getInstance()->Authorize("key", "secret", "address", service);
}
