#include "Classes/pay/editions/APPRecharge.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/payment.h"
#include "Classes/pay/ThirdSdkMgr.h"
#include "engine/base/Log.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPRoot.h"

#include <charconv>
#include <optional>
#include <utility>

namespace quivane {

namespace {

/// A product button is this followed by its diamonds, as "tolvar60".
constexpr std::string_view kProductPrefix = "tolvar";
/// What a transaction that ends outside the screen is taken for.
constexpr int32_t kAmountOutsideTheScreen = 800;

/// The amount of the product whose purchase the store is working on. It outlives the screen, which the back
/// key may close meanwhile: the receipt is still for that product.
std::optional<int32_t> purchaseUnderWay;

bool ownsStoreQueue() {
    return ThirdSdkMgr::isAppStoreVersion() || ThirdSdkMgr::isInternation();
}

/// The leading digits; none give 0.
int32_t leadingNumber(std::string_view text) {
    int32_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

APPRecharge* APPRecharge::node() {
    APPRecharge* screen = engine::create<APPRecharge>();
    if (screen) {
        built_.push_back(screen);
        p_appRecharge = screen;
    }
    return screen;
}

APPRecharge::~APPRecharge() {
    // A screen built later stays the open one, and one beneath becomes it again as the one over it goes: the
    // store's answer to a purchase made there gives its buttons back.
    std::erase(built_, this);
    if (p_appRecharge == this)
        p_appRecharge = built_.empty() ? nullptr : built_.back();
}

std::string APPRecharge::getXmlPath(int channelCode) {
    switch (channelCode) {
    case 1573:
        return "ui_app/ui_ipad_chongzhi_app.gui.xml";
    case 1614:
        return "chongzhi/ui_chongzhi.gui.xml";
    case 819:
        return "ui_app/ui_chongzhi_app.gui.xml";
    default:
        return {};
    }
}

bool APPRecharge::init() {
    const int16_t code = PublicConst::getInstance()->getCocode();
    const std::string path = getXmlPath(code);
    if (path.empty() || !openLayout(path, Presentation::FullScreen))
        return false;
    channelCode_ = code;
    layout_.onOtherTap({this, &APPRecharge::onTapped});
    replies_.on(msg::AppStoreReply, {this, &APPRecharge::onChecked});
    if (ownsStoreQueue())
        initObserver();
    return true;
}

void APPRecharge::onTapped(LayoutView::Component& component) {
    const std::string& name = component.getName();
    if (!name.starts_with(kProductPrefix))
        return;
    amount_ = leadingNumber(std::string_view(name).substr(kProductPrefix.size()));
    purchaseUnderWay = amount_;
    store_->purchaseReq(productId(name, channelCode_), TransactionCallBackFun, LimitCallBack);
    setCurrEnable(false);
}

std::string APPRecharge::productId(const std::string& buttonName, int16_t channelCode) {
    return qv::stringFormat("{0%s}_{1%d}", buttonName, channelCode);
}

void APPRecharge::setCurrEnable(bool enabled) {
    purchasePending_ = !enabled;
    // Until the store answers, nothing right under the main root takes a touch, "close" neither: the receipt
    // goes out with the amount of the product bought. The answer turns every one of them on again.
    ui::UEPRoot* root = layout_.mainRoot();
    if (!root)
        return;
    for (engine::Node* child : root->getChildren()) {
        if (auto* component = dynamic_cast<qv::UICompoment*>(child))
            component->setEnable(enabled, -128, true);
    }
}

void APPRecharge::RechargeRequest(const std::string& receipt) {
    SendHandler::appStore(amount_, channelCode_, receipt);
}

void APPRecharge::onChecked(NetPackage& package) {
    closeNetWait();
    if (package.getResult() == 0)
        return;
    const std::string message = package.popString();
    const std::string transactionId = package.popString();
    if (package.truncated())
        return;
    if (ownsStoreQueue())
        finishTransacQueue(transactionId);
    engine::log("%s", message.c_str());
}

void APPRecharge::initObserver() {
    setTransactionCallBackFun();
    initAddTransactionObserver();
}

void APPRecharge::setTransactionCallBackFun() {
    Sdk_AppStore::setTransactionCallBack(TransactionCallBackFun);
}

void APPRecharge::initAddTransactionObserver() {
    Sdk_AppStore::initTransaction();
}

void APPRecharge::finishTransacQueue(const std::string& transactionId) {
    Sdk_AppStore::finishTransactionQueue(transactionId);
}

void APPRecharge::releaseObj() {
    Sdk_AppStore::releaseObj();
}

void TransactionCallBackFun(const char* receipt) {
    closeNetWait();
    const std::string text = receipt ? receipt : "";
    const std::optional<int32_t> bought = std::exchange(purchaseUnderWay, std::nullopt);
    if (APPRecharge* screen = APPRecharge::getInstance()) {
        // A screen opened after the one that bought was closed has chosen nothing.
        const bool boughtHere = screen->purchasePending() || !bought;
        screen->setCurrEnable(true);
        if (boughtHere)
            return screen->RechargeRequest(text);
    }
    SendHandler::appStore(bought.value_or(kAmountOutsideTheScreen), PublicConst::getInstance()->getCocode(),
                          text);
}

void LimitCallBack() {
    closeNetWait();
    purchaseUnderWay.reset();
    if (APPRecharge* screen = APPRecharge::getInstance())
        screen->setCurrEnable(true);
}

} // namespace quivane
