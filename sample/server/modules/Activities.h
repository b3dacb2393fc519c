#pragma once

// What the activity hall's module remembers that others read: how often the role has joined each activity.

#include <cstdint>
#include <map>

namespace sample {

struct ActivityJoins {
    static constexpr bool kPerRole = true;
    static constexpr int32_t kHarvestRun = 101;

    std::map<int32_t, uint8_t> counts;

    uint8_t of(int32_t activity) const {
        const auto found = counts.find(activity);
        return found != counts.end() ? found->second : 0;
    }
};

} // namespace sample
