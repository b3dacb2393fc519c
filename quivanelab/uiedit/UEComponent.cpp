/*
 * Applies the attributes shared by the layout components, and provides search, clean-up and a
 * light transform for drawing. `onRead` runs before the children exist and `onReadComplete` after
 * them. Search and clean-up reach the children through the virtual `getComponents`, so a kind that
 * keeps them elsewhere need only override the accessors. `pushAndTransform` and `popTransform`
 * form a pair that shares `fullTransformPushed_` and `lastTranslation_`.
 */
#include "quivanelab/uiedit/UEComponent.h"

#include "engine/base/Reversed.h"
#include "engine/gl/MatrixStack.h"
#include "engine/scene/Director.h"
#include "quivanelab/core/XMLNode.h"
#include "quivanelab/ui/UIScrollView.h"
#include "quivanelab/uiedit/Attributes.h"
#include "quivanelab/uiedit/UIEdit.h"

#include <vector>

namespace qv_uiedit {
namespace {

constexpr uint16_t kUnreadSize = 100;
constexpr uint16_t kLayerImageClip = 8;
/// What layout components are switched with; the toolkit takes the priority and ignores it.
constexpr int kTouchPriority = -128;

UEComponent* asComponent(engine::Node* node) {
    return dynamic_cast<UEComponent*>(node);
}

/// Layouts without "lock" use "enable" as a master switch, and "enable_focus" for the component itself.
void readTouchSwitches(const Attributes& attributes, qv::UICompoment& component) {
    // Without "lock", enable = true, enable_focus = false and enable_childs = true leave the
    // component off and its children on. With "lock", "enable" decides for the component alone and
    // "enable_childs" for the children alone.
    const bool direct = attributes.has("lock");
    const bool enabled = attributes.flag("enable");
    component.setEnable(enabled && (direct || attributes.flag("enable_focus")), kTouchPriority, true);
    component.setEnableChildren((direct || enabled) && attributes.flag("enable_childs"));
}

} // namespace

UEComponent::UEComponent() : UICompoment(kUnreadSize, kUnreadSize) {}

void UEComponent::onRead(UIEdit& reader, const qv::XMLNode& element) {
    const Attributes attributes(element);
    className_ = element.getName();
    name_ = attributes.text("name");
    setClipBounds(attributes.flag("clipbounds"));
    setSize(uint16_t(attributes.integer("width")), uint16_t(attributes.integer("height")));
    setPosition(attributes.number("x"), attributes.number("y"));
    editUserData_ = attributes.text("userData");
    editUserTag_ = attributes.integer("userTag");
    readTouchSwitches(attributes, *this);
    setVisible(attributes.flag("visible"));
    setLayerRect(reader.getLayout(element.findChild("layout"), this));
    uiAnchor_ = qv::stringToUiAnchor(attributes.text("uiAnchor"));
}

void UERoot::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
}

void UEComponent::onReadComplete(UIEdit& reader, const qv::XMLNode& element) {
    // Presence is what counts, so an empty "uiEffect" is passed on too. `addChild` keeps the
    // effect on the component itself, even where `addComponent` is overridden.
    if (const Attributes attributes(element); attributes.has("uiEffect"))
        addChild(reader.getEffectNode(this, attributes.text("uiEffect")));
}

void UEComponent::copyTo(engine::Node* node) {
    // A target of another class gets only what the base copies.
    if (UEComponent* target = asComponent(node)) {
        target->name_ = name_;
        target->editUserData_ = editUserData_;
        target->editUserTag_ = editUserTag_;
        target->reader_ = reader_;
        target->id_ = id_;
        target->uiAnchor_ = uiAnchor_;
    }
    UICompoment::copyTo(node);
}

void UEComponent::setLayerImage(const std::string& name) {
    // Without a reader the background stays as it is.
    if (reader_)
        setLayerRect(
            reader_->createUILayoutRectFormImage(name, qv::UILayerStyle::Back4Center, kLayerImageClip));
}

