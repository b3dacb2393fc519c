/*
 * Adds a third tab to the PayPal recharge base and switches between the three panes.
 * `openFirstTab` links the tab buttons to `chooseRechargeType`, which records the type, marks its
 * tab and shows its pane. The PayPal tap handler reads that type before it orders.
 */
#include "Classes/pay/editions/WP8SDKRecharge.h"

#include "Classes/app/PublicConst.h"
#include "quivanelab/uiedit/UEComponent.h"

#include <array>

namespace quivane {

namespace {

constexpr std::array<const char*, 3> kTabs = {"b1", "b2", "b3"};
// Runs parallel to `kTabs` and to the values of `RechargeType`: index 1 is button "b2", pane
// "paypal" and `PayPal`. A change to one must be made in all three.
constexpr std::array<const char*, 3> kPanes = {"fortumo", "paypal", "windows"};

/// An image box that takes touches before the components around it.
constexpr int kImageTouchPriority = -128;

} // namespace

WP8SDKRecharge* WP8SDKRecharge::create() {
    return engine::create<WP8SDKRecharge>();
}

bool WP8SDKRecharge::init() {
    channelCode_ = PublicConst::getInstance()->getCocode();
    if (!PayPalRechargeBase::init())
        return false;
    if (auto* image = layout_.find("b7"))
        image->setEnable(true, kImageTouchPriority, true);
    layout_.onTap("paypal", [this](LayoutView::Component& button) {
        if (type_ == RechargeType::PayPal)
            orderPayPal(button, channelCode_);
    });
    layout_.onTap("windows", [](LayoutView::Component& button) {
        // The button names its product, but the store sells nothing on this platform.
        static_cast<void>(button.getEditUserData());
    });
    for (const char* name : {"b4", "fortumo", "b7"})
        layout_.onTap(name, [this](LayoutView::Component& button) { orderSms(button, channelCode_); });
    return true;
}

void WP8SDKRecharge::openFirstTab() {
    tabs_.ignoreTouchesOnTheChosen();
    tabs_.attach(layout_, {kTabs.begin(), kTabs.end()},
                 [this](int tab) { chooseRechargeType(static_cast<RechargeType>(tab)); });
    chooseRechargeType(RechargeType::Sms);
}

// `WindowsStore` is 2, so "b3" is marked, "windows" is shown and the other two panes are hidden.
void WP8SDKRecharge::chooseRechargeType(RechargeType type) {
    type_ = type;
    const auto chosen = static_cast<size_t>(type);
    tabs_.mark(int(chosen));
    for (size_t tab = 0; tab < kTabs.size(); ++tab) {
        layout_.setVisible(kPanes[tab], tab == chosen);
    }
}

} // namespace quivane
