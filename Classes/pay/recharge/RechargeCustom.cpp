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
    replies_.onSuccess(msg::RechargeWeigameReply, {this, &RechargeCustom::onOrder},
                       {this, &RechargeCustom::onOrderRefused});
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
    const std::string& product = button.getEditUserData();
    if (ThirdSdkMgr::isAmazonCocode()) {
        Sdk_Amazon::rechargeAmazonSdk(product);
    } else if (ThirdSdkMgr::isWegameCocode()) {
        SendHandler::rechargeWeigame(0, channelCode());
        pendingProducts_.asked(product);
    }
    showNetWait();
}

void RechargeCustom::onOrder(NetPackage& package) {
    // An order that nobody here asked for pays for nothing.
    const std::optional<std::string> product = pendingProducts_.answered();
    const std::string order = package.popString();
    if (!package.truncated() && product)
        Sdk_weigame::chargeWeigameSdk(*product, order);
}

void RechargeCustom::onOrderRefused(NetPackage& package) {
    pendingProducts_.answered();
    showRefusal(package);
}

void RechargeCustom::rechargeFinishAmazonSdk(const std::string& purchaseToken, const std::string& userId) {
    closeNetWait();
    // The token is a receipt: it goes to the game server and to no log.
    if (!purchaseToken.empty())
        SendHandler::rechargeAmazon(uint16_t(channelCode()), userId, purchaseToken);
}

} // namespace quivane
