#pragma once

// Diagnostics. Nothing is written until a host installs a sink, and the shipped library installs none.
// Passwords, tokens and typed text are never logged.

#include <functional>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Logs one line, formatted as by printf. Any thread may call it.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

/// Sends every later line to `sink`, one at a time, and returns the sink that was there before.
LogSink setLogSink(LogSink sink);

} // namespace engine
