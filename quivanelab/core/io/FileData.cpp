#include "quivanelab/core/io/FileData.h"

#include <algorithm>
#include <limits>

namespace qv {
namespace {

/// An empty buffer still gets a byte, so that it is told apart from no buffer.
size_t blockSize(size_t length) {
    return std::max<size_t>(length, 1);
}

} // namespace

FileData FileData::allocate(size_t length) {
    if (length > std::numeric_limits<int32_t>::max())
        return {};
    HeapBytes block(static_cast<uint8_t*>(std::malloc(blockSize(length))));
    if (!block)
        return {};
    return {static_cast<uint32_t>(length), std::move(block)};
}

FileData FileData::copyOf(std::span<const uint8_t> bytes) {
    FileData copy = allocate(bytes.size());
    if (copy)
        std::ranges::copy(bytes, copy.data.get());
    return copy;
}

void FileData::shrink(uint32_t newLength) {
    if (newLength >= length)
        return;
    length = newLength;
    uint8_t* block = data.release();
    void* smaller = std::realloc(block, blockSize(newLength));
    data.reset(smaller ? static_cast<uint8_t*>(smaller) : block);
}

} // namespace qv
