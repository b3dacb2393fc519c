#pragma once

// The scroll view of layout panes. It reports gestures to a listener, can have a text button at each end of
// its content, and can enlarge the page in view.

#include "quivanelab/ui/UIScrollView.h"

#include <string>

namespace ui {

class UIScrollViewExt;

/// An offset is the finger's distance from where it came down.
class UIScrollViewExtListener : public qv::SlotListener {
public:
    /// Called twice for a touch that none of the content takes.
    virtual void scrollViewOnTouchBegan(UIScrollViewExt* view) = 0;
    virtual void scrollViewOnTouchMoved(UIScrollViewExt* view, engine::Point offset) = 0;
    virtual void scrollViewOnTouchEnded(UIScrollViewExt* view, engine::Point offset) = 0;

protected:
    ~UIScrollViewExtListener() = default;
};

class UIScrollViewExt : public qv::UIScrollView {
public:
    using PageButtonCallback = std::function<void(Node* view)>;

    using UIScrollView::UIScrollView;

    /// Not owned; it is told nothing once it has gone.
    void setTouchListener(UIScrollViewExtListener* listener) { listener_.set(listener); }

    /// They run as soon as a finger comes down on their button. Without its call-back no button is made.
    virtual void setPageButtonCallBack(PageButtonCallback onBegin, PageButtonCallback onEnd);
    /// Set it before the content, which is then moved down to make room. Each is set once a page, after
    /// `resetPageButton`: a second call adds another, and only the newest runs the call-back.
    virtual void setBeginButton(const std::string& text);
    /// Set it after the content.
    virtual void setEndButton(const std::string& text);
    virtual void resetPageButton();

    /// Pages are the size of `rect` when enlarged by `scale`, as the one in view is. 1 turns that off.
    void setPageViewRect(const qv::Rectangle2D& rect, float scale);
    float getPageScale() const { return pageScale_; }

    void addComponent(Node* node) override;
    void removeAllComponent(bool cleanup = true) override;

    Node* onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onTouchBegan(const qv::TouchEvent* event) override;
    void onTouchMoved(const qv::TouchEvent* event) override;
    void onTouchEnded(const qv::TouchEvent* event) override;

protected:
    qv::PanelContainer* createPanelContainer() override;

private:
    Node* pageButton(const std::string& text) const;
    void removeButton(engine::Ref<Node>& button);
    float beginButtonHeight() const;
    engine::Point offsetOf(const qv::TouchEvent& event) const;

    qv::ListenerSlot<UIScrollViewExtListener> listener_;
    PageButtonCallback onBeginButton_;
    PageButtonCallback onEndButton_;
    engine::Ref<Node> beginButton_;
    engine::Ref<Node> endButton_;
    engine::Point gestureStart_;
    float pageScale_ = 1;
};

/// The content of a `UIScrollViewExt`. It draws the page in view enlarged, and the pages before it moved
/// aside.
class PanelContainerExt : public qv::PanelContainer {
public:
    bool willVisitVisiableNode(Node* node) override;
    void resetBounds() override;

    /// Draws one page. `position` is where the focus lies outside it, as `qv::Math::Outside` bits.
    void scalePageRectTransFrom(Node* node, int position, float scale, const qv::Rectangle2D& pageRect,
                                const qv::Rectangle2D& targetRect);

private:
    float pageScale() const;
};

} // namespace ui
