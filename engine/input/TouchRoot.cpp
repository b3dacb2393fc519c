#include "engine/input/TouchRoot.h"

#include "engine/base/Reversed.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

auto isHeldBy(const Node* node) {
    return [node](const auto& holder) { return holder.second == node; };
}

} // namespace

// Dispatch

bool TouchRoot::onRootTouches(Touches touches, Event* event, TouchPhase phase) {
    noteActivity(phase);
    if (phase == TouchPhase::Began)
        return beginTouches(touches, event);
    continueTouches(touches, event, phase);
    return false;
}

void TouchRoot::noteActivity(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        state_.seen.down = true;
        if (state_.listener)
            state_.listener->touchDown();
    } else if (phase == TouchPhase::Ended) {
        state_.seen.up = true;
        if (state_.listener)
            state_.listener->touchUp();
    }
}

bool TouchRoot::beginTouches(Touches touches, Event* event) {
    // Ids are reused, and the end of an earlier touch may have gone unrouted.
    for (const Touch* touch : touches)
        state_.holders.erase(touch->getId());

    const auto takenWithPriority = [&](const Touch* touch) { return offerToPriorityNodes(*touch, event); };
    const bool taken = (state_.priorityEnabled && std::ranges::any_of(touches, takenWithPriority)) ||
                       offerToScene(touches, event);
    releaseHeldTakers();
    return taken;
}

bool TouchRoot::offerToPriorityNodes(const Touch& touch, Event* event) {
    for (Node* node : std::vector(state_.priorityNodes)) {
        // An earlier node's hook may have withdrawn or destroyed this one.
        if (std::ranges::find(state_.priorityNodes, node) == state_.priorityNodes.end())
            continue;
        Node* scene = touchScene();
        if (!scene || !scene->findChildRecursion(node))
            removePriorityTouchNode(node);
        else if (offerToPriorityNode(*node, touch, event))
            return true;
    }
    return false;
}

bool TouchRoot::offerToPriorityNode(Node& node, const Touch& touch, Event* event) {
    const Ref<Node> keptAlive = &node;
    if (Node* taker = node.onNodeTouchBegan(touch, event)) {
        giveTouch(touch, taker);
        return true;
    }
    auto* delegate = dynamic_cast<TouchDelegate*>(&node);
    if (!delegate || !delegate->targetedTouchBegan(touch, event))
        return false;
    TouchDispatcher::instance().claim(delegate, touch);
    state_.touchingNode = nullptr;
    state_.touchingPoint = touch.getLocation();
    return true;
}

bool TouchRoot::offerToScene(Touches touches, Event* event) {
    const Node* scene = touchScene();
    if (!scene)
        return false;
    bool refused = false;
    for (const Touch* touch : touches) {
        const ChildList children = scene->getChildren();
        for (Node* child : reversed(children)) {
            if (child->getParent() != scene)
                break; // A child gone from the scene ends this touch's walk.
            Node* taker = child->onNodeTouchBegan(*touch, event);
            if (!taker)
                continue;
            if (!IsGetTouchingNode(taker)) {
                giveTouch(*touch, taker);
                return true;
            }
            refused = true; // A node holds one touch at a time.
        }
    }
    return refused;
}

void TouchRoot::giveTouch(const Touch& touch, Node* taker) {
    state_.holders[touch.getId()] = taker;
    state_.touchingNode = taker;
    state_.touchingPoint = touch.getLocation();
}

void TouchRoot::continueTouches(Touches touches, Event* event, TouchPhase phase) {
    const Node* scene = touchScene();
    if (!scene || scene->getChildrenCount() == 0)
        return;
    for (const Touch* touch : touches) {
        if (const auto held = state_.holders.find(touch->getId()); held != state_.holders.end())
            tryTouchEventAfterBeginLocked(held->second, phase, *touch, event);
    }
}

void TouchRoot::tryTouchEventAfterBeginLocked(Node* node, TouchPhase phase, const Touch& touch,
                                              Event* event) {
    const Ref<Node> keptAlive = node;
    state_.touchingPoint = touch.getLocation();
    switch (phase) {
    case TouchPhase::Began:
        break;
    case TouchPhase::Moved:
        node->onNodeTouchMoved(touch, event);
        break;
    case TouchPhase::Ended:
        state_.latestTouchUpNode = node;
        node->onNodeTouchEnded(touch, event);
        state_.holders.erase(touch.getId());
        state_.touchingNode = nullptr;
        break;
    case TouchPhase::Cancelled:
        node->onNodeTouchEnded(touch, event);
        state_.holders.erase(touch.getId());
        break;
    }
}

// Priority nodes

void TouchRoot::addPriorityTouchNode(Node* node) {
    if (!node)
        return;
    removePriorityTouchNode(node);
    state_.priorityNodes.insert(state_.priorityNodes.begin(), node);
}

void TouchRoot::removePriorityTouchNode(Node* node) {
    std::erase(state_.priorityNodes, node);
}

// Held touches

bool TouchRoot::freeNodeTouch(Node* node, bool forceCancel) {
    if (!IsGetTouchingNode(node))
        return false;
    if (forceCancel)
        node->onNodeTouchForceCancel();
    onLastTouchUpNodeDestroyed(node);
    // Looked up again: the hook may have ended the node's touch itself.
    if (const auto held = std::ranges::find_if(state_.holders, isHeldBy(node)); held != state_.holders.end())
        state_.holders.erase(held);
    return true;
}

void TouchRoot::freeAllNodeTouches(bool forceCancel) {
    while (!state_.holders.empty())
        freeNodeTouch(state_.holders.begin()->second, forceCancel);
    state_.touchingNode = nullptr;
}

bool TouchRoot::IsGetTouchingNode(const Node* node) const {
    return std::ranges::any_of(state_.holders, isHeldBy(node));
}

void TouchRoot::onLastTouchUpNodeDestroyed(const Node* node) {
    if (state_.latestTouchUpNode == node)
        state_.latestTouchUpNode = nullptr;
}

// Lifetimes

void TouchRoot::holdDuringDispatch(Node* taker) {
    state_.heldTakers.emplace_back(taker);
}

void TouchRoot::releaseHeldTakers() {
    const auto released = std::exchange(state_.heldTakers, {});
}

void TouchRoot::onNodeDestroyed(Node* node) {
    if (state_.touchingNode == node)
        state_.touchingNode = nullptr;
    removePriorityTouchNode(node);
    onLastTouchUpNodeDestroyed(node);
    std::erase_if(state_.holders, isHeldBy(node));
}

void TouchRoot::finishTouchFrame() {
    state_.published = std::exchange(state_.seen, {});
    releaseHeldTakers();
}

void TouchRoot::resetTouchRoot() {
    releaseHeldTakers();
    state_ = {};
}

} // namespace engine
