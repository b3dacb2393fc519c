// How the scroll view shares a touch with its content, and follows it once it is a drag.

#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/ui/UIStage.h"

#include <algorithm>

namespace qv {
namespace {

using engine::Director;

engine::Point localPointOf(const TouchEvent& event) {
    return {event.localPoint.x, event.localPoint.y};
}

} // namespace

engine::Node* UIScrollView::onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) {
    if (!scrolls())
        return UICompoment::onNodeTouchBegan(touch, engineEvent);
    const TouchEvent event = TouchEvent::fromTouchEvent(this, touch);
    if (!testCacheTouch(event))
        return nullptr;
    // A second finger goes nowhere, and leaves the first one's gesture alone.
    if (Director::instance().IsGetTouchingNode(this))
        return this;

    Director::instance().holdDuringDispatch(this);
    endTouch();
    fingerId_ = touch.getId();
    processTouchDown(localPointOf(event));
    if (!swallowsTouches_) {
        Node* taker = UICompoment::onNodeTouchBegan(touch, engineEvent);
        touchedChild_ = taker == this ? nullptr : taker;
        heldTouch_ = &touch;
    }
    notifyTouchBegan(event);
    moving_ = false;
    return this;
}

void UIScrollView::onNodeTouchMoved(const engine::Touch& touch, engine::Event* engineEvent) {
    if (!scrolls())
        return UICompoment::onNodeTouchMoved(touch, engineEvent);
    if (touch.getId() != fingerId_)
        return;
    // Scrolling would cancel the content's touch, and with it the drop.
    if (UICompoment* dragged = draggedContent())
        return dragged->getUIStage()->startDragDrop(dragged, &touch);

    const engine::Ref<UIScrollView> alive = this;
    if (state_ == State::Touch) {
        noDragSinceCompletion_ = false;
        const TouchEvent event = TouchEvent::fromTouchEvent(this, touch);
        processDownMove(localPointOf(event));
        notifyTouchMoved(event);
    } else if (longTap_) {
        dragTouchedChild();
    }
    if (const engine::Ref<Node> child = touchedChildInside())
        child->onNodeTouchMoved(touch, engineEvent);
}

void UIScrollView::onNodeTouchEnded(const engine::Touch& touch, engine::Event* engineEvent) {
    // A gesture that began as a scroll is finished as one, even if both axes were switched off meanwhile:
    // the plain release would leave the view in its touch state and the touched child without its end.
    if (!scrolls() && state_ != State::Touch)
        return UICompoment::onNodeTouchEnded(touch, engineEvent);
    if (touch.getId() != fingerId_)
        return;

    const engine::Ref<UIScrollView> alive = this;
    const TouchEvent event = TouchEvent::fromTouchEvent(this, touch);
    if (state_ == State::Touch)
        processTouchUp(localPointOf(event));
    notifyTouchEnded(event);
    // After a drag there is no touched child any more.
    if (Node* child = touchedChildInside())
        Director::instance().tryTouchEventAfterBeginLocked(child, engine::TouchPhase::Ended, touch,
                                                           engineEvent);
    endTouch();
}

void UIScrollView::onNodeTouchForceCancel() {
    // No end will follow, so the view must come to rest by itself.
    cancelTouchedChild();
    if (state_ == State::Touch) {
        velocity_ = {};
        processTouchUp(lastPoint_);
    }
    endTouch();
}

void UIScrollView::endTouch() {
    touchedChild_.reset();
    heldTouch_ = nullptr;
    longTapTimer_ = 0;
    longTap_ = false;
}

// The steps of a gesture

void UIScrollView::processTouchDown(engine::Point point) {
    lastPoint_ = dragAnchor_ = point;
    velocity_ = {};
    dragOrigin_ = offset();
    if (state_ != State::Idle) {
        if (state_ == State::Elastic || state_ == State::MovingToTarget)
            viewPort_ = targetRect_;
        processComplete();
        placeContainer();
    }
    targetRect_ = getTargetViewRect();
    state_ = State::Touch;
    moving_ = false;
}

void UIScrollView::processDownMove(engine::Point point) {
    if (!moving_ && !tryStartMoving(point))
        return;
    cancelTouchedChild();

    const engine::Point wanted = dragOrigin_ + (dragAnchor_ - point);
    const float reach = getContentSize().height / 2;
    viewPort_.x = scrollX_ ? wanted.x : 0;
    viewPort_.y = std::min(std::max(scrollY_ ? wanted.y : 0, -reach), dragOrigin_.y + reach);
    velocity_ = lastPoint_ - point;
    lastPoint_ = point;
}

/// Whether the content follows the finger from here on.
bool UIScrollView::tryStartMoving(engine::Point point) {
    const engine::Point moved = dragAnchor_ - point;
    const float distance = engine::Point(scrollX_ ? moved.x : 0, scrollY_ ? moved.y : 0).length();
    if (distance < dragThreshold_)
        return false;
    moving_ = true;

    const bool turnsByDistance = alignPage_ && turnByDistance_;
    if (turnsByDistance && turnWhileDragging_ && distance >= turnDistance_) {
        processTouchUp(point);
        return false;
    }
    // A page that turns by distance announces itself when it is released.
    if (delegate_ && !turnsByDistance)
        delegate_->scrollViewMoveStart(this);
    // Measured from here, the content does not jump by the threshold.
    dragAnchor_ = point;
    return true;
}

void UIScrollView::processTouchUp(engine::Point point) {
    if (!moving_)
        state_ = State::Idle;
    else if (releasesToPage())
        releaseToPage(point);
    else
        state_ = State::Inertia;
    moving_ = false;
}

// The touched child

engine::Node* UIScrollView::touchedChildInside() {
    if (touchedChild_ && !findChildRecursion(touchedChild_))
        touchedChild_.reset();
    return touchedChild_;
}

void UIScrollView::forgetTouchedChild(const engine::Node* node) {
    if (touchedChild_.get() == node)
        touchedChild_.reset();
}

void UIScrollView::cancelTouchedChild() {
    const engine::Ref<Node> child = touchedChildInside();
    touchedChild_.reset();
    heldTouch_ = nullptr;
    if (!child)
        return;
    child->onNodeTouchForceCancel();
    Director::instance().onLastTouchUpNodeDestroyed(child);
}

/// The component of the content that this touch is carrying to a drop target, or null.
UICompoment* UIScrollView::draggedContent() {
    Node* child = touchedChildInside();
    if (auto* inner = dynamic_cast<UIScrollView*>(child))
        return inner->draggedContent();
    auto* component = dynamic_cast<UICompoment*>(child);
    const UIStage* stage = component ? component->getUIStage() : nullptr;
    return stage && stage->getDraggedObject() == component ? component : nullptr;
}

void UIScrollView::dragTouchedChild() {
    const engine::Ref<UICompoment> child = dynamic_cast<UICompoment*>(touchedChildInside());
    if (!child || !child->isEnableDragDrop() || !child->tryStartDragDrop())
        return;
    if (UIStage* stage = child->getUIStage())
        stage->startDragDrop(child, heldTouch_);
}

void UIScrollView::stepLongHold() {
    const Director& director = Director::instance();
    if (longTapSeconds_ <= 0 || !touchedChild_ || !director.IsGetTouchingNode(this))
        return;
    longTapTimer_ += director.getTickTime();
    if (longTapTimer_ < longTapSeconds_ || !touchedChildInside())
        return;
    longTap_ = true;
    dragTouchedChild();
}

} // namespace qv
