#pragma once

// The size of the storage that a picture goes into.

#include <bit>
#include <cstdint>

namespace qv {

/// The smallest power of two that is at least `value`; 0 for 0 and where 32 bits hold none.
constexpr uint32_t qvNextPOT(uint32_t value) {
    return value == 0 || value > 1U << 31 ? 0 : std::bit_ceil(value);
}

} // namespace qv
