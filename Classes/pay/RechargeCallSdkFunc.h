#pragma once

// The payment services of the game's own recharge screens. Each takes the texts of the game server's order
// reply; whether the player paid is learnt from the game server later.

#include "Classes/pay/SdkCall.h"
#include "quivanelab/core/PlatformHelper.h"

namespace quivane {

struct RechargeCallSdkFunc {
    static constexpr char kClass[] = "com/tolvar/sdk/pay/PaySdk";
    static constexpr SdkCall<SdkText, SdkText> doAliPay{kClass, "doAliPay", "Alipay.doAliPay()"};
    static constexpr SdkCall<SdkText, SdkText> doUmPay{kClass, "doUmPay", "Umpay.doUmPay()"};
    static constexpr SdkCall<SdkText> doMO9Pay{kClass, "doMO9Pay", "MO9Pay.doMO9Pay()"};

    /// Opens a payment page in the browser.
    static void doWebPay(const std::string& address) { qv::PlatformHelper::openURL(address.c_str(), true); }
};

} // namespace quivane
