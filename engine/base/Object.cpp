#include "engine/base/Object.h"

#include <utility>

namespace engine {
namespace {

thread_local AutoreleasePool* innermostPool = nullptr;

// The count of an object while its destructor runs. Code that the destructor calls may then retain and
// release it without deleting it a second time.
constexpr uint32_t kBeingDestroyed = 1u << 30;

} // namespace

void Object::release() const {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1)
        return;
    references_.store(kBeingDestroyed, std::memory_order_relaxed);
    lifetime_.reset();
    delete this;
}

std::weak_ptr<const Object> Object::watch() const {
    if (!lifetime_)
        lifetime_ = std::shared_ptr<const Object>(this, [](const Object*) {});
    return lifetime_;
}

void Object::autorelease() const {
    AutoreleasePool::current().objects_.push_back(this);
}

AutoreleasePool::AutoreleasePool() : outer_(std::exchange(innermostPool, this)) {}

AutoreleasePool::~AutoreleasePool() {
    drain();
    innermostPool = outer_;
}

AutoreleasePool& AutoreleasePool::current() {
    if (innermostPool)
        return *innermostPool;
    thread_local AutoreleasePool outermost;
    return outermost;
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        for (const Object* object : std::exchange(objects_, {}))
            object->release();
    }
}

} // namespace engine
