/*
 * Keeps the focus, the running drag and drop and the clip rectangle for a tree of components, and
 * draws that tree. A component is tied to one stage at a time through adopt(), which focusing and
 * dragging call first. A drag is held in dragged_ from startDragDrop() to stopDragDrop(), which
 * searches the tree for a taker, and visit() paints the dragged component after everything else.
 * Clips are kept in world space: pushClip() saves the current one, clipRect() or setClip() changes
 * it, and popClip() brings it back, so pushes and pops must pair up.
 */
#include "quivanelab/ui/UIStage.h"

#include "engine/gl/MatrixStack.h"
#include "engine/scene/Director.h"
#include "quivanelab/g2d/Graphics2D.h"
#include "quivanelab/ui/ListenerSet.h"
#include "quivanelab/ui/ScissorScope.h"
#include "quivanelab/ui/UICompoment.h"

#include <cmath>

namespace qv {
namespace {

using engine::Director;
using engine::Ref;

Rectangle2D worldRect(const engine::Node& node, float x, float y, float w, float h) {
    // The size is cut to whole points, but one that the transform left a hair short of a whole number keeps
    // that number: cut plainly, it would clip away the last column or row of the component's own content.
    constexpr float kRoundingSlack = 0.01f;
    const engine::Point topLeft = node.convertToWorldSpace({x, y});
    const engine::Point extent = node.convertToWorldSpace({x + w, y + h}) - topLeft;
    const float width = std::floor(std::abs(extent.x) + kRoundingSlack);
    const float height = std::floor(std::abs(extent.y) + kRoundingSlack);
    // World y grows upwards, so the lower edge is the top less the height. A top left of (10, 300)
    // with an extent of (99.995, -50) gives {10, 250, 100, 50}.
    return {topLeft.x, topLeft.y - height, width, height};
}

} // namespace

UIStage::UIStage() {
    const engine::Size size = Director::instance().getWinSize();
    QVNode::setContentSize(size);
    // Starts as the whole window, which gives the first clipRect() something to intersect with.
    clip_ = {0, 0, size.width, size.height};
}

void UIStage::adopt(UICompoment& component) {
    if (component.stage_.lock() == lifetime_)
        return;
    // Runs while stage_ still names the former stage.
    component.leaveStage();
    component.stage_ = lifetime_;
}

// Here and in a drop, the call-backs may close the screen or destroy either component.
void UIStage::setFocuse(UICompoment* component) {
    const Ref<UIStage> alive = this;
    const Ref<UICompoment> next = component;
    if (next)
        adopt(*next);
    // The new focus is in place before onLostFocus() runs. shouldLostFocus() decides only whether
    // that call is made, not whether the focus goes.
    const Ref<UICompoment> previous = std::exchange(focused_, component);
    if (previous && previous->shouldLostFocus())
        previous->onLostFocus();
    // Focusing the focused component again takes its focus away. Otherwise focused_ is compared
    // once more, as onLostFocus() may have moved the focus elsewhere.
    if (previous == component)
        focused_ = nullptr;
    else if (component && focused_ == component && component->shouldFocused())
        component->onFocused();
}

void UIStage::clearFocuse(const UICompoment* component) {
    // Only forgets the component; no focus or drop call-back is made.
    if (focused_ == component)
        focused_ = nullptr;
    if (dragged_ == component)
        dragged_ = nullptr;
}

void UIStage::addDragDropListener(IDragDropListener* listener) {
    if (listener)
        dragDropListeners_.insert(listener);
}

void UIStage::removeDragDropListener(IDragDropListener* listener) {
    dragDropListeners_.erase(listener);
}

void UIStage::startDragDrop(UICompoment* source, const engine::Touch* touch) {
    // Updated even when a drag is running: the scroll view calls this on each finger move, and the
    // early return below leaves just the new position.
    dragPosition_ = touch ? touch->getLocation() : Director::instance().getTouchingPoint();
    if (dragged_ || !source)
        return;
    const Ref<UIStage> alive = this;
    const Ref<UICompoment> sourceAlive = source;
    adopt(*source);
    dragged_ = source;
    source->onStartDragDrop();
    notifyEach(dragDropListeners_,
               [source](IDragDropListener& listener) { listener.onStartDragDrop(source); });
}

void UIStage::stopDragDrop(const engine::Touch* touch, UICompoment* source) {
    const Ref<UIStage> alive = this;
    if (const Ref<UICompoment> dragged = dragged_) {
        Ref<UICompoment> target;
        // Without a touch nothing is offered, and the dragged component and the listeners are told
        // of a null target.
        if (touch)
            offerDrop(*touch, *this, source, target);
        dragged->onStopDragDrop(target);
        notifyEach(dragDropListeners_,
                   [&](IDragDropListener& listener) { listener.onStopDragDrop(target, dragged); });
    }
    dragPosition_ = {};
    // Cleared after the call-backs, so while they run a new startDragDrop() is turned away by the
    // drag still held.
    dragged_ = nullptr;
}

bool UIStage::tryAcceptDragDrop(const engine::Touch* touch, engine::Node* node, UICompoment* source,
                                UICompoment*& target) {
    Ref<UICompoment> found;
    if (!touch || !node || !offerDrop(*touch, *node, source, found))
        return false;
    // It may have left the tree on taking the drop.
    found->retain();
    found->autorelease();
    // The caller gets a plain pointer, kept alive by the autorelease pool once `found` lets go.
    target = found;
    return true;
}

bool UIStage::offerDrop(const engine::Touch& touch, engine::Node& node, UICompoment* source,
                        Ref<UICompoment>& target) {
    auto* component = dynamic_cast<UICompoment*>(&node);
    if (!component || component->isEnableChildren()) {
        // A list of its own, so call-backs that change the tree do not upset the loop. It runs
        // backwards to ask the children drawn last first, and all of them before their parent.
        const engine::ChildList children = node.getChildren();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (offerDrop(touch, **child, source, target))
                return true;
        }
    }
    // The component is asked before the finger's position is tested, so tryAcceptDragDrop() also
    // runs where the finger is not and should only answer.
    if (!component || !component->isEnableAcceptDragDrop() || !component->tryAcceptDragDrop(source) ||
        !component->testCacheTouch(TouchEvent::fromTouchEvent(component, touch)))
        return false;
    target = component;
    component->onAcceptDragDrop(source);
    return true;
}

