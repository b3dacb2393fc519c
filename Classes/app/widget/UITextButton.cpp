/*
 * Makes an image button from a frame or a file and lays a centred text over it. Both makers share
 * buttonWithSprite, and setText can be called repeatedly, as it first takes the earlier text view
 * away.
 */
#include "Classes/app/widget/UITextButton.h"

#include "Classes/app/widget/GameFont.h"
#include "Classes/app/widget/TextShow.h"
#include "engine/sprite/Sprite.h"
#include "quivanelab/ui/UIResourcesManage.h"

namespace quivane {
namespace {

constexpr uint32_t kTextColor = 0x000000;

} // namespace

UITextButton* UITextButton::buttonWithSpriteFrameName(const std::string& frameName) {
    return buttonWithSprite(ui::UIResourcesManage::spriteWithFrameName(frameName));
}

UITextButton* UITextButton::buttonWithFile(const std::string& path) {
    return buttonWithSprite(ui::UIResourcesManage::create(path));
}

UITextButton* UITextButton::buttonWithSprite(Node* sprite) {
    auto* button = engine::create<UITextButton>();
    return button->createButtonWithEngineNode(sprite, nullptr) ? button : nullptr;
}

void UITextButton::setText(const std::string& text, int fontSize) {
    if (textShow_)
        textShow_->removeFromParent();
    textShow_.reset();
    if (text.empty())
        return;

    TextShow* view = TextShow::node(int(getContentSize().width));
    view->setFont(fontSize, kGameFont);
    view->setText(text, kTextColor, qv::TextAnchor::Center);
    // The view's height is known only once font and text are set, so this comes after them. A view
    // 20 high in a button 60 high sits at 20.
    view->setPosition(0, (getContentSize().height - view->getContentSize().height) / 2);
    addChild(view);
    textShow_ = view;
}

} // namespace quivane
