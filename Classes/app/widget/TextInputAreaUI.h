#pragma once

// A multi-line input that tells its screen what the player does to the text.

#include "engine/base/WeakListener.h"
#include "quivanelab/ui/text/SimpleTextInputArea.h"

namespace quivane {

class TextInputUIListener {
public:
    /// After an insertion, but before a deletion.
    virtual void textChange() {}
    /// Delete was pressed while there was no text.
    virtual void doDeleteBackward() {}

protected:
    ~TextInputUIListener() = default;
};

class TextInputAreaUI : public qv::SimpleTextInputArea {
public:
    /// Not owned.
    engine::WeakListener<TextInputUIListener> listener; ///< The owner, which may go first.

    static TextInputAreaUI* node(uint16_t width, uint16_t height);

    using SimpleTextInputArea::SimpleTextInputArea;

    /// Keeps as much as the limit allows. The listener is not told.
    virtual void setString(std::string_view text);
    std::string getString() const { return displayedText(); }
    /// The greatest number of characters, or `kNoLimit`.
    void setTextSize(int count) { SetMaxCount(count); }
    /// The present number of characters.
    int getTextSize() { return getTextLayer()->getTextLength(); }
    void setStyle(const qv::Color& color, const std::string& fontName, int fontSize, qv::TextAnchor anchor);
    /// The text always starts at the area's origin.
    void setPoint(float /*x*/, float /*y*/) {}

    void insertText(std::string_view text) override;
    void resetText(std::string_view text) override;
    void deleteBackward() override;

protected:
    void notifyTextChange();
};

} // namespace quivane
