// Which recharge screen a build opens: the first rule that holds for its edition and channel decides.

#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Screen.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/pay/recharge/RechargeBDDK.h"
#include "Classes/pay/recharge/RechargeCustom.h"
#include "Classes/pay/recharge/SdkRecharge.h"
#include "engine/base/Create.h"
#include "engine/base/Pending.h"

#include <algorithm>
#include <initializer_list>

namespace quivane {
namespace {

// Compares the build's channel code with the given list.
bool codeIsOneOf(std::initializer_list<int> codes) {
    return std::ranges::find(codes, PublicConst::getInstance()->getCocode()) != codes.end();
}

// Null for a code in neither list, so that such a build opens no recharge screen: 1389 gets the
// SDK screen, 1200 nothing.
MenuController* taiwanRecharge() {
    if (codeIsOneOf({1170, 1180, 1234, 1235, 1286, 1290}))
        return QUERY_PENDING("RechargeTaiWan::node", static_cast<MenuController*>(nullptr));
    if (codeIsOneOf({1389}))
        return SdkRecharge::node();
    return nullptr;
}

// Unlike the function above, this one has a default: a code outside the list gets the SDK screen.
MenuController* southEastAsiaRecharge() {
    if (codeIsOneOf({1358, 1359, 1394, 1443, 1444, 1445, 1679}))
        return QUERY_PENDING("RechargeSingapore::node", static_cast<MenuController*>(nullptr));
    return SdkRecharge::node();
}

} // namespace

// The order of the tests matters where several hold. A build for which both `isTCVersion` and
// `isSdkRecharge` are true goes by its channel code and may get null, without reaching the SDK
// rule.
MenuController* CardRecharge::node(MenuManage* manager) {
    using Mgr = ThirdSdkMgr;
    if (Mgr::isTCVersion())
        return taiwanRecharge();
    if (Mgr::isVnVersion() || Mgr::isSdkRecharge())
        return SdkRecharge::node();
    if (Mgr::isAppStoreVersion() || Mgr::isInternation())
        return QUERY_PENDING("APPRecharge::node", static_cast<MenuController*>(nullptr));
    // Passing null makes that screen create and update its own stack for the card input.
    if (Mgr::isBDDKCocode())
        return RechargeBDDK::node(nullptr);
    if (Mgr::isAmazonCocode() || Mgr::isWegameCocode())
        return RechargeCustom::create();
    if (Mgr::isSingapore())
        return southEastAsiaRecharge();
    return engine::create<CardRecharge>(manager);
}

void openRecharge(MenuManage* stack) {
    if (!stack)
        stack = mainScreenStack();
    // Made without a manager, even when `stack` is given: the stack receives the screen but is not
    // handed to it.
    MenuController* recharge = CardRecharge::node();
    if (stack && recharge)
        stack->setMenuController(recharge, false);
}

} // namespace quivane
