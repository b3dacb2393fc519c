#include "quivanelab/ui/text/TextFieldExt.h"

#include "engine/scene/Application.h"

namespace qv {

bool hidingKeyboardEndsInput() {
    const engine::Application* application = engine::Application::current();
    return application && application->getTargetPlatform() == engine::Platform::Tablet;
}

TextFieldExt* TextFieldExt::textFieldWithPlaceHolder(const std::string& placeholder,
                                                     const std::string& fontName, float fontSize) {
    return textFieldWithPlaceHolder(placeholder, {}, engine::TextAlignment::Center, fontName, fontSize);
}

TextFieldExt* TextFieldExt::textFieldWithPlaceHolder(const std::string& placeholder, engine::Size dimensions,
                                                     engine::TextAlignment alignment,
                                                     const std::string& fontName, float fontSize) {
    auto* field = engine::create<TextFieldExt>();
    if (!field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize))
        return nullptr;
    return field;
}

bool TextFieldExt::detachWithIME() {
    if (detaching_)
        return false;
    const engine::Ref<TextFieldExt> alive = this;
    detaching_ = true;
    const bool detached = TextField::detachWithIME();
    detaching_ = false;
    return detached;
}

void TextFieldExt::notify(const KeyboardNotice& notice) {
    // A copy, because the call may destroy the owner, which then clears the original.
    if (const NotifyCallBack callback = notifyCallBack_)
        callback(this, notice);
}

void TextFieldExt::keyboardWillShow(const engine::KeyboardInfo& info) {
    notify({&info, KeyboardNotice::Kind::WillShow});
}

void TextFieldExt::keyboardWillHide(const engine::KeyboardInfo& info) {
    notify({&info, KeyboardNotice::Kind::WillHide});
}

void TextFieldExt::keyboardDidHide(const engine::KeyboardInfo& info) {
    notify({&info, KeyboardNotice::Kind::DidHide});
}

void TextFieldExt::textinputControlWillOk(std::string_view text) {
    resetText(text);
}

void TextFieldExt::textinputControlWillClose(std::string_view) {
    const engine::Ref<TextFieldExt> alive = this;
    detachWithIME();
    notify({nullptr, KeyboardNotice::Kind::ControlWillClose});
}

} // namespace qv
