/*
 * Opens one of two layouts and fills it with the texts that the subclass supplies through its
 * virtual getters. The texts are fetched in `init` and not in the constructor, where a virtual
 * call would not reach the subclass. The node getters look controls up by name in the open layout,
 * so both layout files have to use the same names.
 */
#include "Classes/app/input/CommonInputComponent.h"

#include "Classes/net/messages/payment.h"
#include "quivanelab/ui/text/SimpleTextInput.h"
#include "quivanelab/ui/text/TextFieldExt.h"
#include "quivanelab/uiedit/controls/UEPButton.h"
#include "quivanelab/uiedit/controls/UEPLabel.h"
#include "quivanelab/uiedit/controls/UEPTextInput.h"

namespace quivane {
namespace {

constexpr char kTitle[] = "bt";
constexpr char kDescription[] = "tx";
constexpr char kResult[] = "tx0";
constexpr char kInput[] = "sr";

} // namespace

CommonInputComponent::CommonInputComponent() {
    // `onReceived` is virtual, so a subclass gets the reply by overriding it, without registering
    // again.
    replies_.on(msg::CdKeyExchangeRQReply, {this, &CommonInputComponent::onReceived});
}

bool CommonInputComponent::init() {
    const bool opened = getCDKeyParent() ? openLayout("cdkey/ui_cdkey.gui.xml")
                                         : openLayout("cdkey/ui_cdkey1.gui.xml", Presentation::Modal);
    if (!opened)
        return false;
    layout_.setText(kTitle, getTitle());
    layout_.setText(kDescription, getDescription());
    layout_.setText(kButton, getButtonName());
    // If the field is not found, the limit and placeholder are skipped and `init` still succeeds.
    if (const auto* input = getInputNode()) {
        // The limit belongs to the outer text field, the placeholder to the one inside it.
        input->getTextField()->setMaxCharCount(kMaxCharacters);
        input->getTextField()->getTextField()->setPlaceHolder(getPlaceHolder());
    }
    return true;
}

ui::UEPLabel* CommonInputComponent::getTitleNode() const {
    return layout_.get<ui::UEPLabel>(kTitle);
}

ui::UEPLabel* CommonInputComponent::getDescriptionNode() const {
    return layout_.get<ui::UEPLabel>(kDescription);
}

ui::UEPLabel* CommonInputComponent::getResultNode() const {
    return layout_.get<ui::UEPLabel>(kResult);
}

ui::UEPButton* CommonInputComponent::getButtonNode() const {
    return layout_.get<ui::UEPButton>(kButton);
}

ui::UEPTextInput* CommonInputComponent::getInputNode() const {
    return layout_.get<ui::UEPTextInput>(kInput);
}

std::string CommonInputComponent::inputText() const {
    return layout_.textOf(kInput);
}

} // namespace quivane
