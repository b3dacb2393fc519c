#include "Classes/legion/positions/LegionAuth.h"

#include "Classes/app/screen/Messages.h"
#include "Classes/legion/LegionManager.h"
#include "Classes/net/NetPackage.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/guild.h"
#include "engine/base/Create.h"
#include "quivanelab/core/StringFormat.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

constexpr uint8_t kChoosable = 1;
constexpr uint8_t kNotChoosable = 2;
/// By parts from 0 to 1: white, and a light grey.
constexpr qv::Color kChoosableColour{1, 1, 1, 1};
constexpr qv::Color kNotChoosableColour{0.75f, 0.75f, 0.75f, 1};

/// The row that shows a position as chosen; a position without a row starts on none.
int rowOfPosition(uint8_t position) {
    for (size_t row = 0; row < LegionAuth::kRows; ++row) {
        if (LegionAuth::kRowPositions[row] == position)
            return int(row);
    }
    return -1;
}

std::string rowName(const char* prefix, size_t row) {
    return qv::stringFormat(std::string(prefix) + "{0%d}", int(row + 1));
}

} // namespace

LegionAuth* LegionAuth::create(const std::vector<LAuths>& records, int32_t roleId, int32_t position) {
    const auto dialog = engine::makeRef<LegionAuth>(roleId, position);
    if (!dialog->init(records))
        return nullptr;
    dialog->retain();
    dialog->autorelease();
    return dialog.get();
}

bool LegionAuth::init(const std::vector<LAuths>& records) {
    // Modal: the dialog lies over the member list, whose rows a tap beside it would press.
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    for (size_t row = 0; row < kRows; ++row) {
        const std::string name = rowName("check", row);
        toggles_[row] = layout_.get<ui::UEPToggleButton>(name);
        if (toggles_[row])
            toggles_[row]->setSelectedTouchInvalid(true);
        available_[row] = true;
        layout_.onTap(name, [this, row] { choose(int(row)); });
    }
    layout_.onTap("button5", {this, &LegionAuth::send});
    replies_.on(msg::ReqChangeAuthReply, {this, &LegionAuth::HandleChange});
    showAuths(records);
    return true;
}

void LegionAuth::showAuths(const std::vector<LAuths>& records) {
    chosen_ = position_;
    // A position without a row (the leader's, 4, 5) starts with no row on: a row shown on is always the
    // position that "button5" sends.
    selectedRow_ = rowOfPosition(position_);
    for (size_t row = 0; row < kRows; ++row) {
        if (toggles_[row])
            toggles_[row]->setChecked(int(row) == selectedRow_);
    }
    for (size_t row = 0; row < records.size() && row < kRows; ++row) {
        const LAuths& record = records[row];
        const std::string text = rowName("des", row);
        if (layout_.find(text)) {
            layout_.setText(text, record.rowText);
            if (record.state == kChoosable) {
                layout_.setColor(text, kChoosableColour);
                available_[row] = true;
            } else if (record.state == kNotChoosable) {
                layout_.setColor(text, kNotChoosableColour);
                available_[row] = false;
                if (toggles_[row])
                    toggles_[row]->setEnable(false);
            }
        }
        if (const std::string number = rowName("num", row); layout_.find(number))
            layout_.setText(number, record.numberText);
    }
}

void LegionAuth::choose(int row) {
    if (row < 0 || size_t(row) >= kRows || row == selectedRow_)
        return;
    // Only a higher position may raise a member to deputy. A refused touch takes back the check that the
    // toggle gave itself, so that the row shown on is still the position that is sent.
    if (row == 0 && !(legionPosition() < position_ && available_[0])) {
        if (toggles_[0])
            toggles_[0]->setChecked(false);
        return;
    }
    if (selectedRow_ >= 0 && toggles_[size_t(selectedRow_)])
        toggles_[size_t(selectedRow_)]->setChecked(false);
    selectedRow_ = row;
    chosen_ = kRowPositions[row];
    if (toggles_[size_t(row)])
        toggles_[size_t(row)]->setChecked(true);
}

void LegionAuth::send() {
    SendHandler::reqChangeAuth(roleId_, chosen_);
}

void LegionAuth::HandleChange(NetPackage& package) {
    if (package.getResult() == 0)
        return setClosedEvent();
    const std::string why = package.popString();
    if (!package.truncated())
        showError(why);
}

} // namespace quivane
