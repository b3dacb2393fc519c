#pragma once

#include "engine/scene/Timers.h"

#include <array>

namespace engine {

/// One scheduled call, owned by the scheduler. It is over once it has no owner.
struct Timer {
    TimerKey key;
    Timers* owner = nullptr;
    /// Shared so that a call-back survives being replaced while it runs.
    std::shared_ptr<const TimerCallback> callback;
    bool repeats = true;
    float interval = 0;
    /// Seconds towards the next call, including what the last one overshot.
    double progress = 0;
    double sinceLastCall = 0;
};

/// Drives every `Timers`, and through them every action. The director ticks it once a frame.
class Scheduler {
public:
    /// Summed frame times are inexact; what falls short of its time by less than this is due.
    static constexpr double kTolerance = 1e-5;

    static Scheduler& instance();

    /// Lets `seconds` pass: stage by stage, and within a stage in the order of scheduling.
    void tick(float seconds);

    /// Ends every timer of every owner.
    void clear();

private:
    friend class Timers;
    using TimerList = std::vector<std::unique_ptr<Timer>>;

    Timer& add(Timers& owner, const TimerKey& key);
    static void advance(Timer& timer, float seconds);
    void discardEnded();

    std::array<TimerList, 2> stages_;
    bool ticking_ = false;
};

} // namespace engine
