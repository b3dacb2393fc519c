#pragma once

// A paged list whose entries live on the server. It holds a window of a few pages and asks its provider for
// another when the player pages past it. On each reply the provider calls `removeAll`, `addLineNode` for each
// entry, and `onRequestSuccess`. Pages and the indices of `setSelect` and `removeLineNode` count from the
// start of the server's list.

#include "quivanelab/core/ListenerSlot.h"
#include "quivanelab/uiedit/widget/UIBaseList.h"

namespace ui {

class PageRequest : public qv::SlotListener {
public:
    /// Asks for `bufferPages` pages from `startPage` on.
    virtual void requestPage(int linesPerPage, int bufferPages, int startPage) = 0;

protected:
    ~PageRequest() = default;
};

class UIBufferList : public UIBaseList {
public:
    static UIBufferList* node();

    /// The provider is not owned.
    void initPageBufferList(engine::Size size, int lineHeight, int pageCount, int bufferPages,
                            PageRequest* provider);

    /// A window of `count` entries has arrived. With `reset` its first page is shown, whatever was asked for.
    virtual void onRequestSuccess(int count, int startPage, int pageCount, bool reset);

    /// At the edge of the window these ask for the neighbouring one and answer false.
    bool nextPage(bool select) override;
    bool prePage(bool select) override;
    int getPageIndex() const override { return page_; }
    int getPageMax() const override { return serverPageCount_; }
    int getStartPage() const { return startPage_; }
    int getBufPageSize() const { return bufferPages_; }

    /// The whole length is not known.
    int getListLen() const override { return -1; }
    int getListLenInBufPage() const { return itemCount(); }

    void setSelect(int index, bool clamp) override;
    /// Also asks for the window again.
    bool removeLineNode(int index) override;

protected:
    enum class Request : uint8_t { None, PreviousWindow, NextWindow, Refresh };

    int toLocalIndex(int index) const { return index - startPage_ * getSizeInPage(); }
    /// Asks for this window, or for the one before when this one has been emptied.
    void requestRefresh();
    /// Notes the reason of the next reply, when there is a provider to give one.
    void expectReply(Request reason);

private:
    void requestWindow(Request reason, int startPage);
    void onPageTurned(bool select);

    qv::ListenerSlot<PageRequest> provider_; ///< Empty once it has gone.
    int startPage_ = 0;
    int page_ = 0;
    int serverPageCount_ = 0;
    int bufferPages_ = 0;
    Request pending_ = Request::None;
};

} // namespace ui
