#pragma once

// Time that runs out with the frames: a clock on a label, a cool-down, a delay. It runs whether or not its
// owner is in the scene, and ends with it.
//
//     saleEnds_.start(seconds, [this](int left) { layout_.setText("djs", clockText(left)); });

#include "Classes/app/screen/Callback.h"
#include "engine/scene/Timers.h"

#include <cstdint>
#include <string>

namespace quivane {

class Countdown {
public:
    /// Replaces a running count. `onSecond` gets `wholeSeconds()` now and whenever that changes, down to 0,
    /// and `onEnd` follows the last. With no time to count, `onSecond` gets 0 and `onEnd` is not called.
    void start(double seconds, Callback<int32_t> onSecond = {}, Callback<> onEnd = {});
    /// Calls nothing.
    void stop();

    bool running() const { return remaining_ > 0; }
    double remaining() const { return remaining_; }
    /// Rounded up, so 0 only when the time is over.
    int32_t wholeSeconds() const;

private:
    void advance(float seconds);

    engine::Timers timers_;
    Callback<int32_t> onSecond_;
    Callback<> onEnd_;
    double remaining_ = 0;
    /// Expires when the count is stopped or replaced, or this is destroyed.
    std::shared_ptr<bool> run_;
};

// A negative time is shown as 0.

/// "05:09". The minutes go beyond 59.
std::string minutesSeconds(int64_t seconds);
/// "00:05:09". The hours go beyond 23.
std::string hoursMinutesSeconds(int64_t seconds);
/// With hours only from one hour on.
std::string clockText(int64_t seconds);

} // namespace quivane
