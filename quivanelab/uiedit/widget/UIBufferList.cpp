#include "quivanelab/uiedit/widget/UIBufferList.h"

#include <algorithm>

namespace ui {
namespace {

/// Page numbers and counts come from the server.
int boundedCount(int value) {
    return std::clamp(value, 0, INT16_MAX);
}

} // namespace

UIBufferList* UIBufferList::node() {
    return engine::create<UIBufferList>();
}

void UIBufferList::initPageBufferList(engine::Size size, int lineHeight, int pageCount, int bufferPages,
                                      PageRequest* provider) {
    initListWithPageMode(size, lineHeight);
    serverPageCount_ = boundedCount(pageCount);
    // The window is counted in a byte; an empty one would leave no page to show.
    bufferPages_ = std::max(1, int(uint8_t(bufferPages)));
    provider_ = provider;
}

void UIBufferList::onRequestSuccess(int count, int startPage, int pageCount, bool reset) {
    serverPageCount_ = boundedCount(pageCount);
    const int firstPage = boundedCount(startPage);
    if (reset || count <= 0) {
        page_ = firstPage;
    } else {
        const int lastPage = firstPage + boundedCount(count - 1) / std::max(1, getSizeInPage());
        const Request request = std::exchange(pending_, Request::None);
        if (request == Request::PreviousWindow)
            page_ = lastPage;
        else if (request == Request::NextWindow)
            page_ = firstPage;
        else
            page_ = std::clamp(page_, firstPage, lastPage);
    }
    startPage_ = bufferPages_ > 0 ? page_ / bufferPages_ * bufferPages_ : page_;
    setPageIndex(page_ - startPage_);
}

bool UIBufferList::nextPage(bool select) {
    const int nextWindow = startPage_ + bufferPages_;
    if (page_ + 1 < std::min(nextWindow, serverPageCount_)) {
        if (!UIBaseList::nextPage(false))
            return false;
        onPageTurned(select);
        return true;
    }
    if (nextWindow < serverPageCount_)
        requestWindow(Request::NextWindow, nextWindow);
    return false;
}

bool UIBufferList::prePage(bool select) {
    if (page_ > startPage_) {
        if (!UIBaseList::prePage(false))
            return false;
        onPageTurned(select);
        return true;
    }
    if (startPage_ > 0)
        requestWindow(Request::PreviousWindow, startPage_ - bufferPages_);
    return false;
}

void UIBufferList::onPageTurned(bool select) {
    page_ = startPage_ + UIBaseList::getPageIndex();
    if (select)
        setSelect(page_ * getSizeInPage(), false);
}

void UIBufferList::setSelect(int index, bool clamp) {
    UIBaseList::setSelect(toLocalIndex(index), clamp);
}

bool UIBufferList::removeLineNode(int index) {
    if (!UIBaseList::removeLineNode(toLocalIndex(index)))
        return false;
    requestRefresh();
    return true;
}

void UIBufferList::requestRefresh() {
    const bool stepBack = itemCount() == 0 && startPage_ > 0;
    requestWindow(Request::Refresh, stepBack ? startPage_ - bufferPages_ : startPage_);
}

void UIBufferList::expectReply(Request reason) {
    if (provider_)
        pending_ = reason;
}

void UIBufferList::requestWindow(Request reason, int startPage) {
    expectReply(reason);
    if (provider_)
        provider_->requestPage(getSizeInPage(), bufferPages_, startPage);
}

} // namespace ui
