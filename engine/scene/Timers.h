#pragma once

// Calls that come with the frames. Every node has its own timers (`Node::schedule`); any other object keeps
// a `Timers` member. GL thread only.

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

struct Timer;

/// Tells one owner's timers apart: the member function that the timer calls, or a name.
class TimerKey {
public:
    TimerKey(const char* name) : bytes_(name) {}
    TimerKey(std::string name) : bytes_(std::move(name)) {}

    template <typename Method>
    requires std::is_member_function_pointer_v<Method> TimerKey(Method method) : bytes_(sizeof method, '\0') {
        std::memcpy(bytes_.data(), &method, sizeof method);
    }

    bool operator==(const TimerKey&) const = default;

private:
    std::string bytes_;
};

/// What a timer calls: anything callable with the seconds since its last call, or with nothing.
class TimerCallback {
public:
    template <typename Function>
    requires std::is_invocable_v<Function&, float> TimerCallback(Function function)
        : function_(std::move(function)) {}

    template <typename Function>
    requires(std::is_invocable_v<Function&> && !std::is_invocable_v<Function&, float>)
        TimerCallback(Function function)
        : function_([function = std::move(function)](float) mutable { function(); }) {}

    template <typename Owner, typename Method>
    TimerCallback(Owner* owner, Method method)
        : function_([owner, method]([[maybe_unused]] float seconds) {
              if constexpr (std::is_invocable_v<Method, Owner*, float>)
                  (owner->*method)(seconds);
              else
                  (owner->*method)();
          }) {}

    void operator()(float seconds) const { function_(seconds); }

private:
    std::function<void(float)> function_;
};

class Object;

/// The timers of one owner; they end with it. A call-back may schedule and unschedule anything, and may
/// destroy the owner. A timer is first looked at in the tick after the one that scheduled it.
class Timers {
public:
    /// Within a frame, all that animates comes before all that reacts.
    enum class Stage { Animation, Logic };

    /// `keptAlive`, when given, is retained for the length of each call.
    explicit Timers(bool paused = false, const Object* keptAlive = nullptr, Stage stage = Stage::Logic);
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    /// Calls back every `interval` seconds, at most once a frame; 0 is every frame. It replaces a timer with
    /// the same key, and keeps that one's beat if the interval is the same.
    void schedule(const TimerKey& key, float interval, TimerCallback callback);
    template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method>
    void schedule(Owner* owner, Method method, float interval = 0) {
        schedule(TimerKey(method), interval, TimerCallback(owner, method));
    }

    /// Calls back once, `delay` seconds from now. It replaces a timer with the same key.
    void scheduleOnce(const TimerKey& key, float delay, TimerCallback callback);
    template <typename Owner, typename Method>
    requires std::is_member_function_pointer_v<Method>
    void scheduleOnce(Owner* owner, Method method, float delay) {
        scheduleOnce(TimerKey(method), delay, TimerCallback(owner, method));
    }

    void unschedule(const TimerKey& key);
    void unscheduleAll();
    bool isScheduled(const TimerKey& key) const;

    /// Time stands still for paused timers.
    void setPaused(bool paused) { paused_ = paused; }
    bool isPaused() const { return paused_; }

private:
    friend class Scheduler;

    void start(const TimerKey& key, float interval, bool repeats, TimerCallback callback);
    Timer* find(const TimerKey& key) const;

    std::vector<Timer*> timers_;
    const Object* keptAlive_;
    Stage stage_;
    bool paused_;
};

} // namespace engine
