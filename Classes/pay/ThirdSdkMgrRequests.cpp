// Which adapter each request of the game goes to.

#include "Classes/pay/ThirdSdkMgr.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/login/LoginData.h"
#include "Classes/login/LoginScene.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/ChannelToken.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/editions/RechargeTaiWan.h"
#include "quivanelab/core/StringFormat.h"

#include <functional>

namespace quivane {

namespace {

constexpr int kDovevivLoginKind = 2;

// The test is a plain function pointer, so a row can name a static function but can't capture
// anything there. The request is a std::function, which lets a row bind the caller's arguments,
// such as the login flag or the amount, or name an adapter function that takes none.
struct Route {
    bool (*applies)();
    std::function<void()> request;
};

/// Makes the request of the first route that applies to this build; false when none does.
bool follow(std::initializer_list<Route> routes) {
    // The order of a table is its priority. Should two tests hold for one build, the upper row
    // wins and the tests below it aren't even called, so moving a row can send a request to
    // another adapter.
    for (const Route& route : routes) {
        if (route.applies()) {
            route.request();
            // True says that a request was made, not that it succeeded: a request returns nothing
            // to this loop.
            return true;
        }
    }
    return false;
}

// Asked anew at each call. In `sdkInit` the parameter of the same name hides this function, so the
// rows there use the caller's value.
int channelCode() {
    return PublicConst::getInstance()->getCocode();
}

void loginToDK(bool flag) {
    // The stored name and password go along for an account of the game's own; other account types
    // send two empty strings. The login data is dereferenced for the test, so it must exist by
    // now.
    if (LoginScene::getAccontType(MainController::loginData->account) == LoginScene::kOwnAccount)
        Sdk_DK::loginDKSdk(LoginScene::userName, MainController::loginData->password, flag);
    else
        Sdk_DK::loginDKSdk("", "", flag);
}

// Both numbers are turned into strings before they enter the JSON. This adapter gets neither the
// amount nor the order note.
void payWithOwnSdk(const LoginData& login) {
    Sdk_qv::payQVSdk(
        jsonObject({{"serverid", std::to_string(login.zoneId)}, {"channel", std::to_string(channelCode())}}));
}

// The note has the account before the channel code, joined by dashes, unlike `orderNote`: account
// "bob", channel 1234 and zone 5 give "qvtolvar-bob-1234-5". The role id is written as a signed
// 32-bit number.
void payWithPptv(const LoginData& login) {
    Sdk_PPTV::payPptvSdk(
        std::to_string(login.zoneId), std::to_string(static_cast<int32_t>(login.roleId)),
        qv::stringFormat("qvtolvar-{0%s}-{1%d}-{2%d}", login.account, channelCode(), login.zoneId));
}

} // namespace

// Channel code, account and zone follow the prefix, joined by commas: channel 1234, account "bob"
// and zone 5 give "qvtolvar,1234,bob,5". The login data must be set before the call.
std::string ThirdSdkMgr::orderNote() {
    const LoginData& login = *MainController::loginData;
    return qv::stringFormat("qvtolvar,{0%d},{1%s},{2%d}", channelCode(), login.account, login.zoneId);
}

bool ThirdSdkMgr::sdkInit(int channelCode) {
    // The first row does nothing on purpose: an App Store build counts as handled, gets true and
    // never reaches the rows below.
    return follow({
        {isAppStoreVersion, [] {}},
        {isTCVersion, [channelCode] { Sdk_tw::getInstance()->Init(channelCode); }},
        {isVnVersion, [] { Sdk_vn::getInstance()->init(); }},
        {isUCCocode, [channelCode] { Sdk_uc::initSdk(channelCode); }},
        {isSingapore, [] { Sdk_Singapore::getInstance()->init(); }},
    });
}

// Rows with a lambda hand the flag on; those that name the adapter function directly drop it.
// False means that no row applied and no login was started.
bool ThirdSdkMgr::sdkLogin(bool flag) {
    return follow({
        {isQVSdkCocode, [flag] { Sdk_qv::loginQVSdk(flag); }},
        {is91Cocode, [flag] { Sdk_91::login91Sdk(flag); }},
        {isUCCocode, [flag] { Sdk_uc::loginUCSdk(flag); }},
        {isDLCocode, Sdk_dl::loginDLSdk},
        {is360Cocode, Sdk_360::login360Sdk},
        {isPPCocode, [flag] { Sdk_pp::loginPPSdk(flag); }},
        {is51Cocode, Sdk_51::login51Sdk},
        {isXiaomiCocode, Sdk_Xiaomi::loginxiaomiSdk},
        {isPPSCocode, Sdk_pps::loginPPSSdk},
        {is37Cocode, Sdk_37::login37SDK},
        {isByknCocode2, Sdk_bykn::loginByknSdk},
        {isIToolsCocode, Sdk_itools::loginIToolsSdk},
        {isMobageCocode, Sdk_mobage::loginmobageSdk},
        {isSdk3gCocode, Sdk_3g::login3gSdk},
        {isWegameCocode, [flag] { Sdk_weigame::loginWeigameSdk(flag); }},
        {isE7WANCocode, Sdk_e7wan::loginE7wan},
        {isSdkPptvCocode, Sdk_PPTV::loginPptvSdk},
        {isOPPOCocode, [flag] { Sdk_oppo::loginOppo(flag); }},
        {isJinliCocode, Sdk_jinli::loginJINLISdk},
        {isRVKQCocode, Sdk_RVKQ::loginRVKQSdk},
        {isWdjCocode, Sdk_Wdj::loginWdjSdk},
        {isLenovoCocode, Sdk_Lenovo::loginLenovoSdk},
        {isKuDongCocode, Sdk_KuDong::loginKuDongSDK},
        {isSinaCocode, [flag] { Sdk_Sina::loginSinaSdk(flag); }},
        {isSanxingCocode, [flag] { Sdk_Sanxing::loginSanxingSdk(flag); }},
        {isChangWanCocode, Sdk_ChangWan::loginChangWanSdk},
        {is4399Cocode, Sdk_4399::login4399Sdk},
        {isSohuCocode, [flag] { Sdk_Sohu::loginSohuSdk(flag); }},
        {isPPWCocode, Sdk_ppw::loginPPWSdk},
        {isYouLongCocode, Sdk_youlong::loginYouLongSdk},
        {isDKCocode, [flag] { loginToDK(flag); }},
        {isDovevivCocode, [] { Sdk_Doveviv::loginDovevivSdk(kDovevivLoginKind); }},
        {isKYCocode, Sdk_ky::login},
        {isTianTianCocode, Sdk_tiantian::loginTianTianSdk},
        {isShiYaoCocode, Sdk_ShiYao::loginShiYaoSdk},
        {isMMYCocode, Sdk_mmy::loginMMYSdk},
        {isYOUYOUCocode, Sdk_youyou::loginYOUYOUSdk},
        {isI4Cocode, Sdk_i4::loginI4Sdk},
        {isLvyouCocode, [flag] { Sdk_lvyou::loginLVYOUSdk(flag); }},
    });
}

bool ThirdSdkMgr::sdkRegister() {
    // These two adapters have a registration of their own; for the other builds, registering is
    // done through the login.
    const bool hasRegistration = follow({
        {isE7WANCocode, Sdk_e7wan::registerE7wan},
        {isYOUYOUCocode, Sdk_youyou::registerYOUYOUSdk},
    });
    // The `||` stops after a registration, so no login is started on top of it. Otherwise the flag
    // is true for PP and Wegame builds and false for the rest: a 91 build ends in
    // `login91Sdk(false)`.
    return hasRegistration || sdkLogin(isPPCocode() || isWegameCocode());
}

// The result of `follow` is dropped, so a build without a row here does nothing and the caller
// isn't told. The amount reaches just the Anzhi and Ydmm rows.
void ThirdSdkMgr::sdkRecharge(int amount) {
    const LoginData& login = *MainController::loginData;
    const std::string note = orderNote();
    // The lambdas capture by reference, which holds because `follow` makes the request before it
    // returns. A route kept for later would refer to locals that are gone.
    follow({
        {isQVSdkCocode, [&] { payWithOwnSdk(login); }},
        {is360Cocode, [&] { Sdk_360::pay360Sdk(note, login.token); }},
        {is51Cocode, [&] { Sdk_51::pay51Sdk(note); }},
        {isAnzhiCocode, [&] { Sdk_anzhi::payAnzhiSdk(amount, note); }},
        {isSdkYdmmCocode, [&] { Sdk_ydmm::onChargeYdmm(amount, note); }},
        {isSdk3gCocode, [&] { Sdk_3g::onChargeSdk(note); }},
        {isSdkPptvCocode, [&] { payWithPptv(login); }},
        {isTCVersion, [&] { Sdk_tw::RechargeForAndroid(RechargeTaiWan::getPID(login.zoneId)); }},
        {isByknCocode, [&] { Sdk_bykn::payByknSdk(login.account, note); }},
        {isVnVersion, [] { Sdk_vn::getInstance()->showPayUI(); }},
    });
}

// True tells that a check was started, not that an update was found.
bool ThirdSdkMgr::sdkUpdate() {
    return follow({
        {is91Cocode, Sdk_91::update91Sdk},
        {isPPCocode, Sdk_pp::checkPPUpdate},
        {isHMCocode, Sdk_hm::checkUpdateForHm},
    });
}

bool ThirdSdkMgr::sdkUserCenter() {
    return follow({
        {is91Cocode, Sdk_91::enterUserSetting},
        {isUCCocode, Sdk_uc::enterUserSetting},
        {isDLCocode, Sdk_dl::enterUserSetting},
        {isPPCocode, Sdk_pp::enterUserSetting},
        {isRVKQCocode, Sdk_RVKQ::enterUserSetting},
        {isChangWanCocode, Sdk_ChangWan::enterUerCenter},
        {isXiaomiCocode, Sdk_Xiaomi::enterUserSetting},
        {isIToolsCocode, Sdk_itools::enterUserSetting},
        {isKYCocode, Sdk_ky::enterSetting},
        {isI4Cocode, Sdk_i4::enterSetting},
        {isLvyouCocode, Sdk_lvyou::enterUserSetting},
    });
}

bool ThirdSdkMgr::sdkPlatformCenter() {
    return follow({{is91Cocode, Sdk_91::enterPlatform}});
}

bool ThirdSdkMgr::sdkAppBBS() {
    return follow({{is91Cocode, Sdk_91::enterAppBBS}});
}

// False has two meanings: an adapter of the first table was called, or no row of either table
// applied. A 360 build gets false although `exit360Sdk` has run; a 37 build gets true after
// `exitGameSDK`.
bool ThirdSdkMgr::sdkExit() {
    const bool asksThePlayer = follow({
        {is91Cocode, Sdk_91::exit91Sdk},
        {is360Cocode, Sdk_360::exit360Sdk},
        {isUCCocode, Sdk_uc::exitUCSdk},
        {isEgameCocode, Sdk_Egame::exitEGameSDK},
        {isLvyouCocode, Sdk_lvyou::exitLVYOUSdk},
    });
    // Leaving here keeps the second table from making another exit request for the same build.
    if (asksThePlayer)
        return false;
    return follow({
        {is37Cocode, Sdk_37::exitGameSDK},
        {isCkBoxCocode, Sdk_ckbox::exitCkboxSdk},
        {isNibiruCocode, Sdk_Nibiru::exitNibiruSdk},
        {isKYCocode, Sdk_ky::exitKYSdk},
        {isTianTianCocode, Sdk_tiantian::exitTianTianSdk},
        {isI4Cocode, Sdk_i4::exitSDK},
    });
}

} // namespace quivane
