#include "quivanelab/core/io/ByteOrder.h"

#include <bit>
#include <cstring>

namespace qv {
namespace {

static_assert(std::endian::native == std::endian::little, "arrays are converted by copying them");

void copyElements(const void* in, uint32_t width, uint32_t count, void* out) {
    if (count > 0 && std::has_single_bit(width) && width <= sizeof(uint64_t))
        std::memcpy(out, in, size_t{width} * count);
}

} // namespace

void ConvertValueToBytes(const void* value, int16_t width, uint8_t* out) {
    copyElements(value, width, 1, out);
}

void ConvertArrayToBytes(const void* values, uint32_t width, uint32_t count, uint8_t* out) {
    copyElements(values, width, count, out);
}

void ConvertBytesToArray(const uint8_t* in, uint32_t width, uint32_t count, void* out) {
    copyElements(in, width, count, out);
}

} // namespace qv
