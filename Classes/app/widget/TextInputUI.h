#pragma once

// One line of input with a placeholder, for screens that place it in code.

#include "quivanelab/ui/text/SimpleTextInput.h"

namespace quivane {

class TextInputUI : public qv::SimpleTextInput {
public:
    static TextInputUI* node(const std::string& placeholder, engine::Size size);

    explicit TextInputUI(const std::string& placeholder);

    void setString(const std::string& text) { getTextField()->setString(text); }
    std::string getString() const { return getText(); }
    /// The greatest number of characters, not a font size.
    void setTextSize(uint16_t count) { setMaxCharCount(count); }
    void setStyle(engine::Color3 color, const std::string& fontName, int fontSize,
                  engine::TextAlignment alignment, const std::string& placeholder);
};

} // namespace quivane
