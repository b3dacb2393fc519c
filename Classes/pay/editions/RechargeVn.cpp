/*
 * Shows a screen of in-app products and passes the tapped one to the publisher's SDK. The button's
 * name is itself the product id, so the layout decides what can be bought. The transaction id is
 * static and does not depend on an open screen.
 */
#include "Classes/pay/editions/RechargeVn.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/pay/RegionalAdapters.h"
#include "quivanelab/uiedit/UEComponent.h"

namespace quivane {

namespace {

/// An in-app product's button is named after it.
constexpr std::string_view kProductPrefix = "com.quivanelab";

} // namespace

RechargeVn* RechargeVn::node() {
    if (pRechargeVn)
        return nullptr;
    pRechargeVn = engine::create<RechargeVn>();
    return pRechargeVn;
}

// A screen that was never registered must not clear the pointer of the one that is open.
RechargeVn::~RechargeVn() {
    if (pRechargeVn == this)
        pRechargeVn = nullptr;
}

std::string RechargeVn::getXML(int channelCode) {
    switch (channelCode) {
    case 1288:
        return "chongzhi/ui_sdk_chongzhi.gui.xml";
    case 1289:
    case 1342:
        return "chongzhi/ui_sdk_chongzhi1.gui.xml";
    default:
        return {};
    }
}

bool RechargeVn::init() {
    const std::string path = getXML(PublicConst::getInstance()->getCocode());
    if (path.empty() || !openLayout(path, Presentation::FullScreen))
        return false;
    layout_.onOtherTap({this, &RechargeVn::onTapped});
    Sdk_vn::initInAppPurchase();
    return true;
}

void RechargeVn::setClosedEvent() {
    setClosed();
}

void RechargeVn::onTapped(LayoutView::Component& component) {
    const std::string& name = component.getName();
    if (!name.starts_with(kProductPrefix))
        return;
    // The wait opens before the SDK is called, so an answer given during the call finds it already
    // up.
    showNetWait();
    purchase(name);
}

void RechargeVn::purchase(const std::string& productId) {
    Sdk_vn::purchase(productId);
}

// The stored id itself stays as it was.
void RechargeVn::deleteTran() {
    Sdk_vn::deleteTransaction(m_tran);
}

} // namespace quivane
