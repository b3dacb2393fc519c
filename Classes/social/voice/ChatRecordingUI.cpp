/*
 * Drives the recording overlay by showing and hiding named parts of one layout. The cancel hint
 * doubles as the state: isCancelState reads its visibility, so no separate flag can drift from
 * what is on screen. While it shows, showVolume leaves the bars as they are.
 */
#include "Classes/social/voice/ChatRecordingUI.h"

#include "engine/base/Create.h"
#include "engine/scene/Director.h"

#include <array>

namespace quivane {
namespace {

constexpr char kLayout[] = "liaotian/ui_liaotian_yysr.gui.xml";
constexpr char kRecordingLook[] = "2";
constexpr char kCancelHint[] = "11";
constexpr char kSecondsLeft[] = "djs";
constexpr std::array<const char*, 5> kBars = {"4", "5", "6", "7", "8"};

} // namespace

ChatRecordingUI* ChatRecordingUI::node() {
    return engine::create<ChatRecordingUI>();
}

bool ChatRecordingUI::init() {
    setInterceptTouch(false, engine::Director::instance().getWinSize());
    if (!openLayout(kLayout, Presentation::Plain))
        return false;
    // The bars start hidden, until showVolume gets a first level.
    for (const char* bar : kBars)
        if (layout_.has(bar))
            layout_.hide(bar);
    showUpCancelUI(false);
    return true;
}

void ChatRecordingUI::setShowTime(const std::string& text) {
    if (layout_.has(kSecondsLeft))
        layout_.setText(kSecondsLeft, text);
}

void ChatRecordingUI::showUpCancelUI(bool cancel) {
    layout_.setVisible(kCancelHint, cancel);
    layout_.setVisible(kRecordingLook, !cancel);
}

bool ChatRecordingUI::isCancelState() const {
    return layout_.has(kCancelHint) && layout_.isVisible(kCancelHint);
}

void ChatRecordingUI::showVolume(int percent) {
    if (percent < 0 || percent > 100 || isCancelState())
        return;
    std::vector<const char*> bars;
    for (const char* bar : kBars)
        if (layout_.has(bar))
            bars.push_back(bar);
    // The nearest whole number of bars, a half going up.
    const int shown = (percent * int(bars.size()) * 10 / 100 + 5) / 10;
    // Worked with five bars: 50 percent gives 25 tenths, plus 5 makes 30, so 3 bars show. 9
    // percent gives 4 tenths, which ends at 0 bars, and 10 percent is the first level to light
    // one.
    for (size_t bar = 0; bar < bars.size(); ++bar)
        layout_.setVisible(bars[bar], int(bar) < shown);
}

int ChatRecordingUI::shownBars() const {
    int shown = 0;
    // Bars that the layout lacks count as not shown.
    for (const char* bar : kBars)
        shown += layout_.has(bar) && layout_.isVisible(bar);
    return shown;
}

} // namespace quivane
