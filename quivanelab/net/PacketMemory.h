#pragma once

// The memory of packets and of their buffers. The receive thread makes thousands of packets a second and the
// GL thread frees them, so small blocks are kept for reuse rather than given back to the allocator. Each
// thread keeps a few of every size for itself, and threads trade them in batches under one lock: the steady
// flow of packets takes neither the allocator nor a lock for each packet. Blocks beyond the largest size
// are the allocator's.

#include <cstddef>

namespace qv::PacketMemory {

/// The largest block that is kept for reuse.
inline constexpr size_t kLargestKept = 4096;

/// What a block for `size` bytes holds: `size` rounded up to its kind of block.
size_t blockSize(size_t size);

/// A block of at least `size` bytes, aligned for any object; null when there is no memory for it.
void* allocate(size_t size);

/// Gives back a block of `allocate`, with the size that it was asked for or its `blockSize`.
void release(void* block, size_t size);

} // namespace qv::PacketMemory

namespace qv {

/// A base whose objects are made in packet memory.
struct PacketMemoryObject {
    static void* operator new(size_t size);
    static void operator delete(void* object, size_t size) { PacketMemory::release(object, size); }
};

} // namespace qv
