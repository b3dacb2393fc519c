#pragma once

// The node that all UI is made of. It has a size, a framed background, touch handling with listeners, and an
// alpha and a clip for its subtree; focus and drag and drop go through the UIStage above it.
// Its space runs from (0, 0) at the top left to (width, height).

#include "quivanelab/g2d/QVNode.h"
#include "quivanelab/ui/TouchEvent.h"

#include <cstdint>
#include <memory>
#include <set>

namespace engine {
class TouchDelegate;
}

namespace qv {

class Graphics2D;
class UILayerRect;
class UIStage;

class UICompoment : public QVNode {
public:
    UICompoment(uint16_t width, uint16_t height);
    ~UICompoment() override;

    // Geometry and the tree.

    virtual void setSize(uint16_t width, uint16_t height);
    uint16_t getWidth() const;
    uint16_t getHeigh() const;
    /// The edges count as inside.
    bool includeBounds(float x, float y) const;
    /// From view coordinates.
    Point2D screenToLocal(engine::Point screenPoint) const;

    /// Clips the drawing and the touches of the subtree to this component.
    void setClipBounds(bool clip) { clipBounds_ = clip; }
    bool isClipBounds() const { return clipBounds_; }
    /// Whether this component and every ancestor that clips contain the point.
    bool isScreenPointInClipBounds(engine::Point screenPoint) const;

    UICompoment* getUIParent() const;
    /// The nearest stage above, or null.
    UIStage* getUIStage() const;

    /// Copies the look and the touch settings, but no listeners, alpha, dragging or long-tap settings.
    void copyTo(engine::Node* node) override;

    // Touches.

    /// A new component takes no touches. Who gets one follows from the tree alone: the other two arguments
    /// are ignored.
    void setEnable(bool enabled, int /*priority*/ = 0, bool /*swallow*/ = true) { enabled_ = enabled; }
    bool isEnable() const { return enabled_; }
    void setEnableChildren(bool enabled) { childrenEnabled_ = enabled; }
    bool isEnableChildren() const { return childrenEnabled_; }
    /// Enabled, shown in the running scene, and below no component whose children are disabled.
    bool isEnableInSceneGraph() const;
    virtual void setTouchPriority(int) {}

    /// Components are not registered with the targeted dispatch.
    engine::TouchDelegate* getTouchDelegate() const { return nullptr; }
    virtual void touchDelegateRetain() { retain(); }
    virtual void touchDelegateRelease() { release(); }

    /// Listeners are not owned, and are told in no particular order.
    virtual void addTouchListener(ITouchListener* listener);
    virtual void removeTouchListener(ITouchListener* listener);

    /// The hit test.
    virtual bool testCacheTouch(const TouchEvent& event);
    /// Whether a release ends a tap; if not, the touch is cancelled.
    virtual bool testCacheTouchEnded(const TouchEvent&) { return true; }

    virtual void onTouchBegan(const TouchEvent*) {}
    virtual void onTouchMoved(const TouchEvent*) {}
    virtual void onTouchEnded(const TouchEvent*) {}
    virtual void onTouchCancelled(const TouchEvent*) {}

    /// Of the latest touch that was offered, whether it was taken or not.
    Point2D getTouchBeginPoint() const { return touchBeginPoint_; }
    float getTouchX() const { return lastTouchEvent_.localPoint.x; }
    float getTouchY() const { return lastTouchEvent_.localPoint.y; }

    /// 0 or less turns long taps off.
    void setLongTapSeconds(float seconds) { longTapSeconds_ = seconds; }
    bool isLongTap() const { return longTap_; }

    engine::Node* onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onNodeTouchMoved(const engine::Touch& touch, engine::Event* engineEvent) override;
    void onNodeTouchEnded(const engine::Touch& touch, engine::Event* engineEvent) override;

    // Focus. The two questions only decide whether the call-back is made.

    virtual bool shouldFocused() { return true; }
    virtual bool shouldLostFocus() { return true; }
    virtual void onFocused() {}
    virtual void onLostFocus() {}

    // Dragging moves the component itself; drag and drop carries its image to a target.

    void setEnableDragging(bool enabled) { dragging_ = enabled; }
    bool isEnableDragging() const { return dragging_; }

