#include "quivanelab/uiedit/widget/UIScrollCacheList.h"

#include <algorithm>

namespace ui {
namespace {

constexpr auto kAxis = qv::ScrollAxis::Horizontal;
constexpr float kDragThreshold = 50;
constexpr float kElasticityFrames = 2;
/// The list is never drawn: its size only serves to work out the lines of a page.
constexpr int kSide = 100;

} // namespace

UIScrollCacheList* UIScrollCacheList::create(qv::UIScrollView* scrollView) {
    return scrollView ? engine::create<UIScrollCacheList>(*scrollView) : nullptr;
}

UIScrollCacheList::UIScrollCacheList(qv::UIScrollView& scrollView) : scrollView_(&scrollView) {}

void UIScrollCacheList::initCachePageList(int linesPerPage, int itemCount, int pageCount, int bufferPages,
                                          PageRequest* provider) {
    scrollView_->setMoveComplete([self = std::weak_ptr(self_)](Node* view, bool movedByCode) {
        if (const auto list = self.lock())
            (*list)->onPageChanged(view, std::exchange((*list)->movingView_, false) || movedByCode);
    });
    if (!scrollView_->getDelegate())
        scrollView_->setDelegate(this);
    scrollView_->setViewPortAlignPage(true);
    scrollView_->setDragThreshold(kDragThreshold);
    scrollView_->setPageViewAttribute(true, true, 0);
    scrollView_->setElasticityTime(kElasticityFrames);

    // A page of no lines would divide by zero, and more lines than the side has points would give lines of no
    // height, so that a page held only one.
    const int lineHeight = kSide / std::clamp(linesPerPage, 1, kSide);
    initPageBufferList({kSide, kSide}, lineHeight, pageCount, bufferPages, provider);
    setVisible(false);
    resetPageWithoutLineNode(itemCount);
}

void UIScrollCacheList::refreshScrollView(bool animated) {
    if (scrollView_->getState() == qv::UIScrollView::State::Idle)
        movingView_ = true;
    scrollView_->setPageIndex(kAxis, getPageIndex() - getStartPage(), animated);
}

bool UIScrollCacheList::nextPage(bool select) {
    return followTurn(UIBufferList::nextPage(select));
}

bool UIScrollCacheList::prePage(bool select) {
    return followTurn(UIBufferList::prePage(select));
}

bool UIScrollCacheList::followTurn(bool turned) {
    if (turned) {
        refreshScrollView(true);
        notifyPageChanged();
    }
    return turned;
}

void UIScrollCacheList::onRequestSuccess(int count, int startPage, int pageCount, bool reset) {
    UIBufferList::onRequestSuccess(count, startPage, pageCount, reset);
    refreshScrollView(false);
}

void UIScrollCacheList::onPageChanged(Node*, bool movedByCode) {
    const int viewPage = scrollView_->getPageIndex(kAxis);
    const int listPage = getPageIndex() - getStartPage();
    // A swipe that ends on the page it began on has run into an end of the window.
    const bool bounced = viewPage == listPage && !movedByCode;

    bool turned = false;
    if (viewPage < listPage || (bounced && viewPage == 0))
        turned = UIBufferList::prePage(false);
    else if (viewPage > listPage || (bounced && viewPage == scrollView_->getMaxPageNum(kAxis) - 1))
        turned = UIBufferList::nextPage(false);
    if (turned)
        notifyPageChanged();
}

void UIScrollCacheList::scrollViewMoveNull(qv::UIScrollView* view) {
    // A swipe past an end moves nothing, so no movement completes.
    onPageChanged(view, false);
}

void UIScrollCacheList::notifyPageChanged() {
    if (PageChanged* callback = callback_.get())
        callback->onPageChanged(this);
}

} // namespace ui
