/*
 * Runs a recharge screen in two layers: the base opens the layout, listens for server messages,
 * draws the VIP display and has the derived class choose a tab, after which the derived class
 * connects the pay buttons. A tap puts up the wait and sends an order, and an accepted reply takes
 * the wait down. `curVipShow` builds the VIP display and tags what it adds; when the VIP figures
 * change, `updateVipInfo` finds those parts by tag and rewrites them in place. Both read the
 * figures from `VipState`.
 */
#include "Classes/pay/editions/RechargePayPal.h"

#include "Classes/app/PublicConst.h"
#include "Classes/app/Text.h"
#include "Classes/app/screen/Markup.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Rgb.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/payment.h"
#include "Classes/net/messages/vip.h"
#include "Classes/reward/vip/QVVipMainScene.h"
#include "Classes/reward/vip/VipState.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/UEComponent.h"
#include "quivanelab/uiedit/controls/UEPButton.h"

namespace quivane {

namespace {

constexpr char kLayout[] = "chongzhi/ui_sdk_chongzhi_paypal.gui.xml";

// These names must match the components of the layout above; a part of the VIP display whose
// component isn't found is left out.
constexpr char kBar[] = "vipexp1";
constexpr char kLevel[] = "lv";
constexpr char kDiamonds[] = "exp";
constexpr char kHint[] = "c1";

constexpr char kLevelDigits[] = "fonts/lvnum.png";
constexpr int kLevelDigitWidth = 16;
constexpr int kLevelDigitHeight = 22;

constexpr TextId kDiamondsToGo{TextFile::Vip, 2};
constexpr TextId kToReachLevel{TextFile::Vip, 3};
constexpr TextId kHighestLevel{TextFile::Vip, 22};

/// `RechargePayPal` orders its text messages from this service.
constexpr int16_t kSmsService = 1394;
constexpr char kSmsText[] = "1";

constexpr Rgb kHintColor = 0xFFFF00;

/// What the screen adds to "lv", "exp" and "c1" is found again by this tag.
constexpr int kVipChildTag = 0;

// The pointer form of the cast gives null for another kind of component, where the reference form
// would throw.
bool isButton(const qv_uiedit::UEComponent& component) {
    return dynamic_cast<const ui::UEPButton*>(&component) != nullptr;
}

/// The rich text that the VIP display added to that component, or null.
TextShow* addedText(const LayoutView& layout, const char* name) {
    const auto* component = layout.find(name);
    return component ? component->getChildByTag<TextShow>(kVipChildTag) : nullptr;
}

void replaceText(TextShow* view, const std::string& markup, Rgb color) {
    if (!view)
        return;
    // Cleared first, so that the new figures replace the old ones instead of joining them.
    view->clearText();
    view->addText(colored(markup, color), qv::TextAnchor::Center);
}

} // namespace

bool PayPalRechargeBase::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    // This has to come before `curVipShow`, which sizes the bar as a share of this width: with the
    // initial 0 the bar would get no width at all.
    if (auto* bar = layout_.find(kBar))
        barWidth_ = bar->getContentSize().width;
    // Both kinds of order share one handler, so their replies have to be read in the same way.
    replies_.on(msg::RechargePayPalReply, {this, &PayPalRechargeBase::onOrder});
    replies_.on(msg::RechargeSMSPayReply, {this, &PayPalRechargeBase::onOrder});
    replies_.on(msg::VipChanged, {this, &PayPalRechargeBase::onVipChanged});
    curVipShow();
    // A virtual call into the derived class, made before that class has connected its pay buttons.
    openFirstTab();
    return true;
}

void PayPalRechargeBase::setClosedEvent() {
    setClosed();
}

void PayPalRechargeBase::orderPayPal(LayoutView::Component& component, int16_t channelCode) {
    if (!isButton(component))
        return;
    showNetWait();
    // What is ordered comes from the user data of the tapped button, so it is set in the layout
    // and not here.
    SendHandler::rechargePayPal(component.getEditUserData(), channelCode);
}

// The component serves only for the button check: the same text goes out whichever button was
// tapped.
void PayPalRechargeBase::orderSms(LayoutView::Component& component, int16_t channelCode) {
    if (!isButton(component))
        return;
    showNetWait();
    SendHandler::rechargeSMSPay(kSmsText, channelCode);
}

void PayPalRechargeBase::onOrder(NetPackage& package) {
    // A refused order is left to the wait's time-out.
    if (!package.succeeded())
        return;
    // The payment itself is made outside the game; the server only acknowledges the order.
    package.popString();
    package.popString();
    closeNetWait();
}

void PayPalRechargeBase::onVipChanged(NetPackage&) {
    updateVipInfo();
    // The VIP screen is made for it when none is open.
    if (QVVipMainScene* vip = QVVipMainScene::getInstance(true))
        vip->updateVipState();
}

