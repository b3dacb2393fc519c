#include "Classes/pay/RegionalAdapters.h"

#include "Classes/app/PublicConst.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Log.h"

namespace quivane {

using engine::callJava;

namespace {

/// The South-East Asia channels that report nothing to the attribution service.
constexpr int kMolSingapore = 1359;
constexpr int kMolSingaporeChinese = 1445;

void tellTaiwanReceiver(void (Sdk2GameBridge_TW::*operation)(int, const std::string&), int result,
                        const char* text) {
    if (Sdk2GameBridge_TW* receiver = ThirdSdkMgr::s2gb_tw)
        (receiver->*operation)(result, text ? text : "");
}

} // namespace

void RegisterCallBack(int result, const char* text) {
    tellTaiwanReceiver(&Sdk2GameBridge_TW::registerCbTwSdk, result, text);
}

void LoginGameCallBack(int result, const char* text) {
    tellTaiwanReceiver(&Sdk2GameBridge_TW::loginCbTwSdk, result, text);
}

void ModificationPassCallBack(int result, const char* text) {
    tellTaiwanReceiver(&Sdk2GameBridge_TW::modifyPasswordCbTwSdk, result, text);
}

void RechargeCallBack(int result, const char* text) {
    tellTaiwanReceiver(&Sdk2GameBridge_TW::rechargeCbTwSdk, result, text);
}

void Sdk_tw::registerAccount(SdkText account, SdkText password, Callback) {
    callJava({kClass, "registerAccountTW"}, account, password);
}

void Sdk_tw::registerAccountForHW(SdkText account, SdkText password, Callback, SdkText label) {
    callJava({kClass, "registerAccountTWForHW"}, account, password, label);
}

void Sdk_tw::LoginGame(SdkText account, SdkText password, Callback) {
    callJava({kClass, "loginTWSDK"}, account, password);
}

void Sdk_tw::modificationPass(SdkText account, SdkText password, SdkText newPassword, Callback) {
    callJava({kClass, "modifyPasswordTW"}, account, password, newPassword);
}

void Sdk_tw::Recharge(SdkText productId, SdkText partnerId, Callback, SdkText label) {
    callJava({kClass, "Recharge"}, productId, partnerId, label);
}

void Sdk_tw::InitPartytrackEvent(int eventId) {
    if (callJava({kClass, "initPartyEvent"}, eventId))
        engine::log("android initParty");
}

void Sdk_vn::showIcon(int show) {
    if (callJava({kClass, "showIcon"}, show))
        engine::log("show icon vn");
}

void Sdk_Singapore::purchaseEvent(SdkText name, SdkText, SdkText) {
    const int code = PublicConst::getInstance()->getCocode();
    if (code != kMolSingapore && code != kMolSingaporeChinese)
        callJava({"com/tolvar/singaporeSDK/SingaporeSDK", "AppsflyerEvent"}, name);
}

} // namespace quivane
