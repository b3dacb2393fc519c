// Where the distribution channels' SDKs answer, on the GL thread. An answer whose receiver is not registered
// is dropped. None of the texts may be logged.

#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/ChannelToken.h"
#include "Classes/pay/GamePad.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/SdkWeiBo.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "hosts/android/Jni.h"
#include "quivanelab/core/Strings.h"

/// Opens a native method that returns nothing. Its environment is `env`.
#define SDK_NATIVE(method, ...)                                                                              \
    JAVA_NATIVE(void)                                                                                        \
    method([[maybe_unused]] JNIEnv* env, jclass __VA_OPT__(, ) __VA_ARGS__)

namespace {

using namespace quivane;
using namespace quivane::login_type;
using jni::fromJava;

// The results of the 91 SDK's update check.
constexpr jint kUpdateFinished = 0;
constexpr jint kUpdateRefused = 2;

// What the two SDKs that ask for the outcome of the game's own login are always told.
constexpr jint kUCLoginResult = 0;
constexpr jint k91LoginResult = -100;

template <class Bridge, class Operation, class... Arguments>
void tell(Bridge* receiver, Operation operation, const Arguments&... arguments) {
    if (receiver)
        (receiver->*operation)(arguments...);
}

void logIn(int8_t type, const std::string& uid, const std::string& token, const std::string& version = "") {
    tell(ThirdSdkMgr::s2gb_login, &Sdk2GameBridge_Login::loginSdk, type, uid, token, version);
}

} // namespace

// Logins that give a user id alone.

#define LOGIN_WITH_ID(method, type, version)                                                                 \
    SDK_NATIVE(method, jstring uid) {                                                                        \
        logIn(type, fromJava(env, uid), "", version);                                                        \
    }

LOGIN_WITH_ID(Java_com_tolvar_sdk_dl_DLSDK_reqDLLogin, kDL, "1.1")
LOGIN_WITH_ID(Java_com_tolvar_sdk_uc_UCSDK_reqUCLogin, kUC, "1.0")
LOGIN_WITH_ID(Java_com_tolvar_sdk_v360_SDK360_req360Login, kV360, "2.0")
LOGIN_WITH_ID(Java_com_tolvar_sdk_qv_QVSDK_reqQVLogin, kOwnSdk, "")

// Logins that give a user id and a token.

#define LOGIN_WITH_TOKEN(method, type, version)                                                              \
    SDK_NATIVE(method, jstring uid, jstring token) {                                                         \
        logIn(type, fromJava(env, uid), fromJava(env, token), version);                                      \
    }

LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_v91_ND91Sdk_req91Login, kNd91, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_v51_SDK51_req51Login, kV51, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_mi_SDKxiaomi_reqxiaomiLogin, kXiaomi, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_pps_SDKPPS_reqPPSLogin, kPPS, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_mobage_SDKmobage_reqmobageLogin, kMobage, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_e7wan_SDKE7WAN_reqE7wanLogin, kE7wan, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_pptv_SDKPPTV_reqPptvLogin, kPptv, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_oppo_SDKOPPO_reqOPPOLogin, kOppo, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_v3g_V3gSdk_req3gLogin, kV3g, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_v4399_V4399Sdk_req4399Sdk, kV4399, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_weigame_weigameSdk_reqWegameLogin, kWegame, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_ppw_SDKPPW_reqPPWLogin, kPPW, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_duoku_SDKDuoku_reqDKLodin, kDK, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_doveviv_SDKDoveviv_reqDovevivLogin, kDoveviv, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_v37_SDK37_req37Login, kV37, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_jinli_JINLISDK_reqjinliLogin, kJinli, "2.1.7.k")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_youlong_SDKYouLong_reqYouLongLogin, kYouLong, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_bykn_ByknSdk_reqByknLogin, kBykn, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_mmy_MMYSDK_reqMMYLogin, kMMY, "2.1.5")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_sy_SYSDK_reqShiYaoLogin, kShiYao, "2.6.7")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_tiantian_SDKTianTian_reqTianTianLogin, kTianTian, "")
LOGIN_WITH_TOKEN(Java_com_tolvar_sdk_lvyou_LVYOUSDK_reqlvyouLogin, kLvyou, "1.4.2")

