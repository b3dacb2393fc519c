#pragma once

// The place of a listener that is not owned. One that is destroyed is no longer called, whatever it is and
// however it inherits its interface, so that no listener has to leave by hand as it goes. GL thread only.

#include "quivanelab/core/Lifetime.h"

#include <cstddef>
#include <memory>

namespace qv {

/// The base of a listener interface whose implementer is kept in a `ListenerSlot`. The slots empty as this
/// part of the implementer goes: a node names the interface after its engine base, so that its slots are
/// empty before its children go.
class SlotListener {
protected:
    SlotListener() = default;
    SlotListener(const SlotListener&) = delete;
    SlotListener& operator=(const SlotListener&) = delete;
    ~SlotListener() = default;

private:
    template <typename> friend class ListenerSlot;

    Lifetime<SlotListener> lifetime_{this};
};

template <typename Listener> class ListenerSlot {
public:
    ListenerSlot() = default;
    ListenerSlot(std::nullptr_t) {}
    ListenerSlot(Listener* listener) { set(listener); }

    /// Null empties the slot.
    void set(Listener* listener) {
        listener_.reset();
        if (const SlotListener* base = listener)
            listener_ = base->lifetime_.watch();
    }
    void reset() { listener_.reset(); }

    /// Null once the listener has gone, or if none was set.
    Listener* get() const { return static_cast<Listener*>(listener_.lock().get()); }
    Listener* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    /// Whether this holds the listener, which may be null; false once it has gone.
    bool is(const Listener* listener) const { return listener && get() == listener; }

private:
    std::weak_ptr<SlotListener> listener_;
};

} // namespace qv
