// Reference-counted holders of one value, through which a background task hands its result to whoever polls
// for it. A holder is made with `new` and a count of 1, and the last `release` deletes it. It never owns what
// a held pointer points to.
#pragma once

#include <atomic>
#include <mutex>

namespace qv {

/// For use on one thread.
template <class T> class Reference {
public:
    Reference() = default;
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    virtual ~Reference() = default;

    virtual T get() const { return value_; }
    virtual void set(const T& value) { value_ = value; }

    Reference* retain() {
        ++count_;
        return this;
    }

    void release() {
        if (--count_ == 0)
            delete this;
    }

    bool isSingleRefrence() const { return count_ == 1; }
    int retainCount() const { return count_; }

private:
    T value_{};
    std::atomic<int> count_ = 1;
};

/// For use on any thread.
template <class T> class AtomicReference : public Reference<T> {
public:
    T get() const override {
        const std::lock_guard guard(mutex_);
        return Reference<T>::get();
    }

    void set(const T& value) override {
        const std::lock_guard guard(mutex_);
        Reference<T>::set(value);
    }

private:
    mutable std::mutex mutex_;
};

} // namespace qv
