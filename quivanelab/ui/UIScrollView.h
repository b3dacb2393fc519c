#pragma once

// A window onto larger content that follows the finger, coasts, springs back from its edges and can snap to
// pages. A touch reaches the content until the finger has moved far enough to be a drag.
// It moves once for each drawn frame: speeds are points per frame, and times count frames.

#include "quivanelab/core/Delegate.h"
#include "quivanelab/core/ListenerSlot.h"
#include "quivanelab/ui/PanelContainer.h"

#include <functional>

namespace qv {

enum class ScrollAxis : int16_t { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

/// The view's handle to its delegate empties as the delegate goes.
class UIScrollViewDelegate : public SlotListener {
public:
    /// Whether a released page may move by that much.
    virtual bool scrollViewCanMoveStart(UIScrollView*, float /*dx*/, float /*dy*/) { return true; }
    virtual void scrollViewMoveStart(UIScrollView*) {}
    /// Every frame from the touch until the view is at rest.
    virtual void scrollViewMoving(UIScrollView*) {}
    virtual void scrollViewMoveComplete(UIScrollView*) {}
    /// A released page had nowhere to go.
    virtual void scrollViewMoveNull(UIScrollView*) {}

protected:
    ~UIScrollViewDelegate() = default;
};

class UIScrollView : public UICompoment {
public:
    enum class State { Idle, Touch, Inertia, Elastic, MovingToTarget, Complete };

    /// Fired with the horizontal page index whenever a movement is complete.
    quivane::delegates::CMultiDelegate1<int> onScrollPageComplete;

    UIScrollView(uint16_t width, uint16_t height);
    ~UIScrollView() override;

    // Content. It lives in the container, which is the only child that the view accepts.

    PanelContainer* getPanContainer();
    using UICompoment::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

    virtual void addComponent(engine::Node* node);
    virtual void removeComponent(engine::Node* node, bool cleanup = true);
    virtual void removeComponentByTag(int tag, bool cleanup = true);
    /// Keeps the scroll range, so that a list can be filled again where it stands.
    virtual void removeAllComponent(bool cleanup = true);
    virtual int getComponentCount();
    virtual engine::ChildList getComponents();
    engine::ChildList getAllComponent() { return getComponents(); }
    virtual engine::Node* getComponentByTag(int tag);

    /// Call it after moving or resizing content.
    virtual void resetBounds();
    void setMaxBounds(const Rectangle2D& bounds);
    Rectangle2D getLocalBounds();
    Rectangle2D getUsedLocalBounds();

    void setContentSize(engine::Size size) override;
    /// Resizes the view port with the view.
    void setSize(uint16_t width, uint16_t height) override { UICompoment::setSize(width, height); }
    void setSupportNativeAlpha(bool support) override;

    // Settings.

    /// With both axes off the view takes touches like a plain component.
    void setEnableScrollX(bool enabled) { scrollX_ = enabled; }
    bool isEnableScrollX() const { return scrollX_; }
    void setEnableScrollY(bool enabled) { scrollY_ = enabled; }
    bool isEnableScrollY() const { return scrollY_; }
    /// Without it the view port stops dead at the edges.
    void setEnableElasticity(bool enabled) { elastic_ = enabled; }
    bool isEnableElasticity() const { return elastic_; }
    /// Whether a view that clips draws the children that meet its view port. When off it draws none.
    void setAutoHideComponent(bool enabled) { autoHideComponents_ = enabled; }
    bool isAutoHideComponent() const { return autoHideComponents_; }
    /// How far the finger moves before the touch is a drag.
    void setDragThreshold(float distance) { dragThreshold_ = distance; }
    float getDragThreshold() const { return dragThreshold_; }
    /// Keeps touches from the content.
    virtual void setSwallowsTouches(bool swallow) { swallowsTouches_ = swallow; }

    /// A spring closes 1 / `frames` of what is left in each frame.
    virtual void setElasticityTime(float frames);
    float getElasticityTime() const { return elasticityTime_; }
    /// The share of its speed that a coasting view keeps in each frame.
    virtual void setScrollAcc(float factor);
    float getScrollAcc() const { return scrollAcceleration_; }
    /// Makes the view come to rest on multiples of these steps; 0 is no step.
    void setShowItemNum(uint32_t stepX, uint32_t stepY);

