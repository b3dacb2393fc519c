#include "quivanelab/core/Locks.h"
#include "quivanelab/core/Reference.h"

#include <gtest/gtest.h>

#include <thread>

namespace qv {
namespace {

TEST(ReentrantLock, CountsItsNestingAndIsThenFree) {
    ReentrantLock lock;
    EXPECT_EQ(lock.lock(), 1);
    EXPECT_EQ(lock.lock(), 2);
    std::jthread other([&] {
        EXPECT_EQ(lock.lock(), 1);
        lock.unlock();
    });
    EXPECT_EQ(lock.unlock(), 1);
    EXPECT_EQ(lock.unlock(), 0);
}

TEST(AtomicReference, TheLastReleaseOnAnyThreadDeletesTheHolder) {
    const auto result = std::make_shared<int>(7);
    auto* holder = new AtomicReference<std::shared_ptr<int>>;
    {
        std::vector<std::jthread> workers;
        for (int i = 0; i < 4; ++i) {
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
