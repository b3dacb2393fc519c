#pragma once

// Animations that bring a panel onto the screen and take it off again. Each drives one node, which it neither
// owns nor removes, and tells a listener when a movement has ended.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakListener.h"
#include "engine/base/WeakRef.h"

namespace engine {
class Action;
class Node;
} // namespace engine

namespace quivane {

class UIAppear;

class UIAppearListener {
public:
    virtual void appearFinished(UIAppear* appear) = 0;
    virtual void removeFinished(UIAppear* appear) = 0;

protected:
    ~UIAppearListener() = default;
};

/// A running movement keeps its animation until it has ended and told the listener, even when the owner has
/// let go of it. Once the node has gone, a movement does nothing.
class UIAppear : public engine::Object {
public:
    enum State : int { Idle = 0, Appearing = 1, Appeared = 2, Removing = 3, Removed = 4 };

    // None is started. The listener may be null, and durations are in seconds.

    static engine::Ref<UIAppear> createUpDownAnimation(engine::Node* node, UIAppearListener* listener,
                                                       float appearDuration, float removeDuration);
    static engine::Ref<UIAppear> createLeftRighAnimation(engine::Node* node, UIAppearListener* listener,
                                                         float appearDuration, float removeDuration);
    static engine::Ref<UIAppear> createRightLeftAnimation(engine::Node* node, UIAppearListener* listener,
                                                          float appearDuration, float removeDuration);
    static engine::Ref<UIAppear> createMoveToAnimation(engine::Node* node, UIAppearListener* listener,
                                                       engine::Point target, float appearDuration,
                                                       float removeDuration);
    /// Gives the panel of that size the new anchor without moving it on the screen.
    static engine::Ref<UIAppear> createScaleAnimation(engine::Node* node, engine::Size size,
                                                      engine::Point anchor, UIAppearListener* listener,
                                                      float appearDuration, float removeDuration);
    /// The same about a point of the screen.
    static engine::Ref<UIAppear> createScaleAnimationByPosition(engine::Node* node, engine::Size size,
                                                                engine::Point screenPoint,
                                                                UIAppearListener* listener,
                                                                float appearDuration, float removeDuration);

    virtual void setShowNode(engine::Node* node);
    /// Null once it has gone.
    engine::Node* getShowNode() const { return showNode_.get(); }
    void setUIAppListener(UIAppearListener* listener) { listener_ = listener; }
    /// The last step taken, in whatever order they came.
    int getCurState() const { return curState_; }

    virtual void runAppearAnimation();
    virtual void runRemoveAnimation();
    virtual void endAppear(engine::Node* node);
    virtual void endRemove(engine::Node* node);

protected:
    /// Puts the node where the movement starts, and gives the movement.
    virtual engine::Action appearing(engine::Node& node, float duration) = 0;
    virtual engine::Action leaving(engine::Node& node, float duration) = 0;

private:
    static engine::Ref<UIAppear> setUp(engine::Ref<UIAppear> appear, engine::Node* node,
                                       UIAppearListener* listener, float appearDuration,
                                       float removeDuration);
    void run(const engine::Action& movement, void (UIAppear::*end)(engine::Node*));

    engine::WeakRef<engine::Node> showNode_;          ///< The panel, which another road may take away first.
    engine::WeakListener<UIAppearListener> listener_; ///< The opener, which may go first.
    float appearDuration_ = 0;
    float removeDuration_ = 0;
    State curState_ = State::Idle;
};

} // namespace quivane
