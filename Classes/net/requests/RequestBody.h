#pragma once

// How the request builders write a body: `send(type, field, field, ...)`, where the C++ type of each field
// decides its bytes.
//
//   fixed-width integer     little-endian, as wide as the type
//   text                    a protocol string
//   unit id                 eight bytes
//   array, vector, tuple    each element in turn, without a count
//   counted<Count>(list)    the number of elements as a `Count`, then each of them
//   onlyIf(wanted, field)   the field, or nothing

#include "Classes/net/NetPackage.h"
#include "Classes/net/SocketController.h"

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace quivane::request {

/// `long` is four bytes wide on the 32-bit target and eight on the desk, where it is `int64_t` itself: the
/// target's build refuses it as a field, which would change the body with the target.
template <typename Field>
inline constexpr bool kSameWidthOnEveryTarget =
    std::is_same_v<long, int64_t> || !(std::is_same_v<Field, long> || std::is_same_v<Field, unsigned long>);

template <typename Field> void append(NetPackage& package, const Field& field) {
    if constexpr (std::integral<Field>) {
        static_assert(kSameWidthOnEveryTarget<Field>, "a field needs a fixed-width integer type");
        package.pushDataToBody(field);
    } else if constexpr (std::convertible_to<Field, std::string_view>) {
        package.pushString(field);
    } else if constexpr (std::convertible_to<Field, UnitIdRef>) {
        package.pushUnitId(field);
    } else if constexpr (requires { field.has_value(); }) {
        if (field.has_value())
            append(package, *field);
    } else if constexpr (requires { field.begin(); }) {
        for (const auto& element : field)
            append(package, element);
    } else {
        std::apply([&](const auto&... parts) { (append(package, parts), ...); }, field);
    }
}

/// Elements that the count cannot number are left out, so that the body stays well formed.
template <std::unsigned_integral Count, typename Element> auto counted(std::span<const Element> elements) {
    const auto count =
        static_cast<Count>(std::min<size_t>(elements.size(), std::numeric_limits<Count>::max()));
    return std::tuple(count, elements.first(count));
}

template <typename Field> std::optional<Field> onlyIf(bool wanted, Field field) {
    return wanted ? std::optional(field) : std::nullopt;
}

template <typename... Fields> std::unique_ptr<NetPackage> build(const Fields&... fields) {
    auto package = NetPackage::packWithAutoSize();
    (append(*package, fields), ...);
    return package;
}

template <typename... Fields> void send(MessageType type, const Fields&... fields) {
    SocketController::fileHead(type, build(fields...));
}

} // namespace quivane::request
