#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// The base of everything that is reference counted. An object starts with one reference, its creator's,
/// and is deleted when the last is released. Hold one through `Ref<T>`.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;

    /// Hands one reference to the calling thread's innermost pool. On the GL thread that is drained at the
    /// end of the frame.
    void autorelease() const;

    uint32_t retainCount() const { return references_.load(std::memory_order_relaxed); }

    /// Expires as the object's destruction begins, before any destructor of it runs. Locking it does not
    /// keep the object alive. `WeakRef<T>` is the typed form. GL thread only.
    std::weak_ptr<const Object> watch() const;

private:
    mutable std::atomic<uint32_t> references_{1};
    /// Null until the object is first watched.
    mutable std::shared_ptr<const Object> lifetime_;
};

/// Collects the references that its thread autoreleases while it is the innermost pool, and releases them
/// when it is drained or destroyed. Every thread has an outermost pool of its own, which goes with the
/// thread.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    /// The calling thread's innermost pool.
    static AutoreleasePool& current();

    /// Releases in the order of arrival, including what destructors autorelease meanwhile.
    void drain();

private:
    friend class Object;

    AutoreleasePool* outer_;
    std::vector<const Object*> objects_;
};

} // namespace engine
