#include "engine/input/TouchDispatcher.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

bool endsTouch(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

void deliver(TouchDelegate& delegate, TouchPhase phase, const Touch& touch, Event* event) {
    const Ref<Node> node = dynamic_cast<Node*>(&delegate);
    if (phase == TouchPhase::Moved)
        return delegate.targetedTouchMoved(touch, event);
    if (phase == TouchPhase::Cancelled)
        return delegate.targetedTouchCancelled(touch, event);
    if (node)
        Director::instance().setLatestTouchUpNode(node);
    delegate.targetedTouchEnded(touch, event);
}

} // namespace

TouchDelegate::~TouchDelegate() {
    TouchDispatcher::instance().removeDelegate(this);
}

TouchDispatcher& TouchDispatcher::instance() {
    // Never destroyed: delegates may still leave when the process exits.
    static auto* dispatcher = new TouchDispatcher;
    return *dispatcher;
}

void TouchDispatcher::reset() {
    fingers_.fill({});
    while (!handlers_.empty())
        removeDelegate(handlers_.back()->delegate);
    enabled_ = true;
}

// Fingers

void TouchDispatcher::handle(TouchPhase phase, std::span<const Pointer> pointers) {
    // Switched off, the dispatcher only turns new fingers away: one already down still moves and ends
    // where it began, or its node would go on holding a touch that has long lifted.
    if (phase == TouchPhase::Began && !enabled_)
        return;
    std::vector<const Touch*> touches;
    for (const Pointer& pointer : pointers) {
        // A finger that comes down twice has lost its end on the way.
        if (phase == TouchPhase::Began && findFinger(pointer.id))
            handle(TouchPhase::Cancelled, pointer);
        if (const Touch* touch = track(phase, pointer))
            touches.push_back(touch);
    }
    if (touches.empty())
        return;

    Event event;
    const bool takenByRoot = Director::instance().onRootTouches(touches, &event, phase);
    for (const Touch* touch : touches) {
        if (phase != TouchPhase::Began)
            deliverToClaimants(phase, *touch, &event);
        else if (!takenByRoot)
            offerToDelegates(*touch, &event);
    }
}

/// With no id, the first free place.
TouchDispatcher::Finger* TouchDispatcher::findFinger(std::optional<int64_t> pointerId) {
    const auto found = std::ranges::find(fingers_, pointerId, &Finger::pointerId);
    return found == fingers_.end() ? nullptr : &*found;
}

/// Null for a finger too many, and for one whose beginning was not seen.
const Touch* TouchDispatcher::track(TouchPhase phase, const Pointer& pointer) {
    Finger* finger = phase == TouchPhase::Began ? findFinger(std::nullopt) : findFinger(pointer.id);
    if (!finger)
        return nullptr;
    const Point viewPoint = Director::instance().getViewport().toView(pointer.pixel);
    if (phase == TouchPhase::Began)
        *finger = {pointer.id, Touch(int(finger - fingers_.data()), viewPoint)};
    else
        finger->touch.moveTo(viewPoint);
    if (endsTouch(phase))
        finger->pointerId.reset();
    return &finger->touch;
}

// Targeted delegates

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate)
        return;
    auto handler = findHandler(delegate);
    if (handler)
        std::erase(handlers_, handler);
    else
        handler = std::make_shared<Handler>();
    handler->delegate = delegate;
    handler->priority = priority;
    handler->swallows = swallows;
    handlers_.insert(std::ranges::upper_bound(handlers_, priority, {}, &Handler::priority), handler);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (const auto handler = findHandler(delegate)) {
        handler->delegate = nullptr;
        std::erase(handlers_, handler);
    }
}

bool TouchDispatcher::hasDelegate(const TouchDelegate* delegate) const {
    return findHandler(delegate) != nullptr;
}

void TouchDispatcher::claim(TouchDelegate* delegate, const Touch& touch) {
    if (const auto handler = findHandler(delegate))
        handler->claimed[touch.getId()] = true;
}

std::shared_ptr<TouchDispatcher::Handler> TouchDispatcher::findHandler(const TouchDelegate* delegate) const {
    const auto found = std::ranges::find(handlers_, delegate, &Handler::delegate);
    return found == handlers_.end() ? nullptr : *found;
}

void TouchDispatcher::offerToDelegates(const Touch& touch, Event* event) {
    for (const auto& handler : std::vector(handlers_)) {
        if (!handler->delegate)
            continue;
        const Ref<Node> keptAlive = dynamic_cast<Node*>(handler->delegate);
        if (!handler->delegate->targetedTouchBegan(touch, event))
            continue;
        handler->claimed[touch.getId()] = true;
        if (handler->swallows)
            return;
    }
}

void TouchDispatcher::deliverToClaimants(TouchPhase phase, const Touch& touch, Event* event) {
    for (const auto& handler : std::vector(handlers_)) {
        if (!handler->delegate || !handler->claimed[touch.getId()])
            continue;
        handler->claimed[touch.getId()] = !endsTouch(phase);
        deliver(*handler->delegate, phase, touch, event);
    }
}

} // namespace engine
