#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

/// An action that has been started. It sees to it that the action's last step comes once, at exactly its
/// duration.
class Performance {
public:
    Performance(const Action& action, ActionRun& run)
        : performer_(action.start(run)), duration_(action.getDuration()) {}

    /// Goes to that many seconds after the start; returns whether the action is over.
    bool advanceTo(double seconds) {
        if (!over_) {
            over_ = seconds + Scheduler::kTolerance >= duration_;
            performer_(over_ ? duration_ : std::max(0.0, seconds));
        }
        return over_;
    }

private:
    Action::Performer performer_;
    double duration_;
    bool over_ = false;
};

} // namespace engine
