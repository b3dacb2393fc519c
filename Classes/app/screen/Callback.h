#pragma once

// What the screen helpers call back: a lambda or `{this, &Shop::buy}`, which takes the arguments or none.
// Calling an empty one does nothing, and a call may replace or destroy the call-back that it came from.

#include <functional>
#include <memory>
#include <type_traits>

namespace quivane {

template <typename... Arguments> class Callback {
public:
    Callback() = default;

    template <typename Function>
    requires(!std::is_same_v<Function, Callback> &&
             (std::is_invocable_v<Function&, Arguments...> || std::is_invocable_v<Function&>))
        Callback(Function function)
        : function_(std::make_shared<Stored>(
              [function = std::move(function)]([[maybe_unused]] Arguments... arguments) mutable {
                  if constexpr (std::is_invocable_v<Function&, Arguments...>)
                      function(arguments...);
                  else
                      function();
              })) {}

    template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method> Callback(Owner* owner, Method method)
        : Callback(std::bind_front(method, owner)) {}

    explicit operator bool() const { return function_ != nullptr; }

    void operator()(Arguments... arguments) const {
        if (const auto function = function_)
            (*function)(arguments...);
    }

private:
    using Stored = std::function<void(Arguments...)>;

    std::shared_ptr<Stored> function_;
};

} // namespace quivane