// Logins with a form of their own.

SDK_NATIVE(Java_com_tolvar_sdk_pd_SDKpd_reqPdLogin, jstring key, jstring sign) {
    const std::string user = fromJava(env, key);
    logIn(kRVKQ, '"' + user + '"', jsonObject({{"userkey", user}, {"usersign", fromJava(env, sign)}}, ", "));
}

SDK_NATIVE(Java_com_tolvar_sdk_Wdj_SDKWdj_reqWdjLogin, jstring uid, jstring token) {
    // The token up to its first zero byte, in a buffer sized to it: a fixed one of 200 bytes would send a
    // token of 100 bytes or more as an empty value, which the account service can only refuse.
    const std::string bytes = fromJava(env, token);
    const std::string hex = hexOfText(std::string_view(bytes).substr(0, bytes.find('\0')));
    logIn(kWdj, fromJava(env, uid), jsonObject({{"token", hex}}));
}

SDK_NATIVE(Java_com_tolvar_sdk_lenovo_SDKLenovo_reqLenovoLogin, jstring token) {
    logIn(kLenovo, "", jsonObject({{"lpsust", fromJava(env, token) + "="}}));
}

SDK_NATIVE(Java_com_tolvar_sdk_kudong_SDKKuDong_reqKuDongLogin, jstring uid, jstring token) {
    logIn(kKuDong, fromJava(env, uid), jsonObject({{"Token", fromJava(env, token) + "="}}));
}

SDK_NATIVE(Java_com_tolvar_sdk_Sina_SDKSina_reqSinaLogin, jstring uid, jstring token, jstring third,
           jstring fourth, jstring fifth, jstring sixth) {
    if (!ThirdSdkMgr::s2gb_login)
        return;
    Sdk_Sina::pay_params.clear();
    for (jstring text : {uid, sixth, fourth, fifth, third})
        Sdk_Sina::pay_params.push_back(fromJava(env, text));
    logIn(kSina, fromJava(env, uid), fromJava(env, token));
}

SDK_NATIVE(Java_com_tolvar_sdk_sanxing_SDKSanxing_reqSanxingLogin, jstring uid, jstring token) {
    logIn(kSanxing, fromJava(env, uid), jsonObject({{"tokenId", fromJava(env, token)}}));
}

SDK_NATIVE(Java_com_tolvar_sdk_changwan_SDKChangWan_reqChangWanLogin, jstring openId, jstring token, jstring,
           jstring name) {
    const std::string uid = fromJava(env, openId);
    logIn(
        kChangWan, uid,
        jsonObject({{"cpusername", fromJava(env, name)}, {"openid", uid}, {"token", fromJava(env, token)}}));
}

SDK_NATIVE(Java_com_tolvar_sdk_sohu_SDKSohu_reqSohuSdkLogin, jstring session, jstring uid) {
    logIn(kSohu, fromJava(env, uid), jsonObject({{"sessionId", fromJava(env, session)}}));
}

SDK_NATIVE(Java_com_tolvar_sdk_youyou_YOUYOUSDK_reqYOUYOULogin, jstring uid, jstring name) {
    logIn(kYouYou, fromJava(env, uid), jsonObject({{"uname", fromJava(env, name)}}), "2.1.0");
}

SDK_NATIVE(Java_com_tolvar_sdk_mobage_SDKmobage_reqmobageLoginConfirm, jstring token, jstring secret,
           jstring code) {
    if (!ThirdSdkMgr::s2gb_login)
        return;
    Sdk_mobage::mobage_verify_auth = fromJava(env, code);
    ThirdSdkMgr::s2gb_login->loginConfirmMobageSdk(fromJava(env, token), fromJava(env, secret),
                                                   fromJava(env, code));
}

