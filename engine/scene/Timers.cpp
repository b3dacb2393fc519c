/*
 * Manages one owner's timers through raw pointers, while the scheduler holds the timers
 * themselves. Starting a timer enters it in both lists. Ending it clears its owner and drops it
 * from this list, and the scheduler destroys it afterwards, outside its walk over the timers.
 */
#include "engine/scene/Timers.h"

#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

Timers::Timers(bool paused, const Object* keptAlive, Stage stage)
    : keptAlive_(keptAlive), stage_(stage), paused_(paused) {}

Timers::~Timers() {
    unscheduleAll();
}

void Timers::schedule(const TimerKey& key, float interval, TimerCallback callback) {
    Timer* timer = find(key);
    // Only the call-back changes here, so the progress already made towards the next call
    // survives. Any other change starts afresh from zero.
    if (timer && timer->repeats && timer->interval == interval)
        timer->callback = std::make_shared<TimerCallback>(std::move(callback));
    else
        start(key, interval, true, std::move(callback));
}

void Timers::scheduleOnce(const TimerKey& key, float delay, TimerCallback callback) {
    start(key, delay, false, std::move(callback));
}

void Timers::start(const TimerKey& key, float interval, bool repeats, TimerCallback callback) {
    // Ending the old timer first keeps keys unique, so the first match in find() is the only one.
    unschedule(key);
    Timer& timer = Scheduler::instance().add(*this, key);
    timer.callback = std::make_shared<TimerCallback>(std::move(callback));
    timer.repeats = repeats;
    timer.interval = interval;
    timers_.push_back(&timer);
}

void Timers::unschedule(const TimerKey& key) {
    if (Timer* timer = find(key)) {
        // The timer is only marked, because this may run inside its own call-back while the
        // scheduler is still using it.
        timer->owner = nullptr;
        std::erase(timers_, timer);
    }
}

void Timers::unscheduleAll() {
    for (Timer* timer : timers_)
        timer->owner = nullptr;
    timers_.clear();
}

bool Timers::isScheduled(const TimerKey& key) const {
    return find(key) != nullptr;
}

Timer* Timers::find(const TimerKey& key) const {
    const auto found = std::ranges::find(timers_, key, &Timer::key);
    return found == timers_.end() ? nullptr : *found;
}

} // namespace engine
