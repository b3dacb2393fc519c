#include "Classes/pay/ThirdSdkMgr.h"

#include "Classes/app/PublicConst.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ShellClasses.h"

#include <algorithm>

namespace quivane {

bool ThirdSdkMgr::serves(std::initializer_list<Codes> channel) {
    const int code = PublicConst::getInstance()->getCocode();
    return std::ranges::any_of(channel,
                               [code](Codes codes) { return code >= codes.first && code <= codes.last; });
}

bool ThirdSdkMgr::hasAppid(std::initializer_list<int> ids) {
    return std::ranges::find(ids, PublicConst::getInstance()->getAppid()) != ids.end();
}

bool ThirdSdkMgr::isSdkLogin() {
    return isQVSdkCocode() || is91Cocode() || isUCCocode() || isDLCocode() || is360Cocode() || isPPCocode() ||
           is51Cocode() || isLvyouCocode() || isXiaomiCocode() || isPPSCocode() || isMobageCocode() ||
           isE7WANCocode() || isSdkPptvCocode() || isSdk3gCocode() || isJinliCocode() || isOPPOCocode() ||
           isRVKQCocode() || isWdjCocode() || isLenovoCocode() || isKuDongCocode() || isSinaCocode() ||
           isSanxingCocode() || isDKCocode() || isMMYCocode() || isShiYaoCocode() || isYOUYOUCocode() ||
           isChangWanCocode() || is4399Cocode() || isWegameCocode() || isSohuCocode() || isPPWCocode() ||
           isDovevivCocode() || isKYCocode() || is37Cocode() || isIToolsCocode() || isYouLongCocode() ||
           isByknCocode2() || isTianTianCocode() || isI4Cocode();
}

bool ThirdSdkMgr::isSdkRecharge() {
    return isSdkRecharge_simple() || isSdkRecharge_numInput() || isSdkRecharge_createOrder();
}

bool ThirdSdkMgr::isSdkRecharge_simple() {
    return isQVSdkCocode() || is360Cocode() || is51Cocode() || isSdkPptvCocode() || isSdk3gCocode() ||
           isTCVersion() || isByknCocode() || isVnVersion();
}

bool ThirdSdkMgr::isSdkRecharge_numInput() {
    return isDLCocode() || isPPCocode() || isGfanCocode() || isYYHCocode() || isAnzhiCocode() ||
           isXiaomiCocode() || isMobageCocode() || isEgameCocode() || isJinliCocode() || isLvyouCocode() ||
           isSdkYdmmCocode() || isRVKQCocode() || isWdjCocode() || isLenovoCocode() || isKuDongCocode() ||
           isSinaCocode() || is4399Cocode() || isSohuCocode() || isKYCocode() || isMMYCocode() ||
           isShiYaoCocode() || isYOUYOUCocode() || isPPWCocode() || isDKCocode() || isNibiruCocode() ||
           is37Cocode() || isIToolsCocode() || isYouLongCocode() || isByknCocode2() || isTianTianCocode() ||
           isI4Cocode() || isOPPOCocode();
}

bool ThirdSdkMgr::isSdkRecharge_createOrder() {
    return isPPSCocode() || isSanxingCocode() || isChangWanCocode() || isE7WANCocode() || isUCCocode() ||
           is91Cocode() || isDovevivCocode();
}

bool ThirdSdkMgr::isSdkUserCenter() {
    return isDLCocode() || is91Cocode() || isUCCocode() || isPPCocode() || isRVKQCocode() ||
           isChangWanCocode() || isXiaomiCocode() || isIToolsCocode() || isLvyouCocode() || isKYCocode() ||
           isI4Cocode();
}

bool ThirdSdkMgr::isSdkPlatformCenter() {
    return is91Cocode();
}

bool ThirdSdkMgr::isSdkExit() {
    return is91Cocode() || isUCCocode() || isCkBoxCocode() || isNibiruCocode() || isLvyouCocode() ||
           is360Cocode() || is37Cocode() || isKYCocode() || isTianTianCocode() || isI4Cocode() ||
           isEgameCocode();
}

bool ThirdSdkMgr::isSdkMicroblog() {
    return checkClass("com.tolvar.sdk.weibo.SDKWeibo");
}

bool ThirdSdkMgr::isSdkQVPush() {
    return checkClass("com.tolvar.tools.QVPush");
}

bool ThirdSdkMgr::checkClass(const std::string& className) {
    return engine::callJava<bool>({engine::shell::kQVHelper, "checkClass"}, className).value_or(false);
}

void ThirdSdkMgr::setSdkRechargeBridge(Sdk2GameBridge_Recharge* receiver) {
    std::erase(earlierRecharge_, receiver);
    if (s2gb_recharge && s2gb_recharge != receiver)
        earlierRecharge_.push_back(s2gb_recharge);
    s2gb_recharge = receiver;
}

void ThirdSdkMgr::withdrawSdkRechargeBridge(const Sdk2GameBridge_Recharge* leaving) {
    std::erase(earlierRecharge_, leaving);
    if (s2gb_recharge != leaving)
        return;
    // Dropped back to none, a result still to come of a purchase started on the screen beneath would find no
    // receiver, and the paid purchase would never reach the game server.
    s2gb_recharge = nullptr;
    if (!earlierRecharge_.empty()) {
        s2gb_recharge = earlierRecharge_.back();
        earlierRecharge_.pop_back();
    }
}

} // namespace quivane