// Logging out, changing accounts and leaving.

#define ACCOUNT_EVENT(method, operation)                                                                     \
    SDK_NATIVE(method) {                                                                                     \
        tell(ThirdSdkMgr::s2gb_login, &Sdk2GameBridge_Login::operation);                                     \
    }

ACCOUNT_EVENT(Java_com_tolvar_sdk_sohu_SDKSohu_backToLogin, logoutSdk)
ACCOUNT_EVENT(Java_com_tolvar_sdk_uc_UCSDK_onLogoutUC, logoutSdk)
ACCOUNT_EVENT(Java_com_tolvar_sdk_v91_ND91Sdk_onLogOut91, logoutSdk)
ACCOUNT_EVENT(Java_com_tolvar_sdk_changwan_SDKChangWan_logoutChangWan, logoutSdk)
ACCOUNT_EVENT(Java_com_tolvar_sdk_pd_SDKpd_reqRVKQLogout, logoutSdk)
ACCOUNT_EVENT(Java_com_tolvar_sdk_lvyou_LVYOUSDK_changeUserLVYOU, changeUserSdk)
ACCOUNT_EVENT(Java_com_tolvar_sdk_duoku_SDKDuoku_changeUserDuoku, changeUserSdk)
ACCOUNT_EVENT(Java_com_tolvar_sdk_oppo_SDKOPPO_changeUserOPPO, changeUserSdk)
ACCOUNT_EVENT(Java_com_tolvar_sdk_egame_SDKEGame_reqEGameExit, exitEGameSDK)
ACCOUNT_EVENT(Java_com_tolvar_sdk_lvyou_LVYOUSDK_reqLVYOUExit, exitLVYOUSDK)
ACCOUNT_EVENT(Java_com_tolvar_sdk_uc_UCSDK_reqUCExit, exitWTFUCSDK)
ACCOUNT_EVENT(Java_com_tolvar_sdk_v360_SDK360_req360Exit, exitWTF360SDK)

SDK_NATIVE(Java_com_tolvar_sdk_v91_ND91Sdk_update91Result, jint result) {
    if (result == kUpdateFinished)
        tell(ThirdSdkMgr::s2gb_update, &Sdk2GameBridge_Update::updateFinishSdk);
    else if (result == kUpdateRefused)
        tell(ThirdSdkMgr::s2gb_login, &Sdk2GameBridge_Login::exitWTF91SDK);
}

// What the shell's classes declare and the game has no use for.

SDK_NATIVE(Java_com_tolvar_sdk_uc_UCSDK_accountVerification, jobject, jobject) {}
SDK_NATIVE(Java_com_tolvar_sdk_v91_ND91Sdk_cancel91Login) {}
SDK_NATIVE(Java_com_tolvar_sdk_v91_ND91Sdk_failure91Login) {}

JAVA_NATIVE(jint) Java_com_tolvar_sdk_uc_UCSDK_getLoginResult(JNIEnv*, jclass) {
    return kUCLoginResult;
}

JAVA_NATIVE(jint) Java_com_tolvar_sdk_v91_ND91Sdk_get91LoginResult(JNIEnv*, jclass) {
    return k91LoginResult;
}

// Payments.

SDK_NATIVE(Java_com_tolvar_sdk_mobage_SDKmobage_reqmobagePayConfirm, jstring order) {
    tell(ThirdSdkMgr::s2gb_recharge, &Sdk2GameBridge_Recharge::rechargeFinishMobageSdk, fromJava(env, order));
}

SDK_NATIVE(Java_com_tolvar_sdk_ydmm_YDmmSdk_PaySure, jstring order) {
    tell(ThirdSdkMgr::s2gb_recharge, &Sdk2GameBridge_Recharge::rechargeFinishYDMMSdk, fromJava(env, order));
}

