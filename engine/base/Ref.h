#pragma once

#include "engine/base/Object.h"

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// A counted reference to an `Object`. It converts to and from a plain pointer. `T` may be incomplete
/// wherever the reference is only held, copied or destroyed, so a header needs just a forward declaration.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, pointer) {}
    Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
    Ref(Ref&& other) noexcept { swap(other); }

    template <typename U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    ~Ref() {
        if (object_)
            object_->release();
    }

    /// The old object is released last, so its destructor already finds the new value here.
    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    /// Takes over the creator's reference instead of adding one.
    static Ref adopt(T* pointer) {
        Ref ref;
        ref.pointer_ = pointer;
        ref.object_ = pointer;
        return ref;
    }

    void reset() { *this = nullptr; }

    void swap(Ref& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }

private:
    Ref(T* pointer, const Object* object) : pointer_(pointer), object_(object) {
        if (object_)
            object_->retain();
    }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

/// A new object, owned by the returned reference alone.
template <typename T, typename... Arguments> Ref<T> makeRef(Arguments&&... arguments) {
    return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

} // namespace engine
