#include "quivanelab/uiedit/widget/UIButtonControl.h"

#include "engine/text/LabelTTF.h"
#include "engine/texture/Texture2D.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace ui {
namespace {

using engine::Node;
using engine::Tintable;

enum ChildTag { kNormalTag = 1, kSelectedTag, kDisabledTag, kLabelTag };
enum ZOrder { kImageZOrder, kLabelZOrder };
constexpr int kSelectEffectTag = 255;
constexpr int kUnselectEffectTag = 4095;
constexpr int kTouchPriority = -128;

void show(Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

Tintable* tintable(Node* node) {
    return dynamic_cast<Tintable*>(node);
}

void tint(Node* node, std::optional<engine::Color3> color) {
    if (Tintable* target = tintable(node); target && color)
        target->setColor(*color);
}

Node* uprightFrame(const char* name) {
    Node* sprite = name ? UIResourcesManage::spriteWithFrameName(name, false) : nullptr;
    if (sprite)
        sprite->setScaleY(-1);
    return sprite;
}

Node* picture(const char* file) {
    return file ? UIResourcesManage::create(file, false) : nullptr;
}

UIButtonControl* buttonWith(Node* normal, Node* selected, Node* disabled) {
    auto* button = engine::create<UIButtonControl>();
    button->initFromNormalImg(normal, selected, disabled);
    return button;
}

} // namespace

UIButtonControl* UIButtonControl::create() {
    return buttonWith(nullptr, nullptr, nullptr);
}

UIButtonControl* UIButtonControl::buttonWithSpriteFrameName(const char* normal, const char* selected,
                                                            const char* disabled) {
    return buttonWith(uprightFrame(normal), uprightFrame(selected), uprightFrame(disabled));
}

UIButtonControl* UIButtonControl::buttonWithFileName(const char* normal, const char* selected,
                                                     const char* disabled) {
    return buttonWith(picture(normal), picture(selected), picture(disabled));
}

UIButtonControl::UIButtonControl() = default;
UIButtonControl::~UIButtonControl() = default;

bool UIButtonControl::initFromNormalImg(Node* normal, Node* selected, Node* disabled) {
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setEnable(true, kTouchPriority, true);
    return true;
}

void UIButtonControl::install(Part& part, Node* node, int zOrder, int tag, bool visible) {
    if (part == node)
        return;
    if (node) {
        node->setVisible(visible);
        node->setPosition(getContentSize().centre());
        addChild(node, zOrder, tag);
    }
    if (const Part previous = std::exchange(part, node))
        removeChild(previous);
}

void UIButtonControl::setNormalImage(Node* image) {
    if (image && getContentSize().width == 0)
        setContentSize(image->getContentSize());
    install(normalImage_, image, kImageZOrder, kNormalTag, true);
}

void UIButtonControl::setSelectedImage(Node* image) {
    install(selectedImage_, image, kImageZOrder, kSelectedTag, false);
}

void UIButtonControl::setDisabledImage(Node* image) {
    install(disabledImage_, image, kImageZOrder, kDisabledTag, false);
}

void UIButtonControl::installLabel(Part& part, Node* label, bool visible) {
    if (label) {
        label->setAnchorPoint({0.5f, 0.5f});
        if (uiPosition_)
            label->setScaleY(-1);
    }
    install(part, label, kLabelZOrder, kLabelTag, visible);
}

void UIButtonControl::setLabel(Node* label) {
    installLabel(label_, label, !selected_);
}

void UIButtonControl::setSelectLabel(Node* label) {
    installLabel(selectLabel_, label, selected_);
}

void UIButtonControl::setText(const std::string& text, engine::Color3 color, float fontSize,
                              const std::string& fontName) {
    auto* label = engine::LabelTTF::create(text, fontName, fontSize);
    label->setColor(color);
    if (engine::Texture2D* texture = label->getTexture())
        texture->setAliasTexParameters();
    text_ = text;
    setLabel(label);
}

void UIButtonControl::setText(const std::string& text) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(label_.get())) {
        label->setString(text);
        text_ = text;
    }
}

void UIButtonControl::setUiPosition(bool uiPosition) {
    uiPosition_ = uiPosition;
    if (uiPosition)
        return;
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image && image->getScaleY() == -1)
            image->setScaleY(1);
    }
}

