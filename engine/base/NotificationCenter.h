#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Posted after the GL context was lost and everything in it has been rebuilt.
inline constexpr std::string_view kComeToForeground = "engine.comeToForeground";

/// Keeps an observer registered until it is reset, assigned to or destroyed.
class Subscription {
public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void reset();

private:
    friend class NotificationCenter;
    explicit Subscription(uint64_t id) : id_(id) {}

    uint64_t id_ = 0;
};

/// Named announcements between objects that don't know each other. GL thread only.
class NotificationCenter {
public:
    static NotificationCenter& instance();

    [[nodiscard]] Subscription observe(std::string_view name, std::function<void()> observer);

    /// Calls the name's observers, oldest first. They may subscribe and unsubscribe meanwhile; one that
    /// subscribes meanwhile is not called.
    void post(std::string_view name);

private:
    friend class Subscription;

    struct Observer {
        std::string name;
        std::function<void()> call;
    };

    std::map<uint64_t, Observer> observers_;
    uint64_t lastId_ = 0;
};

} // namespace engine
