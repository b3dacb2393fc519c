#pragma once

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

#include <map>
#include <span>
#include <vector>

namespace engine {

/// Is told whenever fingers come down or are lifted, anywhere on the screen.
class TouchEventListener {
public:
    virtual void touchUp() = 0;
    virtual void touchDown() = 0;

protected:
    ~TouchEventListener() = default;
};

/// The part of the director that gives each touch to exactly one node of the running scene: the priority
/// nodes are asked first, then the tree from front to back, and the taker gets all later phases. It owns no
/// node, and forgets one that is destroyed.
class TouchRoot {
public:
    using Touches = std::span<const Touch* const>;

    /// For touches that begin, returns whether a node took or refused one; if not, the targeted delegates
    /// are asked.
    bool onRootTouches(Touches touches, Event* event, TouchPhase phase);
    /// Gives a later phase of a touch to a node. A cancel arrives as an end.
    void tryTouchEventAfterBeginLocked(Node* node, TouchPhase phase, const Touch& touch, Event* event);

    /// The node added last is asked first. One that has left the scene is dropped at the next touch.
    void addPriorityTouchNode(Node* node);
    void removePriorityTouchNode(Node* node);
    void removeAllPriorityTouchNode() { state_.priorityNodes.clear(); }
    void setPriorityTouchNodeEnable(bool enable) { state_.priorityEnabled = enable; }

    /// Takes a touch away from the node; false when it holds none.
    bool freeNodeTouch(Node* node, bool forceCancel);
    void freeAllNodeTouches(bool forceCancel);
    /// Whether the node holds a touch.
    bool IsGetTouchingNode(const Node* node) const;

    /// The node that took the latest touch, until a touch ends.
    Node* getTouchingNode() const { return state_.touchingNode; }
    /// Where the latest routed touch was, in GL coordinates.
    Point getTouchingPoint() const { return state_.touchingPoint; }

    Node* getLatestTouchUpNode() const { return state_.latestTouchUpNode; }
    void setLatestTouchUpNode(Node* node) { state_.latestTouchUpNode = node; }
    void cleanLatestTouchUpNode() { state_.latestTouchUpNode = nullptr; }
    /// Forgets the latest touch-up node if it is this one.
    void onLastTouchUpNodeDestroyed(const Node* node);

    /// Whether a touch began, or ended, between the last two frame ends.
    bool isCurTouchDown() const { return state_.published.down; }
    bool isCurTouchUp() const { return state_.published.up; }

    /// Null removes the listener.
    void setTouchEventListener(TouchEventListener* listener) { state_.listener = listener; }
    TouchEventListener* getTouchEventListener() const { return state_.listener; }

    /// Keeps a taker alive until the dispatch is over, in case it removed itself while taking the touch.
    void holdDuringDispatch(Node* taker);
    void onNodeDestroyed(Node* node);

protected:
    TouchRoot() = default;
    ~TouchRoot() = default;

    virtual Node* touchScene() const = 0;
    /// Publishes what `isCurTouchDown` and `isCurTouchUp` report.
    void finishTouchFrame();
    void resetTouchRoot();

private:
    struct Activity {
        bool down = false;
        bool up = false;
    };

    struct State {
        std::vector<Node*> priorityNodes;
        bool priorityEnabled = true;
        /// By touch id.
        std::map<int, Node*> holders;
        std::vector<Ref<Node>> heldTakers;
        Node* touchingNode = nullptr;
        Point touchingPoint;
        Node* latestTouchUpNode = nullptr;
        Activity seen;
        Activity published;
        TouchEventListener* listener = nullptr;
    };

    void noteActivity(TouchPhase phase);
    bool beginTouches(Touches touches, Event* event);
    bool offerToPriorityNodes(const Touch& touch, Event* event);
    bool offerToPriorityNode(Node& node, const Touch& touch, Event* event);
    bool offerToScene(Touches touches, Event* event);
    void continueTouches(Touches touches, Event* event, TouchPhase phase);
    void giveTouch(const Touch& touch, Node* taker);
    void releaseHeldTakers();

    State state_;
};

} // namespace engine
