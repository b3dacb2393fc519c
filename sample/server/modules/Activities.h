#pragma once

// What the activity hall's module remembers that others read: how often the role has joined each activity.

#include <cstdint>
#include <map>

namespace sample {

struct ActivityJoins {
    static constexpr bool kPerRole = true;
    static constexpr int32_t kHarvestRun = 101;

    /// Today's joins, which an activity's limit counts; each dawn they begin again.
    std::map<int32_t, uint8_t> counts;
    /// Every join, whatever its day, as a festival's goals count them.
    std::map<int32_t, uint32_t> totals;
    uint32_t day = 0;

    void newDay() { counts.clear(); }
    uint8_t of(int32_t activity) const {
        const auto found = counts.find(activity);
        return found != counts.end() ? found->second : 0;
    }
    uint32_t everOf(int32_t activity) const {
        const auto found = totals.find(activity);
        return found != totals.end() ? found->second : 0;
    }
};

} // namespace sample
