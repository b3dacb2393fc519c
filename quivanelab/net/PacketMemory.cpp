#include "quivanelab/net/PacketMemory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace qv::PacketMemory {

namespace {

constexpr size_t kSmallest = 32;
constexpr size_t kKinds = std::bit_width(kLargestKept / kSmallest);

/// The blocks that a thread trades at a time.
constexpr uint32_t kBatch = 64;

/// What the shared store keeps of one kind at most: room for a burst of some tens of thousands of packets
/// that the GL thread works through after the receive thread, as on a change of map. Beyond it, blocks go
/// back to the allocator, which for the most part would keep them in the process as well.
constexpr size_t kStoreBytes = 8 * 1024 * 1024;

size_t kindOf(size_t size) {
    return size <= kSmallest ? 0 : std::bit_width((size - 1) / kSmallest);
}

size_t bytesOf(size_t kind) {
    return kSmallest << kind;
}

// A kept block is out of bounds, so that a use after its release is caught as it is for memory of the
// allocator.
void hide([[maybe_unused]] void* block, [[maybe_unused]] size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_POISON_MEMORY_REGION(block, bytes);
#endif
}

void show([[maybe_unused]] void* block, [[maybe_unused]] size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
#endif
}

/// Kept blocks of one kind. The blocks are listed here rather than linked through themselves: a kept block
/// was mostly last written on another thread, and is not read before the object made in it is written.
/// Every block was had from `std::malloc` with its kind's size, so it can always go back to `std::free`.
struct Magazine {
    std::array<void*, kBatch> blocks;
    uint32_t count = 0;
    Magazine* next = nullptr; ///< In the store.

    bool empty() const { return count == 0; }
    bool full() const { return count == kBatch; }

    void freeAll(size_t bytes) {
        for (; count > 0; --count) {
            show(blocks[count - 1], bytes);
            std::free(blocks[count - 1]);
        }
    }
};

/// The magazines that threads have given up, full ones for others to take and empty ones to fill.
class Store {
public:
    /// A magazine with blocks for `empty`, which the store keeps; or `empty` itself when there is none.
    Magazine* takeFull(size_t kind, Magazine* empty) {
        Shelf& shelf = shelves_[kind];
        const std::lock_guard lock(shelf.mutex);
        Magazine* full = pop(shelf.full);
        if (!full)
            return empty;
        --shelf.fullCount;
        push(shelf.empty, empty);
        return full;
    }

    /// An empty magazine for `full`. When the store has enough blocks of the kind, those of `full` go back to
    /// the allocator and `full` itself comes back empty.
    Magazine* takeEmpty(size_t kind, Magazine* full) {
        Shelf& shelf = shelves_[kind];
        {
            const std::lock_guard lock(shelf.mutex);
            if (shelf.fullCount < std::max<size_t>(2, kStoreBytes / (bytesOf(kind) * kBatch))) {
                push(shelf.full, full);
                ++shelf.fullCount;
                Magazine* empty = pop(shelf.empty);
                return empty ? empty : new Magazine;
            }
        }
        full->freeAll(bytesOf(kind));
        return full;
    }

    /// Keeps a magazine of a thread that ends.
    void keep(size_t kind, Magazine* magazine) {
        if (!magazine)
            return;
        if (!magazine->empty())
            magazine = takeEmpty(kind, magazine);
        const std::lock_guard lock(shelves_[kind].mutex);
        push(shelves_[kind].empty, magazine);
    }

private:
    struct Shelf {
        std::mutex mutex;
        Magazine* full = nullptr;
        size_t fullCount = 0;
        Magazine* empty = nullptr;
    };

    static void push(Magazine*& list, Magazine* magazine) {
        if (!magazine)
            return;
        magazine->next = list;
        list = magazine;
    }

    static Magazine* pop(Magazine*& list) {
        Magazine* first = list;
        if (first)
            list = first->next;
        return first;
    }

    std::array<Shelf, kKinds> shelves_;
};

/// Never destroyed: a thread gives its blocks back as it ends, which for the main thread is before the
/// destructors of the statics, and those may still free packets.
Store& store() {
    static auto* instance = new Store;
    return *instance;
}

/// A thread's own blocks: a magazine that it takes from and gives to, and another in reserve, so that a
/// thread that takes and gives by turns at a magazine's edge does not go to the store every time.
struct Cache {
    std::array<Magazine*, kKinds> loaded{};
    std::array<Magazine*, kKinds> spare{};
    bool open = false;
    bool closed = false;
};

constinit thread_local Cache cache;

/// Gives the thread's blocks to the store as the thread ends.
struct Closer {
    Closer() = default;
    Closer(const Closer&) = delete;
    Closer& operator=(const Closer&) = delete;

    ~Closer() {
        cache.closed = true;
        for (size_t kind = 0; kind < kKinds; ++kind) {
            store().keep(kind, std::exchange(cache.loaded[kind], nullptr));
            store().keep(kind, std::exchange(cache.spare[kind], nullptr));
        }
    }
};

/// Null once the thread's cache has been given back: what the thread frees after that goes to the
/// allocator.
Cache* localCache() {
    if (cache.closed)
        return nullptr;
    if (!cache.open) {
        cache.open = true;
        static thread_local const Closer closer;
        static_cast<void>(closer);
    }
    return &cache;
}

bool hasBlocks(const Magazine* magazine) {
    return magazine && !magazine->empty();
}

} // namespace

size_t blockSize(size_t size) {
    return size > kLargestKept ? size : bytesOf(kindOf(size));
}

void* allocate(size_t size) {
    if (size > kLargestKept)
        return std::malloc(size);
    const size_t kind = kindOf(size);
    Cache* local = localCache();
    if (!local)
        return std::malloc(bytesOf(kind));
    Magazine*& loaded = local->loaded[kind];
    if (!hasBlocks(loaded) && hasBlocks(local->spare[kind]))
        std::swap(loaded, local->spare[kind]);
    if (!hasBlocks(loaded))
        loaded = store().takeFull(kind, loaded);
    if (!hasBlocks(loaded))
        return std::malloc(bytesOf(kind));
    void* block = loaded->blocks[--loaded->count];
    show(block, bytesOf(kind));
    return block;
}

void release(void* block, size_t size) {
    if (!block)
        return;
    Cache* local = size > kLargestKept ? nullptr : localCache();
    if (!local)
        return std::free(block);
    const size_t kind = kindOf(size);
    Magazine*& loaded = local->loaded[kind];
    Magazine*& spare = local->spare[kind];
    if (!loaded)
        loaded = new Magazine;
    if (loaded->full()) {
        if (!hasBlocks(spare))
            std::swap(loaded, spare);
        else
            loaded = store().takeEmpty(kind, loaded);
        if (!loaded)
            loaded = new Magazine;
    }
    hide(block, bytesOf(kind));
    loaded->blocks[loaded->count++] = block;
}

} // namespace qv::PacketMemory

namespace qv {

void* PacketMemoryObject::operator new(size_t size) {
    // As for any allocation of an object: there is no going on without it.
    void* object = PacketMemory::allocate(size);
    if (!object)
        std::abort();
    return object;
}

} // namespace qv
