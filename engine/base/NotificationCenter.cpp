#include "engine/base/NotificationCenter.h"

#include <utility>
#include <vector>

namespace engine {

Subscription::Subscription(Subscription&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    const uint64_t id = std::exchange(other.id_, 0);
    reset();
    id_ = id;
    return *this;
}

Subscription::~Subscription() {
    reset();
}

void Subscription::reset() {
    // Extracted, not erased, so that the observer's captures are destroyed with the map in order.
    if (id_ != 0)
        NotificationCenter::instance().observers_.extract(std::exchange(id_, 0));
}

NotificationCenter& NotificationCenter::instance() {
    // Never destroyed: static objects may still unsubscribe when the process exits.
    static auto* center = new NotificationCenter;
    return *center;
}

Subscription NotificationCenter::observe(std::string_view name, std::function<void()> observer) {
    observers_[++lastId_] = {std::string(name), std::move(observer)};
    return Subscription(lastId_);
}

void NotificationCenter::post(std::string_view name) {
    std::vector<std::pair<uint64_t, std::function<void()>>> audience;
    for (const auto& [id, observer] : observers_) {
        if (observer.name == name)
            audience.emplace_back(id, observer.call);
    }
    for (const auto& [id, call] : audience) {
        if (observers_.contains(id))
            call();
    }
}

} // namespace engine
