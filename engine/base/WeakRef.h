#pragma once

// A pointer to an object that the holder does not own and that another road may destroy: it reads null from
// the moment the object's destruction begins. Hold a window that lives on another screen's chain, a box on
// a menu stack, an owner or a sibling this way; a child of the holder's own node tree may stay a raw pointer.

#include "engine/base/Object.h"

#include <concepts>
#include <cstddef>

namespace engine {

template <typename T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) { *this = object; }

    WeakRef& operator=(T* object) {
        pointer_ = object;
        watched_.reset();
        if (object)
            watched_ = static_cast<const Object*>(object)->watch();
        return *this;
    }

    template <typename U>
    requires std::convertible_to<U*, T*> WeakRef(const WeakRef<U>& other) : WeakRef(other.get()) {}

    /// Needs no complete type, so a holder may forget in its header what it only declares.
    void reset() {
        pointer_ = nullptr;
        watched_.reset();
    }

    /// Null once the object has gone, or if none was set.
    T* get() const { return watched_.expired() ? nullptr : pointer_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    /// Whether this names the object, which may be null; false once it has gone.
    bool is(const T* object) const { return object && get() == object; }

private:
    T* pointer_ = nullptr;
    std::weak_ptr<const Object> watched_;
};

} // namespace engine
