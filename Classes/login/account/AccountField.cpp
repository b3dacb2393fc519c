#include "Classes/login/account/AccountField.h"

namespace quivane {
namespace {

/// Ahead of the layout's own components, and swallowing what it takes.
constexpr int kTouchPriority = -128;

} // namespace

AccountField::~AccountField() {
    setInput(nullptr);
}

void AccountField::build(LayoutView layout, int number, const Style& style, qv::IMEListener& listener) {
    auto* canvas = layout.get(numbered("input", number));
    if (!canvas)
        return;
    auto* input = TextInputUI::node("", canvas->getContentSize());
    input->setTag(number);
    input->setEnable(true, kTouchPriority, true);
    input->setTextSize(style.maxCharacters);
    input->getTextField()->setKeyboardType(int(style.keyboard));
    input->getTextField()->setPassword(style.secret);
    canvas->addComponent(input);

    listener_ = &listener;
    setInput(input);
    hint_ = layout.get(numbered("text", number));
}

void AccountField::setInput(TextInputUI* input) {
    if (input_ && listener_)
        input_->removeIMEListener(listener_);
    input_ = input;
    if (input_ && listener_)
        input_->addIMEListener(listener_);
}

void AccountField::setText(const std::string& text) {
    replaceText(text);
    showHintIfEmpty();
}

void AccountField::replaceText(const std::string& text) {
    if (input_)
        input_->setString(text);
}

void AccountField::showHint(bool visible) const {
    if (hint_)
        hint_->setVisible(visible);
}

} // namespace quivane
