/*
 * Draws a rectangular container and turns touches on it into clicks or drags. setMoveType picks
 * the behaviour: a click runs a handler or the action when the touch ends, while a drag becomes a
 * delta that dragBy strips to the permitted axis and moveWithinEdges limits and applies to the
 * children. The start of a drag is noted in onNodeTouchBegan before the children are asked for the
 * touch. In one-mover mode the containers share activeContainer, which testCacheTouch claims and
 * the end or cancel of the touch gives up.
 */
#include "quivanelab/uiedit/widget/UIContainer.h"

#include "engine/base/WeakRef.h"
#include "engine/gl/Primitives.h"
#include "engine/scene/Director.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/ScissorScope.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace ui {
namespace {

bool oneMoverMode = false;
/// Empties as the container goes, whatever road removes it.
engine::WeakRef<const UIContainer> activeContainer;

engine::Point toPoint(const qv::Point2D& point) {
    return {point.x, point.y};
}

} // namespace

UIContainer* UIContainer::create() {
    return engine::create<UIContainer>();
}

UIContainer* UIContainer::containerWithSize(float width, float height) {
    UIContainer* container = create();
    container->initWithSize(width, height);
    return container;
}

UIContainer* UIContainer::containerWithNode(Node* node, int tag) {
    UIContainer* container = create();
    container->initWithNode(node, tag);
    return container;
}

UIContainer* UIContainer::containerWithImage(const std::string& path) {
    UIContainer* container = create();
    container->initWithImage(path);
    return container;
}

UIContainer* UIContainer::containerWithSpriteFrame(const std::string& name) {
    UIContainer* container = create();
    container->initWithSpriteFrame(name);
    return container;
}

UIContainer::~UIContainer() = default;

bool UIContainer::init() {
    return UIComponent::init();
}

bool UIContainer::initWithSize(float width, float height) {
    setContentSize({width, height});
    return true;
}

bool UIContainer::initWithNode(Node* node, int tag) {
    if (node) {
        setContentSize(node->getContentSize());
        // The centre comes from the size just copied, so that step has to be first: a node of 200
        // by 100 is placed at (100, 50).
        node->setPosition(getContentSize().centre());
        addChild(node, 0, tag);
    }
    return true;
}

bool UIContainer::initWithImage(const std::string& path) {
    return initWithNode(UIResourcesManage::create(path, false), 0);
}

bool UIContainer::initWithSpriteFrame(const std::string& name) {
    return initWithNode(UIResourcesManage::spriteWithFrameName(name, false), 0);
}

void UIContainer::setColor(engine::Color3 color) {
    // An opacity set earlier survives, since only the colour parts are replaced.
    fill_ = engine::Color4::from(color, fill_.a);
    drawBackColor_ = true;
}

void UIContainer::setContentSize(engine::Size size) {
    UIComponent::setContentSize(size);
}

void UIContainer::onExit() {
    UIComponent::onExit();
}

void UIContainer::onEnter() {
    UIComponent::onEnter();
    if (isDragType())
        childMoveNotify();
}

void UIContainer::draw() {
    if (drawBackColor_) {
        // The fill colour is not premultiplied and needs its own blend; the former one is put back
        // for what is drawn next.
        const engine::BlendFunc outerBlend = engine::gl::blend();
        engine::gl::setBlend(engine::kBlendStraightAlpha);
        engine::gl::fillRect({{}, getContentSize()}, fill_);
        engine::gl::setBlend(outerBlend);
    }
    UIComponent::draw();
}

void UIContainer::visit() {
    if (!scissor_)
        return UIComponent::visit();
    const engine::Point origin = convertToWorldSpace({0, 0});
    const engine::Size size = getContentSize();
    // With uiPosition_ the local origin is the upper edge, while the scissor wants the lower one:
    // an origin at world y 500 and a height of 200 give 300. Otherwise the origin already is the
    // lower edge.
    const float bottom = uiPosition_ ? origin.y - size.height : origin.y;
    const qv::ScissorScope scissor;
    engine::Director::instance().setScissorInView(origin.x, bottom, size.width, size.height);
    UIComponent::visit();
}

void UIContainer::setMoveType(MoveType type, int priority) {
    moveType_ = type;
    if (type == MoveType::None)
        return;
    if (type == MoveType::Click) {
        // A click target takes the touch from what lies beneath it; the touch system ignores both figures.
        constexpr int kBelowScrollers = -130;
        constexpr int kClickPriority = -128;
        return setEnable(true, priority == kBelowScrollers ? kClickPriority : priority, true);
    }
    setEnable(true, priority, false);
    if (isDragType()) {
        scissor_ = true;
        // Called to create the state: moveToOffetY and moveToEndY do nothing until it exists.
        moveState();
        schedule(&UIContainer::updatePosition);
    }
}

