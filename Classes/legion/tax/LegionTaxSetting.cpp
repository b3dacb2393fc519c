/*
 * Lets one of four toggle buttons be chosen and sends its level to the server, closing on a
 * successful reply. `level_` is the single record of the choice: `init` checks its button,
 * `choose` moves it and `send` passes it on.
 */
#include "Classes/legion/tax/LegionTaxSetting.h"

#include "Classes/app/screen/NetWait.h"
#include "Classes/net/SendHandler.h"
#include "Classes/net/messages/guild.h"
#include "engine/base/Create.h"
#include "quivanelab/uiedit/controls/UEPToggleButton.h"

namespace quivane {
namespace {

// Levels count from 0 and the buttons from 1, so level 0 is "check1" and level 3 is "check4".
std::string levelButton(int level) {
    return numbered("check", level + 1);
}

bool isLevel(int level) {
    return level >= 0 && level < LegionTaxSetting::kLevels;
}

} // namespace

LegionTaxSetting* LegionTaxSetting::create(int level) {
    return engine::create<LegionTaxSetting>(level);
}

bool LegionTaxSetting::init() {
    if (!openLayout(kLayout, Presentation::Modal))
        return false;
    for (int level = 0; level < kLevels; ++level) {
        // Touching the chosen level again changes nothing.
        if (auto* button = layout_.get<ui::UEPToggleButton>(levelButton(level)))
            button->setSelectedTouchInvalid(true);
    }
    if (isLevel(level_))
        layout_.setChecked(levelButton(level_), true);
    layout_.onTapOneOf(numbered("check", 1, kLevels), {this, &LegionTaxSetting::choose});
    layout_.onTap("button5", {this, &LegionTaxSetting::send});
    replies_.onSuccess(msg::ReqModfiLegionTaxReply, [this] { setClosedEvent(); });
    return true;
}

void LegionTaxSetting::choose(int level) {
    if (level == level_)
        return;
    // `kNoLevel` has no button, so the first choice has nothing to clear.
    if (isLevel(level_))
        layout_.setChecked(levelButton(level_), false);
    level_ = level;
}

void LegionTaxSetting::send() {
    // With none chosen the level goes as it stands; the server judges it.
    showNetWait();
    // As an unsigned number, `kNoLevel` goes out as 4294967295.
    SendHandler::reqModfiLegionTax(uint32_t(level_));
}

} // namespace quivane