    void setShowSlider(bool show) { showSlider_ = show; }
    bool isShowSlider() const { return showSlider_; }
    void setSliderThickness(float thickness) { sliderThickness_ = thickness; }
    virtual void setScrollFadeTime(float frames);
    /// Null keeps the present bar.
    virtual void setScrollLayout(std::unique_ptr<UILayerRect> vertical,
                                 std::unique_ptr<UILayerRect> horizontal);

    /// Not owned; null once it has gone.
    void setDelegate(UIScrollViewDelegate* delegate) { delegate_.set(delegate); }
    UIScrollViewDelegate* getDelegate() const { return delegate_.get(); }
    /// One call-back of each form is kept. The second also learns whether no finger has moved on the view
    /// since it was last called.
    void setMoveComplete(std::function<void(engine::Node* view)> callback);
    void setMoveComplete(std::function<void(engine::Node* view, bool withoutDrag)> callback);
    template <typename T, typename Method> void setMoveComplete(T* target, Method method) {
        setMoveComplete(std::bind_front(method, target));
    }

    // The view port: the visible window, in the content's space.

    virtual Rectangle2D getViewPortRect() const { return viewPort_; }
    /// Where a spring or a page movement is heading.
    const Rectangle2D& getTargetRect() const { return targetRect_; }
    /// The view port snapped to the steps.
    Rectangle2D getFixTargetView() const;
    /// The same, brought inside the scroll range.
    virtual Rectangle2D getTargetViewRect();

    /// Jumps so that the point is the view port's top left corner, or with `centre` its centre.
    virtual void lookAt(float x, float y, bool centre = false);
    /// Ends any movement and centres on the node's origin along one axis.
    virtual void lookAt(engine::Node* node, ScrollAxis axis);
    /// Springs or jumps to the target. Without `force` it acts only while a finger is down. True if it acted.
    bool cancelInertiaMoving(bool force, bool elastic);

    State getState() const { return state_; }
    /// Whether a drag is under way.
    bool getMoving() const { return moving_; }
    /// How many children met the view port in the last frame.
    uint32_t getRenderChildsNum() const { return renderedChildren_; }

    // How much content lies beyond the view on each side.
    float getEdgeOfTop();
    float getEdgeOfBottom();
    float getEdgeOfLeft();
    float getEdgeOfRight();

    /// -1 before the used bounds, 0 inside them and 1 after them.
    virtual int includeContainerBoundsX(float x);
    virtual int includeContainerBoundsY(float y);
    /// Whether coasting must end: the view port is out of range on that axis, or has steps.
    virtual bool testScrollInViewX();
    virtual bool testScrollInViewY();
    /// Whether the view port starts outside the used bounds on one of these axes.
    virtual bool isSideMove(ScrollAxis axes);

    // Pages.

    void setViewPortAlignPage(bool align) { alignPage_ = align; }
    bool isViewPortAlignPage() const { return alignPage_; }
    /// With `turnByDistance`, a drag longer than `distance` turns the page however slow it is; with
    /// `turnWhileDragging` too, it does so before the finger lifts.
    void setPageViewAttribute(bool turnByDistance, bool turnWhileDragging, float distance);
    void setSpeedToChangePage(float speed) { speedToChangePage_ = speed; }
    /// Its size is that of a page.
    const Rectangle2D& getPageViewRect() const { return pageRect_; }

    /// Both are 0 without page snapping.
    int16_t getMaxPageNum(ScrollAxis axis);
    int16_t getPageIndex(ScrollAxis axis) const;
    int16_t getPageIndexWithNode(ScrollAxis axis, engine::Node* node);
    /// The view port at the page nearest to the point, on the axes that were dragged or, with `force`, on
    /// both.
    virtual Rectangle2D getPageViewPort(bool force, float x, float y);

    // These act only on a view that snaps to pages and is at rest.
    void setPageIndex(ScrollAxis axis, int page, bool animated);
    /// Goes to the page before the one that holds the node's centre, and returns it; -1 if it did not act.
    int16_t setPageIndex(engine::Node* node, bool animated);
    void setNextPage(ScrollAxis axis, bool animated);
    void setPrePage(ScrollAxis axis, bool animated);

