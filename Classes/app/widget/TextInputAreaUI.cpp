/*
 * Wraps the base text area so that edits reach a weakly held listener. Insertion and reset change
 * the text first and then report it; deletion reports first, and on empty text calls
 * doDeleteBackward instead.
 */
#include "Classes/app/widget/TextInputAreaUI.h"

namespace quivane {

TextInputAreaUI* TextInputAreaUI::node(uint16_t width, uint16_t height) {
    return engine::create<TextInputAreaUI>(width, height);
}

void TextInputAreaUI::setString(std::string_view text) {
    // The qualified call goes past this class's own resetText, which would notify the listener.
    SimpleTextInputArea::resetText(text);
}

void TextInputAreaUI::setStyle(const qv::Color& color, const std::string& fontName, int fontSize,
                               qv::TextAnchor anchor) {
    getTextLayer()->setAnchor(anchor);
    setTextStyle({color, float(fontSize), fontName});
}

void TextInputAreaUI::insertText(std::string_view text) {
    SimpleTextInputArea::insertText(text);
    notifyTextChange();
}

void TextInputAreaUI::resetText(std::string_view text) {
    SimpleTextInputArea::resetText(text);
    notifyTextChange();
}

void TextInputAreaUI::deleteBackward() {
    if (getTextSize() == 0) {
        if (listener)
            listener->doDeleteBackward();
        return;
    }
    // The listener may drop the last reference to this input while it handles the call, and the
    // deletion below still needs the object.
    const engine::Ref<TextInputAreaUI> alive = this;
    notifyTextChange();
    SimpleTextInputArea::deleteBackward();
}

void TextInputAreaUI::notifyTextChange() {
    if (listener)
        listener->textChange();
}

} // namespace quivane