void UIContainer::setMoveStaticOneMode(bool oneAtATime) {
    oneMoverMode = oneAtATime;
    if (!oneAtATime)
        activeContainer.reset();
}

void UIContainer::stopBeingActive() {
    // Another container may hold the place by now, and the end of this one's touch must not free
    // it.
    if (activeContainer.is(this))
        activeContainer.reset();
}

bool UIContainer::testCacheTouch(const qv::TouchEvent& event) {
    if (moveType_ == MoveType::None)
        moveType_ = MoveType::Click;
    // Only a container that takes the touch becomes the active one, and it stays so until that touch is over:
    // one that is merely asked, or a click target that is never let go, would keep every other out for good.
    if (oneMoverMode && activeContainer && !activeContainer.is(this))
        return false;
    // Without children there is nothing to drag, but a click target needs none.
    if (getChildrenCount() == 0 && moveType_ != MoveType::Click)
        return false;
    if (!UIComponent::testCacheTouch(event))
        return false;
    if (oneMoverMode)
        activeContainer = this;
    return true;
}

engine::Node* UIContainer::onNodeTouchBegan(const engine::Touch& touch, engine::Event* engineEvent) {
    // testCacheTouch below makes this the active container as a side effect, so the earlier state
    // is noted in order to undo that before the children are asked.
    const bool wasActive = activeContainer.is(this);
    if (isDragType()) {
        const auto event = qv::TouchEvent::fromTouchEvent(this, touch);
        if (testCacheTouch(event)) {
            dragPoint_ = toPoint(event.localPoint);
            inMoveState_ = false;
            childMoveNotify();
        }
    }
    // The children are asked first, and one of them may take the touch; the container becomes the active one
    // again only when its own test, which comes after theirs, lets it take the touch itself.
    if (!wasActive)
        stopBeingActive();
    return UIComponent::onNodeTouchBegan(touch, engineEvent);
}

void UIContainer::onNodeTouchMoved(const engine::Touch& touch, engine::Event* engineEvent) {
    const engine::Ref<UIContainer> alive = this;
    UIComponent::onNodeTouchMoved(touch, engineEvent);
    // Checked after the base call, since what runs there may cancel the touch and empty
    // dragPoint_.
    if (!dragPoint_)
        return;
    const engine::Point point = toPoint(qv::TouchEvent::fromTouchEvent(this, touch).localPoint);
    // exchange stores the new point and hands back the old one: a finger going from y 40 to y 55
    // asks for a move of 15.
    dragBy(point - std::exchange(*dragPoint_, point));
}

void UIContainer::onNodeTouchEnded(const engine::Touch& touch, engine::Event* engineEvent) {
    // Cleared before the base call, whose handlers may release the container; no member is used
    // after it.
    dragPoint_.reset();
    UIComponent::onNodeTouchEnded(touch, engineEvent);
}

void UIContainer::onNodeTouchForceCancel() {
    UIComponent::onNodeTouchForceCancel();
    dragPoint_.reset();
    stopBeingActive();
}

void UIContainer::onTouchBegan(const qv::TouchEvent*) {}

void UIContainer::onTouchMoved(const qv::TouchEvent* event) {
    if (isDragType())
        dragBy(toPoint(event->localPoint) - toPoint(event->previousLocalPoint));
}

void UIContainer::onTouchEnded(const qv::TouchEvent*) {
    const engine::Ref<UIContainer> alive = this;
    // Given up before the click, so a handler already finds the place free.
    stopBeingActive();
    if (moveType_ == MoveType::Click)
        click();
}

void UIContainer::onTouchCancelled(const qv::TouchEvent*) {
    // An ordinary end leaves this flag as it is until the next drag begins, and
    // testCacheTouchEnded of a child reads it; a cancel clears it at once.
    inMoveState_ = false;
    stopBeingActive();
}

void UIContainer::click() {
    // The handler is copied so that it may replace or clear itself through its setter while it
    // runs.
    if (const Handler handler = selectHandler_ ? selectHandler_ : clickCallback_)
        handler(this);
    else
        doAction();
}

void UIContainer::dragBy(engine::Point delta) {
    if (moveType_ == MoveType::Vertical)
        delta.x = 0;
    else if (moveType_ == MoveType::Horizontal)
        delta.y = 0;
    moveWithinEdges(delta);
}

} // namespace ui
