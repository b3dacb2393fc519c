#include "engine/base/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr size_t kLongestLine = 2048;

struct LogState {
    std::mutex mutex;
    LogSink sink;
    /// Whether there is a sink, so that the many lines logged without one take no lock.
    std::atomic<bool> open{false};
};

// Never destroyed: worker threads may still log while the process exits.
LogState& state() {
    static auto* instance = new LogState;
    return *instance;
}

} // namespace

void log(const char* format, ...) {
    if (!state().open.load(std::memory_order_acquire))
        return;
    const std::lock_guard lock(state().mutex);
    if (!state().sink)
        return;
    char line[kLongestLine];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    state().sink(line);
}

LogSink setLogSink(LogSink sink) {
    const std::lock_guard lock(state().mutex);
    state().open.store(sink != nullptr, std::memory_order_release);
    return std::exchange(state().sink, std::move(sink));
}

} // namespace engine
