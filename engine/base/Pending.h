#pragma once

// Markers for a call to an operation that is not written yet. Each logs the operation's name and does
// nothing else; whoever writes the operation replaces its markers.

#include "engine/base/Log.h"

/// PENDING("Class::operation", the arguments that it will be given...)
#define PENDING(...) ::engine::detail::pending(__VA_ARGS__)

/// The same for a question, with the answer that holds while the feature is absent.
#define QUERY_PENDING(name, answer) (::engine::detail::pending(name), (answer))

namespace engine::detail {

template <typename... Arguments> void pending(const char* operation, const Arguments&...) {
    log("pending: %s", operation);
}

} // namespace engine::detail
