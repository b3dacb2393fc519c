#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace quivane {

/// Listeners by message type, each at most once for a type, and not owned. GL thread only.
template <typename Listener> class ListenerRegistry {
public:
    /// The one registry of its kind. It is never destroyed, so that a listener may leave it at any time.
    static ListenerRegistry& instance() {
        static auto* registry = new ListenerRegistry;
        return *registry;
    }

    void add(uint16_t type, Listener* listener) {
        if (listener)
            listeners_[type].insert(listener);
    }

    void remove(uint16_t type, Listener* listener) {
        if (const auto entry = listeners_.find(type); entry != listeners_.end())
            entry->second.erase(listener);
    }

    void removeEverywhere(Listener* listener) {
        for (auto& [type, listeners] : listeners_)
            listeners.erase(listener);
    }

    void clear() {
        for (auto& [type, listeners] : listeners_)
            listeners.clear();
    }

    bool hasListeners(uint16_t type) const {
        const auto entry = listeners_.find(type);
        return entry != listeners_.end() && !entry->second.empty();
    }

    /// The types that have a listener now, in ascending order.
    std::vector<uint16_t> types() const {
        std::vector<uint16_t> listened;
        for (const auto& [type, listeners] : listeners_) {
            if (!listeners.empty())
                listened.push_back(type);
        }
        return listened;
    }

    /// Visits the listeners of `type`. A visit may add and remove any of them; one that is removed before its
    /// turn is left out.
    template <typename Visit> void forEach(uint16_t type, Visit visit) const {
        const auto entry = listeners_.find(type);
        if (entry == listeners_.end())
            return;
        const auto& current = entry->second;
        for (Listener* listener : std::vector<Listener*>(current.begin(), current.end())) {
            if (current.contains(listener))
                visit(*listener);
        }
    }

private:
    /// An entry stays once it is made, which is what lets `forEach` hold on to it.
    std::map<uint16_t, std::set<Listener*>> listeners_;
};

} // namespace quivane
