/*
 * Dialog that takes an amount of money for the automatic swallow and requests its time quote.
 * Tapping the amount opens a keypad above the dialog, and the number entered comes back through
 * getInputNum into the "sr" label. Confirming reads the amount from that label's text, sends it
 * with the clicked card's id, leaves it with the swallow host and closes.
 */
#include "Classes/card/swallow/CAutoSwallowUI.h"

#include "Classes/app/UserData.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/app/screen/Upright.h"
#include "Classes/app/widget/TextShow.h"
#include "Classes/card/CCardAtt.h"
#include "Classes/card/swallow/SwallowHost.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/core/Strings.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr TextId kNotANumber{TextFile::Warning, 241};
constexpr TextId kExplanation{TextFile::Warning, 247};
constexpr int kExplanationOutline = 4;
constexpr float kExplanationInset = -10;
constexpr uint8_t kKeypadKind = 0;
constexpr int kAmountTouchPriority = -128;

} // namespace

CAutoSwallowUI* CAutoSwallowUI::node() {
    return engine::create<CAutoSwallowUI>();
}

bool CAutoSwallowUI::init() {
    // Modal: the screen that opened it would otherwise take the touches beside the dialog.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    // A layout without "sr" still opens, but confirm then does nothing.
    if (Layout::Component* amount = layout_.find("sr"))
        amount->setEnable(true, kAmountTouchPriority, true);
    if (Layout::Component* canvas = layout_.find("shuoming")) {
        TextShow* explanation =
            TextShow::node(int(canvas->getContentSize().width), kExplanationOutline, qv::COLOR_BLACK);
        explanation->setText(text(kExplanation), rgb::kWhite, qv::TextAnchor::Right);
        explanation->setPosition(kExplanationInset, 0);
        canvas->addChild(explanation);
    }
    layout_.onTap("sr", {this, &CAutoSwallowUI::openKeypad});
    layout_.onTap("but0", {this, &CAutoSwallowUI::confirm});
    layout_.onTap("but1", {this, &CAutoSwallowUI::setClosedEvent});
    return true;
}

// The empty check is needed because all_of holds for an empty string. Signs, spaces and points
// fail too, so "-5" and "1.5" are refused.
bool CAutoSwallowUI::isNumber(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Money up to kMostPreset is offered whole, anything above it becomes kLargePreset. A negative
// balance counts as 0, so -5 gives 0 instead of wrapping to a huge unsigned value.
uint32_t CAutoSwallowUI::keypadPreset(int32_t money) {
    return uint32_t(std::max(money, 0) <= kMostPreset ? std::max(money, 0) : kLargePreset);
}

int32_t CAutoSwallowUI::keypadMaximum(int32_t money) {
    return std::min(money, kMostAmount);
}

void CAutoSwallowUI::openKeypad() {
    // Read at each opening, so the limit and the preset follow the current balance.
    const int32_t money = userData().getMoney();
    NumInput* keypad =
        NumInput::node(this, kKeypadKind, keypadMaximum(money), NumInput::CloseMode::MarkClosed);
    if (!keypad)
        return;
    keypad->initNum(keypadPreset(money));
    openScreenAbove(*this, keypad);
}

// Zero or less leaves the label's present amount in place.
void CAutoSwallowUI::getInputNum(int32_t number, uint8_t) {
    if (number < 1)
        return;
    layout_.setNumber("sr", number);
}

void CAutoSwallowUI::confirm() {
    SwallowHost* divine = SwallowHost::divine();
    if (!divine || !layout_.has("sr"))
        return;
    const std::string amountText = layout_.textOf("sr");
    // The dialog stays open with nothing sent, so the player can correct the amount.
    if (!isNumber(amountText))
        return showError(kNotANumber);
    // The quote and the start that follows it send the same amount.
    const int32_t amount = qv::stringToInt(amountText);
    showNetWait();
    SendHandler::getAutoSwallowTime(divine->getClickCard().id, uint32_t(amount));
    divine->setAutoMoney(amount);
    // Closes without waiting for the quote.
    setClosedEvent();
}

} // namespace quivane
