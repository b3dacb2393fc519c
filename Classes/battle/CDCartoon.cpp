/*
 * Counts the seconds down in `update` and redraws the ring and digits from what is left. The
 * digits stay empty until the first update after `start`.
 */
#include "Classes/battle/CDCartoon.h"

#include "Classes/app/screen/Upright.h"
#include "engine/sprite/ProgressTimer.h"
#include "engine/text/LabelAtlas.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {
namespace {

constexpr int kDigitWidth = 22;
constexpr int kDigitHeight = 28;
constexpr float kBlinkInterval = 0.3f;
// In per cent of the ring.
constexpr double kRingStep = 8.3;
constexpr int kRingSwell = 8;

} // namespace

CDCartoon* CDCartoon::node(int seconds) {
    return engine::create<CDCartoon>(seconds);
}

bool CDCartoon::init(int seconds) {
    total_ = remaining_ = float(seconds);
    ring_ = upright(engine::ProgressTimer::create(ui::UIResourcesManage::create("fonts/countdown.png")));
    ring_->setType(engine::ProgressTimer::Type::Radial);
    digits_ = upright(engine::LabelAtlas::create("", "fonts/cdnum.png", kDigitWidth, kDigitHeight, '0'));
    setContentSize(ring_->getContentSize());
    place(this, ring_);
    place(this, digits_);
    return true;
}

void CDCartoon::update(float seconds) {
    remaining_ -= seconds;
    if (remaining_ <= 0) {
        // The updates stop before the callback runs, so it is called once, and it gets the
        // countdown before the removal. A countdown of 0 seconds ends here too and never reaches
        // the division in `show`.
        unscheduleUpdate();
        onTimeOver_(this);
        return safeRemoveFromParent(true);
    }
    blinkTimer_ += seconds;
    if (blinkTimer_ >= kBlinkInterval) {
        blinkTimer_ = 0;
        swollen_ = !swollen_;
    }
    show();
}

void CDCartoon::show() {
    // With 5 of 10 seconds left, 50 / 8.3 gives step 6, and 6 * 8.3 + 1 gives 50 per cent, or 58
    // while swollen.
    const int steps = int(remaining_ * 100 / total_ / kRingStep);
    ring_->setPercentage(float(int(steps * kRingStep + 1) + (swollen_ ? kRingSwell : 0)));
    if (digits_)
        digits_->setString(std::to_string(int(remaining_)));
}

} // namespace quivane
