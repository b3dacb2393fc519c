#pragma once

// A multi-line input with a caret at the end of its text. It does not scroll: what passes its height is
// clipped.

#include "engine/text/ImeDelegate.h"
#include "engine/text/TextSource.h"
#include "quivanelab/core/Delegate.h"
#include "quivanelab/ui/UICompoment.h"
#include "quivanelab/ui/UILayerRect.h"
#include "quivanelab/ui/text/IMEListener.h"
#include "quivanelab/ui/text/TextLayer.h"

namespace qv {

class SimpleTextInputArea : public UICompoment, public engine::ImeDelegate, public engine::TextSource {
public:
    static constexpr int kNoLimit = -1;
    static constexpr size_t kMaxContentBytes = 4095;

    quivane::delegates::CMultiDelegate1<SimpleTextInputArea*> attachEvent;
    quivane::delegates::CMultiDelegate1<SimpleTextInputArea*> detachEvent;

    static SimpleTextInputArea* node(uint16_t width, uint16_t height);

    SimpleTextInputArea(uint16_t width, uint16_t height);

    void setSize(uint16_t width, uint16_t height) override;

    /// The style of all the text, typed or yet to be.
    virtual void setTextStyle(const TextAttribute& attribute);
    virtual TextAttribute getTextAttribute() const { return attribute_; }
    virtual TextLayer* getTextLayer() { return &textLayer_; }

    /// In characters, line ends included.
    virtual void SetMaxCount(int count) { maxCount_ = count; }
    virtual int getMaxCount() const { return maxCount_; }

    virtual void addIMEListener(IMEListener* listener) { listeners_.addIMEListener(listener); }
    virtual void removeIMEListener(IMEListener* listener) { listeners_.removeIMEListener(listener); }

    /// As many whole characters of the text as fit `kMaxContentBytes`: a character cut in two would reach the
    /// input method as broken UTF-8.
    std::string getContentText() const override;
    std::string displayedText() const override { return textLayer_.getText().toString(); }
    /// Takes the text up to and with its first newline. Text that would pass the limit is dropped whole.
    void insertText(std::string_view text) override;
    /// Keeps as much as the limit allows.
    void resetText(std::string_view text) override;
    void deleteBackward() override;

    bool attachWithIME() override;
    bool detachWithIME() override;
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void didDetachWithIME() override;
    void keyboardWillShow(const engine::KeyboardInfo& info) override;
    void keyboardWillHide(const engine::KeyboardInfo&) override {}
    void keyboardDidHide(const engine::KeyboardInfo& info) override;
    void textinputControlWillOk(std::string_view text) override;
    void textinputControlWillClose(std::string_view text) override;
    void textinputControlWillCancel(std::string_view) override {}
    int returnKeyType() const override { return 0; }

    void onTouchBegan(const TouchEvent*) override {}
    void onTouchMoved(const TouchEvent*) override {}
    void onTouchEnded(const TouchEvent*) override {}
    void onTouchCancelled(const TouchEvent*) override {}
    bool shouldFocused() override { return true; }
    bool shouldLostFocus() override { return true; }
    void onFocused() override;
    void onLostFocus() override;
    void onExit() override;
    void render(Graphics2D* g) override;

private:
    bool hasRoomFor(size_t count) const;
    void cutToLimit();
    void renderCaret(Graphics2D* g);

    IMEListenerDispatcher listeners_;
    TextLayer textLayer_;
    /// A white panel without a border.
    const std::unique_ptr<UILayerRect> caret_ = UILayerRect::createWithColor(COLOR_WHITE, COLOR_WHITE);
    TextAttribute attribute_{COLOR_WHITE, 12, "song"};
    int maxCount_ = kNoLimit;
    float caretPhase_ = 0;
    bool focused_ = false;
    bool keyboardShown_ = false;
};

} // namespace qv
