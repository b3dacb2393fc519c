/*
 * Writes the remaining time into a label twice a second until it runs out. `showCountdown` makes
 * the labels and starts the schedule, and `update` takes both away and ends it. A null label
 * pointer means that there is no such label, which is how a running count is told from a new one.
 */
#include "Classes/hud/message/GameMessCountdown.h"

#include "Classes/app/screen/Rgb.h"
#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/UtilExt.h"
#include "engine/base/Create.h"
#include "engine/text/LabelTTF.h"
#include "quivanelab/core/StringFormat.h"

#include <algorithm>
#include <limits>

namespace quivane {

namespace {

constexpr float kRefreshSeconds = 0.5f;
constexpr float kFontSize = 18;
constexpr int kOutline = 8;
constexpr Rgb kColor = 0xFF1A1A;

void removeLabel(engine::LabelTTF*& label) {
    if (label)
        std::exchange(label, nullptr)->removeFromParent();
}

} // namespace

GameMessCountdown* GameMessCountdown::node() {
    return engine::create<GameMessCountdown>();
}

void GameMessCountdown::showCountdown(std::string format, float seconds, std::string title) {
    format_ = std::move(format);
    secondsLeft_ = seconds;
    if (!title_ && !title.empty())
        title_ = addLabel(title);
    // A running count is already scheduled, and shows the new time at its next refresh.
    if (countdown_)
        return;
    // Only the title the line starts with lifts it; a title given later stands at the line's own place.
    countdown_ = addLabel({});
    if (title_)
        countdown_->setPositionY(title_->getContentSize().height);
    schedule(&GameMessCountdown::update, kRefreshSeconds);
    // Fills the empty label without waiting half a second. It follows `schedule` so that a time of
    // zero or less, which ends the count here, also ends the schedule.
    update(0);
}

engine::LabelTTF* GameMessCountdown::addLabel(const std::string& text) {
    auto* label =
        engine::LabelTTF::labelWithStringCBG(text, kGameFont, kFontSize, kOutline, kColor, rgb::kBlack);
    label->setAnchorPoint({0.5f, 0});
    addChild(label);
    return label;
}

void GameMessCountdown::update(float seconds) {
    secondsLeft_ -= seconds;
    if (secondsLeft_ > 0) {
        // The fraction is dropped, 3.5 giving 3. The bound is needed because converting a float
        // beyond the range of int is undefined.
        const auto whole = int(std::min<double>(secondsLeft_, std::numeric_limits<int>::max()));
        countdown_->setString(qv::stringFormat(format_, UtilExt::secondToString(whole, TimeUnit::Seconds)));
        return;
    }
    removeLabel(title_);
    removeLabel(countdown_);
    unschedule(&GameMessCountdown::update);
}

} // namespace quivane
