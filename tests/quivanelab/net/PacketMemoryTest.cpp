/*
 * Checks the allocator behind packet buffers: how it rounds sizes, that blocks freed on one thread
 * are handed out on another, and that a freed block may not be touched. The caller passes the size
 * again on release, and any size that rounds to the same block will do.
 */
#include "quivanelab/net/PacketMemory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <thread>
#include <vector>

namespace qv {
namespace {

// Sizes up to 4,096 round up to a power of two, at least 32, so 65 takes 128. From 4,097 on they
// are left as they are.
TEST(PacketMemory, RoundsUpToItsKindsOfBlockAndLeavesLargerOnesAsAsked) {
    const struct {
        size_t asked;
        size_t held;
    } cases[] = {{0, 32},   {1, 32},      {32, 32},     {33, 64},     {64, 64},
                 {65, 128}, {2049, 4096}, {4096, 4096}, {4097, 4097}, {70'000, 70'000}};
    for (const auto& [asked, held] : cases)
        EXPECT_EQ(PacketMemory::blockSize(asked), held) << asked;
}

// As a packet is made on the receive thread and freed on the GL thread.
TEST(PacketMemory, BlocksFreedOnOneThreadServeAnother) {
    constexpr size_t kSize = 48;
    constexpr size_t kCount = 150;
    std::vector<void*> made;
    std::thread([&] {
        for (size_t index = 0; index < kCount; ++index) {
            made.push_back(PacketMemory::allocate(kSize));
            std::memset(made.back(), int(index), kSize);
        }
    }).join();
    std::thread([&] {
        for (void* block : made)
            PacketMemory::release(block, kSize);
    }).join();

    const std::set<void*> freed(made.begin(), made.end());
    std::vector<void*> remade;
    std::thread([&] {
        // 48 rounds to 64, so asking for 64 must find the blocks that were released as 48.
        for (size_t index = 0; index < kCount; ++index)
            remade.push_back(PacketMemory::allocate(PacketMemory::blockSize(kSize)));
    }).join();
    for (void* block : remade) {
        EXPECT_TRUE(freed.contains(block));
        PacketMemory::release(block, kSize);
    }
    // 150 different addresses mean that no block was handed out twice.
    EXPECT_EQ(std::set<void*>(remade.begin(), remade.end()).size(), kCount);
}

TEST(PacketMemory, AKeptBlockCannotBeUsed) {
#if defined(__SANITIZE_ADDRESS__)
    // Volatile, so that the compiler cannot drop the writes. The message expected below is the one
    // for poisoned memory, not for freed heap, so the block must still be held by the allocator.
    auto* block = static_cast<volatile char*>(PacketMemory::allocate(100));
    block[99] = 1;
    PacketMemory::release(const_cast<char*>(block), 100);
    EXPECT_DEATH(block[99] = 2, "use-after-poison");
#else
    GTEST_SKIP() << "Only the address sanitizer sees a use of memory that has been given back.";
#endif
}

} // namespace
} // namespace qv
