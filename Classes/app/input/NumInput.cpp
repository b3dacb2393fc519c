/*
 * Runs a modal number keypad that reports to a listener. The keys change `numCurr_` through
 * `initNum`, which also refreshes the display, and `typed_` tells whether the next digit extends
 * the number or replaces it. Enter delivers the number and close only reports the closing; both
 * then end in `closeAsAsked`.
 */
#include "Classes/app/input/NumInput.h"

#include "engine/base/Log.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/uiedit/kinds/UELabel.h"

#include <algorithm>

namespace quivane {
namespace {

constexpr int kKeypadBackType = 1;
constexpr int kClosedByKey = 1;
constexpr uint32_t kBase = 10;

} // namespace

NumInput::NumInput() {
    setBackUIType(kKeypadBackType);
}

NumInput* NumInput::node(UINumInputListener* listener, uint8_t kind, int32_t max, CloseMode closeMode) {
    return engine::create<NumInput>(listener, kind, max, closeMode);
}

bool NumInput::init(UINumInputListener* listener, uint8_t kind, int32_t max, CloseMode closeMode) {
    // Set before the shorter `init`, which leaves the mode as it is.
    closeMode_ = closeMode;
    return init(listener, kind, max);
}

bool NumInput::init(UINumInputListener* listener, uint8_t kind, int32_t max) {
    typed_ = false;
    numCurr_ = 0;
    listener_.reset();
    if (listener)
        listener_ = listener->keypadListenerLifetime_.watch();
    kind_ = kind;
    // A maximum of zero or less means no limit.
    resetMax(max > 0 ? max : kNoMaximum);

    if (!openLayout("shangdian/ui_shuzishuru.gui.xml", Presentation::Modal))
        return false;
    layout_.onTapOneOf(numbered("", 0, kBase - 1), {this, &NumInput::onDigit});
    layout_.onTap("del", {this, &NumInput::onDelete});
    layout_.onTap("enter", {this, &NumInput::onEnterKey});
    layout_.onTap("close", {this, &NumInput::onCloseKey});
    return true;
}

// Neither applies the maximum nor sets `typed_`, so a number preset through it is replaced by the
// first digit: after 25, the keys 3 and 4 give 3 and then 34.
void NumInput::initNum(uint32_t number) {
    numCurr_ = number;
    auto* display = layout_.get<qv_uiedit::UELabel>("shuziinput");
    if (!display)
        return;
    if (engine::LabelTTF* text = display->getLabel()) {
        const engine::Size box = display->getContentSize();
        text->setPosition(box.width / 2, box.height / 2);
    }
    display->setText(std::to_string(int32_t(number)));
}

void NumInput::onDigit(int digit) {
    // With a maximum of 99, the keys 9, 5 and 1 give 9, 95 and then 99, as 951 is too large.
    const uint64_t before = std::exchange(typed_, true) ? numCurr_ : 0;
    // Typing past the maximum pins the number there; the sum is taken wide, so that a tenth digit cannot
    // wrap.
    initNum(uint32_t(std::min<uint64_t>(before * kBase + uint64_t(digit), uint64_t(max_))));
}

void NumInput::onDelete() {
    // Deleting counts as typing, so the next digit extends what is left: a preset 25 becomes 2,
    // and the key 7 then makes 27.
    typed_ = true;
    initNum(numCurr_ / kBase);
}

void NumInput::onEnterKey() {
    engine::log("enterTag is %d", kind_);
    if (const auto listener = listener_.lock())
        listener->getInputNum(int32_t(numCurr_), kind_);
    closeAsAsked();
}

void NumInput::onCloseKey() {
    if (const auto listener = listener_.lock())
        listener->inputUIClosed();
    setClosedEvent();
}

void NumInput::setClosedEvent() {
    // The flag is set before closing, because `closeAsAsked` may release the keypad. The enter key
    // does not set it.
    setBackFlag(kClosedByKey);
    closeAsAsked();
}

void NumInput::closeAsAsked() {
    if (closeMode_ == CloseMode::ReleaseAtOnce)
        releaseMe();
    else if (closeMode_ == CloseMode::MarkClosed)
        setClosed();
}

} // namespace quivane
