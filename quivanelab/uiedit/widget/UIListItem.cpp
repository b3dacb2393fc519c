/*
 * Handles the taps, the selection and the pressed look of a list item. UIListBaseItem wraps one
 * content node: a touch that begins inside shows the effect node, and a release inside selects the
 * item, runs its handler and fires its action, in that order. A finger that wanders too far or a
 * cancel ends the press without any of these. Whichever way the touch goes, the pressed state is
 * left through stopTouching.
 */
#include "quivanelab/uiedit/widget/UIListItem.h"

#include "engine/base/Log.h"

#include <cmath>

namespace ui {
namespace {

/// A finger that moves further than this along either axis is no longer tapping.
constexpr float kTapSlop = 20;

} // namespace

void UIListItem::setSelected(bool selected, bool /*byTouch*/) {
    const engine::Ref<UIListItem> alive = this;
    if (selected && selected_)
        selectAgain();
    if (SelectedListner* listener = selected ? listener_.get() : nullptr)
        listener->itemSelected(this);
    // Written last, so selectAgain and the listener still meet the former state; the reference
    // above keeps the item alive for this write.
    selected_ = selected;
}

void UIListItem::removeListner(const SelectedListner* listener) {
    if (listener_.is(listener))
        listener_.reset();
}

void UIListItem::setActiveHandle(std::function<void(UIListItem*)> handler) {
    activeHandler_ = std::move(handler);
}

void UIListItem::activate() {
    // A copy is called, so the handler may replace itself through setActiveHandle while it runs.
    if (const auto handler = activeHandler_)
        handler(this);
}

UIListBaseItem* UIListBaseItem::getListItem(Node* content, engine::Point anchor, bool isComponent) {
    auto* item = engine::create<UIListBaseItem>();
    return item->initNode(content, anchor, isComponent) ? item : nullptr;
}

UIListBaseItem* UIListBaseItem::getListItemByComponent(Node* content, engine::Point anchor) {
    return getListItem(content, anchor, true);
}

bool UIListBaseItem::initNode(Node* content, engine::Point anchor, bool isComponent) {
    content_ = content;
    contentAnchor_ = anchor;
    contentIsComponent_ = isComponent;
    // init reads the three fields, so they are set before it. Null content fails here, and
    // getListItem then returns null.
    return content && init();
}

bool UIListBaseItem::init() {
    if (!content_)
        return true;
    setClipBounds(false);
    setContentSize(content_->getContentSize());
    content_->setAnchorPoint(contentAnchor_);
    content_->setPosition(getContentSize().centre());
    if (!contentIsComponent_)
        content_->setScaleY(-1);
    addChild(content_);
    return true;
}

void UIListBaseItem::installHidden(engine::Ref<Node>& part, Node* node) {
    // part already holds the new node when the old one is removed, so passing the same node again
    // does not release it.
    if (const auto previous = std::exchange(part, node))
        removeChild(previous);
    if (node) {
        node->setVisible(false);
        addChild(node);
    }
}

void UIListBaseItem::setSelectedNode(Node* node, bool keepContent, int offsetX, int offsetY) {
    keepContent_ = keepContent;
    nodeOffset_ = {offsetX, offsetY};
    installHidden(selectedNode_, node);
}

void UIListBaseItem::setEffectNode(Node* node) {
    installHidden(effectNode_, node);
}

engine::Point UIListBaseItem::anchorPosition() const {
    const engine::Size size = getContentSize();
    // For a height of 60 and an anchor y of 0.25, a component gets 15 and any other node 30.
    // Fractions are dropped below: 50.5 becomes 50.
    const double down =
        contentIsComponent_ ? size.height * contentAnchor_.y : (1 - 2.0 * contentAnchor_.y) * size.height;
    return {std::trunc(size.width * contentAnchor_.x), std::trunc(down)};
}

void UIListBaseItem::setTouchSize(engine::Size size) {
    setContentSize(size);
    if (content_)
        content_->setPosition(anchorPosition());
    setSize(getWidth(), getHeigh());
}

void UIListBaseItem::setSelected(bool selected, bool byTouch) {
    // Without a selected node the look stays as it is, but the base still records the choice and
    // tells the listener.
    if (selectedNode_) {
        selectedNode_->setVisible(selected);
        if (content_ && !keepContent_)
            content_->setVisible(!selected);
        if (selected)
            selectedNode_->setPosition(anchorPosition() + nodeOffset_);
    }
    UIListItem::setSelected(selected, byTouch);
}

void UIListBaseItem::doTouchEffect() {
    if (!effectNode_ || !content_)
        return;
    effectNode_->setVisible(true);
    if (!contentIsComponent_)
        effectNode_->setScaleY(-1);
    effectNode_->setAnchorPoint(content_->getAnchorPoint());
    effectNode_->setPosition(anchorPosition() + nodeOffset_);
    content_->setVisible(false);
}

void UIListBaseItem::closeTouchEffect() {
    if (effectNode_)
        effectNode_->setVisible(false);
    if (content_)
        content_->setVisible(true);
}

void UIListBaseItem::stopTouching() {
    // The flag is cleared as it is read, so later events of the same touch find the press already
    // over.
    if (std::exchange(touching_, false))
        closeTouchEffect();
}

void UIListBaseItem::onTouchBegan(const qv::TouchEvent* event) {
    if (!isTouchInside(*event))
        return;
    engine::log("touch ok");
    touching_ = true;
    // Kept in world space: a dragged container can carry the item along with the finger, and a
    // local point would then hardly change.
    touchStart_ = worldPointOf(*event);
    doTouchEffect();
}

void UIListBaseItem::onTouchMoved(const qv::TouchEvent* event) {
    const engine::Point moved = worldPointOf(*event) - touchStart_;
    // Fractions are dropped first and each axis counts alone: 20.9 is still a tap, 21 is not, and
    // a move of (20, 20) is.
    if (std::trunc(std::abs(moved.x)) > kTapSlop || std::trunc(std::abs(moved.y)) > kTapSlop)
        stopTouching();
}

void UIListBaseItem::onTouchEnded(const qv::TouchEvent* event) {
    const engine::Ref<UIListBaseItem> alive = this;
    if (touching_ && isTouchInside(*event)) {
        // The point is stored first so that the handlers called next can read it. They may release
        // the item, which alive holds until stopTouching is done.
        setItemTouchPoint({event->localPoint.x, event->localPoint.y});
        setSelected(true, true);
        activate();
        doAction();
    }
    stopTouching();
}

void UIListBaseItem::onTouchCancelled(const qv::TouchEvent*) {
    // A cancelled tap puts the content back as a tap that moved away does: otherwise the pressed look would
    // stay on after a release off a container that was being dragged.
    stopTouching();
}

void UIListBaseItem::onNodeTouchForceCancel() {
    UIListItem::onNodeTouchForceCancel();
    stopTouching();
}

} // namespace ui
