/*
 * Lets the player choose one of the offered difficulties and an opening time for the guild
 * dungeon, and sends both in one request. init fills the toggles and the two inputs from the
 * server's reply, choose records the toggle tapped, and save reads the inputs, checks everything,
 * sends it and closes the screen. The reply is kept while the screen is open because selected_ is
 * only an index into its choices, from which save takes the ids. The server's answer is handled by
 * UndercityUI::onGuildSettingsSaved.
 */
#include "Classes/instance/dungeon/guild/LegionUndercitySet.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/instance/dungeon/LegionDungeonMessages.h"
#include "Classes/net/SendHandler.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

#include <charconv>

namespace quivane {

namespace {

constexpr TextId kNoChoice{TextFile::Menu, 234};
constexpr TextId kBadTime{TextFile::Menu, 235};

constexpr const char* kHour = "input1";
constexpr const char* kMinute = "input2";
// In characters, for each of the two inputs.
constexpr int kLongestValue = 2;
constexpr int kNumberKeyboard = 4;
// Both limits are allowed as they are: the server reads them.
constexpr int kLastHour = 24;
constexpr int kLastMinute = 60;

/// -1 for a text that is no number, so that the time it was meant for is refused with the others: read
/// from its first digits, a stray letter would set the guild's dungeon to open at hour 0.
int numberIn(const std::string& text) {
    int value = -1;
    // The whole text must be a number: "12" gives 12, while "1a" stops before the letter and gives
    // -1. Leading spaces and a plus sign are not accepted either. "-5" does parse, and the range
    // check in save refuses it.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    return failure == std::errc{} && end == text.data() + text.size() ? value : -1;
}

} // namespace

LegionUndercitySet* LegionUndercitySet::node(engine::Ref<LegionUndercitySetInfoRespose> reply, int mode) {
    return engine::create<LegionUndercitySet>(std::move(reply), mode);
}

bool LegionUndercitySet::init(engine::Ref<LegionUndercitySetInfoRespose> reply, int mode) {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    reply_ = std::move(reply);
    mode_ = mode;
    layout_.onTapOneOf(numbered("button", 1, kChoices), {this, &LegionUndercitySet::choose});
    layout_.onTap("b2", {this, &LegionUndercitySet::save});
    // Without a reply the screen still opens, but save can only answer with kNoChoice.
    if (!reply_)
        return true;
    const size_t count = reply_->choices.size();
    for (int i = 0; i < kChoices; ++i) {
        // A reply with two choices shows "c1" and "c2" and hides the others.
        const bool shown = size_t(i) < count;
        if (layout_.has(numbered("c", i + 1)))
            layout_.setVisible(numbered("c", i + 1), shown);
        if (!shown)
            continue;
        const LegionUndercitySetInfoItem& choice = reply_->choices[i];
        // The current difficulty is selected from the start, so the player can change the time
        // alone. button1 stands for choices[0]. If no choice matches, selected_ keeps its initial
        // value.
        const bool current = choice.difficultyId == reply_->getCurrDiffId();
        layout_.setChecked(numbered("button", i + 1), current);
        if (current)
            selected_ = i;
        if (layout_.has(numbered("text", i + 1)))
            layout_.setText(numbered("text", i + 1), choice.name);
    }
    std::vector<ui::UEPToggleButton*> group;
    for (const std::string& name : numbered("button", 1, kChoices))
        group.push_back(layout_.find<ui::UEPToggleButton>(name));
    ui::UEPToggleButton::mutexCheckedState(group);
    const std::pair<const char*, uint32_t> times[] = {{kHour, reply_->getTimeHour()},
                                                      {kMinute, reply_->getTimeMin()}};
    for (const auto& [name, value] : times) {
        auto* input = layout_.find<ui::UEPTextInput>(name);
        if (!input)
            continue;
        input->getTextField()->setMaxCharCount(kLongestValue);
        input->getTextField()->getTextField()->setKeyboardType(kNumberKeyboard);
        // Written without padding, so a minute of 5 appears as "5" here and as "05" on the dungeon
        // screen.
        layout_.setText(name, qv::stringFormat("{0%u}", value));
        input->getTextField()->addIMEListener(this);
    }
    return true;
}

// Nothing is tracked while the player types; save reads the finished texts from the layout.
bool LegionUndercitySet::attachWithIME(qv::UICompoment*) {
    return true;
}

bool LegionUndercitySet::detachWithIME(qv::UICompoment*) {
    return true;
}

void LegionUndercitySet::choose(int index) {
    // The toggles are one group: the one tapped is the one on.
    selected_ = index;
}

void LegionUndercitySet::save() {
    // The negative test has to precede the cast to size_t. The upper test covers a reply with
    // fewer choices than there are buttons.
    if (!reply_ || selected_ < 0 || size_t(selected_) >= reply_->choices.size())
        return showError(kNoChoice);
    const std::string hourText = layout_.textOf(kHour);
    const std::string minuteText = layout_.textOf(kMinute);
    // If either input is empty both values stay at -1, so a half-filled time is refused like a
    // wrong one.
    int hour = -1;
    int minute = -1;
    if (!hourText.empty() && !minuteText.empty()) {
        hour = numberIn(hourText);
        minute = numberIn(minuteText);
    }
    // 24 and 60 pass, 25 and 61 do not. The screen stays open after a refusal, so the player can
    // correct the time.
    if (hour < 0 || hour > kLastHour || minute < 0 || minute > kLastMinute)
        return showError(kBadTime);
    // Both ids come from the same entry, so the difficulty and the dungeon sent belong together.
    const LegionUndercitySetInfoItem& choice = reply_->choices[selected_];
    showNetWait();
    SendHandler::reqEditLegionUnderCityInfo(int32_t(choice.difficultyId), int32_t(choice.undercityId), hour,
                                            minute);
    setClosedEvent();
}

} // namespace quivane
