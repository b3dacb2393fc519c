#pragma once

// A listener held by something that does not own it, such as a unit that tells a panel of the HUD, or a
// picker that tells the screen beneath it. Where the listener is an engine object, it reads null from the
// moment that object's destruction begins; a listener that is no engine object is held as it is, and must
// outlive the holder. The interface must be a public base of the engine object: through a private one the
// object cannot be found, and the listener is held as one that is no engine object.

#include "engine/base/Object.h"

#include <cstddef>
#include <memory>

namespace engine {

template <typename T> class WeakListener {
public:
    WeakListener() = default;
    WeakListener(std::nullptr_t) {}
    WeakListener(T* listener) { *this = listener; }

    WeakListener& operator=(T* listener) {
        listener_ = listener;
        watched_.reset();
        watching_ = false;
        if (const auto* object = dynamic_cast<const Object*>(listener)) {
            watched_ = object->watch();
            watching_ = true;
        }
        return *this;
    }

    void reset() { *this = nullptr; }

    /// Null once the listener has gone, or if none was set.
    T* get() const { return watching_ && watched_.expired() ? nullptr : listener_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Whether this names the listener, which may be null; false once it has gone.
    bool is(const T* listener) const { return listener && get() == listener; }

private:
    T* listener_ = nullptr;
    std::weak_ptr<const Object> watched_;
    bool watching_ = false;
};

} // namespace engine
