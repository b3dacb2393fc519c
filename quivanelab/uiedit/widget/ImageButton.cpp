/*
 * Builds a button from one or two nodes and switches between them as a touch goes on. The static
 * makers all end in `createButtonWithEngineNode`, which stores the nodes and then calls `init` to
 * size the button, add the nodes and turn touches on. The touch handlers change the look through
 * `showPressed`, and the action fires only when a touch ends inside.
 */
#include "quivanelab/uiedit/widget/ImageButton.h"

#include "engine/base/Log.h"
#include "engine/sprite/ColorLayer.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace ui {
namespace {

constexpr engine::Point kCentreAnchor{0.5f, 0.5f};
constexpr int kTouchPriority = -128;

} // namespace

ImageButton* ImageButton::buttonWithSpriteFrameName(const std::string& name) {
    engine::log("ImageButton: %s", name.c_str());
    return buttonWithEngineNode(UIResourcesManage::spriteWithFrameName(name, false));
}

ImageButton* ImageButton::buttonWithFile(const std::string& file) {
    return buttonWithEngineNode(UIResourcesManage::create(file));
}

ImageButton* ImageButton::buttonWithFile(const std::string& file, const engine::Rect& region) {
    return buttonWithEngineNode(UIResourcesManage::create(file, region));
}

ImageButton* ImageButton::buttonWithTexture(engine::Texture2D* texture) {
    return buttonWithEngineNode(engine::Sprite::createWithTexture(texture));
}

ImageButton* ImageButton::buttonWithTexture(engine::Texture2D* texture, const engine::Rect& region) {
    return buttonWithEngineNode(engine::Sprite::createWithTexture(texture, region));
}

ImageButton* ImageButton::buttonWithColorRect(engine::Color4 color, float width, float height, bool centred) {
    auto* layer = engine::ColorLayer::create(color, width, height);
    // `setTop` centres a node by its anchor, which moves the layer only when the layer does not
    // ignore its anchor.
    if (centred)
        layer->setIgnoreAnchorForPosition(false);
    return buttonWithEngineNode(layer);
}

ImageButton* ImageButton::buttonWithEngineNode(Node* node, Node* selectNode) {
    // The node's own size becomes the button's, so null has to be caught before it is asked for.
    return node ? buttonWithEngineNode(node, selectNode, node->getContentSize()) : nullptr;
}

ImageButton* ImageButton::buttonWithEngineNode(Node* node, Node* selectNode, engine::Size size) {
    auto* button = engine::create<ImageButton>();
    return button->createButtonWithEngineNode(node, selectNode, size) ? button : nullptr;
}

bool ImageButton::createButtonWithEngineNode(Node* node, Node* selectNode) {
    // Stored before `init`, which reads the nodes from the members.
    buttonSprite_ = node;
    selectSprite_ = selectNode;
    return node && init();
}

bool ImageButton::createButtonWithEngineNode(Node* node, Node* selectNode, engine::Size size) {
    buttonSprite_ = node;
    selectSprite_ = selectNode;
    return node && init(size);
}

bool ImageButton::init() {
    // No button sprite counts as success with nothing set up, so an empty button can be filled in
    // later.
    return !buttonSprite_ || init(buttonSprite_->getContentSize());
}

bool ImageButton::init(engine::Size size) {
    // The size must come before `setTop`, which takes the centre from it: 100 by 40 puts the nodes
    // at (50, 20).
    setContentSize(size);
    setTop(buttonSprite_);
    setTop(selectSprite_);
    if (selectSprite_)
        selectSprite_->setVisible(false);
    setEnable(true, kTouchPriority, true);
    return true;
}

void ImageButton::setTop(Node* decoration) {
    if (!decoration)
        return;
    decoration->setAnchorPoint(kCentreAnchor);
    decoration->setPosition(getContentSize().centre());
    // The flip sets the node upright and replaces any vertical scale it had.
    decoration->setScaleY(-1);
    addChild(decoration);
}

void ImageButton::setBtnContentSize(engine::Size size) {
    setContentSize(size);
    // The sprite is moved, not stretched: a size of 200 by 80 puts it at (100, 40).
    if (buttonSprite_)
        buttonSprite_->setPosition(size.centre());
}

void ImageButton::showPressed(bool pressed) {
    // With a single sprite there is no pressed look, since hiding it would leave the button blank.
    if (!buttonSprite_ || !selectSprite_)
        return;
    buttonSprite_->setVisible(!pressed || multiShow_);
    selectSprite_->setVisible(pressed);
}

void ImageButton::onTouchBegan(const qv::TouchEvent* event) {
    if (!isTouchInside(*event))
        return;
    engine::log("touch ok");
    showPressed(true);
}

void ImageButton::onTouchMoved(const qv::TouchEvent* event) {
    // Sliding out ends the pressed look and sliding back does not restore it, yet a release inside
    // still fires.
    if (!isTouchInside(*event))
        showPressed(false);
}

void ImageButton::onTouchEnded(const qv::TouchEvent* event) {
    // The action may remove the button, and `showPressed` still needs its members afterwards.
    const engine::Ref<ImageButton> alive = this;
    if (isTouchInside(*event))
        doAction();
    showPressed(false);
}

void ImageButton::onTouchCancelled(const qv::TouchEvent*) {
    // A cancelled touch restores the look without firing the action.
    showPressed(false);
}

void ImageButton::onNodeTouchForceCancel() {
    UIButton::onNodeTouchForceCancel();
    showPressed(false);
}

} // namespace ui
