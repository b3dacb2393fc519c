#pragma once

// The type of a game packet. Its high byte is the module, and each group of modules has a header here.
// A request is named after its `SendHandler` builder; the answer to `Name` is `NameReply`.

#include <cstdint>

namespace quivane {

using MessageType = uint16_t;

} // namespace quivane
