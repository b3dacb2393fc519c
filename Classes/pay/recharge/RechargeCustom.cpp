#include "Classes/pay/recharge/RechargeCustom.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/payment.h"
#include "Classes/pay/ChannelAdapters.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Create.h"

namespace quivane {
namespace {

int16_t channelCode() {
    return PublicConst::getInstance()->getCocode();
}

} // namespace

RechargeCustom* RechargeCustom::create() {
    return engine::create<RechargeCustom>();
}

RechargeCustom::RechargeCustom() {
    ThirdSdkMgr::setSdkRechargeBridge(this);
}

std::string RechargeCustom::getXmlPath() {
    if (ThirdSdkMgr::isAmazonCocode())
        return "chongzhi/ui_sdk_chongzhi.gui.xml";
    if (ThirdSdkMgr::isWegameCocode())
        return "chongzhi/ui_sdk_chongzhi1.gui.xml";
    return {};
}

bool RechargeCustom::init() {
    const std::string path = getXmlPath();
    if (path.empty() || !openLayout(path, Presentation::FullScreen))
        return false;
    layout_.onOtherTap({this, &RechargeCustom::buy});
    return true;
}

void RechargeCustom::buy(Layout::Component& button) {
    if (!button.getName().starts_with(kProductPrefix))
        return;
    const std::string product = button.getEditUserData();
    if (ThirdSdkMgr::isAmazonCocode()) {
        Sdk_Amazon::rechargeAmazonSdk(product);
    } else if (ThirdSdkMgr::isWegameCocode()) {
        SendHandler::rechargeWeigame(0, channelCode());
        // The order reply names no product. Each reply goes to the screen that asked, for the product of its
        // own request: a later touch, after the wait ran out, or a second list opened over this one (from a
        // box of the world) would otherwise pay for another product with it, or pay twice.
        replies_.inTurn(msg::RechargeWeigameReply,
                        [this, product](NetPackage& package) { onOrder(product, package); });
    }
    showNetWait();
}

void RechargeCustom::onOrder(const std::string& product, NetPackage& package) {
    closeNetWait();
    if (!package.succeeded())
        return showRefusal(package);
    const std::string order = package.popString();
    if (!package.truncated())
        Sdk_weigame::chargeWeigameSdk(product, order);
}

void RechargeCustom::rechargeFinishAmazonSdk(const std::string& purchaseToken, const std::string& userId) {
    closeNetWait();
    // The token is a receipt: it goes to the game server and to no log.
    if (!purchaseToken.empty())
        SendHandler::rechargeAmazon(uint16_t(channelCode()), userId, purchaseToken);
}

} // namespace quivane
