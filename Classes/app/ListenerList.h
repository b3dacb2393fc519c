#pragma once

// Listeners in the order in which they registered. They are not owned, and one that is destroyed is no
// longer called. GL thread only.

#include <algorithm>
#include <memory>
#include <vector>

namespace quivane {

/// The base of a listener interface whose implementers are kept in a `ListenerList`.
class Listening {
public:
    Listening() = default;
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;
    virtual ~Listening() = default;

private:
    template <typename> friend class ListenerList;

    std::shared_ptr<const bool> lifetime_ = std::make_shared<bool>();
};

template <typename Listener> class ListenerList {
public:
    /// A listener is held once, however often it is added.
    void add(Listener* listener) {
        if (!listener || contains(listener))
            return;
        remove(listener);
        entries_.push_back({listener, static_cast<Listening*>(listener)->lifetime_});
    }

    void remove(const Listener* listener) {
        std::erase_if(entries_, [=](const Entry& entry) {
            return entry.listener == listener || entry.lifetime.expired();
        });
    }

    void clear() { entries_.clear(); }

    bool contains(const Listener* listener) const {
        return std::ranges::any_of(entries_, [=](const Entry& entry) {
            return entry.listener == listener && !entry.lifetime.expired();
        });
    }

    /// A visit may add, remove and destroy listeners; one that is gone before its turn is left out.
    template <typename Visit> void forEach(Visit visit) const {
        for (const Entry& entry : std::vector(entries_)) {
            if (!entry.lifetime.expired() && contains(entry.listener))
                visit(*entry.listener);
        }
    }

private:
    struct Entry {
        Listener* listener;
        std::weak_ptr<const bool> lifetime;
    };

    std::vector<Entry> entries_;
};

} // namespace quivane
