// The scroll view's pages.

#include "engine/scene/Director.h"
#include "quivanelab/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

/// How many pages fit into a length; none when they have no size.
float pagesIn(float length, float pageLength) {
    // A page without a size yields 0 instead of a division by zero.
    return pageLength > 0 ? length / pageLength : 0;
}

int16_t wholePages(float pages) {
    // Clamped before the cast, since converting a float outside the integer's range is undefined.
    // The cast drops the fraction: 2.9 becomes 2.
    return int16_t(std::clamp<float>(pages, INT16_MIN, INT16_MAX));
}

int16_t pageAt(ScrollAxis axis, engine::Point point, const Rectangle2D& page) {
    return wholePages(axis == ScrollAxis::Horizontal ? pagesIn(point.x, page.width)
                                                     : pagesIn(point.y, page.height));
}

bool isOneAxis(ScrollAxis axis) {
    return axis == ScrollAxis::Horizontal || axis == ScrollAxis::Vertical;
}

/// The start of the nearest page, or of the last one before it that `hasContent`.
template <typename Test> float nearestPageStart(float position, float pageLength, Test hasContent) {
    // At 260 with pages of 100, 2.6 rounds to page 3, and the loop then steps back while there is
    // no content. Page 0 is taken untested, so the search always ends.
    int page = wholePages(std::round(pagesIn(std::max(position, 0.0f), pageLength)));
    while (page > 0 && !hasContent(float(page) * pageLength))
        --page;
    return float(page) * pageLength;
}

} // namespace

void UIScrollView::setPageViewAttribute(bool turnByDistance, bool turnWhileDragging, float distance) {
    turnByDistance_ = turnByDistance;
    turnWhileDragging_ = turnWhileDragging;
    turnDistance_ = distance;
}

int16_t UIScrollView::getMaxPageNum(ScrollAxis axis) {
    // The 0 returned here also stops setNextPage(), as no next page is below it.
    if (!alignPage_ || !isOneAxis(axis))
        return 0;
    const Rectangle2D range = getLocalBounds();
    // A part page counts as a whole one: a range of 1000 in a view of 400 is 2.5, hence 3 pages
    // with indices 0 to 2.
    return wholePages(std::ceil(axis == ScrollAxis::Horizontal ? pagesIn(range.width, viewPort_.width)
                                                               : pagesIn(range.height, viewPort_.height)));
}

int16_t UIScrollView::getPageIndex(ScrollAxis axis) const {
    if (!alignPage_)
        return 0;
    // During an animated turn from page 0 to page 3 this answers 3 all the way, not the pages
    // passing by.
    if (targetPage_ > 0)
        return targetPage_;
    return isOneAxis(axis) ? pageAt(axis, offset(), pageRect_) : int16_t(0);
}

int16_t UIScrollView::getPageIndexWithNode(ScrollAxis axis, engine::Node* node) {
    return node && isOneAxis(axis) ? pageAt(axis, originInContent(*node), pageRect_) : kNoPage;
}

Rectangle2D UIScrollView::getPageViewPort(bool force, float x, float y) {
    Rectangle2D page = viewPort_;
    // Without force, an axis that moved less than one point since the touch began keeps its place.
    // A start for which includeContainerBoundsX() is true counts as having no content and is
    // stepped back from.
    if (force || std::abs(viewPort_.x - dragOrigin_.x) >= 1)
        page.x =
            nearestPageStart(x, pageRect_.width, [this](float at) { return !includeContainerBoundsX(at); });
    if (force || std::abs(viewPort_.y - dragOrigin_.y) >= 1)
        page.y =
            nearestPageStart(y, pageRect_.height, [this](float at) { return !includeContainerBoundsY(at); });
    return page;
}

// Turning by code

void UIScrollView::setPageIndex(ScrollAxis axis, int page, bool animated) {
    // A call during a touch or a running move is dropped, not queued.
    if (!alignPage_ || state_ != State::Idle)
        return;
    // The other axis gets 0, and the forced getPageViewPort() below takes it there, so turning a
    // horizontal page also returns the view to the top.
    const float x = axis == ScrollAxis::Horizontal ? float(page) * pageRect_.width : 0;
    const float y = axis == ScrollAxis::Vertical ? float(page) * pageRect_.height : 0;
    targetRect_ = getPageViewPort(true, x, y);
    if (animated) {
        state_ = State::MovingToTarget;
        if (delegate_ && turnByDistance_ && page != getPageIndex(axis))
            delegate_->scrollViewMoveStart(this);
    } else {
        viewPort_ = targetRect_;
        state_ = State::Complete;
    }
    // Set last, because getPageIndex() above would otherwise already answer with the new page and
    // the move start would not be announced.
    targetPage_ = int16_t(page);
}

