/*
 * Runs a recharge page that has two ways to pay, chosen by the selected tab. On opening it
 * registers its reply handlers, asks for the card list and waits; when the list arrives, the
 * entries are filled and the remembered tab is selected. From then on `selectedTab_` steers
 * everything: a card entry opens the card input in the page's stack of screens, while a typed or
 * fixed amount goes through `pay`, which sends an order request and leaves the answer to
 * `answerAlipayOrder`.
 */
#include "Classes/pay/recharge/RechargeBDDK.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/payment.h"
#include "Classes/net/messages/vip.h"
#include "Classes/pay/recharge/CardRecharge.h"
#include "Classes/pay/recharge/PaymentOrders.h"
#include "Classes/pay/recharge/RechargeInput.h"
#include "engine/base/Create.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

#include <array>
#include <charconv>

namespace quivane {
namespace {

constexpr TextId kCardTitle{TextFile::Menu, 185};
constexpr TextId kNoCardList{TextFile::Menu, 190};
constexpr TextId kAmountRefused{TextFile::Menu, 203};

constexpr char kLayout[] = "chongzhi/ui_chongzhi2_baidu.gui.xml";
/// By tab; 3 and 5 have none.
constexpr std::array<const char*, 6> kTabNames = {"b1", "b2", "b3", "", "b5", ""};
constexpr char kCardPane[] = "money1";
constexpr char kAmounts[] = "money";
constexpr char kEntry[] = "bt4";
constexpr char kFixedAmount[] = "bt_money";
constexpr char kTyped[] = "moneyinput";
constexpr char kTypedSecond[] = "moneyinput1";
constexpr char kHint[] = "tssr";
constexpr int32_t kCardListSeconds = 60;
constexpr uint16_t kAmountCharacters = 4;
/// What the screen beneath is told when a recharge screen closes.
constexpr int kBackUIType = 6;
/// The tag of the amount field.
constexpr int kTypedTag = 1;

int16_t channelCode() {
    return PublicConst::getInstance()->getCocode();
}

} // namespace

RechargeBDDK* RechargeBDDK::node(MenuManage* manager) {
    return engine::create<RechargeBDDK>(manager);
}

// Without a given stack the page makes its own and asks for frame updates, since `update` is what
// drives that stack. With a given one it holds only a weak reference and schedules nothing.
RechargeBDDK::RechargeBDDK(MenuManage* manager) : subScreens_(watchChain(manager)) {
    if (!manager) {
        ownScreens_ = std::make_unique<MenuManage>(this);
        subScreens_ = ownScreens_->watch();
        scheduleUpdate();
    }
    setBackUIType(kBackUIType);
}

RechargeBDDK::~RechargeBDDK() {
    // The wait is opened through a free function and not held by this page, so it is closed here
    // in case an order is still unanswered.
    closeNetWait();
}

bool RechargeBDDK::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    cards_.attach(layout_, {this, &RechargeBDDK::openCardInput});
    // The pane shows, its entries wait for a card tab.
    layout_.show(kCardPane);
    cards_.setVisible(false);
    layout_.hide(kEntry, kAmounts);
    if (auto* input = layout_.get<qv_uiedit::UETextInput>(kTyped)) {
        typed_ = input->getTextField();
        typed_->setTag(kTypedTag);
        typed_->setMaxCharCount(kAmountCharacters);
        typed_->addIMEListener(this);
    }
    for (uint8_t tab = 0; tab < kTabNames.size(); ++tab) {
        // Tabs 3 and 5 have an empty name and so get no handler.
        if (*kTabNames[tab])
            layout_.onTap(kTabNames[tab], [this, tab] { setToggleButtonSelect(tab); });
    }
    layout_.onTap("b8", [this] { payTyped(kTyped); });
    // Only a layout that has the second input answers its button.
    layout_.onTap("b10", [this] {
        if (layout_.has(kTypedSecond))
            payTyped(kTypedSecond);
    });
    layout_.onOtherTap([this](Layout::Component& component) {
        // A fixed button counts only if its name is the prefix numbered with its own user tag; its
        // user data is then the amount. Taps on other components fall through without effect.
        if (component.getName() == numbered(kFixedAmount, component.getEditUserTag()))
            pay(component.getEditUserData());
    });

    // A closed page lives on until its release: it hears replies only while it shows.
    replies_.onlyWhileInScene(*this);
    replies_.onAnswer(msg::GetCardRechargeListReply, {this, &RechargeBDDK::onCardList});
    replies_.onAnswer(msg::VipChanged, [this] { vip_.redraw(); });

    // Sent after the handlers above are in place, so that the reply finds them.
    SendHandler::getCardRechargeList(channelCode());
    listWait_.show({this, &RechargeBDDK::overTimeResult}, kCardListSeconds);
    vip_.attach(layout_);
    vip_.draw();
    return true;
}

void RechargeBDDK::update(float seconds) {
    // A stack that was given is not advanced from here.
    if (ownScreens_)
        ownScreens_->update(seconds);
}

