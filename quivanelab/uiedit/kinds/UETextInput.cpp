/*
 * Wraps a text field that fills the component. onRead picks the font, creates the field and adds
 * it as a child; getText and setEnable then act on the field, while the colour, password and
 * read-only settings are just stored.
 */
#include "quivanelab/uiedit/kinds/UETextInput.h"

#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/uiedit/Attributes.h"
#include "quivanelab/uiedit/UIEdit.h"

namespace qv_uiedit {
namespace {

constexpr int kTouchPriority = -128;

} // namespace

UETextInput::UETextInput() = default;
UETextInput::~UETextInput() = default;

void UETextInput::onRead(UIEdit& reader, const qv::XMLNode& element) {
    UEComponent::onRead(reader, element);
    const Attributes attributes(element);
    textColor_ = attributes.color("textColor");
    password_ = attributes.flag("isPassword");
    readOnly_ = attributes.flag("is_readonly");

    const std::string& fontText = attributes.text("textFont");
    // Whichever font is chosen, its size is the fallback for "textFontSize".
    const qv::Font font = fontText.empty() ? reader.getDefaultFont() : reader.toFont(fontText);
    const auto size = float(attributes.fontSize("textFontSize", font.size));
    field_ = engine::makeRef<qv::SimpleTextInput>(attributes.text("Text"), font.face, size);
    field_->setLayerRect(nullptr);
    field_->setSize(getWidth(), getHeigh());
    field_->setEnable(true, kTouchPriority, true);
    addChild(field_);
}

std::string UETextInput::getText() const {
    return field_ ? field_->getText() : "";
}

qv::SimpleTextInput* UETextInput::getTextField() const {
    return field_;
}

void UETextInput::setEnable(bool enabled, int priority, bool swallow) {
    // Before the field exists, as during UEComponent::onRead on a first read, a call has no
    // effect.
    if (field_)
        field_->setEnable(enabled, priority, swallow);
}

bool UETextInput::checkOwnNode(const engine::Node* node) const {
    // Before the read field_ is null too, and a null node must not count as the input's own.
    return node && node == field_.get();
}

} // namespace qv_uiedit
