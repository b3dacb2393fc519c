#pragma once

// The place of a single listener. It is not owned, and one that is destroyed is no longer called. GL thread
// only.

#include "quivanelab/core/Lifetime.h"

namespace quivane {

/// The base of a listener interface whose implementer is kept in a `ListenerSlot`.
class SlotListener {
protected:
    ~SlotListener() = default;

private:
    template <typename> friend class ListenerSlot;

    qv::Lifetime<SlotListener> lifetime_{this};
};

template <typename Listener> class ListenerSlot {
public:
    /// Null empties the slot.
    void set(Listener* listener) {
        listener_.reset();
        if (const SlotListener* base = listener)
            listener_ = base->lifetime_.watch();
    }

    Listener* get() const { return static_cast<Listener*>(listener_.lock().get()); }

private:
    std::weak_ptr<SlotListener> listener_;
};

} // namespace quivane
