// The locks and the counter that the GL thread shares with background threads.
#pragma once

#include <atomic>
#include <mutex>
#include <utility>

namespace qv {

/// A recursive mutex that counts its nesting. Works with `std::lock_guard`.
class ReentrantLock {
public:
    /// Returns the new depth, as does `unlock`.
    virtual int lock() {
        mutex_.lock();
        return ++depth_;
    }

    virtual int unlock() {
        const int depth = --depth_;
        mutex_.unlock();
        return depth;
    }

    virtual int lockcount() const { return depth_; }

private:
    std::recursive_mutex mutex_;
    // Atomic so that a read of `lockcount` from another thread is defined.
    std::atomic<int> depth_ = 0;
};

/// Two recursive mutexes with one count. Readers exclude readers and writers exclude writers, but the two
/// sides do not exclude each other.
class ReadWriteLock {
public:
    virtual int read_lock() { return enter(readMutex_); }
    virtual int read_unlock() { return leave(readMutex_); }
    virtual int write_lock() { return enter(writeMutex_); }
    virtual int write_unlock() { return leave(writeMutex_); }
    virtual int lockcount() const { return count_; }

private:
    int enter(std::recursive_mutex& mutex) {
        mutex.lock();
        return ++count_;
    }

    int leave(std::recursive_mutex& mutex) {
        const int count = --count_;
        mutex.unlock();
        return count;
    }

    std::recursive_mutex readMutex_;
    std::recursive_mutex writeMutex_;
    std::atomic<int> count_ = 0;
};

/// An int whose every access is serialised by its own lock.
class AtomicInteger {
public:
    explicit AtomicInteger(int initial = 0) : value_(initial) {}

    int get() const {
        const std::lock_guard guard(lock_);
        return value_;
    }

    void set(int value) {
        const std::lock_guard guard(lock_);
        value_ = value;
    }

    int getAndAdd(int delta) {
        const std::lock_guard guard(lock_);
        return std::exchange(value_, value_ + delta);
    }

    int addAndGet(int delta) {
        const std::lock_guard guard(lock_);
        return value_ += delta;
    }

    int getAndIncrement() { return getAndAdd(1); }
    int incrementAndGet() { return addAndGet(1); }
    int getAndDecrement() { return getAndAdd(-1); }
    int decrementAndGet() { return addAndGet(-1); }

private:
    mutable ReentrantLock lock_;
    int value_;
};

} // namespace qv
