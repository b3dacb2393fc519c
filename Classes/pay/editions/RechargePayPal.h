#pragma once

// The recharge screens of the Windows store editions. The player pays by text message or by PayPal (and in
// `WP8SDKRecharge` through the store), after the game server has made an order, and sees the VIP level and
// how far the recharged diamonds have come towards the next one.

#include "Classes/app/screen/Screen.h"
#include "Classes/app/screen/Tabs.h"

#include <string>

namespace quivane {

/// What the two screens share: the layout, the VIP display and the order replies.
class PayPalRechargeBase : public Screen {
public:
    bool init() override;
    /// "close" ends the screen.
    void setClosedEvent() override;

    /// Draws the VIP display anew from the VIP figures, stopping at the first component that is missing.
    void curVipShow();
    /// Puts the new VIP figures into what `curVipShow` has added, and sizes the bar to them.
    void updateVipInfo();
    /// Sizes "vipexp1" to the share of the next level's diamonds that have been recharged.
    void showProcessSchedule();
    /// The hint to the next level.
    static std::string updateVipExpBar(int diamonds, int nextDiamonds, int level);

protected:
    virtual void openFirstTab() = 0;
    /// Each order carries the channel code that the screen gives it: a text message from `RechargePayPal`
    /// that of its SMS service.
    void orderPayPal(LayoutView::Component& component, int16_t channelCode);
    void orderSms(LayoutView::Component& component, int16_t channelCode);

    Tabs tabs_;

private:
    void onOrder(NetPackage& package);
    void onVipChanged(NetPackage& package);

    /// The bar's whole width, taken once as the layout is loaded. Taken again when the display is drawn anew,
    /// it would be the share the bar already shows, and the bar would shrink with each drawing.
    float barWidth_ = 0;
};

/// Two tabs: text message and PayPal.
class RechargePayPal : public PayPalRechargeBase {
public:
    static RechargePayPal* create();
    bool init() override;
    /// True opens the text-message tab.
    void leftBtnState(bool sms);

protected:
    void openFirstTab() override;
};

/// The free function of the store's answer: its text in red, into the markup as the store writes it.
void wp8storeCB(const std::string& text);

} // namespace quivane
