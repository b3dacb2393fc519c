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

/// Whether the pattern has a place for the time.
bool holdsTime(const std::string& pattern) {
    return qv::stringFormat(pattern, "\x01") != pattern;
}

} // namespace

GameMessCountdown* GameMessCountdown::node() {
    return engine::create<GameMessCountdown>();
}

void GameMessCountdown::showCountdown(std::string format, float seconds, const std::string& givenTitle) {
    // The callers cut one line of the server's in two, and do not agree on which half comes first: the half
    // with a place for the time is the format, whichever argument it came in. A format without one gets the
    // time at its end, apart from the words, so that no countdown loses its number.
    std::string title = givenTitle;
    if (!holdsTime(format) && holdsTime(title)) {
        std::swap(format, title);
    } else if (!holdsTime(format)) {
        if (!format.empty() && format.back() != ' ')
            format += ' ';
        format += "{0%s}";
    }
    format_ = std::move(format);
    secondsLeft_ = seconds;
    if (!title_ && !title.empty())
        title_ = addLabel(title);
    if (countdown_)
        return;
    // Only the title the line starts with lifts it; a title given later stands at the line's own place.
    countdown_ = addLabel({});
    if (title_)
        countdown_->setPositionY(title_->getContentSize().height);
    schedule(&GameMessCountdown::update, kRefreshSeconds);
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
        const auto whole = int(std::min<double>(secondsLeft_, std::numeric_limits<int>::max()));
        countdown_->setString(qv::stringFormat(format_, UtilExt::secondToString(whole, TimeUnit::Seconds)));
        return;
    }
    removeLabel(title_);
    removeLabel(countdown_);
    unschedule(&GameMessCountdown::update);
}

} // namespace quivane
