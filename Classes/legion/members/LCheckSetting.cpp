/*
 * Shows the guild's three joining settings and sends each change by itself. init asks for the
 * present values and HandleSettings puts them into the fields, switches and boxes. After that the
 * switches and the keypad's answer in getInputNum each send one setting by its Setting number,
 * with 0 standing for off.
 */
#include "Classes/legion/members/LCheckSetting.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/app/screen/NetWait.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/guild.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"

namespace quivane {
namespace {

constexpr char kLevelValue[] = "textbox1";
constexpr char kThresholdValue[] = "textbox2";
constexpr int32_t kJoinModeOn = 1;

} // namespace

LCheckSetting* LCheckSetting::create() {
    return engine::create<LCheckSetting>();
}

bool LCheckSetting::init() {
    // Modal: the settings lie over the applications, whose rows a tap beside them would press.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    layout_.setEnabled(kLevelValue, true);
    layout_.setEnabled(kThresholdValue, true);
    layout_.onToggle("button1", {this, &LCheckSetting::onLevelSwitch});
    layout_.onToggle("button2", {this, &LCheckSetting::onThresholdSwitch});
    layout_.onToggle("button3", {this, &LCheckSetting::onJoinModeSwitch});
    layout_.onTap(kLevelValue, [this] { openKeypad(kLevel, kHighestLevel); });
    layout_.onTap(kThresholdValue, [this] { openKeypad(kThreshold, kHighestThreshold); });
    replies_.onAnswer(msg::ReqLCheckSetInfoReply, {this, &LCheckSetting::HandleSettings});
    showNetWait();
    SendHandler::reqLCheckSetInfo();
    return true;
}

void LCheckSetting::HandleSettings(NetPackage& package) {
    // A refusal carries one string, the reason, in place of the settings, so it is read on a path
    // of its own.
    if (package.getResult() != 0) {
        const std::string why = package.popString();
        if (!package.truncated())
            showError(why);
        return;
    }
    // The fields are read in the order they are sent, one byte, four bytes and one byte, and none
    // is kept until all three have arrived. A cut package thus leaves the page as it was.
    const uint8_t level = package.popU8();
    const auto threshold = int32_t(package.popU32());
    const uint8_t joinMode = package.popU8();
    if (package.truncated())
        return;
    level_ = level;
    threshold_ = threshold;
    // The server sends no separate switch state for the two numbers: level 40 with threshold 0
    // checks the first switch and leaves the second unchecked.
    levelOn_ = level_ > 0;
    thresholdOn_ = threshold_ > 0;
    joinModeOn_ = joinMode > 0;
    layout_.setChecked("button1", levelOn_);
    layout_.setChecked("button2", thresholdOn_);
    layout_.setChecked("button3", joinModeOn_);
    layout_.setNumber(kLevelValue, level_);
    layout_.setNumber(kThresholdValue, threshold_);
}

// Switching off sends 0 but keeps level_: with 40 in the box, off sends 0 and on again sends 40.
void LCheckSetting::onLevelSwitch(bool on) {
    levelOn_ = on;
    SendHandler::reqLCheckSeting(kLevel, on ? level_ : 0);
}

// Works as the level's switch does, with the threshold kept while it is off.
void LCheckSetting::onThresholdSwitch(bool on) {
    thresholdOn_ = on;
    SendHandler::reqLCheckSeting(kThreshold, on ? threshold_ : 0);
}

void LCheckSetting::onJoinModeSwitch(bool on) {
    joinModeOn_ = on;
    SendHandler::reqLCheckSeting(kJoinMode, on ? kJoinModeOn : 0);
}

// The setting goes along as the keypad's id and comes back in getInputNum, which tells by it which
// box was typed into.
void LCheckSetting::openKeypad(Setting setting, int32_t highest) {
    openScreenAbove(*this, NumInput::node(this, setting, highest, NumInput::CloseMode::MarkClosed));
}

// The typed value is kept and shown whatever its switch says; the switch decides only whether it
// is sent now.
void LCheckSetting::getInputNum(int32_t value, uint8_t id) {
    const std::string shown = qv::stringFormat("{0%d}", value);
    switch (id) {
    case kLevel:
        level_ = value;
        layout_.setText(kLevelValue, shown);
        if (levelOn_)
            SendHandler::reqLCheckSeting(kLevel, value);
        return;
    case kThreshold:
        threshold_ = value;
        layout_.setText(kThresholdValue, shown);
        if (thresholdOn_)
            SendHandler::reqLCheckSeting(kThreshold, value);
        return;
    // The join mode has a switch and no keypad, so its number would end here.
    default:
        return;
    }
}

} // namespace quivane
