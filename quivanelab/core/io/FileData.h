// The bytes of a loaded, inflated or compressed resource.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

namespace qv {

struct FreeBytes {
    void operator()(uint8_t* bytes) const { std::free(bytes); }
};

/// An owned block of the C heap.
using HeapBytes = std::unique_ptr<uint8_t[], FreeBytes>;

/// An owned buffer and its length. It is false when it holds no buffer, which is how loaders report failure.
/// The bytes carry no terminating zero.
struct FileData {
    uint32_t length = 0;
    HeapBytes data;

    /// A buffer of uninitialised bytes; false when there is no memory for it.
    static FileData allocate(size_t length);
    static FileData copyOf(std::span<const uint8_t> bytes);

    /// Keeps the first `newLength` bytes and gives the rest back to the heap.
    void shrink(uint32_t newLength);

    explicit operator bool() const { return data != nullptr; }
    std::span<const uint8_t> bytes() const { return {data.get(), data ? length : 0}; }
    std::string_view text() const { return {reinterpret_cast<const char*>(data.get()), bytes().size()}; }
};

inline std::span<const uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

} // namespace qv
