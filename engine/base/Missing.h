#pragma once

// The one way to report content that the code asked for and did not find. The game's tests fail on such a
// line, so whatever may rightly be absent is asked for through a quiet `find...` operation instead.

#include "engine/base/Log.h"

#include <string_view>

namespace engine {

/// Logs, for example, "missing: picture item/lock.png".
inline void logMissing(const char* kind, std::string_view name) {
    log("missing: %s %.*s", kind, int(name.size()), name.data());
}

} // namespace engine