void UIStage::pushClip() {
    clipStack_.push_back(clip_);
}

void UIStage::popClip() {
    if (clipStack_.empty())
        return;
    clip_ = clipStack_.back();
    clipStack_.pop_back();
    scissorWorld(clip_);
}

void UIStage::clipRect(engine::Node* node, float x, float y, float w, float h) {
    // Can only narrow: a clip from 0 to 100 met by one from 50 to 200 leaves 50 to 100. setClip()
    // replaces the clip and may widen it.
    clip_ = Rectangle2D::intersect(worldRect(*node, x, y, w, h), clip_);
    scissorWorld(clip_);
}

void UIStage::setClip(engine::Node* node, float x, float y, float w, float h) {
    clip_ = worldRect(*node, x, y, w, h);
    scissorWorld(clip_);
}

void UIStage::scissorWorld(const Rectangle2D& rect) {
    Director::instance().setScissorInView(rect.x, rect.y, rect.width, rect.height);
}

void UIStage::visit() {
    if (!isVisible())
        return;
    Graphics2D::getGobal()->setBlend(BLEND_PREMULTIPLIED);
    // The scissor test is put back as it was rather than switched off at the end: a stage inside a clipping
    // component would otherwise leave the rest of that component unclipped.
    const ScissorScope scissor;
    scissorWorld(clip_);
    QVNode::visit();
    // Tested again, because drawing the tree may have hidden the stage or ended the drag.
    if (isVisible() && dragged_)
        drawDraggedObject();
}

void UIStage::drawDraggedObject() {
    const Ref<UICompoment> dragged = dragged_;
    const engine::MatrixScope matrix;
    applyTransform();
    // The finger is stored in world space but drawn under the stage's own transform, so it is
    // converted to match.
    const engine::Point finger = convertToNodeSpace(dragPosition_);
    Graphics2D g;
    g.translate(finger.x, finger.y);
    dragged->renderDragAndDrop(&g);
}

} // namespace qv
