#include "engine/scene/Scheduler.h"

#include "engine/base/Ref.h"

#include <cmath>
#include <utility>

namespace engine {

Scheduler& Scheduler::instance() {
    // Never destroyed: static objects may still unschedule when the process exits.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::tick(float seconds) {
    if (std::exchange(ticking_, true))
        return;
    // Call-backs only append to the lists, and what they append waits for the next tick.
    const std::array counts{stages_[0].size(), stages_[1].size()};
    for (size_t stage = 0; stage < stages_.size(); ++stage) {
        for (size_t i = 0; i < counts[stage]; ++i)
            advance(*stages_[stage][i], seconds);
    }
    ticking_ = false;
    discardEnded();
}

void Scheduler::clear() {
    for (const TimerList& timers : stages_) {
        for (const auto& timer : timers) {
            if (timer->owner)
                timer->owner->unscheduleAll();
        }
    }
    if (!ticking_)
        discardEnded();
}

Timer& Scheduler::add(Timers& owner, const TimerKey& key) {
    return *stages_[size_t(owner.stage_)].emplace_back(std::make_unique<Timer>(Timer{key, &owner}));
}

void Scheduler::advance(Timer& timer, float seconds) {
    if (!timer.owner || timer.owner->isPaused())
        return;
    timer.progress += seconds;
    timer.sinceLastCall += seconds;
    if (timer.progress + kTolerance < timer.interval)
        return;

    // The overshoot counts towards the next call, which keeps the rate; whole missed beats are dropped.
    timer.progress = timer.interval > 0 ? std::fmod(timer.progress - timer.interval, timer.interval) : 0;

    const Ref<const Object> keptAlive = timer.owner->keptAlive_;
    const auto callback = timer.callback;
    if (!timer.repeats)
        timer.owner->unschedule(timer.key);
    (*callback)(float(std::exchange(timer.sinceLastCall, 0)));
}

void Scheduler::discardEnded() {
    // Destroyed last, since what a call-back captured may schedule as it goes.
    TimerList ended;
    for (TimerList& timers : stages_) {
        for (auto& timer : timers) {
            if (!timer->owner)
                ended.push_back(std::move(timer));
        }
        std::erase(timers, nullptr);
    }
}

} // namespace engine
