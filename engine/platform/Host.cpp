/*
 * Keeps the installed host in one atomic pointer, which it does not own, and supplies the default
 * clocks.
 */
#include "engine/platform/Host.h"

#include <atomic>
#include <cassert>
#include <chrono>

namespace engine {
namespace {

std::atomic<Host*> installedHost{nullptr};

template <class Clock> double secondsOf() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

} // namespace

Host::~Host() {
    Host* self = this;
    // Clears the pointer only while it still names this host, so destroying an older host leaves a
    // later one installed.
    installedHost.compare_exchange_strong(self, nullptr);
}

Host& Host::current() {
    Host* host = find();
    assert(host && "no host is installed");
    return *host;
}

Host* Host::find() {
    return installedHost;
}

void Host::install(Host* host) {
    installedHost = host;
}

double Host::now() const {
    return secondsOf<std::chrono::steady_clock>();
}

double Host::wallTime() const {
    return secondsOf<std::chrono::system_clock>();
}

} // namespace engine
