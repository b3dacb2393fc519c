/*
 * Moves a count by one at each one-second beat, until it reaches `kStopped` or the end of its
 * range.
 */
#include "Classes/app/UndercityTickCount.h"

#include <limits>

namespace quivane {

void UndercityTickCount::setCurTickCount(int32_t count) {
    curTickCount_ = count;
    // Done before a new start too, so that two beats never run side by side.
    if (count >= kStopped)
        timers_.unscheduleAll();
    if (count >= 0)
        timers_.schedule(this, &UndercityTickCount::updateTickCount, 1.0f);
}

void UndercityTickCount::updateTickCount(float) {
    using Limits = std::numeric_limits<int32_t>;
    const int32_t end = countUp_ ? Limits::max() : Limits::min();
    // Counting down from 2 gives 1, 0 and then -1, which is `kStopped`, so it stays there.
    if (curTickCount_ != kStopped && curTickCount_ != end)
        curTickCount_ += countUp_ ? 1 : -1;
}

} // namespace quivane
