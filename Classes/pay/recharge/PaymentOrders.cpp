/*
 * Turns a server answer into a call of the shell's payment class. The three public functions share
 * one gate that ends the wait and sorts out refusals; Alipay and Umpay orders are two strings, an
 * MO9 order is one.
 */
#include "Classes/pay/recharge/PaymentOrders.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/pay/RechargeCallSdkFunc.h"

namespace quivane {
namespace {

/// True when the answer holds an order; a refusal has been shown.
bool holdsOrder(NetPackage& package) {
    closeNetWait();
    if (package.succeeded())
        return true;
    showRefusal(package);
    return false;
}

void answerOrderOfTwo(NetPackage& package, const SdkCall<SdkText, SdkText>& pay) {
    if (!holdsOrder(package))
        return;
    // Named one by one because the order in which call arguments are evaluated is unspecified,
    // which could swap the two strings.
    const std::string first = package.popString();
    const std::string second = package.popString();
    if (!package.truncated())
        pay(first, second);
}

} // namespace

void answerAlipayOrder(NetPackage& package) {
    answerOrderOfTwo(package, RechargeCallSdkFunc::doAliPay);
}

void answerUmpayOrder(NetPackage& package) {
    answerOrderOfTwo(package, RechargeCallSdkFunc::doUmPay);
}

void answerMO9Order(NetPackage& package) {
    if (!holdsOrder(package))
        return;
    const std::string order = package.popString();
    if (!package.truncated())
        RechargeCallSdkFunc::doMO9Pay(order);
}

} // namespace quivane