void PayPalRechargeBase::curVipShow() {
    if (!layout_.has(kBar))
        return;
    showProcessSchedule();
    if (!layout_.has(kLevel))
        return;
    const int level = VipState::getCurVIPLevel();
    auto* digits = engine::LabelAtlas::create(qv::stringFormat("{0%d}", level), kLevelDigits,
                                              kLevelDigitWidth, kLevelDigitHeight, '0');
    // Emptied before the digits are added, or a second drawing would lay a new level over the old
    // one.
    layout_.empty(kLevel);
    if (digits) {
        digits->setAnchorPoint(align::kCenter);
        digits->setTag(kVipChildTag);
        place(layout_.get(kLevel), upright(digits));
    }
    if (!layout_.has(kDiamonds))
        return;
    const uint32_t diamonds = VipState::getCurVIPDiamonds();
    const uint32_t next = VipState::getNextVIPDiamods();
    layout_.get(kDiamonds)->setAnchorPoint(align::kCenter);
    if (auto* view = layout_.setMarkup(kDiamonds, qv::stringFormat("{0%d}/{1%d}", diamonds, next),
                                       rgb::kWhite, qv::TextAnchor::Center))
        view->setTag(kVipChildTag);
    // With no next level there is no hint. Without this check `updateVipExpBar` would return its
    // highest-level text, since any count of diamonds reaches 0.
    if (next < 1 || !layout_.has(kHint))
        return;
    if (auto* view = layout_.setMarkup(kHint, updateVipExpBar(int(diamonds), int(next), level), kHintColor,
                                       qv::TextAnchor::Center))
        view->setTag(kVipChildTag);
}

// Creates nothing: a part that `curVipShow` left out stays out until that method runs again.
void PayPalRechargeBase::updateVipInfo() {
    const int level = VipState::getCurVIPLevel();
    const uint32_t diamonds = VipState::getCurVIPDiamonds();
    const uint32_t next = VipState::getNextVIPDiamods();
    if (const auto* lv = layout_.find(kLevel)) {
        if (auto* digits = lv->getChildByTag<engine::LabelAtlas>(kVipChildTag))
            digits->setString(qv::stringFormat("{0%d}", level));
    }
    replaceText(addedText(layout_, kDiamonds), qv::stringFormat("{0%d}/{1%d}", diamonds, next), rgb::kWhite);
    if (next >= 1) {
        replaceText(addedText(layout_, kHint), updateVipExpBar(int(diamonds), int(next), level), kHintColor);
    } else if (auto* hint = addedText(layout_, kHint)) {
        // At the highest level no hint applies, and the one from before would still call for diamonds.
        hint->clearText();
    }
    // The bar follows too, which would otherwise still show the share of the figures before.
    showProcessSchedule();
}

void PayPalRechargeBase::showProcessSchedule() {
    auto* bar = layout_.find(kBar);
    if (!bar)
        return;
    const double diamonds = VipState::getCurVIPDiamonds();
    const double next = VipState::getNextVIPDiamods();
    // Doubles keep the fraction: 150 of 600 diamonds give 0.25, and more than the goal is capped
    // at 1. A goal of 0 is not divided by; the bar is then full if there are diamonds and empty if
    // not.
    const double ratio = next > 0 ? std::min(diamonds / next, 1.0) : (diamonds > 0 ? 1.0 : 0.0);
    // Clipping cuts off what reaches beyond the narrowed bar. The width loses its fraction: a
    // whole width of 200 at a third gives 66. The height stays.
    bar->setClipBounds(true);
    bar->setSize(uint16_t(barWidth_ * ratio), uint16_t(bar->getContentSize().height));
}

std::string PayPalRechargeBase::updateVipExpBar(int diamonds, int nextDiamonds, int level) {
    // Past this test the difference below is positive. With 150 of 600 diamonds at level 3, the
    // hint names 450 diamonds and level 4.
    if (diamonds >= nextDiamonds)
        return text(kHighestLevel);
    return qv::stringFormat("{0%s}{1%d}{2%s}{3%d}", text(kDiamondsToGo), nextDiamonds - diamonds,
                            text(kToReachLevel), level + 1);
}

RechargePayPal* RechargePayPal::create() {
    return engine::create<RechargePayPal>();
}

bool RechargePayPal::init() {
    // The base comes first because the taps below are connected to components of the layout it
    // opens.
    if (!PayPalRechargeBase::init())
        return false;
    // The channel code is read at the tap, not when the screen is built.
    layout_.onTap("paypal", [this](LayoutView::Component& button) {
        orderPayPal(button, PublicConst::getInstance()->getCocode());
    });
    layout_.onTap("b4", [this](LayoutView::Component& button) { orderSms(button, kSmsService); });
    return true;
}

void RechargePayPal::openFirstTab() {
    tabs_.ignoreTouchesOnTheChosen();
    // The tab number follows the order of this list: "b1" is 0, the text-message tab, and "b2" is
    // 1, PayPal.
    tabs_.attach(layout_, {"b1", "b2"}, [this](int tab) { leftBtnState(tab == 0); });
    leftBtnState(true);
}

void RechargePayPal::leftBtnState(bool sms) {
    // Marked here as well, so that the buttons agree with the panel when the call comes from code,
    // as the first one does. Of the two panels one is shown and the other hidden.
    tabs_.mark(sms ? 0 : 1);
    layout_.setVisible("fortumo", sms);
    layout_.setVisible("paypal", !sms);
}

void wp8storeCB(const std::string& text) {
    showWarning(text, rgb::kRed);
}

} // namespace quivane
