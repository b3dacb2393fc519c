/*
 * Checks lock nesting, the return values of atomic arithmetic, and holders that delete themselves
 * on their last release. A shared_ptr's use count reveals whether a holder still exists, without
 * touching the holder after its deletion.
 */
#include "quivanelab/core/Locks.h"
#include "quivanelab/core/Reference.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

namespace qv {
namespace {

TEST(ReentrantLock, CountsItsNestingAndIsThenFree) {
    ReentrantLock lock;
    EXPECT_EQ(lock.lock(), 1);
    EXPECT_EQ(lock.lock(), 2);
    // Blocks until both levels are unlocked below, then counts from 1 again. Being declared after
    // the lock, the thread is joined before the lock is destroyed.
    std::jthread other([&] {
        EXPECT_EQ(lock.lock(), 1);
        lock.unlock();
    });
    EXPECT_EQ(lock.unlock(), 1);
    EXPECT_EQ(lock.unlock(), 0);
}

TEST(AtomicInteger, TellsTheOldValueFromTheNew) {
    // The value runs 5, 6, 0, -1, -2, 2, 3.
    AtomicInteger value(5);
    EXPECT_EQ(value.getAndIncrement(), 5);
    EXPECT_EQ(value.get(), 6);
    EXPECT_EQ(value.addAndGet(-6), 0);
    EXPECT_EQ(value.decrementAndGet(), -1);
    EXPECT_EQ(value.getAndDecrement(), -1);
    EXPECT_EQ(value.getAndAdd(4), -2);
    EXPECT_EQ(value.incrementAndGet(), 3);
}

TEST(Reference, ARetainedHolderNeedsOneReleaseMore) {
    const auto result = std::make_shared<int>(7);
    auto* holder = new Reference<std::shared_ptr<int>>;
    EXPECT_EQ(holder->get(), nullptr);
    EXPECT_EQ(holder->retain(), holder);
    holder->set(result);
    // A new holder starts at one, so a single retain makes two.
    EXPECT_EQ(holder->retainCount(), 2);
    holder->release();
    EXPECT_TRUE(holder->isSingleRefrence());
    EXPECT_EQ(result.use_count(), 2);
    holder->release();
    EXPECT_EQ(result.use_count(), 1);
    EXPECT_EQ(*result, 7);
}

TEST(AtomicReference, TheLastReleaseOnAnyThreadDeletesTheHolder) {
    const auto result = std::make_shared<int>(7);
    auto* holder = new AtomicReference<std::shared_ptr<int>>;
    {
        // Leaving this block joins the workers, so the checks after it see every release.
        std::vector<std::jthread> workers;
        for (int i = 0; i < 4; ++i) {
            // Retains on the creating thread, before the worker starts, so no release can bring
            // the count to zero early.
            workers.emplace_back([&result, retained = holder->retain()] {
                retained->set(result);
                retained->release();
            });
        }
    }
    EXPECT_TRUE(holder->isSingleRefrence());
    EXPECT_EQ(holder->get(), result);
    holder->release();
    EXPECT_EQ(result.use_count(), 1);
}

} // namespace
} // namespace qv
