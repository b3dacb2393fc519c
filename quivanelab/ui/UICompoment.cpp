/*
 * Brings touches from the scene tree to the handlers, and draws a subtree under its own alpha and
 * clip. A touch is offered to the children first and then tested here; one that is taken starts
 * the long-tap clock, tells the handlers and asks the stage for the focus. Later moves may hand
 * the component to the stage's drag and drop; otherwise they may shift it, and they reach the
 * handlers. The long-tap clock advances from the draw call, so it stands still while the component
 * is not drawn. The stage is held weakly, so the component can let go of it without searching the
 * tree.
 */
#include "quivanelab/ui/UICompoment.h"

#include "engine/scene/Director.h"
#include "engine/scene/Tintable.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/ui/ListenerSet.h"
#include "quivanelab/ui/ScissorScope.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UILayerRectManager.h"
#include "quivanelab/ui/UIStage.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

using engine::Director;

constexpr float kDragImageScale = 1.5f;

// Null for a null node too, so a caller may pass the parent of a root.
const UICompoment* asComponent(const engine::Node* node) {
    return dynamic_cast<const UICompoment*>(node);
}

/// A length beyond 16 bits reads as the largest: a wrapped one would clip a tall list to its first rows.
uint16_t wholePoints(float length) {
    // 70000 gives 65535, -3 gives 0, and a fraction is cut off, so 99.9 gives 99. Without the
    // clamp, converting a float that is out of range is undefined.
    return uint16_t(std::clamp(length, 0.0f, float(UINT16_MAX)));
}

} // namespace

// The manager receives a component that is still being built: its size is not set yet, and the
// members declared after the background have no values, so neither may be read there.
UICompoment::UICompoment(uint16_t width, uint16_t height)
    : background_(UILayerRectManager::getInstance()->getDefaultRect(this)) {
    QVNode::setContentSize({width, height});
}

UICompoment::~UICompoment() {
    leaveStage();
}

void UICompoment::onEnter() {
    QVNode::onEnter();
    if (UIStage* stage = getUIStage())
        stage->adopt(*this);
}

void UICompoment::onExit() {
    QVNode::onExit();
    leaveStage();
}

// Works from the stored stage and not from the tree, because the destructor may run when no parent
// is left. Emptying the pointer first makes a second call do nothing, as when the destructor
// follows onExit.
void UICompoment::leaveStage() {
    if (const auto stage = std::exchange(stage_, {}).lock())
        stage->clearFocuse(this);
}

void UICompoment::setSize(uint16_t width, uint16_t height) {
    setContentSize({width, height});
}

uint16_t UICompoment::getWidth() const {
    return wholePoints(getContentSize().width);
}

uint16_t UICompoment::getHeigh() const {
    return wholePoints(getContentSize().height);
}

bool UICompoment::includeBounds(float x, float y) const {
    return engine::Rect({}, getContentSize()).contains({x, y});
}

// The point passes through GL coordinates because that is the form convertToNodeSpace takes, while
// view coordinates grow downward.
Point2D UICompoment::screenToLocal(engine::Point screenPoint) const {
    const engine::Point local = convertToNodeSpace(Director::instance().convertToGL(screenPoint));
    return {local.x, local.y};
}

bool UICompoment::isScreenPointInClipBounds(engine::Point screenPoint) const {
    for (const Node* node = this; node; node = node->getParent()) {
        const UICompoment* component = asComponent(node);
        // Nodes that do not clip are passed over, so a child that sticks out of a plain parent is
        // not refused here.
        if (!component || !component->clipBounds_)
            continue;
        const Point2D local = component->screenToLocal(screenPoint);
        if (!component->includeBounds(local.x, local.y))
            return false;
    }
    return true;
}

bool UICompoment::isEnableInSceneGraph() const {
    if (!enabled_)
        return false;
    // A component's own childrenEnabled_ does not count against itself, only that of its ancestors
    // does. Plain nodes in between must still be visible and running.
    for (const Node* node = this; node; node = node->getParent()) {
        const UICompoment* parent = asComponent(node->getParent());
        if (!node->isVisible() || !node->isRunning() || (parent && !parent->childrenEnabled_))
            return false;
    }
    return true;
}

UICompoment* UICompoment::getUIParent() const {
    return dynamic_cast<UICompoment*>(getParent());
}

UIStage* UICompoment::getUIStage() const {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* stage = dynamic_cast<UIStage*>(node))
            return stage;
    }
    return nullptr;
}

// A target that is no component gets only what QVNode copies. The background is duplicated, since
// each component owns its own.
void UICompoment::copyTo(engine::Node* node) {
    if (auto* target = dynamic_cast<UICompoment*>(node)) {
        target->clipBounds_ = clipBounds_;
        target->enabled_ = enabled_;
        target->childrenEnabled_ = childrenEnabled_;
        target->setEnableDragDrop(dragDrop_, dragTag_);
        target->acceptsDrops_ = acceptsDrops_;
        target->setLayerRect(background_ ? background_->copy() : nullptr);
    }
    QVNode::copyTo(node);
}

