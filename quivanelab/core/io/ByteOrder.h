// Unsigned integers to and from little-endian bytes, the order of the protocol and of every binary file.
// No pointer needs to be aligned.
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace qv {

// On a little-endian machine outside constant evaluation they are single moves; the byte loops are left to
// other machines, since compilers do not always see them as such.

template <std::unsigned_integral T> constexpr void storeLittleEndian(T value, uint8_t* out) {
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        std::memcpy(out, &value, sizeof value);
        return;
    }
    for (size_t i = 0; i < sizeof(T); ++i)
        out[i] = static_cast<uint8_t>(value >> (8 * i));
}

template <std::unsigned_integral T> constexpr T loadLittleEndian(const uint8_t* in) {
    T value = 0;
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        std::memcpy(&value, in, sizeof value);
        return value;
    }
    for (size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(in[i]) << (8 * i);
    return value;
}

constexpr void ConvertU16ToBytes(uint16_t value, uint8_t* out) {
    storeLittleEndian(value, out);
}
constexpr void ConvertU32ToBytes(uint32_t value, uint8_t* out) {
    storeLittleEndian(value, out);
}
constexpr void ConvertU64ToBytes(uint64_t value, uint8_t* out) {
    storeLittleEndian(value, out);
}

constexpr uint16_t ConvertBytesToU16(const uint8_t* in) {
    return loadLittleEndian<uint16_t>(in);
}
constexpr uint32_t ConvertBytesToU32(const uint8_t* in) {
    return loadLittleEndian<uint32_t>(in);
}
constexpr uint64_t ConvertBytesToU64(const uint8_t* in) {
    return loadLittleEndian<uint64_t>(in);
}

// For values that are 1, 2, 4 or 8 bytes wide; any other width writes nothing.
void ConvertValueToBytes(const void* value, int16_t width, uint8_t* out);
void ConvertArrayToBytes(const void* values, uint32_t width, uint32_t count, uint8_t* out);
void ConvertBytesToArray(const uint8_t* in, uint32_t width, uint32_t count, void* out);

} // namespace qv
