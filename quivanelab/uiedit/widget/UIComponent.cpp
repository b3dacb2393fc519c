/*
 * Carries a component's action and decides which touches the component accepts. setAction puts a
 * named Action in place, and doAction wraps it in an ActionEvent that goes first to the single
 * listener and then to actionDelegate. A touch that begins is tested against the UI parents if
 * setTouchInParents asked for it, then by the base class; a release is tested against a parent
 * container that is being dragged, then by the base class.
 */
#include "quivanelab/uiedit/widget/UIComponent.h"

#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIResourcesManage.h"
#include "quivanelab/uiedit/widget/UIContainer.h"

namespace ui {
namespace {

constexpr int kBackgroundZOrder = -1;

bool covers(const engine::Node& node, engine::Point worldPoint) {
    return engine::Rect({}, node.getContentSize()).contains(node.convertToNodeSpace(worldPoint));
}

} // namespace

UIComponent* UIComponent::create() {
    return engine::create<UIComponent>();
}

UIComponent* UIComponent::create(uint16_t width, uint16_t height) {
    return engine::create<UIComponent>(width, height);
}

UIComponent::~UIComponent() {
    action_.reset();
    actionDelegate.clear();
}

void UIComponent::setContentSize(engine::Size size) {
    Node::setContentSize(size);
}

void UIComponent::onEnter() {
    UICompoment::onEnter();
}

void UIComponent::onExit() {
    UICompoment::onExit();
}

void UIComponent::draw() {
    UICompoment::draw();
}

void UIComponent::setLayerRect(std::unique_ptr<qv::UILayerRect> background) {
    UICompoment::setLayerRect(std::move(background));
}

void UIComponent::setAction(const std::string& name) {
    action_ = engine::makeRef<Action>(name);
}

void UIComponent::setAction(const std::string& name, ActionListener* listener) {
    setAction(name);
    addActionListener(listener);
}

void UIComponent::setEventActionByTag(intptr_t tag, ActionListener* listener, const std::string& name) {
    // setAction comes first because it creates the object the tag is written to; an earlier action
    // is replaced, not changed.
    setAction(name, listener);
    action_->setActionData(tag);
}

void UIComponent::doAction() {
    // Both references last for the whole call: the listener may drop the last other reference to
    // this component or set another action, and the event and actionDelegate are still used after
    // it.
    const engine::Ref<UIComponent> alive = this;
    const engine::Ref<Action> action = action_;
    ActionEvent event(this, action);
    if (ActionListener* listener = actionListener_.get())
        listener->itemAction(this, &event);
    actionDelegate(this, &event);
}

void UIComponent::setTouchInParents(bool inParent, bool allParents) {
    touchInParent_ = inParent;
    touchInAllParents_ = allParents;
}

engine::Point UIComponent::worldPointOf(const qv::TouchEvent& event) const {
    return convertToWorldSpace({event.localPoint.x, event.localPoint.y});
}

bool UIComponent::isTouchInside(const qv::TouchEvent& event) const {
    return includeBounds(event.localPoint.x, event.localPoint.y);
}

bool UIComponent::checkTouchInParent(const qv::TouchEvent& event) const {
    const engine::Point worldPoint = worldPointOf(event);
    for (const UICompoment* parent = getUIParent(); parent; parent = parent->getUIParent()) {
        if (!covers(*parent, worldPoint))
            return false;
        // Without touchInAllParents_ the nearest UI parent alone decides. With no UI parent the
        // loop never runs and the touch passes.
        if (!touchInAllParents_)
            break;
    }
    return true;
}

bool UIComponent::checkTouchInParent(engine::Point worldPoint) const {
    return getParent() && covers(*getParent(), worldPoint);
}

bool UIComponent::testCacheTouch(const qv::TouchEvent& event) {
    return (!touchInParent_ || checkTouchInParent(event)) && UICompoment::testCacheTouch(event);
}

bool UIComponent::testCacheTouchEnded(const qv::TouchEvent& event) {
    const auto* container = dynamic_cast<const UIContainer*>(getParent());
    const bool dragged = container && container->isDragType() && container->getInMoveState();
    if (dragged && !covers(*container, worldPointOf(event)))
        return false;
    // The base's testCacheTouch is called by name, so a release skips the parent check made above
    // for a touch that begins.
    return UICompoment::testCacheTouch(event);
}

void UIComponent::setLayerRect(std::unique_ptr<qv::UILayerRect> background, const std::string& directory) {
    // The image name is read here because the move below empties the pointer. A null background
    // goes straight to the base.
    if (background && background->style == qv::UILayerStyle::Back4Center)
        addBackgroundSprite(background->getImgName(), directory);
    UICompoment::setLayerRect(std::move(background));
}

void UIComponent::addBackgroundSprite(const std::string& imageName, const std::string& directory) {
    engine::Sprite* sprite = UIResourcesManage::spriteWithFrameName(imageName, false);
    if (!sprite)
        sprite = UIResourcesManage::create(directory + "/" + imageName, false);
    if (!sprite)
        return;
    sprite->setScaleY(-1);
    sprite->setPosition(getContentSize().centre());
    // The tag keeps the sprite out of the content that a UIContainer measures and moves; the
    // negative z-order puts it behind children at 0.
    addChild(sprite, kBackgroundZOrder, kBackgroundTag);
}

} // namespace ui