void UICompoment::setEnableDragDrop(bool enabled, int tag) {
    dragDrop_ = enabled;
    dragTag_ = tag;
}

// The shorter overloads leave the long-tap choice as it was last set.
void UICompoment::setEnableDragDrop(bool enabled, int tag, bool onLongTap) {
    setEnableDragDrop(enabled, tag);
    dragOnLongTap_ = onLongTap;
}

void UICompoment::setEnableAcceptDragDrop(bool enabled, int tag) {
    acceptsDrops_ = enabled;
    acceptTag_ = tag;
}

// The set holds bare pointers: a listener added twice is told once, and it must be removed before
// it is destroyed.
void UICompoment::addTouchListener(ITouchListener* listener) {
    if (listener)
        touchListeners_.insert(listener);
}

void UICompoment::removeTouchListener(ITouchListener* listener) {
    touchListeners_.erase(listener);
}

void UICompoment::notifyTouchBegan(const TouchEvent& event) {
    onTouchBegan(&event);
    notifyEach(touchListeners_, [&](ITouchListener& listener) { listener.onTouchBegan(this, &event); });
}

void UICompoment::notifyTouchMoved(const TouchEvent& event) {
    onTouchMoved(&event);
    notifyEach(touchListeners_, [&](ITouchListener& listener) { listener.onTouchMoved(this, &event); });
}

void UICompoment::notifyTouchEnded(const TouchEvent& event) {
    onTouchEnded(&event);
    notifyEach(touchListeners_, [&](ITouchListener& listener) { listener.onTouchEnded(this, &event); });
}

bool UICompoment::testCacheTouch(const TouchEvent& event) {
    // The clip test looks at this component's bounds only if it clips, so its own bounds are
    // tested separately.
    return isEnableInSceneGraph() && isScreenPointInClipBounds(event.screenPoint) &&
           includeBounds(event.localPoint.x, event.localPoint.y);
}

engine::Node* UICompoment::onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) {
    // A child that takes the touch ends the search, and the touch state of this component stays as
    // it was.
    if (Node* taker = childrenEnabled_ ? QVNode::onNodeTouchBegan(touch, engineEvent) : nullptr)
        return taker;

    const TouchEvent event = lastTouchEvent_ = TouchEvent::fromTouchEvent(this, touch);
    touchBeginPoint_ = event.localPoint;
    if (!testCacheTouch(event))
        return nullptr;

    if (dragging_ || dragDrop_) {
        beginLocation_ = touch.getLocation();
        grabPoint_ = event.localPoint;
    }
    longTapTimer_ = 0;
    longTap_ = false;

    // A handler may close the screen, which must then not take the focus and with it the keyboard.
    Director::instance().holdDuringDispatch(this);
    notifyTouchBegan(event);
    if (UIStage* stage = isRunning() ? getUIStage() : nullptr)
        stage->setFocuse(this);
    return this;
}

// With long-tap dragging, only a completed long tap counts. Without it, tryStartDragDrop is asked
// on every move, even before the finger has gone far enough, so an override must expect repeated
// calls.
bool UICompoment::wantsDragDrop() {
    return dragOnLongTap_ ? longTap_ : dragDrop_ && tryStartDragDrop();
}

void UICompoment::onNodeTouchMoved(const engine::Touch& touch, engine::Event*) {
    // The stage or a handler called below may drop the last other reference to this component,
    // which has to last until the method returns.
    const engine::Ref<UICompoment> alive = this;
    const TouchEvent event = lastTouchEvent_ = TouchEvent::fromTouchEvent(this, touch);
    if (wantsDragDrop()) {
        UIStage* stage = getUIStage();
        // Despite its name, getDragDropDuration is used as a distance in local units: from (10,
        // 10) to (13, 14) the finger has gone 5. Until the limit is reached, the move goes to the
        // handlers as usual.
        const float distance =
            std::hypot(event.localPoint.x - grabPoint_.x, event.localPoint.y - grabPoint_.y);
        if (stage && distance >= stage->getDragDropDuration())
            return stage->startDragDrop(this, &touch);
    } else if (dragging_ && getParent()) {
        // Taking off the grab point keeps the same spot under the finger: with the finger at (200,
        // 150) in the parent and a grab at (20, 10), the position becomes (180, 140).
        setPosition(touch.getLocationIn(*getParent()) - engine::Point(grabPoint_.x, grabPoint_.y));
    }
    notifyTouchMoved(event);
}

