// The actions that are made of other actions.

#include "engine/action/Actions.h"
#include "engine/action/Performance.h"

#include <cmath>
#include <limits>
#include <optional>

namespace engine::act {
namespace {

constexpr double kForEver = std::numeric_limits<double>::infinity();
// Not truly without end, but far more steps than a run can get through.
constexpr uint64_t kEndlessCount = std::numeric_limits<uint64_t>::max();

/// Performs `count` steps one after the other, going round a list of at least one. Time that a step leaves
/// over goes to the next, so a long frame skips no step.
class Chain {
public:
    // The first step is started here, along with the chain itself, so what its starter does at
    // once isn't put off to the next frame. `steps_` must be declared before `current_`, which is
    // built from its front.
    Chain(std::vector<Action> steps, uint64_t count, ActionRun& run)
        : steps_(std::move(steps)), count_(count), run_(run), current_(std::in_place, steps_.front(), run) {}

    // With steps of 0.3 and 0.5 seconds, a call with 0.4 finishes the first, moves `stepStart_` to
    // 0.3 and takes the second to 0.1. The stop flag is checked on each round because a step may
    // stop the run, and then the next must not even be started.
    void operator()(double seconds) {
        while (done_ < count_ && !run_.stopped) {
            const Action& step = steps_[done_ % steps_.size()];
            if (!current_)
                current_.emplace(step, run_);
            if (!current_->advanceTo(seconds - stepStart_))
                return;
            current_.reset();
            // Adds the step's nominal duration, not the time at which it was seen to end, so the
            // surplus is kept. As a step may end within the tolerance before its time, the next
            // can get a slightly negative time, which advanceTo() raises to 0.
            stepStart_ += step.getDuration();
            ++done_;
        }
    }

private:
    std::vector<Action> steps_;
    uint64_t count_;
    ActionRun& run_;
    std::optional<Performance> current_;
    uint64_t done_ = 0;
    double stepStart_ = 0;
};

Action chain(double duration, std::vector<Action> steps, uint64_t count) {
    // A Chain starts its first step when it is built, so it can't stand for no steps at all.
    if (count == 0)
        return {};
    return {duration, [steps = std::move(steps), count](ActionRun& run) { return Chain(steps, count, run); }};
}

Action everyFrame(const Action& action) {
    return {kForEver, [action](ActionRun& run) {
                // A fresh Performance each frame starts the action anew, and advancing it to 0
                // finishes it, given a duration within the tolerance.
                return [action, &run](double) { Performance(action, run).advanceTo(0); };
            }};
}

/// A ball that is dropped from 0 onto 1 and rebounds three times, each time with half its speed.
double bounce(double time) {
    constexpr double kFallsInAll = 1 + 1 + 0.5 + 0.25;
    // Measured in first falls; each arc is a parabola around its summit.
    const double falls = time * kFallsInAll;
    double summit = 0;
    double halfWidth = 1;
    // Moves on to the arc that `falls` lies in. For time 0.5, `falls` is 1.375, past the first
    // landing at 1, so the summit becomes 1.5 and the half width 0.5. The result is 1 - 0.25 +
    // 0.125 * 0.125, about 0.77.
    while (falls > summit + halfWidth) {
        summit += halfWidth * 1.5;
        halfWidth /= 2;
    }
    return 1 - halfWidth * halfWidth + (falls - summit) * (falls - summit);
}

} // namespace

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps)
        duration += step.getDuration();
    // Taken before the call, since the move into the parameter could otherwise empty the list
    // before its size is read.
    const size_t count = steps.size();
    return chain(duration, std::move(steps), count);
}

Action repeat(const Action& action, int times) {
    // A negative `times` gives a count of 0, and chain() then drops the meaningless duration with
    // the rest.
    return chain(action.getDuration() * times, {action}, std::max(0, times));
}

Action repeatForever(const Action& action) {
    // In a Chain, steps of no length would never use up the frame's time, and its loop would go on
    // within a single call.
    if (action.getDuration() <= Scheduler::kTolerance)
        return everyFrame(action);
    return chain(kForEver, {action}, kEndlessCount);
}

Action spawn(std::vector<Action> parts) {
    double duration = 0;
    for (const Action& part : parts)
        duration = std::max(duration, part.getDuration());
    // The parts are all started together. A shorter one ends at its own duration and ignores later
    // calls: beside a part of 2 seconds, one of 0.5 is last performed at 0.5.
    return {duration, [parts = std::move(parts)](ActionRun& run) {
                std::vector<Performance> performances;
                for (const Action& part : parts)
                    performances.emplace_back(part, run);
                return [performances = std::move(performances), &run](double seconds) mutable {
                    for (Performance& performance : performances) {
                        if (!run.stopped)
                            performance.advanceTo(seconds);
                    }
                };
            }};
}

Action ease(const Action& action, std::function<double(double)> curve) {
    const double duration = action.getDuration();
    // Neither length can be eased: one would divide by 0, and the other would multiply the curve's
    // value by infinity.
    if (duration == 0 || duration == kForEver)
        return action;
    return {duration, [=](ActionRun& run) {
                return [=, performer = action.start(run)](double seconds) {
                    // The end is passed as the exact duration, whatever the curve gives for 1. A
                    // curve may also run backwards; a tween follows it, but a Chain doesn't return
                    // to steps it has finished.
                    performer(seconds < duration ? curve(seconds / duration) * duration : duration);
                };
            }};
}

Action easeIn(const Action& action, float rate) {
    // With a rate of 2, half of the time does 0.25 of the action; easeOut() mirrors this and does
    // 0.75.
    return ease(action, [rate](double time) { return std::pow(time, rate); });
}

Action easeOut(const Action& action, float rate) {
    return ease(action, [rate](double time) { return 1 - std::pow(1 - time, rate); });
}

Action easeBounceOut(const Action& action) {
    return ease(action, bounce);
}

} // namespace engine::act
