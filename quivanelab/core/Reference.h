// Reference-counted holders of one value, through which a background task hands its result to whoever polls
// for it. A holder is made with `new` and a count of 1, and the last `release` deletes it. It never owns what
// a held pointer points to.
#pragma once

#include "quivanelab/core/Locks.h"

#include <atomic>
#include <mutex>

namespace qv {

/// For use on one thread.
template <class T> class Reference {
public:
    Reference() = default;
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    virtual ~Reference() { count_ = 0; }

    virtual T get() const { return value_; }
    virtual void set(const T& value) { value_ = value; }

    virtual Reference* retain() {
        ++count_;
        return this;
    }

    virtual void release() {
        if (--count_ == 0)
            delete this;
    }

    virtual bool isSingleRefrence() const { return count_ == 1; }
    virtual int retainCount() const { return count_; }

protected:
    /// Counts one release; true when it was the last.
    bool dropOne() { return --count_ == 0; }

private:
    T value_{};
    std::atomic<int> count_ = 1;
};

/// For use on any thread.
template <class T> class AtomicReference : public Reference<T> {
public:
    /// A holder deleted from inside `release` leaves its lock unlocked.
    ~AtomicReference() override {
        while (lock_.lockcount() != 0)
            lock_.unlock();
    }

    T get() const override {
        const std::lock_guard guard(lock_);
        return Reference<T>::get();
    }

    void set(const T& value) override {
        const std::lock_guard guard(lock_);
        Reference<T>::set(value);
    }

    Reference<T>* retain() override {
        const std::lock_guard guard(lock_);
        return Reference<T>::retain();
    }

    /// The last release deletes the holder while its lock is held.
    void release() override {
        lock_.lock();
        if (!this->dropOne()) {
            lock_.unlock();
            return;
        }
        delete this;
    }

private:
    mutable ReentrantLock lock_;
};

} // namespace qv
