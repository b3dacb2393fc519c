#pragma once

// A buffer list that shows nothing itself. The screen puts one component for each page of the window into a
// scroll view that pages sideways, and the list turns its swipes into page changes and requests.

#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/widget/UIBufferList.h"

namespace ui {

class UIScrollCacheList;

class PageChanged : public qv::SlotListener {
public:
    virtual void onPageChanged(UIScrollCacheList* list) = 0;

protected:
    ~PageChanged() = default;
};

class UIScrollCacheList : public UIBufferList, private qv::UIScrollViewDelegate {
public:
    /// Autoreleased; null without a view. The list retains the view, so it must not be put inside it.
    static UIScrollCacheList* create(qv::UIScrollView* scrollView);
    explicit UIScrollCacheList(qv::UIScrollView& scrollView);

    /// Takes the view's completion call-back, and becomes its delegate if it has none.
    void initCachePageList(int linesPerPage, int itemCount, int pageCount, int bufferPages,
                           PageRequest* provider);
    /// Not owned; it is told nothing once it has gone.
    void setPageChangeCallback(PageChanged* callback) { callback_.set(callback); }
    /// Moves the view to the list's page.
    void refreshScrollView(bool animated);

    bool nextPage(bool select) override;
    bool prePage(bool select) override;
    void onRequestSuccess(int count, int startPage, int pageCount, bool reset) override;
    /// There are no lines to remove.
    bool removeLineNode(int) override { return false; }

    /// The view has come to rest, moved by code or else by a finger.
    virtual void onPageChanged(Node* view, bool movedByCode);

private:
    void scrollViewMoveNull(qv::UIScrollView* view) override;
    bool followTurn(bool turned);
    void notifyPageChanged();

    engine::Ref<qv::UIScrollView> scrollView_;
    qv::ListenerSlot<PageChanged> callback_;
    /// The view's present movement is the list's own doing. The view alone cannot tell: after a swipe that
    /// bounced at an end, without completing, it still counts a drag, and the completion of the list's own
    /// jump to a new window would read as another bounce and ask for the window it came from.
    bool movingView_ = false;
    /// Lets the view, which may outlive the list, see that it is gone.
    std::shared_ptr<UIScrollCacheList*> self_ = std::make_shared<UIScrollCacheList*>(this);
};

} // namespace ui
