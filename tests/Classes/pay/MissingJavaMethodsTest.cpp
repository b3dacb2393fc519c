// What the payment services and the application's update log when the shell lacks their Java method, and
// the web payment's page.

#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/RechargeCallSdkFunc.h"
#include "Classes/pay/RegionalAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/update/check/UpdateController.h"
#include "engine/base/Log.h"
#include "engine/platform/ShellClasses.h"
#include "hosts/desktop/shell/NativeShell.h"
#include "tests/support/TestHost.h"

#include <gmock/gmock.h>

namespace quivane {
namespace {

TEST(MissingJavaMethods, AreLoggedByTheNamesThatTheirServicesGive) {
    test::TestHost host;
    host.shell().removeClass(engine::shell::kQVHelper);
    std::vector<std::string> logged;
    const engine::LogSink previous =
        engine::setLogSink([&](std::string_view line) { logged.emplace_back(line); });
    const struct {
        std::function<bool()> call;
        std::string line;
    } cases[] = {
        {[] { return Sdk_Singapore::molPinPay("MOL-1", "SGD", "7"); }, "mol.molPinPay()"},
        {[] { return Sdk_Singapore::molWalletPay(30, "MOL-2", "SGD", "7"); }, "mol.molWalletPay()"},
        {[] { return Sdk_Singapore::googplay("sgd300"); }, "ggplay.GooglePlaySDK()"},
        {[] { return Sdk_Singapore::purchaseEvent("purchase", "0.99", "USD"), false; },
         "SingaporeSDK.AppsflyerEvent()"},
        {[] { return Sdk_vn::showJxsdkLoginView(); }, "JxSdkMgr.showJxsdkLoginView()"},
        {[] { return Sdk_Ina::showLoginView(); }, "InaSdkMgr loginInaSdk()"},
        {[] { return RechargeCallSdkFunc::doAliPay("a", "b"); }, "Alipay.doAliPay()"},
        {[] { return RechargeCallSdkFunc::doUmPay("a", "b"); }, "Umpay.doUmPay()"},
        {[] { return RechargeCallSdkFunc::doMO9Pay("a"); }, "MO9Pay.doMO9Pay()"},
        // The two channel methods with a result give their fallback: no order text, and every key up.
        {[] { return !Sdk_Doveviv::payDovevivOrderParam().empty(); },
         "SDKDoveviv.getPayDovevivOrderForParam()"},
        {[] { return !Sdk_Nibiru::canMoveStop(); }, "NibiruSdk.isMoveKeyAllReleased()"},
        // The web payment opens its page through the helper.
        {[] { return RechargeCallSdkFunc::doWebPay("http://example.com/pay"), false; }, "QVHelper.openURL()"},
        // Without the helper no class of the shell is found, so the features that need one stay off.
        {ThirdSdkMgr::isSdkMicroblog, "QVHelper.checkClass()"},
        {[] { return UpdateController::doUpdate("http://example.com/game.apk"), false; },
         "QVUpdate.updateApk()"},
    };
    for (const auto& each : cases) {
        logged.clear();
        EXPECT_FALSE(each.call());
        EXPECT_THAT(logged, testing::ElementsAre("error to get methodInfo : " + each.line));
    }
    engine::setLogSink(previous);
}

TEST(PaymentServices, TheWebPaymentOpensItsAddressInTheBrowser) {
    test::TestHost host;
    RechargeCallSdkFunc::doWebPay("https://pay.example.com/order?id=7");
    EXPECT_THAT(host.openedUrls(), testing::ElementsAre("https://pay.example.com/order?id=7"));
}

} // namespace
} // namespace quivane
