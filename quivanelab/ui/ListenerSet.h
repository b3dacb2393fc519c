#pragma once

// Notifies a set of listeners that may change while they are being notified.

#include <set>
#include <vector>

namespace qv {

/// A listener that is removed meanwhile is skipped; one that is added waits for the next notification.
/// The caller keeps the owner of the set alive.
template <typename Listener, typename Notify>
void notifyEach(const std::set<Listener*>& listeners, Notify notify) {
    const std::vector<Listener*> snapshot(listeners.begin(), listeners.end());
    for (Listener* listener : snapshot) {
        if (listeners.contains(listener))
            notify(*listener);
    }
}

} // namespace qv