int16_t UIScrollView::setPageIndex(engine::Node* node, bool animated) {
    if (!node || !alignPage_ || state_ != State::Idle)
        return kNoPage;
    const engine::Point centre = node->getPosition() + node->getContentSize().centre();
    ScrollAxis axis = ScrollAxis::None;
    int16_t page = 0;
    // Horizontal wins when both axes scroll. With neither, the axis stays None and setPageIndex()
    // aims at 0 on both.
    if (scrollX_) {
        axis = ScrollAxis::Horizontal;
        page = wholePages(pagesIn(centre.x, pageRect_.width) - 1);
    } else if (scrollY_) {
        axis = ScrollAxis::Vertical;
        page = wholePages(pagesIn(centre.y, pageRect_.height) - 1);
    }
    setPageIndex(axis, page, animated);
    return page;
}

void UIScrollView::setNextPage(ScrollAxis axis, bool animated) {
    if (!alignPage_)
        return;
    if (const int next = getPageIndex(axis) + 1; next < getMaxPageNum(axis))
        setPageIndex(axis, next, animated);
}

void UIScrollView::setPrePage(ScrollAxis axis, bool animated) {
    if (!alignPage_)
        return;
    if (const int previous = getPageIndex(axis) - 1; previous >= 0)
        setPageIndex(axis, previous, animated);
}

// Turning by touch

bool UIScrollView::releasesToPage() {
    // jumpTo() asks this too, to keep its restart of a gesture out of releaseToPage().
    return alignPage_ && !(isSideMove(ScrollAxis::Horizontal) && isSideMove(ScrollAxis::Vertical));
}

/// What tips the rounding to the next or the previous page; 0 for a gesture that turns none.
float UIScrollView::pageTurnShift(float speed, float dragged, float pageLength) const {
    // Half a page tips the rounding forward: at 430 with pages of 400, 630 / 400 = 1.575 gives
    // page 2 instead of 1.
    if (speed > speedToChangePage_ || (turnByDistance_ && dragged > turnDistance_))
        return pageLength / 2;
    // The extra 1 matters exactly on a page start: from 400, 200 / 400 = 0.5 would round back up
    // to page 1, while 199 / 400 gives page 0.
    if (-speed > speedToChangePage_ || (turnByDistance_ && -dragged > turnDistance_))
        return -(pageLength / 2 + 1);
    return 0;
}

void UIScrollView::releaseToPage(engine::Point point) {
    const engine::Point dragged = dragAnchor_ - point;
    const engine::Point shift{scrollX_ ? pageTurnShift(velocity_.x, dragged.x, pageRect_.width) : 0,
                              scrollY_ ? pageTurnShift(velocity_.y, dragged.y, pageRect_.height) : 0};

    // The gesture is over, even if the finger is still down. Leaving the touch state first keeps the forced
    // cancel from releasing a second time.
    state_ = State::MovingToTarget;
    cancelTouchedChild();
    engine::Director::instance().freeNodeTouch(this, true);

    // A turn while dragging arrives from tryStartMoving() before the view port has followed the
    // finger. Without force, getPageViewPort() would see no movement and keep the present place.
    targetRect_ = getPageViewPort(turnWhileDragging_, viewPort_.x + shift.x, viewPort_.y + shift.y);
    // On a refusal the target becomes the present place, so the release ends below in Idle with
    // scrollViewMoveNull().
    if (delegate_ &&
        !delegate_->scrollViewCanMoveStart(this, targetRect_.x - viewPort_.x, targetRect_.y - viewPort_.y))
        targetRect_ = viewPort_;

    if ((scrollX_ && targetRect_.x != viewPort_.x) || (scrollY_ && targetRect_.y != viewPort_.y)) {
        // Announced only for a real turn, not for springing back to the same page. Without
        // turnByDistance_, tryStartMoving() has already announced the drag.
        if (delegate_ && turnByDistance_ && shift != engine::Point())
            delegate_->scrollViewMoveStart(this);
        return;
    }
    // Nothing is left to travel. Staying in MovingToTarget would make stepMotion() report a
    // completion for a move that never took place.
    state_ = State::Idle;
    placeContainer();
    if (UIScrollViewDelegate* delegate = delegate_.get())
        delegate->scrollViewMoveNull(this);
}

} // namespace qv
