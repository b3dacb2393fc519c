// How the scroll view moves without a finger: by code, by inertia and on its spring.

#include "quivanelab/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

namespace qv {

// By code

void UIScrollView::lookAt(float x, float y, bool centre) {
    // Half the view is taken off so that the point lands in the middle: with a view 400 wide, x =
    // 1000 gives a left edge of 800.
    const engine::Point half = engine::Size(viewPort_.width, viewPort_.height).centre();
    jumpTo(centre ? engine::Point(x, y) - half : engine::Point(x, y));
}

void UIScrollView::lookAt(engine::Node* node, ScrollAxis axis) {
    if (!node)
        return;
    // Must come before offset() is read, because it moves the view port to targetRect_, and the
    // axis not asked for keeps that place. It also leaves the state at Complete, so jumpTo() skips
    // its touch branch when called from here.
    cancelInertiaMoving(true, false);
    const engine::Point origin = originInContent(*node);
    engine::Point corner = offset();
    if (axis == ScrollAxis::Horizontal)
        corner.x = origin.x - viewPort_.width / 2;
    else if (axis == ScrollAxis::Vertical)
        corner.y = origin.y - viewPort_.height / 2;
    jumpTo(corner);
}

void UIScrollView::jumpTo(engine::Point corner) {
    const engine::Ref<UIScrollView> alive = this;
    viewPort_.x = corner.x;
    viewPort_.y = corner.y;
    viewPort_ = getTargetViewRect();
    if (state_ == State::Touch) {
        // The gesture starts afresh from here. Releasing to a page would take the touch away.
        moving_ = moving_ && !releasesToPage();
        // A drag goes to Inertia here, so processTouchDown() reports a completion before the new
        // gesture; a touch that has not moved goes to Idle and reports none. Either way the finger
        // has to cross the drag threshold again.
        processTouchUp(offset());
        processTouchDown(dragAnchor_);
    }
    placeContainer();
    processViewValue();
}

bool UIScrollView::cancelInertiaMoving(bool force, bool elastic) {
    if (!force && state_ != State::Touch)
        return false;
    if (!elastic)
        viewPort_ = targetRect_;
    state_ = elastic ? State::Elastic : State::Complete;
    return true;
}

// Frame by frame

void UIScrollView::stepMotion() {
    switch (state_) {
    case State::Inertia:
        processInertia();
        fadeCounter_ = 0;
        break;
    case State::Elastic:
        processElasticity();
        fadeCounter_ = 0;
        break;
    case State::MovingToTarget:
        processElasticity();
        break;
    case State::Complete:
        processComplete();
        break;
    case State::Idle:
    case State::Touch:
        break;
    }
    // Runs in Idle and Touch as well, and before the container is placed, so a view without
    // elasticity is held to its bounds while dragged. A programmed move is left to reach its
    // target.
    if (!elastic_ && state_ != State::MovingToTarget)
        clampViewPort();
    placeContainer();
    if (UIScrollViewDelegate* delegate = delegate_.get())
        delegate->scrollViewMoving(this);
    processViewValue();
}

void UIScrollView::processInertia() {
    if (scrollAcceleration_ > 0) {
        viewPort_.x += scrollX_ ? velocity_.x : 0;
        viewPort_.y += scrollY_ ? velocity_.y : 0;
    }
    // With a factor of 0.9, a speed of 10 moves the view by 10, then 9, then 8.1, and falls below
    // 1 after 22 frames.
    velocity_ = velocity_ * scrollAcceleration_;

    if ((scrollX_ && testScrollInViewX()) || (scrollY_ && testScrollInViewY())) {
        settle();
    } else if (std::abs(velocity_.x) < 1 && std::abs(velocity_.y) < 1) {
        velocity_ = {};
        settle();
    }
}

void UIScrollView::settle() {
    state_ = elastic_ ? State::Elastic : State::Complete;
    if (elastic_)
        targetRect_ = getTargetViewRect();
}

void UIScrollView::processElasticity() {
    // Both axes are stepped before the results are combined; a direct || would hold y still for as
    // long as x moves.
    const bool movedX = springToward(viewPort_.x, targetRect_.x);
    const bool movedY = springToward(viewPort_.y, targetRect_.y);
    if (movedX || movedY)
        fadeCounter_ = 0;
    else
        state_ = State::Complete;
}

/// False when the value was there already.
bool UIScrollView::springToward(float& value, float target) {
    if (value == target)
        return false;
    const float left = target - value;
    // With elasticityTime_ at 5, going from 0 to 100 passes 20, then 36, and jumps to the target
    // once less than 1 is left.
    const float next = value + left / elasticityTime_;
    // Far down a long list, a step can be too small for a float.
    value = std::abs(left) >= 1 && next != value ? next : target;
    return true;
}

void UIScrollView::processComplete() {
    // Idle comes first so that the call-backs below can turn a page: setPageIndex() refuses any
    // other state.
    state_ = State::Idle;
    // Has to precede the reset of targetPage_, which getPageIndex() prefers to the offset.
    onScrollPageComplete(getPageIndex(ScrollAxis::Horizontal));
    targetPage_ = kNoPage;
    if (UIScrollViewDelegate* delegate = delegate_.get())
        delegate->scrollViewMoveComplete(this);

    // Copies, because a call-back may replace itself.
    if (const auto callback = moveComplete_)
        callback(this);
    if (const auto callback = moveCompleteWithCause_) {
        callback(this, noDragSinceCompletion_);
        noDragSinceCompletion_ = true;
    }
}

void UIScrollView::clampViewPort() {
    const Rectangle2D range = getLocalBounds();
    // For bounds from 0 to 1000 and a view 400 wide, x stays within 0 and 600.
    viewPort_.x = std::min(std::max(viewPort_.x, range.x), range.x + range.width - viewPort_.width);
    viewPort_.y = std::min(std::max(viewPort_.y, range.y), range.y + range.height - viewPort_.height);
}

} // namespace qv