// Child components

void UEComponent::addComponent(engine::Node* node) {
    addChild(node);
}

void UEComponent::removeComponent(engine::Node* node, bool cleanup) {
    removeChild(node, cleanup);
}

int UEComponent::getComponentCount() {
    return getChildrenCount();
}

engine::ChildList UEComponent::getComponents() {
    return getChildren();
}

UEComponent* UEComponent::findChild(std::string_view name, bool recursive) {
    if (getComponentCount() <= 0)
        return nullptr;
    // The first pass covers all direct children before the second descends, which puts direct
    // matches ahead of deeper ones. The second is depth first: a later branch is searched to its
    // end before an earlier one, so a deep match there beats a shallower one in the earlier
    // branch.
    const engine::ChildList children = getComponents();
    for (Node* node : engine::reversed(children)) {
        if (UEComponent* child = asComponent(node); child && child->name_ == name)
            return child;
    }
    if (!recursive)
        return nullptr;
    for (Node* node : engine::reversed(children)) {
        UEComponent* child = asComponent(node);
        if (UEComponent* found = child ? child->findChild(name, true) : nullptr)
            return found;
    }
    return nullptr;
}

void UEComponent::clearUnUEChirdren(bool recursive) {
    // Sorted into lists first, so that removing nodes does not alter the children while they are
    // being walked. The kind's own pieces go into neither list: they are not removed and not
    // searched.
    std::vector<UEComponent*> components;
    std::vector<Node*> foreign;
    for (Node* node : getComponents()) {
        if (UEComponent* child = asComponent(node))
            components.push_back(child);
        else if (!checkOwnNode(node))
            foreign.push_back(node);
    }
    for (Node* node : foreign)
        removeComponent(node, true);
    if (recursive) {
        for (UEComponent* child : components)
            child->clearUnUEChirdren(true);
    }
}

// Touches and drawing

void UEComponent::giveUpTouchOutside(const qv::TouchEvent& event) {
    if (includeBounds(event.localPoint.x, event.localPoint.y) ||
        engine::Director::instance().freeNodeTouch(this, true))
        return;
    // The touch is a scroll view's, which has only been passing it on.
    for (Node* node = getParent(); node; node = node->getParent()) {
        // The walk goes on to the top, so with nested scroll views each of them forgets this
        // component, not just the nearest.
        if (auto* view = dynamic_cast<qv::UIScrollView*>(node))
            view->forgetTouchedChild(this);
    }
    onNodeTouchForceCancel();
}

bool UEComponent::needsFullTransform() const {
    // A rotation alone does not count: at alpha 1 and scale 1 the component is only moved.
    return getAlpha() != 1 || (transformEnabled_ && (getScaleX() != 1 || getScaleY() != 1));
}

void UEComponent::pushAndTransform() {
    // Remembered for `popTransform` instead of being worked out again there: alpha or scale may
    // change while the component is drawn, and the pop must still match the push.
    fullTransformPushed_ = needsFullTransform();
    if (fullTransformPushed_)
        return UICompoment::pushAndTransform();
    // A position of (50, 40) with an anchor point of (10, 10) moves the matrix by (40, 30). The
    // value is kept because the position, too, may change before the pop.
    lastTranslation_ =
        isAnchorIgnoredForPosition() ? getPosition() : getPosition() - getAnchorPointInPoints();
    engine::modelView().translate(lastTranslation_.x, lastTranslation_.y);
}

void UEComponent::popTransform() {
    if (fullTransformPushed_) {
        fullTransformPushed_ = false;
        return UICompoment::popTransform();
    }
    // No matrix was pushed on this path, so the move is undone by its opposite.
    engine::modelView().translate(-lastTranslation_.x, -lastTranslation_.y);
}

void UEComponent::draw() {
    UICompoment::draw();
}

void UEComponent::visit() {
    UICompoment::visit();
}

} // namespace qv_uiedit
