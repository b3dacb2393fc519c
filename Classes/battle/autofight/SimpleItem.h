#pragma once

// An item as a list of choices shows it: each list that offers items fills it from its own reply.

#include <cstdint>
#include <string>

namespace quivane {

struct SimpleItem {
    uint32_t tempId = 0;
    std::string name;
    uint32_t count = 0; ///< How many the player holds.
    uint32_t iconId = 0;
    uint8_t quality = 0;
};

} // namespace quivane