void RechargeBDDK::setToggleButtonSelect(uint8_t tab) {
    // Sets every named toggle, not just the tapped one, so that at most one stays checked. Tab 3
    // or 5 unchecks them all.
    for (uint8_t each = 0; each < kTabNames.size(); ++each) {
        if (*kTabNames[each])
            layout_.setChecked(kTabNames[each], each == tab);
    }
    // The card types take the first tabs: tab 2 shows card entries, tab 4 the amounts. The two
    // panes are never shown together.
    const bool cardTab = tab < CardRechargeList::kCardTypes;
    cards_.setVisible(cardTab);
    layout_.setVisible(kAmounts, !cardTab);
    if (cardTab)
        cards_.select(tab);
    selectedTab_ = tab;
}

void RechargeBDDK::payTyped(const char* input) {
    // The second input is the layout's own; it has no limit and no hint.
    const auto* component = layout_.find<qv_uiedit::UETextInput>(input);
    // A layout without this input counts as an empty amount.
    const std::string amount = component ? component->getTextField()->getText() : std::string();
    if (!CardRecharge::checkInput(amount))
        return showError(kAmountRefused);
    pay(amount);
}

void RechargeBDDK::pay(const std::string& amount) {
    // The amounts are also on show for tabs 3 and 5, and no tab is selected until the card list is
    // in; a tap in those states sends nothing.
    if (selectedTab_ != kAlipayTab)
        return;
    int32_t value = 0;
    // Typed text has passed `checkInput` by now, but a fixed amount comes straight from the
    // layout. Parsing stops at the first character that is no digit, and `value` stays 0 if no
    // number could be read: "50" gives 50, an empty text gives 0.
    std::from_chars(amount.data(), amount.data() + amount.size(), value);
    SendHandler::rechargeAlipay(value, channelCode());
    // Only the screen that asked hands the order on, and each reply its own (see `CardRecharge::awaitOrder`).
    replies_.inTurn(msg::RechargeAlipayReply, answerAlipayOrder);
    showNetWait();
    CardRecharge::saveRechargeData(selectedTab_);
}

void RechargeBDDK::openCardInput(size_t index) {
    // There may be no record at this index, in which case the tap does nothing.
    const CHANNEL_VALUE* card = cards_.record(index);
    if (!card)
        return;
    // The range test comes first because `selectedTab_` may still be `kNone`, which must not index
    // the names. Without a toggle the title is built with an empty channel name.
    const auto* toggle = selectedTab_ < kTabNames.size() && *kTabNames[selectedTab_]
                             ? layout_.find(kTabNames[selectedTab_])
                             : nullptr;
    const std::string title =
        text(kCardTitle, toggle ? toggle->getEditUserData() : std::string(), int64_t(card->value));
    // The stack may have been destroyed since this page was made; then no input opens and the tab
    // is not remembered.
    MenuManage* subScreens = subScreens_.lock().get();
    if (!subScreens)
        return;
    subScreens->setMenuController(
        RechargeInput::node(cards_.onShow(), int32_t(card->value), title, cards_.scrambleKey()), false);
    CardRecharge::saveRechargeData(selectedTab_);
}

void RechargeBDDK::onCardList(NetPackage& package) {
    // A refused list leaves nothing to sell, so the page closes after showing the reason. A list
    // that was cut short is dropped whole, and the page stays.
    if (!package.succeeded()) {
        showRefusal(package);
        return setClosedEvent();
    }
    CardRechargeList list = CardRechargeList::read(package);
    if (package.truncated())
        return;
    // A later list adds its records; each record still has one entry, numbered by its place.
    cards_.append(std::move(list));
    // Without an entry template there is nothing to show the cards with, so no tab is selected
    // either.
    if (!cards_.hasTemplate())
        return;
    const int tab = CardRecharge::loadRechargeData();
    // The number is shared with the default recharge screen, so it can be a tab without a toggle
    // here. It is checked as an int before the cast: 256 would otherwise wrap to tab 0.
    if (tab >= 0 && tab < int(kTabNames.size()))
        setToggleButtonSelect(uint8_t(tab));
}

// Offers no cancel, so confirming the box closes the page.
void RechargeBDDK::overTimeResult() {
    boxes_.open({.text = text(kNoCardList),
                 .onOk = {this, &RechargeBDDK::setClosedEvent},
                 .withCancel = false,
                 .okCommand = "recharge_error"});
}

bool RechargeBDDK::attachWithIME(qv::UICompoment* field) {
    // Only the first input has a hint over it, and only it registers this listener.
    if (typed_ && typed_.get() == field)
        layout_.hide(kHint);
    return true;
}

bool RechargeBDDK::detachWithIME(qv::UICompoment* field) {
    // The hint comes back only over an empty field; otherwise it would cover the typed amount.
    if (typed_ && typed_.get() == field && typed_->getText().empty())
        layout_.show(kHint);
    return true;
}

} // namespace quivane
