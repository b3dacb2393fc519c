#pragma once

namespace engine {

class Event;
class Touch;

/// Receives the touches that no node of the touch root took, once it is added to the `TouchDispatcher`. It
/// leaves the dispatcher when it is destroyed.
class TouchDelegate {
public:
    /// Returns whether the delegate claims the touch; only then does it get the rest of it.
    virtual bool targetedTouchBegan(const Touch&, Event*) { return false; }
    virtual void targetedTouchMoved(const Touch&, Event*) {}
    virtual void targetedTouchEnded(const Touch&, Event*) {}
    virtual void targetedTouchCancelled(const Touch&, Event*) {}

protected:
    virtual ~TouchDelegate();
};

} // namespace engine
