/*
 * Sets up a single-line input in the game font, and lets a screen restyle its text field later.
 */
#include "Classes/app/widget/TextInputUI.h"

#include "Classes/app/widget/GameFont.h"
#include "quivanelab/ui/UILayerRect.h"

namespace quivane {

TextInputUI* TextInputUI::node(const std::string& placeholder, engine::Size size) {
    auto* input = engine::create<TextInputUI>(placeholder);
    // Fractions are cut off: a width of 120.7 becomes 120.
    input->setSize(uint16_t(size.width), uint16_t(size.height));
    return input;
}

TextInputUI::TextInputUI(const std::string& placeholder)
    : SimpleTextInput(placeholder, kGameFont, kGameFontSize) {
    setLayerRect(nullptr);
}

void TextInputUI::setStyle(engine::Color3 color, const std::string& fontName, int fontSize,
                           engine::TextAlignment alignment, const std::string& placeholder) {
    // The field is initialised anew with the present content size, so the input must have its size
    // before it is styled.
    getTextField()->initWithPlaceHolder(placeholder, getContentSize(), alignment, fontName, float(fontSize));
    getTextField()->setColor(color);
}

} // namespace quivane