SDK_NATIVE(Java_com_tolvar_sdk_amazon_SDKAmazon_onPurchaseResponse, jstring first, jstring second) {
    tell(ThirdSdkMgr::s2gb_recharge, &Sdk2GameBridge_Recharge::rechargeFinishAmazonSdk, fromJava(env, first),
         fromJava(env, second));
}

// The microblog.

SDK_NATIVE(Java_com_tolvar_sdk_weibo_SDKWeibo_reqSendWeiboAuthorize) {
    SdkWeiBo* microblog = SdkWeiBo::getInstance();
    microblog->sendWeibo(microblog->shareText);
}

SDK_NATIVE(Java_com_tolvar_sdk_weibo_SDKWeibo_reqWeiboSuccessed) {
    tell(ThirdSdkMgr::s2gb_microblog, &Sdk2GameBridge_Microblog::sendMicroblogSucceed);
}

// The game pad.

SDK_NATIVE(Java_com_tolvar_sdk_nibiru_NibiruSdk_keyPressed, jint keyCode) {
    GamePad::keyPressed(keyCode);
}

SDK_NATIVE(Java_com_tolvar_sdk_nibiru_NibiruSdk_keyReleased, jint keyCode) {
    GamePad::keyReleased(keyCode);
}

SDK_NATIVE(Java_com_tolvar_sdk_nibiru_NibiruSdk_stickEvent, jfloat x, jfloat y) {
    GamePad::stickMoved(x, y);
}

// The regional editions.

#define TAIWAN_RESULT(method, callback)                                                                      \
    SDK_NATIVE(method, jint result, jstring text) {                                                          \
        callback(result, fromJava(env, text).c_str());                                                       \
    }

TAIWAN_RESULT(Java_com_tolvar_sdk_tw_TWSDK_reqTWRegister, RegisterCallBack)
TAIWAN_RESULT(Java_com_tolvar_sdk_tw_TWSDK_reqTWLogin, LoginGameCallBack)
TAIWAN_RESULT(Java_com_tolvar_sdk_tw_TWSDK_reqTWModifyPass, ModificationPassCallBack)
TAIWAN_RESULT(Java_com_tolvar_sdk_tw_TWSDK_reqTWRecharge, RechargeCallBack)

SDK_NATIVE(Java_com_tolvar_jxsdk_JxSdkMgr_loginSuccessCallBackVN, jstring account, jstring time,
           jstring token) {
    tell(ThirdSdkMgr::s2gb_vnSdk, &sdk2GameBridge_Vn::loginCbVnSdk, fromJava(env, account),
         fromJava(env, time), fromJava(env, token));
}

SDK_NATIVE(Java_com_tolvar_jxsdk_JxSdkMgr_rechargeSuccessCallBackVN, jint type, jstring source, jint amount,
           jint status, jstring message, jstring time, jstring token, jstring transactionId) {
    tell(ThirdSdkMgr::s2gb_vnSdk, &sdk2GameBridge_Vn::rechageCbVnSdk, type, fromJava(env, source), amount,
         status, fromJava(env, message), qv::stringToInt(fromJava(env, time)), fromJava(env, token),
         fromJava(env, transactionId));
}

SDK_NATIVE(Java_com_tolvar_ggplay_GooglePlaySDK_rechargeCallBack, jstring purchase, jstring signature) {
    tell(ThirdSdkMgr::s2gb_singaporeSdk, &Sdk2GameBridge_Singapore::rechargeCbSdk, fromJava(env, purchase),
         fromJava(env, signature));
}

SDK_NATIVE(Java_com_tolvar_ina_gp_InaSdkMgr_loginCallback, jstring uid, jstring account, jstring session) {
    tell(ThirdSdkMgr::s2gb_ina, &Sdk2GameBridge_Ina::loginCbInaSdk, fromJava(env, uid),
         fromJava(env, account), 0, fromJava(env, session));
}
