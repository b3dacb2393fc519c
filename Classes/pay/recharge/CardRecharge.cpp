/*
 * Runs a recharge screen with six tabs, some listing cards and the others taking typed or fixed
 * amounts. `init` asks the game server for the card list; `onCardList` passes the records to
 * `cards_` and opens the remembered tab. A tapped card opens `RechargeInput` as a sub-screen,
 * while an amount goes through `paySDK`, where `selectedTab_` picks the order request and
 * `awaitOrder` ties the reply to it. `frames_` counts update steps, and taps are dropped until
 * enough have passed.
 */
#include "Classes/pay/recharge/CardRecharge.h"

#include "Classes/app/MenuManage.h"
#include "Classes/app/PublicConst.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/payment.h"
#include "Classes/net/messages/vip.h"
#include "Classes/pay/recharge/PaymentOrders.h"
#include "Classes/pay/recharge/RechargeInput.h"
#include "engine/platform/KeyValueStore.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/kinds/UETextInput.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quivane {
namespace {

constexpr TextId kCardTitle{TextFile::Menu, 185};
constexpr TextId kNoCardList{TextFile::Menu, 190};
constexpr TextId kAmountRefused{TextFile::Menu, 203};

constexpr char kLayout[] = "chongzhi/ui_chongzhi2.gui.xml";
constexpr std::array<const char*, CardRecharge::kTabs> kTabNames = {"b1", "b2", "b3", "b4", "b5", "b0"};
constexpr char kCardPane[] = "money1";
constexpr char kAmounts[] = "money";
constexpr char kMO9Amounts[] = "money0";
constexpr char kEntry[] = "bt4";
constexpr char kFixedAmount[] = "bt_money";
constexpr int kBackUIType = 6;
/// Ahead of the screens beneath, so that the gate swallows what it holds back.
constexpr int kTouchPriority = -128;
constexpr int32_t kCardListSeconds = 60;
// The highest amount a player may type; its four digits are just what `kAmountCharacters` lets
// into the field.
constexpr int32_t kMaxAmount = 1000;
constexpr uint16_t kAmountCharacters = 4;
/// The tags of the two amount fields.
constexpr int kTypedTag = 1;
constexpr int kSecondTypedTag = 2;

constexpr char kRecharged[] = "isRecharged";
constexpr char kRechargeType[] = "rechargeType";

int16_t channelCode() {
    return PublicConst::getInstance()->getCocode();
}

// Digits are read up to the first other character, so "50" gives 50 and "12a" gives 12. Text that
// does not start with a number leaves 0.
int32_t amountOf(const std::string& digits) {
    int32_t amount = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), amount);
    return amount;
}

} // namespace

// Sub-screens open through the caller's manager, or through one owned by this screen when none is
// given. `subScreens_` only watches the manager, so it has to be locked before each use.
CardRecharge::CardRecharge(MenuManage* manager) : subScreens_(watchChain(manager)) {
    frames_ = 0;
    if (!manager) {
        ownScreens_ = std::make_unique<MenuManage>(this);
        subScreens_ = ownScreens_->watch();
    }
    // Without a manager of its own it would still need its step, for the touch gate.
    scheduleUpdate();
    setBackUIType(kBackUIType);
    setEnable(false, kTouchPriority, true);
}

// Deleting `ownScreens_` needs the full `MenuManage` type, which is included here.
CardRecharge::~CardRecharge() = default;

bool CardRecharge::init() {
    if (!openLayout(kLayout, Presentation::FullScreen))
        return false;
    cards_.attach(layout_, [this](size_t index) {
        if (frames_ >= kFramesBeforeTouch)
            openCardInput(index);
    });
    layout_.show(kCardPane);
    cards_.setVisible(true);
    layout_.hide(kEntry, kAmounts, kMO9Amounts);
    prepareInput(typed_, "moneyinput", "tssr", kTypedTag);
    prepareInput(typedSecond_, "moneyinput1", "tssr1", kSecondTypedTag);

    onTapAfterStart("close", {this, &CardRecharge::setClosedEvent});
    for (uint8_t tab = 0; tab < kTabs; ++tab)
        onTapAfterStart(kTabNames[tab], [this, tab] { setToggleButtonSelect(tab); });
    onTapAfterStart("b8", [this] { payTyped(typed_); });
    onTapAfterStart("b10", [this] { payTyped(typedSecond_); });
    // Catches the fixed-amount buttons, however many the layout has. A button counts as one only
    // if its name agrees with `bt_money` numbered by its own tag.
    layout_.onOtherTap([this](Layout::Component& component) {
        if (frames_ >= kFramesBeforeTouch &&
            component.getName() == numbered(kFixedAmount, component.getEditUserTag()))
            payFixed(component);
    });

    // A closed page lives on until its release: it hears replies only while it shows.
    replies_.onlyWhileInScene(*this);
    replies_.onAnswer(msg::GetCardRechargeListReply, {this, &CardRecharge::onCardList});
    replies_.onAnswer(msg::VipChanged, [this] { updateVipInfo(); });

    // The reply handlers are in place before the request goes out.
    SendHandler::getCardRechargeList(channelCode());
    listWait_.show({this, &CardRecharge::overTimeResult}, kCardListSeconds);
    vip_.attach(layout_);
    vip_.draw();
    return true;
}

