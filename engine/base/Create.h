#pragma once

// The body of every `create()` and `node()` factory.

#include "engine/base/Ref.h"

namespace engine {

/// A new autoreleased `T`, or null when its `init` returns false.
///
/// The arguments go to `T::init` when it takes them. Otherwise they go to the constructor, and `init()`
/// follows if there is one. Both must be public.
template <typename T, typename... Arguments> T* create(Arguments&&... arguments) {
    constexpr bool kInitTakesArguments = requires(T & made) {
        T();
        made.init(std::forward<Arguments>(arguments)...);
    };
    Ref<T> object;
    if constexpr (kInitTakesArguments) {
        object = makeRef<T>();
        if (!object->init(std::forward<Arguments>(arguments)...))
            return nullptr;
    } else {
        object = makeRef<T>(std::forward<Arguments>(arguments)...);
        if constexpr (requires { object->init(); }) {
            if (!object->init())
                return nullptr;
        }
    }
    object->retain();
    object->autorelease();
    return object;
}

} // namespace engine
