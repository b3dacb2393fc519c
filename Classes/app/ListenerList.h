#pragma once

// Listeners in the order in which they registered. Their interface derives from `SlotListener`: they are not
// owned, and one that is destroyed is no longer called. GL thread only.

#include "Classes/app/ListenerSlot.h"

#include <algorithm>
#include <vector>

namespace quivane {

template <typename Listener> class ListenerList {
public:
    /// A listener is held once, however often it is added this way.
    void add(Listener* listener) {
        if (!listener || contains(listener))
            return;
        std::erase_if(slots_, [](const Slot& slot) { return !slot.get(); });
        slots_.emplace_back().set(listener);
    }

    /// Adds it at the end even when it is held already: it is then called once for each time it was added.
    void append(Listener* listener) {
        if (!listener)
            return;
        std::erase_if(slots_, [](const Slot& slot) { return !slot.get(); });
        slots_.emplace_back().set(listener);
    }

    void remove(const Listener* listener) {
        std::erase_if(slots_, [=](const Slot& slot) { return slot.get() == listener; });
    }

    /// Takes out the first time it was added, if it was.
    void removeFirst(const Listener* listener) {
        const auto first = std::ranges::find_if(slots_, [=](const Slot& slot) { return slot.is(listener); });
        if (first != slots_.end())
            slots_.erase(first);
    }

    void clear() { slots_.clear(); }

    bool contains(const Listener* listener) const {
        return std::ranges::any_of(slots_, [=](const Slot& slot) { return slot.get() == listener; });
    }

    /// A visit may add, remove and destroy listeners; one that is gone before its turn is left out.
    template <typename Visit> void forEach(Visit visit) const {
        for (const Slot& slot : std::vector(slots_)) {
            if (Listener* listener = slot.get(); listener && contains(listener))
                visit(*listener);
        }
    }

private:
    using Slot = ListenerSlot<Listener>;

    std::vector<Slot> slots_;
};

} // namespace quivane
