#pragma once

// Stands where the Java shell stands on a phone: a table of native functions under Java names. A call
// finds a function only when class, name and signature all match, as it would through JNI.

#include <functional>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/platform/JavaBridge.h"

namespace desktop {

class NativeShell final : public engine::JavaBridge {
public:
    /// Adds or replaces a method. Its signature follows from the function's types, which must be among
    /// those of `JavaValue`. It runs on the caller's thread.
    template <class Function>
    void define(std::string_view className, std::string_view name, Function function) {
        defineTyped(className, name, std::function{std::move(function)});
    }

    void removeClass(std::string_view className);
    bool hasClass(std::string_view className) const;

    Reply invoke(const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments,
                 engine::JavaType result) override;

private:
    using Arguments = std::span<const engine::JavaValue>;
    using Body = std::function<engine::JavaValue(Arguments)>;
    /// By name followed by signature.
    using Methods = std::map<std::string, Body>;

    template <class Result, class... Parameters>
    void defineTyped(std::string_view className, std::string_view name,
                     std::function<Result(Parameters...)> function) {
        const std::vector<engine::JavaType> types{engine::javaTypeOf<std::decay_t<Parameters>>()...};
        const std::string signature = engine::javaSignature(types, engine::javaTypeOf<Result>());
        add({className, name, signature}, [function](Arguments arguments) -> engine::JavaValue {
            [[maybe_unused]] auto next = arguments.begin();
            // Braces evaluate from left to right.
            std::tuple<std::decay_t<Parameters>...> typed{std::get<std::decay_t<Parameters>>(*next++)...};
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, typed);
                return {};
            } else {
                return std::apply(function, typed);
            }
        });
    }

    void add(const engine::JavaMethod& method, Body body);
    Body find(const engine::JavaMethod& method) const;

    mutable std::mutex mutex_;
    std::map<std::string, Methods, std::less<>> classes_;
};

} // namespace desktop
