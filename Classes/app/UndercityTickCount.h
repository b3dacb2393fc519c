#pragma once

// The dungeon timer: whole seconds that count up or down, across map changes.

#include "engine/scene/Timers.h"

#include <cstdint>

namespace quivane {

class UndercityTickCount {
public:
    static constexpr int32_t kStopped = -1;

    /// A count of 0 or more starts the beat afresh; `kStopped` ends it.
    void setCurTickCount(int32_t count);
    int32_t getCurTickCount() const { return curTickCount_; }
    void setCountUp(bool countUp) { countUp_ = countUp; }

    /// One beat of the schedule: a second up or down, unless the timer is stopped. `dt` is the beat's length,
    /// which the count does not use: it moves by whole seconds.
    void updateTickCount(float dt);

private:
    engine::Timers timers_;
    int32_t curTickCount_ = kStopped;
    bool countUp_ = true;
};

} // namespace quivane