void UIButtonControl::setSelectLayerOut(std::unique_ptr<qv::UILayerRect> background) {
    selectLayerOut_ = std::move(background);
}

void UIButtonControl::setSelectEffectAction(engine::Action effect, bool keepScale) {
    selectEffect_ = std::move(effect);
    keepScale_ = keepScale;
}

void UIButtonControl::showLabels(bool selected) {
    tint(label_, selected ? selectColor_ : unselectColor_);
    if (selectLabel_) {
        selectLabel_->setVisible(selected);
        show(label_, !selected);
    } else if (!selected) {
        // It is hidden if it was installed while the button was selected; without a select label nothing else
        // would ever show it again.
        show(label_, true);
    }
}

void UIButtonControl::selected() {
    show(disabledImage_, false);
    // Without a selected image or a selected background the normal image keeps its visibility, hidden as
    // well when the disabled look had hidden it.
    if (selectedImage_) {
        show(normalImage_, false);
        show(selectedImage_, true);
    }
    if (selectLayerOut_)
        show(normalImage_, false);
    showLabels(true);
    if (selectEffect_) {
        // Saved only on the way in: a toggle that stays on is selected again at every tap, and saving the
        // grown scale then would leave it grown when it is turned off.
        if (keepScale_ && !selected_)
            savedScale_ = getScale();
        runAction(*selectEffect_, kSelectEffectTag);
    }
    selected_ = true;
}

void UIButtonControl::unselected() {
    show(normalImage_, true);
    show(selectedImage_, false);
    show(disabledImage_, false);
    showLabels(false);
    if (unselectEffect_)
        runAction(*unselectEffect_, kUnselectEffectTag);
    if (keepScale_) {
        // A select effect that is still running would carry the scale away from the restored one.
        stopActionByTag(kSelectEffectTag);
        setScale(savedScale_);
    }
    selected_ = false;
}

void UIButtonControl::setIsEnabled(bool enabled) {
    show(normalImage_, enabled || !disabledImage_);
    show(disabledImage_, !enabled);
    if (!enabled)
        show(selectedImage_, false);
}

void UIButtonControl::setColor(engine::Color3 color) {
    for (Node* image : {normalImage_, selectedImage_, disabledImage_})
        tint(image, color);
}

engine::Color3 UIButtonControl::getColor() const {
    const Tintable* image = tintable(normalImage_);
    return image ? image->getColor() : engine::Color3{};
}

void UIButtonControl::setOpacity(uint8_t opacity) {
    for (Node* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (Tintable* target = tintable(image))
            target->setOpacity(opacity);
    }
}

uint8_t UIButtonControl::getOpacity() const {
    const Tintable* image = tintable(normalImage_);
    return image ? image->getOpacity() : UINT8_MAX;
}

void UIButtonControl::render(qv::Graphics2D* g) {
    const bool aboutToTurnOff = toggle_ && pressed_ && !toggleNoUnselect_ && getLayerRect();
    if (selected_ && selectLayerOut_ && !aboutToTurnOff)
        selectLayerOut_->render(g, 0, 0, getWidth(), getHeigh());
    else
        UIComponent::render(g);
}

void UIButtonControl::onTouchBegan(const qv::TouchEvent*) {
    if (!touchEnable_)
        return;
    if (!toggle_) {
        selected();
        selected_ = true;
    }
    pressed_ = true;
}

void UIButtonControl::onTouchMoved(const qv::TouchEvent* event) {
    if (isPushedDown() && !isTouchInside(*event))
        giveUpPress();
}

void UIButtonControl::onTouchEnded(const qv::TouchEvent*) {
    if (!std::exchange(pressed_, false))
        return;
    if (isPushedDown())
        unselected();
    else if (selected_ && !toggleNoUnselect_)
        return unselected();
    else
        selected();
    stopAllActions();
    doAction();
}

void UIButtonControl::onTouchCancelled(const qv::TouchEvent*) {
    giveUpPress();
}

void UIButtonControl::onNodeTouchForceCancel() {
    UIComponent::onNodeTouchForceCancel();
    giveUpPress();
}

void UIButtonControl::giveUpPress() {
    if (isPushedDown())
        unselected();
    pressed_ = false;
}

} // namespace ui