// Only an owned manager is stepped here; one that the caller gave is left to its owner.
void CardRecharge::update(float seconds) {
    setEnable(frames_ > kFramesBeforeTouch, kTouchPriority, true);
    ++frames_;
    if (ownScreens_)
        ownScreens_->update(seconds);
}

// Wraps a handler so that it does nothing until `frames_` reaches `kFramesBeforeTouch`. The count
// is checked at the tap, not when the handler is attached.
void CardRecharge::onTapAfterStart(const std::string& name, Callback<> handler) {
    layout_.onTap(name, [this, handler = std::move(handler)] {
        if (frames_ >= kFramesBeforeTouch)
            handler();
    });
}

// A layout without the field leaves `input.field` null. `payTyped` then sees an empty amount and
// refuses it, and the IME methods skip the entry.
void CardRecharge::prepareInput(AmountInput& input, const char* name, const char* hint, int tag) {
    input.hint = hint;
    auto* component = layout_.get<qv_uiedit::UETextInput>(name);
    if (!component)
        return;
    input.field = component->getTextField();
    input.field->setTag(tag);
    input.field->setMaxCharCount(kAmountCharacters);
    input.field->addIMEListener(this);
}

std::string CardRecharge::getButtonNameByIndex(int tab) {
    return tab >= 0 && tab < kTabs ? kTabNames[size_t(tab)] : "";
}

// The channel's name is the user data of its tab button; an unknown tab or a missing button gives
// an empty string.
std::string CardRecharge::getChannelName(int tab) const {
    const std::string name = getButtonNameByIndex(tab);
    const auto* toggle = name.empty() ? nullptr : layout_.find(name);
    return toggle ? toggle->getEditUserData() : std::string();
}

void CardRecharge::setToggleButtonSelect(uint8_t tab) {
    for (uint8_t each = 0; each < kTabs; ++each)
        layout_.setChecked(kTabNames[each], each == tab);
    const bool cardTab = tab < CardRechargeList::kCardTypes;
    cards_.setVisible(cardTab);
    layout_.setVisible(kAmounts, !cardTab && tab != kMO9Tab);
    layout_.setVisible(kMO9Amounts, tab == kMO9Tab);
    // The type is set before the list is drawn, even if it has no records. The old entries then
    // stay in the pane, but `record` looks in the empty list and returns null, so a tap on one
    // cannot open a card of the previous type. Choosing the type on show again rebuilds nothing.
    if (cardTab && tab != cards_.onShow()) {
        cards_.setOnShow(tab);
        resetList(tab);
    }
    selectedTab_ = tab;
}

void CardRecharge::resetList(uint8_t list) {
    cards_.resetList(list);
}

