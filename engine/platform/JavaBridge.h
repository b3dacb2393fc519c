#pragma once

// Calls to static methods of the Java shell, by name. On Android they go through JNI; other hosts answer
// the same names natively. A missing class or method is an ordinary failure.
//
//     constexpr JavaMethod kPay{"com/tolvar/sdk/dl/DLSDK", "payDLSDK", "(Ljava/lang/String;I)V"};
//     callJava(kPay, order, 30);                                  // false when it was not called
//     callJava<bool>({kPad, "isMoveKeyAllReleased"}).value_or(true);

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

using JavaBytes = std::vector<uint8_t>;

/// void, boolean, int, long, float, String (as UTF-8) or byte[]. Java's null arrives as an empty value.
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, JavaBytes>;

/// The alternatives of JavaValue, in its order.
enum class JavaType { Void, Boolean, Int, Long, Float, String, Bytes };

inline JavaType javaTypeOf(const JavaValue& value) {
    return static_cast<JavaType>(value.index());
}

template <class T> JavaType javaTypeOf() {
    if constexpr (std::is_void_v<T>)
        return JavaType::Void;
    else
        return javaTypeOf(JavaValue{std::in_place_type<T>});
}

/// The JNI signature of a method with these types, such as "(Ljava/lang/String;I)V".
std::string javaSignature(std::span<const JavaType> parameters, JavaType result);

struct JavaMethod {
    /// With "/" between packages.
    std::string_view className;
    std::string_view name;
    /// When given, a call whose types differ from it is refused; otherwise it follows from those types.
    std::string_view signature = {};
    /// What a failure logs, as "Pay.order()"; when empty, the class without its package and the method.
    std::string_view loggedAs = {};
};

/// The host's end of the bridge.
class JavaBridge {
public:
    enum class Status { Called, Missing, Threw };
    struct Reply {
        Status status = Status::Missing;
        JavaValue value;
    };

    virtual ~JavaBridge() = default;

    /// The method has its signature, and the arguments and result type agree with it. Any thread.
    virtual Reply invoke(const JavaMethod& method, std::span<const JavaValue> arguments, JavaType result) = 0;
};

/// The untyped form of `callJava`. Logs a failure, but never an argument or a result.
JavaBridge::Reply invokeJava(const JavaMethod& method, std::span<const JavaValue> arguments, JavaType result);

/// Integers of up to 32 bits become an int, wider ones a long; a null C string becomes an empty text.
template <class T> JavaValue toJavaValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float> || std::is_same_v<T, JavaBytes>)
        return value;
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return static_cast<std::conditional_t<(sizeof(T) > sizeof(int32_t)), int64_t, int32_t>>(value);
    else if constexpr (std::is_pointer_v<T>)
        return std::string(value ? value : "");
    else
        return std::string(value);
}

/// Calls a static Java method on the calling thread. For a void method, tells whether it ran; for any
/// other gives its result, or nothing when it is missing or threw.
template <class Result = void, class... Arguments>
auto callJava(const JavaMethod& method, const Arguments&... arguments) {
    const std::array<JavaValue, sizeof...(Arguments)> values{toJavaValue(arguments)...};
    auto reply = invokeJava(method, values, javaTypeOf<Result>());
    const bool called = reply.status == JavaBridge::Status::Called;
    if constexpr (std::is_void_v<Result>)
        return called;
    else
        return called ? std::optional<Result>(std::get<Result>(std::move(reply.value))) : std::nullopt;
}

/// Calls a static void Java method, and tells a method that is missing from one that ran or threw.
template <class... Arguments>
JavaBridge::Status reachJava(const JavaMethod& method, const Arguments&... arguments) {
    const std::array<JavaValue, sizeof...(Arguments)> values{toJavaValue(arguments)...};
    return invokeJava(method, values, JavaType::Void).status;
}

} // namespace engine