void UICompoment::onNodeTouchEnded(const engine::Touch& touch, engine::Event*) {
    const engine::Ref<UICompoment> alive = this;
    // A long tap lifts the component even where drag and drop itself is off, so the release drops whatever
    // the stage is dragging: asking for the flag as well would leave that drag hanging over the screen.
    if (UIStage* stage = getUIStage(); stage && stage->getDraggedObject() == this)
        return stage->stopDragDrop(&touch, this);

    const TouchEvent event = lastTouchEvent_ = TouchEvent::fromTouchEvent(this, touch);
    if (testCacheTouchEnded(event)) {
        // Cleared before the handlers run, so isLongTap() already answers false in onTouchEnded.
        endLongTap();
        notifyTouchEnded(event);
    } else {
        onTouchCancelled(&event);
        Director::instance().freeNodeTouch(this, false);
    }
}

// Runs once for each draw and adds the tick time. With the default 1.5 seconds and ticks of 0.5,
// the third tick completes the long tap.
void UICompoment::stepLongTap() {
    if (longTapSeconds_ <= 0)
        return;
    const Director& director = Director::instance();
    // A finger that has been lifted or taken by another node ends the count, whichever way the
    // touch was lost.
    if (!director.IsGetTouchingNode(this))
        return endLongTap();
    longTapTimer_ += director.getTickTime();
    if (longTapTimer_ < longTapSeconds_)
        return;
    longTapTimer_ = kLongTapIdle;
    longTap_ = true;
    if (UIStage* stage = dragOnLongTap_ && tryStartDragDrop() ? getUIStage() : nullptr)
        stage->startDragDrop(this, heldTouch_);
}

void UICompoment::endLongTap() {
    longTapTimer_ = kLongTapIdle;
    longTap_ = false;
}

void UICompoment::setLayerRect(std::unique_ptr<UILayerRect> background) {
    // Two unique pointers would hold one object here. Without the release, the parameter would
    // delete on return what the component still uses.
    if (background && background.get() == background_.get()) {
        // Set again: it is already ours.
        (void)background.release();
        return;
    }
    background_ = std::move(background);
}

uint16_t UICompoment::getBorderSize() const {
    return background_ ? background_->borderWidth : 0;
}

void UICompoment::visit() {
    if (!isVisible())
        return;
    Graphics2D* g = Graphics2D::getGobal();
    // The renderer's alpha is shared by everything drawn, so the former value is kept and put
    // back, or later siblings would fade as well.
    const float outerAlpha = g->mulAlpha(alpha_);
    if (clipBounds_)
        visitClipped();
    else
        QVNode::visit();
    g->setAlpha(outerAlpha);
}

void UICompoment::visitClipped() {
    // The reference keeps the stage alive through the visit, so that the clip pushed on it can be
    // popped again.
    if (const engine::Ref<UIStage> stage = getUIStage()) {
        stage->pushClip();
        stage->clipRect(this, 0, 0, getWidth(), getHeigh());
        QVNode::visit();
        stage->popClip();
    } else {
        // Narrowed to the clip already in force, and put back after: switching the test off here would leave
        // the rest of a clipping component around this one unclipped.
        const ScissorScope scissor;
        // The scope has to be opened before this call, since it records the outer rectangle that
        // this one overwrites and the next line cuts it to.
        clipLocalBounds();
        scissor.keepInsideOuter();
        QVNode::visit();
    }
}

void UICompoment::clipLocalBounds() {
    const engine::Point topLeft = convertToWorldSpace({0, 0});
    // World y grows upward while local y grows downward, and the scissor starts at its lower edge:
    // a top at 300 with a height of 100 gives 200.
    Director::instance().setScissorInView(topLeft.x, topLeft.y - getHeigh(), getWidth(), getHeigh());
}

void UICompoment::draw() {
    Graphics2D* g = Graphics2D::getGobal();
    render(g);
    stepLongTap();
    setNativeChildrenAlpha(g->getAlpha());
}

void UICompoment::drawAfter() {
    // With an alpha of 0.5 inside another 0.5, draw gave the native children an opacity of 63, for
    // 0.25; here they get 127, for the component's own 0.5.
    QVNode::drawAfter();
    setNativeChildrenAlpha(alpha_);
}

void UICompoment::setNativeChildrenAlpha(float alpha) {
    if (!nativeAlpha_ || Graphics2D::getGobal()->getAlpha() == 1)
        return;
    // An alpha above whole does not fit in a byte, and reads as whole.
    const auto opacity = uint8_t(std::clamp(alpha, 0.0f, 1.0f) * 255);
    // Child components are left out because they multiply in the alpha when they are visited
    // themselves.
    for (Node* child : getChildren()) {
        if (auto* tintable = asComponent(child) ? nullptr : dynamic_cast<engine::Tintable*>(child))
            tintable->setOpacity(opacity);
    }
}

void UICompoment::render(Graphics2D* g) {
    if (background_)
        background_->render(g, 0, 0, getWidth(), getHeigh());
}

void UICompoment::renderDragAndDrop(Graphics2D* g) {
    g->translate(float(-getWidth() / 2), float(-getHeigh() / 2));
    g->scale(kDragImageScale, kDragImageScale);
    visitSelf();
}

} // namespace qv