    // The compass: the bearing of a point of the content from a point of the view, 0 up and 90 right.

    virtual void setTarget(float x, float y) { targetPoint_ = {x, y}; }
    virtual void setTargetOrigin(float x, float y) { targetOrigin_ = {x, y}; }
    virtual float getTargetDegree() const { return targetDegree_; }

    // Touches.

    /// The content node that the present touch is passed on to, or null.
    engine::Node* getTouchedChild() const { return touchedChild_; }
    /// Stops passing the touch on if it goes to `node`, without telling it.
    void forgetTouchedChild(const engine::Node* node);

    engine::Node* onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onNodeTouchMoved(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onNodeTouchEnded(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onNodeTouchForceCancel() override;

    /// The view takes touches for as long as it is in the scene.
    void onEnter() override;
    void onExit() override;

    void visit() override;
    void draw() override;
    void drawAfter() override;
    /// It moves in its visit, once for each drawn frame, not on the scheduler's ticks.
    void update(float) override {}
    void onTouchBegan(const TouchEvent*) override {}

protected:
    /// Autoreleased.
    virtual PanelContainer* createPanelContainer();
    virtual void drawSlider(Graphics2D* g);

    Rectangle2D viewPort_;
    Rectangle2D targetRect_;
    Rectangle2D pageRect_;

private:
    friend class PanelContainer;

    static constexpr int16_t kNoPage = -1;

    bool scrolls() const { return scrollX_ || scrollY_; }
    engine::Point offset() const { return {viewPort_.x, viewPort_.y}; }
    /// The view port as it is drawn: an axis that does not scroll stays at 0.
    engine::Rect shownRect() const;
    engine::Point originInContent(const engine::Node& node);
    void jumpTo(engine::Point corner);
    void placeContainer();
    void processViewValue();

    void processTouchDown(engine::Point point);
    void processDownMove(engine::Point point);
    bool tryStartMoving(engine::Point point);
    void processTouchUp(engine::Point point);
    bool releasesToPage();
    void releaseToPage(engine::Point point);
    float pageTurnShift(float speed, float dragged, float pageLength) const;
    engine::Node* touchedChildInside();
    void cancelTouchedChild();
    void endTouch();
    UICompoment* draggedContent();
    void dragTouchedChild();
    void stepLongHold();

    void stepMotion();
    void processInertia();
    void processElasticity();
    bool springToward(float& value, float target);
    void processComplete();
    void settle();
    void clampViewPort();

    engine::Ref<PanelContainer> container_;
    ListenerSlot<UIScrollViewDelegate> delegate_;
    std::function<void(engine::Node*)> moveComplete_;
    std::function<void(engine::Node*, bool)> moveCompleteWithCause_;
    State state_ = State::Idle;
    uint32_t renderedChildren_ = 0;

    bool scrollX_ = true;
    bool scrollY_ = true;
    bool elastic_ = true;
    bool autoHideComponents_ = true;
    bool swallowsTouches_ = false;
    float dragThreshold_ = 15;
    float scrollAcceleration_ = 0.9f;
    float elasticityTime_ = 4;
    uint32_t stepX_ = 0;
    uint32_t stepY_ = 0;

    engine::Ref<engine::Node> touchedChild_;
    int fingerId_ = 0;
    engine::Point dragOrigin_; ///< The view port's corner when the finger came down.
    engine::Point dragAnchor_; ///< The finger's place that belongs to that corner.
    engine::Point lastPoint_;
    engine::Point velocity_; ///< Of the view port, so opposite to the finger's.
    bool moving_ = false;
    bool noDragSinceCompletion_ = true;

    bool alignPage_ = false;
    bool turnByDistance_ = false;
    bool turnWhileDragging_ = false;
    float turnDistance_ = 0;
    float speedToChangePage_ = 50;
    int16_t targetPage_ = kNoPage;

    std::unique_ptr<UILayerRect> verticalBar_;
    std::unique_ptr<UILayerRect> horizontalBar_;
    bool showSlider_ = true;
    float sliderThickness_ = 8;
    float fadeTime_ = 30;
    float fadeCounter_ = 0;

    engine::Point targetPoint_;
    engine::Point targetOrigin_;
    float targetDegree_ = -1;
};

} // namespace qv