// Accepts only the digits 0 to 9 and a value from 1 to 1000: "0050" passes as 50, while "", "0",
// "-5" and "1001" are refused.
bool CardRecharge::checkInput(const std::string& amount) {
    if (amount.empty() || !std::ranges::all_of(amount, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Leading zeros are allowed, so count the value rather than the digits.
    int64_t value = 0;
    for (const char digit : amount) {
        value = value * 10 + (digit - '0');
        // Stopping at the first value above the limit also keeps a long run of digits from
        // overflowing.
        if (value > kMaxAmount)
            return false;
    }
    return value >= 1;
}

void CardRecharge::payTyped(const AmountInput& input) {
    const std::string amount = input.field ? input.field->getText() : std::string();
    if (!checkInput(amount))
        return showError(kAmountRefused);
    paySDK(amount);
}

// The amount comes from the layout and skips `checkInput`, which is for typed text.
void CardRecharge::payFixed(Layout::Component& button) {
    paySDK(button.getEditUserData());
}

// On a tab that is none of these three nothing is sent; cards are paid through `openCardInput`
// instead.
void CardRecharge::paySDK(const std::string& amount) {
    switch (selectedTab_) {
    case kUmpayTab:
        return doUmPay(amount);
    case kAlipayTab:
        return doAliPay(amount);
    case kMO9Tab:
        return doMO9Pay(amount);
    default:
        return;
    }
}

void CardRecharge::doAliPay(const std::string& amount) {
    SendHandler::rechargeAlipay(amountOf(amount), channelCode());
    awaitOrder(msg::RechargeAlipayReply, answerAlipayOrder);
}

void CardRecharge::doUmPay(const std::string& amount) {
    SendHandler::rechargeUmpay(amountOf(amount), channelCode());
    awaitOrder(msg::RechargeUmpayReply, answerUmpayOrder);
}

void CardRecharge::doMO9Pay(const std::string& amount) {
    SendHandler::rechargeMO9(amountOf(amount), channelCode(), "CN", "CNY");
    awaitOrder(msg::RechargeMO9Reply, answerMO9Order);
}

// Call this once straight after each request. `inTurn` pairs replies with requests by order, so a
// missing or extra call would shift every later pair.
void CardRecharge::awaitOrder(MessageType reply, void (*answer)(NetPackage&)) {
    // Only the screen that asked hands the order on: a second recharge screen opened over this one (from a
    // box of the world) would otherwise start a second payment with it. Each reply answers its own request,
    // so one that comes after its wait ran out does not take the place of the next order's.
    replies_.inTurn(reply, answer);
    showNetWait();
    // The tab is remembered when an order is requested, not when it is paid, so the next visit
    // opens on it either way.
    saveRechargeData(selectedTab_);
}

// An index past the list's end, or a manager that has gone, makes the tap do nothing.
void CardRecharge::openCardInput(size_t index) {
    const CHANNEL_VALUE* card = cards_.record(index);
    MenuManage* subScreens = subScreens_.lock().get();
    if (!card || !subScreens)
        return;
    const std::string title = text(kCardTitle, getChannelName(selectedTab_), int64_t(card->value));
    subScreens->setMenuController(
        RechargeInput::node(cards_.onShow(), int32_t(card->value), title, cards_.scrambleKey()), false);
    saveRechargeData(selectedTab_);
}

// Only the first usable answer counts. `append` adds to the lists, so taking a second reply would
// show every card twice.
void CardRecharge::onCardList(NetPackage& package) {
    if (listReceived_)
        return;
    if (!package.succeeded()) {
        listReceived_ = true;
        showRefusal(package);
        return setClosedEvent();
    }
    CardRechargeList list = CardRechargeList::read(package);
    // A list cut short is dropped whole and `listReceived_` stays false, so a later complete reply
    // can still be taken.
    if (package.truncated())
        return;
    listReceived_ = true;
    cards_.append(std::move(list));
    initChannelList();
}

// Runs once the records are in, because selecting a card tab draws its entries at once.
void CardRecharge::initChannelList() {
    // The entries of a type are made from the template when the type is shown.
    if (!cards_.hasTemplate())
        return;
    // A remembered tab that is none of the six selects none.
    if (const int tab = loadRechargeData(); tab >= 0 && tab < kTabs)
        setToggleButtonSelect(uint8_t(tab));
}

void CardRecharge::updateVipInfo() {
    vip_.redraw();
}

std::string CardRecharge::updateVipExpBar(uint32_t current, uint32_t next, int level) {
    return vip_.updateVipExpBar(current, next, level);
}

// The box has no cancel button, and its OK closes the screen.
void CardRecharge::overTimeResult() {
    boxes_.open({.text = text(kNoCardList),
                 .onOk = {this, &CardRecharge::setClosedEvent},
                 .withCancel = false,
                 .okCommand = "recharge_error"});
}

void CardRecharge::saveRechargeData(uint8_t tab) {
    auto& store = engine::KeyValueStore::shared();
    store.setBool(kRecharged, true);
    store.setInt(kRechargeType, tab);
    store.flush();
}

// Until a payment has been started on this device the flag is unset, and the first tab, 0, is
// used.
int CardRecharge::loadRechargeData() {
    const auto& store = engine::KeyValueStore::shared();
    return store.getBool(kRecharged) ? store.getInt(kRechargeType) : 0;
}

// Both fields report to this screen, so the pointer tells which hint to hide while the player
// types.
bool CardRecharge::attachWithIME(qv::UICompoment* field) {
    for (const AmountInput* input : {&typed_, &typedSecond_}) {
        if (input->field && input->field.get() == field)
            layout_.hide(input->hint);
    }
    return true;
}

// The hint returns only over an empty field; otherwise it would cover the typed amount.
bool CardRecharge::detachWithIME(qv::UICompoment* field) {
    for (const AmountInput* input : {&typed_, &typedSecond_}) {
        if (input->field && input->field.get() == field && input->field->getText().empty())
            layout_.show(input->hint);
    }
    return true;
}

} // namespace quivane
