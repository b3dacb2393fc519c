/*
 * Runs the alarm on two separate clocks. Each `setWarning` refills the flash time, which `update`
 * counts down until the alarm leaves the scene, while `draw` paints the frame in the first half of
 * each blink. The text has a longer gate, so steady attacks keep the frame blinking but repeat the
 * line rarely.
 */
#include "Classes/battle/AttactWarning.h"

#include "Classes/app/Text.h"
#include "Classes/app/screen/Messages.h"
#include "Classes/hud/message/TopMessage.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/uiedit/screen/UEEditDecode.h"

namespace quivane {
namespace {

constexpr TextId kUnderAttack{TextFile::Warning, 75};
constexpr float kFlashSeconds = 2;
constexpr float kTextInterval = 8;
/// Half the blink: the frame shows for this long, and hides for as long.
constexpr float maxTime = 0.3f;
constexpr float kFrameWidth = 2;

} // namespace

AttactWarning* AttactWarning::getInstance(bool create) {
    if (!create)
        return openInstance();
    return openOrMake([] {
        AttactWarning* warning = engine::create<AttactWarning>();
        if (warning)
            warning->scheduleUpdate();
        return warning;
    });
}

// Gives up the place of the open alarm on leaving the scene, so that the next attack gets a new
// one.
void AttactWarning::onExit() {
    stopBeingOpen();
    QVNode::onExit();
}

void AttactWarning::setWarning() {
    flashLeft_ = kFlashSeconds;
    if (textGate_ > 0)
        return;
    const std::string line = text(kUnderAttack);
    const TopMessage* messages = TopMessage::getInstance();
    // A new alarm starts with its gate at zero, though the line of an earlier one may still be on
    // the screen. If that has 3 seconds left, nothing is shown now and the gate becomes 8 + 3 = 11
    // seconds.
    const float stillShowing = messages ? messages->sameWarning(line) : 0;
    textGate_ = kTextInterval;
    if (stillShowing > 0)
        textGate_ += stillShowing;
    else
        showError(line);
}

void AttactWarning::update(float seconds) {
    if (textGate_ > 0)
        textGate_ -= seconds;
    // Before its first `setWarning` an alarm has no flash time, and it must not be removed for
    // that.
    if (flashLeft_ <= 0)
        return;
    blinkTimer_ += seconds;
    if (blinkTimer_ >= 2 * maxTime)
        blinkTimer_ = 0;
    flashLeft_ -= seconds;
    if (flashLeft_ <= 0)
        safeRemoveFromParent(true);
}

void AttactWarning::draw() {
    if (blinkTimer_ < maxTime)
        drawFrame();
    QVNode::draw();
}

void AttactWarning::drawFrame() {
    const auto [x, y] = ui::UEEditDecode::getRealZeroPositon();
    const auto [width, height] = ui::UEEditDecode::getRealUsedScreenSize();
    qv::Graphics2D graphics;
    graphics.setColor(qv::COLOR_RED);
    graphics.fillRect(x, y, width, kFrameWidth);
    graphics.fillRect(x, y + height - kFrameWidth, width, kFrameWidth);
    graphics.fillRect(x, y, kFrameWidth, height);
    graphics.fillRect(x + width - kFrameWidth, y, kFrameWidth, height);
}

} // namespace quivane
