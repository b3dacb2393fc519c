/*
 * Counts time down frame by frame, reporting changes of the rounded-up second, and formats seconds
 * as clock text. start schedules advance, which takes off each frame's time until none is left,
 * and run_ tells it whether a handler has ended that count meanwhile.
 */
#include "Classes/app/screen/Countdown.h"

#include <algorithm>
#include <cmath>

namespace quivane {
namespace {

constexpr int64_t kMinute = 60;
constexpr int64_t kHour = 60 * kMinute;

std::string twoDigits(int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

void Countdown::start(double seconds, Callback<int32_t> onSecond, Callback<> onEnd) {
    stop();
    onSecond_ = std::move(onSecond);
    onEnd_ = std::move(onEnd);
    if (seconds > 0) {
        remaining_ = seconds;
        run_ = std::make_shared<bool>();
        timers_.schedule(this, &Countdown::advance);
    }
    onSecond_(wholeSeconds());
}

void Countdown::stop() {
    timers_.unscheduleAll();
    remaining_ = 0;
    run_.reset();
}

int32_t Countdown::wholeSeconds() const {
    return int32_t(std::min(std::ceil(remaining_), double(INT32_MAX)));
}

void Countdown::advance(float seconds) {
    const int32_t before = wholeSeconds();
    remaining_ = std::max(remaining_ - seconds, 0.0);
    if (wholeSeconds() == before)
        return;
    const std::weak_ptr<bool> run = run_;
    // A long frame is reported once: from 5.0 with 2.5 gone, onSecond gets 3 and never 4.
    onSecond_(wholeSeconds());
    // An expired token may mean that this object is destroyed, so it is tested before any member
    // is read.
    if (run.expired() || running())
        return;
    stop();
    onEnd_();
}

std::string minutesSeconds(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    return twoDigits(seconds / kMinute) + ':' + twoDigits(seconds % kMinute);
}

std::string hoursMinutesSeconds(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 3909 is 1 hour and a rest of 309, which gives "01:05:09".
    return twoDigits(seconds / kHour) + ':' + minutesSeconds(seconds % kHour);
}

std::string clockText(int64_t seconds) {
    return seconds >= kHour ? hoursMinutesSeconds(seconds) : minutesSeconds(seconds);
}

} // namespace quivane
