#pragma once

// The one way to report content that the code asked for and did not find. The game's tests fail on such a
// line, so whatever may rightly be absent is asked for through a quiet `find...` operation instead.

#include "engine/base/Log.h"

#include <atomic>
#include <cstdint>
#include <string_view>

namespace engine {

namespace detail {
inline std::atomic<uint64_t> missingReports{0};
}

/// Logs, for example, "missing: picture item/lock.png".
inline void logMissing(const char* kind, std::string_view name) {
    detail::missingReports.fetch_add(1, std::memory_order_relaxed);
    log("missing: %s %.*s", kind, int(name.size()), name.data());
}

/// How many times content has been reported missing since the process began, for a check around one action.
inline uint64_t missingReportCount() {
    return detail::missingReports.load(std::memory_order_relaxed);
}

} // namespace engine
