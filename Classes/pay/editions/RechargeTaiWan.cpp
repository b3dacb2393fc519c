/*
 * Shows a product list whose layout depends on the channel code and, for some codes, on the
 * build's recharge label. A tap on a product button stores its name in `productId_`, and
 * `sendRecharge` passes that with the server's id and the label to the publisher's SDK. An "ok"
 * action repeats the call for the same product. The screen takes the SDK adapter when it is
 * constructed and gives it up when it is destroyed.
 */
#include "Classes/pay/editions/RechargeTaiWan.h"

#include "Classes/app/MainController.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/login/LoginData.h"
#include "Classes/pay/RegionalAdapters.h"
#include "engine/base/Log.h"
#include "quivanelab/uiedit/UEComponent.h"

#include <algorithm>
#include <array>
#include <map>

namespace quivane {

namespace {

/// A product button's name begins with one of these.
constexpr std::array<std::string_view, 8> kProductPrefixes = {"529", "604", "090", "651",
                                                              "610", "609", "100", "719"};

/// The Korean codes choose their layout by the build's recharge label.
std::string layoutOfLabel(const std::string& label) {
    // The whole label must match: "1170_3" gives ui_chongzhi_android2, while a bare "1170" finds
    // nothing and leaves the path empty.
    static const std::map<std::string, std::string, std::less<>> layouts = {
        {"1170_1", "chongzhi/ui_chongzhi_android.gui.xml"},
        {"1170_2", "chongzhi/ui_chongzhi_android1.gui.xml"},
        {"1170_3", "chongzhi/ui_chongzhi_android2.gui.xml"},
        {"1170_4", "chongzhi/ui_chongzhi_android3.gui.xml"},
    };
    const auto found = layouts.find(label);
    return found == layouts.end() ? std::string() : found->second;
}

// Only the start of the name counts, so "604" and "604_a" are both products, while "60" is not.
bool isProduct(std::string_view name) {
    return std::ranges::any_of(kProductPrefixes,
                               [name](std::string_view prefix) { return name.starts_with(prefix); });
}

} // namespace

RechargeTaiWan* RechargeTaiWan::pRechargeTW = nullptr;

RechargeTaiWan::RechargeTaiWan() : sdk_(Sdk_tw::getInstance()) {}

RechargeTaiWan::~RechargeTaiWan() {
    pRechargeTW = nullptr;
    // Another screen may have let the adapter go already; only the one in use goes.
    if (sdk_ == Sdk_tw::instance)
        delete sdk_;
}

RechargeTaiWan* RechargeTaiWan::node() {
    RechargeTaiWan* screen = engine::create<RechargeTaiWan>();
    if (screen)
        pRechargeTW = screen;
    return screen;
}

// Four codes defer to the label: code 1234 with label "1170_2" opens ui_chongzhi_android1. An
// empty result makes `init` fail before the tap handler is set.
std::string RechargeTaiWan::getXML(int channelCode) {
    switch (channelCode) {
    case 1170:
    case 1234:
    case 1235:
    case 1290:
        return layoutOfLabel(PublicConst::getInstance()->getRechargeFun());
    case 1180:
        return "chongzhi/ui_chongzhi_android.gui.xml";
    case 1286:
        return "chongzhi/ui_android_chongzhi.gui.xml";
    case 1591:
        return "chongzhi/ui_chongzhi.gui.xml";
    case 1619:
    case 1623:
        return "chongzhi/ui_chongzhi_app.gui.xml";
    case 1665:
        return "chongzhi/ui_app_chongzhi.gui.xml";
    default:
        return {};
    }
}

std::string RechargeTaiWan::getPID(int serverId) {
    return "{partersid" + std::to_string(serverId) + "partersid}";
}

bool RechargeTaiWan::init() {
    const std::string path = getXML(PublicConst::getInstance()->getCocode());
    if (path.empty() || !openLayout(path, Presentation::FullScreen))
        return false;
    // One handler serves the whole layout, so `onTapped` must sort products from other components
    // by name.
    layout_.onOtherTap({this, &RechargeTaiWan::onTapped});
    return true;
}

void RechargeTaiWan::setClosedEvent() {
    setClosed();
}

void RechargeTaiWan::onTapped(LayoutView::Component& component) {
    const std::string& name = component.getName();
    if (!isProduct(name))
        return;
    productId_ = name;
    sendRecharge();
}

// A null event reads as an empty command, which is logged and then ignored.
void RechargeTaiWan::itemAction(ui::UIComponent*, ui::ActionEvent* event) {
    const std::string command = event ? event->name() : std::string();
    engine::log("item action = %s", command.c_str());
    if (command == "ok")
        sendRecharge();
}

// Label and server are read anew on every call, so a repeated payment uses the values of that
// moment.
void RechargeTaiWan::sendRecharge() {
    const std::string label = PublicConst::getInstance()->getRechargeFun();
    Sdk_tw::Recharge(productId_, getPID(MainController::loginData->zoneId), RechargeCallBack, label);
}

void RechargeTaiWan::RechargeRequest(const std::string&) {
    showNetWait();
}

} // namespace quivane