    void setEnableDragDrop(bool enabled) { dragDrop_ = enabled; }
    void setEnableDragDrop(bool enabled, int tag);
    void setEnableDragDrop(bool enabled, int tag, bool onLongTap);
    bool isEnableDragDrop() const { return dragDrop_; }
    int getDragDropTag() const { return dragTag_; }

    /// The tags are for listeners to compare.
    void setEnableAcceptDragDrop(bool enabled) { acceptsDrops_ = enabled; }
    void setEnableAcceptDragDrop(bool enabled, int tag);
    bool isEnableAcceptDragDrop() const { return acceptsDrops_; }
    int getAcceptDragDropTag() const { return acceptTag_; }

    virtual bool tryStartDragDrop() { return true; }
    virtual void onStartDragDrop() {}
    /// The target is null when nothing took the drop.
    virtual void onStopDragDrop(UICompoment* /*target*/) {}
    virtual bool tryAcceptDragDrop(UICompoment* /*source*/) { return true; }
    virtual void onAcceptDragDrop(UICompoment* /*source*/) {}

    // Drawing.

    /// Null removes the background.
    virtual void setLayerRect(std::unique_ptr<UILayerRect> background);
    UILayerRect* getLayerRect() const { return background_.get(); }
    uint16_t getBorderSize() const;

    /// Multiplies into the renderer's alpha for the whole subtree.
    virtual void setAlpha(float alpha) { alpha_ = alpha; }
    virtual float getAlpha() const { return alpha_; }
    /// Also applies the alpha as the opacity of the children that are sprites or labels.
    virtual void setSupportNativeAlpha(bool support) { nativeAlpha_ = support; }
    virtual bool isSupportNativeAlpha() const { return nativeAlpha_; }

    /// Draws the background; subclasses draw their content here.
    virtual void render(Graphics2D* g);
    /// Draws the enlarged image that follows the finger, about the origin.
    virtual void renderDragAndDrop(Graphics2D* g);
    /// Sets the scissor to the bounds, where there is no stage to do it.
    virtual void clipLocalBounds();

    void visit() override;
    void draw() override;
    void drawAfter() override;

    void onEnter() override;
    void onExit() override;

    // These hooks stay as the nodes below have them.
    void update(float seconds) override { engine::Node::update(seconds); }
    void onEnterTransitionDidFinish() override { QVNode::onEnterTransitionDidFinish(); }
    void pushAndTransform() override { QVNode::pushAndTransform(); }
    void popTransform() override { QVNode::popTransform(); }

protected:
    static constexpr float kLongTapIdle = -1;

    /// Call `onTouch...` and then the listeners.
    void notifyTouchBegan(const TouchEvent& event);
    void notifyTouchMoved(const TouchEvent& event);
    void notifyTouchEnded(const TouchEvent& event);

    TouchEvent lastTouchEvent_;
    Point2D touchBeginPoint_;
    float longTapSeconds_ = 1.5f;
    float longTapTimer_ = kLongTapIdle;
    bool longTap_ = false;
    /// The touch that a long tap starts its drag with, for subclasses that track theirs.
    const engine::Touch* heldTouch_ = nullptr;
    /// Where the finger came down, in this component and in GL coordinates. Only set when it can be dragged.
    Point2D grabPoint_;
    engine::Point beginLocation_;

private:
    friend class UIStage;

    bool wantsDragDrop();
    void stepLongTap();
    void endLongTap();
    void setNativeChildrenAlpha(float alpha);
    void visitClipped();
    void leaveStage();

    std::set<ITouchListener*> touchListeners_;
    std::unique_ptr<UILayerRect> background_;
    /// The stage that may be pointing at this component.
    std::weak_ptr<UIStage> stage_;
    float alpha_ = 1;
    int dragTag_ = 0;
    int acceptTag_ = 0;
    bool clipBounds_ = false;
    bool enabled_ = false;
    bool childrenEnabled_ = true;
    bool dragging_ = false;
    bool dragDrop_ = false;
    bool dragOnLongTap_ = false;
    bool acceptsDrops_ = false;
    bool nativeAlpha_ = false;
};

} // namespace qv
