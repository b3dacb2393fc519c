#pragma once

namespace engine {

class Touch;

/// Receives the touches that no node of the touch root took, once it is added to the `TouchDispatcher`. It
/// leaves the dispatcher when it is destroyed.
class TouchDelegate {
public:
    /// Returns whether the delegate claims the touch; only then does it get the rest of it.
    virtual bool targetedTouchBegan(const Touch&) { return false; }
    virtual void targetedTouchMoved(const Touch&) {}
    virtual void targetedTouchEnded(const Touch&) {}
    virtual void targetedTouchCancelled(const Touch&) {}

protected:
    virtual ~TouchDelegate();
};

} // namespace engine
