/*
 * Runs a recharge screen that is laid out by channel code and pays by three routes. A MOL tap asks
 * the game server for an order and queues the method and amount in `pendingOrders_`; `onOrder`
 * takes the entry off and opens the matching MOL payment. A Google Play tap goes straight to the
 * SDK, and `onChecked` hears the server's verdict. A store tap remembers `productId_`, and the
 * receipt comes back through `purchaseListener`, which forwards it and looks up the price by that
 * id.
 */
#include "Classes/pay/editions/RechargeSingapore.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/login/LoginData.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/payment.h"
#include "engine/base/Log.h"
#include "quivanelab/core/Strings.h"
#include "quivanelab/uiedit/UEComponent.h"

#include <map>

namespace quivane {

namespace {

/// The store's receipts are checked as this edition's whatever the build.
constexpr int16_t kStoreChannel = 1679;
constexpr int16_t kStoreChannelChinese = 1444;

constexpr char kMolPin[] = "mol_pin";
constexpr char kMolWallet[] = "mol_wallet";

int16_t channelCode() {
    return PublicConst::getInstance()->getCocode();
}

// Only channels 1679 and 1444 hook up the store listener in `init`.
bool storeBuysHere() {
    return channelCode() == kStoreChannel || channelCode() == kStoreChannelChinese;
}

/// A text that is no number reads as -1, the value that stands for none.
int32_t amountOf(const std::string& text) {
    return qv::stringToInt(text);
}

} // namespace

RechargeSingapore* RechargeSingapore::node() {
    if (pRechargeSingapore)
        return nullptr;
    pRechargeSingapore = engine::create<RechargeSingapore>();
    return pRechargeSingapore;
}

// `init` may have handed `this` to the store as its listener, so the listener must not outlive the
// screen. The pointer is cleared only by the screen it names.
RechargeSingapore::~RechargeSingapore() {
    if (pRechargeSingapore == this)
        pRechargeSingapore = nullptr;
    CInAppPurchase::movePurchaseCallBack(nullptr);
}

// The map is built on the first call. A code outside it gives an empty path, which makes `init`
// fail before any handler is attached.
std::string RechargeSingapore::getXML(int channelCode) {
    static const std::map<int, std::string> layouts = {
        {1358, "chongzhi/ui_sdk_chongzhi.gui.xml"},
        {1359, "chongzhi/ui_sdk_chongzhi_mol_xin.gui.xml"},
        {1360, "chongzhi/ui_sdk_chongzhi2.gui.xml"},
        {1394, "chongzhi/ui_sdk_chongzhi_mol_mry.gui.xml"},
        {1443, "chongzhi/ui_sdk_chongzhi_cn.gui.xml"},
        {1444, "chongzhi/ui_sdk_chongzhi_IOS_cn.gui.xml"},
        {1445, "chongzhi/ui_sdk_chongzhi_mol_xin_cn.gui.xml"},
        {1679, "chongzhi/ui_sdk_chongzhi_IOS.gui.xml"},
    };
    const auto found = layouts.find(channelCode);
    return found == layouts.end() ? std::string() : found->second;
}

std::string RechargeSingapore::getLanguage() {
    switch (channelCode()) {
    case 1359:
        return "SGD";
    case 1394:
        return "MYR";
    default:
        return {};
    }
}

std::string RechargeSingapore::getMoney() const {
    // The id must match in full: the one ending in _300 gives "9.99", and a longer or shorter id
    // gives an empty string.
    static const std::map<std::string, std::string, std::less<>> prices = {
        {"com.KestryNetwork.TOLVAR_30", "0.99"},    {"com.KestryNetwork.TOLVAR_150", "4.99"},
        {"com.KestryNetwork.TOLVAR_300", "9.99"},   {"com.KestryNetwork.TOLVAR_630", "19.99"},
        {"com.KestryNetwork.TOLVAR_1650", "49.99"}, {"com.KestryNetwork.TOLVAR_3450", "99.99"},
    };
    const auto found = prices.find(productId_);
    return found == prices.end() ? std::string() : found->second;
}

bool RechargeSingapore::init() {
    const std::string path = getXML(channelCode());
    if (path.empty() || !openLayout(path, Presentation::FullScreen))
        return false;
    if (storeBuysHere()) {
        CInAppPurchase::checkTransaction();
        CInAppPurchase::setPurchaseCallBack(this);
    }
    layout_.onTap("ios", {this, &RechargeSingapore::buyInStore});
    for (const char* name : {kMolPin, kMolWallet, "googplay_sgd", "googplay_mry"})
        layout_.onTap(name, {this, &RechargeSingapore::pay});
    // The order reply ends the wait, a refused one too: left to its time-out, the wait would warn of a
    // lost network while the player pays in the MOL window.
    replies_.onSuccess(msg::GetSingaporeOderReply, {this, &RechargeSingapore::onOrder},
                       {this, &RechargeSingapore::onOrderRefused});
    replies_.on(msg::RechargeSingaporeRequestReply, {this, &RechargeSingapore::onChecked});
    return true;
}

// The button carries its product id as user data. The id is kept because the receipt arrives later
// without it, and `getMoney` needs it then.
void RechargeSingapore::buyInStore(LayoutView::Component& button) {
    productId_ = button.getEditUserData();
    CInAppPurchase::purchase(productId_);
    showNetWait();
}

void RechargeSingapore::pay(LayoutView::Component& button) {
    amount_ = button.getEditUserData();
    payMethod_ = button.getName();
    showNetWait();
    // The button's name decides the route. A MOL payment needs the server's order number first, so
    // every request sent here adds one queue entry. Google Play gets the amount at once and must
    // add none, or later replies would be paired with the wrong entry.
    if (payMethod_ == kMolPin || payMethod_ == kMolWallet) {
        SendHandler::getSingaporeOder(static_cast<uint32_t>(amountOf(amount_)), channelCode());
        pendingOrders_.asked({payMethod_, amount_});
    } else {
        Sdk_Singapore::googplay(amount_);
    }
    engine::log("singapore oder request");
}

void RechargeSingapore::onOrder(NetPackage& package) {
    engine::log("singapore oder response");
    std::string order = package.popString();
    // The entry is taken before the package is checked, so even a cut-off reply uses up its
    // request. With a PIN order and then a wallet order waiting, a broken first reply still leaves
    // the wallet entry for the second.
    const std::optional<PendingOrder> asked = pendingOrders_.answered();
    if (package.truncated())
        return;
    orderId_ = std::move(order);
    // An order that nobody here asked for pays for nothing.
    if (!asked)
        return;
    const std::string currency = getLanguage();
    const std::string server = std::to_string(MainController::loginData->zoneId);
    if (asked->payMethod == kMolPin)
        Sdk_Singapore::molPinPay(orderId_, currency, server);
    else if (asked->payMethod == kMolWallet)
        Sdk_Singapore::molWalletPay(amountOf(asked->amount), orderId_, currency, server);
}

// A refusal answers its request too. If the entry stayed, the next accepted order would be paid by
// the method and amount of the refused one.
void RechargeSingapore::onOrderRefused(NetPackage& package) {
    pendingOrders_.answered();
    showRefusal(package);
}

void RechargeSingapore::onChecked(NetPackage& package) {
    const std::string text = package.popString();
    engine::log("DT_RQ_SINGAPORE_GOOGLEPLAY = %s", text.c_str());
    // A checked purchase ends the wait, which would otherwise run out and warn of a lost network. A refused
    // one is left to the wait's time-out.
    if (package.succeeded())
        closeNetWait();
}

// An empty receipt brings no purchase to check, so it just ends the wait that `buyInStore` opened.
void RechargeSingapore::purchaseListener(const std::string& receipt, const std::string&) {
    if (receipt.empty())
        return closeNetWait();
    engine::log("send purchase");
    showNetWait();
    SendHandler::appStore(0, kStoreChannel, receipt);
    // A receipt that arrives before any product was tapped on this screen finds no price, and then
    // no purchase event is reported.
    if (const std::string price = getMoney(); !price.empty())
        Sdk_Singapore::purchaseEvent("purchase", price, "USD");
}

} // namespace quivane
