#pragma once

#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

/// A finger as the host reports it.
struct Pointer {
    /// Any number that stays the same while the finger is down.
    int64_t id = 0;
    /// From the screen's top left.
    Point pixel;
};

/// Where touches enter the engine. They go to the touch root first, and then to the targeted delegates in
/// the order of their priorities. GL thread only, between frames.
class TouchDispatcher {
public:
    static constexpr int kMaxTouches = 10;

    static TouchDispatcher& instance();

    /// For the host: these fingers came down, moved, were lifted or were cancelled.
    void handle(TouchPhase phase, std::span<const Pointer> pointers);
    void handle(TouchPhase phase, Pointer pointer) { handle(phase, {&pointer, 1}); }

    /// Smaller priorities are asked first, equal ones in the order of adding. A touch that a swallowing
    /// delegate claims goes no further. Adding a delegate again only changes its terms.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    bool hasDelegate(const TouchDelegate* delegate) const;

    /// Sends the rest of the touch to the delegate, if that has been added.
    void claim(TouchDelegate* delegate, const Touch& touch);

    /// While disabled, no touch begins; those under way still run to their end.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    /// Forgets every finger and delegate.
    void reset();

private:
    struct Handler {
        /// Null once it has been removed.
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        bool swallows = false;
        std::bitset<kMaxTouches> claimed;
    };

    struct Finger {
        std::optional<int64_t> pointerId;
        Touch touch;
    };

    Finger* findFinger(std::optional<int64_t> pointerId);
    const Touch* track(TouchPhase phase, const Pointer& pointer);
    std::shared_ptr<Handler> findHandler(const TouchDelegate* delegate) const;
    void offerToDelegates(const Touch& touch, Event* event);
    void deliverToClaimants(TouchPhase phase, const Touch& touch, Event* event);

    std::array<Finger, kMaxTouches> fingers_;
    std::vector<std::shared_ptr<Handler>> handlers_;
    bool enabled_ = true;
};

} // namespace engine
